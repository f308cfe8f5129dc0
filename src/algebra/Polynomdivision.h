#pragma once
// Long division of two polynomials in x in the school scheme: reading the
// typed polynomials, the number forms of the columns, and the division step
// by step as lines of text. The lines end with CR LF.
#include "common/Rechenwert.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace kx {

// Coefficient of x^i at index i, i = 0 to 19 (index 20 stays 0).
using Polynomkoeffizienten = std::array<double, 21>;

// The highest power a polynomial may hold, plus one.
inline constexpr int kPolynomGradGrenze = 20;

// The line of the check where the exact quotient and remainder cannot be
// written with fractions of 64 bits.
inline constexpr char kProbeNichtExakt[] = "Die Probe kann nicht exakt gemacht werden: Zahlenbereich überschritten";

// The window's input rule, the last line of every refusal of a polynomial.
inline constexpr char kPolynomEingaberegel[] = " Eingabe: anx^n+....+ao (Eingabe ohne Klammer, n<20)";

// A coefficient as an exact fraction (the denominator above 0).
struct Bruchkoeffizient {
    std::int64_t zaehler;
    std::int64_t nenner;
};
using Exaktkoeffizienten = std::array<Bruchkoeffizient, 21>;

// A polynomial that has been read whole: each coefficient as the number or
// fraction it was typed as, and the text it was read from. Only
// polynomLesen makes one, so a division and its head and check cannot stand
// on another text than the one read.
class GelesenesPolynom {
public:
    // Coefficient of x^i at index i.
    const Polynomkoeffizienten& werte() const { return werte_; }
    // The same as exact fractions; nothing where one of them or a sum of
    // like powers needs more than 64 bits.
    const std::optional<Exaktkoeffizienten>& exakt() const { return exakt_; }
    // The text as typed.
    const QString& text() const { return text_; }

private:
    GelesenesPolynom(Polynomkoeffizienten werte, std::optional<Exaktkoeffizienten> exakt, QString text)
        : werte_(werte), exakt_(std::move(exakt)), text_(std::move(text))
    {
    }
    friend std::variant<GelesenesPolynom, QString> polynomLesen(const QString& name, const QString& text);
    Polynomkoeffizienten werte_;
    std::optional<Exaktkoeffizienten> exakt_;
    QString text_;
};

// Reads a polynomial typed as "anx^n+....+ao" into the box called name
// ("Dividend", "Divisor"). The text passes the one check of a typed term
// first (a term in x: a number with a blank that parts no thousands, "2
// 1/4", is refused there, naming it). Then each term is a coefficient, an
// optional "*" and x with an optional power of 0 to 19 ("^n", "²", "³"), or a
// coefficient alone; x stands for 1x, -x for -1x. A coefficient is read
// whole: a number ("2", "0,5", ".5"), a fraction of two numbers ("1/3"), or
// either in brackets ("(1/3)", "(-2)"). Capital and small x alike, the
// terms in any order, like powers added; an empty text is 0. Anything else
// is refused: the refusal is the message in the interface language,
// naming the box and what does not read, its lines ended by CR LF, the
// last the input rule.
std::variant<GelesenesPolynom, QString> polynomLesen(const QString& name, const QString& text);

// The highest i with a coefficient that is not 0; -1 for the polynomial 0.
int polynomGrad(const Polynomkoeffizienten& k);

// Column form: the sign, the absolute value in "####0.0##" right-aligned in
// six places (a wider one in fewer digits, spaltenzahl), "x^" and the power;
// "+" where the value lies within its rounding of 0.
QString spaltenform(const Rechenwert& c, int e);
// A whole line of column forms: every "x^0" dropped, a leading "+" made a
// blank.
QString spaltenzeile(QString zeile);
// Quotient form: the sign, the absolute value in "#####0.0##", "x^", the
// power and a blank; "+" where the value lies within its rounding of 0.
QString quotientenform(const Rechenwert& c, int e);
// Rest form: the remainder's coefficient as computed, shown by the one
// writer of results in "###0.0##" (0 where it lies within its rounding of
// 0), with a "+" when it is not negative.
QString restform(const Rechenwert& c);

// One division: the dividend is reduced step by step to the remainder.
class Polynomdivision {
public:
    // The head writes the dividend's columns and the divisor as typed, the
    // check the divisor as typed: both name what was read.
    Polynomdivision(const GelesenesPolynom& dividend, const GelesenesPolynom& divisor);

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
    // The remainder so far, computed from the typed coefficients with the
    // rounding of every step.
    std::array<Rechenwert, 21> rest_{};
    Polynomkoeffizienten divisor_{};
    std::optional<Exaktkoeffizienten> dividendExakt_;
    std::optional<Exaktkoeffizienten> divisorExakt_;
    QString divisorText_;
    QString kopf_;
    QString quotient_;
    int da_ = -1;
    int db_ = -1;
    int i_ = 0;          // the power of the next step
    Rechenwert letztesQ_;
    bool ueberlauf_ = false;
};

} // namespace kx
