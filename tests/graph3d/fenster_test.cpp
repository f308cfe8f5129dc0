// The windows of functions of two variables: drawing on the ticked sheets,
// the records and their replay, stopping, the legend and the read-off, and
// the extremum search.
#include "graph3d_testhilfe.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"
#include "zahlfeldtabelle.h"
#include "dezimalerwartung.h"
#include "common/Zahlformat.h"
#include "graph3d/Modellbauer.h"
#include "render/Zeichenlauf.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

using namespace kx;
using namespace kxtest;

namespace {

class Fenster3D : public Graph3dTest {
protected:
    // The view of sheet s: zoom and offset as after zoom and shift clicks.
    static void ansichtSetzen(int s, double zoom, double zx, double zy, double vx, double vy)
    {
        Blattansicht& a = blattZustand().ansicht;
        a.blattZoom[size_t(s)] = zoom;
        a.blattZoomVerschiebungX[size_t(s)] = zx;
        a.blattZoomVerschiebungY[size_t(s)] = zy;
        a.blattVersatzX[size_t(s)] = vx;
        a.blattVersatzY[size_t(s)] = vy;
    }
    // The x and y ranges of z=f(x,y) from von to bis, and both steps (a
    // null step leaves the steps as they are).
    static void bereichSetzen(DDGRAF* f, const char* von, const char* bis, const char* schritt = nullptr)
    {
        for (int n : {8, 6})
            f->text(n)->setText(QString::fromLatin1(von));
        for (int n : {9, 2})
            f->text(n)->setText(QString::fromLatin1(bis));
        if (schritt)
            for (int n : {3, 1})
                f->text(n)->setText(QString::fromLatin1(schritt));
    }
    static QString titel(int s)
    {
        BlattFenster* f = BlattFenster::offen(s);
        return f ? f->windowTitle() : QString();
    }
};

TEST_F(Fenster3D, DdgrafUeberschriftenUndRecord)
{
    eingabeTextSetzen(QStringLiteral(" z(x,y) = sin(x)*cos(y)"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    ASSERT_TRUE(f);
    tafel()->setzeAngehakt(1, false);
    tafel()->setzeAngehakt(2, true);
    // Sheet 2 without coordinate system: its creation leaves "(2)".
    f->command(5)->click();
    EXPECT_EQ(titel(2), QStringLiteral("(2)"));
    f->command(5)->click();
    EXPECT_EQ(titel(2), QStringLiteral("(2)  z(x,y) = sin(x)*cos(y)"));

    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(2), 3);
    EXPECT_EQ(t.art(2, 3), Objektart::DDGRAF);
    EXPECT_EQ(t.feld(2, 3, 3).text(), QStringLiteral("sin(x)*cos(y)"));
    const std::pair<int, double> felder[] = {{7, 2},  {10, -8}, {11, 8},    {13, 0},  {14, 0},  {15, 255},
                                             {16, 255 / 9.0}, {18, -255 / 9.0}, {19, 1}, {20, 10},
                                             {21, -8}, {22, 8}, {23, 1}, {24, 1}};
    for (const auto& [feld, wert] : felder)
        EXPECT_DOUBLE_EQ(t.feld(2, 3, feld).zahl(), wert) << feld;
    // The picture shows the low colour (all heights of sin*cos lie below 1).
    EXPECT_GT(pixelIn(bild(2), QColor(0, 0, 255)), 2000);
}

TEST_F(Fenster3D, ErsteZeichnungGleichWiedergabe)
{
    for (const char* name : {"DDGRAF", "Form78"}) {
        SCOPED_TRACE(name);
        Fensterregister::instanz().zuruecksetzen();
        blattZustandZuruecksetzen();
        shellFensterEintragen();
        termFensterEintragen();
        analyseFensterEintragen();
        blattFensterEintragen();
        graph3dFensterEintragen();
        shellZustand().farbeHoehenlinieMin = {0, 0, 255};
        shellZustand().farbeHoehenlinieMax = {255, 0, 0};
        tafel()->setzeAngehakt(1, true);
        KoordinatensystemAnlegen(1);
        ansichtSetzen(1, 0.5, 1, -2, 2, 1);
        eingabeTextSetzen(QStringLiteral("z = (x^2-y^2)/10"));
        auto* f = qobject_cast<ZweiVariablenFenster*>(Fensterregister::instanz().aktivieren(name));
        ASSERT_TRUE(f);
        f->text(4)->setText(QStringLiteral("-3"));
        f->text(5)->setText(QStringLiteral("3"));
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        f->command(5)->click();
        const QImage erst = bild(1);
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        EXPECT_TRUE(erst == bild(1));
        EXPECT_GT(pixelIn(erst, QColor(0, 0, 255)) + pixelIn(erst, QColor(255, 0, 0)), 100);
    }
}

TEST_F(Fenster3D, DdgrafStopImLeerlaufUndZweitesOk)
{
    eingabeTextSetzen(QStringLiteral("z = x*y/8"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    KoordinatensystemAnlegen(1);
    // Stop while nothing is drawn, then OK: the whole picture.
    f->command(4)->click();
    f->command(5)->click();
    const QImage gezeichnet = bild(1);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(gezeichnet == bild(1));

    // While a drawing runs, OK draws nothing more and the window stays.
    {
        Zeichenlauf lauf(1);
        f->command(5)->click();
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    }
    // Drahtmodell hands the order to the 3D graph window.
    f->drahtmodellKnopf()->click();
    EXPECT_TRUE(sichtbar(QStringLiteral("DreiD")));
    EXPECT_EQ(blattZustand().modus, QStringLiteral("DDGRAF"));
}

// A sheet zoomed in far shows the part of a wide range that lies on it:
// drawn before the zoom and replayed, or drawn at that zoom.
TEST_F(Fenster3D, DdgrafWeitHineingezoomtZeigtDenSichtbarenTeil)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    // z = x: the curve y = 0 runs through the origin of the sheet.
    eingabeTextSetzen(QStringLiteral("z = x"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    KoordinatensystemAnlegen(1);
    bereichSetzen(f, "-20", "20", "5");
    f->text(4)->setText(QStringLiteral("100"));
    f->text(5)->setText(QStringLiteral("200"));
    // The curve y = 0 of z = x is the diagonal through the origin of the
    // sheet at any zoom: the pixels on it and beside it in the low colour
    // (the picture begins at the sheet's pixel (125, 30)).
    auto aufDiagonale = [] {
        const Blattansicht& a = blattZustand().ansicht;
        const int ox = 256 + int(30 * (a.blattVerschiebungX[1] + a.blattZoomVerschiebungX[1]));
        const int oy = 210 - int(30 * (a.blattVerschiebungY[1] + a.blattZoomVerschiebungY[1]));
        const QImage b = bild(1);
        int n = 0;
        for (int k = -120; k <= 120; ++k)
            for (int d = -1; d <= 1; ++d)
                if (b.valid(ox + k + d, oy - k))
                    n += QColor(b.pixel(ox + k + d, oy - k)) == QColor(0, 0, 255);
        return n;
    };
    f->command(5)->click();
    EXPECT_GT(aufDiagonale(), 200);
    // Ten zoom clicks: one unit is 30720 pixels, the range 1228800.
    ansichtSetzen(1, 1.0 / 1024, 0, 0, 0, 0);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_GT(aufDiagonale(), 200);
    KoordinatensystemAnlegen(1);
    EXPECT_LT(aufDiagonale(), 50);
    f->command(5)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    EXPECT_GT(aufDiagonale(), 200);
    // A range beyond any zoom is still refused.
    f->text(9)->setText(QStringLiteral("1E300"));
    f->command(5)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], gitterZuFeinText());
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
}

// An oblique picture is refused when its curves and their samples on the
// sheet pass the bound, at the sheet's zoom and unzoomed (as its sheet file
// is loaded and drawn again): finer steps than the sheet shows would make the
// printout run for minutes. Where only the zoom makes them too many, the
// refusal names the zoom with the boxes.
TEST_F(Fenster3D, DdgrafZuDichteKurvenWerdenAbgelehnt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    eingabeTextSetzen(QStringLiteral("z = x*y"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    KoordinatensystemAnlegen(1);
    bereichSetzen(f, "-5", "5");
    enum class Ende { Gezeichnet, Felder, Zoom };
    struct Fall {
        const char* schritt;
        double zoom;
        Ende ende;
    };
    // [-5, 5] is 301 samples a curve unzoomed: 828 curves each way pass,
    // 829 (steps 0.01208) do not. Zoomed in, a curve shows more samples;
    // zoomed out fewer, but its file is drawn unzoomed.
    const Fall faelle[] = {
        {"0,0001", 1, Ende::Felder},    {"0,0121", 1, Ende::Gezeichnet},   {"0,0120", 1, Ende::Felder},
        {"0,0121", 0.5, Ende::Zoom},    {"0,03", 0.5, Ende::Gezeichnet},   {"0,0121", 4, Ende::Gezeichnet},
        {"0,0120", 4, Ende::Felder},    {"1", 1.0 / 1024, Ende::Gezeichnet}, {"0,0001", 0.5, Ende::Felder},
    };
    const QString zoomText = zoomZuFeinText(1, QStringLiteral("Xmin, Xmax, Ymin, Ymax, Xstep, Ystep"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.schritt) + " zoom " + std::to_string(fall.zoom));
        meldungen.clear();
        ansichtSetzen(1, fall.zoom, 0, 0, 0, 0);
        // Each case on a sheet with its coordinate system alone: pictures near
        // the bound of one record soon fill the budget the sheet shares.
        blattZustand().blattObjekte.setzeAnzahl(1, 1);
        const int vorher = blattZustand().blattObjekte.anzahl(1);
        for (int n : {3, 1})
            f->text(n)->setText(QString::fromLatin1(fall.schritt));
        f->command(5)->click();
        if (fall.ende == Ende::Gezeichnet) {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), vorher + 1);
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], fall.ende == Ende::Zoom ? zoomText : gitterZuFeinText());
            EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), vorher);
        }
    }

    // The window's own ranges on a sheet zoomed in eight times and given a
    // new coordinate system: steps of 0,05 are fine unzoomed, and the
    // refusal names the zoom, in either language.
    bereichSetzen(f, "-8", "8", "0,05");
    ansichtSetzen(1, 1.0 / 8, 0, 0, 0, 0);
    mausKlick(f->command(1), Qt::LeftButton);
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 1);
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        meldungen.clear();
        f->command(5)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], zoomZuFeinText(1, QStringLiteral("Xmin, Xmax, Ymin, Ymax, Xstep, Ystep")));
        EXPECT_TRUE(meldungen[0].contains(sprache[0] == 'g' ? QStringLiteral("Bei diesem Zoom")
                                                            : QStringLiteral("at this zoom")))
            << meldungen[0].toStdString();
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1);
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    ansichtSetzen(1, 1, 0, 0, 0, 0);
    f->command(5)->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    setzeNachrichtenersatz({});
}

