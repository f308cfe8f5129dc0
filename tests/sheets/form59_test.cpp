// The sheet panel: units from the bars, the value texts, the mode buttons,
// the ranges at activation; and the cascade position of sheet windows.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Oberflaechenschrift.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>

using namespace kx;

// The table spans both ranges of the bar: up to 100 the unit is the value divided by 100 (50 gives
// 0.5), and above 100 it is 1 plus a tenth of the excess (150 gives 1 + 50 / 10 = 6, 200 gives
// 11).
TEST(EinheitAusBalken, ZweiBereiche)
{
    struct Fall {
        int wert;
        double einheit;
    } faelle[] = {
        {1, 0.01}, {50, 0.5}, {100, 1}, {101, 1.1}, {110, 2}, {150, 6}, {200, 11},
        {0, 1}, {-5, 1},   // a unit of 0 counts as 1
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(einheitAusBalken(f.wert), f.einheit) << f.wert;
}

using Tafel = kxtest::BlattTest;

// A freshly loaded panel checks sheet 1 only, puts both unit bars at 100 and both shift bars at 0,
// and leaves a unit and y stretch of 1 in the sheet state.
TEST_F(Tafel, LadenSetztStandardwerte)
{
    Form59* t = Form59::laden();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->angehakteBlaetter(), QList<int>{1});
    EXPECT_EQ(t->balkenwert(1), 100);
    EXPECT_EQ(t->balkenwert(4), 100);
    EXPECT_EQ(t->balkenwert(2), 0);
    EXPECT_EQ(t->balkenwert(3), 0);
    EXPECT_EQ(t->label(1)->text(), "x:    1");
    EXPECT_EQ(t->label(2)->text(), "y:    1");
    EXPECT_EQ(t->label(3)->text(), "horizontal:  0");
    EXPECT_EQ(t->label(4)->text(), "vertikal:      0");
    EXPECT_EQ(t->command(1)->text(), "&Zoomen");
    EXPECT_EQ(t->check(3)->text(), "Blatt 3");
    EXPECT_DOUBLE_EQ(blattZustand().einheit, 1);
    EXPECT_DOUBLE_EQ(blattZustand().streckungY, 1);
}

// Captions of the check boxes and buttons follow the language, while the shift label keeps the
// same text in English.
TEST_F(Tafel, EnglischeBeschriftung)
{
    kxtest::spracheSetzen("english");
    Form59* t = Form59::laden();
    EXPECT_EQ(t->check(2)->text(), "Window 2");
    EXPECT_EQ(t->command(1)->text(), "Zoom");
    EXPECT_EQ(t->command(4)->text(), "Back");
    EXPECT_EQ(t->label(3)->text(), "horizontal:  0");
}

// Inside the main window's area the panel keeps its narrow strip; each sheet
// box still shows its whole caption there, "Window 4" as well as "Blatt 4".
TEST_F(Tafel, BlattnamenPassenInDenStreifenDesHauptfensters)
{
    // Kept so the application font can be put back at the end, after oberflaechenschriftSetzen has
    // set the interface font.
    const QFont alteSchrift = QApplication::font();
    oberflaechenschriftSetzen();
    QMdiArea bereich;
    bereich.resize(1000, 800);
    bereich.show();
    Fensterregister& reg = Fensterregister::instanz();
    // Panels are placed in this area while it is set; it is unset before the local area goes out
    // of scope, so no pointer to it is left in the registry.
    reg.setzeMdiBereich(&bereich);
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        Form59* t = Form59::laden();
        ASSERT_TRUE(t);
        reg.zeigen(QStringLiteral("Form59"));
        // Lets the pending show and layout events run, so the boxes have their final geometry
        // before it is measured.
        QApplication::processEvents();
        for (int i = 1; i <= 4; ++i) {
            const QCheckBox* c = t->check(i);
            // A box narrower or lower than its size hint would cut off its caption, and its right
            // edge must also stay inside the strip's contents.
            EXPECT_GE(c->width(), c->sizeHint().width()) << sprache << ": " << c->text().toStdString();
            EXPECT_GE(c->height(), c->sizeHint().height()) << sprache << ": " << c->text().toStdString();
            EXPECT_LE(c->geometry().right(), c->parentWidget()->contentsRect().right()) << sprache << " " << i;
        }
        reg.schliessen(QStringLiteral("Form59"));
        QApplication::processEvents();
    }
    reg.setzeMdiBereich(nullptr);
    QApplication::setFont(alteSchrift);
}

TEST_F(Tafel, BalkenZeigenEinheitUndVerhaeltnis)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form59* t = Form59::laden();
    BlattZustand& z = blattZustand();

    // 101 lies just above the first range: 1 + 1 / 10 = 1.1, shown with the German decimal comma.
    t->setzeBalkenwert(1, 101);
    EXPECT_EQ(t->label(1)->text(), "x: 1,1");
    EXPECT_DOUBLE_EQ(z.einheit, 1.1);
    t->setzeBalkenwert(1, 200);
    EXPECT_EQ(t->label(1)->text(), "x: 11,0");
    EXPECT_DOUBLE_EQ(z.einheit, 11);

    // Bar 4 is moved away and back to 100 so its handler runs again with the unit of 6; the
    // stretch is the unit over the y ratio, 6 / 1 = 6.
    t->setzeBalkenwert(1, 150);
    t->setzeBalkenwert(4, 50);
    t->setzeBalkenwert(4, 100);
    EXPECT_EQ(t->label(1)->text(), "x: 6,0");
    EXPECT_EQ(t->label(2)->text(), "y: 1,0");
    EXPECT_DOUBLE_EQ(z.streckungY, 6);

    // With unit 2 (bar 110) and ratio 0.5 (bar 50), the stretch is 2 / 0.5 = 4.
    t->setzeBalkenwert(1, 110);
    t->setzeBalkenwert(4, 50);
    EXPECT_EQ(t->label(2)->text(), "y: 0,5");
    EXPECT_DOUBLE_EQ(z.streckungY, 4);

    t->setzeBalkenwert(2, -5);
    EXPECT_EQ(t->label(3)->text(), "horizontal: -5");
    EXPECT_DOUBLE_EQ(z.verschiebungX, -5);
    t->setzeBalkenwert(3, 7);
    EXPECT_EQ(t->label(4)->text(), "vertikal:      7");
}

