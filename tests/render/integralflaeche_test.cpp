// Integral areas: the sums of the lower, upper and trapezoid rules, the
// strips each target handles, strips left out where f is undefined, and the
// shapes on a sheet, on the printer and in the SVG text.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "render/Integralflaeche.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "druckzaehler.h"
#include "formpruefung.h"
#include "textpruefung.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

const QColor ober(200, 0, 0), unter(0, 0, 200), umrandung(0, 150, 0);

class Integralflaeche : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        shellZustand().farbeObersumme = Farbe::aus(ober);
        shellZustand().farbeUntersumme = Farbe::aus(unter);
        shellZustand().farbeUmrandung = Farbe::aus(umrandung);
        renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    // The filled rectangles of a canvas.
    static std::vector<AufzeichnungsCanvas::Eintrag> gefuellt(const AufzeichnungsCanvas& c)
    {
        std::vector<AufzeichnungsCanvas::Eintrag> r;
        for (const auto& e : c.nur(Art::Rechteck))
            if (e.gefuellt)
                r.push_back(e);
        return r;
    }
    static int polylinien(const std::string& svg)
    {
        int n = 0;
        for (const std::string& z : kxtest::zeilen(svg))
            n += z.rfind("<polyline", 0) == 0;
        return n;
    }

    AufzeichnungsCanvas blatt, drucker;
};

struct Summenfall {
    const char* f;
    const char* g; // nullptr: the area under f
    double a, b, h;
    int modus;
    double absolut, orientiert;
};

} // namespace

TEST_F(Integralflaeche, SummenJeModus)
{
    const std::vector<Summenfall> faelle = {
        {"x^2", nullptr, 0, 2, 1, 1, 5, 5},        // upper sum: 1 + 4
        {"x^2", nullptr, 0, 2, 1, 0, 1, 1},        // lower sum: 0 + 1
        {"x", nullptr, 0, 2, 1, 9, 2, 2},          // trapezoids: 0.5 + 1.5
        {"x", nullptr, -0.5, 0.5, 1, 0, 0.5, -0.5}, // the end of smaller magnitude, the first of two equal ones
        {"x", nullptr, -1, 1, 1, 0, 0, 0},         // each strip has an end of 0: summands 0
        {"x^2", nullptr, 0, 2, 1, 12, 1, 1},       // mode 12 sums as the lower sum
        {"1", "-1", 0, 2, 1, 0, 4, 4},
        {"1", "-1", 0, 2, 1, 1, 4, 4},
        {"1", "-1", 0, 2, 1, 9, 4, 4},
        {"x", "-1", 0, 2, 1, 1, 5, 5},              // upper: outer ends 1 - -1 and 2 - -1
        {"0", "x", 0, 2, 1, 9, 2, -2},              // g above f: oriented negative
        // Lower sums between graphs whose inner ends pass each other: such a
        // strip adds nothing, never a summand of the wrong sign.
        {"x", "x+0.5", 0, 2, 1, 0, 0, 0},
        {"x+0.5", "x", 0, 2, 1, 0, 0, 0},
        {"x^2", "x+2", -1, 2, 0.2, 0, 3.72, -3.72},
    };
    for (const Summenfall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.f << (c.g ? std::string(" / ") + c.g : "") << " mode " << c.modus);
        for (const Zeichenziel z : {ziel::blatt1, ziel::bericht, ziel::svg}) {
            const Integralsummen s = c.g ? IntegralFgZeichnen(c.f, c.g, 1, 1, 0, 0, 0, 0, c.a, c.b, c.h, c.modus, z)
                                         : IntegralZeichnen(c.f, 1, 1, 0, 0, 0, 0, c.a, c.b, c.h, c.modus, z);
            EXPECT_TRUE(s.berechnet);
            EXPECT_TRUE(s.ueberallDefiniert);
            EXPECT_NEAR(s.absolut, c.absolut, 1e-12);
            EXPECT_NEAR(s.orientiert, c.orientiert, 1e-12);
        }
    }
}