TEST_F(Fenster3D, UnlesbareEingabenWerdenGemeldet)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    eingabeTextSetzen(QStringLiteral("z = x*+y"));
    fenster<DDGRAF>("DDGRAF")->command(5)->click();
    fenster<Form78>("Form78")->command(5)->click();
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);

    // Steps past the bound are refused with the shared message.
    eingabeTextSetzen(QStringLiteral("z = x*y"));
    struct Fall {
        const char* fenster;
        int feld;
        const char* wert;
        QString meldung;
    };
    // The map evaluates only what the sheet shows: it refuses only a range
    // too wide to index. A number beyond the range would be read as 0, and
    // the picture drawn for another range or height.
    const QString schritte = gitterZuFeinText();
    auto zuGross = [](const char* feld) { return zahlZuGrossText(QString::fromLatin1(feld)); };
    const QString bereich = zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax, Ymin, Ymax"));
    for (const Fall& f : {Fall{"DDGRAF", 1, "0,0000001", schritte}, Fall{"DDGRAF", 9, "1e9", schritte},
                          Fall{"Form78", 9, "1e20", bereich}, Fall{"Form78", 2, "1e20", bereich},
                          Fall{"DDGRAF", 8, "-1E999", zuGross("Xmin")}, Fall{"DDGRAF", 3, "1E999", zuGross("Xstep")},
                          Fall{"DDGRAF", 6, "1E999", zuGross("Ymin")}, Fall{"DDGRAF", 5, "1E999", zuGross("Zmax")},
                          Fall{"Form78", 5, "1E999", zuGross("Zmax")}, Fall{"Form78", 6, "-1e999", zuGross("Ymin")}}) {
        SCOPED_TRACE(f.wert);
        meldungen.clear();
        auto* w = fenster<ZweiVariablenFenster>(f.fenster);
        w->text(f.feld)->setText(QString::fromLatin1(f.wert));
        w->command(5)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], f.meldung);
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);
        Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
    }
    // x from -40000 to 40000 at one pixel per 1/30: drawn without a word.
    meldungen.clear();
    auto* karte = fenster<ZweiVariablenFenster>("Form78");
    karte->text(8)->setText(QStringLiteral("-40000"));
    karte->text(9)->setText(QStringLiteral("40000"));
    karte->command(5)->click();
    EXPECT_TRUE(meldungen.empty());
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_GT(t.anzahl(1), 0);
    EXPECT_EQ(t.art(1, t.anzahl(1)), "HLINIE");
    // Every pixel of the sheet's picture is painted, at x = 0 (z = 0) too.
    const QImage b = bild(1);
    EXPECT_EQ(QColor(b.pixel(255, 210)), QColor(Qt::blue)) << QColor(b.pixel(255, 210)).name().toStdString();
    setzeNachrichtenersatz({});
}

