// The sheet dialogs: sheet size and panel limits (Form70), grid (Form32),
// clipboard (Form29), print correction (Form2) and the object store.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "sheets/Ablage.h"
#include "sheets/Blattdatei.h"
#include "sheets/Blattdialoge.h"
#include "sheets/Form59.h"
#include "sheets/Form70.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Farben.h"
#include "shell/KontextHilfe.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <functional>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kx;

namespace {

// Asks the window registry to show the named window and casts the result with qobject_cast, which
// yields null when the widget is not a T. Callers assert on that null before using the dialog.
template <class T>
T* laden(const char* name)
{
    return qobject_cast<T*>(Fensterregister::instanz().zeigen(QString::fromLatin1(name)));
}

// Runs pending events first, so whatever those events do to the window is reflected before the
// registry is asked whether it is still open.
bool offen(const char* name)
{
    QApplication::processEvents();
    return Fensterregister::instanz().offen(QString::fromLatin1(name)) != nullptr;
}

// ---------------------------------------------------------------------------
using Groessendialog = kxtest::PlotTest;

// Each row moves the width bar of a fresh Form70 and checks the steps and x range written to the
// sheet state. Unit and shift scale and move the range: width 21 gives −10 to 10 at unit 1, and at
// unit 0.5 with shift 2 gives −10·0.5 − 2·0.5 = −6 to 10·0.5 − 1 = 4.
TEST_F(Groessendialog, BreiteGibtGroessenschritteUndBereich)
{
    // breite is the bar value and schritte the expected erweiterungX; von and bis are the expected
    // bereichVon and bereichBis. A unit of 0 (the last row) is expected to act as 1.
    const struct {
        int breite;
        double einheit, verschiebung;
        int schritte;
        double von, bis;
    } faelle[] = {
        {21, 1, 0, 2, -10, 10}, {21, 0.5, 2, 2, -6, 4}, {18, 1, 0, 0, -8, 8},
        {20, 1, 0, 2, -10, 10}, {9, 1, 0, -4, -4, 4},   {23, 0, 0, 3, -11, 11},
    };
    for (const auto& f : faelle) {
        BlattZustand& z = blattZustand();
        // Set to 5 before the dialog is built, a value no row expects, so a row passes only if
        // moving the bar rewrites the steps.
        z.erweiterungX = 5;
        z.einheit = f.einheit;
        z.verschiebungX = f.verschiebung;
        auto d = std::make_unique<Form70>();
        d->hBildlauf1()->setValue(f.breite);
        EXPECT_EQ(z.erweiterungX, f.schritte) << f.breite;
        EXPECT_DOUBLE_EQ(z.bereichVon, f.von) << f.breite;
        EXPECT_DOUBLE_EQ(z.bereichBis, f.bis) << f.breite;
        EXPECT_EQ(d->label1()->text(), QStringLiteral(" %1").arg(f.breite));
    }
    EXPECT_EQ(blattZustand().einheit, 1) << "a unit of 0 becomes 1";

    const struct {
        int hoehe, schritte;
    } hoehen[] = {{14, 0}, {6, -4}, {15, 0}, {17, 2}, {98, 42}};
    auto d = std::make_unique<Form70>();
    for (const auto& h : hoehen) {
        // QScrollBar emits valueChanged only on a real change. The bar is therefore first moved to
        // a different value (16 when the target is 14, else 14), so the second setValue fires even
        // when the bar already stood at the target.
        d->hBildlauf2()->setValue(h.hoehe == 14 ? 16 : 14);
        d->hBildlauf2()->setValue(h.hoehe);
        EXPECT_EQ(blattZustand().erweiterungY, h.schritte) << h.hoehe;
        EXPECT_EQ(d->label2()->text(), QStringLiteral(" %1").arg(h.hoehe));
    }
}

// Form70 fills its controls from the state when built. Steps 2 show as width 21 and steps −1 as
// height 12. Zoom limits show as the unit they stand for, so 200 reads 11 and 115 reads 2.5, while
// shift limits show as they are.
TEST_F(Groessendialog, LadenZeigtDieEinstellungen)
{
    BlattZustand& z = blattZustand();
    z.erweiterungX = 2;
    z.erweiterungY = -1;
    ShellZustand& sh = shellZustand();
    sh.zoomGrenzeX = 200;
    sh.zoomGrenzeY = 115;
    sh.verschiebungGrenzeX = 40;
    sh.verschiebungGrenzeY = 0;
    sh.blattEchtgroesse = Profilwert(1);
    auto d = std::make_unique<Form70>();
    EXPECT_EQ(d->hBildlauf1()->value(), 21);
    EXPECT_EQ(d->hBildlauf2()->value(), 12);
    EXPECT_EQ(d->label1()->text(), QStringLiteral(" 21"));
    EXPECT_TRUE(d->check1()->isChecked());
    EXPECT_EQ(d->text(1)->text(), QStringLiteral(" 11"));
    EXPECT_EQ(d->text(2)->text(), QStringLiteral(" 2.5"));
    EXPECT_EQ(d->text(3)->text(), QStringLiteral(" 40"));
    EXPECT_EQ(d->text(4)->text(), QStringLiteral(" 0"));
    // The check box and the window-size bar write to the shell state at once, without Übernehmen.
    d->check1()->click();
    EXPECT_EQ(sh.blattEchtgroesse.zahl(), 0);
    d->hScroll1()->setValue(640);
    EXPECT_EQ(sh.blattFensterBreitePixel.zahl(), 640);
}

// standard() resets the bars at once, but the limit boxes only take effect through uebernehmen().
// After it the zoom limits are 200 and 200 and the shift limits 100 and 100.
TEST_F(Groessendialog, StandardUndUebernehmen)
{
    ShellZustand& sh = shellZustand();
    sh.zoomGrenzeX = 150;
    sh.verschiebungGrenzeY = 7;
    blattZustand().erweiterungX = 3;
    auto d = std::make_unique<Form70>();
    d->standard();
    EXPECT_EQ(sh.zoomGrenzeX, 150) << "the texts take effect with Übernehmen";
    EXPECT_EQ(blattZustand().erweiterungX, 0);
    EXPECT_EQ(d->hScroll1()->value(), 532);
    EXPECT_EQ(d->hScroll2()->value(), 450);
    d->uebernehmen();
    EXPECT_EQ(sh.zoomGrenzeX, 200);
    EXPECT_EQ(sh.zoomGrenzeY, 200);
    EXPECT_EQ(sh.verschiebungGrenzeX, 100);
    EXPECT_EQ(sh.verschiebungGrenzeY, 100);

    // Each box is read whole: the comma and the point alike, a constant
    // term as its value. A number larger than any limit is the largest
    // limit.
    const struct {
        const char* text;
        int grenze;
        int verschiebung;
    } faelle[] = {{"2,5", 115, 2},  {"2.5", 115, 2},  {"1e30", 32767, 32767},
                  {"3.55", 126, 4}, {"5/2", 115, 2},  {"pi", 121, 3}};
    QStringList meldungen;
    // Replaces message boxes by a collector that records each text and answers Ok. No box blocks
    // the test, and the check at the end can require that none was shown.
    setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    // Each text goes into the x zoom box and the y shift box. Zoom limits are stored as the
    // panel's unit-bar value, 90 + 10·u for a unit u of at least 1: 2.5 → 115, 3.55 → 125.5 → 126,
    // pi → 121. Shift limits are whole numbers: 2.5 and 5/2 give 2, 3.55 gives 4, pi gives 3. 1e30
    // is held at 32767 in both.
    for (const auto& f : faelle) {
        d->text(1)->setText(QString::fromLatin1(f.text));
        d->text(4)->setText(QString::fromLatin1(f.text));
        EXPECT_TRUE(d->uebernehmen()) << f.text;
        EXPECT_EQ(sh.zoomGrenzeX, f.grenze) << f.text;
        EXPECT_EQ(sh.verschiebungGrenzeY, f.verschiebung) << f.text;
    }
    d->standard();
    // A huge negative shift is held at −32768, the low end of the signed 16-bit range whose top,
    // 32767, caps the large values above.
    d->text(3)->setText(QStringLiteral("-1E30"));
    EXPECT_TRUE(d->uebernehmen());
    EXPECT_EQ(sh.verschiebungGrenzeX, -32768);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // Clears the replacement again so it does not outlive this test.
    setzeNachrichtenersatz({});
}

// A box without a number was read as 0, which made the largest x unit 0.9:
// the panel's unit bar then slid from 1 to 0.9 and every new coordinate
// system got that unit. A largest unit below 1 is the bar value of that unit.
TEST_F(Groessendialog, GrenzenOhneZahlWerdenAbgelehnt)
{
    QStringList meldungen;
    setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    ShellZustand& sh = shellZustand();
    auto d = std::make_unique<Form70>();
    // A first valid Übernehmen fixes known limits (200, 200, 100, 100) and shows that the standard
    // texts raise no message. Each rejected row below can then check that nothing moved.
    d->standard();
    ASSERT_TRUE(d->uebernehmen());
    ASSERT_TRUE(meldungen.isEmpty());

    // A box that holds no number is named by the reader of every number
    // box; a unit too small for the bar says from where on it counts.
    const struct {
        // feld is the box index: 1 x zoom, 2 y zoom, 3 x shift, 4 y shift, as the expected
        // messages name them.
        int feld;
        const char* text;
        const char* meldung;
    } abgelehnt[] = {
        {1, "", "Zoom x-Achse: Bitte geben Sie eine Zahl ein."},
        {1, "abc", "Zoom x-Achse: \u201Eabc\u201C ist keine Zahl."},
        {2, "0,001", "\"Zoom y-Achse:\" braucht eine Zahl ab 0.01; die Grenzen bleiben, wie sie waren."},
        {1, "0", "\"Zoom x-Achse:\" braucht eine Zahl ab 0.01; die Grenzen bleiben, wie sie waren."},
        {2, "-3", "\"Zoom y-Achse:\" braucht eine Zahl ab 0.01; die Grenzen bleiben, wie sie waren."},
        {1, "0.004", "\"Zoom x-Achse:\" braucht eine Zahl ab 0.01; die Grenzen bleiben, wie sie waren."},
        {1, "2 x", "Zoom x-Achse: \u201E2 x\u201C ist keine Zahl."},
        {3, "x", "Verschiebung x-Achse: \u201Ex\u201C ist keine Zahl."},
        {3, "1E999", "Die Zahl im Feld \u201EVerschiebung x-Achse\u201C ist zu gro\u00DF."},
        {4, " ", "Verschiebung y-Achse: Bitte geben Sie eine Zahl ein."}};
    // Each row starts from the standard texts, so only its one box is bad, and clears the
    // collected messages, so exactly that one message is expected. Empty or blank boxes, trailing
    // text such as "2 x", zooms below 0.01 (including 0 and −3) and 1E999 are each refused with
    // the limits unchanged. 1e30 is accepted and clamped, while 1E999 is reported as too large.
    for (const auto& f : abgelehnt) {
        d->standard();
        d->text(f.feld)->setText(QString::fromLatin1(f.text));
        meldungen.clear();
        EXPECT_FALSE(d->uebernehmen()) << f.text;
        EXPECT_EQ(sh.zoomGrenzeX, 200) << f.text;
        EXPECT_EQ(sh.zoomGrenzeY, 200) << f.text;
        EXPECT_EQ(sh.verschiebungGrenzeX, 100) << f.text;
        EXPECT_EQ(sh.verschiebungGrenzeY, 100) << f.text;
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(f.meldung)}) << f.text;
    }

    // Units below 1 are stored as 100·u, so 0.5 → 50 and 0.01 → 1. A dialog built afterwards shows
    // them without the leading zero.
    const struct {
        const char* text;
        int grenze;
        const char* geladen;
    } klein[] = {{"0.5", 50, " .5"}, {"0.01", 1, " .01"}, {".25", 25, " .25"}, {"1", 100, " 1"}};
    d->standard();
    for (const auto& f : klein) {
        d->text(1)->setText(QString::fromLatin1(f.text));
        EXPECT_TRUE(d->uebernehmen()) << f.text;
        EXPECT_EQ(sh.zoomGrenzeX, f.grenze) << f.text;
        // A temporary Form70 is built only to see what a freshly loaded dialog displays for the
        // stored limit.
        EXPECT_EQ(Form70().text(1)->text(), QString::fromLatin1(f.geladen)) << f.text;
    }
    setzeNachrichtenersatz({});
}