// The sums are worked out once for the terms with the values of their
// constants, the strips and the kind of sum: the same call again evaluates
// nothing, and another constant or interval gives its own sums.
TEST_F(Integralflaeche, SummenEinmalJeKonstanteUndIntervall)
{
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("a");
    const std::string f = "\xD3*x";
    struct Fall {
        const char* a; // the constant's definition
        double von;
        double absolut; // lower sum of a*x from von to 2 in strips of 1
    };
    for (const Fall& c : {Fall{"1", 0, 1}, Fall{"2", 0, 2}, Fall{"1", 0, 1}, Fall{"2", 1, 2}, Fall{"3", 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.a << " from " << c.von);
        sh.nutzerDefinitionen[1] = QString::fromLatin1(c.a);
        const Integralsummen s = IntegralZeichnen(f, 1, 1, 0, 0, 0, 0, c.von, 2, 1, 0, ziel::bericht);
        EXPECT_DOUBLE_EQ(s.absolut, c.absolut);
        const long long vorher = termZustand().auswertungen;
        EXPECT_DOUBLE_EQ(IntegralZeichnen(f, 1, 1, 0, 0, 0, 0, c.von, 2, 1, 0, ziel::blatt1).absolut, c.absolut);
        EXPECT_EQ(termZustand().auswertungen, vorher);
        ergebnisseVergessen();
        EXPECT_DOUBLE_EQ(IntegralZeichnen(f, 1, 1, 0, 0, 0, 0, c.von, 2, 1, 0, ziel::bericht).absolut, c.absolut);
        EXPECT_GT(termZustand().auswertungen, vorher);
    }
}

TEST_F(Integralflaeche, StreckungVerdoppeltDieHoehenNichtDieSummen)
{
    for (const double r : {1.0, 2.0}) {
        blatt.leeren();
        const Integralsummen s = IntegralZeichnen("x^2", 1, r, 0, 0, 0, 0, 0, 2, 1, 1, ziel::blatt1);
        EXPECT_DOUBLE_EQ(s.absolut, 5);
        const auto rechtecke = gefuellt(blatt);
        ASSERT_EQ(rechtecke.size(), 2u);
        // Strip 1..2 reaches 4*r: 120*r pixels above the axis, one pixel in.
        EXPECT_DOUBLE_EQ(rechtecke[1].a.y(), 240 - 120 * r + 1);
    }
}

TEST_F(Integralflaeche, NichtDefinierteStreifenFallenHeraus)
{
    // 1/x on [-1, 1]: the two strips that touch 0 are left out.
    const Integralsummen s = IntegralZeichnen("1/x", 1, 1, 0, 0, 0, 0, -1, 1, 0.5, 0, ziel::blatt1);
    EXPECT_TRUE(s.berechnet);
    EXPECT_FALSE(s.ueberallDefiniert);
    EXPECT_EQ(gefuellt(blatt).size(), 2u);
    // -1..-0.5: ends -1 and -2, summand -1; 0.5..1: ends 2 and 1, summand 1.
    EXPECT_DOUBLE_EQ(s.orientiert, 0);
    EXPECT_DOUBLE_EQ(s.absolut, 1);

    const Integralsummen fg = IntegralFgZeichnen("1/x", "0", 1, 1, 0, 0, 0, 0, -1, 1, 0.5, 9, ziel::blatt1);
    EXPECT_FALSE(fg.ueberallDefiniert);
    EXPECT_TRUE(std::isfinite(fg.absolut));
}

TEST_F(Integralflaeche, StreifenJeZiel)
{
    // a = 0, b = 1, h = 0.3: four strips on the sheet and in SVG (the last
    // reaches to 1.2 and counts), three on the printer.
    const Integralsummen bild = IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, 0, 1, 0.3, 0, ziel::blatt1);
    EXPECT_EQ(gefuellt(blatt).size(), 4u);
    EXPECT_NEAR(bild.absolut, 1.2, 1e-12);

    const Integralsummen svg = IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, 0, 1, 0.3, 0, ziel::svg);
    EXPECT_EQ(polylinien(renderZustand().svgPuffer.text()), 4);
    EXPECT_NEAR(svg.absolut, 1.2, 1e-12);

    const Integralsummen papier = IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, 0, 1, 0.3, 0, ziel::drucker);
    EXPECT_EQ(gefuellt(drucker).size(), 3u);
    EXPECT_NEAR(papier.absolut, 0.9, 1e-12); // the sums of the strips printed
}

