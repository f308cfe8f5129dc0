// Turning the input-bar text into a term: the fixed steps, the optional ones,
// and the user constants, whose names must not be taken out of function words.
#include "analysis/Eingabeterm.h"
#include "render/Graph.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kx;

namespace {

// The placeholder byte of user-constant slot i.
std::string p(int i) { return std::string(1, char(210 + i)); }

struct Fall {
    const char* eingabe;   // UTF-8, as typed
    unsigned schritte;
    std::string term;
    const char* beschriftung;
};

class Termholen : public ::testing::Test {
protected:
    void SetUp() override { shellZustandZuruecksetzen(); }
    void TearDown() override { shellZustandZuruecksetzen(); }
};

TEST_F(Termholen, FesteUndWahlweiseSchritte)
{
    const unsigned alle = SchrittLeerNull | SchrittKonstanten | SchrittNormieren;
    const Fall faelle[] = {
        // The left side goes, blanks go, "·" becomes "*" but stays in the caption.
        {" y = 2 \u00B7 x", SchrittKeiner, "2*x", "2\u00B7x"},
        {" y = 2 \u00B7 x", alle, "2*X", "2\u00B7x"},
        // Without "=" the whole text is the term.
        {"x^2", SchrittKeiner, "x^2", "x^2"},
        // Only the first "=" counts.
        {" f(x,n) = x = 1", SchrittKeiner, "x=1", "x=1"},
        // An empty term: "0" with the step, empty without, "0" from normalising.
        {" y = ", SchrittLeerNull, "0", "0"},
        {" y = ", SchrittKeiner, "", ""},
        {" y = ", SchrittNormieren, "0", ""},
        {"", alle, "0", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const auto e = EingabetermHolen(QString::fromUtf8(f.eingabe), f.schritte, lesarten::funktion);
        EXPECT_EQ(e.term, f.term);
        EXPECT_EQ(e.beschriftung, QString::fromUtf8(f.beschriftung));
    }
}

TEST_F(Termholen, KonstantennamenNurAusserhalbVonFunktionswoertern)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = "a";
    z.nutzerNamen[2] = "ab";
    z.nutzerNamen[4] = "k";
    const Fall faelle[] = {
        {"y = 2ax", SchrittKonstanten, "2" + p(1) + "x", "2ax"},
        {"y = a(x+1)", SchrittKonstanten, p(1) + "(x+1)", "a(x+1)"},
        // The a of tan, arctan and abs and the k of no word stay where they belong.
        {"y = tan(x)+a", SchrittKonstanten, "tan(x)+" + p(1), "tan(x)+a"},
        {"y = ARCTAN(a*x)", SchrittKonstanten, "ARCTAN(" + p(1) + "*x)", "ARCTAN(a*x)"},
        // A name is read in exactly its case: A is no constant a.
        {"y = A*x", SchrittKonstanten, "A*x", "A*x"},
        {"y = abs(x)*k", SchrittKonstanten, "abs(x)*" + p(4), "abs(x)*k"},
        // The longer name wins over the shorter one inside it.
        {"y = ab+a", SchrittKonstanten, p(2) + "+" + p(1), "ab+a"},
        // Without the step the names stay.
        {"y = 2ax", SchrittKeiner, "2ax", "2ax"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const auto e = EingabetermHolen(QString::fromUtf8(f.eingabe), f.schritte, lesarten::funktion);
        EXPECT_EQ(e.term, f.term);
        EXPECT_EQ(e.beschriftung, QString::fromUtf8(f.beschriftung));
    }
}

// What the graph button prepares must evaluate as the user meant it: with
// the constant's value put in, products stay products and function words
// keep their letters; a small constant keeps its value.
TEST_F(Termholen, VorbereiteterTermRechnetMitDemKonstantenwert)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = "a";
    z.nutzerDefinitionen[1] = "3";
    z.nutzerNamen[3] = "eps";
    z.nutzerDefinitionen[3] = "0.0000001";
    struct Wert {
        const char* eingabe;
        double x;
        double erwartet;
    };
    const Wert werte[] = {
        {" y = 2 \u00B7 a \u00B7 x", 2, 12},
        {" y = 2ax", 2, 12},
        {" y = a(x+1)", 1, 6},
        {" y = tan(x)", 1, std::tan(1.0)},
        {" y = tan(x) + a", 1, std::tan(1.0) + 3},
        {" y = eps \u00B7 x", 1, 1e-7},
    };
    for (const Wert& w : werte) {
        SCOPED_TRACE(w.eingabe);
        auto e = EingabetermHolen(QString::fromUtf8(w.eingabe),
                                  SchrittLeerNull | SchrittKonstanten | SchrittNormieren, lesarten::funktion);
        double x = w.x;
        double y = 0;
        TermMitKonstantenAuswerten(y, e.term, x, 10);
        EXPECT_EQ(termZustand().fehlerFlag, 0);
        EXPECT_NEAR(y, w.erwartet, std::abs(w.erwartet) * 1e-12);
    }
}

} // namespace