// speichern() also applies the boxes. Nothing was taken over before it, yet a fresh ShellZustand
// read back from the profile holds 160 (90 + 10·7) and 60. The colour file appears in the same
// folder.
TEST_F(Groessendialog, SpeichernUeberstehtDenNeustart)
{
    kxtest::Arbeitsordner ordner;
    ShellZustand& sh = shellZustand();
    standardProfilSetzen(sh);
    sh.profilPfad = ordner.datei(QStringLiteral("test.pro"));
    auto d = std::make_unique<Form70>();
    d->text(1)->setText(QStringLiteral("7"));
    d->text(3)->setText(QStringLiteral("60"));
    d->speichern();

    ShellZustand neu;
    ASSERT_TRUE(ProfilLesen(sh.profilPfad, neu));
    EXPECT_EQ(neu.zoomGrenzeX, 160);
    EXPECT_EQ(neu.verschiebungGrenzeX, 60);
    EXPECT_TRUE(QFile::exists(ordner.datei(QString::fromLatin1(farbenDateiName))));
}

// The panel's bars reach what the limits allow; a sheet drawn at the far end
// of every bar must still be a sheet file the program takes back.
TEST_F(Groessendialog, AmRandDerGrenzenGezeichnetBleibtLadbar)
{
    kxtest::Arbeitsordner ordner;
    ShellZustand& sh = shellZustand();
    auto d = std::make_unique<Form70>();
    // A largest unit must be positive; a shift limit may be negative.
    const std::pair<const char*, const char*> grenzen[] = {{"1e30", "1e30"}, {"99999", "99999"}, {"99999", "-99999"}};
    for (const auto& [einheit, grenze] : grenzen) {
        for (int i = 1; i <= 4; ++i)
            d->text(i)->setText(QString::fromLatin1(i <= 2 ? einheit : grenze));
        EXPECT_TRUE(d->uebernehmen()) << grenze;
        // The panel is re-activated after the new limits and before its bars are read. Each bar is
        // then pushed to one end of its range: bar 2 to its minimum, the others to their maximum.
        tafel->aktivieren();
        for (int i = 1; i <= 4; ++i) {
            QScrollBar* b = tafel->hBildlauf(i);
            tafel->setzeBalkenwert(i, i == 2 ? b->minimum() : b->maximum());
        }
        tafel->setzeAngehakt(1, true);
        blattZustand().ansicht.blattKsVorhanden[1] = 0;
        KoordinatensystemAnlegen(1);
        const QString pfad = ordner.datei(QStringLiteral("rand.fkt"));
        // The sheet's objects are written and read back. A refusal prints its reason together with
        // the limit that produced it.
        ASSERT_TRUE(blattdateiSchreiben(pfad, blattZustand().blattObjekte, 1)) << grenze;
        Blattliste liste;
        QString grund;
        EXPECT_TRUE(blattdateiLesen(pfad, liste, &grund)) << grenze << ": " << grund.toStdString();
    }
    // The limits stay in the range the profile keeps them in.
    EXPECT_EQ(sh.zoomGrenzeX, 32767);
    EXPECT_EQ(sh.verschiebungGrenzeX, -32768);
}

