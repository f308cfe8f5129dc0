// The one writer of a value into a term: each place writes its sign and
// brackets, and whatever it writes, the check and the evaluator read back
// to exactly the value written.
#include "common/Termzahl.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <variant>

using namespace kx;

namespace {

constexpr Termstelle kStellen[] = {Termstelle::Allein, Termstelle::Faktor, Termstelle::Basis,
                                   Termstelle::Summand, Termstelle::Vorfaktor, Termstelle::Summandvorfaktor};

// The term that puts the written value in its place, and x for it, so
// that the term's value at x is the value itself without a rounding of
// its own: 0 + v, 1·v, v^1, v·x at x = 1.
std::string einbettung(Termstelle stelle, const std::string& t)
{
    switch (stelle) {
    case Termstelle::Allein:
        return t;
    case Termstelle::Faktor:
        return "x*" + t;
    case Termstelle::Basis:
        return t + "^1";
    case Termstelle::Summand:
        return "0" + t;
    case Termstelle::Vorfaktor:
        return t + "x";
    case Termstelle::Summandvorfaktor:
        return "0" + t + "x";
    }
    return t;
}

// The value the term of the written value has, read by the one check of a
// typed term as the input bar reads it, and evaluated at x = 1.
double zurueckgelesen(Termstelle stelle, double v)
{
    const std::optional<std::string> t = termzahl(v, stelle);
    EXPECT_TRUE(t.has_value()) << v;
    if (!t)
        return NAN;
    const std::string term = einbettung(stelle, *t);
    const Termlesung l =
        getipptenTermLesen(Termeingabe::wieGetippt(QString::fromLatin1(term), lesarten::funktion), Leertext::KeinTerm);
    const auto* gelesen = std::get_if<GelesenerTerm>(&l);
    EXPECT_NE(gelesen, nullptr) << term;
    if (!gelesen)
        return NAN;
    TermMaschine m;
    m.vorbereiten(gelesen->term());
    bool fehler = false;
    const double w = m.wert(1, false, fehler);
    EXPECT_FALSE(fehler) << term;
    return w;
}

TEST(Termzahl, JedeStelleSchreibtVorzeichenUndKlammernEinmal)
{
    // Allein, Faktor/Basis, Summand, Vorfaktor, Summandvorfaktor.
    const struct {
        double wert;
        const char *allein, *faktor, *summand, *vorfaktor, *summandvorfaktor;
    } faelle[] = {
        {2, "2", "2", "+2", "2", "+2"},
        {-0.5, "-0.5", "(-0.5)", "-0.5", "-0.5", "-0.5"},
        {0, "0", "0", "+0", "0", "+0"},
        {-0.0, "0", "0", "+0", "0", "+0"},
        {0.1, "0.1", "0.1", "+0.1", "0.1", "+0.1"},
        {1.0 / 3, "0.3333333333333333", "0.3333333333333333", "+0.3333333333333333", "0.3333333333333333",
         "+0.3333333333333333"},
        {-M_PI, "-3.141592653589793", "(-3.141592653589793)", "-3.141592653589793", "-3.141592653589793",
         "-3.141592653589793"},
        {1e-4, "0.0001", "0.0001", "+0.0001", "0.0001", "+0.0001"},
        {6.7e12, "6700000000000", "6700000000000", "+6700000000000", "6700000000000", "+6700000000000"},
        // Below 1E21 plain decimals, one literal each, however small.
        {1.5e20, "150000000000000000000", "150000000000000000000", "+150000000000000000000",
         "150000000000000000000", "+150000000000000000000"},
        {-1.5e-5, "-0.000015", "(-0.000015)", "-0.000015", "-0.000015", "-0.000015"},
        {1e-20, "0.00000000000000000001", "0.00000000000000000001", "+0.00000000000000000001",
         "0.00000000000000000001", "+0.00000000000000000001"},
        // From 1E21 up a power of ten: 1.5 and 10^21 are doubles, so their
        // product rounds once onto the value.
        {1.5e21, "1.5*10^21", "(1.5*10^21)", "+1.5*10^21", "(1.5*10^21)", "+(1.5*10^21)"},
        // 6.022·std::pow(10, 23) is 6.0220000000000010E23 (python:
        // 6.022*math.pow(10,23)), one step above; 6022·10^20 rounds once.
        {6.022e23, "6022*10^20", "(6022*10^20)", "+6022*10^20", "(6022*10^20)", "+(6022*10^20)"},
        // 10^23 is no double: 1·10^23 reads 1.0000000000000001E23, while
        // 10·10^22 rounds once to 1E23.
        {-1e23, "-10*10^22", "(-10*10^22)", "-10*10^22", "-(10*10^22)", "-(10*10^22)"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(termzahl(f.wert, Termstelle::Allein), f.allein) << f.wert;
        EXPECT_EQ(termzahl(f.wert, Termstelle::Faktor), f.faktor) << f.wert;
        EXPECT_EQ(termzahl(f.wert, Termstelle::Basis), f.faktor) << f.wert;
        EXPECT_EQ(termzahl(f.wert, Termstelle::Summand), f.summand) << f.wert;
        EXPECT_EQ(termzahl(f.wert, Termstelle::Vorfaktor), f.vorfaktor) << f.wert;
        EXPECT_EQ(termzahl(f.wert, Termstelle::Summandvorfaktor), f.summandvorfaktor) << f.wert;
        for (const Termstelle s : kStellen)
            EXPECT_EQ(zurueckgelesen(s, f.wert), f.wert == 0 ? 0.0 : f.wert) << f.allein;
    }
    // No term holds what is no number.
    for (const double v : {double(INFINITY), -double(INFINITY), double(NAN)})
        for (const Termstelle s : kStellen)
            EXPECT_FALSE(termzahl(v, s).has_value());
}

TEST(Termzahl, JederWertLiestSichAufDasLetzteBitZurueck)
{
    std::vector<double> werte = {DBL_MAX,       -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, 2.5e-310,
                                 1e15,          1e-5,     9.999999999999999e-5, 999999999999999.9,
                                 1e22,          1e23,     1e300,   1e-300,  123456789012345678.0,
                                 std::nextafter(1e15, 0.0), 0.1 + 0.2, 2.0 / 3, std::exp(1.0)};
    std::mt19937_64 zufall(127);
    std::uniform_real_distribution<double> exponent(-325, 308.3);
    std::uniform_int_distribution<int> stellen(1, 17);
    for (int i = 0; i < 1500; ++i) {
        // Any magnitude, with all its digits or with few, as typed.
        const double v = std::pow(10.0, exponent(zufall)) * (i % 2 ? -1 : 1);
        werte.push_back(v);
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*g", stellen(zufall), v);
        werte.push_back(std::strtod(buf, nullptr));
        // Any bit pattern that is a finite number.
        const double b = std::bit_cast<double>(zufall());
        if (std::isfinite(b))
            werte.push_back(b);
    }
    for (const double v : werte) {
        if (!std::isfinite(v))
            continue;
        for (const Termstelle s : {Termstelle::Allein, Termstelle::Faktor, Termstelle::Summandvorfaktor})
            ASSERT_EQ(zurueckgelesen(s, v), v) << *termzahl(v, s);
    }
}

} // namespace
