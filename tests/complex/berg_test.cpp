// The landscape window: its settings, making a landscape and the fill.
#include "complex/Berg.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/DreiD.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateilisten.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <set>

using namespace kx;

namespace {

class BergTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustand() = ShellZustand{};
        shellZustand().farbeFraktalMin = {0, 0, 128};
        shellZustand().farbeFraktalMax = {255, 255, 0};
        shellZustand().farbeHintergrundGrafik = {255, 255, 255};
    }
};

// The colours in the picture.
std::set<QRgb> bildfarben(const QImage& b)
{
    std::set<QRgb> s;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            s.insert(b.pixel(x, y) | 0xFF000000u);
    return s;
}

} // namespace

// A stand-in of the input window of solids of revolution, shown: y = sqr(x)
// on [0, 7] about the x axis, over a whole turn, with the given numbers of
// meridian steps (box 3) and circle steps (box 6).
namespace {
void bergRotationsfensterZeigen(const QString& laengs, const QString& quer)
{
    Fenstereintrag e;
    e.name = QStringLiteral("Form73");
    e.titelDe = QStringLiteral("Rotation");
    e.fabrik = [laengs, quer] {
        auto* w = new QWidget;
        const std::map<int, QString> werte{{1, QStringLiteral("0")}, {2, QStringLiteral("7")}, {3, laengs},
                                           {4, QStringLiteral("0")}, {5, QStringLiteral("6,28")}, {6, quer},
                                           {7, QStringLiteral("f(x)=sqr(x)")}};
        for (const auto& [n, t] : werte) {
            auto* l = new QLineEdit(t, w);
            l->setObjectName(QStringLiteral("Text%1").arg(n));
        }
        auto* o = new QRadioButton(w);
        o->setObjectName(QStringLiteral("Option1"));
        o->setChecked(true);
        return w;
    };
    Fensterregister::instanz().eintragen(e);
    Fensterregister::instanz().zeigen(QStringLiteral("Form73"));
}
} // namespace

TEST_F(BergTest, StartwerteUndBeschriftungen)
{
    Berg b;
    EXPECT_EQ(b.hScroll(8)->value(), 4);
    EXPECT_EQ(b.hScroll(9)->value(), 120);
    EXPECT_EQ(b.label(6)->text(), QStringLiteral(" 32"));
    EXPECT_EQ(b.label(7)->text(), QStringLiteral(" 20"));
    EXPECT_EQ(b.label(8)->text(), QStringLiteral(" 40"));
    EXPECT_EQ(b.label(25)->text(), QStringLiteral(" 20"));
    EXPECT_TRUE(b.option(1)->isChecked());
    EXPECT_EQ(b.option(6), nullptr);
    EXPECT_EQ(b.gitterFaktor(), 0);
    const std::tuple<int, int, QString> faelle[] = {
        {8, 1, " 4"}, {8, 5, " 64"}, {9, 0, "-100"}, {9, 200, " 100"}, {10, 0, " 0"}, {11, 100, " 100"}};
    const std::map<int, int> wertLabel{{8, 6}, {9, 7}, {10, 8}, {11, 25}};
    for (const auto& [n, wert, text] : faelle) {
        b.hScroll(n)->setValue(wert);
        EXPECT_EQ(b.label(wertLabel.at(n))->text(), text) << n;
    }
}

TEST_F(BergTest, LandschaftSetztDrehenUndVerschiebenZurueck)
{
    Berg b;
    b.hScroll(2)->setValue(80);
    b.text(8)->setText(QStringLiteral("1"));
    for (int n : {1, 3, 7})
        b.hScroll(n)->setValue(30);
    b.vorschauFestschreiben();
    for (int n : {4, 5, 6})
        b.hScroll(n)->setValue(16);
    b.command(13)->click();
    EXPECT_EQ(b.motor().modell().anzahlStrecken(), 2048);
    EXPECT_EQ(b.gitterFaktor(), 1);
    for (int n : {1, 3, 7, 4, 5, 6})
        EXPECT_EQ(b.hScroll(n)->value(), 0) << n;
    EXPECT_EQ(b.hScroll(2)->value(), 80);
    EXPECT_EQ(b.text(8)->text(), QStringLiteral("1"));
    EXPECT_EQ(b.motor().ansicht().festWert, (std::array<int, 3>{0, 0, 0}));

    const std::pair<int, int> groessen[] = {{1, 32}, {5, 8192}, {3, 512}};
    for (auto [g, strecken] : groessen) {
        b.hScroll(8)->setValue(g);
        b.command(13)->click();
        EXPECT_EQ(b.motor().modell().anzahlStrecken(), strecken);
    }
}