// Width 9 and height 6 each give −4 steps, which the KS record keeps in fields 7 and 8. The frame
// is 9 units of 30 pixels wide from x = 245 and 6 units high, each plus one pixel, so its right
// edge lies at 245 + 270 = 515.
TEST_F(Groessendialog, NeunZentimeterGebenEinenKleinerenRahmen)
{
    auto d = std::make_unique<Form70>();
    d->hBildlauf1()->setValue(9);
    d->hBildlauf2()->setValue(6);
    tafel->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    const BlattObjekte& t = blattZustand().blattObjekte;
    EXPECT_EQ(t.feld(1, 1, 7).zahl(), -4);
    EXPECT_EQ(t.feld(1, 1, 8).zahl(), -4);
    BlattFenster* f = BlattFenster::offen(1);
    ASSERT_NE(f, nullptr);
    const Massstab m = f->canvas()->massstab();
    EXPECT_DOUBLE_EQ(m.links, 245);
    EXPECT_DOUBLE_EQ(m.breite(), 270 + 1) << "nine units and the one pixel of every picture";
    EXPECT_DOUBLE_EQ(m.hoehe(), 180 + 1);

    // The frame is drawn: the background ends at the frame, grid lines stay
    // inside it.
    AufzeichnungsCanvas druck;
    // A recording canvas registered as the printer target captures the lines of a printer redraw,
    // so their extent can be measured.
    renderZustand().ziele.anmelden(ziel::drucker, &druck);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    // Bounds start far outside so the first line sets them. Every line end must then fall within
    // 245 to 515.
    double links = 1e9, rechts = -1e9;
    for (const auto& e : druck.nur(AufzeichnungsCanvas::Art::Linie)) {
        links = std::min({links, e.a.x(), e.b.x()});
        rechts = std::max({rechts, e.a.x(), e.b.x()});
    }
    EXPECT_GE(links, 245);
    EXPECT_LE(rechts, 515);
}

