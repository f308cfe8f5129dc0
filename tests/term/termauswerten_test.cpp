// The real evaluator: prepared form, values, precedence, errors, modes.
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

class TermAuswertenTest : public ::testing::Test {
protected:
    void SetUp() override { kx::termZustandZuruecksetzen(); }
};

struct Ergebnis {
    double wert;
    int fehlerFlag;
    double x;
};

Ergebnis rufe(std::string term, double x, int modus)
{
    const double w = kx::TermAuswerten(term, x, modus);
    return {w, kx::termZustand().fehlerFlag, x};
}

std::string tokenterm(const std::string& typed)
{
    std::string t = typed;
    double x = -1000;
    kx::TermAuswerten(t, x, kx::Vorbereiten);
    return t;
}

const std::string X = "\x97";

TEST_F(TermAuswertenTest, Tokenterm)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"y = 3x^2 - 2x + 1", "3*" + X + "^2-2*" + X + "+1"},
        {"2(x+1)", "2*(" + X + "+1)"},
        {"(x+1)(x-1)", "(" + X + "+1)*(" + X + "-1)"},
        {"(x+1)2", "(" + X + "+1)*2"},
        {"2sin(x)", "2*S" + X},
        {"sinh(x)", "V" + X},
        {"arccos(x)", "Q" + X},
        {"2pi", "2*3.14159"},
        {"pi", "3.14159"},
        {"e^x", "M" + X},
        {"e^2x", "M2*" + X},
        {"-x^2", "0-" + X + "^2"},
        {"(-x)", "(0-" + X + ")"},
        {"2*-x", "2*-" + X},
        {"t^2", "P^2"},
        {"kx", "T" + X},
        {"(x)", X},
        {"((x))", X},
        {"[x+1]^2", "(" + X + "+1)^2"},
        {"1.5e3", "1.5*E3"},
        {"", "0"},
        {"7 mod 3", "7D3"},
        {"sgn(x)+int(x)+abs(x)+ln(x)", "Z" + X + "+I" + X + "+A" + X + "+L" + X},
        {"arcsin(x)+arctan(x)+arccot(x)+cot(x)+cosh(x)+sqr(x)", "J" + X + "+G" + X + "+R" + X + "+F" + X + "+U" + X + "+W" + X},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(tokenterm(ein), aus) << "term: " << ein;
}

TEST_F(TermAuswertenTest, VorbereitenLiefertNullOhneFehler)
{
    const Ergebnis e = rufe("y = 3x^2 - 2x + 1", 5, kx::Vorbereiten);
    EXPECT_EQ(e.wert, 0);
    EXPECT_EQ(e.fehlerFlag, 0);
    EXPECT_EQ(e.x, 5);
}

constexpr double kFehler = NAN; // marks a case that must end in the error outcome

struct Fall {
    const char* term;
    double x;
    double erwartet; // kFehler: error outcome
};

// Prepares and evaluates the case's term in mode 2 and checks the value or
// the error outcome.
void pruefe(const Fall& f)
{
    SCOPED_TRACE(std::string("term: ") + f.term + "  x = " + std::to_string(f.x));
    const Ergebnis r = rufe(f.term, f.x, kx::VorbereitenAuswerten);
    if (std::isnan(f.erwartet)) {
        EXPECT_EQ(r.fehlerFlag, -1);
        EXPECT_EQ(r.x, 1000);
    } else {
        EXPECT_EQ(r.fehlerFlag, 0);
        EXPECT_EQ(r.x, f.x);
        EXPECT_NEAR(r.wert, f.erwartet, 1e-12 * std::max(1.0, std::fabs(f.erwartet)));
    }
}