TEST_F(BergTest, AusmalenVorDerErstenLandschaftMaltKeineFlaeche)
{
    Berg b;
    b.command(14)->click();
    EXPECT_EQ(bildfarben(b.canvas()->bild()).size(), 1u);
    b.check1()->click();
    b.command(14)->click();
    const std::set<QRgb> mitKreuz = bildfarben(b.canvas()->bild());
    EXPECT_EQ(mitKreuz.size(), 2u);
    EXPECT_TRUE(mitKreuz.count(qRgb(127, 127, 127)));

    // After a landscape the faces come in their colours.
    b.command(13)->click();
    b.command(14)->click();
    EXPECT_GT(bildfarben(b.canvas()->bild()).size(), 20u);
}

TEST_F(BergTest, DrahtdateiHinUndHerMitDemDreiDFenster)
{
    QTemporaryDir dir;
    Berg b;
    b.hScroll(8)->setValue(1);
    b.command(13)->click();
    b.dateilisten()->setzeOrdner(dir.path());
    b.dateilisten()->name()->setText(QStringLiteral("berg"));
    b.option(4)->setChecked(true);
    b.dateiSpeichern();
    const std::optional<Drahtdatei> d = drahtdateiLesen(dir.filePath(QStringLiteral("berg.drt")));
    ASSERT_TRUE(d.has_value());
    ASSERT_EQ(d->strecken.size(), 32u);
    int leer = 0;
    for (const Strecke& s : d->strecken)
        leer += s.a.x == 0 && s.a.y == 0 && s.a.z == 0 && s.b.x == 0 && s.b.y == 0 && s.b.z == 0;
    EXPECT_EQ(leer, 8);

    DreiD dd;
    dd.dateilisten()->setzeOrdner(dir.path());
    dd.dateilisten()->name()->setText(QStringLiteral("berg.drt"));
    dd.dateiLaden();
    EXPECT_EQ(dd.motor().modell().anzahlStrecken(), 32);

    // A model saved in the 3D graph window loads here.
    dd.motor().modell().strecken.clear();
    dd.motor().modell().anhaengen({1, 2, 3}, {4, 5, 6}, 10, 20, 30);
    dd.dateilisten()->name()->setText(QStringLiteral("eins"));
    dd.option(4)->setChecked(true);
    dd.dateiSpeichern();
    b.dateilisten()->name()->setText(QStringLiteral("eins.drt"));
    b.dateiLaden();
    ASSERT_EQ(b.motor().modell().anzahlStrecken(), 1);
    EXPECT_EQ(b.motor().modell().strecken[0].b.z, 6);
    EXPECT_EQ(b.motor().modell().strecken[0].gruen, 20);
}

TEST_F(BergTest, ModellauftraegeOhneDenKomplexen)
{
    Berg b;
    b.command(13)->click();
    blattZustand().modus = QStringLiteral("DDKOMPLEX");
    b.auftragBedienen();
    EXPECT_EQ(blattZustand().modus, QStringLiteral("DDKOMPLEX"));
    EXPECT_EQ(b.motor().modell().anzahlStrecken(), 2048);

    // A solid of revolution from a stand-in of its input window: meridians
    // in the graph colour, circles in the rotation colour, no kind stored.
    bergRotationsfensterZeigen(QStringLiteral("17"), QStringLiteral("19"));
    shellZustand().farbeGraph = {1, 2, 3};
    shellZustand().farbeRotation = {7, 8, 9};
    blattZustand().modus = QStringLiteral("ROTATIONX");
    b.auftragBedienen();
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
    const Streckenmodell& m = b.motor().modell();
    ASSERT_EQ(m.anzahlStrecken(), 682);
    EXPECT_TRUE(m.modellArt.isEmpty());
    // The grid shape stays for the fill.
    EXPECT_GT(m.gitterZellen, 0);
    EXPECT_TRUE(m.versatzpunkte.empty());
    EXPECT_EQ(m.strecken.front().rot, 1);
    EXPECT_EQ(m.strecken.back().rot, 7);
    Fensterregister::instanz().schliessen(QStringLiteral("Form73"));
}

