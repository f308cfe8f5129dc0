// Putting a window's values into a read term: each open letter becomes its
// number or the evaluator's variable, a number never running into what
// stands beside it, so that the term evaluates to the value worked out here.
#include "term/Einsetzen.h"
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kx;

namespace einsetzen_test {

const std::string t(1, offenerBuchstabe(0)); // the open t of an entry whose letters are "t"

double wert(std::string term, double x = 0)
{
    TermNormieren(term);
    termZustand().fehlerFlag = 0;
    const double v = TermAuswerten(term, x, VorbereitenAuswerten);
    return termZustand().fehlerFlag != 0 ? std::nan("") : v;
}

} // namespace einsetzen_test

using namespace einsetzen_test;

TEST(Einsetzen, ZahlenStehenAlsWertImTerm)
{
    const double pi = 3.14159; // the language's pi
    const struct {
        std::string vorlage;
        double t;
        double soll;
    } faelle[] = {
        {"2*" + t, 3, 6},
        {"2*" + t, -0.5, -1},
        {t + "+1", 0.1, 1.1},
        {"sin(" + t + ")", 2, std::sin(2.0)},
        {t + "^2", -3, 9},
        {"2^" + t, -1, 0.5},
        {"pi*" + t, 2, pi * 2},
        {t + "*" + t, -2, 4},
        {"x^2+" + t, 1e-20, 1e-20},
        {t, 6.022e23, 6.022e23},
        {"1/" + t, -1.5e-7, 1 / -1.5e-7},
        {"x-" + t, -4, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage + " at " + std::to_string(f.t));
        const Einsetzung w[] = {{'t', Einsetzwert::zahl(f.t)}};
        const std::optional<std::string> term = werteEinsetzen(f.vorlage, "t", w);
        ASSERT_TRUE(term);
        EXPECT_NEAR(wert(*term), f.soll, 1e-12 * (1 + std::fabs(f.soll))) << *term;
    }
}

TEST(Einsetzen, VariableNamenloserBuchstabeUndKeinWert)
{
    // The evaluator's variable goes in as it stands; a letter of the entry
    // with no value given stays its letter; a value that is no number gives
    // no term.
    const Einsetzung x[] = {{'t', Einsetzwert::variable('X')}};
    EXPECT_EQ(werteEinsetzen("sin(" + t + ")+" + t, "t", x), "sin(X)+X");
    const std::string ab = std::string(1, offenerBuchstabe(0)) + "*" + offenerBuchstabe(1);
    const Einsetzung nurA[] = {{'a', Einsetzwert::zahl(2)}};
    EXPECT_EQ(werteEinsetzen(ab, "ab", nurA), "2*b");
    const Einsetzung beide[] = {{'A', Einsetzwert::zahl(2)}, {'b', Einsetzwert::zahl(-3)}};
    EXPECT_NEAR(wert(*werteEinsetzen(ab, "ab", beide)), -6, 1e-15);
    const Einsetzung nan[] = {{'t', Einsetzwert::zahl(std::numeric_limits<double>::quiet_NaN())}};
    EXPECT_FALSE(werteEinsetzen("2*" + t, "t", nan));
    const Einsetzung inf[] = {{'t', Einsetzwert::zahl(std::numeric_limits<double>::infinity())}};
    EXPECT_FALSE(werteEinsetzen("2*" + t, "t", inf));
}

// The factorials of a series go in whole as the numbers they are: n! and
// the factorial of a bracket a*n+b of whole numbers a and b ((2n)!, (2n+1)!,
// (n+1)!, (2*n)!) are the products of the whole numbers up to n and a*n+b
// (1 where there are none); any other "!" is no factorial and stays.
TEST(Einsetzen, FakultaetenDerReihe)
{
    const std::string n(1, offenerBuchstabe(0)); // the open n of an entry whose letters are "n"
    const struct {
        std::string vorlage;
        double n;
        double soll;
    } faelle[] = {
        {"x^" + n + "/" + n + "!", 4, 16.0 / 24}, // at x = 2
        {"1/(2" + n + ")!", 3, 1.0 / 720},
        {"1/(2" + n + "+1)!", 2, 1.0 / 120},
        {"3" + n + "!", 3, 18},
        {n + "!*" + n + "!", 3, 36},
        {n + "!+(2" + n + ")!+(2" + n + "+1)!", -1, 3},
        {n + "!", 2.5, 2},
        {n + "!", 0, 1},
        // 21! = 51090942171709440000 exactly (python: math.factorial(21)).
        {"(2" + n + "+1)!", 10, 51090942171709440000.0},
        {"1/(" + n + "+1)!", 4, 1.0 / 120},
        {"1/(2*" + n + ")!", 3, 1.0 / 720},
        {"1/(2*" + n + "+1)!", 2, 1.0 / 120},
        {"(12" + n + "+0)!", 1, 479001600},
        {"(3*" + n + "+10)!", 0, 3628800},
        {"x^(" + n + "+1)/(" + n + "+1)!", 2, 8.0 / 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage + " at " + std::to_string(f.n));
        const Einsetzung w[] = {{'n', Einsetzwert::zahl(f.n)}};
        const std::optional<std::string> term = werteEinsetzen(f.vorlage, "n", w);
        ASSERT_TRUE(term);
        EXPECT_EQ(term->find('!'), std::string::npos) << *term;
        EXPECT_NEAR(wert(*term, 2), f.soll, 1e-12 * (1 + std::fabs(f.soll))) << *term;
    }
    // Where the letter stays a letter, its factorial stays as written.
    const Einsetzung variable[] = {{'n', Einsetzwert::variable('n')}};
    EXPECT_EQ(werteEinsetzen("x/(2" + n + "+1)!", "n", variable), "x/(2n+1)!");
    // A factorial beyond 170! is no number.
    const Einsetzung gross[] = {{'n', Einsetzwert::zahl(171)}};
    EXPECT_FALSE(werteEinsetzen(n + "!", "n", gross));
    // The forms, and what is none.
    ASSERT_TRUE(fakultaetBis("x*(2" + n + "+1)!", 8));
    EXPECT_EQ(fakultaetBis("x*(2" + n + "+1)!", 8)->anfang, 2u);
    ASSERT_TRUE(fakultaetBis("x*(12*" + n + "+3)!", 10));
    EXPECT_EQ(fakultaetBis("x*(12*" + n + "+3)!", 10)->anfang, 2u);
    EXPECT_EQ(fakultaetBis("x*(12*" + n + "+3)!", 10)->faktor, 12);
    EXPECT_EQ(fakultaetBis("x*(12*" + n + "+3)!", 10)->summand, 3);
    for (const std::string& keine :
         {std::string("x!"), std::string("3!"), std::string("(2)!"), "(" + n + ")!", "(" + n + "-1)!", "(" + n + "/2)!",
          "(" + n + "*" + n + ")!", "(2.5" + n + ")!", "(*" + n + ")!", "(" + n + "+)!", "(" + n + "+1.5)!",
          "(+" + n + ")!", "(-" + n + ")!", "(" + n + "*2)!", "(x" + n + ")!", "(" + n + "+x)!", "(" + n + "+1)+1!"})
        EXPECT_FALSE(fakultaetBis(keine, keine.size() - 1)) << keine;
}
