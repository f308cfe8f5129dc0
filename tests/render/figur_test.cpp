// The shapes of the drawing tools on the sheet pictures, the printer and the
// SVG text.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Figur.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"
#include "textpruefung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

class Figur : public testing::Test {
protected:
    void SetUp() override
    {
        renderZustandZuruecksetzen();
        shellZustandZuruecksetzen();
        renderZustand().svgMassstab = 20;
        for (Zeichenziel z = 1; z <= 8; ++z) {
            canvas[size_t(z)] = std::make_unique<AufzeichnungsCanvas>();
            renderZustand().ziele.anmelden(z, canvas[size_t(z)].get());
        }
    }
    void TearDown() override
    {
        renderZustandZuruecksetzen();
        shellZustandZuruecksetzen();
    }

    AufzeichnungsCanvas& auf(Zeichenziel z) { return *canvas[size_t(z)]; }

    static std::string svg(double x1, double y1, double x2, double y2, double breite, int ex, int ey, int farbe,
                           const char* art)
    {
        renderZustand().svgPuffer.leeren();
        FigurZeichnen(x1, y1, x2, y2, breite, ex, ey, farbe, ziel::svg, QString::fromUtf8(art));
        return renderZustand().svgPuffer.text();
    }

    // The bounding box of the lines drawn on a canvas.
    static QRectF umriss(const AufzeichnungsCanvas& c)
    {
        QRectF r;
        bool erst = true;
        for (const auto& e : c.nur(Art::Linie)) {
            const QRectF s = QRectF(e.a, e.b).normalized();
            r = erst ? s : r.united(s);
            erst = false;
        }
        return r;
    }

    std::array<std::unique_ptr<AufzeichnungsCanvas>, 9> canvas;
};

} // namespace

TEST(Figurstrich, BreiteRundetHalbeZurGeradenZahl)
{
    const std::pair<double, int> faelle[] = {{1, 1},   {2.5, 2},  {3.5, 4}, {0.5, 0},
                                             {2.49, 2}, {2.51, 3}, {NAN, 1}, {1e12, 1000}};
    for (const auto& [breite, soll] : faelle)
        EXPECT_EQ(figurStrichbreite(breite), soll) << breite;
}

TEST(Figurstrich, HalbachsenNachDerKreisregel)
{
    // Aspect below 1: the radius is the horizontal half-axis; from 1 on the
    // vertical one. A device stretched vertically (ratio 2) halves the
    // vertical half-axis in user units.
    struct Fall {
        double r, a, g, hx, hy;
    };
    const Fall faelle[] = {
        {30, 1, 1, 30, 30}, {30, 0.5, 1, 30, 15}, {30, 1.5, 1, 20, 30}, {30, 1, 2, 30, 15}, {30, 2, 2, 15, 15},
        {30, 0, 1, 30, 30},  // a broken aspect counts as 1
    };
    for (const Fall& f : faelle) {
        const QPointF h = ellipsenHalbachsen(f.r, f.a, f.g);
        EXPECT_DOUBLE_EQ(h.x(), f.hx) << f.a << " " << f.g;
        EXPECT_DOUBLE_EQ(h.y(), f.hy) << f.a << " " << f.g;
    }
}

