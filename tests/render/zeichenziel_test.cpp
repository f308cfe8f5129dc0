/*
 * Checks the mappings that place sheet pixels: the frame and picture scale for each size step,
 * pixel to TeX and SVG coordinates, value to pixel and back, and guarded conversion to whole
 * pixels. It also checks the printer page scale, colour text, export numbers that ignore the
 * locale, and the comments written around each kind of object. Every test calls free functions or
 * value types directly with fixed inputs and needs no fixture.
 */
#include "render/Zeichenziel.h"

#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kx;

TEST(Abbildung, RahmenUndBildmassstabJeGroessenstufe)
{
    // The base frame is 510 × 420 pixels; the picture scale reaches one pixel further to the right
    // and at the bottom.
    EXPECT_EQ(blattRahmen(0, 0), (Massstab{125, 30, 635, 450}));
    EXPECT_EQ(bildMassstab(0, 0), (Massstab{125, 30, 636, 451}));
    // Each ex step widens the picture by 30 pixels on each side and each ey step by 30 at the top
    // and bottom: with ey = 2, 30 − 60 = −30 and 451 + 60 = 511.
    EXPECT_EQ(bildMassstab(1, 2), (Massstab{95, -30, 666, 511}));
}

TEST(Abbildung, PixelNachTeXUndSvg)
{
    struct Fall {
        int ex, ey;
        double px, py, S;
        double texX, texY, svgX, svgY;
    };
    // There are 30 pixels per unit. TeX measures from the frame's left and bottom edges, for
    // example (380 − 125)/30 = 8.5 and (450 − 240)/30 = 7. SVG measures from the left and top
    // edges scaled by S/30, for example (240 − 30)·20/30 = 140. In the last case the frame is (65,
    // 0) to (665, 480), so (380 − 65)/30 = 10.5.
    const Fall faelle[] = {
        {0, 0, 380, 240, 20, 8.5, 7, 170, 140},   // origin pixel
        {1, 2, 95, -30, 20, 0, 18, 0, 0},         // top left of a larger frame
        {0, 0, 125, 450, 20, 0, 0, 0, 280},       // lower left corner of the base frame
        {2, 1, 380, 240, 10, 10.5, 8, 105, 80},   // origin with size steps
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ex << "," << f.ey << " (" << f.px << "," << f.py << ")");
        EXPECT_DOUBLE_EQ(texX(f.px, f.ex), f.texX);
        EXPECT_DOUBLE_EQ(texY(f.py, f.ey), f.texY);
        EXPECT_DOUBLE_EQ(svgX(f.px, f.ex, f.S), f.svgX);
        EXPECT_DOUBLE_EQ(svgY(f.py, f.ey, f.S), f.svgY);
    }
}

TEST(Abbildung, WertNachPixelUndZurueck)
{
    // A grid step is 30 pixels. In x it is worth u = 2 units, so px(4) − px(0) = 60. In y it is
    // worth u/r = 4 units, so py(0) − py(8) = 60, upwards.
    const Blattabbildung a{2, 0.5, 1, -2}; // u = 2, r = 0.5, origin (1, -2)
    EXPECT_DOUBLE_EQ(a.px(0), 410);
    EXPECT_DOUBLE_EQ(a.py(0), 300);
    EXPECT_DOUBLE_EQ(a.px(4), 470);  // two grid steps right
    EXPECT_DOUBLE_EQ(a.py(8), 240);  // a y step is worth u/r = 4
    // wertX and wertY are the inverses of px and py, so a fractional value survives the round
    // trip.
    EXPECT_DOUBLE_EQ(a.wertX(a.px(-3.25)), -3.25);
    EXPECT_DOUBLE_EQ(a.wertY(a.py(7.5)), 7.5);
}

TEST(Abbildung, EinheitUndStreckungNullZaehlenAlsEins)
{
    // A unit or stretch of 0 acts as 1 instead of dividing by zero, and even a NaN unit still
    // gives a finite pixel.
    const Blattabbildung null{0, 0, 0, 0};
    const Blattabbildung eins{1, 1, 0, 0};
    EXPECT_DOUBLE_EQ(null.px(3), eins.px(3));
    EXPECT_DOUBLE_EQ(null.py(3), eins.py(3));
    EXPECT_DOUBLE_EQ(null.wertY(100), eins.wertY(100));
    EXPECT_TRUE(std::isfinite(Blattabbildung{std::nan(""), 1, 0, 0}.px(1)));
}

