// Tangents across the frame, the envelope family with its slopes and pause,
// and the inverse function mirrored at the diagonal.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Tangenten.h"
#include "render/Umkehrfunktion.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "druckzaehler.h"
#include "formpruefung.h"
#include "testhilfe.h"
#include "textpruefung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

const QColor altFarbe(100, 100, 100), neuFarbe(250, 0, 0);

class Steigungen : public Anstiegsanzeige {
public:
    void anstiegZeigen(const QString& text) override { texte.push_back(text); }
    std::vector<QString> texte;
};

class Tangenten : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        shellZustand().farbeHuelleAlt = Farbe::aus(altFarbe);
        shellZustand().farbeHuelleNeu = Farbe::aus(neuFarbe);
        renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
        renderZustand().ziele.anmelden(ziel::blatt2, &blatt2);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        renderZustand().huellenAnzeige = &steigungen;
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    // The distance of a pixel point from the line through a segment.
    static double abstand(const AufzeichnungsCanvas::Eintrag& l, QPointF p)
    {
        const QPointF d = l.b - l.a;
        return std::fabs(d.x() * (p.y() - l.a.y()) - d.y() * (p.x() - l.a.x())) / std::hypot(d.x(), d.y());
    }
    // True when the point lies on one of the segments (within a pixel).
    static bool getroffen(const std::vector<AufzeichnungsCanvas::Eintrag>& linien, QPointF p)
    {
        for (const auto& l : linien) {
            const double lo = std::min(l.a.x(), l.b.x()) - 1, hi = std::max(l.a.x(), l.b.x()) + 1;
            const double lo2 = std::min(l.a.y(), l.b.y()) - 1, hi2 = std::max(l.a.y(), l.b.y()) + 1;
            if (p.x() >= lo && p.x() <= hi && p.y() >= lo2 && p.y() <= hi2 && abstand(l, p) <= 1)
                return true;
        }
        return false;
    }

    AufzeichnungsCanvas blatt, blatt2, drucker;
    Steigungen steigungen;
};

} // namespace

TEST_F(Tangenten, TangenteVonXQuadratBeiEins)
{
    const Tangentenwerte t = TangenteZeichnen("x^2", 1, 1, 0, 0, 0, 0, 1, ziel::blatt1, 0, 0, 255);
    ASSERT_TRUE(t.definiert);
    // The central quotient over the step on both sides: 2 and -1 to the
    // rounding of the values.
    EXPECT_NEAR(t.anstieg, 2, 1e-8);
    EXPECT_NEAR(t.achsenabschnitt, -1, 1e-8);
    const auto l = blatt.nur(Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    // Through the sheet points (1, 1) and (2, 3), cut at the frame rows; the
    // second line one pixel to the left.
    EXPECT_LE(abstand(l[0], {410, 210}), 1);
    EXPECT_LE(abstand(l[0], {440, 150}), 1);
    EXPECT_EQ(l[1].a, l[0].a - QPointF(1, 0));
    EXPECT_EQ(l[1].b, l[0].b - QPointF(1, 0));
    for (const auto& e : l) {
        EXPECT_GE(std::min(e.a.y(), e.b.y()), 30);
        EXPECT_LE(std::max(e.a.y(), e.b.y()), 450);
    }
}

TEST_F(Tangenten, WaagerechteSteileUndFehlendeTangenten)
{
    // f = 3: across the whole frame at row 150.
    Tangentenwerte t = TangenteZeichnen("3", 1, 1, 0, 0, 0, 0, 0, ziel::blatt1, 0, 0, 0);
    EXPECT_EQ(t.anstieg, 0);
    EXPECT_EQ(t.achsenabschnitt, 3);
    auto l = blatt.nur(Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].a, QPointF(140, 150));
    EXPECT_EQ(l[0].b, QPointF(620, 150));

    // Steep: cut at both frame rows, narrower than the frame.
    blatt.leeren();
    TangenteZeichnen("x^2", 1, 1, 0, 0, 0, 0, 5, ziel::blatt1, 0, 0, 0);
    l = blatt.nur(Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].a.y(), 450);
    EXPECT_EQ(l[0].b.y(), 30);
    EXPECT_GT(l[0].a.x(), 140);
    EXPECT_LT(l[0].b.x(), 620);

    // Wholly above the frame: drawn uncut.
    blatt.leeren();
    TangenteZeichnen("x+100", 1, 1, 0, 0, 0, 0, 0, ziel::blatt1, 0, 0, 0);
    l = blatt.nur(Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_LT(l[0].a.y(), 0);

    // Target 0 draws nothing but computes; undefined at x0: nothing at all.
    blatt.leeren();
    t = TangenteZeichnen("x^3", 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_TRUE(t.definiert);
    EXPECT_NEAR(t.anstieg, 3, 1e-5);
    t = TangenteZeichnen("sqr(x)", 1, 1, 0, 0, 0, 0, -1, ziel::blatt1, 0, 0, 0);
    EXPECT_FALSE(t.definiert);
    EXPECT_TRUE(blatt.eintraege().empty());
}

TEST_F(Tangenten, TangenteAufDemDrucker)
{
    TangenteZeichnen("x", 1, 1, 0, 0, 0, 0, 0, ziel::drucker, 1, 2, 3);
    const auto& e = drucker.eintraege();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].art, Art::Massstab);
    EXPECT_EQ(e[1].art, Art::Linie);
    EXPECT_EQ(e[1].strichbreite, 2);
    EXPECT_EQ(e[2].massstab, (Massstab{65, -15, 65 + 30 * 21.0, -15 + 30 * 29.7}));
    EXPECT_EQ(drucker.strichbreite(), 1);
}