// ---------------------------------------------------------------------------

TEST_F(Fenster3D, KarteFeldDreiundzwanzigHaeltDasTiefeBlau)
{
    ShellZustand& sh = shellZustand();
    sh.farbeHoehenlinieMin = {10, 20, 30};
    sh.farbeHoehenlinieMax = {200, 100, 0};
    eingabeTextSetzen(QStringLiteral("z = 1"));
    Form78* f = fenster<Form78>("Form78");
    f->command(5)->click();
    const QPoint mitte(255, 210);
    EXPECT_EQ(QColor(bild(1).pixel(mitte)), QColor(10, 20, 30));
    EXPECT_EQ(blattZustand().blattObjekte.feld(1, 2, 23).zahl(), 30);
    EXPECT_EQ(titel(1), QStringLiteral("(1)z = 1"));
    // The record keeps its colours when the settings change and the sheet
    // is zoomed.
    sh.farbeHoehenlinieMin = {0, 0, 0};
    ansichtSetzen(1, 2, 0, 0, 0, 0);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(QColor(bild(1).pixel(mitte)), QColor(10, 20, 30));
    // A record without field 23 starts from the blue of the setting.
    blattZustand().blattObjekte.setzen(1, 2, 23, Zelle());
    sh.farbeHoehenlinieMin = {0, 0, 77};
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(QColor(bild(1).pixel(mitte)), QColor(10, 20, 77));
}

TEST_F(Fenster3D, KarteWurzelLaesstDieLinkeHaelfteFrei)
{
    eingabeTextSetzen(QStringLiteral("z = sqr(x)"));
    Form78* f = fenster<Form78>("Form78");
    f->text(4)->setText(QStringLiteral("0"));
    f->text(5)->setText(QStringLiteral("3"));
    f->command(5)->click();
    const QImage b = bild(1);
    // Sheet pixel (x, y) lies at picture (x - 125, y - 30).
    EXPECT_EQ(QColor(b.pixel(380 - 125 + 60, 100)).blue(), 255 - int(255 * std::sqrt(2) / 3 + 0.5) + 0);
    const QColor links(b.pixel(380 - 125 - 60, 100));
    EXPECT_NE(links, QColor(b.pixel(380 - 125 + 60, 100)));
    EXPECT_EQ(links.red(), links.green());  // background or grid, no ramp colour
}

TEST_F(Fenster3D, KarteStopImLeerlaufUndAchsen)
{
    eingabeTextSetzen(QStringLiteral("z = x+y"));
    Form78* f = fenster<Form78>("Form78");
    KoordinatensystemAnlegen(1);
    f->check1()->setChecked(true);
    f->command(5)->click();
    EXPECT_EQ(blattZustand().blattObjekte.feld(1, 2, 22).zahl(), 1);
    const QImage mitAchsen = bild(1);
    EXPECT_GT(pixelIn(mitAchsen, ksFarbe), 100);
    // Stop while idle, then a zoom: the map is replayed in full.
    f->command(4)->click();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(mitAchsen == bild(1));
}

TEST_F(Fenster3D, KarteLiestEineZifferVorYAlsProdukt)
{
    // "2y" is 2 times y, as everywhere else: its map is that of "2*y" (and
    // not the map of the number 2 followed by the row's y, which paints the
    // upper half of this circle's map in the top colour).
    Form78* f = fenster<Form78>("Form78");
    f->text(4)->setText(QStringLiteral("-1"));
    f->text(5)->setText(QStringLiteral("3"));
    eingabeTextSetzen(QStringLiteral("z = x^2+y^2-2y"));
    f->command(5)->click();
    const QImage getippt = bild(1);
    // The second map covers the first one's pixels.
    eingabeTextSetzen(QStringLiteral("z = x^2+y^2-2*y"));
    f->command(5)->click();
    EXPECT_TRUE(getippt == bild(1));
}

// Both pictures of a term typed as a book writes it are those of the same
// term written out with "*" and brackets, and differ from a misreading of
// it: a number or a letter glued to a letter ("2xy", "3yx"), letters parted
// by a blank ("x y"), and a letter after a function word, its argument
// ("sin x y" is sin(x)*y, not sin(x*y)); mod takes the letter before it as
// its operand. The window keeps the read text in its record and draws
// without a word.
TEST_F(Fenster3D, GetippteProdukteZeichnenIhrenTerm)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    struct Fall {
        const char* getippt;
        const char* ausgeschrieben;
        const char* falsch; // a misreading whose picture differs; nullptr: none asserted
        const char* gespeichert; // the text the record keeps: the products as read, x and y in lower case
    };
    const Fall faelle[] = {
        {"z = x^2+y^2", "z = (x)^2+(y)^2", "z = x^2+y", "x^2+y^2"},
        {"z = 2xy", "z = 2*x*y", "z = 2*x", "2x*y"},
        {"z = x y", "z = x*y", "z = x+y", "x*y"},
        {"z = sin(x) y", "z = sin(x)*y", "z = sin(x*y)", "sin(x)y"},
        {"z = sin x y", "z = sin(x)*y", "z = sin(x*y)", "sin(x)*y"},
        {"z = 3yx-y", "z = 3*y*x-y", "z = 3*y-y", "3y*x-y"},
        {"z = y mod 3+x", "z = (y mod 3)+x", "z = y+x", "ymod3+x"},
        {"z = x*y+siny", "z = x*y+sin(y)", "z = x*y+sin(x)", "x*y+sin(y)"},
        {"z = yy-x", "z = y*y-x", "z = y-x", "y*y-x"},
    };
    for (const char* name : {"DDGRAF", "Form78"}) {
        auto* f = fenster<ZweiVariablenFenster>(name);
        f->text(4)->setText(QStringLiteral("-8"));
        f->text(5)->setText(QStringLiteral("8"));
        auto zeichnen = [&](const char* term) {
            KoordinatensystemAnlegen(1);
            eingabeTextSetzen(QString::fromLatin1(term));
            f->command(5)->click();
            return bild(1);
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(name) + ": " + fall.getippt);
            meldungen.clear();
            const QImage getippt = zeichnen(fall.getippt);
            const BlattObjekte& t = blattZustand().blattObjekte;
            ASSERT_EQ(t.anzahl(1), 2);
            EXPECT_EQ(t.feld(1, 2, 3).text(), QString::fromLatin1(fall.gespeichert));
            // A redraw reads the record again: the same picture.
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            EXPECT_TRUE(getippt == bild(1));
            EXPECT_TRUE(getippt == zeichnen(fall.ausgeschrieben));
            if (fall.falsch) {
                EXPECT_FALSE(getippt == zeichnen(fall.falsch));
            }
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        }
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    }
    setzeNachrichtenersatz({});
}

