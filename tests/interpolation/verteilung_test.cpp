// The probability distributions: their probabilities, what the renderer
// draws on a sheet and on the printer, its captions, and the window that
// registers the "WMS" records.
#include "statistik_testhilfe.h"

#include "curves/Form75.h"
#include "curves/Kurvenfenster.h"
#include "curves/Verteilung.h"
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <map>

using namespace kx;
using namespace kxtest;

namespace {

const QColor stab(10, 20, 30);

class Verteilungen : public StatistikTest {
protected:
    void zeichnen(const char* art, double p1, double p2 = 0, double p3 = 0, Zeichenziel z = 1)
    {
        aufzeichnung.leeren();
        aufzeichnen(z);
        VerteilungZeichnen(QString(), 1, 1, 0, 0, 0, 0, p1, p2, p3, art, z, 10, 20, 30);
    }
    // The sticks as (column, top), one per pair of lines.
    std::vector<QPointF> staebe() const
    {
        std::vector<QPointF> v;
        const auto l = linien(stab);
        for (size_t i = 0; i + 1 < l.size(); i += 2)
            v.push_back({l[i].a.x(), l[i].b.y()});
        return v;
    }
};

TEST(Wahrscheinlichkeit, DiskreteArten)
{
    struct Fall {
        const char* art;
        double p1, p2, p3;
        long long k;
        double erwartet;
    };
    const Fall faelle[] = {
        {"BINOMIAL", 10, 0.5, 0, 5, 252.0 / 1024},
        {"BINOMIAL", 10, 0.5, 0, 0, 1.0 / 1024},
        {"BINOMIAL", 1000, 0.5, 0, 500, 0.0252250181783608},
        {"BINOMIAL", 5, 0, 0, 0, 1},
        {"BINOMIAL", 5, 1, 0, 5, 1},
        {"BINOMIAL", 5, 1, 0, 4, 0},
        {"HYPER", 2, 10, 5, 0, 10.0 / 45},
        {"HYPER", 2, 10, 5, 1, 25.0 / 45},
        {"HYPER", 2, 10, 5, 2, 10.0 / 45},
        {"HYPER", 2, 10, 5, 3, 0},
        {"HYPER", 2, 10, 5, 5, 0},
        {"POISSON", 3, 0, 0, 2, 4.5 * std::exp(-3.0)},
        {"POISSON", 3, 0, 0, 3, 4.5 * std::exp(-3.0)},
        {"POISSON", 0, 0, 0, 0, 1},
        {"GLEICHD", 4, 0, 0, 2, 0.25},
    };
    for (const Fall& f : faelle) {
        const auto p = wahrscheinlichkeit(f.art, f.p1, f.p2, f.p3, f.k);
        ASSERT_TRUE(p) << f.art << " " << f.k;
        EXPECT_NEAR(*p, f.erwartet, 1e-9) << f.art << " " << f.k;
    }
    // Large n and lambda: right values where plain products would overflow,
    // and an underflow gives 0.
    EXPECT_NEAR(*wahrscheinlichkeit("POISSON", 1000, 0, 0, 1000), 0.0126146, 1e-6);
    EXPECT_EQ(*wahrscheinlichkeit("BINOMIAL", 100000, 0.5, 0, 0), 0);
    EXPECT_EQ(binomial(3, 5), 0);
    EXPECT_EQ(binomial(7, -1), 0);
    EXPECT_NEAR(binomial(-2, 2), 3, 1e-12);
}

TEST_F(Verteilungen, NormalGipfeltZwoelfPixelUeberDerAchse)
{
    zeichnen("NORMAL", 0, 1);
    const auto l = linien(stab);
    ASSERT_GT(l.size(), 400u);
    double oben = 1e9;
    for (const auto& e : l)
        oben = std::min({oben, e.a.y(), e.b.y()});
    EXPECT_EQ(oben, 228);
    // sigma 0 or below: a flat line on the axis.
    zeichnen("NORMAL", 0, -1);
    for (const auto& e : linien(stab))
        EXPECT_EQ(e.b.y(), 240);
}

TEST_F(Verteilungen, GleichmaessigMitSenkrechtenKanten)
{
    zeichnen("GLEICHS", -1, 1);
    int senkrecht = 0;
    for (const auto& e : linien(stab)) {
        if (e.a.x() == e.b.x()) {
            ++senkrecht;
            EXPECT_EQ(std::fabs(e.a.y() - e.b.y()), 15);
        }
        EXPECT_GE(e.b.y(), 225);
    }
    EXPECT_EQ(senkrecht, 2);
}

TEST_F(Verteilungen, BinomialStaebeUndTitel)
{
    tafel();
    KoordinatensystemAnlegen(1);
    zeichnen("BINOMIAL", 10, 0.5);
    const auto s = staebe();
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s[5], QPointF(530, std::floor(240 - 30 * 252.0 / 1024)));
    for (const QPointF& p : s)
        EXPECT_GE(p.y(), s[5].y());
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1) Binomialverteilung mit n =  10 ; p=  .5");
    zeichnen("GLEICHD", 0);
    EXPECT_TRUE(aufzeichnung.eintraege().empty());
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1) ");
}