TEST_F(TermAuswertenTest, WerteUndFehler)
{
    const double e = std::exp(1.0);
    const Fall faelle[] = {
        // order of the flat reduction
        {"2^3^2", 0, 64},
        {"8/2/2", 0, 2},
        {"9-3-2", 0, 4},
        {"x-x-x-x", 1, -2},
        {"sin x^2", 2, std::sin(2.0) * std::sin(2.0)},
        {"sqr x^2", -3, 3},
        {"sqr sin x", 1, std::sqrt(std::sin(1.0))},
        {"sin exp x", 1, std::sin(e)},
        {"2+3*4", 0, 14},
        {"2*3^2", 0, 18},
        {"-2^2", 0, -4},
        {"12/2*3", 0, 18},
        {"2*12/3", 0, 8},
        {"e^2x", 1, std::exp(2.0) * 1},
        {"e^x", 1, e},
        // functions
        {"7 mod 3", 0, 1},
        {"-7 mod 3", 0, -1},
        {"(0-7) mod 3", 0, -1},
        {"7 mod (0-3)", 0, 1},
        {"7.5 mod 2", 0, 0},
        {"2.5 mod 2", 0, 0},       // 2.5 rounds to the even 2
        {"(2^31-1) mod 3", 0, 1},
        {"(0-2^31) mod 3", 0, -2},
        {"int(-2.5)", 0, -3},
        {"int(x)", 2.5, 2},
        {"sgn(-4)", 0, -1},
        {"sgn(x)", 0, 0},
        {"abs(x)", -3, 3},
        {"ln(x)", e, 1},
        {"sinh(x)", 1, (e - 1 / e) / 2},
        {"cosh(x)", 1, (e + 1 / e) / 2},
        {"tan(x)", 1, std::tan(1.0)},
        {"cot(x)", 1, 1 / std::tan(1.0)},
        {"arctan(x)", 1, std::atan(1.0)},
        {"arccos(0)", 0, 1.5708},
        {"arccot(0)", 0, 1.5708},
        {"arcsin(0.5)", 0, std::atan(0.5 / std::sqrt(0.75))},
        {"arcsin(1)", 0, 1.5708},
        {"arcsin(-1)", 0, -1.5708},
        {"arccos(1)", 0, 0},
        {"arccos(-1)", 0, 3.1416},
        {"2pi", 0, 6.28318},
        {"2,5x", 2, 5},
        // brackets
        {"(x+1)*(x+1)", 2, 9},
        {"1-x+(x+x)", 2, 3},
        {"(2)", 0, 2},
        {"((2))", 0, 2},
        {"x+1)", 1, 2},
        {"(x+1", 1, 2},
        {"((x+1)", 1, 2},
        {"x)*(2)", 3, 6},            // ")" without "(" is dropped, the rest reduced flat
        {"", 5, 0},
        {"x", 7, 7},
        {"y = 2", 3, 2},
        // errors
        {"cot(0)", 0, kFehler},
        {"arcsin(1.5)", 0, kFehler},
        {"arccos(-1.01)", 0, kFehler},
        {"sin sqr x", 1, kFehler},
        {"exp sin x", 1, kFehler},
        {"t^2", 1, kFehler},
        {"2*-x", 1, kFehler},
        {"1.5e3", 0, kFehler},
        {"1.e3", 0, kFehler},
        {"1/x", 0, kFehler},
        {"1/0", 0, kFehler},
        {"7 mod 0", 0, kFehler},
        {"7 mod 0.4", 0, kFehler},    // the divisor rounds to 0
        {"sqr(-1)", 0, kFehler},
        {"ln(0)", 0, kFehler},
        {"ln(x)", -1, kFehler},
        {"(-8)^(1/3)", 0, kFehler},
        {"0^(0-1)", 0, kFehler},
        {"exp(1000)", 0, kFehler},
        {"exp(x)", 1000, kFehler},
        {"sinh(x)", -1000, kFehler},
        {"10^400", 0, kFehler},
        {"x*x*x", 1e200, kFehler},
        {"x+x", 1.7e308, kFehler},
        // an overflow stays an error even where a later step would bring
        // the value back into range
        {"1/exp(x)", 1000, kFehler},
        {"3/(x*x)", 1e200, kFehler},
        {"(x*x)/3", 1e200, kFehler},
        {"arctan(exp(x))", 1000, kFehler},
        {"arccot(x*x)", 1e200, kFehler},
        {"sgn(x*x)", 1e200, kFehler},
        {"exp(0-exp(x))", 1000, kFehler},
        {"0.5^(x^400)", 10, kFehler},
        {"(x^400)^0", 10, kFehler},
        {"int(x*x)", 1e200, kFehler},
        {"(2^40) mod 3", 0, kFehler},
        {"(2^31) mod 3", 0, kFehler},
        {"2*(x+1", 1, kFehler},       // the open "(" stands where an operand is needed
        {"x+1))", 1, kFehler},
        // operands side by side, empty brackets
        {"x2", 3, kFehler},
        {"xx", 3, kFehler},
        {"x sin(x)", 3, kFehler},
        {"pi x", 3, kFehler},
        {"pi(x+1)", 3, kFehler},
        {"()", 3, kFehler},
        {"sin()", 3, kFehler},
        {"x+()", 3, kFehler},
        {"(x+1)(", 3, kFehler},
        // letters that are no operands
        {"x+y", 1, kFehler},
        {"x+i", 1, kFehler},
        {"e", 1, kFehler},
        {"x+", 1, kFehler},
        {"*x", 1, kFehler},
        {"sin", 1, kFehler},
    };
    for (const Fall& f : faelle)
        pruefe(f);
}

