// The evaluator records the order of the reductions once and replays it.
// This test reduces the same prepared texts the long way, by searching and
// replacing in the text at every evaluation, and requires the same values
// and the same errors for many generated terms. The block evaluation, which
// runs each step over many points at once, must give every point exactly what
// the replay of that point alone gives.
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// Reduction by text surgery over a Tokenterm, slot k written as byte 150 + k.
class TextReduktion {
public:
    // Evaluates a prepared token text the slow way, reducing it in place: slot 1 holds x, each
    // literal and each partial result gets the next slot, and the text keeps only the one-byte
    // marks of those slots. It returns no value when the text is malformed, when more than 105
    // slots would be needed, or when any step set the error flag.
    std::optional<double> wert(std::string t, double x, bool grad)
    {
        grad_ = grad;
        // The flag is sticky within one call, so it must be cleared here; it is only read after
        // the last flat reduction, so a failing step in a bracket still lets the rest of the text
        // be reduced.
        fehler_ = false;
        platz_[1] = x;
        // Slot 1 is x, so the first literal lands in slot 2, written as byte 152.
        k_ = 1;
        if (!literaleLesen(t))
            return std::nullopt;
        // Innermost bracket first: the first ")" and the last "(" before it enclose a bracket with
        // no other bracket inside. For "(2+(x))" the pass takes "(x)" first, then the outer
        // bracket.
        for (;;) {
            const std::size_t zu = t.find(')');
            if (zu == std::string::npos)
                break;
            const std::size_t auf = t.rfind('(', zu);
            // A ")" with no "(" before it is dropped and the bracket loop ends; the flat reduction
            // below then takes whatever brackets are left.
            if (auf == std::string::npos) {
                t.erase(zu, 1);
                break;
            }
            std::string innen = t.substr(auf + 1, zu - auf - 1);
            const int vorher = k_;
            const int p = flach(innen);
            if (p < 0)
                return std::nullopt;
            // SQR, ABS and INT right before the bracket take its value at once.
            if (auf > 0 && vorHoch(t[auf - 1])) {
                // The limit keeps every mark a single byte: slot 105 is written as 150 + 105 =
                // 255.
                if (++k_ > 105)
                    return std::nullopt;
                platz_[k_] = funktionsWert(t[auf - 1], platz_[p]);
                // The function letter goes with the bracket, so "W(…)" becomes one mark.
                t.replace(auf - 1, zu - auf + 2, 1, marke(k_));
                continue;
            }
            t.replace(auf, zu - auf + 1, 1, marke(p));
            if (k_ != vorher)
                k_ = p;
        }
        const int p = flach(t);
        if (p < 0 || fehler_)
            return std::nullopt;
        return platz_[p];
    }

private:
    // Slot k is written as byte 150 + k; slot 0 is never used, which is why a mark is any byte
    // from 151 up.
    static char marke(int k) { return static_cast<char>(150 + k); }
    static int platzVon(char c) { return static_cast<unsigned char>(c) - 150; }
    static bool istMarke(char c) { return static_cast<unsigned char>(c) >= 151; }
    // The functions that a flat text reduces after "^".
    static bool vorHoch(char c) { return c == 'W' || c == 'A' || c == 'I'; }

