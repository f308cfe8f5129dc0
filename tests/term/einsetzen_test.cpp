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