TEST(Abbildung, GeschuetzteUmwandlungInGanzePixel)
{
    const double inf = std::numeric_limits<double>::infinity();
    // pixelGanz rounds to the nearest integer, so −2.6 becomes −3. 1e7 is still accepted, but 1e7
    // + 1, huge values and non-finite values give no pixel.
    EXPECT_EQ(pixelGanz(2.4), 2);
    EXPECT_EQ(pixelGanz(-2.6), -3);
    EXPECT_EQ(pixelGanz(1e7), 10000000);
    for (double v : {std::nan(""), inf, -inf, 1e7 + 1, -2e9, 1e300}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(pixelGanz(v).has_value());
        EXPECT_FALSE(pixelTauglich(v));
    }
    // A point with an unusable coordinate is rejected as a whole.
    EXPECT_FALSE(pixelPunkt(3, std::nan("")).has_value());
    EXPECT_EQ(pixelPunkt(3, 4), QPoint(3, 4));
}

TEST(Abbildung, DruckerSeite)
{
    // Factors 1, offsets 2 cm and 1.5 cm, A4 portrait.
    const Druckeinstellung d{1, 1, 2, 1.5};
    // The page is 30 pixels per cm: 21 cm gives 630 and 29.7 cm gives 891. The offsets move the
    // page corner 2·30 to the left of 125 and 1.5·30 above 30.
    const Massstab m = druckerMassstab(0, 0, 21, 29.7, d);
    EXPECT_DOUBLE_EQ(m.links, 65);
    EXPECT_DOUBLE_EQ(m.oben, -15);
    EXPECT_DOUBLE_EQ(m.rechts, 695);
    EXPECT_NEAR(m.unten, 876, 1e-9);

    // Whatever the size steps, the frame keeps its printed size: 17/fx cm wide.
    for (int ex : {0, 1, 3}) {
        const Druckeinstellung f{2, 1, 0, 0};
        const Massstab g = druckerMassstab(ex, 0, 21, 29.7, f);
        // The frame grows 60 pixels per ex step, but the page scale grows with it, so the printed
        // width stays 17/2 = 8.5 cm for a factor of 2.
        const double frameBreite = 510 + 60.0 * ex;  // frame pixels
        const double pixelProCm = g.breite() / 21;
        EXPECT_NEAR(frameBreite / pixelProCm, 17.0 / 2, 1e-9) << ex;
        EXPECT_DOUBLE_EQ(g.links, 125 - 30.0 * ex);
    }

    // A factor of 0 must not give a scale without extent.
    const Massstab n = druckerMassstab(0, 0, 21, 29.7, {0, 0, 0, 0});
    EXPECT_GT(n.breite(), 0);
    EXPECT_GT(n.hoehe(), 0);
}

TEST(Abbildung, Farbtext)
{
    // Channels are written as two uppercase hex digits each, after a leading #.
    EXPECT_EQ(farbText(255, 128, 0), "#FF8000");
    EXPECT_EQ(farbText(0, 0, 255), "#0000FF");
    EXPECT_EQ(farbText(0, 0, 0), "#000000");
    EXPECT_EQ(farbText(255, 0, 0), "#FF0000");
    EXPECT_EQ(farbText(Farbe{1, 2, 3}), "#010203");
}

TEST(Abbildung, ExportzahlHatImmerEinenPunkt)
{
    // Even under a German locale, the decimal separator in exported numbers is a point.
    kxtest::LocaleWahl de(kxtest::deutsch());
    EXPECT_EQ(exportZahl(2.5, "##0.00"), "2.50");
    EXPECT_EQ(exportZahl(170, "#000.00"), "170.00");
}

TEST(Abbildung, KommentareJeObjektart)
{
    // Some kinds have no TeX comment (FX2), and some have no closing SVG comment (KS); an unknown
    // kind such as GERADE gets no comments at all.
    const auto ks = objektKommentare("KS");
    EXPECT_EQ(ks.texBeginn, "%Beginn Koordinatensystem");
    EXPECT_EQ(ks.svgBeginn, "<!-- Beginn Koordinatensystem -->");
    EXPECT_EQ(ks.svgEnde, "");
    EXPECT_EQ(objektKommentare("FX1").svgBeginn, "<!-- Beginn Graph von f'(x) -->");
    EXPECT_EQ(objektKommentare("FX2").texBeginn, "");
    EXPECT_EQ(objektKommentare("PARA").svgEnde, "<!-- Ende Paramterkurve -->");
    EXPECT_EQ(objektKommentare("INTEGRALFG").svgBeginn, "<!-- Beginn Integral -->");
    const auto keine = objektKommentare("GERADE");
    EXPECT_TRUE(keine.texBeginn.empty() && keine.svgBeginn.empty() && keine.svgEnde.empty());
}