    // Replaces each run of digits and "." that starts a number with the mark of a new slot. A run
    // that reaches an "E" fails the whole evaluation rather than being read as an exponent.
    bool literaleLesen(std::string& t)
    {
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(t[i])) && t[i] != '.')
                continue;
            std::size_t j = i;
            while (j < t.size() && (std::isdigit(static_cast<unsigned char>(t[j])) || t[j] == '.' || t[j] == 'E'))
                ++j;
            const std::string lit = t.substr(i, j - i);
            if (lit.find('E') != std::string::npos || ++k_ > 105)
                return false;
            platz_[k_] = std::strtod(lit.c_str(), nullptr); // stops at a second "."
            t.replace(i, j - i, 1, marke(k_));
            // The bracket after SQR, ABS or INT stays when "^" follows it.
            while (i > 0 && i + 1 < t.size() && t[i - 1] == '(' && t[i + 1] == ')'
                   && !(i > 1 && vorHoch(t[i - 2]) && i + 2 < t.size() && t[i + 2] == '^')) {
                t.erase(i + 1, 1);
                t.erase(i - 1, 1);
                --i;
            }
        }
        return true;
    }

    // Returns the slot of the text's value, -1 when malformed.
    int flach(std::string& t)
    {
        // Precedence is the position of the operator in this string. Within one operator the
        // leftmost occurrence goes first, so "-" and "+" are not weighed against each other by
        // position. The function codes come first, then "^", then W, A and I, which therefore
        // apply to a whole power.
        static const std::string reihenfolge = "MVUJSQCTFRGLZ^WAI/D*-+";
        for (;;) {
            std::size_t pos = std::string::npos;
            char code = 0;
            for (char c : reihenfolge) {
                pos = t.find(c);
                if (pos != std::string::npos) {
                    code = c;
                    break;
                }
            }
            if (!code)
                break;
            if (++k_ > 105)
                return -1;
            // A binary operator needs a mark on both sides, a function code a mark on its right;
            // anything else makes the text malformed.
            const bool binaer = std::string("^/D*-+").find(code) != std::string::npos;
            if (binaer) {
                if (pos == 0 || pos + 1 >= t.size() || !istMarke(t[pos - 1]) || !istMarke(t[pos + 1]))
                    return -1;
                platz_[k_] = binaerWert(code, platz_[platzVon(t[pos - 1])], platz_[platzVon(t[pos + 1])]);
                t.replace(pos - 1, 3, 1, marke(k_));
            } else {
                if (pos + 1 >= t.size() || !istMarke(t[pos + 1]))
                    return -1;
                platz_[k_] = funktionsWert(code, platz_[platzVon(t[pos + 1])]);
                t.replace(pos, 2, 1, marke(k_));
            }
        }
        // Stray "(" left by unmatched brackets are ignored. After that exactly one mark must
        // remain, otherwise operands stood side by side without an operator.
        std::string rest;
        for (char c : t)
            if (c != '(')
                rest += c;
        if (rest.size() != 1 || !istMarke(rest[0]))
            return -1;
        return platzVon(rest[0]);
    }

    double pruefe(double v)
    {
        if (std::isinf(v) || std::isnan(v))
            fehler_ = true;
        return v;
    }

    // Only sin, cos, tan and cot (S, C, T, F) convert degrees to radians; the inverse functions
    // return radians whatever the setting.
    double funktionsWert(char code, double v)
    {
        const double w = grad_ && std::string("SCTF").find(code) != std::string::npos ? v * 3.141592 / 180 : v;
        switch (code) {
        case 'M': return pruefe(std::exp(v));
        case 'V': return pruefe((std::exp(v) - std::exp(-v)) / 2);
        case 'U': return pruefe((std::exp(v) + std::exp(-v)) / 2);
        case 'J':
        case 'Q': {
            double a;
            // The arcsine is computed as atan(v / sqrt(1 - v²)), which divides by zero at ±1, so
            // those two values are set apart; Q is taken as the complement of J.
            if (std::fabs(v) > 1) {
                fehler_ = true;
                a = 0;
            } else if (std::fabs(v) == 1) {
                a = v > 0 ? 1.5708 : -1.5708;
            } else {
                a = std::atan(v / std::sqrt(1 - v * v));
            }
            return code == 'J' ? a : 1.5708 - a;
        }
        case 'S': return std::sin(w);
        case 'C': return std::cos(w);
        case 'T': return pruefe(std::tan(w));
        case 'F':
            // A tangent of exactly 0 makes the cotangent fail even when 1/0 would not give an
            // infinity that pruefe could catch.
            if (std::tan(w) == 0)
                fehler_ = true;
            return pruefe(1 / std::tan(w));
        case 'R': return 1.5708 - std::atan(v);
        case 'G': return std::atan(v);
        case 'L':
            if (v <= 0)
                fehler_ = true;
            return std::log(v);
        case 'Z': return v > 0 ? 1 : (v < 0 ? -1 : 0);
        case 'W':
            if (v < 0)
                fehler_ = true;
            return std::sqrt(v);
        case 'A': return std::fabs(v);
        case 'I': return std::floor(v);
        }
        // A code without a case is an error, not a value.
        fehler_ = true;
        return 0;
    }

    double binaerWert(char code, double l, double r)
    {
        switch (code) {
        case '^':
            // A negative base with a fractional exponent and zero to a negative power are flagged
            // here, before pow, because pruefe would not catch every such case.
            if (l < 0 && r != std::floor(r))
                fehler_ = true;
            if (l == 0 && r < 0)
                fehler_ = true;
            // small integer powers are products
            if (r == 2)
                return pruefe(l * l);
            if (r == 3)
                return pruefe(l * l * l);
            if (r == 4)
                return pruefe((l * l) * (l * l));
            return pruefe(std::pow(l, r));
        case '/':
            if (r == 0)
                fehler_ = true;
            return pruefe(l / r);
        case 'D': {
            // Both operands are rounded to the nearest integer first, so 7.4 D 2.6 is 7 fmod 3 =
            // 1. Values outside the 32-bit integer range and a divisor of 0 fail.
            const double a = std::nearbyint(l), b = std::nearbyint(r);
            if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX || b == 0) {
                fehler_ = true;
                return 0;
            }
            return std::fmod(a, b);
        }
        case '*': return pruefe(l * r);
        case '-': return pruefe(l - r);
        case '+': return pruefe(l + r);
        }
        fehler_ = true;
        return 0;
    }

    double platz_[121] = {};
    int k_ = 1;
    bool grad_ = false;
    bool fehler_ = false;
};