TEST_F(Verteilungen, NurSichtbareStaebeBeiRiesigemN)
{
    zeichnen("BINOMIAL", 1e12, 0.5);
    EXPECT_LT(staebe().size(), 40u);
    zeichnen("POISSON", 3);
    int imRahmen = 0;
    for (const QPointF& s : staebe())
        imRahmen += s.x() >= 125 && s.x() <= 635;
    EXPECT_EQ(imRahmen, 9);   // k = 0 to 8 stand inside the frame
}

// Zoomed out to a thousand values per unit, 33 values share each pixel
// column: each column gets one stick (two lines), reaching as far as the
// longest of its values, on the sheet and on the printer.
TEST_F(Verteilungen, EinStabJePixelspalte)
{
    const double E = 1000, R = 1e5;
    for (const Zeichenziel z : {1, 7}) {
        SCOPED_TRACE(z);
        aufzeichnung.leeren();
        aufzeichnen(z);
        VerteilungZeichnen(QString(), E, R, 0, 0, 0, 0, 10000, 0.5, 0, "BINOMIAL", z, 10, 20, 30);
        std::map<double, double> hoechster; // column -> top of its longest value
        // The values that can stand in the frame (on the page: left of 620).
        for (long long k = 0; k <= 8668; ++k) {
            const double px = std::floor(380 + 30 * double(k) / E);
            if (z == 7 && px >= 620)
                continue;
            const double oben = std::floor(240 - 30 * R * *wahrscheinlichkeit("BINOMIAL", 10000, 0.5, 0, k) / E);
            const auto [it, neu] = hoechster.emplace(px, oben);
            if (!neu)
                it->second = std::min(it->second, oben);
        }
        const auto s = staebe();
        ASSERT_EQ(s.size(), hoechster.size());
        for (const QPointF& p : s)
            EXPECT_EQ(p.y(), hoechster.at(p.x())) << p.x();
    }
}

TEST_F(Verteilungen, DruckerMitFuenfzehnfacherAbbildungFuerDichten)
{
    zeichnen("NORMAL", 0, 1, 0, 7);
    const auto m = aufzeichnung.nur(AufzeichnungsCanvas::Art::Massstab);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0].massstab.links, 15 * 125, 1e-9);
    EXPECT_EQ(m[1].massstab.links, 65);
    for (const auto& e : linien(stab)) {
        EXPECT_GT(e.a.y(), 15 * 30);
        EXPECT_LT(e.a.y(), 15 * 450);
    }
    zeichnen("BINOMIAL", 10, 0.5, 0, 7);
    EXPECT_NEAR(aufzeichnung.nur(AufzeichnungsCanvas::Art::Massstab)[0].massstab.links, 125, 1e-9);
    EXPECT_EQ(staebe().size(), 8u);   // the page's columns end before 620
}

