// The interpolation window with the sheets: picking points, the records it
// writes with their Punktfeld, and the curve after a redraw and after the
// sheet went through a sheet file.
#include "statistik_testhilfe.h"

#include "curves/Form66.h"
#include "curves/Interpolation.h"
#include "render/Canvas.h"
#include "sheets/Blattdatei.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/Punktfeld.h"
#include "termui/Eingabeleiste.h"
#include "zahlpruefung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

using namespace kx;
using namespace kxtest;

namespace {

class Interpolationsfenster : public StatistikTest {
protected:
    Form66* oeffnen()
    {
        return qobject_cast<Form66*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form66")));
    }
    // A press on sheet n at the frame pixel (px, py).
    static void klicken(int n, double px, double py)
    {
        BlattFenster::offen(n)->mausDruecken(1, QPointF(px, py));
    }
    static QImage bild(int n) { return BlattFenster::offen(n)->canvas()->bild(); }
};

TEST(Punktfeld, ZahlenInKlarenDezimalenAufNeunZeichen)
{
    const std::pair<double, const char*> faelle[] = {
        {2.0 / 3, " .6666667"}, {0.0000123, " .0000123"}, {-1.5, "-1.5"},      {0, " 0"},
        {12, " 12"},            {-0.25, "-.25"},          {123456789, " 1.23E+08"}, {-98765432, "-98765432"},
    };
    for (const auto& [v, text] : faelle)
        EXPECT_EQ(punktfeldZahl(v), QString::fromLatin1(text)) << v;
}

TEST(Punktfeld, PackenUndLesenBehaltenDieGroesse)
{
    const std::vector<double> x{2.0 / 3, 0.0000123, -4}, y{1, -0.5, 123456789};
    const QString feld = punktfeldPacken(x, y, 3);
    ASSERT_EQ(feld.size(), 600);
    EXPECT_EQ(feld.left(40), " .6666667  1         .0000123 -.5       ");
    EXPECT_TRUE(feld.mid(60).trimmed().isEmpty());
    const auto p = punktfeldLesen(feld, 3);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x[2], 0.0000123);
    EXPECT_DOUBLE_EQ(p->y[3], 123000000);
    // More than 30 points: only the 30 slots are filled.
    const std::vector<double> viele(40, 1.0);
    EXPECT_EQ(punktfeldPacken(viele, viele, 40).size(), 600);
}

// Points at the top of the number range are packed toward zero, so that
// the record reads back and is drawn.
TEST(Punktfeld, GroessteWerteBleibenEndlich)
{
    const double max = std::numeric_limits<double>::max();
    const std::pair<double, const char*> faelle[] = {
        {1.75e308, " 1.7E+308"}, {-1.75e308, "-1.7E+308"}, {max, " 1.7E+308"}, {1.75e307, " 1.8E+307"}};
    for (const auto& [v, text] : faelle)
        EXPECT_EQ(punktfeldZahl(v), QString::fromLatin1(text)) << v;
    const auto p = punktfeldLesen(punktfeldPacken({1.75e308, -max}, {-1.75e308, 1}, 2), 2);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x[1], 1.7e308);
    EXPECT_DOUBLE_EQ(p->x[2], -1.7e308);
    EXPECT_DOUBLE_EQ(p->y[1], -1.7e308);
}

TEST_F(Interpolationsfenster, ZweiKlickGeradeUndWiedergabe)
{
    LocaleWahl c(QLocale::c());
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gewaehltesBlatt(), 1);
    f->command(2)->click();
    EXPECT_EQ(blattZustand().modus, "INTER");
    klicken(1, 410, 210);   // (1, 1)
    klicken(1, 470, 180);   // (3, 2)
    EXPECT_EQ(f->text2()->text(), " 2");
    EXPECT_EQ(f->kombi1()->count(), 2);
    f->command(3)->click();
    EXPECT_EQ(blattZustand().modus, "0");

    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 2);
    EXPECT_EQ(t.art(1, 2), "INTERPOLG");
    EXPECT_EQ(t.feld(1, 2, 7).zahl(), 2);
    const QString feld = t.feld(1, 2, 19).text();
    ASSERT_EQ(feld.size(), 600);
    EXPECT_EQ(feld.left(40), " 1         1         3         2        ");
    EXPECT_EQ(f->kombi2()->count(), 2);
    EXPECT_EQ(eingabeText(), " y = 0.500000x +0.500000");

    // The redraw and a trip through a sheet file put the line where it was.
    const QImage gezeichnet = bild(1);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(bild(1), gezeichnet);
    Arbeitsordner ordner;
    const QString pfad = ordner.datei("blatt.kvx");
    ASSERT_TRUE(blattdateiSchreiben(pfad, t, 1));
    KoordinatensystemAnlegen(1);
    EXPECT_NE(bild(1), gezeichnet);
    Blattliste liste;
    ASSERT_TRUE(blattdateiLesen(pfad, liste));
    blattlisteAnwenden(liste, 1, blattZustand());
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(bild(1), gezeichnet);
}

TEST_F(Interpolationsfenster, NewtonKommtNachDemZoomWieder)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    f->command(2)->click();
    klicken(1, 440, 30);    // (2, 7)
    klicken(1, 410, 150);                  // (1, 3)
    klicken(1, 380, 210);                  // (0, 1)
    f->command(5)->click();
    EXPECT_EQ(eingabeText(), "1.00000000x^2+1.00000000x+1.00000000");
    EXPECT_EQ(f->xWerte(), (std::vector<double>{0, 1, 2}));
    auto magentaZaehlen = [] {
        int n = 0;
        const QImage b = bild(1);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) == QColor(255, 0, 255);
        return n;
    };
    EXPECT_GT(magentaZaehlen(), 20);
    blattZustand().ansicht.blattZoom[1] = 2;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_GT(magentaZaehlen(), 20);
}