TEST_F(Tangenten, HuelleVonXQuadrat)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    HuelleZeichnen("x^2", 1, 1, 0, 0, -2, 2, 1, 0, 0, 0, ziel::blatt1, 1, 2, 3, 4, 5, 6, false);
    EXPECT_EQ(steigungen.texte, (std::vector<QString>{"-4,0", "-2,0", "0,0", "2,0", "4,0"}));
    const auto l = blatt.nur(Art::Linie);
    // Five new tangents, each earlier one drawn again in the old colour
    // before it, and the last once more at the end.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0].farbe, QColor(4, 5, 6));
    EXPECT_EQ(l[1].farbe, QColor(1, 2, 3));
    EXPECT_EQ(l[1].a, l[0].a);
    EXPECT_EQ(l.back().farbe, altFarbe);
    // The tangent at 0 is the x axis, on row 240 from end to end.
    EXPECT_EQ(l[4].a, QPointF(140, 240));
    EXPECT_EQ(l[4].b, QPointF(620, 240));

    // Sheets 2 to 4 take the colour settings; a replay shows no slopes.
    steigungen.texte.clear();
    HuelleZeichnen("x^2", 1, 1, 0, 0, -2, 2, 1, 0, 0, 0, ziel::blatt2, 1, 2, 3, 4, 5, 6, true);
    EXPECT_TRUE(steigungen.texte.empty());
    const auto l2 = blatt2.nur(Art::Linie);
    ASSERT_EQ(l2.size(), 10u);
    EXPECT_EQ(l2[0].farbe, neuFarbe);
    EXPECT_EQ(l2[1].farbe, altFarbe);

    // A moved origin moves the tangent points; r = 2 doubles the slopes.
    steigungen.texte.clear();
    HuelleZeichnen("x", 1, 2, 1, 0, 0, 0, 1, 0, 0, 0, ziel::blatt1, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(steigungen.texte, (std::vector<QString>{"2,0"}));
}