TEST_F(Integralflaeche, UngueltigeBreiteUndZuVieleStreifen)
{
    for (const double h : {0.0, -0.3, std::nan("")}) {
        const Integralsummen s = IntegralZeichnen("x", 1, 1, 0, 0, 0, 0, 0, 1, h, 0, ziel::svg);
        EXPECT_FALSE(s.berechnet) << h;
        EXPECT_EQ(s.absolut, 0);
    }
    // Ten million strips are refused at once, on every target.
    for (const Zeichenziel z : {ziel::blatt1, ziel::drucker, ziel::svg}) {
        const Integralsummen s = IntegralFgZeichnen("x", "0", 1, 1, 0, 0, 0, 0, 0, 1, 1e-7, 0, z);
        EXPECT_FALSE(s.berechnet);
    }
    EXPECT_TRUE(blatt.eintraege().empty());
    EXPECT_TRUE(drucker.eintraege().empty());
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
    // TeX and unknown targets draw nothing and deliver 0.
    for (const Zeichenziel z : {ziel::tex, ziel::trigAnimation, 11}) {
        const Integralsummen s = IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, 0, 2, 1, 0, z);
        EXPECT_EQ(s.absolut, 0);
    }
    EXPECT_TRUE(renderZustand().texPuffer.leer());
}

TEST_F(Integralflaeche, ModusMitZehnZeichnetNichts)
{
    for (const Zeichenziel z : {ziel::blatt1, ziel::drucker, ziel::svg}) {
        const Integralsummen s = IntegralZeichnen("x^2", 1, 1, 0, 0, 0, 0, 0, 2, 1, 12, z);
        EXPECT_DOUBLE_EQ(s.absolut, 1);
        const Integralsummen fg = IntegralFgZeichnen("1", "-1", 1, 1, 0, 0, 0, 0, 0, 2, 1, 19, z);
        EXPECT_DOUBLE_EQ(fg.absolut, 4);
    }
    EXPECT_TRUE(gefuellt(blatt).empty());
    EXPECT_TRUE(blatt.nur(Art::Flaeche).empty());
    EXPECT_TRUE(gefuellt(drucker).empty());
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
}

TEST_F(Integralflaeche, RechteckeUndTrapezeAufDemBlatt)
{
    // Upper sum of x^2, strip 0..1: columns 381 to 411, top row of 1 (210)
    // one pixel toward the axis, bottom on the axis; outline over the fill.
    IntegralZeichnen("x^2", 1, 1, 0, 0, 0, 0, 0, 2, 1, 1, ziel::blatt1);
    const auto r = blatt.nur(Art::Rechteck);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].gefuellt);
    EXPECT_EQ(r[0].farbe, ober);
    EXPECT_EQ(r[0].a, QPointF(381, 211));
    EXPECT_EQ(r[0].b, QPointF(411, 240));
    EXPECT_FALSE(r[1].gefuellt);
    EXPECT_EQ(r[1].farbe, umrandung);

    // A lower-sum strip whose ends differ in sign collapses onto the axis:
    // one pixel off it.
    blatt.leeren();
    IntegralZeichnen("x", 1, 1, 0, 0, 0, 0, -0.5, 0.5, 1, 0, ziel::blatt1);
    ASSERT_EQ(gefuellt(blatt).size(), 1u);
    EXPECT_EQ(gefuellt(blatt)[0].a.y(), 240);

    // Trapezoids of x on 0..2 with the origin moved right by 2 grid units:
    // filled polygons in the lower-sum colour with a black outline.
    blatt.leeren();
    IntegralZeichnen("x", 1, 1, 0, 0, 2, 0, 0, 2, 1, 9, ziel::blatt1);
    const auto f = blatt.nur(Art::Flaeche);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].farbe, unter);
    EXPECT_EQ(f[1].punkte, (QVector<QPointF>{{470, 211}, {500, 181}, {500, 240}, {470, 240}}));
    const auto linien = blatt.nur(Art::Linie);
    ASSERT_EQ(linien.size(), 8u);
    for (const auto& l : linien)
        EXPECT_EQ(l.farbe, QColor(0, 0, 0));
}

