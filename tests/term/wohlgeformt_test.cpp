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

// Why a term is refused: a term holding more numbers and operations than
// the evaluator has room for is too long, however sound its text; every
// other fault is one of the text. The limit lies between the last cases
// that fit and the first that do not.
TEST(TermBefund, ZuLangOderFehlerhaft)
{
    using kx::Termbefund;
    auto kette = [](const std::string& teil, int n, const std::string& zwischen) {
        std::string t = teil;
        for (int i = 1; i < n; ++i)
            t += zwischen + teil;
        return t;
    };
    std::string polynom;
    for (int k = 1; k <= 30; ++k)
        polynom += (k > 1 ? "+" : "") + std::to_string(k) + "*x^" + std::to_string(k);
    struct Fall {
        std::string term;
        Termbefund befund;
    };
    const Fall faelle[] = {
        {polynom, Termbefund::ZuLang},
        {kette("x", 105, "+"), Termbefund::Lesbar},   // 104 operators
        {kette("x", 106, "+"), Termbefund::ZuLang},
        {kette("1", 52, "+"), Termbefund::Lesbar},    // 52 numbers, 51 operators
        {kette("1", 53, "+"), Termbefund::ZuLang},
        {kette("sin(x)", 52, "*"), Termbefund::Lesbar},
        {kette("sin(x)", 53, "*"), Termbefund::ZuLang},
        {"(" + kette("x", 106, "+") + ")", Termbefund::ZuLang},
        // A fault met before the room runs out is named as such.
        {"2^-x+" + kette("x", 110, "+"), Termbefund::Fehlerhaft},
        {"2+*3", Termbefund::Fehlerhaft},
        {"x^2", Termbefund::Lesbar},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(kx::TermBefund(f.term), f.befund) << f.term;
        EXPECT_EQ(kx::TermWohlgeformt(f.term), f.befund == Termbefund::Lesbar) << f.term;
    }
    // The complex evaluator has the same room.
    std::string tokenterm;
    EXPECT_TRUE(kx::detail::bandVorbereiten(kette("X", 106, "+"), true, tokenterm).zuLang);
    EXPECT_FALSE(kx::detail::bandVorbereiten(kette("X", 105, "+"), true, tokenterm).fehlerhaft);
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