// The windows of z = f(x, y) compute without the user's constants: a
// constant's name is refused naming it, in either language, as is a word
// the language does not know, and nothing is drawn. A term whose lines of constant x the evaluator cannot hold (thirty
// x, each a negative value in brackets there) is refused as too long, as
// one whose lines of constant y it cannot hold.
TEST_F(Fenster3D, KonstanteUndZuLangeLinienWerdenAbgelehnt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    shellZustand().nutzerNamen[1] = QStringLiteral("k");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    QString dreissigX = QStringLiteral("x");
    for (int i = 1; i < 30; ++i)
        dreissigX += QStringLiteral("+x");
    struct Fall {
        QString term;
        QString deutsch, englisch;
    };
    const Fall faelle[] = {
        {QStringLiteral("k*x+y"), QString::fromUtf8("\u201Ek\u201C ist eine Konstante; dieses Fenster rechnet ohne Konstanten."),
         QStringLiteral("\"k\" is a constant; this window computes without constants.")},
        {dreissigX + QStringLiteral("+y"), QStringLiteral("zu lang"), QStringLiteral("too long")},
        // A word the language does not know, also where it begins with y.
        {QStringLiteral("wurzel(y)"), QString::fromUtf8("\u201Ewurzel\u201C"), QStringLiteral("\"wurzel\"")},
        {QStringLiteral("yes*x"), QString::fromUtf8("\u201Eyes\u201C"), QStringLiteral("\"yes\"")},
    };
    // Ten x are held on every line.
    QString zehnX = QStringLiteral("x");
    for (int i = 1; i < 10; ++i)
        zehnX += QStringLiteral("+x");
    for (const char* name : {"DDGRAF", "Form78"}) {
        auto* f = fenster<ZweiVariablenFenster>(name);
        for (const Fall& fall : faelle)
            for (const char* sprache : {"deutsch", "english"}) {
                SCOPED_TRACE(std::string(name) + " " + sprache + ": " + fall.term.toStdString());
                kxtest::spracheSetzen(QString::fromLatin1(sprache));
                meldungen.clear();
                eingabeTextSetzen(QStringLiteral("z = ") + fall.term);
                f->command(5)->click();
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_TRUE(meldungen[0].contains(fall.term));
                EXPECT_TRUE(meldungen[0].contains(englischeOberflaeche() ? fall.englisch : fall.deutsch))
                    << meldungen[0].toStdString();
                EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);
            }
        kxtest::spracheSetzen(QStringLiteral("deutsch"));
        meldungen.clear();
        eingabeTextSetzen(QStringLiteral("z = ") + zehnX + QStringLiteral("+y"));
        f->command(5)->click();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        EXPECT_GT(blattZustand().blattObjekte.anzahl(1), 0);
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
        blattZustandZuruecksetzen();
    }
    setzeNachrichtenersatz({});
}

TEST_F(Fenster3D, LegendeUndAblesen)
{
    LocaleWahl de(deutsch());
    Form78* f = fenster<Form78>("Form78");
    EXPECT_EQ(f->text(8)->text(), QStringLiteral("-8"));
    EXPECT_EQ(f->text(6)->text(), QStringLiteral("-6,5"));
    EXPECT_EQ(f->text(2)->text(), QStringLiteral("6,5"));
    EXPECT_EQ(blattZustand().hoehenablesung, f);
    EXPECT_EQ(blattZustand().modus, QString::fromUtf8("HÖHE"));

    struct Stand {
        int wert;
        const char* text;
        QColor farbe;
    };
    for (const Stand& s : {Stand{100, "10,0", QColor(255, 0, 0)}, Stand{0, "1,0", QColor(0, 0, 255)},
                           Stand{50, "5,5", QColor(127, 0, 127)}}) {
        f->hBildlauf1()->setValue(s.wert);
        EXPECT_EQ(f->text(1)->text(), QString::fromUtf8(s.text));
        EXPECT_EQ(f->bild4()->palette().color(QPalette::Window), s.farbe);
    }

    // Colour numbers as the sheets hand them over.
    struct Ablesung {
        qint64 farbe;
        const char* hoehe;
    };
    for (const Ablesung& a : {Ablesung{65536 * 255, "1,0"}, Ablesung{255, "10,0"},
                              Ablesung{128 + 65536 * 127, "5,52"}}) {
        blattZustand().hoehenablesung->farbwertZeigen(a.farbe);
        EXPECT_EQ(f->text(7)->text(), QString::fromUtf8(a.hoehe)) << a.farbe;
    }
    // Equal colours carry no height.
    shellZustand().farbeHoehenlinieMax = shellZustand().farbeHoehenlinieMin;
    f->farbwertZeigen(255);
    EXPECT_TRUE(f->text(7)->text().isEmpty());

    // The sheet hands over the colour under the mouse while "HÖHE" holds.
    KoordinatensystemAnlegen(1);
    BlattFenster* blatt = BlattFenster::offen(1);
    fenster<Form78>("Form78");
    blatt->canvas()->rechteck(QPointF(300, 200), QPointF(310, 210), QColor(255, 0, 0), true);
    shellZustand().farbeHoehenlinieMax = {255, 0, 0};
    blatt->mausBewegen(0, QPointF(305, 205));
    EXPECT_EQ(f->text(7)->text(), QStringLiteral("10,0"));

    Fensterregister::instanz().schliessen(QStringLiteral("Form78"));
    QApplication::processEvents();
    EXPECT_EQ(blattZustand().hoehenablesung, nullptr);
}

