// The colour window: selecting elements, the bars, the swatches, the covered
// list and saving the profile.
#include "settings/Farbelemente.h"
#include "settings/Farbfeld.h"
#include "settings/frmScrollBars.h"
#include "common/Cp1252.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <cerrno>

using namespace kx;

namespace {

// Each test starts from a reset shell state that holds the standard profile. Every message box
// that goes through the replacement hook has its text appended to meldungen and is answered with
// Ok.
class FarbfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the standard profile is set, so colours that a previous test
        // stored cannot carry over.
        shellZustandZuruecksetzen();
        standardProfilSetzen(shellZustand());
        // The hook captures this, so TearDown has to remove it before the fixture and its
        // meldungen are gone.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // Clearing the hook before the reset keeps a later message box from appending to the
        // meldungen of a destroyed fixture.
        setzeNachrichtenersatz({});
        shellZustandZuruecksetzen();
    }

    // Reads bars 0, 1 and 2 as the r, g and b parts of a Farbe, in that order.
    static Farbe balken(const frmScrollBars& w)
    {
        return {w.balken(0)->value(), w.balken(1)->value(), w.balken(2)->value()};
    }
    // The bars are set one at a time. With an element selected, each setValue already writes that
    // element, as the bar tests below show.
    static void balkenSetzen(frmScrollBars& w, const Farbe& f)
    {
        w.balken(0)->setValue(f.r);
        w.balken(1)->setValue(f.g);
        w.balken(2)->setValue(f.b);
    }
    // The nodes whose key is an element's key.
    static int elementKnoten(const QTreeWidget* baum)
    {
        // Collects the keys of all colour elements as Latin-1 strings, to compare them with the
        // keys stored in the tree.
        QStringList schluessel;
        for (const Farbelement& e : farbelemente())
            schluessel << QString::fromLatin1(e.schluessel);
        int n = 0;
        // QTreeWidgetItemIterator takes a non-const tree, hence the const_cast. It visits every
        // node, children included.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(baum)); *it; ++it)
            n += schluessel.contains((*it)->data(0, Qt::UserRole).toString()) ? 1 : 0;
        return n;
    }

    kxtest::Arbeitsordner home;
    QStringList meldungen;
};

TEST_F(FarbfensterTest, ElementLadenUndSchreiben)
{
    ShellZustand& z = shellZustand();
    z.farbeKoordinatensystem = {10, 20, 30};
    z.farbeVektorHilfslinien = {1, 2, 3};
    frmScrollBars w;
    EXPECT_EQ(elementKnoten(w.baum()), 47);
    EXPECT_EQ(w.wertLabel(0)->text(), "0");

    // Before any selection a bar changes only the preview and the label.
    const ShellZustand vorher = z;
    // With nothing selected, bar 0 set to 99 gives the label "99" and the preview {99, 0, 0},
    // while the whole shell state still equals the copy taken before.
    w.balken(0)->setValue(99);
    EXPECT_EQ(w.wertLabel(0)->text(), "99");
    EXPECT_EQ(w.vorschau()->farbe(), (Farbe{99, 0, 0}));
    EXPECT_EQ(z, vorher);

    // The group with the trailing blank loads nothing and takes no bar move.
    w.knotenKlicken(QStringLiteral("Koordinatensystem "));
    // "Koordinatensystem " with a trailing blank is a different node from "Koordinatensystem". The
    // bars keep {99, 0, 0}, and bar 1 moved to 77 writes nothing.
    EXPECT_EQ(balken(w), (Farbe{99, 0, 0}));
    w.balken(1)->setValue(77);
    EXPECT_EQ(z, vorher);

    w.knotenKlicken(QStringLiteral("Koordinatensystem"));
    EXPECT_EQ(balken(w), (Farbe{10, 20, 30}));
    EXPECT_EQ(w.wertLabel(2)->text(), "30");
    EXPECT_EQ(z.farbeKoordinatensystem, (Farbe{10, 20, 30}));  // loading writes nothing back

    w.knotenKlicken(QStringLiteral("Vektoren Hilfslinien"));
    EXPECT_EQ(balken(w), (Farbe{1, 2, 3}));
    // Only the selected element receives the move. Blue set to 200 gives {1, 2, 200} for the guide
    // lines, while the coordinate system keeps {10, 20, 30}.
    w.balken(2)->setValue(200);
    EXPECT_EQ(z.farbeVektorHilfslinien, (Farbe{1, 2, 200}));
    EXPECT_EQ(z.farbeKoordinatensystem, (Farbe{10, 20, 30}));
    EXPECT_EQ(w.vorschau()->farbe(), (Farbe{1, 2, 200}));
}

