// The well-formedness check: the evaluator's own judgement of a term's text.
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WohlgeformtFall {
    const char* term;
    bool wohlgeformt;
};

// Typed terms as the input bar hands them on (blanks already removed or not).
const WohlgeformtFall faelle[] = {
    // Not well-formed: no x gives a value.
    {"2+*3", false},
    {"2^-x", false},   // typed for 2^(-x)
    {"sin", false},    // a function word without argument
    {"()", false},
    {"2(", false},     // a bracket left open with nothing in it
    {"xx2", false},    // values side by side
    {"foo(x)", false}, // an unknown word
    {"x+", false},
    {"*x", false},
    {"x)(", false},
    {"2..3x+", false},
    {"1e5*x", false},  // no exponent notation in the term language
    {"x\xE9", false},  // a leftover character
    // Well-formed, also when the value fails everywhere or somewhere.
    {"sqr(-1)", true},
    {"1/0", true},
    {"ln(x)", true},
    {"x^2", true},
    {"2pi", true},
    {"e^x", true},
    {"sin x", true},
    {"2^(-x)", true},
    {"sqr(x-20)", true},
    {"-x", true},
    {"(x+1", true},    // a "(" never closed is read as if it were
    {"3\xB7x\xB2", true},
    {"2,5x", true},
    {"abs(x)mod3", true},
    {"", true},        // read as 0
};

TEST(TermWohlgeformt, Tabelle)
{
    for (const WohlgeformtFall& f : faelle)
        EXPECT_EQ(kx::TermWohlgeformt(f.term), f.wohlgeformt) << f.term;
}

// The check and the evaluator agree: a term the check refuses fails at every
// x, one it accepts (without a constant value error) has a value somewhere.
TEST(TermWohlgeformt, StimmtMitDemAuswerterUeberein)
{
    const double stellen[] = {-3, -0.5, 0, 0.7, 2, 25};
    for (const WohlgeformtFall& f : faelle) {
        const std::string text = f.term;
        if (text == "1/0" || text == "sqr(-1)")
            continue;
        std::string t = text;
        double x = 0;
        kx::TermAuswerten(t, x, kx::Vorbereiten);
        bool einWert = false;
        for (double s : stellen) {
            double xs = s;
            kx::TermAuswerten(t, xs, kx::Auswerten);
            einWert |= kx::termZustand().fehlerFlag == 0;
        }
        EXPECT_EQ(einWert, f.wohlgeformt) << f.term;
    }
}

TEST(TermWohlgeformt, LaesstDenGemeinsamenAuswerterInRuhe)
{
    kx::termZustandZuruecksetzen();
    std::string t = "x+1";
    double x = 2;
    kx::TermAuswerten(t, x, kx::Vorbereiten);
    EXPECT_FALSE(kx::TermWohlgeformt("2+*3"));
    double y = 2;
    EXPECT_EQ(kx::TermAuswerten(t, y, kx::Auswerten), 3);
    EXPECT_EQ(kx::termZustand().fehlerFlag, 0);
}

} // namespace