TEST_F(Figur, SvgZeilen)
{
    struct Fall {
        double x1, y1, x2, y2, breite;
        int ex, ey, farbe;
        const char* art;
        std::string text;
    };
    const std::string g = "<g style=\"shape-rendering:auto; stroke: #000000 ; stroke-width:1.0 ; fill:none ; "
                          "stroke-linecap:round\" >\r\n";
    const Fall faelle[] = {
        {125, 30, 155, 60, 1, 0, 0, 0, "GERADE", g + "<line x1=\"0.00\" y1=\"0.00\" x2=\"20.00\" y2=\"20.00\"  />\r\n</g>\r\n"},
        {125, 30, 155, 60, 1, 1, 0, 0, "GERADE", g + "<line x1=\"20.00\" y1=\"0.00\" x2=\"40.00\" y2=\"20.00\"  />\r\n</g>\r\n"},
        {125, 30, 155, 60, 2.5, 0, 0, 12, "GERADE",
         "<g style=\"shape-rendering:auto; stroke: #FF0000 ; stroke-width:2.5 ; fill:none ; stroke-linecap:round\" >\r\n"
         "<line x1=\"0.00\" y1=\"0.00\" x2=\"20.00\" y2=\"20.00\"  />\r\n</g>\r\n"},
        // Drawn from right to left and bottom to top: the smaller corner first.
        {155, 60, 125, 30, 1, 0, 0, 0, "RECHTECK",
         "<rect x=\"0.00\" y=\"0.00\" width=\"20.0\" height=\"20.0\" style=\"stroke: #000000 ; stroke-width: 1.0 ; "
         "fill:none\"  />\r\n"},
        {125, 75, 170, 30, 3, 0, 1, 9, "FLÄCHE",
         "<rect x=\"0.00\" y=\"20.00\" width=\"30.0\" height=\"30.0\" style=\"stroke: #0000FF ; stroke-width: 0.1 ; "
         "fill: #0000FF\"  />\r\n"},
        {140, 40, 131, 33, 1, 0, 0, 1, "RECHTECK",
         "<rect x=\"4.00\" y=\"2.00\" width=\"6.0\" height=\"4.667\" style=\"stroke: #000080 ; stroke-width: 1.0 ; "
         "fill:none\"  />\r\n"},
        // The eraser box: white, 0.2 units, centred on the second point.
        {0, 0, 155, 60, 1, 0, 0, 5, "RADIEREN",
         "<rect x=\"18.00\" y=\"18.00\" width=\"4.0\" height=\"4.0\" style=\"stroke: #FFFFFF ; stroke-width: 1.0 ; "
         "fill: #FFFFFF\"  />\r\n"},
        {200, 100, 30, 1, 2, 0, 0, 2, "KREIS",
         "<circle cx=\"50.00\" cy=\"46.67\" r=\"20.0\"  style=\"stroke: #008000 ; stroke-width: 2.0 ;  fill: none \" />\r\n"},
        // A circle recorded with aspect 1.5 was drawn 20 pixels wide.
        {200, 100, 30, 1.5, 1, 0, 0, 0, "KREIS",
         "<circle cx=\"50.00\" cy=\"46.67\" r=\"13.33\"  style=\"stroke: #000000 ; stroke-width: 1.0 ;  fill: none \" />\r\n"},
        // Nothing for another kind, a colour outside the palette, a point that is no number.
        {125, 30, 155, 60, 1, 0, 0, 0, "LINIE", ""},
        {125, 30, 155, 60, 1, 0, 0, 16, "GERADE", ""},
        {125, 30, NAN, 60, 1, 0, 0, 0, "GERADE", ""},
    };
    for (const bool deutsch : {false, true}) {
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.art << " " << f.x1 << " " << f.ex);
            EXPECT_EQ(svg(f.x1, f.y1, f.x2, f.y2, f.breite, f.ex, f.ey, f.farbe, f.art), f.text);
        }
    }
    for (Zeichenziel z = 1; z <= 8; ++z)
        EXPECT_TRUE(auf(z).eintraege().empty()) << z;
}

TEST_F(Figur, SvgZeilenSindEinLesbaresBild)
{
    std::string rumpf;
    for (const char* art : {"GERADE", "RECHTECK", "FLÄCHE", "RADIEREN", "KREIS"})
        rumpf += svg(300, 200, 200, 100, 3, 0, 0, 12, art);
    const std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">\r\n" + rumpf +
                            "</svg>\r\n";
    const QImage bild = kxtest::svgPruefen(QByteArray::fromStdString(doc));
    if (bild.isNull())
        return;
    // The filled box from right to left is drawn: its middle is red.
    EXPECT_EQ(bild.pixelColor(int(svgX(250, 0, 20)), int(svgY(150, 0, 20))), QColor(255, 0, 0));
}