// Terms as a user types them, with slips now and then.
class TermErzeuger {
public:
    // The seed fixes the whole sequence, so every run draws the same terms.
    explicit TermErzeuger(unsigned saat) : zufall_(saat) {}

    std::string term()
    {
        std::string t = ausdruck(0);
        // One term in four gets a slip. A deletion picks a position inside the term; an insertion
        // also lands before the last character, never after it. An empty term can only get an
        // insertion at 0.
        if (zahl(4) == 0) { // a slip: a character lost or one too many
            const std::size_t p = zahl(static_cast<int>(t.size()));
            if (zahl(2) == 0 && !t.empty())
                t.erase(p, 1);
            else
                t.insert(p, 1, "()x2+-*/^ "[zahl(10)]);
        }
        return t;
    }

private:
    // zahl(0) gives 0 instead of constructing a distribution with an upper bound below its lower
    // one.
    int zahl(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

    std::string atom(int tiefe)
    {
        static const char* const literale[] = {"1", "2", "3", "0.5", "2,5", "10", "0", "pi", "1.2.3", ".5", "7"};
        static const char* const funktionen[] = {"sin", "cos", "tan", "cot", "exp", "ln", "sqr", "abs", "int",
                                                 "sgn", "arctan", "arccot", "arcsin", "arccos", "sinh", "cosh", "e^"};
        // The operands of + are evaluated in no fixed order, so each draw is
        // a statement of its own: every compiler generates the same terms.
        // The draws run from the right end of the term to the left.
        switch (zahl(tiefe > 3 ? 2 : 6)) {
        case 0: return "x";
        case 1: return literale[zahl(11)];
        case 2: return "(" + ausdruck(tiefe + 1) + ")";
        case 3: {
            const std::string argument = atom(tiefe + 1);
            // A function may stand before its argument with or without a space, as in "sin x" and
            // "sinx".
            const char* const luecke = zahl(2) ? " " : "";
            return funktionen[zahl(17)] + (luecke + argument);
        }
        case 4: {
            const std::string argument = ausdruck(tiefe + 1);
            return funktionen[zahl(17)] + ("(" + argument + ")");
        }
        default: {
            const std::string faktor = zahl(2) ? "x" : "(" + ausdruck(tiefe + 1) + ")";
            // Only the first eight literals are used as a coefficient, so "1.2.3", ".5" and "7"
            // never stand before a factor, as in "2x" or "3(x+1)".
            return literale[zahl(8)] + faktor;
        }
        }
    }

    std::string ausdruck(int tiefe)
    {
        // "-" and "+" appear twice, so each is drawn with a chance of 2 in 8.
        static const char* const ops[] = {"+", "-", "*", "/", "^", " mod ", "-", "+"};
        std::string t = zahl(6) == 0 ? "-" : "";
        t += atom(tiefe);
        // Up to three operators follow at depths 0 to 2, at most one deeper down.
        const int n = zahl(tiefe > 2 ? 2 : 4);
        for (int i = 0; i < n; ++i) {
            const std::string rechts = atom(tiefe);
            t += ops[zahl(8)] + rechts;
        }
        return t;
    }

    std::mt19937 zufall_;
};

TEST(Reduktion, AufgezeichnetGleichDerTextreduktion)
{
    TermErzeuger erzeuger(2024);
    TextReduktion text;
    kx::TermMaschine maschine;
    int gut = 0, fehler = 0;
    // 20000 terms × 6 points × 2 angle modes gives 240000 comparisons. The recorded evaluator and
    // the text reduction both start from the same token text returned by vorbereiten.
    for (int i = 0; i < 20000; ++i) {
        const std::string typed = erzeuger.term();
        const std::string token = maschine.vorbereiten(typed);
        for (double x : {-2.5, -1.0, 0.0, 0.5, 1.0, 3.0}) {
            for (bool grad : {false, true}) {
                bool f = false;
                const double w = maschine.wert(x, grad, f);
                const std::optional<double> soll = text.wert(token, x, grad);
                ASSERT_EQ(f, !soll.has_value()) << "term: " << typed << "  x = " << x << (grad ? " (degrees)" : "");
                if (soll) {
                    // The tolerance is relative for large values and absolute (1e-13) for values
                    // below 1 in size.
                    ASSERT_NEAR(w, *soll, 1e-13 * std::max(1.0, std::fabs(*soll))) << "term: " << typed << "  x = " << x;
                    ++gut;
                } else {
                    ++fehler;
                }
            }
        }
    }
    // The generated terms reach both outcomes often.
    EXPECT_GT(gut, 50000);
    EXPECT_GT(fehler, 20000);
}

// The points of a block: a spread of ordinary values with the places where
// terms fail or overflow mixed in; with keineZahlen also infinities and NaN.
std::vector<double> blockStellen(std::mt19937& zufall, std::size_t n, bool keineZahlen)
{
    // Values near the limits where terms overflow, fail or round: a quarter turn in radians and in
    // degrees, arguments where exp overflows or underflows, a value just past the 32-bit integer
    // range, a subnormal, and negative zero.
    static const double besondere[] = {0, 1, -1, 2, -2.5, 0.5, 3, 90, 180, 1.5707963267948966, 710, -750,
                                       1e300, -1e300, 2147483648.0, 4e-320, -0.0};
    std::uniform_real_distribution<double> gleich(-12, 12);
    std::uniform_int_distribution<int> wahl(0, 9);
    std::vector<double> xs(n);
    for (double& x : xs) {
        const int w = wahl(zufall);
        // Two draws in ten take a special value, one takes a whole number in [-12, 12], and the
        // rest are spread evenly over that range.
        if (w < 2)
            x = besondere[std::uniform_int_distribution<std::size_t>(0, std::size(besondere) - 1)(zufall)];
        else if (w == 2)
            x = std::round(gleich(zufall));
        else
            x = gleich(zufall);
    }
    // The two positions are drawn independently; when they coincide, the NaN replaces the
    // infinity.
    if (keineZahlen && n > 0) {
        xs[std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall)] = INFINITY;
        xs[std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall)] = NAN;
    }
    return xs;
}