// ---------------------------------------------------------------------------
using Rasterdialog = kxtest::BlattTest;

// rasterArt 4 is shown as the checked option. Clicking option 6 writes rasterArt at once, while
// the open sheet's picture stays as it was.
TEST_F(Rasterdialog, ZeigtUndSetztDieRasterart)
{
    shellZustand().rasterArt = 4;
    auto* d = laden<Form32>("Form32");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->option(4)->isChecked());
    EXPECT_EQ(d->option(4)->text(), QStringLiteral("Punkte 1,0"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Raster"));

    BlattFenster* f = BlattFenster::oeffnen(1);
    KoordinatensystemAnlegen(1);
    // The picture is taken before the click, so the comparison shows that the click alone redraws
    // nothing.
    const QImage vorher = f->canvas()->bild();
    d->option(6)->click();
    EXPECT_EQ(shellZustand().rasterArt, 6);
    EXPECT_EQ(d->option(6)->text(), QStringLiteral("blank"));
    EXPECT_EQ(f->canvas()->bild(), vorher) << "no picture changes until the next drawing";
}

TEST_F(Rasterdialog, EnglischeBeschriftungen)
{
    // Switching the language before the dialog is built gives the English title, option texts and
    // button text.
    kxtest::spracheSetzen(QStringLiteral("english"));
    shellZustand().rasterArt = 5;
    auto d = std::make_unique<Form32>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Grid"));
    const char* const texte[] = {"Grid 0,5", "Grid 1,0", "Points 0,5", "Points 1,0", "Scale Paper", "Empty"};
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(d->option(a)->text(), QString::fromLatin1(texte[a - 1]));
    EXPECT_TRUE(d->option(5)->isChecked());
    auto* k = d->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text(), QStringLiteral("&Exit"));
}