// A swatch may show one colour and set a slightly different one. Shown 127 is set as 128 and 191
// as 192, while 0 and 255 stay as they are. For example, swatch 12 shows {255, 127, 0} and sets
// {255, 128, 0}. One click updates the stored colour, the bars and the preview together.
TEST_F(FarbfensterTest, MusterSetzenIhreWerte)
{
    frmScrollBars w;
    w.knotenKlicken(QStringLiteral("Graph"));
    const struct {
        int bild;
        Farbe gezeigt;
        Farbe gesetzt;
    } faelle[] = {
        {2, {127, 127, 127}, {128, 128, 128}},
        {3, {191, 191, 191}, {192, 192, 192}},
        {4, {255, 0, 0}, {255, 0, 0}},
        {12, {255, 127, 0}, {255, 128, 0}},
        {17, {191, 255, 0}, {192, 255, 0}},
        {19, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bild);
        EXPECT_EQ(w.muster(f.bild)->farbe(), f.gezeigt);
        // Emitting the swatch's geklickt signal directly stands in for a mouse click.
        emit w.muster(f.bild)->geklickt();
        EXPECT_EQ(shellZustand().farbeGraph, f.gesetzt);
        EXPECT_EQ(balken(w), f.gesetzt);
        EXPECT_EQ(w.vorschau()->farbe(), f.gesetzt);
    }
}

// Stored parts outside 0..255 are clamped only on the bars: 300 becomes 255, -5 becomes 0, and
// 70000 becomes 255.
TEST_F(FarbfensterTest, GespeicherteWerteAusserhalbDesBereichs)
{
    ShellZustand& z = shellZustand();
    z.farbeRaster = {300, -5, 128};
    z.farbeHtmlHintergrund = {255, 0, 70000};
    frmScrollBars w;
    w.knotenKlicken(QStringLiteral("Raster"));
    EXPECT_EQ(balken(w), (Farbe{255, 0, 128}));
    EXPECT_EQ(w.wertLabel(0)->text(), "255");
    w.knotenKlicken(QStringLiteral("HTML-Hintergrund"));
    EXPECT_EQ(balken(w), (Farbe{255, 0, 255}));
    // Loading alone changes nothing stored.
    EXPECT_EQ(z.farbeRaster, (Farbe{300, -5, 128}));
}

TEST_F(FarbfensterTest, EnglischerBaum)
{
    ShellZustand& z = shellZustand();
    kxtest::spracheSetzen(QStringLiteral("english"));
    z.farbeRaster = {5, 6, 7};
    frmScrollBars w;
    EXPECT_EQ(w.windowTitle(), "Colors");
    EXPECT_EQ(elementKnoten(w.baum()), 44);
    // These German-only texts have no node in the English tree, so knoten returns nullptr for each
    // of them.
    for (const char* t : {"Formel-Fenster", "Formel-Hintergrund", "Ergebnisse", "Terme vereinfachen", "Raster"})
        EXPECT_EQ(w.knoten(QString::fromUtf8(t)), nullptr) << t;
    // "Grid" is bound to the same farbeRaster that the German "Raster" node edits.
    w.knotenKlicken(QStringLiteral("Grid"));
    EXPECT_EQ(balken(w), (Farbe{5, 6, 7}));
    w.balken(1)->setValue(66);
    EXPECT_EQ(z.farbeRaster, (Farbe{5, 66, 7}));
}