TEST_F(Integralflaeche, ZweiGraphenAufDemBlatt)
{
    // Between 2 and -1: the rectangle from f's row to g's row.
    IntegralFgZeichnen("2", "-1", 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, ziel::blatt1);
    const auto r = gefuellt(blatt);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].a, QPointF(381, 181));
    EXPECT_EQ(r[0].b, QPointF(411, 270));

    // f changes its sign: the lower-sum rectangle lies on the axis, the
    // summand is still f's inner end (-1) less g's inner end (-2).
    blatt.leeren();
    const Integralsummen s = IntegralFgZeichnen("x", "-2", 1, 1, 0, 0, 0, 0, -1, 1, 2, 0, ziel::blatt1);
    ASSERT_EQ(gefuellt(blatt).size(), 1u);
    EXPECT_EQ(gefuellt(blatt)[0].b.y(), 240);
    EXPECT_DOUBLE_EQ(s.orientiert, 1 * 2.0);
}

TEST_F(Integralflaeche, DruckerBleibtImRahmen)
{
    // x^2 on 0..10, upper sum: the strips beyond the frame's right edge
    // (8.5 units) are not printed or cut at it; the tall ones end at the
    // top clip row.
    IntegralZeichnen("x^2", 1, 1, 0, 0, 0, 0, 0, 10, 1, 1, ziel::drucker);
    const auto r = gefuellt(drucker);
    ASSERT_EQ(r.size(), 9u);
    for (const auto& e : r) {
        EXPECT_GE(std::min(e.a.x(), e.b.x()), 15 * 125);
        EXPECT_LE(std::max(e.a.x(), e.b.x()), 15 * 635);
        EXPECT_GE(std::min(e.a.y(), e.b.y()), 15 * 31);
        EXPECT_LE(std::max(e.a.y(), e.b.y()), 15 * 449);
    }
    EXPECT_EQ(r.back().b.x(), 15 * 635 - 1);
    // The printer is left in its fixed mapping.
    const auto m = drucker.nur(Art::Massstab);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().massstab, (Massstab{65, -15, 65 + 30 * 21.0, -15 + 30 * 29.7}));

    // Trapezoids are cut at the frame as well.
    drucker.leeren();
    IntegralZeichnen("x^2", 1, 1, 0, 0, 0, 0, 0, 8, 1, 9, ziel::drucker);
    const auto f = drucker.nur(Art::Flaeche);
    ASSERT_EQ(f.size(), 8u);
    for (const auto& e : f)
        for (const QPointF& p : e.punkte)
            EXPECT_GE(p.y(), 15 * 30 - 1e-6);
}

TEST_F(Integralflaeche, NurStreifenImRahmenKostenEtwas)
{
    // 0.25*x^2 from -500 to 500 in strips of 0.01: 100,000 strips, of which
    // the frame (-8.5 to 8.5 units) shows 1,700. All are summed; only those
    // that reach into the frame are painted, printed or written (in SVG,
    // where a strip is 0.2 user units wide, partly joined: see
    // SchmaleStreifenJeAusgabe).
    renderZustand().svgMassstab = 20;
    struct Fall {
        const char* g; // nullptr: the area under f
        int modus;
    };
    for (const Fall& c : {Fall{nullptr, 0}, Fall{nullptr, 1}, Fall{nullptr, 9}, Fall{"-1", 0}, Fall{"-1", 9}}) {
        SCOPED_TRACE(testing::Message() << (c.g ? "f, g" : "f") << " mode " << c.modus);
        auto zeichnen = [&](int modus, Zeichenziel z) {
            return c.g ? IntegralFgZeichnen("0.25*x^2", c.g, 1, 1, 0, 0, 0, 0, -500, 500, 0.01, modus, z)
                       : IntegralZeichnen("0.25*x^2", 1, 1, 0, 0, 0, 0, -500, 500, 0.01, modus, z);
        };
        const Integralsummen alle = zeichnen(c.modus + flaechenmodus::ohneZeichnung, ziel::bericht);
        EXPECT_GT(alle.absolut, 2e7);
        blatt.leeren();
        drucker.leeren();
        renderZustand().svgPuffer.leeren();
        for (const Zeichenziel z : {ziel::blatt1, ziel::svg}) {
            const Integralsummen s = zeichnen(c.modus, z);
            EXPECT_DOUBLE_EQ(s.absolut, alle.absolut);
            EXPECT_DOUBLE_EQ(s.orientiert, alle.orientiert);
        }
        zeichnen(c.modus, ziel::drucker);
        const auto art = c.modus == flaechenmodus::trapez ? Art::Flaeche : Art::Rechteck;
        const size_t bild = c.modus == flaechenmodus::trapez ? blatt.nur(art).size() : gefuellt(blatt).size();
        const size_t papier =
            c.modus == flaechenmodus::trapez ? drucker.nur(art).size() : gefuellt(drucker).size();
        const std::string& svg = renderZustand().svgPuffer.text();
        size_t geschrieben = 0;
        for (const std::string& z : kxtest::zeilen(svg))
            geschrieben += z.rfind("<polyline", 0) == 0 || z.rfind("<polygon", 0) == 0;
        for (const size_t n : {bild, papier}) {
            EXPECT_GE(n, 1690u);
            EXPECT_LE(n, 1720u);
        }
        // At least one shape for each half user unit the frame is wide.
        EXPECT_GE(geschrieben, 17u * 20 * 2);
        EXPECT_LE(geschrieben, 1720u);
        EXPECT_LT(svg.size(), 1700u * 200);
    }
}