TEST_F(BergTest, ZuFeinesGitterWirdGemeldetFeinesBisZurGrenzeGebaut)
{
    // A stand-in of the z = f(x,y) window with its boxes' names.
    QString schritt;
    Fenstereintrag e;
    e.name = QStringLiteral("DDGRAF");
    e.titelDe = QStringLiteral("z = f(x,y)");
    e.fabrik = [&schritt] {
        auto* w = new QWidget;
        const std::map<int, QString> werte{{1, schritt}, {2, "20"}, {3, schritt}, {4, "1"},
                                           {5, "10"},    {6, "-20"}, {8, "-20"},  {9, "20"}};
        for (const auto& [n, t] : werte) {
            auto* l = new QLineEdit(t, w);
            l->setObjectName(QStringLiteral("Text%1").arg(n));
        }
        return w;
    };
    Fensterregister::instanz().eintragen(e);
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    QStringList meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    Berg b;
    b.command(13)->click();
    ASSERT_EQ(b.motor().modell().anzahlStrecken(), 2048);

    for (const char* s : {"0,00001", "0.001"}) {
        schritt = QString::fromLatin1(s);
        Fensterregister::instanz().zeigen(QStringLiteral("DDGRAF"));
        blattZustand().modus = QStringLiteral("DDGRAF");
        b.auftragBedienen();
        EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
        b.command(14)->click();
        Fensterregister::instanz().schliessen(QStringLiteral("DDGRAF"));
    }
    // Four million steps a side: refused, the landscape stays until the
    // grid of 40,000 steps a side is built up to the cap.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], gitterZuFeinText());
    EXPECT_EQ(b.motor().modell().anzahlStrecken(), 9999);
    EXPECT_GT(b.motor().modell().gitterZellen, 0);
    setzeNachrichtenersatz({});
}

TEST_F(BergTest, DruckZeigtDasSchraegbildInJederAnsicht)
{
    Berg b;
    b.motor().modell().anhaengen({1, 2, 3}, {4, 2, 3}, 10, 20, 30);
    b.option(2)->click();
    b.hScroll(2)->setValue(50);
    AufzeichnungsCanvas c;
    b.drahtDrucken(c);
    const auto linien = c.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_EQ(linien.size(), 1u);
    // Oblique: x + 0.36 y, z + 0.36 y, then on the page at (X + 20, 20 - Y).
    EXPECT_NEAR(linien[0].a.x(), 1 + 0.72 + 20, 1e-9);
    EXPECT_NEAR(linien[0].a.y(), 20 - (3 + 0.72), 1e-9);
    EXPECT_NEAR(linien[0].b.x(), 4 + 0.72 + 20, 1e-9);
    EXPECT_EQ(linien[0].farbe, QColor(10, 20, 30));
    EXPECT_EQ(linien[0].strichbreite, 2);
}

// Both wire-model windows: the shift labels start as "X: 0", and the file
// panel shows its folder "Draht" in the tree when it first opens, also below
// many other folders.
// Loading a wire-model file moves the shift and zoom bars to the file's
// values, and their labels show them, in both windows that read the file.
TEST_F(BergTest, GeladeneVerschiebungStehtInDenLabels)
{
    QTemporaryDir dir;
    std::vector<Strecke> strecken(1);
    strecken[0].a = strecken[0].aAusgang = {0, 0, 0};
    strecken[0].b = strecken[0].bAusgang = {1, 0, 0};
    ASSERT_TRUE(drahtdateiSchreiben(dir.filePath(QStringLiteral("weg.drt")), strecken, {-1.5, 2.5, 0}, {0, 0, 0}, 100));
    auto pruefen = [&](auto& w) {
        w.dateilisten()->setzeOrdner(dir.path());
        w.dateilisten()->name()->setText(QStringLiteral("weg.drt"));
        w.dateiLaden();
        EXPECT_EQ(w.hScroll(4)->value(), -12);
        EXPECT_EQ(w.hScroll(5)->value(), 20);
        EXPECT_EQ(w.label(15)->text(), QStringLiteral("X: -1.5"));
        EXPECT_EQ(w.label(16)->text(), QStringLiteral("Y: 2.5"));
        EXPECT_EQ(w.label(17)->text(), QStringLiteral("Z: 0"));
        EXPECT_EQ(w.label(18)->text(), QStringLiteral("Zoom: 2.00"));
    };
    {
        SCOPED_TRACE("Berg");
        Berg b;
        pruefen(b);
    }
    SCOPED_TRACE("DreiD");
    DreiD d;
    pruefen(d);
}

