// The sheet buttons of the topic windows: copy by the number of open sheets,
// the dialogs they show, and the new coordinate system on the ticked sheets.
#include "analyse_testhilfe.h"

#include "analysis/Blattknoepfe.h"
#include "render/Canvas.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "termui/Eingabeleiste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

using namespace kx;
using namespace kxtest;

namespace {

// Each test starts with "alt" on the clipboard and " y = 2·x" in the input bar, so a copy either
// replaces the old text or must clear it.
class BlattknoepfeTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        // Something old on the clipboard that every copy must remove.
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        eingabeTextSetzen(QStringLiteral(" y = 2\u00B7x"));
    }

    // A null clipboard payload, or one with neither text nor image, counts as empty; the leftover
    // "alt" counts as not empty.
    static bool ablageLeer()
    {
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        return !d || (!d->hasText() && !d->hasImage());
    }
};

// With no sheet open, each copy variant returns Nichts, clears the clipboard and opens no Form29.
TEST_F(BlattknoepfeTest, KopierenOhneOffenesBlattLaesstDieAblageLeer)
{
    for (Kopierart art : {Kopierart::A, Kopierart::B, Kopierart::C}) {
        // "alt" is put back on every pass, so each variant must clear the clipboard by itself.
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        EXPECT_EQ(blattKopieren(art), Kopierergebnis::Nichts);
        EXPECT_TRUE(ablageLeer());
        EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Form29")), nullptr);
    }
}

TEST_F(BlattknoepfeTest, KopierenMitEinemBlattNimmtSeinBild)
{
    // One open sheet, number 3: every variant copies its canvas picture, and only A and C add the
    // input-bar text.
    KoordinatensystemAnlegen(3);
    ASSERT_EQ(offeneBlaetter(), QList<int>{3});
    const QImage bild3 = BlattFenster::offen(3)->canvas()->bild();
    const struct {
        Kopierart art;
        bool mitText;
    } faelle[] = {{Kopierart::A, true}, {Kopierart::B, false}, {Kopierart::C, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.art));
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        EXPECT_EQ(blattKopieren(fall.art), Kopierergebnis::Kopiert);
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->hasImage());
        // The clipboard image is converted to the canvas picture's format first, so only the
        // pixels are compared.
        EXPECT_EQ(qvariant_cast<QImage>(d->imageData()).convertToFormat(bild3.format()), bild3);
        EXPECT_EQ(d->hasText(), fall.mitText);
        if (fall.mitText) {
            EXPECT_EQ(d->text(), QString::fromUtf8(" y = 2\u00B7x"));
        }
    }
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Form29")), nullptr);
}

TEST_F(BlattknoepfeTest, KopierenMitZweiBlaetternZeigtDenDialog)
{
    // With two sheets open, no variant copies anything: each returns Dialog, shows Form29 and
    // leaves the clipboard empty.
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(2);
    for (Kopierart art : {Kopierart::A, Kopierart::B, Kopierart::C}) {
        // Form29 is closed before each pass, so its visibility afterwards shows that this variant
        // opened it.
        Fensterregister::instanz().schliessen(QStringLiteral("Form29"));
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        EXPECT_EQ(blattKopieren(art), Kopierergebnis::Dialog);
        EXPECT_TRUE(sichtbar(QStringLiteral("Form29")));
        EXPECT_TRUE(ablageLeer());
    }
}

TEST_F(BlattknoepfeTest, KopierknopfVonForm10)
{
    KoordinatensystemAnlegen(3);
    Form10* f = form10Oeffnen();
    // Form10's command 20 copies the single open sheet together with the input text, like variants
    // A and C.
    f->command(20)->click();
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->hasImage());
    EXPECT_EQ(d->text(), QString::fromUtf8(" y = 2\u00B7x"));
}

// Each sheet holds three objects, its coordinate system plus FX and FX1; the ticked sheets 1 and 2
// drop back to one "KS" object, while unticked sheet 3 keeps its three.
TEST_F(BlattknoepfeTest, KoordinatensystemStartetDieAngehaktenBlaetterNeu)
{
    Form10* f = form10Oeffnen();
    Form59* tafel = Form59::offen();
    ASSERT_NE(tafel, nullptr);
    for (int s : {1, 2, 3}) {
        KoordinatensystemAnlegen(s);
        BlattObjektAnhaengen(s, QStringLiteral("FX"));
        BlattObjektAnhaengen(s, QStringLiteral("FX1"));
    }
    tafel->setzeAngehakt(1, true);
    tafel->setzeAngehakt(2, true);
    tafel->setzeAngehakt(3, false);
    // The window is hidden first, so the visibility check below shows that the click brings it
    // back.
    f->hide();

    mausKlick(f->command(8), Qt::LeftButton);
    const BlattObjekte& t = blattZustand().blattObjekte;
    for (int s : {1, 2}) {
        EXPECT_EQ(t.anzahl(s), 1) << s;
        EXPECT_EQ(t.art(s, 1), "KS") << s;
    }
    EXPECT_EQ(t.anzahl(3), 3);
    // The window comes back in front of the sheets.
    EXPECT_TRUE(f->isVisible());
    // A left click does not open the colour palette.
    EXPECT_FALSE(sichtbar(QStringLiteral("farbe")));
}