TEST_F(Integralflaeche, StreifenAmRandDesRahmens)
{
    // Strips of 0.5 from -10 to 10 on a picture with the sheet's user scale
    // and in SVG: the strips from -9 to 9 reach into the frame (-8.5 to 8.5
    // units and one pixel), the outermost by their outline only; the others
    // lie beyond it.
    renderZustand().svgMassstab = 20;
    blatt.massstabSetzen(bildMassstab(0, 0));
    IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, -10, 10, 0.5, 0, ziel::blatt1);
    const auto r = gefuellt(blatt);
    ASSERT_EQ(r.size(), 36u);
    EXPECT_EQ(r.front().a.x(), 380 - 270 + 1);
    EXPECT_EQ(r.back().b.x(), 380 + 270 + 1);
    IntegralZeichnen("1", 1, 1, 0, 0, 0, 0, -10, 10, 0.5, 0, ziel::svg);
    EXPECT_EQ(polylinien(renderZustand().svgPuffer.text()), 36);

    // An area wholly below the frame (its axis 100 units down) shows nothing
    // on the picture or in the SVG text, but is summed.
    blatt.leeren();
    renderZustand().svgPuffer.leeren();
    for (const Zeichenziel z : {ziel::blatt1, ziel::svg}) {
        const Integralsummen s = IntegralZeichnen("1", 1, 1, 0, 0, 0, -100, -5, 5, 0.5, 9, z);
        EXPECT_DOUBLE_EQ(s.absolut, 10);
    }
    EXPECT_TRUE(blatt.eintraege().empty());
    EXPECT_EQ(polylinien(renderZustand().svgPuffer.text()), 0);
    EXPECT_EQ(renderZustand().svgPuffer.text().find("<polygon"), std::string::npos);
}

TEST_F(Integralflaeche, SvgText)
{
    renderZustand().svgMassstab = 20;
    IntegralZeichnen("x^2", 1, 1, 0, 0, 0, 0, 0, 2, 1, 1, ziel::svg);
    const std::string svg = renderZustand().svgPuffer.text();
    kxtest::zeilenendenPruefen(svg);
    const auto z = kxtest::zeilen(svg);
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "<!-- Beginn Integral -->");
    EXPECT_EQ(z[1], "<g style=\"stroke: black; fill: #C80000; stroke-width:0.5; stroke-linecap:round\">");
    EXPECT_EQ(z[2], "<polyline points = \" 170.0000 , 120.0000,190.0000 ,120.0000,190.0000 ,140.0000,170.0000 "
                    ",140.0000,170.0000 ,120.0000\"/>");
    EXPECT_EQ(z[4], "</g>");
    EXPECT_EQ(z[5], "<!-- Ende Integral -->");

    // Trapezoids as polygons, "#0.0"; between two graphs the rectangles
    // move one pixel up and left, "####.00".
    renderZustand().svgPuffer.leeren();
    IntegralZeichnen("x", 1, 1, 0, 0, 0, 0, 0, 1, 1, 9, ziel::svg);
    EXPECT_TRUE(kxtest::enthaeltZeile(renderZustand().svgPuffer.text(),
                                      "<polygon style=\"fill: #0000C8\" points=\" 170.0, 140.0, 170.0, 140.0, "
                                      "190.0, 140.0, 190.0, 120.0, 170.0, 140.0 \" />"));
    renderZustand().svgPuffer.leeren();
    IntegralFgZeichnen("1", "0", 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, ziel::svg);
    const std::string fg = renderZustand().svgPuffer.text();
    EXPECT_TRUE(kxtest::enthaeltZeile(fg, "<polyline points = \" 169.33 , 120.00,189.33 ,120.00,189.33 ,139.33,"
                                          "169.33 ,139.33,169.33 ,120.00\"/>"))
        << fg;

    // The text is a drawing: every group closed.
    const std::string dokument = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\">\r\n" +
                                 svg + fg + "</svg>\r\n";
    const QImage bild = kxtest::svgPruefen(QByteArray::fromStdString(dokument));
    if (!bild.isNull()) {
        // librsvg fills the rectangles: the inside of strip 1..2 (upper sum
        // in red) and the rectangle between 1 and 0.
        EXPECT_EQ(QColor(bild.pixel(200, 100)), ober);
        EXPECT_EQ(QColor(bild.pixel(179, 130)), unter);
    }
}