// The grid dialog has no save of its own: its help sends the user to the
// saves that keep the grid, and these do keep it for the next start.
TEST_F(Rasterdialog, HilfeNenntDieSpeichernDieDasRasterBehalten)
{
    const Hilfethema* thema = hilfethema(QStringLiteral("RASTER"));
    ASSERT_NE(thema, nullptr);
    const QString hilfe = QString::fromUtf8(thema->text);
    // Collects a window's button texts with the & shortcut markers removed, so they compare with
    // the plain names the help writes in brackets.
    const auto beschriftungen = [](const QWidget* w) {
        QStringList b;
        for (const QPushButton* k : w->findChildren<QPushButton*>())
            b << k->text().remove(QLatin1Char('&'));
        return b;
    };
    kxtest::Arbeitsordner ordner;
    ShellZustand& sh = shellZustand();
    standardProfilSetzen(sh);
    sh.profilPfad = ordner.datei(QStringLiteral("test.pro"));
    auto* raster = laden<Form32>("Form32");
    ASSERT_NE(raster, nullptr);
    const QStringList eigene = beschriftungen(raster);

    // Each place pairs the menu name as the help quotes it with a way to open its window and a way
    // to trigger its save: Form70 through its Command2 button, Form2 through speichern().
    struct Speicherort {
        const char* menue;  // as the help names it
        std::function<QWidget*()> oeffnen;
        std::function<void(QWidget*)> speichern;
    };
    const Speicherort orte[] = {
        {"\"Blatt\"", [] { return static_cast<QWidget*>(laden<Form70>("Form70")); },
         [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }},
        {"\"Skalierung\"", [] { return static_cast<QWidget*>(laden<Form2>("Form2")); },
         [](QWidget* w) { static_cast<Form2*>(w)->speichern(); }},
    };
    // art is raised before each save, giving grid types 3 and then 4. Each read-back therefore
    // sees a value the previous save did not write.
    int art = 2;
    for (const Speicherort& o : orte) {
        SCOPED_TRACE(o.menue);
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(o.menue))) << hilfe.toStdString();
        QWidget* fenster = o.oeffnen();
        ASSERT_NE(fenster, nullptr);
        // Every button the help names in brackets is one of the window it
        // names, never one the grid dialog lacks.
        const QStringList andere = beschriftungen(fenster);
        // Walks every bracketed name in the help. Because the walk runs once per window, every
        // bracketed name must be a button of both Form70 and Form2 and of neither in the grid
        // dialog.
        for (qsizetype i = hilfe.indexOf(QLatin1Char('[')); i >= 0; i = hilfe.indexOf(QLatin1Char('['), i + 1)) {
            const QString knopf = hilfe.mid(i + 1, hilfe.indexOf(QLatin1Char(']'), i) - i - 1);
            EXPECT_TRUE(andere.contains(knopf)) << knopf.toStdString();
            EXPECT_FALSE(eigene.contains(knopf)) << knopf.toStdString();
        }
        raster->option(++art)->click();
        o.speichern(fenster);
        ShellZustand neu;
        ASSERT_TRUE(ProfilLesen(sh.profilPfad, neu));
        EXPECT_EQ(neu.rasterArt, art);
    }
}