TEST_F(BlattknoepfeTest, RechtsklickAufKoordinatensystemZeichnetNichts)
{
    Form10* f = form10Oeffnen();
    KoordinatensystemAnlegen(1);
    BlattObjektAnhaengen(1, QStringLiteral("FX"));
    // A right click only opens the palette aimed at "KS"; sheet 1 keeps its two objects.
    mausKlick(f->command(8), Qt::RightButton);
    EXPECT_TRUE(sichtbar(QStringLiteral("farbe")));
    EXPECT_EQ(farbpalettenZiel(), "KS");
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
}

// A palette that has its label gets the target at once.
TEST_F(BlattknoepfeTest, PaletteMitLabelZeigtDasZiel)
{
    // The "farbe" entry is registered again with a factory that builds a bare widget holding a
    // Label1, so the label's text shows the target given by farbpaletteZeigen: "f\"(x)" for
    // Ableitung2.
    Fenstereintrag e = *Fensterregister::instanz().eintrag(QStringLiteral("farbe"));
    e.fabrik = [] {
        auto* w = new QWidget;
        (new QLabel(w))->setObjectName(QStringLiteral("Label1"));
        return w;
    };
    Fensterregister::instanz().eintragen(e);
    farbpaletteZeigen(Farbziel::Ableitung2);
    QWidget* w = Fensterregister::instanz().offen(QStringLiteral("farbe"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), "f\"(x)");
}

TEST_F(BlattknoepfeTest, DialogeDerKnoepfe)
{
    const struct {
        std::function<void()> knopf;
        const char* fenster;
    } faelle[] = {
        {[] { ablageZeigen(); }, "ablage"},
        {[] { speichernZeigen(Dialogart::F); }, "Speichneu"},
        {[] { speichernZeigen(Dialogart::S); }, "Speichneu"},
        {[] { druckenZeigen(Dialogart::F); }, "Form39"},
        {[] { druckenZeigen(Dialogart::S); }, "Form39"},
    };
    // Each window is closed before its button is called, so its visibility shows the call opened
    // it; the F and S variants share one window.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        const QString name = QString::fromUtf8(fall.fenster);
        Fensterregister::instanz().schliessen(name);
        fall.knopf();
        EXPECT_TRUE(sichtbar(name));
    }
}

// Other windows wire the same buttons with their own variants.
TEST_F(BlattknoepfeTest, KnoepfeEinesAnderenFensters)
{
    // A test-only Form36 wires Blattknoepfe to its own buttons with copy variant B and
    // coordinate-system variant L; the buttons are looked up later by object name.
    Fenstereintrag e;
    e.name = QStringLiteral("Form36");
    e.fabrik = [] {
        auto* w = new QWidget;
        auto* kopieren = new QPushButton(w);
        kopieren->setObjectName(QStringLiteral("Command20"));
        auto* ks = new QPushButton(w);
        ks->setObjectName(QStringLiteral("Command1"));
        auto* knoepfe = new Blattknoepfe(w);
        knoepfe->kopieren(kopieren, Kopierart::B);
        knoepfe->koordinatensystem(ks, KsArt::L);
        return w;
    };
    Fensterregister::instanz().eintragen(e);
    QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Form36"));
    KoordinatensystemAnlegen(2);
    BlattObjektAnhaengen(2, QStringLiteral("FX"));
    // Sheet 2 is ticked and holds two objects, its coordinate system and FX.
    Form59::laden()->setzeAngehakt(2, true);

    // Variant B puts only the picture on the clipboard, no text.
    w->findChild<QPushButton*>(QStringLiteral("Command20"))->click();
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->hasImage());
    EXPECT_FALSE(d->hasText());

    // Variant L: the right button does nothing, a click starts the sheet afresh.
    auto* ks = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    mausKlick(ks, Qt::RightButton);
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("farbe")), nullptr);
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(2), 2);
    // A left click starts ticked sheet 2 afresh, so it goes from two objects to one.
    ks->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(2), 1);
}

} // namespace