// The covered list holds 40 entries. Choosing one of its entries never changes which tree element
// is current.
TEST_F(FarbfensterTest, VerdeckteListe)
{
    ShellZustand& z = shellZustand();
    z.farbeSeite = {11, 12, 13};
    z.farbeAnzeigefelder = {21, 22, 23};
    z.farbeGraph = {1, 1, 1};
    frmScrollBars w;
    ASSERT_EQ(w.liste1()->count(), 40);
    w.knotenKlicken(QStringLiteral("Graph"));

    // The ASSERT inside the lambda returns only from the lambda, not from the test.
    auto waehlen = [&w](const char* text) {
        const QList<QListWidgetItem*> l = w.liste1()->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1);
        w.liste1()->setCurrentItem(l.first());
    };
    waehlen("Seite gestalten");
    EXPECT_EQ(balken(w), (Farbe{11, 12, 13}));
    EXPECT_EQ(z.farbeGraph, (Farbe{1, 1, 1}));
    EXPECT_EQ(w.aktuellesElement(), "Graph");
    w.balken(0)->setValue(50);
    EXPECT_EQ(z.farbeSeite, (Farbe{50, 12, 13}));
    // One move of bar 0 to 50 writes {50, 12, 13} into both the page colour and Graph.
    EXPECT_EQ(z.farbeGraph, (Farbe{50, 12, 13}));

    // "Anzeigefelder Ergebnisse" only loads.
    waehlen("Anzeigefelder Ergebnisse");
    EXPECT_EQ(balken(w), (Farbe{21, 22, 23}));
    w.balken(2)->setValue(99);
    EXPECT_EQ(z.farbeAnzeigefelder, (Farbe{21, 22, 23}));
    // "Anzeigefelder Ergebnisse" loaded {21, 22, 23}. Blue set to 99 then reaches only Graph,
    // which becomes {21, 22, 99}.
    EXPECT_EQ(z.farbeGraph, (Farbe{21, 22, 99}));

    // Another entry does nothing at all.
    waehlen("Balken");
    // "Balken" neither loads nor resets, so the bars keep the last values.
    EXPECT_EQ(balken(w), (Farbe{21, 22, 99}));

    // The page colour has its own node in the tree as well.
    w.knotenKlicken(QStringLiteral("Seite gestalten"));
    // The node loads {50, 12, 13}, the page colour as it was written through the covered list
    // earlier.
    EXPECT_EQ(balken(w), (Farbe{50, 12, 13}));
    balkenSetzen(w, {7, 8, 9});
    EXPECT_EQ(z.farbeSeite, (Farbe{7, 8, 9}));
}

TEST_F(FarbfensterTest, SpeichernSchreibtDasProfil)
{
    ShellZustand& z = shellZustand();
    z.profilPfad = home.datei(QStringLiteral("Kurvanix.pro"));
    ASSERT_TRUE(ProfilSchreiben(z.profilPfad, z));
    const QByteArray alt = kxtest::dateiBytes(z.profilPfad);

    frmScrollBars w;
    w.knotenKlicken(QStringLiteral("Raster"));
    balkenSetzen(w, {12, 34, 56});
    {
        // A profile that cannot be written: the message, and the old file stays.
        kxtest::Schreibfehler fehler(kxtest::Stufe::Leeren, ENOSPC);
        EXPECT_FALSE(w.speichern());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().startsWith("Die Einstellungen konnten nicht gespeichert werden."));
        EXPECT_EQ(kxtest::dateiBytes(z.profilPfad), alt);
    }
    EXPECT_TRUE(w.speichern());
    std::vector<std::string> zeilen;
    ASSERT_TRUE(readLines(z.profilPfad, zeilen));
    ASSERT_EQ(zeilen.size(), 239u);
    EXPECT_EQ(zeilen[83], " 12 ");
    EXPECT_EQ(zeilen[84], " 34 ");
    EXPECT_EQ(zeilen[85], " 56 ");
    // Reading the file into a fresh state shows that the saved grid colour comes back unchanged.
    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(z.profilPfad, gelesen));
    EXPECT_EQ(gelesen.farbeRaster, (Farbe{12, 34, 56}));
}

} // namespace