TEST_F(Tangenten, HuelleWartetNurBeimErstenZeichnen)
{
    // A pause lets events through (a stop button works); a replay with no
    // pause lets none through.
    for (const double pause : {0.0, 0.02}) {
        bool gelaufen = false, waehrendDesZeichnens = false;
        QTimer::singleShot(0, [&] {
            gelaufen = true;
            waehrendDesZeichnens = zeichnungLaeuft();
        });
        HuelleZeichnen("x^2", 1, 1, 0, 0, -1, 1, 1, pause, 0, 0, ziel::blatt1, 0, 0, 0, 0, 0, 0, true);
        EXPECT_EQ(gelaufen, pause > 0);
        EXPECT_EQ(waehrendDesZeichnens, pause > 0);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(zeichnungLaeuft());

    // Closing the sheet during the pause ends the drawing.
    auto c = std::make_unique<AufzeichnungsCanvas>();
    renderZustand().ziele.anmelden(ziel::blatt3, c.get());
    QTimer::singleShot(0, [&] { c.reset(); });
    steigungen.texte.clear();
    HuelleZeichnen("x^2", 1, 1, 0, 0, -100, 100, 1, 0.01, 0, 0, ziel::blatt3, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(steigungen.texte.size(), 1u); // of 201 tangents
}

TEST_F(Tangenten, HuelleAlsSvgUndAufDemDrucker)
{
    renderZustand().svgMassstab = 20;
    HuelleZeichnen("x^2", 1, 1, 0, 0, -2, 2, 1, 5, 0, 0, ziel::svg, 0, 0, 0, 0, 0, 0, false);
    EXPECT_TRUE(steigungen.texte.empty()); // slopes only on sheets
    const std::string svg = renderZustand().svgPuffer.text();
    const auto z = kxtest::zeilen(svg);
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[0], "<!-- Beginn Tangenten -->");
    EXPECT_EQ(z[1], "<g style=\"stroke:#646464; fill:none; stroke-width:1; stroke-linecap:round\">");
    // The x axis: from column 140 to 620 on row 240.
    EXPECT_EQ(z[4], "<polyline points = \" 10.00 , 140.00,330.00 ,140.00\"/>");
    EXPECT_EQ(z[7], "</g>");
    EXPECT_EQ(z[8], "<!-- Ende Tangenten -->");
    kxtest::svgPruefen(QByteArray::fromStdString(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\">\r\n" + svg + "</svg>\r\n"));

    HuelleZeichnen("x^2", 1, 1, 0, 0, -2, 2, 1, 0, 0, 0, ziel::drucker, 0, 0, 0, 0, 0, 0, true);
    const auto l = drucker.nur(Art::Linie);
    ASSERT_EQ(l.size(), 5u);
    for (const auto& e : l)
        EXPECT_EQ(e.farbe, altFarbe);
    EXPECT_EQ(drucker.eintraege().back().massstab, (Massstab{65, -15, 65 + 30 * 21.0, -15 + 30 * 29.7}));

    // A step of 0, a step away from xmax, or too many tangents: nothing.
    renderZustand().svgPuffer.leeren();
    for (const double schritt : {0.0, -1.0, 1e-7})
        HuelleZeichnen("x^2", 1, 1, 0, 0, -2, 2, schritt, 0, 0, 0, ziel::svg, 0, 0, 0, 0, 0, 0, true);
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
}

// A family of tangents far denser than a pixel of the output: a tangent
// whose ends land on the pixels of the ends of the last one written is left
// out (the last of such a run written after all), so SVG and printer get a
// few lines per pixel the ends pass, not one per tangent, and show what the
// tangents one by one show. A family whose ends move by more than a pixel
// from tangent to tangent is written whole, each tangent as alone.
TEST_F(Tangenten, DichteHuelleJeAusgabe)
{
    renderZustand().svgMassstab = 20;
    shellZustand().farbeHuelleAlt = Farbe::aus(QColor(0, 0, 0));
    auto huelle = [&](double von, double bis, double schritt, Zeichenziel z) {
        HuelleZeichnen("x^2/8-5", 1, 1, 0, 0, von, bis, schritt, 0, 0, 0, z, 0, 0, 0, 0, 0, 0, true);
    };
    auto svg = [&](double von, double bis, double schritt) {
        renderZustand().svgPuffer.leeren();
        huelle(von, bis, schritt, ziel::svg);
        return renderZustand().svgPuffer.text();
    };
    // The tangents one by one.
    auto einzeln = [&](double von, double schritt, long long anzahl) {
        std::string formen;
        for (long long k = 0; k < anzahl; ++k) {
            const double x = von + double(k) * schritt;
            formen += kxtest::svgBlockinneres(svg(x, x, schritt));
        }
        return formen;
    };
    auto druckbild = [&](double von, double schritt, long long anzahl, bool alleZugleich) {
        QImage seite = kxtest::weisseSeite();
        QPainter maler(&seite);
        DruckerCanvas papier(&maler, QRectF(0, 0, seite.width(), seite.height()));
        renderZustand().ziele.anmelden(ziel::drucker, &papier);
        for (long long k = 0; k < (alleZugleich ? 1 : anzahl); ++k) {
            const double x = von + double(k) * schritt;
            huelle(x, alleZugleich ? von + double(anzahl - 1) * schritt : x, schritt, ziel::drucker);
        }
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        return seite;
    };
    // Lines and polylines on an A4 page at 300 dpi (the frame is about
    // 2,000 device pixels wide and 1,650 high).
    auto druck = [&](double schritt) {
        kxtest::Druckzaehler seite;
        {
            QPainter maler(&seite);
            DruckerCanvas papier(&maler, seite.seite());
            renderZustand().ziele.anmelden(ziel::drucker, &papier);
            huelle(-8, 8, schritt, ziel::drucker);
            renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        }
        return seite.linien + seite.zuege + seite.punkte;
    };

    // 160,001 tangents: their ends sweep the frame's edges (340 by 280 SVG
    // pixels) a few times.
    const std::string fein = svg(-8, 8, 0.0001);
    EXPECT_LE(kxtest::svgFormen(fein), 4u * (340 + 280));
    EXPECT_LE(druck(0.0001), 4 * (2000 + 1650));

    // 16,001 tangents whose ends move by a tenth of an SVG pixel at most:
    // the lines written show what all of them show.
    const std::string dicht = svg(-8, 8, 0.001);
    const std::string allein = einzeln(-8, 0.001, 16001);
    EXPECT_LT(kxtest::svgFormen(dicht) * 10, kxtest::svgFormen(allein));
    const std::string gruppe = kxtest::zeilen(dicht).at(1);
    EXPECT_TRUE(kxtest::gleicheForm(kxtest::svgBild(gruppe, allein),
                                    kxtest::svgBild(gruppe, kxtest::svgBlockinneres(dicht)), 2000));
    EXPECT_TRUE(kxtest::gleicheForm(druckbild(-8, 0.001, 16001, false), druckbild(-8, 0.001, 16001, true), 20000));

    // 33 tangents half a unit apart: every one written, as alone.
    const std::string weit = svg(-8, 8, 0.5);
    EXPECT_EQ(kxtest::svgFormen(weit), 33u);
    EXPECT_EQ(kxtest::svgBlockinneres(weit), einzeln(-8, 0.5, 33));
    EXPECT_EQ(druck(0.5), 33);
}

TEST_F(Tangenten, UmkehrfunktionGespiegelt)
{
    // 2x + 1 mirrored passes the sheet points (1, 0) and (3, 1).
    UmkehrfunktionZeichnen("2*x+1", 1, 1, 0, 0, 0, 0, ziel::blatt1, 255, 0, 0);
    auto l = blatt.nur(Art::Linie);
    ASSERT_FALSE(l.empty());
    EXPECT_TRUE(getroffen(l, {410, 240}));
    EXPECT_TRUE(getroffen(l, {470, 210}));
    EXPECT_FALSE(getroffen(l, {380, 210})); // (0, 1) lies on the graph, not on its mirror image

    // f(x) = x lies on itself, also with the origin moved (to the pixel
    // (440, 210)); an empty term is the y axis.
    blatt.leeren();
    UmkehrfunktionZeichnen("x", 1, 1, 0, 0, 0, 0, ziel::blatt1, 0, 0, 0);
    for (const auto& e : blatt.nur(Art::Linie))
        EXPECT_NEAR(e.b.x() - 380, 240 - e.b.y(), 1.01);
    blatt.leeren();
    UmkehrfunktionZeichnen("x", 1, 1, 2, 1, 0, 0, ziel::blatt1, 0, 0, 0);
    ASSERT_FALSE(blatt.nur(Art::Linie).empty());
    for (const auto& e : blatt.nur(Art::Linie))
        EXPECT_NEAR(e.b.x() - 440, 210 - e.b.y(), 1.01);
    blatt.leeren();
    UmkehrfunktionZeichnen("", 1, 1, 0, 0, 0, 0, ziel::blatt1, 0, 0, 0);
    l = blatt.nur(Art::Linie);
    ASSERT_FALSE(l.empty());
    for (const auto& e : l) {
        EXPECT_EQ(e.a.x(), 380);
        EXPECT_EQ(e.b.x(), 380);
    }

    // x^2: the parabola opening to the right, both branches.
    blatt.leeren();
    UmkehrfunktionZeichnen("x^2", 1, 1, 0, 0, 0, 0, ziel::blatt1, 0, 0, 0);
    l = blatt.nur(Art::Linie);
    EXPECT_TRUE(getroffen(l, {410, 210}));
    EXPECT_TRUE(getroffen(l, {410, 270}));
}

TEST_F(Tangenten, UmkehrfunktionAufDemDrucker)
{
    // Cut at the frame's clip lines; nothing beyond them.
    UmkehrfunktionZeichnen("x^3", 1, 1, 0, 0, 0, 0, ziel::drucker, 0, 0, 0);
    const auto l = drucker.nur(Art::Linie);
    ASSERT_FALSE(l.empty());
    for (const auto& e : l)
        for (const QPointF& p : {e.a, e.b}) {
            EXPECT_GE(p.x(), 15 * 125 + 1 - 1e-9);
            EXPECT_LE(p.x(), 15 * 635 + 1 + 1e-9);
            EXPECT_GE(p.y(), 15 * 31 - 1e-9);
            EXPECT_LE(p.y(), 15 * 449 + 1e-9);
        }
    EXPECT_EQ(drucker.eintraege().back().massstab, (Massstab{65, -15, 65 + 30 * 21.0, -15 + 30 * 29.7}));
    // Targets without a picture draw nothing.
    drucker.leeren();
    UmkehrfunktionZeichnen("x", 1, 1, 0, 0, 0, 0, ziel::svg, 0, 0, 0);
    UmkehrfunktionZeichnen("x", 1, 1, 0, 0, 0, 0, ziel::tex, 0, 0, 0);
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
    EXPECT_TRUE(renderZustand().texPuffer.leer());
}

TEST(Schrittgrenze, Anzahl)
{
    const struct {
        double von, bis, schritt;
        std::optional<long long> n;
    } faelle[] = {
        {0, 1, 0.25, 5},     {-2, 2, 1, 5},         {0, 6.28, 0.03, 210}, {0, 1, 0, 0},
        {0, 1, -1, 0},       {1, 0, -0.5, 3},       {0, 1, 1e-6, 1000001 > schrittGrenze ? std::nullopt : std::optional<long long>(1000001)},
        {0, 1, 1e-7, std::nullopt}, {0, 1, std::nan(""), 0}, {0, INFINITY, 1, 0},
        {0, 999999, 1, 1000000},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(schrittAnzahl(f.von, f.bis, f.schritt), f.n) << f.von << " " << f.bis << " " << f.schritt;
}

TEST_F(Tangenten, KaputteTermeUndWerteStuerzenNichtAb)
{
    // Every renderer of these kinds, with terms that cannot be evaluated or
    // give huge values, on every target: nothing crashes, every SVG group
    // is closed.
    for (const char* term : {"", "(", "x^", "sqr(-1)", "1e300*x^9", "1/(x-x)", "#"}) {
        SCOPED_TRACE(term);
        for (const Zeichenziel z : {0, 1, 5, 6, 7, 9, 10, 11}) {
            TangenteZeichnen(term, 1, 1, 0, 0, 0, 0, 1, z, 0, 0, 0);
            TangenteZeichnen(term, 0, 0, 1e300, -1e300, 4, 4, 1e300, z, 0, 0, 0);
            HuelleZeichnen(term, 1, 1, 0, 0, -2, 2, 0.5, 0, 0, 0, z, 0, 0, 0, 0, 0, 0, true);
            UmkehrfunktionZeichnen(term, 1e-300, 1e300, 0, 0, 0, 0, z, 0, 0, 0);
            UmkehrfunktionZeichnen(term, 1, 1, 0, 0, 0, 0, z, 0, 0, 0);
        }
    }
    const std::string svg = renderZustand().svgPuffer.text();
    size_t auf = 0, zu = 0;
    for (const std::string& z : kxtest::zeilen(svg)) {
        auf += z.rfind("<g ", 0) == 0;
        zu += z == "</g>";
    }
    EXPECT_EQ(auf, zu);
}

// The tangent's slope comes from a quotient whose two points lie on one
// piece of the graph: near a pole it has the sign and size of the true
// slope, and where the renderer's step of 0.000001 crosses a pole there is
// no tangent, no line, and the pole is named. Rows: the term, x0, the true
// slope, and whether the step crosses a pole there.
TEST_F(Tangenten, TangenteNurAusEinemStueckDesGraphen)
{
    const struct {
        const char* term;
        double x0;
        double anstieg; // the true slope
        bool pol;       // a pole lies within the step: no tangent
    } faelle[] = {
        {"x^2", 1, 2, false},
        {"x^2", 0, 0, false},
        {"x^3", 0, 0, false},
        {"tan(x)", 1, 3.4255188208147596, false},
        {"tan(x)", 1.57, 1.5791367e6, false},
        {"tan(x)", 1.5707, 1.0777e8, false},
        {"1/(x-1)", 0.99995, -4e8, false},
        {"1/(x-1)", 2, -1, false},
        {"tan(x)", 1.5707963, 0, true},
        {"1/(x-1)", 0.9999995, 0, true},
        {"1/x^2", -0.0000009, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " at " + std::to_string(f.x0));
        blatt.leeren();
        const Tangentenwerte t = TangenteZeichnen(f.term, 1, 1, 0, 0, 0, 0, f.x0, ziel::blatt1, 0, 0, 255);
        if (f.pol) {
            EXPECT_FALSE(t.definiert);
            EXPECT_TRUE(t.polnaehe);
            EXPECT_TRUE(blatt.nur(Art::Linie).empty());
            continue;
        }
        ASSERT_TRUE(t.definiert);
        EXPECT_FALSE(t.polnaehe);
        if (f.anstieg == 0)
            EXPECT_NEAR(t.anstieg, 0, 1e-5);
        else
            EXPECT_NEAR(t.anstieg / f.anstieg, 1, 0.3) << t.anstieg;
        EXPECT_EQ(blatt.nur(Art::Linie).size(), 2u);
    }
    // Without a value at x0 there is no tangent, and no pole named.
    const Tangentenwerte ohne = TangenteZeichnen("ln(x)", 1, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0);
    EXPECT_FALSE(ohne.definiert);
    EXPECT_FALSE(ohne.polnaehe);
}
