// The quick colour palette as the drawing buttons of the arbitrary-functions
// window open it.
#include "analysis/Blattknoepfe.h"
#include "analysis/analyse_testhilfe.h"
#include "settings/EinstellungsFenster.h"
#include "settings/Farbelemente.h"
#include "settings/Farbfeld.h"
#include "settings/farbe.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kx;
using namespace kxtest;

namespace {

// Gives the four colours the palette can target distinct values, so the preview shows which target
// was picked.
class FarbpaletteTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        einstellungsFensterEintragen();
        ShellZustand& z = shellZustand();
        z.farbeKoordinatensystem = {1, 2, 3};
        z.farbeGraph = {4, 5, 6};
        z.farbeAbleitung1 = {7, 8, 9};
        z.farbeAbleitung2 = {10, 11, 12};
    }
    // Returns the open palette window, or null once it has closed.
    static farbe* palette() { return Fensterregister::instanz().offenAls<farbe>(QStringLiteral("farbe")); }
    static void palettenKlick(Farbfeld* f) { mausKlick(f, Qt::LeftButton); }
    // Every colour element of the state.
    static std::vector<Farbe> farben(const ShellZustand& z = shellZustand())
    {
        std::vector<Farbe> v;
        for (const Farbelement& e : farbelemente())
            v.push_back(z.*(e.farbe));
        return v;
    }
};

TEST_F(FarbpaletteTest, KoordinatensystemWeiss)
{
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    // A right click on button 8 opens the palette for the coordinate system without drawing
    // anything.
    mausKlick(f->command(8), Qt::RightButton);
    farbe* p = palette();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowTitle().isEmpty());
    EXPECT_EQ(Fensterregister::instanz().hilfeThema(QStringLiteral("farbe")), "QFARBE");
    EXPECT_EQ(p->label1()->text(), "KS");
    EXPECT_EQ(p->vorschau()->farbe(), (Farbe{1, 2, 3}));
    // Pattern 18 holds white; clicking a pattern stores its colour in the target and closes the
    // palette.
    palettenKlick(p->muster(18));
    // Lets queued events run before the state and the window are checked.
    QApplication::processEvents();
    EXPECT_EQ(shellZustand().farbeKoordinatensystem, (Farbe{255, 255, 255}));
    EXPECT_EQ(palette(), nullptr);
    // The right press drew nothing.
    EXPECT_TRUE(plotaufrufe().empty());
}

TEST_F(FarbpaletteTest, MusterSpeichernWasSieZeigen)
{
    Form10* f = form10Oeffnen();
    const struct {
        int knopf;
        int bild;
        Farbe ShellZustand::*ziel;
        Farbe farbe;
    } faelle[] = {
        {9, 2, &ShellZustand::farbeGraph, {127, 127, 127}},
        {10, 17, &ShellZustand::farbeAbleitung1, {191, 255, 0}},
        {11, 12, &ShellZustand::farbeAbleitung2, {255, 127, 0}},
        {8, 6, &ShellZustand::farbeKoordinatensystem, {0, 0, 255}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        const ShellZustand vorher = shellZustand();
        mausKlick(f->command(fall.knopf), Qt::RightButton);
        ASSERT_NE(palette(), nullptr);
        EXPECT_EQ(palette()->vorschau()->farbe(), vorher.*(fall.ziel));
        palettenKlick(palette()->muster(fall.bild));
        QApplication::processEvents();
        // Only the target may change; every other colour must stay as it was before the click.
        ShellZustand erwartet = vorher;
        erwartet.*(fall.ziel) = fall.farbe;
        EXPECT_EQ(farben(), farben(erwartet));
        EXPECT_EQ(palette(), nullptr);
    }
}

TEST_F(FarbpaletteTest, VorschauSchliesstOhneZuSpeichern)
{
    Form10* f = form10Oeffnen();
    mausKlick(f->command(9), Qt::RightButton);
    ASSERT_NE(palette(), nullptr);
    const ShellZustand vorher = shellZustand();
    // Clicking the preview closes the palette and stores nothing.
    palettenKlick(palette()->vorschau());
    QApplication::processEvents();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(farben(), farben(vorher));
}

TEST_F(FarbpaletteTest, ZweiterRechtsklickWechseltDasZiel)
{
    Form10* f = form10Oeffnen();
    mausKlick(f->command(8), Qt::RightButton);
    farbe* p = palette();
    ASSERT_NE(p, nullptr);
    // A second right click reuses the same open window and switches it to the graph, leaving the
    // coordinate system's colour unchanged.
    mausKlick(f->command(9), Qt::RightButton);
    ASSERT_EQ(palette(), p);
    EXPECT_EQ(p->label1()->text(), "f(x)");
    EXPECT_EQ(p->vorschau()->farbe(), (Farbe{4, 5, 6}));
    palettenKlick(p->muster(4));
    QApplication::processEvents();
    EXPECT_EQ(shellZustand().farbeGraph, (Farbe{255, 0, 0}));
    EXPECT_EQ(shellZustand().farbeKoordinatensystem, (Farbe{1, 2, 3}));
}

TEST_F(FarbpaletteTest, OhneZielSpeichertNichts)
{
    // Opened without a button, the palette has no target; setting the label to "f(y)" by hand does
    // not give it one.
    Fensterregister::instanz().zeigen(QStringLiteral("farbe"));
    farbe* p = palette();
    ASSERT_NE(p, nullptr);
    const Farbe anfangs = p->vorschau()->farbe();
    p->label1()->setText(QStringLiteral("f(y)"));
    // anfang() leaves the preview as it was, because no target colour is known.
    p->anfang();
    EXPECT_EQ(p->vorschau()->farbe(), anfangs);
    const ShellZustand vorher = shellZustand();
    palettenKlick(p->muster(19));
    QApplication::processEvents();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(farben(), farben(vorher));
}

} // namespace