// A lone x in brackets loses them, but not what they meant: the bracket
// still multiplies what follows it or stands before it, and it still closes
// the operand of SQR, ABS and INT, which a flat text reduces after "^".
TEST_F(TermAuswertenTest, KlammerUmEinzelnenWertBehaeltIhreBedeutung)
{
    const Fall faelle[] = {
        {"sin(x)cos(x)", 1, std::sin(1.0) * std::cos(1.0)},
        {"ln(x)sin(x)", 2, std::log(2.0) * std::sin(2.0)},
        {"sin(x)x", 2, std::sin(2.0) * 2},
        {"2sin(x)e^x", 1, 2 * std::sin(1.0) * std::exp(1.0)},
        {"(x)pi", 2, 6.28318},
        {"x(x)", 3, 9},
        {"(x)(x)", 3, 9},
        {"((x))(x+1)", 3, 12},
        {"int(x)^2", 1.5, 1},
        {"int((x))^2", -1.5, 4},
        {"int(1.5)^2", 0, 1},
        {"int(x/2)^2", 3, 1},
        {"2^int(x)^2", 1.5, 4},
        {"abs(x)^0.5", -4, 2},
        {"abs(x-5)^0.5", 1, 2},
        {"sqr(x)^2", 4, 4},
        {"sqr(x)^2", -3, kFehler},
        {"sqr(x+1)^2", -3, kFehler},
        {"sin sqr(x+1)", 3, std::sin(2.0)},
        // without brackets the order of the flat reduction stands
        {"sqr x^2", -3, 3},
        {"int x^2", 1.5, 2},
        {"(x)mod 2", 3, 1},
    };
    for (const Fall& f : faelle)
        pruefe(f);
    EXPECT_EQ(tokenterm("sin(x)cos(x)"), "S" + X + "*C" + X);
    EXPECT_EQ(tokenterm("int(x)^2"), "I(" + X + ")^2");
}

TEST_F(TermAuswertenTest, NaechsterGuterAufrufLoeschtFehlerFlag)
{
    EXPECT_EQ(rufe("1/x", 0, kx::VorbereitenAuswerten).fehlerFlag, -1);
    const Ergebnis gut = rufe("1/x", 1, kx::VorbereitenAuswerten);
    EXPECT_EQ(gut.fehlerFlag, 0);
    EXPECT_EQ(gut.wert, 1);

    // The same within one prepared term, in mode 1.
    std::string t = "1/x";
    double x = 0;
    kx::TermAuswerten(t, x, kx::Vorbereiten);
    x = 0;
    kx::TermAuswerten(t, x, kx::Auswerten);
    EXPECT_EQ(kx::termZustand().fehlerFlag, -1);
    EXPECT_EQ(x, 1000);
    x = 4;
    EXPECT_EQ(kx::TermAuswerten(t, x, kx::Auswerten), 0.25);
    EXPECT_EQ(kx::termZustand().fehlerFlag, 0);
}