TEST_F(Figur, AufDemBlattNurDasEigeneBild)
{
    struct Fall {
        const char* art;
        Art erwartet;
        bool gefuellt;
    };
    const Fall faelle[] = {{"GERADE", Art::Linie, false},
                           {"RECHTECK", Art::Rechteck, false},
                           {"FLÄCHE", Art::Rechteck, true},
                           {"RADIEREN", Art::Rechteck, true}};
    for (Zeichenziel z = ziel::blatt1; z <= ziel::blatt4; ++z) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << z << " " << f.art);
            for (Zeichenziel k = 1; k <= 8; ++k)
                auf(k).leeren();
            auf(z).hintergrundfarbeSetzen(QColor(1, 2, 3));
            FigurZeichnen(140, 50, 200, 90, 2.5, 0, 0, 4, z, QString::fromUtf8(f.art));
            for (Zeichenziel k = 1; k <= 8; ++k)
                if (k != z) {
                    EXPECT_TRUE(auf(k).eintraege().empty()) << k;
                }
            ASSERT_EQ(auf(z).eintraege().size(), 1u);
            const auto& e = auf(z).eintraege().front();
            EXPECT_EQ(e.art, f.erwartet);
            EXPECT_EQ(e.gefuellt, f.gefuellt);
            EXPECT_EQ(e.strichbreite, 2);
            if (QString::fromUtf8(f.art) == "RADIEREN") {
                EXPECT_EQ(e.farbe, QColor(1, 2, 3));
                EXPECT_EQ(QRectF(e.a, e.b).normalized(), QRectF(QPointF(197, 87), QPointF(203, 93)));
            } else {
                EXPECT_EQ(e.farbe, QColor(128, 0, 0));
                EXPECT_EQ(e.a, QPointF(140, 50));
                EXPECT_EQ(e.b, QPointF(200, 90));
            }
        }
    }
    // The width stays set even for a kind that draws nothing.
    auf(2).leeren();
    FigurZeichnen(140, 50, 200, 90, 3.5, 0, 0, 4, ziel::blatt2, QStringLiteral("KURVE"));
    EXPECT_TRUE(auf(2).eintraege().empty());
    EXPECT_EQ(auf(2).strichbreite(), 4);
}

TEST_F(Figur, KreisAufDemBlattMitSeinemSeitenverhaeltnis)
{
    // Radius 30 and aspect 1.5 on a canvas without a stretched device: 20
    // wide and 30 high around the centre, closed.
    FigurZeichnen(300, 200, 30, 1.5, 1, 0, 0, 0, ziel::blatt3, QStringLiteral("KREIS"));
    const auto linien = auf(3).nur(Art::Linie);
    ASSERT_GT(linien.size(), 30u);
    EXPECT_EQ(linien.front().a, linien.back().b);
    const QRectF r = umriss(auf(3));
    EXPECT_NEAR(r.left(), 280, 0.05);
    EXPECT_NEAR(r.right(), 320, 0.05);
    EXPECT_NEAR(r.top(), 170, 0.05);
    EXPECT_NEAR(r.bottom(), 230, 0.05);

    // On a picture twice as high as its user scale the radius stays the
    // vertical half-axis as it looks: 30 horizontal units on the device.
    BildCanvas bild(QSize(511, 842));
    bild.massstabSetzen(bildMassstab(0, 0));
    EXPECT_DOUBLE_EQ(geraetVerhaeltnis(bild), 2);
    renderZustand().ziele.anmelden(ziel::blatt4, &bild);
    bild.loeschen();
    FigurZeichnen(380, 240, 30, 2, 1, 0, 0, 0, ziel::blatt4, QStringLiteral("KREIS"));
    // 15 user units each way: 15 pixels across, 30 pixels down.
    EXPECT_EQ(bild.bild().pixelColor(380 - 125 + 15, (240 - 30) * 2), QColor(0, 0, 0));
    EXPECT_EQ(bild.bild().pixelColor(380 - 125, (240 - 30) * 2 - 30), QColor(0, 0, 0));
    EXPECT_EQ(bild.bild().pixelColor(380 - 125 + 20, (240 - 30) * 2), QColor(255, 255, 255));
}