// ---------------------------------------------------------------------------
using Zwischenablagedialog = kxtest::PlotTest;

// Only sheets 2 and 4 are checked and drawn, so only their options are enabled.
TEST_F(Zwischenablagedialog, NurOffeneBlaetterWerdenKopiert)
{
    tafel->setzeAngehakt(2, true);
    tafel->setzeAngehakt(4, true);
    KoordinatensystemeZeichnen();
    auto* d = laden<Form29>("Form29");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->option(1)->isEnabled());
    EXPECT_TRUE(d->option(2)->isEnabled());
    EXPECT_FALSE(d->option(3)->isEnabled());
    EXPECT_TRUE(d->option(4)->isEnabled());
    EXPECT_FALSE(d->option(2)->isChecked() || d->option(4)->isChecked()) << "no sheet is chosen for the user";

    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("bleibt"));
    // With nothing chosen, kopieren leaves the clipboard text and keeps the dialog open; a copy
    // with sheet 4 chosen closes it.
    d->kopieren();
    EXPECT_EQ(ablage->text(), QStringLiteral("bleibt")) << "nothing chosen: nothing happens";
    EXPECT_TRUE(offen("Form29"));

    d->option(4)->setChecked(true);
    d->kopieren();
    // Both pictures are converted to RGB32, so the comparison is of pixels and not of the formats
    // the clipboard and canvas keep.
    EXPECT_EQ(ablage->image().convertToFormat(QImage::Format_RGB32),
              BlattFenster::offen(4)->canvas()->bild().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(offen("Form29"));
}

// A sheet closed while the dialog stays open: the clipboard keeps what it
// held, and the dialog stays open with that sheet no longer offered.
TEST_F(Zwischenablagedialog, GeschlossenesBlattLeertDieZwischenablageNicht)
{
    tafel->setzeAngehakt(1, true);
    tafel->setzeAngehakt(2, true);
    KoordinatensystemeZeichnen();
    auto* d = laden<Form29>("Form29");
    ASSERT_NE(d, nullptr);
    d->option(2)->setChecked(true);
    // Form17 is the registry name whose closing leaves sheet 2 without a window, as the assertion
    // below confirms.
    Fensterregister::instanz().schliessen(QStringLiteral("Form17"));
    QApplication::processEvents();
    ASSERT_EQ(BlattFenster::offen(2), nullptr);

    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("bleibt"));
    // Sheet 2 is still chosen but gone. kopieren copies nothing and the dialog stays, with option
    // 2 disabled and option 1 still enabled.
    d->kopieren();
    EXPECT_EQ(ablage->text(), QStringLiteral("bleibt"));
    EXPECT_TRUE(offen("Form29"));
    EXPECT_FALSE(d->option(2)->isEnabled());
    EXPECT_TRUE(d->option(1)->isEnabled());
}

// ---------------------------------------------------------------------------
using Skalierungsdialog = kxtest::BlattTest;

