// The value of a typed term at one point as a computed value that knows its
// rounding: checked against exact truths (school decimals multiplied out in
// 128 bits, and the constants the term language names).
#include "term/TermAuswerten.h"
#include "dezimalerwartung.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

using kx::Rechenwert;

using kxtest::Dezimal;
using kxtest::imBall;
using kxtest::naechster;

// The decimal with a point ("-12.0345") or, with komma, as a pupil types it.
std::string text(Dezimal d, bool komma = false)
{
    return kxtest::ziffernText(d, komma ? ',' : '.');
}

int signifikanteStellen(Dezimal d)
{
    unsigned __int128 z = d.ziffern < 0 ? -d.ziffern : d.ziffern;
    while (z != 0 && z % 10 == 0)
        z /= 10;
    int n = 0;
    for (; z != 0; z /= 10)
        ++n;
    return n;
}

Rechenwert wertVon(const std::string& term, Rechenwert x, bool grad, bool& fehler)
{
    kx::TermMaschine m;
    m.vorbereiten(term);
    return m.rechenwert(x, grad, fehler);
}

Rechenwert wertVon(const std::string& term, Rechenwert x = Rechenwert::exakt(0), bool grad = false)
{
    bool fehler = true;
    const Rechenwert w = wertVon(term, x, grad, fehler);
    EXPECT_FALSE(fehler) << term;
    return w;
}