TEST_F(Figur, AufDemDrucker)
{
    AufzeichnungsCanvas& d = auf(ziel::drucker);
    renderZustand().druck = {1, 1, 2, 1.5};
    const Massstab fest{65, -15, 65 + 30 * 21, -15 + 30 * 29.7};

    // The rectangle as four lines in a fixed order, in the mapping of its
    // own size steps, and the fixed mapping afterwards.
    FigurZeichnen(140, 50, 200, 90, 2.5, 1, 2, 9, ziel::drucker, QStringLiteral("RECHTECK"));
    const auto& e = d.eintraege();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].art, Art::Massstab);
    EXPECT_EQ(e[0].massstab, druckerMassstab(1, 2, 21, 29.7, renderZustand().druck));
    const std::pair<QPointF, QPointF> seiten[] = {{{140, 50}, {140, 90}}, {{140, 50}, {200, 50}},
                                                  {{140, 90}, {200, 90}}, {{200, 50}, {200, 90}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[size_t(i + 1)].art, Art::Linie);
        EXPECT_EQ(e[size_t(i + 1)].a, seiten[i].first) << i;
        EXPECT_EQ(e[size_t(i + 1)].b, seiten[i].second) << i;
        EXPECT_EQ(e[size_t(i + 1)].farbe, QColor(0, 0, 255));
        EXPECT_EQ(e[size_t(i + 1)].strichbreite, 2);
    }
    EXPECT_EQ(e[5].massstab, fest);

    // The eraser box is white on paper.
    d.leeren();
    FigurZeichnen(0, 0, 300, 200, 1, 0, 0, 3, ziel::drucker, QStringLiteral("RADIEREN"));
    const auto boxen = d.nur(Art::Rechteck);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].farbe, QColor(255, 255, 255));
    EXPECT_TRUE(boxen[0].gefuellt);

    // An unknown kind still sets and resets the mapping.
    d.leeren();
    FigurZeichnen(0, 0, 300, 200, 1, 0, 0, 3, ziel::drucker, QStringLiteral("Kreis"));
    ASSERT_EQ(d.eintraege().size(), 2u);
    EXPECT_EQ(d.eintraege()[1].massstab, fest);
}

TEST_F(Figur, KreisAufDemDruckerAlsZweiBoegenMitSpalt)
{
    AufzeichnungsCanvas& d = auf(ziel::drucker);
    shellZustand().druckKorrekturX = 1;
    shellZustand().druckKorrekturY = 1.5;
    // Radius 30 with aspect 1.5: 20 across; the correction makes it 30 high.
    FigurZeichnen(300, 200, 30, 1.5, 1, 0, 0, 0, ziel::drucker, QStringLiteral("KREIS"));
    const auto l = d.nur(Art::Linie);
    ASSERT_GT(l.size(), 20u);
    auto winkel = [](QPointF p) { return QPointF((p.x() - 300) / 20, -(p.y() - 200) / 30); };
    // The first arc starts at 0.1, the last ends at 6.28: the sliver between
    // stays open, and the two arcs meet at 3.14.
    const QPointF anfang = winkel(l.front().a), ende = winkel(l.back().b);
    EXPECT_NEAR(std::atan2(anfang.y(), anfang.x()), 0.1, 1e-9);
    EXPECT_NEAR(std::atan2(ende.y(), ende.x()) + 2 * std::numbers::pi, 6.28, 1e-9);
    for (const auto& s : l) {
        const QPointF w = winkel(s.a);
        EXPECT_NEAR(std::hypot(w.x(), w.y()), 1, 1e-9);
        const double t = std::atan2(w.y(), w.x());
        EXPECT_FALSE(t > -0.003 && t < 0.0999) << t;
    }
}

TEST_F(Figur, AndereZieleZeichnenNichts)
{
    for (Zeichenziel z : {0, ziel::bericht, ziel::ableitungsAnimation, ziel::trigAnimation, ziel::tex, 11})
        FigurZeichnen(140, 50, 200, 90, 1, 0, 0, 0, z, QStringLiteral("GERADE"));
    for (Zeichenziel z = 1; z <= 8; ++z)
        EXPECT_TRUE(auf(z).eintraege().empty()) << z;
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
    EXPECT_TRUE(renderZustand().texPuffer.leer());
}