// Two clicks above one another: no polynomial or spline passes through
// both. The message says so and no record is written; the line still is.
TEST_F(Interpolationsfenster, ZweiPunkteUebereinanderOhnePolynom)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    eingabeTextSetzen("x");
    for (int knopf : {5, 1}) {
        f->command(2)->click();
        klicken(1, 440, 30);    // (2, 7)
        klicken(1, 410, 150);   // (1, 3)
        klicken(1, 410, 210);   // (1, 1)
        meldungen.clear();
        f->command(knopf)->click();
        EXPECT_EQ(meldungen, QStringList{"Interpol|" + gleichesXText()}) << knopf;
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1) << knopf;
        EXPECT_EQ(eingabeText(), "x") << knopf;
    }
    meldungen.clear();
    f->command(3)->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Interpolationsfenster, KurveJenseitsDesZahlbereichsWirdNichtEingetragen)
{
    // Two values at the edge of the range 1 apart: slope and coefficient
    // pass the range. Each kind says so and writes no record (it drew a
    // line of slope 0 and wrote "y = 0x + 0").
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    eingabeTextSetzen("x");
    for (int knopf : {3, 5, 1}) {
        f->command(2)->click();
        f->punktAufgenommen(1, 1.7e308, "");
        f->punktAufgenommen(2, -1.7e308, "");
        meldungen.clear();
        f->command(knopf)->click();
        EXPECT_EQ(meldungen, QStringList{"Interpol|" + zahlZuGrossText("Koeffizienten")}) << knopf;
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1) << knopf;
        EXPECT_EQ(eingabeText(), "x") << knopf;
    }
}

TEST_F(Interpolationsfenster, DreissigPunkteUndFremdeBlaetter)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(2);
    Form66* f = oeffnen();
    f->blattWaehlen(1);
    f->option(1)->setChecked(true);
    f->command(2)->click();
    klicken(2, 400, 200);   // sheet 2 is not chosen
    EXPECT_EQ(f->anzahl(), 0);
    for (int i = 0; i < 30; ++i)
        klicken(1, 200 + 10 * i, 200);
    EXPECT_EQ(f->anzahl(), 30);
    EXPECT_EQ(piepser, 0);
    klicken(1, 600, 100);
    EXPECT_EQ(f->anzahl(), 30);
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(BlattFenster::offen(1)->bild1()->markenAnzahl(), 30);
    // "Punkte " again starts over.
    f->command(2)->click();
    EXPECT_EQ(f->anzahl(), 0);
    EXPECT_EQ(f->kombi1()->count(), 0);
    EXPECT_EQ(BlattFenster::offen(1)->bild1()->markenAnzahl(), 0);
}

TEST_F(Interpolationsfenster, VolleGenauigkeitImFensterSiebenStellenImFeld)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    f->command(2)->click();
    f->punktAufgenommen(2.0 / 3, 1, "x = .67   y = 1");
    f->punktAufgenommen(2, 2, "x = 2   y = 2");
    EXPECT_DOUBLE_EQ(f->xWerte()[0], 2.0 / 3);
    f->command(1)->click();
    const BlattObjekte& t = blattZustand().blattObjekte;
    EXPECT_EQ(t.art(1, 2), "INTERPOLS");
    EXPECT_EQ(t.feld(1, 2, 19).text().left(9), " .6666667");
}

// Points from 1E-300 to 1E+300 kept in a sheet record come back from the
// sheet file as the same numbers, each to the digits its nine characters
// hold: none reads as 0 or loses digits of its exponent.
TEST_F(Interpolationsfenster, PunkteAllerGroessenUeberstehenDieBlattdatei)
{
    const double werte[] = {1e-300, -1.234e-12, 1.234e-12, 0.000123456, -0.5, 2.0 / 3, 98765432,
                            -123456789012345, 1.23e+100, -9.87654321098765e+299, 1e+300};
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form66* f = oeffnen();
    f->command(2)->click();
    int n = 0;
    for (double v : werte) {
        ++n;
        f->punktAufgenommen(n, v, "");
    }
    f->command(1)->click();
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.art(1, 2), "INTERPOLS");
    Arbeitsordner ordner;
    const QString pfad = ordner.datei("punkte.kvx");
    ASSERT_TRUE(blattdateiSchreiben(pfad, t, 1));
    KoordinatensystemAnlegen(1);
    Blattliste liste;
    ASSERT_TRUE(blattdateiLesen(pfad, liste));
    blattlisteAnwenden(liste, 1, blattZustand());
    const QString feld = blattZustand().blattObjekte.feld(1, 2, 19).text();
    const auto p = punktfeldLesen(feld, n);
    ASSERT_TRUE(p);
    for (int i = 1; i <= n; ++i) {
        const QString gepackt = feld.mid(20 * (i - 1) + 10, 9);
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(gepackt, werte[i - 1])) << werte[i - 1] << " packed as " << gepackt.toStdString();
        EXPECT_EQ(p->y[size_t(i)], gepackt.trimmed().toDouble()) << werte[i - 1];
        EXPECT_EQ(p->x[size_t(i)], i);
    }
}

TEST_F(Interpolationsfenster, OhneGewaehltesBlattOderPunkteNichts)
{
    Form66* f = oeffnen();
    EXPECT_EQ(f->gewaehltesBlatt(), 0);
    f->command(3)->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    f->command(4)->click();   // "&KS neu" selects the lowest open sheet
    EXPECT_EQ(f->gewaehltesBlatt(), 1);
    f->command(5)->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1);
    EXPECT_EQ(piepser, 1);
}

} // namespace