TEST_F(Verteilungen, FensterZeichnetAufJedemAngehaktenBlatt)
{
    shellZustand().farbeStab = {10, 20, 30};
    tafel()->setzeAngehakt(1, true);
    tafel()->setzeAngehakt(3, true);
    KoordinatensystemAnlegen(1);
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren("Form75"));
    ASSERT_NE(f, nullptr);
    f->command(4)->click();
    EXPECT_EQ(f->label1()->text(), "Binomial");
    EXPECT_EQ(f->bezeichnung(2)->text(), "p =");
    f->text(1)->setText("10");
    f->text(2)->setText("0,5");
    f->command(6)->click();
    const BlattObjekte& t = blattZustand().blattObjekte;
    for (int s : {1, 3}) {
        ASSERT_EQ(t.anzahl(s), 2) << s;
        EXPECT_EQ(t.feld(s, 2, 3).text(), "BINOMIAL");
        EXPECT_EQ(t.feld(s, 2, 11).zahl(), 0.5);
        EXPECT_EQ(t.feld(s, 2, 15).zahl(), 10);
    }
    ASSERT_NE(BlattFenster::offen(3), nullptr);
    EXPECT_EQ(BlattFenster::offen(3)->windowTitle(), "(3) Binomialverteilung mit n =  10 ; p=  .5");
    // A zoom of sheet 3 draws the sticks again.
    blattZustand().ansicht.blattZoom[3] = 2;
    BlattNeuZeichnen(3, Ausgabeart::Bildschirm);
    const QImage b = BlattFenster::offen(3)->canvas()->bild();

    int spalten = 0;
    for (int x = 0; x < b.width(); ++x) {
        bool gefunden = false;
        for (int y = 0; y < b.height(); ++y)
            gefunden = gefunden || b.pixelColor(x, y) == stab;
        spalten += gefunden;
    }
    EXPECT_EQ(spalten, 2 * 11);

    // Before any kind: a record with an empty kind, nothing drawn.
    auto* g = new Form75;
    g->command(6)->click();
    EXPECT_EQ(t.anzahl(1), 3);
    EXPECT_TRUE(t.feld(1, 3, 3).text().isEmpty());
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1) ");
    delete g;
}

// A parameter beyond the range of numbers is refused with a message: its
// record would make the saved sheet file unreadable.
TEST_F(Verteilungen, ZahlJenseitsDesBereichsWirdAbgewiesen)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren("Form75"));
    ASSERT_NE(f, nullptr);
    f->command(2)->click();
    f->text(1)->setText("1E999");
    f->command(6)->click();
    EXPECT_EQ(meldungen, QStringList{"WMS|" + zahlZuGrossText(feldbeschriftung(f->bezeichnung(1)->text()))});
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1);
    f->text(1)->setText("3");
    f->command(6)->click();
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    Blattliste liste;
    EXPECT_TRUE(blattdateiPruefen(blattdateiZeilen(blattZustand().blattObjekte, 1), liste));
}

// Parameters that give no distribution of the kind: the formulas drew
// negative "probabilities" (p = 1.5, lambda = -3) or ones above 1 (M > N),
// and a density below the axis (alpha = -1), under the distribution's name.
// They are refused with a message naming the condition and no record is
// written; the edge values still draw.
TEST_F(Verteilungen, UnmoeglicheParameterWerdenAbgewiesen)
{
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren("Form75"));
    ASSERT_NE(f, nullptr);
    struct Fall {
        int knopf;
        const char *p1, *p2, *p3;
        const char* meldung;   // nullptr: drawn
    };
    const char* binomial = "Binomialverteilung: p muss zwischen 0 und 1 liegen.";
    const char* hyper = "Hypergeometrische Verteilung: Es muss 0 <= M <= N und 0 <= n <= N gelten.";
    const Fall faelle[] = {
        {4, "10", "1,5", "", binomial},
        {4, "10", "-0.1", "", binomial},
        {4, "10", "0", "", nullptr},
        {4, "10", "1", "", nullptr},
        {2, "-3", "", "", "Poissonverteilung: l darf nicht negativ sein."},
        {2, "0", "", "", nullptr},
        {3, "-1", "", "", "Exponentialverteilung: α darf nicht negativ sein."},
        {8, "2", "10", "12", hyper},
        {8, "12", "10", "5", hyper},
        {8, "2", "10", "-1", hyper},
        {8, "10", "10", "10", nullptr},
        {7, "0", "0", "", nullptr},   // sigma 0: the flat line
    };
    int anzahl = 1;
    for (const Fall& fall : faelle) {
        meldungen.clear();
        f->command(fall.knopf)->click();
        f->text(1)->setText(QString::fromLatin1(fall.p1));
        f->text(2)->setText(QString::fromLatin1(fall.p2));
        f->text(3)->setText(QString::fromLatin1(fall.p3));
        f->command(6)->click();
        if (fall.meldung) {
            EXPECT_EQ(meldungen, QStringList{"WMS|" + QString::fromUtf8(fall.meldung)}) << fall.knopf << fall.p2;
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << fall.knopf << fall.p2;
            ++anzahl;
        }
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), anzahl) << fall.knopf << fall.p2;
    }
}

} // namespace
