// Reading the input-bar text into a term: what the read term holds and shows
// by the window's entry, and the user constants, whose names must not be
// taken out of function words.
#include "analysis/Eingabeterm.h"
#include "render/Graph.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <cmath>

using namespace kx;

namespace {

// The placeholder byte of user-constant slot i.
std::string p(int i) { return std::string(1, char(210 + i)); }

struct Fall {
    const char* eingabe;   // UTF-8, as typed
    const Lesart* lesart;
    std::string text;      // GelesenerTerm::text(); term() is it normalised
    const char* beschriftung;
};

class Termholen : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        shellZustandZuruecksetzen();
    }
    void pruefen(const Fall& f)
    {
        SCOPED_TRACE(f.eingabe);
        meldungen.clear();
        const std::optional<GelesenerTerm> e = eingabetermLesen(QString::fromUtf8(f.eingabe), *f.lesart);
        ASSERT_TRUE(e) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_EQ(e->text(), f.text);
        std::string normiert = f.text;
        TermNormieren(normiert);
        EXPECT_EQ(e->term(), normiert);
        EXPECT_EQ(e->beschriftung(), QString::fromUtf8(f.beschriftung));
    }
    QStringList meldungen;
};

TEST_F(Termholen, DerGeleseneTermUndSeineBeschriftung)
{
    const Lesart* mit = &lesarten::funktion;
    const Lesart* ohne = &lesarten::ohneKonstanten;
    const Fall faelle[] = {
        {"x^2", mit, "x^2", "x^2"},
        // The left side goes, blanks go, "·" becomes "*" but stays in the caption.
        {" y = 2 \u00B7 x", mit, "2*x", "2\u00B7x"},
        {" y = 2 \u00B7 x", ohne, "2*x", "2\u00B7x"},
        {" y = x ^2", ohne, "x^2", "x^2"},
        // An empty term is 0, in the caption too.
        {" y = ", mit, "0", "0"},
        {"", ohne, "0", "0"},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

TEST_F(Termholen, KonstantennamenNurAusserhalbVonFunktionswoertern)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = "a";
    z.nutzerNamen[2] = "ab";
    z.nutzerNamen[4] = "k";
    const Lesart* mit = &lesarten::funktion;
    const Fall faelle[] = {
        {"y = 2ax", mit, "2" + p(1) + "x", "2ax"},
        {"y = a(x+1)", mit, p(1) + "(x+1)", "a(x+1)"},
        // The a of tan, arctan and abs and the k of no word stay where they belong.
        {"y = tan(x)+a", mit, "tan(x)+" + p(1), "tan(x)+a"},
        {"y = ARCTAN(a*x)", mit, "ARCTAN(" + p(1) + "*x)", "ARCTAN(a*x)"},
        {"y = abs(x)*k", mit, "abs(x)*" + p(4), "abs(x)*k"},
        // The longer name wins over the shorter one inside it.
        {"y = ab+a", mit, p(2) + "+" + p(1), "ab+a"},
    };
    for (const Fall& f : faelle)
        pruefen(f);

    // A window that computes without the constants names the constant, as
    // typed, once, and gives nothing to draw.
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        meldungen.clear();
        EXPECT_FALSE(eingabetermLesen(QStringLiteral("y = 2 a x"), lesarten::ohneKonstanten));
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().contains(englischeOberflaeche() ? QStringLiteral("\"2 a x\"")
                                                                      : QString::fromUtf8("\u201E2 a x\u201C")))
            << meldungen.first().toStdString();
        EXPECT_TRUE(meldungen.first().contains(englischeOberflaeche() ? QStringLiteral("\"a\"")
                                                                      : QString::fromUtf8("\u201Ea\u201C")))
            << meldungen.first().toStdString();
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
        const std::optional<GelesenerTerm> e = eingabetermLesen(QString::fromUtf8(w.eingabe), lesarten::funktion);
        ASSERT_TRUE(e);
        std::string term = e->term();
        double x = w.x;
        double y = 0;
        TermMitKonstantenAuswerten(y, term, x, 10);
        EXPECT_EQ(termZustand().fehlerFlag, 0);
        EXPECT_NEAR(y, w.erwartet, std::abs(w.erwartet) * 1e-12);
    }
}

} // namespace