// Typed terms whose true value is a short decimal: the ball holds it, and
// its shortest decimal is that value (no noise digit of the doubles).
TEST(TermRechenwert, GetippteTermeZeigenIhrenWahrenWert)
{
    struct Fall {
        const char* term;
        Rechenwert x;
        Dezimal wahr;
    };
    const Rechenwert eins = Rechenwert::exakt(1);
    const Fall faelle[] = {
        // the plainest cases and the controls first
        {"2+3", eins, {5, 0}},
        {"1,0001 - 1", eins, {1, 4}},
        {"1000,1 - 1000", eins, {1, 1}},
        {"1,00001 - 1", eins, {1, 5}},
        {"0,1+0,2", eins, {3, 1}},
        {"1,1*1,1", eins, {121, 2}},
        {"0,3-0,1", eins, {2, 1}},
        {"1,001^x - 1", eins, {1, 3}},
        {"x^2 - 0,49", Rechenwert::eingabe(0.7), {0, 0}},
        {"1,4*1,4/4 - 0,49", eins, {0, 0}},
        {"(x - 0,1)*(x + 0,1)", Rechenwert::eingabe(0.3), {8, 2}},
        {"2^10 - 1000", eins, {24, 0}},
        {"1/3*3", eins, {1, 0}},
        {"sqr(2)^2 - 2", eins, {0, 0}},
        {"ln(e^2)", eins, {2, 0}},
        {"abs(0,2 - 0,5)", eins, {3, 1}},
        {"-x + 0,3", Rechenwert::eingabe(0.1), {2, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const Rechenwert w = wertVon(f.term, f.x);
        EXPECT_TRUE(imBall(w, f.wahr));
        EXPECT_EQ(w.gerundet(), naechster(f.wahr));
        EXPECT_EQ(w.istNull(), f.wahr.ziffern == 0);
    }
}

// The term language writes π as 3.14159, degrees with 3.141592 and the
// right angle of arcsin and arccos as 1.5708: each is a ball that holds the
// true constant, so sin(pi) is 0, and what is shown holds only the digits
// that both agree on.
TEST(TermRechenwert, KonstantenDerSpracheHaltenDenWahrenWert)
{
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    struct Fall {
        const char* term;
        bool grad;
        long double wahr;
        double gezeigt; // the shortest decimal within the ball
    };
    const Fall faelle[] = {
        {"sin(pi)", false, 0, 0},
        {"cos(pi/3)", false, 0.5L, 0.5},
        {"sin(30)", true, 0.5L, 0.5},
        {"cos(90)", true, 0, 0},
        {"tan(45)", true, 1, 1},
        {"arcsin(1) - pi/2", false, 0, 0},
        {"arccos(0,5)*3 - pi", false, 0, 0},
        {"arccot(1)*4 - pi", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const Rechenwert w = wertVon(f.term, Rechenwert::exakt(0), f.grad);
        EXPECT_TRUE(imBall(w, f.wahr));
        EXPECT_EQ(w.gerundet(), f.gezeigt);
    }
    // 2π keeps the digits of the language's π, which π shares.
    const Rechenwert zweiPi = wertVon("2pi");
    EXPECT_TRUE(imBall(zweiPi, 2 * pi));
    EXPECT_TRUE(imBall(zweiPi, 2 * 3.14159L));
}

// Where the doubles fail, the value fails as wert fails; the steps that the
// window reads are the term's own, x included.
TEST(TermRechenwert, FehlerWieBeimWert)
{
    for (const char* term : {"sqr(x)", "1/(x+1)", "ln(x+1)", "(x)^0,5", "10^(-400*x)"}) {
        SCOPED_TRACE(term);
        bool fehler = false;
        wertVon(term, Rechenwert::exakt(-1), false, fehler);
        EXPECT_TRUE(fehler);
    }
    // The current term stays: the value after a ball is the value before.
    kx::TermMaschine m;
    m.vorbereiten("x*0,1 + 0,2");
    bool fehler = false;
    const double vorher = m.wert(3, false, fehler);
    const Rechenwert w = m.rechenwert(Rechenwert::exakt(3), false, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(w.gerundet(), 0.5);
    EXPECT_EQ(m.wert(3, false, fehler), vorher);
    // Another term prepared in the same machine is the one computed.
    m.vorbereiten("x - 0,3");
    EXPECT_EQ(m.rechenwert(Rechenwert::exakt(3), false, fehler).gerundet(), 2.7);
    // An open literal takes the value set for it as a number read from a
    // box; the other literals stay as typed.
    m.vorbereitenOffen("x + 7 - 0,7", {3}); // the slot of 0,7
    m.offenSetzen(0.1);
    const Rechenwert offen = m.rechenwert(Rechenwert::eingabe(0.2), false, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(offen.gerundet(), 71.0 / 10); // 0,2 + 7 - 0,1
    EXPECT_EQ(offen.mitte(), m.wert(0.2, false, fehler));
}

// Random school decimals through the four operations as a typed term, the
// decimals typed with a comma: the exact result lies within the ball, and a
// sum, difference or product (a short decimal) is its shortest decimal.
TEST(TermRechenwert, ZufaelligeSchuldezimalen)
{
    std::mt19937_64 zufall(20261217);
    std::uniform_int_distribution<int> stellen(0, 4);
    std::uniform_int_distribution<long long> ziffern(1, 99999);
    std::uniform_int_distribution<int> art(0, 3);
    auto zahl = [&] { return Dezimal{ziffern(zufall), stellen(zufall)}; };
    for (int fall = 0; fall < 2000; ++fall) {
        const Dezimal a = zahl(), b = zahl(), c = zahl();
        const int welche = art(zufall);
        std::string term;
        Dezimal wahr;
        switch (welche) {
        case 0:
            term = text(a, true) + "+" + text(b, true) + "-" + text(c, true);
            wahr = a + b - c;
            break;
        case 1:
            term = text(a, true) + "*" + text(b, true) + "-" + text(c, true) + "*" + text(b, true);
            wahr = a * b - c * b;
            break;
        case 2:
            term = "(x - " + text(b, true) + ")^2";
            wahr = (a - b) * (a - b);
            break;
        default:
            term = "x/" + text(b, true);
            break;
        }
        SCOPED_TRACE(term + " at " + text(a));
        const Rechenwert w = wertVon(term, Rechenwert::eingabe(naechster(a)));
        if (welche == 3) {
            // a/b: the ball holds the exact quotient.
            const long double q = std::strtold(text(a).c_str(), nullptr) / std::strtold(text(b).c_str(), nullptr);
            ASSERT_LE(std::fabs(q - (long double)w.mitte()), (long double)w.radius() + 1e-18L * std::fabs(q));
            continue;
        }
        ASSERT_TRUE(imBall(w, wahr));
        // A decimal of up to 12 significant digits is shown as itself; a
        // longer one (a square of two long decimals) as far as the ball
        // holds its digits.
        if (signifikanteStellen(wahr) <= 12)
            ASSERT_EQ(w.gerundet(), naechster(wahr));
        else
            ASSERT_TRUE(w.enthaelt(w.gerundet()));
    }
}

} // namespace