TEST_F(Integralflaeche, NutzerkonstantenImTerm)
{
    // Slot 1 "a" = 2, slot 2 "b" = a*x (seeing a's value): trapezoids of
    // b on [0, 2] sum to 4; a term with a slot alternates with one without.
    ShellZustand& sz = shellZustand();
    sz.nutzerNamen[1] = "a";
    sz.nutzerDefinitionen[1] = "2";
    sz.nutzerNamen[2] = "b";
    sz.nutzerDefinitionen[2] = "a*x";
    const std::string b(1, char(212));
    const Integralsummen s = IntegralZeichnen(b, 1, 1, 0, 0, 0, 0, 0, 2, 1, 9, ziel::bericht);
    EXPECT_TRUE(s.ueberallDefiniert);
    EXPECT_DOUBLE_EQ(s.orientiert, 4);
    const Integralsummen fg = IntegralFgZeichnen(b, "x", 1, 1, 0, 0, 0, 0, 0, 2, 1, 9, ziel::bericht);
    EXPECT_DOUBLE_EQ(fg.orientiert, 2);
}

// An area of strips far narrower than a pixel of the output: the strips that
// land in the pixels of the strip before (in SVG half a user unit, the width
// of the outline; on the printer a device pixel) are joined into one shape,
// so SVG and printer get a few shapes per pixel column of the frame, not one
// per strip, and show what the strips one by one show. Strips wider than
// that are written one by one, each as alone. The sums stay as they are.
TEST_F(Integralflaeche, SchmaleStreifenJeAusgabe)
{
    renderZustand().svgMassstab = 20;
    struct Fall {
        const char* g; // nullptr: the area under f
        int modus;
    };
    for (const Fall& c : {Fall{nullptr, 0}, Fall{nullptr, 1}, Fall{nullptr, 9}, Fall{"4+sin(x)", 0},
                          Fall{"4+sin(x)", 9}}) {
        SCOPED_TRACE(testing::Message() << (c.g ? "f, g" : "f") << " mode " << c.modus);
        auto zeichnen = [&](double a, double b, double h, int modus, Zeichenziel z) {
            return c.g ? IntegralFgZeichnen("x^2/10", c.g, 1, 1, 0, 0, 0, 0, a, b, h, modus, z)
                       : IntegralZeichnen("x^2/10", 1, 1, 0, 0, 0, 0, a, b, h, modus, z);
        };
        // The SVG text and the sums of the strips of width h over [a, b].
        auto svg = [&](double a, double b, double h, Integralsummen* summen = nullptr) {
            renderZustand().svgPuffer.leeren();
            const Integralsummen e = zeichnen(a, b, h, c.modus, ziel::svg);
            if (summen)
                *summen = e;
            return renderZustand().svgPuffer.text();
        };
        // The shapes of the same strips each drawn alone (nothing to join).
        auto einzeln = [&](double a, double h, long long anzahl) {
            std::string formen;
            for (long long k = 0; k < anzahl; ++k) {
                const double x = a + double(k) * h;
                formen += kxtest::svgBlockinneres(svg(x, x + h, h));
            }
            return formen;
        };
        // The printer's calls (fills, outlines, lines) on an A4 page at 300
        // dpi, where the frame is about 2,000 device pixels wide.
        auto druck = [&](double h) {
            kxtest::Druckzaehler seite;
            {
                QPainter maler(&seite);
                DruckerCanvas papier(&maler, seite.seite());
                renderZustand().ziele.anmelden(ziel::drucker, &papier);
                zeichnen(-8, 8, h, c.modus, ziel::drucker);
                renderZustand().ziele.anmelden(ziel::drucker, &drucker);
            }
            return seite.sonstige + seite.linien + seite.zuege;
        };
        const int jeStreifen = c.modus == flaechenmodus::trapez ? 5 : 2;
        // The printout of the strips over [a, a + anzahl*h] on an A4 page
        // at 150 dpi, at once or each strip alone.
        auto druckbild = [&](double a, double h, long long anzahl, bool alleZugleich) {
            QImage seite = kxtest::weisseSeite();
            QPainter maler(&seite);
            DruckerCanvas papier(&maler, QRectF(0, 0, seite.width(), seite.height()));
            renderZustand().ziele.anmelden(ziel::drucker, &papier);
            for (long long k = 0; k < (alleZugleich ? 1 : anzahl); ++k) {
                const double x = a + double(k) * h;
                zeichnen(x, alleZugleich ? a + double(anzahl) * h : x + h, h, c.modus, ziel::drucker);
            }
            renderZustand().ziele.anmelden(ziel::drucker, &drucker);
            return seite;
        };

        // 160,000 strips of 1/500 of an SVG pixel over a frame 340 SVG
        // pixels wide: a few shapes per pixel column, and the sums of all.
        Integralsummen summen;
        const std::string fein = svg(-8, 8, 0.0001, &summen);
        const Integralsummen alle = zeichnen(-8, 8, 0.0001, c.modus + flaechenmodus::ohneZeichnung, ziel::bericht);
        EXPECT_EQ(summen.absolut, alle.absolut);
        EXPECT_EQ(summen.orientiert, alle.orientiert);
        EXPECT_GE(kxtest::svgFormen(fein), 340u * 2);
        EXPECT_LE(kxtest::svgFormen(fein), 340u * 8);
        EXPECT_LE(fein.size(), 340u * 8 * 130);
        EXPECT_LE(druck(0.0001), 2000 * 3 * jeStreifen);

        // 4,000 strips of a tenth of an SVG pixel and a seventh of a device
        // pixel: the joined shapes show what the strips show one by one.
        const std::string gefugt = svg(-5, 5, 0.0025);
        const std::string allein = einzeln(-5, 0.0025, 4000);
        EXPECT_LT(kxtest::svgFormen(gefugt) * 3, kxtest::svgFormen(allein));
        const std::string gruppe = kxtest::zeilen(gefugt).at(1);
        EXPECT_TRUE(kxtest::gleicheForm(kxtest::svgBild(gruppe, allein),
                                        kxtest::svgBild(gruppe, kxtest::svgBlockinneres(gefugt)), 2000));
        EXPECT_TRUE(kxtest::gleicheForm(druckbild(-5, 0.0025, 4000, false), druckbild(-5, 0.0025, 4000, true),
                                        20000));

        // Strips of two thirds of an SVG pixel, wider than the outline, and
        // of more than a device pixel: each written as alone (on the printer
        // the 480 that end by b).
        const std::string breit = svg(-8, 8, 0.0333);
        EXPECT_EQ(kxtest::svgFormen(breit), 481u);
        EXPECT_EQ(kxtest::svgBlockinneres(breit), einzeln(-8, 0.0333, 481));
        EXPECT_EQ(druck(0.0333), 480 * jeStreifen);
    }
}

TEST_F(Integralflaeche, KaputteTermeUndWerteStuerzenNichtAb)
{
    for (const char* term : {"", "(", "x^", "sqr(x-5)", "1e300*x^9", "1/(x-x)"}) {
        SCOPED_TRACE(term);
        for (const Zeichenziel z : {0, 1, 5, 7, 9, 10, 11}) {
            for (const int modus : {0, 1, 2, 9, 12}) {
                const Integralsummen s = IntegralZeichnen(term, 1, 1, 0, 0, 0, 0, -3, 3, 0.5, modus, z);
                EXPECT_TRUE(std::isfinite(s.absolut) || !s.ueberallDefiniert);
                IntegralFgZeichnen(term, "x", 1e-300, 0, 4, 4, 1e300, 0, -3, 3, 0.5, modus, z);
            }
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
