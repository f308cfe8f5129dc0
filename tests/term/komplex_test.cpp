// The complex evaluator.
#include "term/TermAuswerten.h"

#include "testhilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>

namespace {

using C = std::complex<double>;

// Resets the shared term state before each test, because the evaluators keep their current term,
// error flag and value text between calls, and mode 1 evaluates whatever term was prepared last.
class KomplexTest : public ::testing::Test {
protected:
    void SetUp() override { kx::termZustandZuruecksetzen(); }
};

// Collects what one call leaves behind: the modulus it returns, the complex value the shared
// machine last computed, the error flag, and the real part as the call left it.
struct KomplexErgebnis {
    double betrag;
    C wert;
    int fehlerFlag;
    double re;
};

// The term is taken by value because preparing rewrites the text in place: the test below expects
// x to become the byte 0x97. The real part goes in by reference, and on an error it comes back as
// 1000. The imaginary part is passed as a plain value.
KomplexErgebnis rufeKomplex(std::string term, C z, int modus = kx::VorbereitenAuswerten)
{
    double re = z.real();
    const double b = kx::KomplexTermAuswerten(term, re, z.imag(), modus);
    return {b, kx::gemeinsameKomplexTermMaschine().letzterWert(), kx::termZustand().fehlerFlag, re};
}

// NaN is only a marker in a case's expected real part. It is caught with isnan, since NaN never
// compares equal.
constexpr double kKomplexFehler = NAN;

struct KomplexFall {
    const char* term;
    C z;
    C erwartet; // real part kKomplexFehler: error outcome
    // The default tolerance is 1e-12. Cases whose expected value depends on the rounded constants
    // pass a looser one.
    double genau = 1e-12;
};

TEST_F(KomplexTest, WerteUndFehler)
{
    const C i(0, 1);
    const double ln2 = std::log(2.0);
    const KomplexFall faelle[] = {
        {"x^2", {1, 1}, {0, 2}, 1e-6},                 // the argument uses 3.141592653 and friends
        {"x+2i", 1, {1, 2}},
        {"x+2i+0", 1, {1, 2}},
        {"x*0.5i", 2, {0, 1}},
        {"ln(x)", -1, {0, std::numbers::pi}},   // the exact argument, not the shown 1.57 and friends
        {"ln(x)", i, {0, std::numbers::pi / 2}},
        {"sqr(x)", {3, -4}, {2, -1}},
        {"sqr(x)", -4, {0, 2}},
        {"sqr(x)", 4, {2, 0}},
        {"x^0.5", -4, {0, 2}, 1e-8},
        {"x^2i", 2, {std::cos(2 * ln2), std::sin(2 * ln2)}},
        {"x^(1+1i)", 2, std::exp(C(1, 1) * ln2)},
        {"x^0", 0, 1},
        {"x^2", 0, 0},
        // a whole exponent is exact, whatever the rounded angle
        {"(2i)^2", 0, -4},
        {"x^2", i, -1},
        {"x^3", -2, -8},
        {"x^(0-2)", i, -1},
        {"x^5", {1, 1}, {-4, -4}},
        {"sqr(x)^2", -3, -3},
        {"sin(x)cos(x)", {1, 2}, std::sin(C(1, 2)) * std::cos(C(1, 2))},
        {"exp(x)", {1, 2}, std::exp(C(1, 2))},
        {"sin(x)", {1, 2}, std::sin(C(1, 2))},
        {"cos(x)", {1, 2}, std::cos(C(1, 2))},
        {"tan(x)", {1, 2}, std::tan(C(1, 2))},
        {"cot(x)", {1, 2}, 1.0 / std::tan(C(1, 2))},
        {"sinh(x)", {1, 2}, std::sinh(C(1, 2))},
        {"cosh(x)", {1, 2}, std::cosh(C(1, 2))},
        {"arcsin(x)", {0.5, 1}, std::asin(C(0.5, 1))},
        {"arccos(x)", {0.5, 1}, std::acos(C(0.5, 1))},
        {"arctan(x)", {0.5, 1}, std::atan(C(0.5, 1))},
        {"arccot(x)", {0.5, 1}, 1.5708 - std::atan(C(0.5, 1))},
        {"abs(x)", {3, 4}, 5},
        {"sgn(x)", {3, 4}, {0.6, 0.8}},
        {"sgn(x)", 0, 0},
        {"(x+1)/(x-1)", {2, 1}, C(3, 1) / C(1, 1)},
        {"2x-3", {1, 1}, {-1, 2}},
        {"-x", {1, 1}, {-1, -1}},
        {"x", {0.25, -7}, {0.25, -7}},
        {"pi", 0, 3.14159},
        // errors
        {"1/x", 0, kKomplexFehler},
        {"ln(x)", 0, kKomplexFehler},
        {"x^(0-1)", 0, kKomplexFehler},
        {"x^i", 0, kKomplexFehler},            // the logarithm of 0
        {"exp(x)", 1000, kKomplexFehler},
        {"x+i", 1, kKomplexFehler},            // a lone i is no literal
        {"e^x", 1, kKomplexFehler},            // "e^" is not read here
        {"x mod 2", 5, kKomplexFehler},
        {"int(x)", 1, kKomplexFehler},         // no INT in the complex language
        {"2i3", 1, kKomplexFehler},            // an "I" inside a literal
        {"", 1, kKomplexFehler},               // an empty term stays empty
        {"x x", 1, kKomplexFehler},
        {"()", 1, kKomplexFehler},
        {"arctan(x)", i, kKomplexFehler},      // a pole
        {"cot(x)", 0, kKomplexFehler},
        {"x^3\xB3", 1, kKomplexFehler},        // "³" is not read here
    };
    for (const KomplexFall& f : faelle) {
        SCOPED_TRACE(std::string("term: ") + f.term + "  z = " + std::to_string(f.z.real()) + " + " +
                     std::to_string(f.z.imag()) + "i");
        const KomplexErgebnis r = rufeKomplex(f.term, f.z);
        // An error outcome is recognised by the error flag -1 together with 1000 written into the
        // real part. On success the real part must come back unchanged.
        if (std::isnan(f.erwartet.real())) {
            EXPECT_EQ(r.fehlerFlag, -1);
            EXPECT_EQ(r.re, 1000);
        } else {
            EXPECT_EQ(r.fehlerFlag, 0);
            EXPECT_EQ(r.re, f.z.real());
            EXPECT_NEAR(r.wert.real(), f.erwartet.real(), f.genau);
            EXPECT_NEAR(r.wert.imag(), f.erwartet.imag(), f.genau);
            // The returned number is the modulus of the value. For example, x^2 at 1+i gives 2i,
            // whose modulus is 2.
            EXPECT_NEAR(r.betrag, std::abs(f.erwartet), f.genau);
        }
    }
}

// The one value a window shows is computed with its rounding: each part's
// ball holds the true value at the point as typed (worked out in extended
// precision from the typed decimals) and is narrow; a part that cancels is
// judged 0.
TEST_F(KomplexTest, RechenwertHaeltDenWahrenWert)
{
    using L = std::complex<long double>;
    // The point is kept as the typed decimal strings. The true value is then worked out from that
    // same text with strtold in extended precision, not from the rounded doubles.
    struct Fall {
        const char* term;
        const char* re;
        const char* im;
        L (*wahr)(L);
    };
    const Fall faelle[] = {
        {"x^2", "0.3", "0.4", [](L z) { return z * z; }},
        {"x^3-1", "0.7", "-1.1", [](L z) { return z * z * z - 1.0L; }},
        {"1/x", "0.1", "0.2", [](L z) { return 1.0L / z; }},
        {"x^(-2)", "0.1", "0.2", [](L z) { return 1.0L / (z * z); }},
        {"exp(x)", "0.5", "1.3", [](L z) { return std::exp(z); }},
        {"sin(x)", "1.2", "0.7", [](L z) { return std::sin(z); }},
        {"cos(x)", "-0.4", "2.5", [](L z) { return std::cos(z); }},
        {"tan(x)", "1", "2", [](L z) { return std::tan(z); }},
        {"sinh(x)", "0.3", "-0.8", [](L z) { return std::sinh(z); }},
        {"ln(x)", "-0.6", "0.8", [](L z) { return L(std::log(std::abs(z)), std::arg(z)); }},
        {"ln(x)", "0.6", "-0.8", [](L z) { return L(std::log(std::abs(z)), std::arg(z) + 2 * std::numbers::pi_v<long double>); }},
        {"sqr(x)", "3", "-4", [](L z) { return std::sqrt(z); }},
        {"x^0.5", "0.3", "0.4", [](L z) { return std::exp(0.5L * std::log(z)); }},
        {"x^(1+1i)", "0.5", "0.5", [](L z) { return std::exp(L(1, 1) * std::log(z)); }},
        {"abs(x)", "0.3", "-0.4", [](L z) { return L(std::abs(z), 0); }},
        {"arctan(x)", "0.5", "1", [](L z) { return std::atan(z); }},
        {"arcsin(x)", "0.5", "1", [](L z) { return std::asin(z); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " at " + f.re + " + " + f.im + " i");
        const double re = std::stod(f.re), im = std::stod(f.im);
        // This call prepares the term in the shared machine, and rechenwert then evaluates that
        // prepared term. The order matters: the ball belongs to the most recently prepared term.
        rufeKomplex(f.term, C(re, im));
        ASSERT_EQ(kx::termZustand().fehlerFlag, 0);
        bool fehler = false;
        const kx::KomplexRechenwert w = kx::gemeinsameKomplexTermMaschine().rechenwert(
            kx::Rechenwert::eingabe(re), kx::Rechenwert::eingabe(im), fehler);
        ASSERT_FALSE(fehler);
        const L wahr = f.wahr(L(std::strtold(f.re, nullptr), std::strtold(f.im, nullptr)));
        // Scales the tolerance by the size of the true value, but never below 1. Near zero the
        // bounds are therefore absolute: for 1/x at 0.1+0.2i the modulus is about 4.47, while tiny
        // values still get 1e-12 absolutely.
        const long double groesse = std::max(1.0L, std::abs(wahr));
        for (const auto& [teil, soll] : {std::pair{w.re, wahr.real()}, std::pair{w.im, wahr.imag()}}) {
            // The extended precision's own rounding is far below the ball.
            EXPECT_LE(std::fabs(soll - (long double)teil.mitte()), (long double)teil.radius() + 1e-18L * groesse)
                << "middle " << teil.mitte() << " radius " << teil.radius() << " true " << (double)soll;
            // Holding the true value is not enough on its own. The ball must also be narrow, below
            // 1e-12 relative to the value's size.
            EXPECT_LT(teil.radius(), 1e-12 * (double)groesse);
        }
    }
    // Parts that cancel to a rounding leftover: 0,7² − 0,49 and 0,1·3 − 0,3.
    for (const auto& [term, z] : {std::pair{"x^2-0.49", C(0.7, 0)}, std::pair{"x*(3+3i)-0.3-0.3i", C(0.1, 0)}}) {
        // In doubles, 0.7*0.7 - 0.49 leaves a rounding leftover rather than 0. Its ball straddles
        // zero, so the part is judged 0.
        SCOPED_TRACE(term);
        rufeKomplex(term, z);
        bool fehler = false;
        const kx::KomplexRechenwert w = kx::gemeinsameKomplexTermMaschine().rechenwert(
            kx::Rechenwert::eingabe(z.real()), kx::Rechenwert::eingabe(z.imag()), fehler);
        EXPECT_TRUE(w.re.istNull()) << w.re.mitte();
        EXPECT_TRUE(w.im.istNull()) << w.im.mitte();
    }
    // Where the evaluator has no value, neither has the ball.
    rufeKomplex("1/x", 0);
    bool fehler = false;
    // With the preceding evaluation failed, the ball is asked for at default values and must
    // report an error rather than a stale value.
    kx::gemeinsameKomplexTermMaschine().rechenwert(kx::Rechenwert(), kx::Rechenwert(), fehler);
    EXPECT_TRUE(fehler);
}

TEST_F(KomplexTest, Modus3SchreibtDenWertAlsText)
{
    // The text uses the current locale's decimal separator, so the locale is set for the scope of
    // this test. The next chosen locale then switches it to the C form with a point.
    kxtest::LocaleWahl deutsch(kxtest::deutsch());
    KomplexErgebnis r = rufeKomplex("x^2", {1, 1}, kx::VorbereitenAuswertenGrad);
    EXPECT_NEAR(r.betrag, 2, 1e-12);
    EXPECT_EQ(kx::termZustand().komplexWertText, "0,0 + 2,0 i");

    rufeKomplex("x+2.5i", 1, kx::VorbereitenAuswertenGrad);
    EXPECT_EQ(kx::termZustand().komplexWertText, "1,0 + 2,5 i");
    rufeKomplex("x-1.23456i", 1234.5, kx::VorbereitenAuswertenGrad);
    // Shows how the parts are written. The real part 1234.5 keeps its digits, the imaginary part
    // -1.23456 appears as "- 1,235", and a whole part is written with one decimal, as in "2,0".
    EXPECT_EQ(kx::termZustand().komplexWertText, "1234,5 - 1,235 i");

    // Mode 2 leaves the text alone; a failed mode-3 call shows no old value.
    rufeKomplex("x", 7, kx::VorbereitenAuswerten);
    EXPECT_EQ(kx::termZustand().komplexWertText, "1234,5 - 1,235 i");
    rufeKomplex("1/x", 0, kx::VorbereitenAuswertenGrad);
    EXPECT_EQ(kx::termZustand().komplexWertText, "");

    kxtest::LocaleWahl c(QLocale::c());
    rufeKomplex("x+2.5i", 1, kx::VorbereitenAuswertenGrad);
    EXPECT_EQ(kx::termZustand().komplexWertText, "1.0 + 2.5 i");
}

TEST_F(KomplexTest, ModiUndEigenerZustand)
{
    std::string real = "x^2";
    double x = 0;
    // Prepares a real term now, so the test can show later that preparing and running complex
    // terms leaves it alone.
    kx::TermAuswerten(real, x, kx::Vorbereiten);

    std::string t = "x*x+1";
    double re = 0;
    kx::KomplexTermAuswerten(t, re, 0, kx::Vorbereiten);
    EXPECT_EQ(t, "\x97*\x97+1");
    EXPECT_EQ(kx::termZustand().fehlerFlag, 0);

    // Mode 1 evaluates the current complex term whatever the text says.
    KomplexErgebnis r = rufeKomplex("egal", {0, 1}, kx::Auswerten);
    EXPECT_EQ(r.fehlerFlag, 0);
    // Mode 1 ignores the text "egal" and evaluates the prepared x*x+1 at i: i*i + 1 = 0, so the
    // modulus is 0.
    EXPECT_NEAR(r.betrag, 0, 1e-15);

    // The real evaluator's current term is untouched.
    x = 3;
    // The real evaluator still holds x^2, so at 3 it gives 9.
    EXPECT_EQ(kx::TermAuswerten(real, x, kx::Auswerten), 9);

    // Modes outside those used above fail like any error: flag -1, real part 1000, and a modulus
    // of 0.
    for (int modus : {-1, 4}) {
        r = rufeKomplex("x", 2, modus);
        EXPECT_EQ(r.fehlerFlag, -1);
        EXPECT_EQ(r.re, 1000);
        EXPECT_EQ(r.betrag, 0);
    }
    // An empty text in mode 1 still evaluates x*x+1. At 3+4i that is -7+24i+1 = -6+24i, with
    // modulus sqrt(612), about 24.74.
    r = rufeKomplex("", {3, 4}, kx::Auswerten);
    EXPECT_NEAR(r.betrag, std::abs(C(3, 4) * C(3, 4) + 1.0), 1e-12);
}

TEST_F(KomplexTest, KonstanterTermBleibtAuswertbar)
{
    std::string t = "2i";
    double re = 0;
    kx::KomplexTermAuswerten(t, re, 0, kx::Vorbereiten);
    // A term with no x must keep evaluating to modulus 2 on every call, whatever real part is
    // passed.
    for (int n = 0; n < 10000; ++n) {
        re = n;
        ASSERT_EQ(kx::KomplexTermAuswerten(t, re, 1, kx::Auswerten), 2);
        ASSERT_EQ(kx::termZustand().fehlerFlag, 0);
    }
}

TEST(KomplexArgument, Faelle)
{
    // The argument lies in [0, 2π) and is built from rounded constants, not exact π: 1.57 for i,
    // 4.71 for -i and 3.141592653 for -1. The origin gives 0. For 1-i, atan(-1) + 6.283 comes to
    // about 5.4976.
    const struct {
        double re, im, winkel;
    } faelle[] = {
        {0, 0, 0},
        {0, 1, 1.57},
        {0, -1, 4.71},
        {-1, 0, 3.141592653},
        {1, -1, std::atan(-1.0) + 6.283},
        {1, 1, std::atan(1.0)},
        {-1, -1, std::atan(1.0) + 3.141592653},
        {-1, 1, std::atan(-1.0) + 3.141592653},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(kx::KomplexArgument(f.re, f.im), f.winkel) << f.re << " " << f.im;
    // The modulus is the plain Euclidean length: 3 and -4 give 5.
    EXPECT_DOUBLE_EQ(kx::KomplexBetrag(3, -4), 5);
}

} // namespace