TEST_F(Skalierungsdialog, BalkenUndKehrwert)
{
    // The German locale makes the labels use a decimal comma. A factor f sits on the bar as 1000·f
    // and the label shows 1/f, so 0.8 is bar 800 with label 1,250.
    const kxtest::LocaleWahl de(kxtest::deutsch());
    ShellZustand& sh = shellZustand();
    sh.druckKorrekturX = 0.8;
    sh.druckKorrekturY = 1;
    auto* d = laden<Form2>("Form2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->hScroll1()->value(), 800);
    EXPECT_EQ(d->label1()->text(), QStringLiteral("1,250"));
    EXPECT_EQ(d->hScroll2()->value(), 1000);
    EXPECT_EQ(d->label2()->text(), QStringLiteral("1,000"));
    EXPECT_TRUE(d->hScroll1()->invertedAppearance()) << "the left end is 1500";

    // The arrow on the left, the trough left of the slider and the key Left
    // move the slider left, towards 1500.
    d->hScroll1()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(d->hScroll1()->value(), 801);
    d->hScroll1()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d->hScroll1()->value(), 801 - d->hScroll1()->pageStep());
    d->hScroll1()->setValue(1500);
    d->hScroll1()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(d->hScroll1()->value(), 1500);

    // Moving the bar writes the factor at once: 1250 gives 1.25 and the label 1/1.25 = 0,800.
    d->hScroll1()->setValue(1250);
    EXPECT_DOUBLE_EQ(sh.druckKorrekturX, 1.25);
    EXPECT_EQ(d->label1()->text(), QStringLiteral("0,800"));

    // Factors the bars cannot show; a profile's single precision value.
    const struct {
        double faktor;
        int balken;
    } faelle[] = {{0, 1000}, {3, 1500}, {0.1, 500}, {double(0.9f), 900}};
    // aktivieren reloads the bar from the state and keeps the factor within 0.5 to 1.5. 3 and 0.1
    // are clamped to 1500 and 500, while 0 is shown as 1000. The float 0.9, just below 0.9 as a
    // double, still lands on 900.
    for (const auto& f : faelle) {
        sh.druckKorrekturY = f.faktor;
        d->aktivieren();
        EXPECT_EQ(d->hScroll2()->value(), f.balken) << f.faktor;
        EXPECT_GE(sh.druckKorrekturY, 0.5);
        EXPECT_LE(sh.druckKorrekturY, 1.5);
    }
}

TEST_F(Skalierungsdialog, SpeichernSchreibtProfilUndAltenDatensatz)
{
    kxtest::Arbeitsordner ordner;
    ShellZustand& sh = shellZustand();
    standardProfilSetzen(sh);
    sh.profilPfad = ordner.datei(QStringLiteral("test.pro"));
    sh.druckKorrekturX = 1;
    auto* d = laden<Form2>("Form2");
    d->hScroll1()->setValue(900);
    d->speichern();
    ShellZustand neu;
    ASSERT_TRUE(ProfilLesen(sh.profilPfad, neu));
    // The profile holds single precision, so the read-back is compared within 1e-6.
    EXPECT_NEAR(neu.druckKorrekturX, 0.9, 1e-6);
    EXPECT_TRUE(QFile::exists(ordner.datei(QString::fromLatin1(farbenDateiName))));
}

TEST_F(Skalierungsdialog, EnglischeBeschriftungen)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    auto d = std::make_unique<Form2>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Scale Corection"));
    auto* hinweis = d->findChild<QLabel*>(QStringLiteral("Label5"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->text(), QStringLiteral("Select the corection faktor for the x and the y-Axis."));
}

// ---------------------------------------------------------------------------
class Ablagetest : public kxtest::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // Sheet 1: axes of unit 2 with the origin one unit right, a graph
        // whose fields 22 to 25 are used; sheet 2: its own axes, zoom 1/2.
        tafel->setzeBalkenwert(1, 110);
        tafel->setzeBalkenwert(4, 110);
        tafel->setzeBalkenwert(2, 1);
        tafel->setzeAngehakt(1, true);
        KoordinatensystemeZeichnen();
        std::string term = "x^2";
        GraphEintragen(term, QStringLiteral("x^2"), 0, 0, 0);
        // Object 2 is the graph just entered. Filling its field 22 gives the export a text field
        // to carry.
        blattZustand().blattObjekte.setzen(1, 2, 22, Zelle("Feld 22"));
        // Unchecking sheet 1 keeps the next KoordinatensystemeZeichnen to sheet 2 alone.
        tafel->setzeAngehakt(1, false);
        tafel->setzeBalkenwert(1, 100);
        tafel->setzeBalkenwert(4, 100);
        tafel->setzeBalkenwert(2, 0);
        tafel->setzeAngehakt(2, true);
        KoordinatensystemeZeichnen();
        // The zoom is set after drawing, so sheet 2's picture was made at zoom 1 and only the
        // state holds 0.5.
        blattZustand().ansicht.blattZoom[2] = 0.5;
        d = laden<ablage>("ablage");
        ASSERT_NE(d, nullptr);
    }

    // Filled by SetUp from the registry; the tests use it without deleting it.
    ablage* d = nullptr;
};