TEST_F(TermAuswertenTest, Modus3RechnetWinkelInGrad)
{
    const std::pair<const char*, double> faelle[] = {
        {"sin(30)", std::sin(30 * 3.141592 / 180)},
        {"cos(60)", std::cos(60 * 3.141592 / 180)},
        {"tan(45)", std::tan(45 * 3.141592 / 180)},
        {"cot(45)", 1 / std::tan(45 * 3.141592 / 180)},
        {"arctan(1)", std::atan(1.0)},     // the arc functions stay in radians
    };
    for (const auto& [term, erwartet] : faelle) {
        const Ergebnis r = rufe(term, 0, kx::VorbereitenAuswertenGrad);
        EXPECT_EQ(r.fehlerFlag, 0) << term;
        EXPECT_DOUBLE_EQ(r.wert, erwartet) << term;
    }
    EXPECT_NEAR(rufe("sin(30)", 0, kx::VorbereitenAuswertenGrad).wert, 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(rufe("sin(30)", 0, kx::VorbereitenAuswerten).wert, std::sin(30.0));
    EXPECT_EQ(rufe("cot(0)", 0, kx::VorbereitenAuswertenGrad).fehlerFlag, -1);

    // Degrees belong to the call: mode 1 afterwards works in radians.
    rufe("sin(x)", 30, kx::VorbereitenAuswertenGrad);
    EXPECT_DOUBLE_EQ(rufe("egal", 30, kx::Auswerten).wert, std::sin(30.0));
}

TEST_F(TermAuswertenTest, Modus1WertetDenZuletztVorbereitetenTermAus)
{
    rufe("x^2", -1000, kx::Vorbereiten);
    for (const auto& [x, y] : {std::pair{-2.0, 4.0}, {0.0, 0.0}, {3.0, 9.0}}) {
        const Ergebnis r = rufe("sin(x)+17", x, kx::Auswerten);
        EXPECT_EQ(r.wert, y);
        EXPECT_EQ(r.fehlerFlag, 0);
    }
    // Another caller's preparation (mode 2) replaces the current term.
    rufe("x+1", 0, kx::VorbereitenAuswerten);
    EXPECT_EQ(rufe("x^2", 3, kx::Auswerten).wert, 4);
    // An own instance leaves the shared one alone.
    kx::TermMaschine eigene;
    eigene.vorbereiten("10*x");
    bool fehler = true;
    EXPECT_EQ(eigene.wert(3, false, fehler), 30);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(rufe("", 3, kx::Auswerten).wert, 4);
}

TEST_F(TermAuswertenTest, OhneVorbereitungIstModus1EinFehler)
{
    const Ergebnis r = rufe("x", 2, kx::Auswerten);
    EXPECT_EQ(r.fehlerFlag, -1);
    EXPECT_EQ(r.x, 1000);
}

TEST_F(TermAuswertenTest, KonstanterTermBleibtAuswertbar)
{
    for (const char* term : {"y = 2", "y = pi", "(5)", "2*3"}) {
        std::string t = term;
        double x = 1;
        kx::TermAuswerten(t, x, kx::Vorbereiten);
        const double erwartet = rufe(term, 0, kx::VorbereitenAuswerten).wert;
        kx::TermAuswerten(t, x, kx::Vorbereiten);
        for (int i = 0; i < 10000; ++i) {
            x = i;
            const double w = kx::TermAuswerten(t, x, kx::Auswerten);
            ASSERT_EQ(kx::termZustand().fehlerFlag, 0) << term << " call " << i;
            ASSERT_EQ(w, erwartet) << term << " call " << i;
        }
    }
    EXPECT_EQ(rufe("y = 2", 0, kx::VorbereitenAuswerten).wert, 2);
    EXPECT_EQ(rufe("y = pi", 0, kx::VorbereitenAuswerten).wert, 3.14159);
}

TEST_F(TermAuswertenTest, UngueltigerModus)
{
    rufe("x^2", 0, kx::Vorbereiten);
    for (int modus : {-1, 4, 99, -2147483647 - 1}) {
        const Ergebnis r = rufe("x", 3, modus);
        EXPECT_EQ(r.wert, 0);
        EXPECT_EQ(r.fehlerFlag, -1);
        EXPECT_EQ(r.x, 1000);
    }
    EXPECT_EQ(rufe("", 3, kx::Auswerten).wert, 9); // the current term is untouched
}

// Each literal and each reduction step takes a slot; x is slot 1 and slots
// end at 105. "x+1+...+1" with n ones needs 2n + 1 slots.
std::string summeMitEinsen(int n)
{
    std::string t = "x";
    for (int i = 0; i < n; ++i)
        t += "+1";
    return t;
}

TEST_F(TermAuswertenTest, PlatzGrenze)
{
    Ergebnis r = rufe(summeMitEinsen(52), 0.5, kx::VorbereitenAuswerten); // slot 105
    EXPECT_EQ(r.fehlerFlag, 0);
    EXPECT_EQ(r.wert, 52.5);
    r = rufe(summeMitEinsen(53), 0.5, kx::VorbereitenAuswerten); // slot 107
    EXPECT_EQ(r.fehlerFlag, -1);
    EXPECT_EQ(r.x, 1000);

    std::string hundertFuenf = "1";
    for (int i = 1; i < 105; ++i)
        hundertFuenf += "*1";
    r = rufe(hundertFuenf, 0, kx::VorbereitenAuswerten); // literals alone reach slot 106
    EXPECT_EQ(r.fehlerFlag, -1);

    // Brackets around a single mark cost no slot.
    r = rufe("((((((((((" + summeMitEinsen(52) + "))))))))))", 0.5, kx::VorbereitenAuswerten);
    EXPECT_EQ(r.fehlerFlag, 0);
    EXPECT_EQ(r.wert, 52.5);
}

TEST_F(TermAuswertenTest, ZeichenAbCode151SindKeinePlaetze)
{
    // Byte 151 is the mark of x in a prepared term, 152.. are slots, 211..220
    // the user-constant marks of other windows: typed into a term they are
    // malformed, never read as a slot.
    for (const std::string term : {"\x97", "x+\x98", "\x97+1", "2*\xD3", "\xDC", "\xE4x", "x+\xFF"}) {
        const Ergebnis r = rufe(term, 2, kx::VorbereitenAuswerten);
        EXPECT_EQ(r.fehlerFlag, -1) << "bytes: " << term;
        EXPECT_EQ(r.x, 1000);
    }
    // "·", "²" and "³" are read before the check.
    EXPECT_EQ(rufe("2\xB7x\xB2 + x\xB3", 2, kx::VorbereitenAuswerten).wert, 16);
}

TEST_F(TermAuswertenTest, BeliebigeBytesUndLaengen)
{
    std::string alle;
    for (int c = 0; c < 256; ++c)
        alle.push_back(static_cast<char>(c));
    const std::string texte[] = {
        alle,
        std::string(1, '\0'),
        std::string("x\0+1", 4),
        std::string(100000, '('),
        std::string(100000, ')'),
        std::string(50000, '(') + "x" + std::string(50000, ')'),
        std::string(100000, '9'),                       // a literal too large for a double
        "0." + std::string(5000, '0') + "1",            // a tiny literal
        std::string(20000, '-') + "x",
        summeMitEinsen(20000),
    };
    for (const std::string& t : texte) {
        for (int modus : {0, 2, 3}) {
            const Ergebnis r = rufe(t, 1, modus);
            EXPECT_TRUE(r.fehlerFlag == 0 || (r.fehlerFlag == -1 && r.x == 1000));
            EXPECT_TRUE(std::isfinite(r.wert));
        }
    }
    EXPECT_EQ(rufe(std::string(50000, '(') + "x" + std::string(50000, ')'), 4, 2).wert, 4);
    EXPECT_EQ(rufe("0." + std::string(5000, '0') + "1", 4, 2).wert, 0);
    EXPECT_EQ(rufe(std::string(100000, '9'), 4, 2).fehlerFlag, -1);
}

TEST_F(TermAuswertenTest, NichtEndlichesXIstEinFehler)
{
    for (double x : {double(INFINITY), double(-INFINITY), double(NAN)}) {
        for (const char* term : {"x", "x+1", "sgn(x)"}) {
            const Ergebnis r = rufe(term, x, kx::VorbereitenAuswerten);
            EXPECT_EQ(r.fehlerFlag, -1) << term;
            EXPECT_EQ(r.x, 1000) << term;
        }
    }
}

// The row evaluation gives each point exactly what a mode-1 call gives it
// (a failure as NaN) and leaves fehlerFlag as the call at the last point.
TEST_F(TermAuswertenTest, ReiheWieEinzelneAufrufe)
{
    const double inf = INFINITY;
    struct Fall {
        const char* term;
        std::vector<double> x;
    };
    const std::vector<Fall> faelle = {
        {"x^3-3*x^2+2", {-8, -0.1, 0, 0.1, 7.9}},
        {"1/x", {-1, 0, 1}},               // failure in the middle
        {"1/x", {1, -1, 0}},               // failure at the last point
        {"sqr(x)", {-1, 4, -2}},
        {"ln(abs(x))", {0, 2.5}},           // failure first, success last
        {"exp(x)", {1, 800, 2}},           // overflow
        {"2^x-3", {-1074, 0.5}},
        {"x", {inf, NAN, 3}},              // no number
        {"5/(1-1)", {1, 2}},               // fails at every point
        {"tan(x)", {1.5707963267948966, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        std::string t = f.term;
        double x0 = -1000;
        kx::TermAuswerten(t, x0, kx::Vorbereiten);
        std::vector<double> erwartet;
        int flag = 0;
        for (double x : f.x) {
            std::string leer;
            double xx = x;
            const double v = kx::TermAuswerten(leer, xx, kx::Auswerten);
            flag = kx::termZustand().fehlerFlag;
            erwartet.push_back(flag != 0 ? NAN : v);
            // The one-call form: the same value, failure and shared state.
            kx::termZustand().fehlerFlag = 7;
            const long long gezaehlt = kx::termZustand().auswertungen;
            bool fehler = false;
            const double w = kx::TermAuswertenWert(x, fehler);
            EXPECT_EQ(fehler, flag != 0) << x;
            EXPECT_EQ(kx::termZustand().fehlerFlag, flag) << x;
            EXPECT_EQ(kx::termZustand().auswertungen, gezaehlt + 1) << x;
            EXPECT_EQ(w, flag != 0 ? 0.0 : v) << x;
        }
        kx::termZustand().fehlerFlag = 7;
        std::vector<double> xy = f.x;
        kx::TermAuswertenReihe(xy);
        EXPECT_EQ(kx::termZustand().fehlerFlag, flag);
        for (size_t k = 0; k < xy.size(); ++k) {
            if (std::isnan(erwartet[k]))
                EXPECT_TRUE(std::isnan(xy[k])) << k;
            else
                EXPECT_EQ(xy[k], erwartet[k]) << k;
        }
    }
    // No point: fehlerFlag stays as it was.
    kx::termZustand().fehlerFlag = 7;
    kx::TermAuswertenReihe({});
    EXPECT_EQ(kx::termZustand().fehlerFlag, 7);
}

} // namespace