// The same number to the last bit (0 and -0 differ), or both NaN.
bool gleich(double a, double b)
{
    // Every NaN counts as equal to every other NaN, whatever its payload; any other pair must
    // match bit for bit.
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

constexpr std::size_t kBlockLaengen[] = {1, 7, 481, 4096};

TEST(Reduktion, BlockGleichDenEinzelnenPunkten)
{
    TermErzeuger erzeuger(77);
    std::mt19937 zufall(5);
    kx::TermMaschine maschine;
    long punkte = 0, fehler = 0;
    for (int i = 0; i < 12000; ++i) {
        const std::string typed = erzeuger.term();
        maschine.vorbereiten(typed);
        // The four lengths take turns, from a single point up to 4096.
        const std::size_t n = kBlockLaengen[i % 4];
        const std::vector<double> xs = blockStellen(zufall, n, i % 16 == 5);
        for (bool grad : {false, true}) {
            std::vector<double> xy = xs;
            // werte replaces each point with its value in place, NaN where that point fails, and
            // returns whether the last point failed; that is compared with the flag of the last
            // single call.
            const bool letzterFehler = maschine.werte(xy, grad);
            bool f = false;
            for (std::size_t k = 0; k < n; ++k) {
                f = false;
                const double w = maschine.wert(xs[k], grad, f);
                // A failing single point must show up as NaN in the block.
                ASSERT_TRUE(gleich(xy[k], f ? NAN : w))
                    << "term: " << typed << "  x = " << xs[k] << (grad ? " (degrees)" : "") << "  block "
                    << xy[k] << " point " << (f ? NAN : w) << "  block of " << n << ", point " << k;
                fehler += f;
            }
            ASSERT_EQ(letzterFehler, f) << "term: " << typed;
            punkte += long(n);
        }
    }
    // Both outcomes are reached often.
    EXPECT_GT(fehler, punkte / 10);
    EXPECT_GT(punkte - fehler, punkte / 3);
}

// Complex values as the complex evaluator is given them: the generated terms
// read in the complex language, at points of the plane.
TEST(Reduktion, KomplexerBlockGleichDenEinzelnenPunkten)
{
    TermErzeuger erzeuger(91);
    std::mt19937 zufall(6);
    kx::KomplexTermMaschine maschine;
    long punkte = 0, fehler = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string typed = erzeuger.term();
        // The complex evaluator is given upper-case text without spaces, so the generated terms
        // are brought into that form first.
        kx::grossSchreiben(typed);
        kx::replac(" ", "", typed);
        maschine.vorbereiten(typed);
        const std::size_t n = kBlockLaengen[i % 4];
        const std::vector<double> re = blockStellen(zufall, n, i % 16 == 5);
        const std::vector<double> im = blockStellen(zufall, n, false);
        std::vector<std::complex<double>> z(n);
        for (std::size_t k = 0; k < n; ++k)
            z[k] = {re[k], i % 3 == 0 ? 0.0 : im[k]};
        std::vector<std::complex<double>> werte = z;
        const bool letzterFehler = maschine.werte(werte);
        bool f = false;
        std::complex<double> letzterGuter{};
        bool einGuter = false;
        for (std::size_t k = 0; k < n; ++k) {
            f = false;
            const std::complex<double> w = maschine.wert(z[k], f);
            const std::complex<double> soll = f ? std::complex<double>(NAN, NAN) : w;
            ASSERT_TRUE(gleich(werte[k].real(), soll.real()) && gleich(werte[k].imag(), soll.imag()))
                << "term: " << typed << "  z = " << z[k] << "  block " << werte[k] << " point " << soll
                << "  block of " << n << ", point " << k;
            if (!f) {
                letzterGuter = w;
                einGuter = true;
            }
            fehler += f;
        }
        ASSERT_EQ(letzterFehler, f) << "term: " << typed;
        punkte += long(n);
        // The last good value stays what the point-by-point calls leave.
        if (einGuter) {
            // A single call at an unrelated point first changes the last value. The block that
            // follows must then set it back to the last good point of the block, which needs a
            // good point, hence the guard.
            bool egal = false;
            maschine.wert({0.125, -0.375}, egal);
            std::vector<std::complex<double>> nochmal = z;
            maschine.werte(nochmal);
            EXPECT_EQ(maschine.letzterWert(), letzterGuter) << "term: " << typed;
        }
    }
    // Fewer successes are required here than in the real test: one third of points there, one
    // fifth here.
    EXPECT_GT(fehler, punkte / 10);
    EXPECT_GT(punkte - fehler, punkte / 5);
}

} // namespace