// The legend's height is computed from Zmin and Zmax as typed and shows
// the digits it holds in the pattern "####0.0##": a small height keeps
// them where the pattern would show 0,0, and heights that cancel show 0.
TEST_F(Fenster3D, LegendeZeigtDieZiffernDerHoehe)
{
    struct Fall {
        const char* zmin;
        const char* zmax;
        int wert;
    };
    const Fall faelle[] = {
        {"1", "10", 50}, {"-1", "1", 50}, {"-0,3", "0,3", 50}, {"0,1", "0,2", 30},
        {"0", "0,001", 10}, {"0", "0,00001", 30}, {"1000,1", "1000,3", 50},
    };
    inJederEinstellung([&] {
        Form78* f = fenster<Form78>("Form78");
        for (const Fall& c : faelle) {
            SCOPED_TRACE(std::string(c.zmin) + " .. " + c.zmax + " at " + std::to_string(c.wert));
            f->text(4)->setText(getippt(c.zmin));
            f->text(5)->setText(getippt(c.zmax));
            f->hBildlauf1()->setValue(c.wert == 0 ? 1 : 0);
            f->hBildlauf1()->setValue(c.wert);
            const Dezimal hoehe = dez(c.zmin) + (dez(c.zmax) - dez(c.zmin)) * Dezimal{c.wert, 2};
            EXPECT_EQ(f->text(1)->text(), erwartetesErgebnis(hoehe, 1, 3));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form78"));
    });
}

// ---------------------------------------------------------------------------

class Extrema : public Graph3dTest {
protected:
    Form80* suche(const char* term, const char* x, const char* y, const char* s, bool maximum)
    {
        eingabeTextSetzen(QString::fromUtf8(term));
        Form80* f = fenster<Form80>("Form80");
        f->text(1)->setText(QString::fromUtf8(x));
        f->text(2)->setText(QString::fromUtf8(y));
        f->text(3)->setText(QString::fromUtf8(s));
        (maximum ? f->option2() : f->option1())->setChecked(true);
        f->command(2)->click();
        return f;
    }
    static QStringList punkt(Form80* f)
    {
        return {f->bezeichnung(1)->text(), f->bezeichnung(2)->text(), f->bezeichnung(3)->text()};
    }
    // The point as the boxes show it.
    static std::array<double, 3> gezeigt(Form80* f)
    {
        return {zahlLesenKomma(f->bezeichnung(1)->text()), zahlLesenKomma(f->bezeichnung(2)->text()),
                zahlLesenKomma(f->bezeichnung(3)->text())};
    }
    // Whether a point of a fine grid (401 x 401) around (x, y), at most r
    // away along each axis, is better than the height z by more than what
    // rounding leaves: g gives the heights, or any function that orders the
    // points as they do (the exponent of exp).
    static bool besserImGitter(const std::function<double(double, double)>& g, double x, double y, double z,
                               double r, bool maximum)
    {
        const double toleranz = 1e-12 * std::max(1.0, std::fabs(z));
        for (int i = -200; i <= 200; ++i)
            for (int j = -200; j <= 200; ++j) {
                const double v = g(x + r * i / 200, y + r * j / 200);
                if (std::isfinite(v) && (maximum ? v > z + toleranz : v < z - toleranz))
                    return true;
            }
        return false;
    }
    LocaleWahl de{deutsch()};
};

// Where the search should end, as far as it matters: x, y and z within one
// unit of the last decimal shown (NaN: not asserted).
struct Ziel {
    double x = NAN, y = NAN, z = NAN;
};
constexpr double kLetzteStelle = 1e-6;

void zielPruefen(const std::array<double, 3>& punkt, const Ziel& ziel)
{
    const double soll[] = {ziel.x, ziel.y, ziel.z};
    for (int i = 0; i < 3; ++i)
        if (!std::isnan(soll[i])) {
            EXPECT_NEAR(punkt[size_t(i)], soll[i], kLetzteStelle) << "coordinate " << i;
        }
}

TEST_F(Extrema, KompassSuche)
{
    struct Fall {
        const char* term;
        const char* x;
        const char* y;
        const char* s;
        bool maximum;
        Ziel ziel;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {"z = x^2+y^2", "1", "1", "1", false, {0, 0, 0}, ""},
        {"z = -(x-1)^2-(y+2)^2+3", "0", "0", "1", true, {1, -2, 3}, ""},
        // The neighbour left of the start has no value: it is never better.
        {"z = sqr(x)+y^2", "0", "2", "1", false, {0, 0, 0},
         "kein Extremum gefunden (ein Nachbarpunkt hat keinen Wert)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        Form80* w = suche(f.term, f.x, f.y, f.s, f.maximum);
        zielPruefen(gezeigt(w), f.ziel);
        EXPECT_EQ(w->bezeichnung(4)->text(), QString::fromUtf8(f.hinweis));
        Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
    }
}

// A search shows its point as an extremum only when it is one: none of its
// eight neighbours, diagonals included, is better at a step it stood still
// at, each has a value, none is merely as high because the heights left the
// number range, the heights still change there as the search sees them (or
// every neighbour above where they stop changing is worse: a flat extremum,
// shown at the middle of its flat region), and the differences shrink with
// the step. Otherwise it says beside its last values that it found none, and
// why: its sweeps ran out, a neighbour is better (a saddle, a slope), a
// neighbour has no value (the edge of the number range, a pole), the values
// underflowed to 0, the values no longer change, the differences do not
// shrink (a pole, a jump); where the sweeps ran out, that it stopped at the
// point shown; a step of 0 moves nowhere and names the step's box.
// Each row with a grid is held against it around the point shown: a found
// point has no better grid point near it, a refused one has.
TEST_F(Extrema, NurEinExtremumWirdAlsSolchesGezeigt)
{
    struct Fall {
        const char* term;
        const char* x;
        const char* y;
        const char* s;
        bool maximum;
        Ziel ziel;
        const char* hinweis;
        // The function for the grid (nullptr: the row has no point to hold
        // against it), or any function that orders the points as it does.
        std::function<double(double, double)> gitter = nullptr;
    };
    const char* zahlenbereich = "kein Extremum gefunden (die Werte verlassen hier den Zahlenbereich)";
    const char* polSprung = "kein Extremum gefunden (Polstelle oder Sprung)";
    const auto sq = [](double v) { return v * v; };
    const char* abbruch = "Abbruch nach 100 Schritten am gezeigten Punkt";
    const char* tiefer = "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)";
    const char* ohneWert = "kein Extremum gefunden (ein Nachbarpunkt hat keinen Wert)";
    const char* schrittNull = "der Schritt bewegt den Punkt nicht: unter „Schritt“ einen größeren eingeben";
    const char* stehen = "kein Extremum gefunden (die Werte ändern sich hier nicht mehr)";
    const Ziel null{0, 0, 0};
    const Fall faelle[] = {
        // Found.
        {"z = x^2+y^2", "1", "1", "1", false, null, ""},
        {"z = -(x-1)^2-(y+2)^2+3", "0", "0", "1", true, {1, -2, 3}, ""},
        {"z = -(x^2+x*y+y^2)", "1", "2", "1", true, null, ""},
        {"z = abs(x)+abs(y)", "3", "-2", "1", false, null, ""},
        // Ran out of sweeps: down a slope without end, 100 steps of 1 each
        // along both axes.
        {"z = (x^2-y^2)/8", "1", "1", "0,5", false, {}, abbruch},
        {"z = x+y", "0", "0", "1", false, {-100, -100, -200}, abbruch},
        // Saddles: both neighbours along y are lower, and their moves cancel.
        {"z = x^2-y^2", "1", "0", "1", false, null, tiefer},
        {"z = x*y", "0", "0", "1", false, null, tiefer},
        // The lowest value before the number range ends: beyond
        // x^2 + y^2 = ln(1.8E308) = 709.78... there is none.
        {"z = -exp(x^2+y^2)", "1", "1", "1", false, {}, ohneWert},
        // The lowest point of the domain: left of it sqr has no value.
        {"z = sqr(x)+y^2", "0", "2", "1", false, null, ohneWert},

        // Heights that underflowed to 0: the neighbours further down are 0
        // as well, but the function goes on falling (its exponent shows it).
        {"z = exp(x+y)", "0", "0", "10", false, {NAN, NAN, 0}, zahlenbereich, [](double x, double y) { return x + y; }},
        {"z = exp(-(x^2+y^2))", "1", "1", "10", false, {NAN, NAN, 0}, zahlenbereich,
         [](double x, double y) { return -(x * x + y * y); }},
        // Heights that no longer change as the search sees them: 2 + e^-41
        // is 2, and so are its neighbours at every step; 1 + e^(x+y) far
        // down the slope likewise. No minimum exists.
        {"z = 2+exp(-(x^2+y^2))", "1", "1", "1", false, {NAN, NAN, 2}, stehen,
         [](double x, double y) { return -(x * x + y * y); }},
        {"z = 2+exp(-(x^2+y^2))", "4", "5", "1", false, {4, 5, 2}, stehen,
         [](double x, double y) { return -(x * x + y * y); }},
        {"z = 1+exp(x+y)", "0", "0", "10", false, {NAN, NAN, 1}, stehen, [](double x, double y) { return x + y; }},
        // A true minimum whose neighbours are as high at the last steps but
        // rise at the larger ones: found.
        {"z = 2+(x^2+y^2)^4", "1", "1", "1", false, {0, 0, 2}, "",
         [sq](double x, double y) { return 2 + std::pow(sq(x) + sq(y), 4); }},
        {"z = 2+(x^2+y^2)^4", "0,5", "0,5", "0,5", false, {0, 0, 2}, "",
         [sq](double x, double y) { return 2 + std::pow(sq(x) + sq(y), 4); }},
        // Flat extrema: within about 1E-4 of the lowest (or highest) point
        // every height is the same in doubles (3 + 1E-16 is 3), while every
        // neighbour at the larger steps is worse. The point stands at the
        // middle of the flat region, not at its edge where the moves along
        // the axes reached it.
        {"z = x^4+y^4+3", "1", "1", "0,3", false, {0, 0, 3}, "",
         [](double x, double y) { return std::pow(x, 4) + std::pow(y, 4) + 3; }},
        {"z = (x^2+y^2)^2+1", "1", "1", "0,3", false, {0, 0, 1}, "",
         [sq](double x, double y) { return sq(sq(x) + sq(y)) + 1; }},
        {"z = 1-x^4-y^4", "1", "2", "0,3", true, {0, 0, 1}, "",
         [](double x, double y) { return 1 - std::pow(x, 4) - std::pow(y, 4); }},
        {"z = 5+x^6+2*y^6", "1", "1", "0,3", false, {0, 0, 5}, "",
         [](double x, double y) { return 5 + std::pow(x, 6) + 2 * std::pow(y, 6); }},
        {"z = (x-1.2345678)^4+(y+0.7654321)^4+3", "1", "1", "0,3", false, {1.2345678, -0.7654321, 3}, "",
         [](double x, double y) { return std::pow(x - 1.2345678, 4) + std::pow(y + 0.7654321, 4) + 3; }},
        // A line of minima at 0 whose neighbours are as high without any
        // underflow: found.
        {"z = x^2", "1", "3", "1", false, {0, 3, 0}, "", [sq](double x, double) { return sq(x); }},
        // A saddle seen only at the first steps the point stood still at:
        // at the last one, 1E-8, the drop of 1E-16 is lost beside 2.
        {"z = x*y+2", "0", "0", "0,001", false, {0, 0, 2}, tiefer, [](double x, double y) { return x * y + 2; }},
        // Found at the same small step: a minimum and a maximum whose
        // neighbours at the last step are as high as the point.
        {"z = x^2+y^2+2", "0,01", "-0,02", "0,001", false, {0, 0, 2}, "",
         [sq](double x, double y) { return sq(x) + sq(y) + 2; }},
        {"z = 2-x^2-y^2", "-0,02", "0,01", "0,001", true, {0, 0, 2}, "",
         [sq](double x, double y) { return 2 - sq(x) - sq(y); }},
        // Cusps: the differences shrink slowly (as r^0.25, r^0.2), but they
        // shrink; a continuous point, no pole.
        {"z = abs(x)^0.25+abs(y)^0.25", "1", "1", "1", false, null, "",
         [](double x, double y) { return std::pow(std::fabs(x), 0.25) + std::pow(std::fabs(y), 0.25); }},
        {"z = sqr(sqr(sqr(x^2+y^2)))", "1", "1", "1", false, null, "",
         [sq](double x, double y) { return std::pow(sq(x) + sq(y), 0.125); }},
        {"z = -(x^2+y^2)^0.1", "1", "1", "1", true, null, "",
         [sq](double x, double y) { return -std::pow(sq(x) + sq(y), 0.1); }},
        // The same away from the start's grid: the point stands a rounding
        // rest beside the top, whose height r^0.1 still shows.
        {"z = -abs(x-0.3)^0.1-abs(y+0.7)^0.1", "0", "0", "0,1", true, {0.3, -0.7}, "",
         [](double x, double y) { return -std::pow(std::fabs(x - 0.3), 0.1) - std::pow(std::fabs(y + 0.7), 0.1); }},
        // The differences do not shrink: a pole beside the point, a jump on it.
        {"z = 1/((x-0.3)^2+(y-0.3)^2)", "0", "0", "0,1", true, {0.3, 0.3}, polSprung},
        {"z = 1/((x-0.1234567)^2+(y-0.4567891)^2)", "0", "0", "0,1", true, {0.1234567, 0.4567891}, polSprung},
        {"z = sgn(x^2+y^2)", "0", "0", "1", false, null, polSprung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " from " + f.x + ", " + f.y + " step " + f.s);
        Form80* w = suche(f.term, f.x, f.y, f.s, f.maximum);
        const std::array<double, 3> p = gezeigt(w);
        zielPruefen(p, f.ziel);
        EXPECT_EQ(w->bezeichnung(4)->text(), QString::fromUtf8(f.hinweis));
        if (std::string_view(f.term) == "z = -exp(x^2+y^2)") {
            // At the edge of the number range.
            EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], std::log(std::numeric_limits<double>::max()), 1e-3);
            EXPECT_LT(p[2], -1e307);
        }
        if (!f.gitter)
            continue;
        // A found point is one on the grid; a point refused for a better
        // neighbour, an underflow or heights that no longer change is none.
        const bool gefunden = QString::fromUtf8(f.hinweis).isEmpty();
        if (gefunden || f.hinweis == tiefer || f.hinweis == zahlenbereich || f.hinweis == stehen) {
            const double gz = f.gitter(p[0], p[1]);
            bool besser = false;
            for (double r : {1.0, 1e-2, 1e-4})
                besser = besser || besserImGitter(f.gitter, p[0], p[1], gz, r, f.maximum);
            EXPECT_EQ(besser, !gefunden);
        }
    }
    // A step of 0 moves nowhere: no sweep is made, the start point stands
    // with its height, and where it is no extremum the step's box is named.
    for (const char* term : {"z = x+y", "z = x^2+y^2"}) {
        SCOPED_TRACE(term);
        Form80* w = suche(term, "1", "1", "0", false);
        EXPECT_EQ(w->durchlaeufe(), 0);
        EXPECT_EQ(punkt(w), (QStringList{"1,000000", "1,000000", "2,000000"}));
        EXPECT_EQ(w->bezeichnung(4)->text(), QString::fromUtf8(schrittNull));
    }
    // The next search that finds its point leaves no word of the last one.
    Form80* w = suche("z = (x-1)^2+y^2", "0", "0", "1", false);
    EXPECT_EQ(punkt(w)[0], "1,000000");
    EXPECT_TRUE(w->bezeichnung(4)->text().isEmpty());
}