TEST_F(BergTest, VersatzlabelsUndOrdnerbaumBeimOeffnen)
{
    kxtest::Arbeitsordner ordner;
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(QDir(ordner.pfad()).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    auto pruefen = [&](auto& w) {
        EXPECT_EQ(w.label(15)->text(), QStringLiteral("X: 0"));
        EXPECT_EQ(w.label(16)->text(), QStringLiteral("Y: 0"));
        EXPECT_EQ(w.label(17)->text(), QStringLiteral("Z: 0"));
        // The folders are read while the panel is still hidden.
        w.show();
        ASSERT_TRUE(w.dateilisten()->setzeOrdner(drahtOrdner()));
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 500)
            QApplication::processEvents();
        w.dateiZeigen();
        EXPECT_EQ(w.dateilisten()->ordner(), drahtOrdner());
        QTreeView* baum = w.dateilisten()->verzeichnis();
        EXPECT_TRUE(kxtest::warteBis([baum] {
            const QRect r = baum->visualRect(baum->currentIndex());
            // Its row within the view, its name from the start (the column
            // is as wide as the longest name and scrolls sideways).
            const QRect v = baum->viewport()->rect();
            return r.isValid() && r.top() >= v.top() && r.bottom() <= v.bottom() && v.contains(r.topLeft());
        })) << baum->visualRect(baum->currentIndex()).y();
    };
    {
        Berg b;
        pruefen(b);
    }
    DreiD d;
    pruefen(d);
}

// "Ausmalen" shades the model on show by its own cells: a solid built here
// as in a window that never made a landscape, a landscape read from a file
// on its own grid whatever landscape came last; a model read from a file
// that is no landscape is refused with a word and the picture stays.
TEST_F(BergTest, AusmalenNachDenZellenDesGezeigtenModells)
{
    Fensterregister::instanz().zuruecksetzen();
    bergRotationsfensterZeigen(QStringLiteral("9"), QStringLiteral("8"));
    QStringList meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });

    Berg frisch;
    blattZustand().modus = QStringLiteral("ROTATIONX");
    frisch.auftragBedienen();
    frisch.command(14)->click();
    const QImage koerper = frisch.canvas()->bild().copy();
    EXPECT_GT(bildfarben(koerper).size(), 20u);

    Berg b;
    b.hScroll(8)->setValue(2);
    b.command(13)->click();
    blattZustand().modus = QStringLiteral("ROTATIONX");
    b.auftragBedienen();
    b.command(14)->click();
    EXPECT_EQ(b.canvas()->bild(), koerper);

    QTemporaryDir dir;
    b.dateilisten()->setzeOrdner(dir.path());
    b.option(4)->setChecked(true);
    b.hScroll(8)->setValue(1);
    b.command(13)->click();
    b.command(14)->click();
    const QImage landschaft = b.canvas()->bild().copy();
    b.dateilisten()->name()->setText(QStringLiteral("berg"));
    b.dateiSpeichern();
    b.hScroll(8)->setValue(3);
    b.command(13)->click();
    b.dateilisten()->name()->setText(QStringLiteral("berg.drt"));
    b.dateiLaden();
    b.command(14)->click();
    EXPECT_EQ(b.canvas()->bild(), landschaft);

    // An 8 x 8 grid saved in the 3D graph window.
    DreiD dd;
    GitterEingaben g{QStringLiteral("z = x*y/4")};
    g.xmin = g.ymin = -4;
    g.xmax = g.ymax = 4;
    kxtest::dgrafBauen(dd.motor().modell(), g, 9999);
    ASSERT_EQ(dd.motor().modell().gitterZellen, 64);
    dd.dateilisten()->setzeOrdner(dir.path());
    dd.dateilisten()->name()->setText(QStringLiteral("gitter"));
    dd.option(4)->setChecked(true);
    dd.dateiSpeichern();
    b.dateilisten()->name()->setText(QStringLiteral("gitter.drt"));
    b.dateiLaden();
    ASSERT_EQ(b.motor().modell().anzahlStrecken(), 144);
    const QImage draht = b.canvas()->bild().copy();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    b.command(14)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], nurLandschaftenText());
    EXPECT_EQ(b.canvas()->bild(), draht);
    setzeNachrichtenersatz({});
    Fensterregister::instanz().zuruecksetzen();
}

// No name before the extension the panel adds: the user is asked for one,
// for a model and for a picture, and nothing is written.
TEST_F(BergTest, OhneNamenWirdNachDemNamenGefragt)
{
    QStringList meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.windowTitle() + QStringLiteral(": ") + box.text();
        return QMessageBox::Ok;
    });
    QTemporaryDir dir;
    Berg b;
    b.command(13)->click();
    b.dateilisten()->setzeOrdner(dir.path());
    for (const int art : {4, 5}) {
        b.option(art)->setChecked(true);
        for (const char* n : {"", "   ", ".drt", "  .bmp"}) {
            SCOPED_TRACE(std::to_string(art) + " '" + n + "'");
            meldungen.clear();
            b.dateilisten()->name()->setText(QString::fromLatin1(n));
            b.dateiSpeichern();
            EXPECT_EQ(meldungen, QStringList{QStringLiteral("Speichern: Bitte geben Sie einen Dateinamen ein.")});
        }
    }
    setzeNachrichtenersatz({});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