TEST_F(Tafel, EinheitenbalkenErreichenNieNull)
{
    Form59* t = Form59::laden();
    // Values below the unit bars' minimum are clamped to 1, so neither unit nor stretch can become
    // 0.
    t->setzeBalkenwert(1, 0);
    t->setzeBalkenwert(4, -10);
    EXPECT_EQ(t->balkenwert(1), 1);
    EXPECT_EQ(t->balkenwert(4), 1);
    EXPECT_GT(blattZustand().streckungY, 0);

    // Limits from an empty profile (0) keep the bars usable.
    shellZustand().zoomGrenzeX = 0;
    // Activation takes the limits again; a zero limit still gives a maximum of 200 and a minimum
    // of at least 1.
    t->aktivieren();
    EXPECT_GE(t->hBildlauf(1)->minimum(), 1);
    EXPECT_EQ(t->hBildlauf(1)->maximum(), 200);
}

TEST_F(Tafel, AktivierenNimmtDieGrenzenDerEinstellungen)
{
    // Zoom limits become the unit bars' maxima, and shift limits bound the shift bars, horizontal
    // down to -20 and vertical up to 40.
    shellZustand().zoomGrenzeX = 150;
    shellZustand().zoomGrenzeY = 300;
    shellZustand().verschiebungGrenzeX = 20;
    shellZustand().verschiebungGrenzeY = 40;
    Form59* t = Form59::laden();
    t->setzeBalkenwert(2, -50);
    t->aktivieren();
    EXPECT_EQ(t->hBildlauf(1)->maximum(), 150);
    EXPECT_EQ(t->hBildlauf(4)->maximum(), 300);
    EXPECT_EQ(t->hBildlauf(2)->minimum(), -20);
    EXPECT_EQ(t->hBildlauf(3)->maximum(), 40);
    EXPECT_EQ(t->balkenwert(2), -20);   // clamped, through its handler
    EXPECT_EQ(t->label(3)->text(), "horizontal: -20");
    EXPECT_EQ(shellZustand().hilfeThema, QStringLiteral("ÄNDERN"));
}

TEST_F(Tafel, ModusknoepfeSchaltenJedesOffeneBlattFuerSich)
{
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(3);
    BlattFenster* b1 = BlattFenster::offen(1);
    BlattFenster* b3 = BlattFenster::offen(3);
    ASSERT_TRUE(b1 && b3);
    // Sheet 1 starts in zoom mode, so the click shows each window toggling from its own mode:
    // window 1 falls back to the cross and window 3 enters zoom.
    b1->setzeMauszeiger(Mauszeiger::Zoom);

    Form59* t = Form59::laden();
    t->command(1)->click();   // "&Zoomen"
    EXPECT_EQ(b1->mauszeiger(), Mauszeiger::Kreuz);
    EXPECT_EQ(b3->mauszeiger(), Mauszeiger::Zoom);
    EXPECT_EQ(b3->bild1()->cursor().shape(), Qt::SizeAllCursor);
    // The buttons act on open windows only; sheet 2 is not opened by them.
    EXPECT_EQ(BlattFenster::offen(2), nullptr);

    t->command(2)->click();
    EXPECT_EQ(b1->mauszeiger(), Mauszeiger::VerschiebungX);
    EXPECT_EQ(b3->mauszeiger(), Mauszeiger::VerschiebungX);
    t->command(3)->click();
    EXPECT_EQ(b3->mauszeiger(), Mauszeiger::VerschiebungY);
    // Button 4 toggles as well: a second click returns window 3 to the cross mode and its cross
    // cursor.
    t->command(4)->click();
    EXPECT_EQ(b3->mauszeiger(), Mauszeiger::Wiederherstellen);
    EXPECT_EQ(b3->bild1()->cursor().shape(), Qt::SizeBDiagCursor);
    t->command(4)->click();
    EXPECT_EQ(b3->mauszeiger(), Mauszeiger::Kreuz);
    EXPECT_EQ(b3->bild1()->cursor().shape(), Qt::CrossCursor);
}

TEST(BlattfensterPosition, ZaehltDieOffenenBlaetter)
{
    // Cleared so that no window left open by an earlier test enters the count.
    blattZustandZuruecksetzen();
    struct Fall {
        const char* offen;
        int links, oben;
    } faelle[] = {
        {"", 2465, 616},
        {"1Z", 2825, 976},       // the tool window does not count
        {"3DB61", 3185, 1336},   // "6" is the report window
        {"4321", 3905, 2056},
    };
    // Each open sheet among the digits 1 to 4 moves the position 360 right and 360 down from
    // (2465, 616): "3DB61" has two, so 2465 + 2 * 360 = 3185; the other characters in these cases
    // add nothing.
    for (const Fall& f : faelle) {
        blattZustand().offeneFenster = QString::fromLatin1(f.offen);
        int links = 0, oben = 0;
        BlattfensterPosition(links, oben);
        EXPECT_EQ(links, f.links) << f.offen;
        EXPECT_EQ(oben, f.oben) << f.offen;
    }
}