// The search finds the extremum of the term as typed, products glued or
// parted by a blank; the points computed by hand (the gradient's zeros):
// x^2+y^2 is lowest at (0, 0, 0); x^2+y^2+xy-3x at 2x+y = 3, 2y+x = 0:
// (2, -1, -3); 2xy-x^2-2y^2+2x highest at 2y-2x+2 = 0, 2x-4y = 0: (2, 1, 2).
TEST_F(Extrema, GetippteProdukteFindenIhrExtremum)
{
    struct Fall {
        const char* term;
        bool maximum;
        QStringList punkt;
    };
    const Fall faelle[] = {
        {"z = x^2+y^2", false, {"0,000000", "0,000000", "0,000000"}},
        {"z = x^2+y^2+xy-3x", false, {"2,000000", "-1,000000", "-3,000000"}},
        {"z = x^2+y^2+x y-3x", false, {"2,000000", "-1,000000", "-3,000000"}},
        {"z = x^2+y^2+yx-3x", false, {"2,000000", "-1,000000", "-3,000000"}},
        {"z = 2xy-x^2-2y^2+2x", true, {"2,000000", "1,000000", "2,000000"}},
        {"z = 2x y-x^2-2y y+2x", true, {"2,000000", "1,000000", "2,000000"}},
    };
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        meldungen.clear();
        Form80* w = suche(f.term, "0", "0", "1", f.maximum);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        EXPECT_EQ(punkt(w), f.punkt);
        EXPECT_TRUE(w->bezeichnung(4)->text().isEmpty()) << w->bezeichnung(4)->text().toStdString();
        Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
    }
    setzeNachrichtenersatz({});
}

