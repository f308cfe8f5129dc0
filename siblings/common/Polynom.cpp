/*
 * Gives exact fractions, polynomials over single letters, and a reader that parses a term into a
 * quotient of two polynomials. Bruch keeps a reduced fraction with a positive denominator; sums,
 * products and quotients are formed in 128 bits and checked back into the 64-bit range by
 * ausGross. Polynom maps each monomial (letter to exponent) to a nonzero coefficient, and limits
 * on degree and term count throw ZuLang. termLesen runs vorbereiten, then Leser's descent summe,
 * produkt, potenz, grundwert, and gekuerzt cancels common factors. Failures are thrown as
 * NichtLesbar, DurchNull, Ueberlauf or ZuLang.
 */
#include "Polynom.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <numeric>
#include <utility>

namespace polynom {

namespace {

using Gross = __int128;
constexpr std::int64_t kGroesste = std::numeric_limits<std::int64_t>::max();

Gross betrag(Gross x)
{
    return x < 0 ? -x : x;
}

Gross ggt(Gross a, Gross b)
{
    // This is Euclid's algorithm on magnitudes. ggt(0, n) is n, so 0/n reduces to 0/1.
    a = betrag(a);
    b = betrag(b);
    while (b != 0) {
        const Gross r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Reduces z/n (n != 0) and checks that both fit: the smallest 64-bit number
// is kept out, so that every fraction can be negated.
Bruch ausGross(Gross z, Gross n)
{
    if (n == 0)
        throw DurchNull();
    // For example, 6/-4 becomes -6/4, is reduced by 2 to -3/2, and fits.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const Gross g = ggt(z, n);
    if (g > 1) {
        z /= g;
        n /= g;
    }
    // The range is checked only after reducing, so 2^70/2^71 still yields 1/2.
    if (betrag(z) > kGroesste || n > kGroesste)
        throw Ueberlauf();
    return Bruch(static_cast<std::int64_t>(z), static_cast<std::int64_t>(n));
}

void gradPruefen(int grad)
{
    if (grad > kHoechsterGrad)
        throw ZuLang();
}

} // namespace

// ---------------------------------------------------------------- Bruch

Bruch::Bruch(std::int64_t z, std::int64_t n)
{
    if (n == 0)
        throw DurchNull();
    // Rejecting the smallest value keeps -z and -n below, and every later negation, within 64
    // bits.
    if (z == std::numeric_limits<std::int64_t>::min() || n == std::numeric_limits<std::int64_t>::min())
        throw Ueberlauf();
    if (n < 0) {
        z = -z;
        n = -n;
    }
    // For example, 4/-6 becomes -4/6, and a gcd of 2 gives -2/3. A zero numerator gives g = n and
    // so 0/1.
    const std::int64_t g = std::gcd(z, n);
    z_ = g > 1 ? z / g : z;
    n_ = g > 1 ? n / g : n;
}

Bruch Bruch::operator-() const
{
    // z_ is never the smallest 64-bit value, so -z_ fits.
    return Bruch(-z_, n_);
}

Bruch operator+(const Bruch& a, const Bruch& b)
{
    // With equal denominators only the numerators are added. For example, 1/6 + 1/6 = 2/6, which
    // ausGross reduces to 1/3.
    if (a.n_ == b.n_)
        return ausGross(Gross(a.z_) + b.z_, a.n_);
    // Each factor is below 2^63 in magnitude, so each product and their sum fit in 128 bits.
    return ausGross(Gross(a.z_) * b.n_ + Gross(b.z_) * a.n_, Gross(a.n_) * b.n_);
}

Bruch operator-(const Bruch& a, const Bruch& b)
{
    return a + (-b);
}

Bruch operator*(const Bruch& a, const Bruch& b)
{
    return ausGross(Gross(a.z_) * b.z_, Gross(a.n_) * b.n_);
}

Bruch operator/(const Bruch& a, const Bruch& b)
{
    // A negative divisor gives a negative denominator here, and ausGross moves its sign into the
    // numerator.
    if (b.z_ == 0)
        throw DurchNull();
    return ausGross(Gross(a.z_) * b.n_, Gross(a.n_) * b.z_);
}

std::string Bruch::text() const
{
    // The sign is always in the numerator: "3", "-3/2".
    return n_ == 1 ? std::to_string(z_) : std::to_string(z_) + "/" + std::to_string(n_);
}

Bruch dezimalLesen(const std::string& ziffern)
{
    // The digits are collected as the whole number z over the power of ten n. For example, "1.25"
    // gives 125/100, which ausGross reduces to 5/4. "," counts the same as ".".
    Gross z = 0;
    Gross n = 1;
    bool komma = false;
    bool ziffer = false;
    bool zuFein = false;
    for (const char c : ziffern) {
        if (c == '.' || c == ',') {
            if (komma)
                throw NichtLesbar("zwei Kommas");
            komma = true;
            continue;
        }
        // A sign is refused here as well; the term reader handles signs before the number.
        if (c < '0' || c > '9')
            throw NichtLesbar("keine Zahl");
        ziffer = true;
        // Only zeros so far, but more places than a denominator holds: any
        // other digit now makes a fraction beyond the range.
        if (zuFein && c != '0')
            throw Ueberlauf();
        z = z * 10 + (c - '0');
        if (komma)
            n *= 10;
        // For example, "0." followed by nineteen zeros gives n = 10^19, which is over the range,
        // so n returns to 1 and only zeros may follow.
        if (z == 0 && n > kGroesste) {
            // 0 with its places: nothing to cancel (reducing 0/n would make
            // the places after it count as tenths again).
            zuFein = true;
            n = 1;
            continue;
        }
        // Leading zeros and trailing zeros of decimals may run long; the
        // value itself must stay in range.
        if (z > kGroesste || n > Gross(kGroesste)) {
            const Gross g = ggt(z, n);
            z /= g;
            n /= g;
            if (z > kGroesste || n > kGroesste)
                throw Ueberlauf();
        }
    }
    // A separator alone, such as ".", holds no digit.
    if (!ziffer)
        throw NichtLesbar("keine Zahl");
    return ausGross(z, n);
}

// ---------------------------------------------------------------- Polynom

int gesamtgrad(const Monom& m)
{
    // a^2b has total degree 3.
    int g = 0;
    for (const auto& [s, e] : m)
        g += e;
    return g;
}

Polynom::Polynom(const Bruch& konstante)
{
    // The zero polynomial is the empty map, so no zero coefficient is ever stored.
    if (!konstante.null())
        terme_[Monom{}] = konstante;
}

Polynom Polynom::symbol(char s)
{
    Polynom p;
    p.terme_[Monom{{s, 1}}] = Bruch(1);
    return p;
}

bool Polynom::konstant(Bruch* wert) const
{
    // The zero polynomial counts as the constant 0.
    if (terme_.empty()) {
        if (wert)
            *wert = Bruch(0);
        return true;
    }
    if (terme_.size() == 1 && terme_.begin()->first.empty()) {
        if (wert)
            *wert = terme_.begin()->second;
        return true;
    }
    return false;
}

std::string Polynom::symbole() const
{
    std::string s;
    for (const auto& [m, k] : terme_)
        for (const auto& [c, e] : m)
            if (s.find(c) == std::string::npos)
                s += c;
    std::sort(s.begin(), s.end());
    return s;
}

int Polynom::gesamtgrad() const
{
    // The zero polynomial gives -1 and a nonzero constant gives 0.
    int g = -1;
    for (const auto& [m, k] : terme_)
        g = std::max(g, polynom::gesamtgrad(m));
    return g;
}

int Polynom::grad(char s) const
{
    int g = -1;
    for (const auto& [m, k] : terme_) {
        const auto it = m.find(s);
        // A term without s counts as degree 0 in s. For example, x^2y + y has degree 2 in x.
        g = std::max(g, it == m.end() ? 0 : it->second);
    }
    return g;
}

Polynom Polynom::koeffizient(char s, int k) const
{
    Polynom p;
    for (const auto& [m, wert] : terme_) {
        const auto it = m.find(s);
        const int e = it == m.end() ? 0 : it->second;
        if (e != k)
            continue;
        // For example, with k = 2, the terms 3x^2y and x^2 give 3y + 1. Removing s cannot make two
        // monomials equal, because both had s^k.
        Monom rest = m;
        rest.erase(s);
        p.terme_[rest] = wert;
    }
    return p;
}

std::vector<Polynom> Polynom::koeffizienten(char s) const
{
    std::vector<Polynom> k;
    // Entry i holds the coefficient of s^i, for i from 0 up to the degree.
    const int g = grad(s);
    for (int i = 0; i <= g; ++i)
        k.push_back(koeffizient(s, i));
    return k;
}

void Polynom::hinzufuegen(const Monom& m, const Bruch& k)
{
    if (k.null())
        return;
    auto it = terme_.find(m);
    if (it == terme_.end()) {
        terme_.emplace(m, k);
        return;
    }
    it->second = it->second + k;
    // A sum that cancels to zero is erased, keeping the rule of no zero coefficients.
    if (it->second.null())
        terme_.erase(it);
}

Polynom Polynom::operator-() const
{
    Polynom p;
    for (const auto& [m, k] : terme_)
        p.terme_[m] = -k;
    return p;
}

Polynom operator+(Polynom a, const Polynom& b)
{
    // a is a copy, so b's terms are merged into it. The term count is checked only after merging.
    for (const auto& [m, k] : b.terme_)
        a.hinzufuegen(m, k);
    if (a.terme_.size() > kHoechsteTerme)
        throw ZuLang();
    return a;
}

Polynom operator-(const Polynom& a, const Polynom& b)
{
    return a + (-b);
}

Polynom operator*(const Polynom& a, const Polynom& b)
{
    Polynom p;
    for (const auto& [ma, ka] : a.terme_) {
        for (const auto& [mb, kb] : b.terme_) {
            Monom m = ma;
            // Exponents of the same letter add up. Each monomial's degree is checked before it is
            // stored.
            for (const auto& [s, e] : mb)
                m[s] += e;
            gradPruefen(gesamtgrad(m));
            p.hinzufuegen(m, ka * kb);
        }
        // Terms may still cancel, but a product this large is no use.
        if (p.terme_.size() > 2 * kHoechsteTerme)
            throw ZuLang();
    }
    if (p.terme_.size() > kHoechsteTerme)
        throw ZuLang();
    return p;
}

Polynom Polynom::durch(const Bruch& b) const
{
    if (b.null())
        throw DurchNull();
    Polynom p;
    // No coefficient becomes zero, since both sides are nonzero.
    for (const auto& [m, k] : terme_)
        p.terme_[m] = k / b;
    return p;
}

Polynom Polynom::hoch(int n) const
{
    if (n < 0)
        throw NichtLesbar("negativer Exponent");
    // This also makes the zero polynomial to the power 0 equal to 1.
    if (n == 0)
        return Polynom(Bruch(1));
    if (terme_.empty())
        return {};
    if (terme_.size() == 1) {
        // One monomial: its exponents times n, its coefficient to the n.
        const auto& [m, k] = *terme_.begin();
        // The degree is multiplied in long long so that a large n cannot overflow before the
        // check.
        if (static_cast<long long>(polynom::gesamtgrad(m)) * n > kHoechsterGrad)
            throw ZuLang();
        Monom mn;
        for (const auto& [s, e] : m)
            mn[s] = e * n;
        Bruch kn(1);
        // Coefficients of 1 and -1 need no loop, so a large n costs nothing. For -1 only the
        // parity of n matters.
        if (k == Bruch(-1))
            kn = n % 2 == 0 ? Bruch(1) : Bruch(-1);
        else if (k != Bruch(1))
            for (int i = 0; i < n; ++i)
                kn = kn * k;  // a number other than 1 and -1 leaves the range soon
        Polynom p;
        p.hinzufuegen(mn, kn);
        return p;
    }
    // A sum of two or more terms has at least n + 1 terms in its n-th power.
    if (static_cast<std::size_t>(n) >= kHoechsteTerme)
        throw ZuLang();
    Polynom p = *this;
    // There are n - 1 products, each checked by operator* against the limits on degree and terms.
    for (int i = 1; i < n; ++i)
        p = p * *this;
    return p;
}

Bruch Polynom::wert(const std::map<char, Bruch>& belegung) const
{
    Bruch summe(0);
    for (const auto& [m, k] : terme_) {
        Bruch t = k;
        for (const auto& [s, e] : m) {
            const auto it = belegung.find(s);
            // A letter without a value counts as 0. The inner loop stops once the term is 0.
            const Bruch x = it == belegung.end() ? Bruch(0) : it->second;
            for (int i = 0; i < e && !t.null(); ++i)
                t = t * x;
        }
        summe = summe + t;
    }
    return summe;
}

std::string Polynom::text() const
{
    // For example, the terms 3x^2, -y and 1/2 sort by degree and print as "3x^2-y+1/2".
    if (terme_.empty())
        return "0";
    // The letters of a monomial written out ("aab" for a^2b) order the terms
    // of one degree.
    struct Eintrag {
        int grad;
        std::string buchstaben;
        const Monom* monom;
        Bruch wert;
    };
    std::vector<Eintrag> liste;
    liste.reserve(terme_.size());
    for (const auto& [m, k] : terme_) {
        std::string b;
        for (const auto& [s, e] : m)
            b.append(static_cast<std::size_t>(e), s);
        liste.push_back({polynom::gesamtgrad(m), std::move(b), &m, k});
    }
    std::sort(liste.begin(), liste.end(), [](const Eintrag& x, const Eintrag& y) {
        if (x.grad != y.grad)
            return x.grad > y.grad;
        return x.buchstaben < y.buchstaben;
    });
    std::string t;
    bool erster = true;
    for (const Eintrag& e : liste) {
        const Bruch betragWert = e.wert.negativ() ? -e.wert : e.wert;
        if (e.wert.negativ())
            t += '-';
        else if (!erster)
            t += '+';
        erster = false;
        // The coefficient 1 is left out except on the constant term.
        if (e.monom->empty() || betragWert != Bruch(1))
            t += betragWert.text();
        for (const auto& [s, x] : *e.monom) {
            t += s;
            if (x > 1)
                t += "^" + std::to_string(x);
        }
    }
    return t;
}

bool teilen(const Polynom& dividend, const Polynom& divisor, char s, Polynom& quotient, Polynom& rest)
{
    const std::string symbole = divisor.symbole();
    // The divisor may hold only the letter s or be a number. The dividend may hold other letters,
    // which then sit in its coefficients.
    if (divisor.null() || (!symbole.empty() && symbole != std::string(1, s)))
        return false;
    const int d = divisor.grad(s);
    Bruch fuehrend;
    // Because the divisor holds no other letter, its leading coefficient is a number.
    divisor.koeffizient(s, d).konstant(&fuehrend);
    quotient = Polynom();
    rest = dividend;
    // Each step cancels the rest's leading term in s, so the degree in s falls until it is below
    // d. For example, x^2-1 divided by x-1 gives x+1 with rest 0.
    for (int k = rest.grad(s); k >= d; k = rest.grad(s)) {
        Polynom t = rest.koeffizient(s, k).durch(fuehrend) * Polynom::symbol(s).hoch(k - d);
        quotient = quotient + t;
        rest = rest - t * divisor;
    }
    return true;
}

// ---------------------------------------------------------------- Quotient

namespace {

// A numeric denominator goes into the numerator at once.
Quotient vereinfacht(Quotient q)
{
    // For example, x/2 becomes (1/2)x over 1. A denominator of 0 makes durch throw DurchNull.
    Bruch n;
    if (q.nenner.konstant(&n)) {
        if (n != Bruch(1))
            q.zaehler = q.zaehler.durch(n);
        q.nenner = Polynom(Bruch(1));
    }
    return q;
}

Quotient plus(Quotient a, const Quotient& b)
{
    // With equal denominators only the numerators are added.
    if (a.nenner == b.nenner)
        return vereinfacht({std::move(a.zaehler) + b.zaehler, std::move(a.nenner)});
    return vereinfacht({a.zaehler * b.nenner + b.zaehler * a.nenner, a.nenner * b.nenner});
}

Quotient mal(const Quotient& a, const Quotient& b)
{
    return vereinfacht({a.zaehler * b.zaehler, a.nenner * b.nenner});
}

Quotient geteilt(const Quotient& a, const Quotient& b)
{
    // A divisor whose numerator is zero throws.
    if (b.zaehler.null())
        throw DurchNull();
    return vereinfacht({a.zaehler * b.nenner, a.nenner * b.zaehler});
}

Quotient hoch(const Quotient& a, int n)
{
    return vereinfacht({a.zaehler.hoch(n), a.nenner.hoch(n)});
}

Quotient negiert(const Quotient& a)
{
    return {-a.zaehler, a.nenner};
}

// The words of the term syntax that a run of letters must not hold.
constexpr const char* kWoerter[] = {"sqrt", "sqr", "exp", "sinh", "cosh", "arcsin", "sin", "arccos", "cos",
                                    "arctan", "tan", "arccot", "cot", "int", "abs", "ln", "sgn", "mod", "pi"};

bool buchstabe(char c)
{
    // Only ASCII letters are letters; cp1252 letters such as "ä" are not.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The reader is a recursive descent over the prepared text, with p_ as its position. Each level
// returns a Quotient.
class Leser {
public:
    explicit Leser(std::string t) : t_(std::move(t)) {}

    Quotient ganz()
    {
        Quotient q = summe();
        // The whole text must be consumed; an unmatched ")" ends up here.
        if (p_ != t_.size())
            throw NichtLesbar("Zeichen nach dem Term");
        return q;
    }
    bool symbolImNenner() const { return symbolImNenner_; }

private:
    // Limiting the bracket depth to 200 bounds the recursion of grundwert and summe.
    static constexpr int kTiefste = 200;

    // The end of the text reads as '\0', which no rule accepts.
    char da() const { return p_ < t_.size() ? t_[p_] : '\0'; }
    bool beginntFaktor() const
    {
        const char c = da();
        return buchstabe(c) || (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '(';
    }

    Quotient summe()
    {
        Quotient q;
        bool erster = true;
        for (;;) {
            char zeichen = '+';
            // A sign may open the first term. Without a sign after a term the sum ends. For
            // example, "a-b" adds the negated b.
            if (da() == '+' || da() == '-')
                zeichen = t_[p_++];
            else if (!erster)
                break;
            const Quotient t = produkt();
            q = erster && zeichen == '+' ? t : plus(std::move(q), zeichen == '-' ? negiert(t) : t);
            erster = false;
        }
        return q;
    }

    Quotient produkt()
    {
        Quotient q = potenz();
        for (;;) {
            if (da() == '*') {
                ++p_;
                q = mal(q, potenz());
            } else if (da() == '/') {
                ++p_;
                const Quotient teiler = potenz();
                // The flag is raised for any divisor holding a letter, even one that later
                // cancels, such as "x/x".
                if (!teiler.zaehler.konstant() || !teiler.nenner.konstant())
                    symbolImNenner_ = true;
                q = geteilt(q, teiler);
            } else if (beginntFaktor()) {
                q = mal(q, potenz());
            } else {
                return q;
            }
        }
    }

    Quotient potenz()
    {
        // A sign right after "*" or "/" belongs to the factor ("a*-b").
        if (da() == '-') {
            ++p_;
            return negiert(potenz());
        }
        if (da() == '+') {
            ++p_;
            return potenz();
        }
        Quotient q = grundwert();
        while (da() == '^') {
            ++p_;
            const std::size_t anfang = p_;
            long long n = 0;
            while (da() >= '0' && da() <= '9') {
                n = n * 10 + (t_[p_++] - '0');
                // The check runs after every digit, so a long run of digits stops before n can
                // overflow.
                if (n > kHoechsterGrad)
                    throw ZuLang();
            }
            if (p_ == anfang)
                throw NichtLesbar("Exponent ohne Ziffern");
            // Only whole exponents: "x^0.5" is no x^0 times 0.5.
            if (da() == '.' || da() == ',')
                throw NichtLesbar("Exponent mit Dezimalstellen");
            q = hoch(q, static_cast<int>(n));
        }
        return q;
    }

    Quotient grundwert()
    {
        const char c = da();
        if (c == '(') {
            if (++tiefe_ > kTiefste)
                throw NichtLesbar("zu tief geschachtelt");
            ++p_;
            Quotient q = summe();
            if (da() != ')')
                throw NichtLesbar("Klammer fehlt");
            ++p_;
            --tiefe_;
            return q;
        }
        if (buchstabe(c)) {
            // One letter is one symbol. "ab" is two factors, joined by produkt.
            ++p_;
            return {Polynom::symbol(c)};
        }
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            const std::size_t anfang = p_;
            while ((da() >= '0' && da() <= '9') || da() == '.' || da() == ',')
                ++p_;
            // The run takes in both separators, and dezimalLesen refuses a second one.
            return {Polynom(dezimalLesen(t_.substr(anfang, p_ - anfang)))};
        }
        // For example, ")" or the end of the text where a factor is expected.
        throw NichtLesbar("Operand fehlt");
    }

    std::string t_;
    std::size_t p_ = 0;
    int tiefe_ = 0;
    bool symbolImNenner_ = false;
};

// Blanks go, "·" is "*", "²" and "³" are powers; every run of letters is
// checked for the words of the term syntax.
std::string vorbereiten(const std::string& text)
{
    std::string t;
    for (const char c : text) {
        // The byte is compared as unsigned, since char may be signed.
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (u == 0xB7)
            t += '*';
        else if (u == 0xB2)
            t += "^2";
        else if (u == 0xB3)
            t += "^3";
        else
            t += c;
    }
    // Each maximal run of letters is lowercased and searched for every word. For example, "xsin"
    // and "Pi" are refused, while "ab" passes.
    for (std::size_t i = 0; i < t.size();) {
        if (!buchstabe(t[i])) {
            ++i;
            continue;
        }
        std::size_t e = i;
        std::string lauf;
        while (e < t.size() && buchstabe(t[e]))
            lauf += static_cast<char>(std::tolower(static_cast<unsigned char>(t[e++])));
        for (const char* w : kWoerter)
            if (lauf.find(w) != std::string::npos)
                throw NichtLesbar(std::string("Wort ") + w);
        i = e;
    }
    return t;
}

} // namespace

namespace {

// p divided by the monomial m times the number k (every term of p holds m).
Polynom durchMonom(const Polynom& p, const Monom& m, const Bruch& k)
{
    Polynom r;
    for (const auto& [monom, wert] : p.terme()) {
        // Each coefficient is divided by k, and each letter keeps the exponent above m's. For
        // example, 6x^2y divided by x and 3 gives 2xy.
        Polynom t(wert / k);
        for (const auto& [s, x] : monom) {
            const auto it = m.find(s);
            const int rest = x - (it == m.end() ? 0 : it->second);
            if (rest > 0)
                t = t * Polynom::symbol(s).hoch(rest);
        }
        r = r + t;
    }
    return r;
}

// Divides out what numerator and denominator share as a factor of every
// term: the lowest power of each letter, and the greatest common divisor of
// their coefficients when all of them are whole.
void gemeinsamesMonomKuerzen(Quotient& q)
{
    Monom gemeinsam;
    bool erster = true;
    std::int64_t teiler = 0;
    bool ganz = true;
    for (const Polynom* p : {&q.zaehler, &q.nenner})
        for (const auto& [monom, wert] : p->terme()) {
            // The first monomial is the start. Each later monomial drops the letters it lacks and
            // lowers the shared exponents to its own.
            if (erster) {
                gemeinsam = monom;
                erster = false;
            } else {
                for (auto it = gemeinsam.begin(); it != gemeinsam.end();) {
                    const auto x = monom.find(it->first);
                    if (x == monom.end()) {
                        it = gemeinsam.erase(it);
                        continue;
                    }
                    it->second = std::min(it->second, x->second);
                    ++it;
                }
            }
            // The coefficients' gcd is used only while every coefficient is whole. teiler starts
            // at 0, and gcd(0, a) is a.
            if (!wert.ganz() || wert.zaehler() == std::numeric_limits<std::int64_t>::min())
                ganz = false;
            else
                teiler = std::gcd(teiler, wert.zaehler() < 0 ? -wert.zaehler() : wert.zaehler());
        }
    const Bruch k(ganz && teiler > 1 ? teiler : 1);
    if (gemeinsam.empty() && k == Bruch(1))
        return;
    // For example, (2x^2+4x)/(6x) shares x and 2, giving (x+2)/(3).
    q.zaehler = durchMonom(q.zaehler, gemeinsam, k);
    q.nenner = durchMonom(q.nenner, gemeinsam, k);
}

// The greatest common divisor of two polynomials in the one letter s, with
// the leading coefficient 1; 1 when they share no factor.
Polynom ggtIn(Polynom a, Polynom b, char s)
{
    while (!b.null()) {
        Polynom quotient;
        Polynom rest;
        // teilen refuses a divisor holding another letter, and then 1 is returned.
        if (!teilen(a, b, s, quotient, rest))
            return Polynom(Bruch(1));
        a = std::move(b);
        b = std::move(rest);
    }
    Bruch fuehrend;
    // For example, x^2-1 and x^2+2x+1 end at -2x-2, and dividing by -2 gives x+1.
    if (!a.koeffizient(s, a.grad(s)).konstant(&fuehrend) || fuehrend.null())
        return Polynom(Bruch(1));
    return a.durch(fuehrend);
}

// The numerator is a number times the denominator: that number, else none.
bool vielfaches(const Quotient& q, Bruch& faktor)
{
    // Equal numbers of terms are needed. The first monomials in map order must match, and their
    // coefficients give the factor, which is then checked on the whole polynomial. For example,
    // (4x+2)/(2x+1) gives 2.
    if (q.zaehler.terme().size() != q.nenner.terme().size() || q.nenner.null())
        return false;
    const auto& [mz, wz] = *q.zaehler.terme().begin();
    const auto& [mn, wn] = *q.nenner.terme().begin();
    if (mz != mn)
        return false;
    faktor = wz / wn;
    return q.zaehler == q.nenner * Polynom(faktor);
}

} // namespace

Quotient Quotient::gekuerzt() const
{
    // A numeric denominator is folded in first, so the letters of s decide what follows.
    Quotient q = vereinfacht(*this);
    const std::string s = q.nenner.symbole();
    if (s.empty())
        return q;
    Polynom quotient;
    Polynom rest;
    // For example, (x^2-1)/(x-1) divides exactly and gives x+1 over 1.
    if (s.size() == 1 && teilen(q.zaehler, q.nenner, s[0], quotient, rest) && rest.null())
        return {quotient, Polynom(Bruch(1))};
    // What numerator and denominator have in common, as far as these rules
    // find it; a step that leaves the exact range keeps the quotient as it is.
    try {
        // The work is done on a copy, so a step that throws returns q unchanged.
        Quotient k = q;
        gemeinsamesMonomKuerzen(k);
        const std::string sk = k.nenner.symbole();
        Bruch faktor;
        if (sk.empty() || vielfaches(k, faktor))
            return sk.empty() ? vereinfacht(k) : Quotient{Polynom(faktor), Polynom(Bruch(1))};
        const std::string sz = k.zaehler.symbole();
        // The polynomial gcd is taken only when the denominator holds one letter and the numerator
        // is a number or holds only that letter.
        if (sk.size() == 1 && (sz.empty() || sz == sk)) {
            const Polynom g = ggtIn(k.zaehler, k.nenner, sk[0]);
            if (g.grad(sk[0]) > 0) {
                Polynom zaehlerRest;
                Polynom nennerRest;
                Polynom zaehler;
                Polynom nenner;
                teilen(k.zaehler, g, sk[0], zaehler, zaehlerRest);
                teilen(k.nenner, g, sk[0], nenner, nennerRest);
                // For example, (x^2-1)/(x^2+2x+1) has the gcd x+1 and becomes (x-1)/(x+1).
                if (zaehlerRest.null() && nennerRest.null())
                    k = vereinfacht({zaehler, nenner});
            }
        }
        return k;
    } catch (const Ueberlauf&) {
        return q;
    } catch (const ZuLang&) {
        return q;
    }
}

std::string Quotient::text() const
{
    Bruch n;
    if (nenner.konstant(&n) && n == Bruch(1))
        return zaehler.text();
    return "(" + zaehler.text() + ")/(" + nenner.text() + ")";
}

Quotient termLesen(const std::string& text, bool* symbolImNenner)
{
    const std::string t = vorbereiten(text);
    // A text that holds only blanks is empty after preparation.
    if (t.empty())
        throw NichtLesbar("leer");
    Leser leser(t);
    Quotient q = leser.ganz();
    // The flag is written only when a pointer is given.
    if (symbolImNenner)
        *symbolImNenner = leser.symbolImNenner();
    return q;
}

std::string ohneLeerraum(const std::string& text)
{
    std::string r;
    // These are the same four characters that vorbereiten removes.
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            r += c;
    return r;
}

const std::vector<std::string>& woerter()
{
    // The list is built once, on the first call.
    static const std::vector<std::string> w(std::begin(kWoerter), std::end(kWoerter));
    return w;
}

// Reports whether the letter at stelle lies inside a forbidden word within its run of letters. For
// example, in "xsin" position 2 lies in "sin" and gives true, while position 0 gives false.
bool wortAnStelle(const std::string& text, std::size_t stelle)
{
    if (stelle >= text.size() || !buchstabe(text[stelle]))
        return false;
    std::size_t anfang = stelle, ende = stelle + 1;
    while (anfang > 0 && buchstabe(text[anfang - 1]))
        --anfang;
    while (ende < text.size() && buchstabe(text[ende]))
        ++ende;
    std::string lauf;
    for (std::size_t i = anfang; i < ende; ++i)
        lauf += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    const std::size_t hier = stelle - anfang;
    for (const char* w : kWoerter) {
        const std::size_t n = std::char_traits<char>::length(w);
        // Every occurrence of each word is checked, not just the first.
        for (std::size_t p = lauf.find(w); p != std::string::npos; p = lauf.find(w, p + 1))
            if (p <= hier && hier < p + n)
                return true;
    }
    return false;
}

} // namespace polynom
