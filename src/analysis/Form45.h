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
#include <variant>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kx {

class Blattknoepfe;

// The highest degree the window takes.
inline constexpr int kHoechsterGrad = 9;

// The input-bar text of the polynomial of degree n whose coefficients a
// holds, leading first, each written by the one writer of a value into a
// term: " y = 1x^3+0x^2-2x^1+1.5", " y = (1.5*10^20)x^1-0.5"; a negative
// degree gives " y = ".
QString PolynomTermBilden(const std::vector<double>& a, int n);

// The refusal of the degree box named feld that reads as the number wert
// from text but is no degree: above 9 „n: „10“ ist größer als 9, der
// höchste Grad.“; below 0 or not whole „n: „2,5“ ist kein Grad: Der Grad
// ist eine ganze Zahl von 0 bis 9.“
QString polynomGradMeldung(const QString& feld, const QString& text, double wert);

// The polynomial the boxes hold: its degree n (0 to kHoechsterGrad) and its
// coefficients, leading first, in koeffizientenPlaetze entries (those
// beyond the degree 0).
struct Polynomboxen {
    std::vector<double> a;
    int n;
};
// The boxes' polynomial, or the message of the first box that does not
// read as its part.
using Polynomlesung = std::variant<Polynomboxen, QString>;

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
    // The degree and the coefficients of the boxes up to it, each box read
    // whole (an empty one as 0), as a button reads them when pressed; where
    // one (the degree box too) holds no number, or the degree is no whole
    // number from 0 to kHoechsterGrad, its message is told and nothing comes
    // back.
    std::optional<Polynomboxen> koeffizientenLesen();
    // The same reading, the message left to the window that reads: the
    // degree box and the coefficient boxes up to the degree, each once.
    Polynomlesung boxenLesen() const;

    void nullstellen();      // "&NS"
    void zerlegungR();       // "&R"
    void zerlegungZ();       // "Z"

private:
    void gradGeaendert();
    void koeffizientGeaendert();
    void beiAktivierung();
    // What a result window lists of the coefficients and the degree.
    using Polynomrechnung = std::function<QString(std::vector<double>& a, int& n)>;
    // Reads the boxes, shows the result window headed by the term of the
    // polynomial read and lists in it what the computation makes of it; a
    // box that holds no number is named in a message instead.
    void ergebnisListen(const QString& fenster, const Polynomrechnung& rechnung);

    QLineEdit* texte_[4 + kHoechsterGrad + 2] = {}; // Text4 to Text13 the coefficients, Text14 the degree
    QLabel* labels_[kHoechsterGrad + 1] = {};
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