TEST_F(Extrema, EineZifferVorYIstEinProdukt)
{
    // The lowest point of x^2 + y^2 - 2y lies at (0, 1, -1).
    for (const char* term : {"z = x^2+y^2-2y", "z = x^2+y^2-2*y", "z = x^2+y^2-2.0y", "z = x^2+2yx+2y^2-2y"}) {
        SCOPED_TRACE(term);
        Form80* w = suche(term, "1", "2", "1", false);
        EXPECT_EQ(punkt(w)[0], std::string_view(term).find("2yx") != std::string_view::npos ? "-1,000000" : "0,000000");
        EXPECT_EQ(punkt(w)[2], "-1,000000");
        Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
    }
}

// Every decimal the boxes show is one the search has resolved: it refines
// on until its step is below the last of them, and y counts with all its
// digits as x does. The step box then shows the last step with the decimals
// it needs, and a new search from it takes that step.
TEST_F(Extrema, JedeGezeigteStelleStimmt)
{
    struct Fall {
        const char* term;
        const char* x;
        const char* y;
        const char* s;
        bool maximum;
        QStringList punkt;
    };
    const Fall faelle[] = {
        {"z = x^2+y^2", "1", "1", "1", false, {"0,000000", "0,000000", "0,000000"}},
        // The top at (pi/2, pi/2) = (1.5707963..., 1.5707963...).
        {"z = sin(x)+sin(y)", "1", "1", "1", true, {"1,570796", "1,570796", "2,000000"}},
        {"z = sin(x)*cos(y)", "1", "0", "0,5", true, {"1,570796", "0,000000", "1,000000"}},
        // Off the grid of the start and its steps, in both coordinates.
        {"z = (x-0.1234567)^2+(y+0.7654321)^2+1", "0", "0", "1", false, {"0,123457", "-0,765432", "1,000000"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " step " + f.s);
        // The steps the box shows during the search.
        QStringList schritte;
        Form80* w = fenster<Form80>("Form80");
        QObject::connect(w->text(3), &QLineEdit::textChanged, w, [&schritte](const QString& t) { schritte << t; });
        w = suche(f.term, f.x, f.y, f.s, f.maximum);
        EXPECT_EQ(punkt(w), f.punkt);
        EXPECT_TRUE(w->bezeichnung(4)->text().isEmpty()) << w->bezeichnung(4)->text().toStdString();
        // The last step shown during the search is below the last decimal
        // of the point; then the box holds the step as typed again.
        ASSERT_GE(schritte.size(), 3);
        const double schritt = zahlLesenKomma(schritte[schritte.size() - 2]);
        EXPECT_GT(schritt, 0);
        EXPECT_LT(schritt, 1e-6);
        EXPECT_EQ(w->text(3)->text(), QString::fromUtf8(f.s));
        Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
    }
}

// The step box shows each refined step, the typed step divided by ten again
// and again, with the digits it holds: 0,002500 for 0,25 / 100, and a step
// below the six decimals of the box with its own digits (2,5E-06, not
// 0,000003). Once the search has ended, the box holds the step as typed.
TEST_F(Extrema, SchritteZeigenIhreZiffern)
{
    inJederEinstellung([] {
        for (const char* s : {"0,25", "0,3"}) {
            SCOPED_TRACE(s);
            QStringList schritte;
            Form80* w = fenster<Form80>("Form80");
            QObject::connect(w->text(3), &QLineEdit::textChanged, w,
                             [&schritte](const QString& t) { schritte << t; });
            eingabeTextSetzen(QStringLiteral("z = x^2+y^2"));
            w->text(1)->setText(QStringLiteral("1"));
            w->text(2)->setText(QStringLiteral("1"));
            w->text(3)->setText(getippt(s));
            w->command(2)->click();
            ASSERT_GE(schritte.size(), 8);
            EXPECT_EQ(schritte.front(), getippt(s));
            EXPECT_EQ(schritte.back(), getippt(s));
            const Dezimal getippterSchritt = dez(s);
            for (int k = 1; k + 1 < int(schritte.size()); ++k) {
                const Dezimal schritt{getippterSchritt.ziffern, getippterSchritt.stellen + k};
                EXPECT_EQ(schritte[k], erwartetesErgebnis(schritt, 6, 6)) << "step " << k;
            }
            EXPECT_EQ(punkt(w)[0], erwartetesErgebnis(dez("0"), 6, 6));
            Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
        }
    });
}

// A point the search shows stands for every point within a tenth of the
// last decimal shown: a coordinate below the six decimals shows the digits
// it holds (3,4E-06 typed as the start, not 0,000003), one within that
// tenth of 0 shows 0, and the height is shown as far as the point holds it.
TEST_F(Extrema, KleineKoordinatenZeigenIhreZiffern)
{
    struct Fall {
        const char* x;
        const char* y;
        const char* z; // the height at (x, y) as an exact decimal
    };
    // z = x^2 + y^2 + 1.
    const Fall faelle[] = {
        {"0,5", "2", "5,25"},
        {"0,0000034", "0,5", "1,25000000001156"},
        {"-0,000012", "0", "1,000000000144"},
        {"0,00000005", "1", "2,0000000000000025"},
    };
    inJederEinstellung([&] {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.x) + ", " + f.y);
            eingabeTextSetzen(QStringLiteral("z = x^2+y^2+1"));
            Form80* w = fenster<Form80>("Form80");
            w->text(1)->setText(getippt(f.x));
            w->text(2)->setText(getippt(f.y));
            w->text(3)->setText(QStringLiteral("0"));
            w->command(2)->click();
            // Within a tenth of the last decimal shown of 0, a coordinate is 0.
            const auto koordinate = [](const char* v) {
                const Dezimal d = dez(v);
                const int stellen = std::max(d.stellen, 7);
                const __int128 betrag = aufStellen(d, stellen).ziffern;
                const bool null = (betrag < 0 ? -betrag : betrag) <= aufStellen(Dezimal{1, 7}, stellen).ziffern;
                return erwartetesErgebnis(null ? Dezimal{} : d, 6, 6);
            };
            EXPECT_EQ(punkt(w), (QStringList{koordinate(f.x), koordinate(f.y), erwartetesErgebnis(dez(f.z), 6, 6)}));
            Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
        }
    });
}