TEST_F(Ablagetest, ImportUndExportZwischenZweiBlaettern)
{
    // Only sheets 1 and 2 have windows, so source 3 and target 4 are off. Sheet 1's two records
    // are then imported and exported to sheet 2, which takes them field for field over fields 1 to
    // 25.
    EXPECT_FALSE(d->quelle(3)->isEnabled());
    EXPECT_FALSE(d->ziel(4)->isEnabled());
    EXPECT_TRUE(d->ziel(2)->isEnabled());

    d->quelle(1)->setChecked(true);
    d->importieren();
    EXPECT_FALSE(d->image1()->pixmap().isNull()) << "the imported sheet's picture is shown";
    d->ziel(2)->setChecked(true);
    d->exportieren();

    const BlattZustand& z = blattZustand();
    const BlattObjekte& t = z.blattObjekte;
    ASSERT_EQ(t.anzahl(2), 2);
    for (int k = 1; k <= 2; ++k)
        for (int f = 1; f <= 25; ++f)
            EXPECT_EQ(t.feld(2, k, f), t.feld(1, k, f)) << k << "/" << f;
    EXPECT_EQ(t.feld(2, 2, 22).text(), QStringLiteral("Feld 22"));
    EXPECT_EQ(z.ansicht.blattZoom[2], 0.5) << "the target keeps its zoom";
    // The redraw drew the imported axes under the target's zoom.
    EXPECT_DOUBLE_EQ(z.kopie[2].einheit, 2 * 0.5);
    EXPECT_DOUBLE_EQ(z.kopie[2].verschiebungX, 1);

    // A graph drawn afterwards joins the imported list under its axes.
    tafel->setzeAngehakt(1, false);
    std::string term = "x";
    GraphEintragen(term, QStringLiteral("x"), 0, 0, 0);
    ASSERT_EQ(t.anzahl(2), 3);
    EXPECT_EQ(t.art(2, 1), Objektart::KS);
    EXPECT_EQ(t.feld(2, 3, 4).zahl(), 2);
    EXPECT_EQ(t.feld(2, 3, 5).zahl(), 1);
}

TEST_F(Ablagetest, ExportNimmtDenStandDesImports)
{
    // The store keeps sheet 1 as it was at import. A graph added to sheet 1 afterwards raises its
    // count to 3, and exporting the store back to sheet 1 returns it to the 2 imported records.
    d->quelle(1)->setChecked(true);
    d->importieren();
    std::string term = "x+1";
    tafel->setzeAngehakt(2, false);
    tafel->setzeAngehakt(1, true);
    GraphEintragen(term, QStringLiteral("x+1"), 0, 0, 0);
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 3);
    d->ziel(1)->setChecked(true);
    d->exportieren();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2) << "the later graph is gone";
}

TEST_F(Ablagetest, OhneImportUndOhneWahlBleibtAllesWieEsIst)
{
    const int vorher = blattZustand().blattObjekte.anzahl(2);
    const QImage bild = BlattFenster::offen(2)->canvas()->bild();
    // Three calls that must do nothing: export without a target, export with a target but an empty
    // store, and import without a source. Sheet 2's count, the store count of 0 and the empty
    // preview all stay.
    d->exportieren();   // no target chosen
    d->ziel(2)->setChecked(true);
    d->exportieren();   // empty store
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(2), vorher);
    d->importieren();   // no source chosen
    EXPECT_EQ(d->speicher().anzahl, 0);
    EXPECT_TRUE(d->image1()->pixmap().isNull());
}

} // namespace
