#pragma once
// Long division of two polynomials in x in the school scheme: reading the
// typed polynomials, the number forms of the columns, and the division step
// by step as lines of text. The lines end with CR LF.
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kx {

// Coefficient of x^i at index i, i = 0 to 19 (index 20 stays 0).
using Polynomkoeffizienten = std::array<double, 21>;

// The highest power a polynomial may hold, plus one.
inline constexpr int kPolynomGradGrenze = 20;

// The line of the check where the exact quotient and remainder cannot be
// written with fractions of 64 bits.
inline constexpr char kProbeNichtExakt[] = "Die Probe kann nicht exakt gemacht werden: Zahlenbereich überschritten";

// The message for a polynomial that cannot be read.
inline constexpr char kPolynomEingaberegel[] = " Eingabe: anx^n+....+ao (Eingabe ohne Klammer, n<20)";

// Reads a polynomial typed as "anx^n+....+ao": capitals and small x alike,
// "," as the decimal point, blanks left out, the terms in any order, like
// powers added; "x" alone means x^1, "-x" -x, a term without x a constant.
// A coefficient is the number its term begins with (0 when there is none).
// Nothing for a power of 20 or more, or a coefficient beyond a double's range.
std::optional<Polynomkoeffizienten> polynomLesen(const QString& text);

// The highest i with a coefficient that is not 0; -1 for the polynomial 0.
int polynomGrad(const Polynomkoeffizienten& k);

// Column form: the sign, the absolute value in "####0.0##" right-aligned in
// six places (a wider one in fewer digits, spaltenzahl), "x^" and the power.
QString spaltenform(double c, int e);
// A whole line of column forms: every "x^0" dropped, a leading "+" made a
// blank.
QString spaltenzeile(QString zeile);
// Quotient form: the sign, the absolute value in "#####0.0##", "x^", the
// power and a blank.
QString quotientenform(double c, int e);
// Rest form: the value in "###0.0##", with a "+" when it is not negative.
QString restform(double c);

// One division: the dividend is reduced step by step to the remainder.
class Polynomdivision {
public:
    Polynomdivision(const Polynomkoeffizienten& dividend, const Polynomkoeffizienten& divisor,
                    const QString& divisorText);

    int dividendGrad() const { return da_; }
    int divisorGrad() const { return db_; }

    // The head "(dividend) : (divisor) = " as the first line shows it at
    // the start, and as every later use writes it (a "(+" at its start
    // written "( ").
    QString kopf() const { return kopf_; }
    QString spaeterKopf() const;

    // The whole text when the division ends before its first step: a divisor
    // 0, or a dividend of lower degree than the divisor. Nothing otherwise.
    std::optional<QString> sofortErgebnis() const;

    // True once every step is done (at once for sofortErgebnis), or once a
    // step has left the range of a double.
    bool fertig() const;
    // The next step: the quotient grows by one term and the product line,
    // the dash line and the remainder line (indented, each with CR LF) are
    // returned. A step whose numbers would not be finite is not made: it
    // returns nothing and the division ends with ueberlauf().
    QString schritt();
    bool ueberlauf() const { return ueberlauf_; }
    // The quotient so far: its terms in quotient form, without a leading
    // "+" and without "x^0".
    QString quotient() const { return quotient_; }
    // The first line of the result: the later head and the quotient.
    QString ersteZeile() const { return spaeterKopf() + quotient_; }

    // The lines after the last step: the constant quotient for equal
    // degrees, then the remainder.
    QString schluss() const;
    // The remainder as the result shows it behind "Rest:  ".
    QString restzeile() const;
    // The check: "(divisor)(quotient)+(remainder)", the divisor with every
    // capital X made x. Quotient and remainder are the exact ones: a
    // coefficient that the forms above would round is written as a fraction
    // in brackets ("(1/3)x^1"), so that the check gives the dividend back.
    // Nothing where a fraction would need more than 64 bits: the rounded
    // forms would check to another dividend than the one divided.
    std::optional<QString> probe() const;

private:
    // The remainder line with the given coefficient forms (index 0 to db - 1).
    QString restzeileAus(const std::function<QString(int)>& koeffizient) const;

    Polynomkoeffizienten dividend_{};
    Polynomkoeffizienten rest_{};
    Polynomkoeffizienten divisor_{};
    QString divisorText_;
    QString kopf_;
    QString quotient_;
    int da_ = -1;
    int db_ = -1;
    int i_ = 0;          // the power of the next step
    double letztesQ_ = 0;
    bool ueberlauf_ = false;
};

} // namespace kx
