#pragma once
// The symbolic antiderivative: a term in x, split into summands, each
// integrated exactly by finding its shape in a fixed table of the school's
// standard term shapes, with the coefficients kept as fractions. A summand of
// another shape stays unintegrated as a TeX integral and is counted.
//
// Everything works on the text of the term: the numbers of a summand are
// replaced by marker characters (private-use code points, which no one can
// type), the marked text is compared with the shapes, and the antiderivative
// is assembled from the number texts with exact fraction arithmetic.
#include <QString>

#include <array>
#include <optional>

namespace kx {

class Stammrechnung {
public:
    // The most numbers in one summand and the most summands in one term.
    static constexpr int grenze = 100;

    // The antiderivative of the whole term, ending in "  + c"; the caller's
    // text is changed on the way. Nothing when the term is refused (brackets
    // that do not balance, too many summands or numbers, a coefficient
    // beyond the range of the numbers): meldung() then tells why. Sets
    // summandenAnzahl, fehlerAnzahl and meldung().
    std::optional<QString> integral(QString& term);
    // The antiderivative of one summand without sign and constant; for a
    // shape not in the table "\int " summand "  dx   " (the summand as it
    // was passed in), counted in fehlerAnzahl. The caller's text becomes the
    // marked form that was compared with the shapes.
    QString Stammfunktion(QString& summand);

    // Exact arithmetic on number texts ("3", "2.5", "3/4", "-1"): the sum,
    // the product and the quotient (always a fraction text "p/q").
    static QString Z1PZ2(const QString& zahl1, const QString& zahl2);
    static QString Z1MZ2(const QString& zahl1, const QString& zahl2);
    static QString Z1DZ2(const QString& zahl1, const QString& zahl2);
    // The negated number text; the caller's text becomes the same.
    static QString Negativ(QString& zahlen);

    // The number texts of the summand integrated last (1 to grenze used).
    std::array<QString, grenze + 1> termZahlen;
    // Summand i without its sign, and its sign ("" for the first, "+", "-").
    std::array<QString, grenze + 1> summandenText;
    std::array<QString, grenze + 1> summandenVorzeichen;
    int summandenAnzahl = 0;
    int fehlerAnzahl = 0;

    // What the window's info line shows after the last computation: empty,
    // the count of summands that could not be integrated, or why the term
    // was refused.
    const QString& meldung() const { return meldung_; }

    // The marker of the k-th number of a summand (k = 1 to grenze).
    static QChar marke(int k);

private:
    QString meldung_;
    int naechsteMarke_ = 1;
    bool zuLang_ = false;
    bool zuGross_ = false;
};

// The term with each sign right after "^", "/" or "*" and the operand after
// it in brackets: a number ("x^-2/2" as "x^(-2)/2", "x^2/-3" as
// "x^2/(-3)"), a name or function ("x^-sin(x)" as "x^(-sin(x))"), a bracket
// ("x^-(x+1)" as "x^(-(x+1))"), each with the powers that follow it
// ("3*-x^2" as "3*(-x^2)"); as the antiderivative reads the term, for its
// formula.
QString vorzeichenOperandenEinklammern(QString term);

// The refusals, in the system's words.
QString klammerMeldung();
QString zuLangMeldung();
QString zuGrossMeldung();

} // namespace kx
