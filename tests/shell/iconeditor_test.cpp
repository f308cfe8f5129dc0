// The icon bar editor: building a new row, saving it in the profile,
// applying it to the main window and going back to the row it found.
#include "hauptfenster_hilfe.h"

#include "shell/Form7.h"
#include "shell/Profil.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

using namespace kx;
using kxtest::HauptfensterTest;

namespace {

// Fixture that loads the standard profile, points the profile file into the temporary folder,
// applies the start settings and opens the icon editor through "&Setup" / "&Icons".
class IconEditorTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        standardProfilSetzen();
        shellZustand().profilPfad = ordner_.datei("test.pro");
        fenster_->startEinstellungenAnwenden();
        fenster_->show();
        aktion({"&Setup", "&Icons"})->trigger();
        form_ = Fensterregister::instanz().offenAls<Form7>("Form7");
        ASSERT_NE(form_, nullptr);
    }
    // The profile's lines end in "\r\n"; splitting on '\n' alone leaves the "\r" on each line,
    // which the expected values include.
    QList<QByteArray> profil() const { return kxtest::dateiBytes(ordner_.datei("test.pro")).split('\n'); }
    // Gives the pixel x of icon button n in the main window's bar.
    int knopfX(int n) const { return fenster_->iconKnopf(n)->x(); }
    Form7* form_ = nullptr;
};

TEST_F(IconEditorTest, NeueReiheSpeichern)
{
    form_->command(1)->click();            // "&Neu"
    // A new row places icon 4 at 0 and icon 1 at 540 twips. The gap adds 150, so icon 17 lands at
    // 1230 and the next free position is 1230 + 540 = 1770.
    form_->paletteKnopf(4)->click();
    form_->paletteKnopf(1)->click();
    form_->command(6)->click();            // "Lücke einfügen"
    form_->paletteKnopf(17)->click();
    EXPECT_EQ(form_->naechsteIconPosition(), 1770);
    EXPECT_EQ(form_->vorschauKnopf(17)->x(), twipsZuPixel(1230));
    form_->command(2)->click();            // "&Speichern"

    const QList<QByteArray> z = profil();
    ASSERT_GE(z.size(), 239);
    EXPECT_EQ(z[8], " 1770 \r");
    EXPECT_EQ(z[12], " 111 \r");
    for (int zeile = 18; zeile <= 37; ++zeile) {
        SCOPED_TRACE(zeile);
        const QByteArray erwartet = zeile == 21 ? " 0 \r" : zeile == 18 ? " 540 \r" : zeile == 34 ? " 1230 \r" : "-1000 \r";
        EXPECT_EQ(z[zeile - 1], erwartet);
    }
    // Saving alone leaves the main window's row as it was.
    EXPECT_EQ(knopfX(2), twipsZuPixel(540));
    EXPECT_EQ(knopfX(4), twipsZuPixel(3 * 540));
}

TEST_F(IconEditorTest, UebernehmenOhneIconsLeertDieLeiste)
{
    form_->command(1)->click();
    // Applying an empty row moves all 18 buttons left of the window, puts the line Linie2 one
    // pixel before 50 twips, and sets the row end to 0.
    form_->command(3)->click();            // "&Übernehmen"
    for (int n = 1; n <= 18; ++n)
        EXPECT_LT(fenster_->iconKnopf(n)->geometry().right(), 0) << n;
    EXPECT_EQ(fenster_->findChild<QWidget*>("Linie2")->x(), twipsZuPixel(50) - 1);
    EXPECT_EQ(shellZustand().iconLeisteEnde.ganzzahl(), 0);
}

TEST_F(IconEditorTest, WiederherstellenNimmtDieReiheVomOeffnen)
{
    form_->command(1)->click();
    form_->paletteKnopf(18)->click();
    form_->check(1)->click();              // icon bar off
    form_->check(3)->click();              // clock off
    // Turning off the icon bar and the clock changes the option value from 111 to 10, and applying
    // it hides the bar.
    EXPECT_EQ(shellZustand().iconOptionen, 10);
    form_->command(3)->click();
    EXPECT_TRUE(fenster_->iconleiste()->isHidden());
    EXPECT_EQ(knopfX(18), 0);
    EXPECT_EQ(shellZustand().tooltipsAn, -1);

    // Restoring brings back the row the editor found on opening: 18 icons, 540 twips apart, an end
    // of 18 × 540, and -1000 for icon 19.
    form_->command(4)->click();            // "&Wiederherstellen"
    const ShellZustand& z = shellZustand();
    EXPECT_EQ(z.iconOptionen, 111);
    EXPECT_FALSE(fenster_->iconleiste()->isHidden());
    EXPECT_TRUE(form_->check(1)->isChecked());
    EXPECT_EQ(z.iconLeisteEnde.ganzzahl(), 18 * 540);
    EXPECT_EQ(form_->naechsteIconPosition(), 18 * 540);
    for (int n = 1; n <= 18; ++n) {
        EXPECT_EQ(z.iconPositionen[n], (n - 1) * 540) << n;
        EXPECT_EQ(knopfX(n), twipsZuPixel((n - 1) * 540)) << n;
    }
    EXPECT_EQ(z.iconPositionen[19], -1000);
    // The legacy record was written on opening and again now.
    EXPECT_EQ(kxtest::dateiBytes(ordner_.datei("Farben.txt")).count('\n'), 185);
}

TEST_F(IconEditorTest, ReiheEndetBei32000UndDieVorschauRollt)
{
    // 300 gaps of 150 twips would reach 45000, but the next position stops at 32000. An icon
    // placed there does not move it any further.
    for (int i = 0; i < 300; ++i)
        form_->command(6)->click();
    EXPECT_EQ(form_->naechsteIconPosition(), 32000);
    form_->paletteKnopf(5)->click();
    EXPECT_EQ(shellZustand().iconPositionen[5], 32000);
    EXPECT_EQ(form_->naechsteIconPosition(), 32000);

    const int x0 = form_->picture3()->x();
    // The preview picture scrolls with the scroll bar: its x is 60 twips minus the scroll value,
    // here 60 − 5000.
    form_->hScroll1()->setValue(5000);
    EXPECT_EQ(form_->picture3()->x(), twipsZuPixel(60 - 5000));
    EXPECT_LT(form_->picture3()->x(), x0);
}

TEST_F(IconEditorTest, OeffnenUebernimmtDieAktuelleReihe)
{
    // The editor is closed, and the main window's row is changed and applied before reopening. The
    // editor then takes this current row (icon 3 removed, end 9000), not the one in the profile.
    Fensterregister::instanz().schliessen("Form7");
    shellZustand().iconPositionen[3] = -1000;
    shellZustand().iconLeisteEnde = 9000;
    fenster_->iconPositionenAnwenden();
    aktion({"&Setup", "&Icons"})->trigger();
    form_ = Fensterregister::instanz().offenAls<Form7>("Form7");
    ASSERT_NE(form_, nullptr);
    EXPECT_EQ(shellZustand().iconPositionen[3], -1000);
    EXPECT_EQ(shellZustand().iconPositionen[4], 3 * 540);
    EXPECT_EQ(form_->naechsteIconPosition(), 9000);
    EXPECT_LT(form_->vorschauKnopf(3)->geometry().right(), 0);
    // Every icon of the palette carries its name.
    EXPECT_EQ(form_->findChild<QLabel*>("Label13")->text(), "quadratische Funktionen");
}

} // namespace
