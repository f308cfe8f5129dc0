#pragma once
// Exact polynomials for the stand-in algebra and equation programs.
//
// A polynomial is a sparse sum of monomials over single-letter symbols
// ("a" and "A" are two symbols) with exact rational coefficients, each a
// 64-bit numerator over a 64-bit denominator. Arithmetic that would leave
// that range throws Ueberlauf instead of wrapping; a result with more than
// kHoechsteTerme terms or a degree above kHoechsterGrad throws ZuLang.
//
// The reader takes the task syntax of the exchange files: numbers with "."
// or "," (made exact), single letters, brackets, "+", "-", optional "*" and
// "·", juxtaposition ("2ab", ")(", "2(x+1)"), "/", "^" with a run of digits
// (a whole number: no "." or "," after it), "²" and "³"; blanks are ignored.
// Texts are cp1252 bytes.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace polynom {

inline constexpr std::size_t kHoechsteTerme = 5000;
inline constexpr int kHoechsterGrad = 10000;

// A number or a size outside the exact range.
struct Ueberlauf : std::runtime_error {
    Ueberlauf() : std::runtime_error("Ueberlauf") {}
};
// A result with too many terms or too high a degree.
struct ZuLang : std::runtime_error {
    ZuLang() : std::runtime_error("ZuLang") {}
};
// A text that is no term of the task syntax.
struct NichtLesbar : std::runtime_error {
    explicit NichtLesbar(const std::string& grund) : std::runtime_error(grund) {}
};
// A division by zero.
struct DurchNull : std::runtime_error {
    DurchNull() : std::runtime_error("DurchNull") {}
};

// An exact fraction z/n, always reduced, n > 0.
class Bruch {
public:
    Bruch() = default;
    Bruch(std::int64_t z) : z_(z) {}  // NOLINT: whole numbers are fractions
    Bruch(std::int64_t z, std::int64_t n);

    std::int64_t zaehler() const { return z_; }
    std::int64_t nenner() const { return n_; }
    bool null() const { return z_ == 0; }
    bool ganz() const { return n_ == 1; }
    bool negativ() const { return z_ < 0; }

    Bruch operator-() const;
    friend Bruch operator+(const Bruch& a, const Bruch& b);
    friend Bruch operator-(const Bruch& a, const Bruch& b);
    friend Bruch operator*(const Bruch& a, const Bruch& b);
    friend Bruch operator/(const Bruch& a, const Bruch& b);  // throws DurchNull
    friend bool operator==(const Bruch& a, const Bruch& b) { return a.z_ == b.z_ && a.n_ == b.n_; }
    friend bool operator!=(const Bruch& a, const Bruch& b) { return !(a == b); }

    // "3", "-3/2".
    std::string text() const;

private:
    std::int64_t z_ = 0;
    std::int64_t n_ = 1;
};

// A decimal text ("3.5", "0,25", "12") as an exact fraction.
Bruch dezimalLesen(const std::string& ziffern);

// The exponents of a monomial by symbol (only exponents above 0 are kept).
using Monom = std::map<char, int>;

int gesamtgrad(const Monom& m);

class Polynom {
public:
    Polynom() = default;
    Polynom(const Bruch& konstante);  // NOLINT
    static Polynom symbol(char s);

    const std::map<Monom, Bruch>& terme() const { return terme_; }
    bool null() const { return terme_.empty(); }
    // True when it is a number (zero included); wert then holds it.
    bool konstant(Bruch* wert = nullptr) const;
    // The symbols that occur, in order.
    std::string symbole() const;
    // The highest total degree (0 for a number, -1 for zero).
    int gesamtgrad() const;
    // The highest exponent of a symbol (-1 for zero).
    int grad(char s) const;
    // The coefficient of s^k: a polynomial in the other symbols.
    Polynom koeffizient(char s, int k) const;
    // The coefficients of s^0 to s^grad(s) (empty for zero).
    std::vector<Polynom> koeffizienten(char s) const;

    Polynom operator-() const;
    // a by value: a sum built term by term adds into the one it has.
    friend Polynom operator+(Polynom a, const Polynom& b);
    friend Polynom operator-(const Polynom& a, const Polynom& b);
    friend Polynom operator*(const Polynom& a, const Polynom& b);
    friend bool operator==(const Polynom& a, const Polynom& b) { return a.terme_ == b.terme_; }
    friend bool operator!=(const Polynom& a, const Polynom& b) { return !(a == b); }
    // Each coefficient divided by the number (throws DurchNull for 0).
    Polynom durch(const Bruch& b) const;
    Polynom hoch(int n) const;

    // The value with every symbol replaced by a number (symbols missing from
    // the table count as 0).
    Bruch wert(const std::map<char, Bruch>& belegung) const;

    // The printed form: terms by falling total degree, ties in the order of
    // their letters ("a^2+2ab+b^2"), letters of a monomial in order,
    // coefficients before the letters ("3/2x", "-x"), no "*"; "0" for zero.
    std::string text() const;

private:
    void hinzufuegen(const Monom& m, const Bruch& k);
    std::map<Monom, Bruch> terme_;
};

// Exact division by a polynomial in one symbol s (the divisor holds no other
// symbol): the dividend is read as a polynomial in s whose coefficients are
// polynomials in the other symbols. Quotient and remainder with
// dividend = quotient * divisor + remainder and grad(remainder, s) below
// grad(divisor, s). False when the divisor is zero or holds another symbol.
bool teilen(const Polynom& dividend, const Polynom& divisor, char s, Polynom& quotient, Polynom& rest);

// A quotient of two polynomials, as the reader builds it.
struct Quotient {
    Polynom zaehler;
    Polynom nenner{Bruch(1)};

    // The quotient as simple as these rules make it: a numeric denominator
    // divides the numerator; a denominator in one symbol that divides the
    // numerator exactly is cancelled; a power of a letter or a whole number
    // that every term of both holds is divided out; a numerator that is a
    // number times the denominator gives that number; and numerator and
    // denominator in the same one symbol are divided by their greatest
    // common divisor.
    Quotient gekuerzt() const;
    // "p" for a denominator of 1, else "(p)/(q)".
    std::string text() const;
};

// Reads a term of the task syntax (see above). Throws NichtLesbar for a text
// that is none (an unknown character, "=", a run of letters holding a
// function word such as "sin", "sqr" or "pi", unbalanced brackets, a missing
// operand), DurchNull, ZuLang or Ueberlauf. symbolImNenner, when given, tells
// whether a divisor of the text as it stands holds a symbol: 1/(1/x) reads
// as x, but has x in a denominator.
Quotient termLesen(const std::string& text, bool* symbolImNenner = nullptr);

// The text without its blanks, tabs and line ends.
std::string ohneLeerraum(const std::string& text);

// The words of the term syntax that the reader refuses in a run of letters,
// in lower case.
const std::vector<std::string>& woerter();
// Whether one of these words, in any case, forms in the run of letters
// around the letter at stelle and takes that letter in: in "tAn" the A at 1
// makes "tan".
bool wortAnStelle(const std::string& text, std::size_t stelle);

} // namespace polynom
