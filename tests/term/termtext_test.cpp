// replac, TermNormieren and the cp1252 upper case.
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct ReplacFall {
    const char* find;
    const char* ersatz;
    const char* ziel;
    const char* erwartet;
};

TEST(Replac, ErsetztBisNichtsMehrGefundenWird)
{
    const ReplacFall faelle[] = {
        {"--", "-", "---", "-"},        // a new occurrence where a replacement meets its neighbour
        {"ab", "b", "aab", "b"},
        {"X", "X*", "X+X", "X+X"},      // the replacement holds the searched text: nothing happens
        {"x", "y", "X+X", "X+X"},       // case counts
        {"", "y", "abc", "abc"},        // empty find
        {",", ".", "2,5+1,25", "2.5+1.25"},
        {"(X)", "X", "((X))+(X)", "X+X"},
        {" ", "", "  a b  ", "ab"},
        {"ab", "ba", "aab", "baa"},
        {"q", "w", "", ""},
    };
    for (const auto& f : faelle) {
        std::string ziel = f.ziel;
        kx::replac(f.find, f.ersatz, ziel);
        EXPECT_EQ(ziel, f.erwartet) << "replac(" << f.find << ", " << f.ersatz << ", " << f.ziel << ")";
    }
}

// The plain reading of the rule: replace the first occurrence, search again
// from the start. replac must give the same text for any input.
std::string replacWortlich(const std::string& find, const std::string& ersatz, std::string ziel)
{
    if (find.empty() || ersatz.find(find) != std::string::npos)
        return ziel;
    for (std::size_t p; (p = ziel.find(find)) != std::string::npos;)
        ziel = ziel.substr(0, p) + ersatz + ziel.substr(p + find.size());
    return ziel;
}

TEST(Replac, GleichDerWoertlichenRegelBeiZufallstexten)
{
    std::mt19937 zufall(7);
    auto text = [&](int maxLaenge) {
        std::string s(std::uniform_int_distribution<int>(0, maxLaenge)(zufall), 'a');
        for (char& c : s)
            c = "ab("[std::uniform_int_distribution<int>(0, 2)(zufall)];
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string find = text(3), ersatz = text(3), ziel = text(14);
        std::string ist = ziel;
        kx::replac(find, ersatz, ist);
        ASSERT_EQ(ist, replacWortlich(find, ersatz, ziel)) << find << " -> " << ersatz << " in " << ziel;
    }
}

TEST(Replac, LangerTextOhneQuadratischeLaufzeit)
{
    // 200,000 occurrences: a restart from the first character per replacement
    // would move about 4e10 bytes.
    std::string ziel;
    for (int i = 0; i < 200000; ++i)
        ziel += ")(";
    kx::replac(")(", ")*(", ziel);
    EXPECT_EQ(ziel.size(), 600000u);
    EXPECT_EQ(ziel.substr(0, 6), ")*()*(");
}

TEST(TermNormieren, Faelle)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"y = 2,5x\xB2 + 3x", "2.5*X^2+3*X"},
        {"f(x)=e^(2x)", "EXP(2*X)"},
        {"  ", "0"},
        {"", "0"},
        {"y=", "0"},
        {"a=b=c", "B=C"},
        {"2xe^x", "2*X*EXPX"},
        {"(x+1)3", "(X+1)*3"},
        {"x\xB3 - 2\xB7x", "X^3-2*X"},
        {"[x+1]^2", "(X+1)^2"},
        {"2sin(x)+3cos(x)+4tan(x)+5abs(x)+6int(x)", "2*SIN(X)+3*COS(X)+4*TAN(X)+5*ABS(X)+6*INT(X)"},
        {"2(x+1)", "2*(X+1)"},
        {"2exp(x)", "2*EXP(X)"},
        {"2ln(x)", "2LN(X)"},      // no "*" before L here (preparing adds it)
        {"\xE4x", "\xC4X"},        // cp1252 letters are upper-cased too
    };
    for (const auto& [ein, aus] : faelle) {
        std::string t = ein;
        kx::TermNormieren(t);
        EXPECT_EQ(t, aus) << "TermNormieren(" << ein << ")";
    }
}

TEST(GrossSchreiben, Cp1252Buchstaben)
{
    std::string t = "abz\xE0\xF6\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5";
    kx::grossSchreiben(t);
    EXPECT_EQ(t, "ABZ\xC0\xD6\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5");
}

} // namespace