TEST_F(Extrema, OhneWertEndetAmLetztenGutenPunkt)
{
    // A start without a value ends the search at once and says so, also
    // where an earlier search has left its point.
    Form80* f = suche("z = sqr(x)", "-1", "0", "1", false);
    EXPECT_EQ(f->durchlaeufe(), 0);
    EXPECT_EQ(punkt(f), (QStringList{"-1,000000", "0,000000", "nicht definiert"}));
    f = suche("z = x^2+y^2", "1", "1", "1", false);
    ASSERT_EQ(punkt(f)[2], "0,000000");
    f = suche("z = sqr(x)+y", "-2", "3", "1", false);
    EXPECT_EQ(punkt(f), (QStringList{"-2,000000", "3,000000", "nicht definiert"}));
    // Stop pressed while idle is stale.
    f->command(1)->click();
    f = suche("z = x^2+y^2", "1", "1", "1", false);
    EXPECT_EQ(f->durchlaeufe(), 9);
}

TEST_F(Extrema, ZuGrosseZahlWirdAbgelehnt)
{
    // A start or step beyond the range of numbers is refused, not read as
    // 0, and the point of the last search does not stand beside it.
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    Form80* f = suche("z = (x-1)^2+(y-2)^2", "0", "0", "1", false);
    const QStringList vorher = punkt(f);
    ASSERT_EQ(vorher, (QStringList{"1,000000", "2,000000", "0,000000"}));
    // Each box stands in a frame of its own, which names it.
    const char* rahmen[] = {"", "Xstart", "Ystart", "Schritt"};
    for (int feld : {1, 2, 3}) {
        SCOPED_TRACE(feld);
        meldungen.clear();
        eingabeTextSetzen(QStringLiteral("z = x^2+y^2"));
        for (int k : {1, 2, 3})
            f->text(k)->setText(k == feld ? QStringLiteral("-1E999") : QStringLiteral("1"));
        f->command(2)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], zahlZuGrossText(QString::fromLatin1(rahmen[feld])));
        EXPECT_EQ(punkt(f), (QStringList{"", "", ""}));
    }
    setzeNachrichtenersatz({});
}

// The window opens with its three boxes empty, and an empty box is 0: from
// the opening state the search is refused by no message (a step of 0
// searches nothing and says so beside the point), and with a step typed it
// starts at (0, 0), in German and in English.
TEST_F(Extrema, RechnetAusDemOeffnungszustand)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        Fensterregister::instanz().zuruecksetzen();
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        graph3dFensterEintragen();
        eingabeTextSetzen(QStringLiteral("z = (x-1)^2+y^2+2"));
        Form80* f = fenster<Form80>("Form80");
        for (int k : {1, 2, 3})
            EXPECT_TRUE(f->text(k)->text().isEmpty());
        f->command(2)->click();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0].toStdString());
        EXPECT_FALSE(f->bezeichnung(4)->text().isEmpty());
        f->text(3)->setText(QStringLiteral("1"));
        f->command(2)->click();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0].toStdString());
        EXPECT_EQ(punkt(f), (QStringList{"1,000000", "0,000000", "2,000000"}));
        // A box that holds no number is still named.
        f->text(2)->setText(QStringLiteral("pi x"));
        f->command(2)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], keineZahlText(QStringLiteral("Ystart"), QStringLiteral("pi x"),
                                              std::string_view(sprache) == "english"));
        meldungen.clear();
        Fensterregister::instanz().schliessen(QStringLiteral("Form80"));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    setzeNachrichtenersatz({});
}

TEST_F(Extrema, EnglischeBeschriftung)
{
    Fensterregister::instanz().zuruecksetzen();
    kxtest::spracheSetzen(QStringLiteral("english"));
    graph3dFensterEintragen();
    Form80* f = fenster<Form80>("Form80");
    EXPECT_EQ(f->frame(3)->title(), QStringLiteral("Step"));
    EXPECT_EQ(f->command(2)->text(), QStringLiteral("&Calculate"));
    EXPECT_EQ(f->command(3)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(f->option2()->text(), QStringLiteral("Maximium"));
    EXPECT_TRUE(f->option1()->isChecked());
}

} // namespace
