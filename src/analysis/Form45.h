#pragma once
// The window "Polynom": a polynomial of degree up to 9 by its coefficients,
// its term in the input bar, its zeros (Form46), its factorisations over R
// (Form47) and over Z (Form49), and its derivatives from the derivative
// program.
#include "analysis/Polynomnullstellen.h"
#include "analysis/Themenfenster.h"
#include "shell/Zahlfeld.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kx {

class Blattknoepfe;

// The input-bar text of the polynomial of degree n whose coefficients a
// holds, leading first: " y = 1x^3+0x^2-2x^1+1.5"; a negative degree gives
// " y = ".
QString PolynomTermBilden(const std::vector<double>& a, int n);

// The refusal of a degree above 9 typed into the box named feld:
// „n: „10“ ist größer als 9, der höchste Grad.“
QString polynomGradMeldung(const QString& feld, const QString& text);

// The label of entry k for degree n: "a3=", ..., "ao=", or "a =".
QString koeffizientenLabel(int k, int n);

class Form45 : public Eingabefenster {
    Q_OBJECT
public:
    explicit Form45(QWidget* parent = nullptr);

    QLineEdit* text(int n) const;     // Text4 to Text14
    QLabel* bezeichnung(int k) const; // label of entry k (0 to 9)
    QPushButton* command(int n) const;
    QTimer* zeit1() const { return zeit1_; }
    // The degree n and the coefficients of the boxes up to it, leading
    // first, each box read whole (an empty one as 0), as a button reads them
    // when pressed. False, with a message naming the box, where one (the
    // degree box too) holds no number or the degree is above 9.
    bool koeffizientenLesen(std::vector<double>& a, int& n);
    // The same reading, the message left to the window that reads: the
    // degree box and the coefficient boxes up to the degree, each once (an
    // empty box as 0), into a (leading first) and n; the message of the
    // first box that does not read or of a degree above 9, else nothing.
    std::optional<QString> boxenLesen(std::vector<double>& a, int& n) const;

    void nullstellen();      // "&NS"
    void zerlegungR();       // "&R"
    void zerlegungZ();       // "Z"

private:
    void gradGeaendert();
    void koeffizientGeaendert();
    void beiAktivierung();
    // What a result window lists of the coefficients and the degree.
    using Polynomrechnung = std::function<QString(std::vector<double>& a, int& n)>;
    // Reads the boxes, shows the result window with the input bar's term as
    // its caption and lists in it what the computation makes of the
    // polynomial; a box that holds no number is named in a message instead.
    void ergebnisListen(const QString& fenster, const Polynomrechnung& rechnung);

    QLineEdit* texte_[15] = {};
    QLabel* labels_[10] = {};
    QPushButton* commands_[14] = {};
    QTimer* zeit1_ = nullptr;
    Blattknoepfe* blattknoepfe_ = nullptr;
};

// The result windows of the polynomial window: a label, a listing in a
// fixed-pitch font and "&Schließen".
class Polynomergebnis : public QWidget {
    Q_OBJECT
public:
    QPlainTextEdit* text1() const { return text1_; }

protected:
    Polynomergebnis(const char* name, const QString& label, const QString& thema, QWidget* parent);
    QPlainTextEdit* text1_ = nullptr;
};

class Form46 : public Polynomergebnis {
    Q_OBJECT
public:
    explicit Form46(QWidget* parent = nullptr);
};

class Form47 : public Polynomergebnis {
    Q_OBJECT
public:
    explicit Form47(QWidget* parent = nullptr);
};

class Form49 : public Polynomergebnis {
    Q_OBJECT
public:
    explicit Form49(QWidget* parent = nullptr);
    // "&Berechnen": the factorisation over Z of the polynomial window's boxes.
    void berechnen();
};

} // namespace kx
