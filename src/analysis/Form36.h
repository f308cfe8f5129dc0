#pragma once
// The window "quadratisch": a quadratic function in normal, vertex or
// general form, converted between them, its term in the input bar after
// every edit, and its real zeros and vertex in the result box Form37.
#include "analysis/Themenfenster.h"
#include "common/Rechenwert.h"
#include "shell/Zahlfeld.h"

#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;

// The numbers of a quadratic function as the window keeps them: the typed
// ones within the rounding of their boxes, the converted ones with the
// rounding of their conversion, so that a case (a double zero) is decided
// on the value as judged and a box the window fills keeps what it shows.
struct Quadratzahlen {
    Rechenwert p, q;         // normal form
    Rechenwert d, e;         // vertex form
    Rechenwert A, B, C;      // the triple of the general form
    double F = 0;            // the last a typed
    int letzteForm = 0;      // 1 normal, 2 vertex, 3 general: the form last edited
};

// The terms of the three forms (without " y = "), each number written by
// the one writer of a value into a term: the normal form without the
// summands of a p or q of 0 ("x²+3x-0.5", "x²+3.14159x"), the vertex form
// "(x+0.5)²-1", the general form "2x²-4x+0".
QString normalformTerm(double p, double q);
QString scheitelformTerm(double d, double e);
QString allgemeineFormTerm(double a, double b, double c);

// Zeros and vertex: the text of the zeros box and of the vertex box.
struct NullstellenScheitel {
    QString nullstellen;
    QString scheitel;
};
// allgemein: the general form is shown, a its a-box value.
NullstellenScheitel quadratNullstellen(const Quadratzahlen& z, bool allgemein, double a);

class Form36 : public Eingabefenster {
    Q_OBJECT
public:
    explicit Form36(QWidget* parent = nullptr);

    QLineEdit* text(int n) const;  // Text1 to Text6, Text8
    QPushButton* command(int n) const;
    QGroupBox* frame(int n) const;  // 1 normal, 2 vertex, 3 general
    const Quadratzahlen& zahlen() const { return z_; }

    void normalform();          // "Normalform"
    void scheitelpunktform();   // "Scheitelpunktform"
    void allgemeineForm();      // "Allgemeine Form"
    void nullstellenScheitel(); // "&Nullstelle / Scheitel"

private:
    void normalGeaendert();
    void scheitelGeaendert();
    void allgemeinGeaendert();
    void nurRahmen(int n);
    void zahlSetzen(int n, const Rechenwert& wert);
    // Reads the boxes of the form shown (an empty box as 0), each once, in
    // the order of the form (p, q; d, e; a, b, c); nothing after the box
    // that does not read was named.
    std::optional<std::vector<double>> boxenLesen();
    void beiAktivierung();

    Quadratzahlen z_;
    QLineEdit* texte_[9] = {};
    QPushButton* commands_[24] = {};
    QGroupBox* frames_[4] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
};

// The result box of zeros and vertex.
class Form37 : public QWidget {
    Q_OBJECT
public:
    explicit Form37(QWidget* parent = nullptr);
    QLabel* bezeichnung1() const { return bezeichnung1_; }
    QPlainTextEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }

private:
    QLabel* bezeichnung1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
};

} // namespace kx
