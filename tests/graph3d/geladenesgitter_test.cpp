// A wire model read from a file is shaded and exported on the grid its own
// segments show, never on the grid of the model shown before; a model whose
// segments show no grid is not shaded, and the user is told why.
#include "graph3d_testhilfe.h"

#include "common/Arbeitsordner.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "render/Ausgabeziele.h"
#include "sheets/Dateilisten.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>
#include <string_view>
#include <utility>

using namespace kx;
using namespace kxtest;

namespace {

GitterEingaben sattelEingaben(double schritt)
{
    GitterEingaben e{QStringLiteral("z = x*y/8"), -8, 8, -8, 8, schritt, -8, 8, schritt, {0, 0, 255}, {255, 0, 0}};
    return e;
}

} // namespace

// The builders' models, their grid shape forgotten, get it back from their
// segments; models that are no whole grid get none.
TEST(Gittererkennung, GitterAusDenStrecken)
{
    struct Fall {
        const char* name;
        std::function<bool(Streckenmodell&)> bauen;
        bool gitter;
    };
    auto gitterBau = [](GitterEingaben e, int hoechstzahl = 9999) {
        return [e, hoechstzahl](Streckenmodell& m) {
            kxtest::dgrafBauen(m, e, hoechstzahl);
            return true;
        };
    };
    GitterEingaben fein = sattelEingaben(0.5);
    GitterEingaben schmal = sattelEingaben(1);
    schmal.ymin = -2;
    schmal.ymax = 3;
    schmal.ySchritt = 0.25;
    GitterEingaben vonOben = schmal;
    vonOben.zeilenVonOben = true;
    GitterEingaben luecken = sattelEingaben(1);
    luecken.eingabe = QStringLiteral("z = sqr(x)+ln(y)");
    GitterEingaben eineZeile = sattelEingaben(1);
    eineZeile.ymin = 0;
    eineZeile.ymax = 1;
    RotationsEingaben koerper;
    koerper.term = QStringLiteral("f(x) = 1+x/7");
    RotationsEingaben umY = koerper;
    umY.umX = false;
    const Fall faelle[] = {
        {"Sattel, Schritt 1", gitterBau(sattelEingaben(1)), true},
        {"Sattel, Schritt 0,5", gitterBau(fein), true},
        {"schmaler als breit", gitterBau(schmal), true},
        {"Zeilen von oben", gitterBau(vonOben), true},
        // The file writes a segment without a value as a dot at the origin:
        // the cells around it are lost, and with them the grid.
        {"Hoehen ohne Wert", gitterBau(luecken), false},
        {"eine Zeile", gitterBau(eineZeile), true},
        {"komplexer Betrag",
         [](Streckenmodell& m) {
             GitterEingaben e = sattelEingaben(1);
             e.eingabe = QStringLiteral("w = z^2+1");
             DKom(m, e, 9999);
             return true;
         },
         true},
        {"Rotation um x", [koerper](Streckenmodell& m) { return Rotation(m, koerper, 9999); }, true},
        {"Rotation um y", [umY](Streckenmodell& m) { return Rotation(m, umY, 9999); }, true},
        // Cut short by the segment bound: its cross lines are missing.
        {"abgeschnitten", gitterBau(sattelEingaben(1), 400), false},
        {"zwei Strecken",
         [](Streckenmodell& m) {
             m.anhaengen({1, 2, 3}, {0.36, -4, 0.00001}, 113, 0, 142);
             m.anhaengen({-1.5, 0, 2}, {2, 2, 2}, 255, 10, 0);
             return true;
         },
         false},
        {"eine Querstrecke verlegt",
         [](Streckenmodell& m) {
             kxtest::dgrafBauen(m, sattelEingaben(2), 9999);
             m.strecken.back().bAusgang.z += 0.5;
             return true;
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Streckenmodell gebaut;
        ASSERT_TRUE(f.bauen(gebaut));
        ASSERT_GT(gebaut.anzahlStrecken(), 0);
        // What a file of the model gives back: the numbers as written.
        const std::optional<Drahtdatei> datei = drahtdateiAusZeilen(drahtdateiZeilen(gebaut.strecken, {}, {}, 50));
        ASSERT_TRUE(datei);
        Streckenmodell gelesen;
        gelesen.strecken = datei->strecken;
        EXPECT_EQ(gitterErkennen(gelesen), f.gitter);
        if (f.gitter) {
            EXPECT_EQ(gelesen.gitterZeilen, gebaut.gitterZeilen);
            EXPECT_EQ(gelesen.gitterSpalten, gebaut.gitterSpalten);
            EXPECT_EQ(gelesen.gitterZellen, gebaut.gitterZellen);
        } else {
            EXPECT_EQ(gelesen.gitterZellen, 0);
        }
    }
}

namespace {

class GeladenesModell : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        d = fenster<DreiD>("DreiD");
        ASSERT_NE(d, nullptr);
        d->dateiZeigen();
        ASSERT_TRUE(d->dateilisten()->setzeOrdner(ordner.pfad()));
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    void bauen(const GitterEingaben& e)
    {
        kxtest::dgrafBauen(d->motor().modell(), e, d->motor().hoechstzahl());
        d->ModellZeichnen();
    }
    void speichern(const char* name)
    {
        d->dateilisten()->name()->setText(QString::fromLatin1(name));
        d->option(4)->setChecked(true);
        d->dateiSpeichern();
    }
    void laden(const char* name)
    {
        d->dateilisten()->name()->setText(QString::fromLatin1(name));
        d->dateiLaden();
    }
    QImage bild() const { return d->canvas()->bild().copy(); }

    Arbeitsordner ordner;
    DreiD* d = nullptr;
    QStringList meldungen;
};

} // namespace

// Step 1 saved, step 2 built, step 1 loaded: the fill, the hidden edges and
// the SVG surface are those of the step-1 model as built.
TEST_F(GeladenesModell, WirdAufSeinemEigenenGitterAusgemalt)
{
    bauen(sattelEingaben(1));
    const Streckenmodell gebaut = d->motor().modell();
    d->ausmalenKlick();
    const QImage ausgemalt = bild();
    d->ModellZeichnen();
    d->verdeckteKantenKlick();
    const QImage verdeckt = bild();
    ASSERT_TRUE(d->svgErzeugen(10, false, "0.5"));
    const std::string svg = renderZustand().svgPuffer.text();
    speichern("sattel");

    bauen(sattelEingaben(2));
    laden("sattel");
    ASSERT_EQ(d->motor().modell().anzahlStrecken(), gebaut.anzahlStrecken());
    EXPECT_EQ(d->motor().modell().gitterSpalten, gebaut.gitterSpalten);
    EXPECT_EQ(d->motor().modell().gitterZellen, gebaut.gitterZellen);
    d->ausmalenKlick();
    EXPECT_EQ(bild(), ausgemalt);
    d->ModellZeichnen();
    d->verdeckteKantenKlick();
    EXPECT_EQ(bild(), verdeckt);
    ASSERT_TRUE(d->svgErzeugen(10, false, "0.5"));
    EXPECT_EQ(renderZustand().svgPuffer.text(), svg);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// A loaded model without a grid: every way to its faces says that only the
// models made in the window can be filled, and paints or writes nothing; the
// VRML scene says that the file holds no grid.
TEST_F(GeladenesModell, OhneGitterSagtJederWegZuDenFlaechenWarum)
{
    Streckenmodell m;
    m.anhaengen({1, 2, 3}, {0.36, -4, 0.00001}, 113, 0, 142);
    m.anhaengen({-1.5, 0, 2}, {2, 2, 2}, 255, 10, 0);
    bauen(sattelEingaben(1));
    d->motor().modell().strecken = m.strecken;
    speichern("zwei");
    bauen(sattelEingaben(1));
    laden("zwei");
    ASSERT_EQ(d->motor().modell().anzahlStrecken(), 2);
    EXPECT_EQ(d->motor().modell().gitterZellen, 0);
    const QImage draht = bild();
    renderZustand().svgPuffer.ersetzen("vorher");
    const QString text = QString::fromUtf8("Ausmalen ist nur für die Modelle möglich, die in diesem Fenster erzeugt wurden.");
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Ausmalen", [this] { d->ausmalenKlick(); }},
        {"Verdeckte Kanten", [this] { d->verdeckteKantenKlick(); }},
        {"SVG", [this] { d->svgKlick(); }},
        {"Html", [this] { d->htmlKlick(); }},
        {"als SVG speichern", [this] {
             d->dateilisten()->name()->setText(QStringLiteral("flaeche"));
             d->option(9)->setChecked(true);
             d->dateiSpeichern();
         }},
        {"Druck ausgemalt", [this] {
             d->option(8)->setChecked(true);
             d->druckenKlick();
         }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        meldungen.clear();
        weg();
        EXPECT_EQ(meldungen, QStringList{text});
        EXPECT_EQ(bild(), draht);
        EXPECT_EQ(renderZustand().svgPuffer.text(), "vorher");
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(ordner.pfad()).filePath(QStringLiteral("flaeche.svg"))));

    // The VRML scene needs a grid: the refusal names the file that holds
    // none, in either language, and writes no scene.
    renderZustand().vrmlPuffer.ersetzen("vorher");
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        meldungen.clear();
        d->vrmlKlick();
        EXPECT_EQ(meldungen,
                  QStringList{std::string_view(sprache) == "german"
                                  ? QString::fromUtf8("Die Datei zwei.drt enthält kein Gitter; die Ansicht in VRML braucht "
                                                      "ein Gitter wie die Modelle, die in diesem Fenster erzeugt wurden.")
                                  : QStringLiteral("The file zwei.drt holds no grid; the view in VRML needs a grid like "
                                                   "the models made in this window.")});
        EXPECT_EQ(renderZustand().vrmlPuffer.text(), "vorher");
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_FALSE(QFileInfo::exists(imArbeitsordner(QStringLiteral("tmp.wrl"))));
}

// A model made in the window, saved and loaded back, gets the scene of the
// model as built: the grid its segments show, the box over the x and y
// ranges of its points, and the colour ramp that a build takes, Zmin and
// Zmax of the z=f(x,y) window (their defaults while it is closed). The
// saddle's heights run from -8 to 8, past the window's defaults 1 and 10;
// the model built in between has its ramp over its heights.
TEST_F(GeladenesModell, BekommtDieVrmlSzeneDesGebautenModells)
{
    struct Fall {
        const char* datei;
        std::map<int, const char*> felder; // boxes of the z=f(x,y) window changed from its defaults
        bool vonOben;
        bool fensterZu; // the z=f(x,y) window closed before loading
    };
    const Fall faelle[] = {
        {"sattel", {}, false, false},
        {"geschlossen", {}, false, true},
        {"vonoben", {{4, "-2,5"}, {5, "0,5"}, {6, "-2"}, {2, "3"}, {1, "0,25"}}, true, false},
    };
    // Every part of the scene: the grids above and below the surface, the
    // two box faces, the floor map.
    for (int n : {3, 4, 5, 6, 11})
        d->check(n)->setChecked(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto* zxy = fenster<DDGRAF>("DDGRAF");
        ASSERT_NE(zxy, nullptr);
        for (const auto& [n, text] : f.felder)
            zxy->text(n)->setText(QString::fromLatin1(text));
        eingabeTextSetzen(QStringLiteral("z = x*y/8"));
        GitterEingaben e = gitterEingabenLesen(zxy);
        e.zeilenVonOben = f.vonOben;
        bauen(e);
        d->vrmlKlick();
        const std::string gebaut = renderZustand().vrmlPuffer.text();
        ASSERT_FALSE(gebaut.empty());
        speichern(f.datei);
        bauen(sattelEingaben(2));
        if (f.fensterZu) {
            Fensterregister::instanz().schliessen(QStringLiteral("DDGRAF"));
            ASSERT_EQ(Fensterregister::instanz().offen(QStringLiteral("DDGRAF")), nullptr);
        }
        laden(f.datei);
        meldungen.clear();
        renderZustand().vrmlPuffer.leeren();
        d->vrmlKlick();
        // The scenes line by line: the first line that differs is named.
        const QStringList geladen = QString::fromStdString(renderZustand().vrmlPuffer.text()).split(QStringLiteral("\r\n"));
        const QStringList soll = QString::fromStdString(gebaut).split(QStringLiteral("\r\n"));
        ASSERT_EQ(geladen.size(), soll.size());
        for (qsizetype i = 0; i < soll.size(); ++i)
            ASSERT_EQ(geladen[i], soll[i]) << "line " << i + 1;
        // The scene is written; only the viewer, which the tests lack, is
        // not started.
        EXPECT_EQ(meldungen, QStringList{betrachterFehltText()});
        EXPECT_TRUE(QFileInfo::exists(imArbeitsordner(QStringLiteral("tmp.wrl"))));
        Fensterregister::instanz().schliessen(QStringLiteral("DDGRAF"));
    }
}
