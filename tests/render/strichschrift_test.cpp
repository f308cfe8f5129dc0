/*
 * Tests for ZifferZeichnen, which draws a single digit, "." or "-" as short strokes and moves the
 * pen's x to the right. The fixture registers a 40 by 30 bitmap as sheet 1 and a recording canvas
 * as the printer. The tests check how far the pen moves, which pixels the bitmap gets, which line
 * ends the printer records, and when the stroke colour is read.
 */
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Strichschrift.h"
#include "shell/ShellZustand.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace kx;

namespace {

class Strichschrift : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        // Black strokes, so gemalt sees every stroke as a non-white pixel.
        shellZustand().farbeKoordinatensystem = {0, 0, 0};
        // A scale equal to the bitmap size, so the expected pixel positions below are the same
        // numbers as the drawing coordinates.
        bild.massstabSetzen({0, 0, 40, 30});
        renderZustand().ziele.anmelden(ziel::blatt1, &bild);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    // Scans the whole bitmap and returns every non-white pixel as an (x, y) pair, so the tests can
    // compare exact pixel sets.
    std::set<std::pair<int, int>> gemalt() const
    {
        std::set<std::pair<int, int>> r;
        for (int y = 0; y < bild.bild().height(); ++y)
            for (int x = 0; x < bild.bild().width(); ++x)
                if (bild.bild().pixelColor(x, y) != QColor(Qt::white))
                    r.insert({x, y});
        return r;
    }

    BildCanvas bild{QSize(40, 30)};
    AufzeichnungsCanvas drucker;
};

} // namespace

TEST_F(Strichschrift, StiftRueckt)
{
    double x = 100;
    for (char c : std::string("-2.5"))
        ZifferZeichnen(std::string_view(&c, 1), ziel::blatt1, x, 20);
    // The pen moves 5 for '-', 6 for '2', 5 for '.' and 6 for '5': 100 + 22 = 122.
    EXPECT_EQ(x, 122);

    struct Fall {
        std::string zeichen;
        Zeichenziel ziel;
        double vorschub;
    };
    // Commas, spaces, empty strings, strings of two characters and "E" on target 7 leave the pen
    // where it is. The listed characters on targets 0, 9, 10 and 11 still move it.
    const Fall faelle[] = {
        {",", 1, 0}, {" ", 1, 0}, {"", 1, 0}, {"12", 1, 0}, {"E", 7, 0},
        {"7", 9, 6}, {".", 10, 5}, {"-", 11, 5}, {"0", 0, 6},
    };
    for (const Fall& f : faelle) {
        double px = 10;
        ZifferZeichnen(f.zeichen, f.ziel, px, 20);
        EXPECT_EQ(px, 10 + f.vorschub) << "'" << f.zeichen << "' on " << f.ziel;
    }
    EXPECT_TRUE(drucker.eintraege().empty());
}

// A 5 by 9 box between columns 10 and 14 and rows 12 and 20, with its four corner pixels left out.
TEST_F(Strichschrift, NullIstDerRahmenOhneEcken)
{
    double x = 10;
    ZifferZeichnen("0", ziel::blatt1, x, 20);
    std::set<std::pair<int, int>> erwartet;
    for (int dx = 1; dx <= 3; ++dx) {
        erwartet.insert({10 + dx, 20 - 8});
        erwartet.insert({10 + dx, 20});
    }
    for (int dy = 1; dy <= 7; ++dy) {
        erwartet.insert({10, 20 - dy});
        erwartet.insert({14, 20 - dy});
    }
    EXPECT_EQ(gemalt(), erwartet);
}

TEST_F(Strichschrift, PunktUndMinusAufDemBild)
{
    double x = 10;
    ZifferZeichnen(".", ziel::blatt1, x, 20);
    // The point is a stroke in column 12 from row 18 to row 22, two rows below the baseline at 20.
    EXPECT_EQ(gemalt(), (std::set<std::pair<int, int>>{{12, 18}, {12, 19}, {12, 20}, {12, 21}, {12, 22}}));
    bild.loeschen();
    x = 10;
    ZifferZeichnen("-", ziel::blatt1, x, 20);
    EXPECT_EQ(gemalt(), (std::set<std::pair<int, int>>{{11, 16}, {12, 16}}));
}

TEST_F(Strichschrift, DruckerNimmtSeineEndpunkte)
{
    double x = 100;
    // The printer gets the exact stroke ends: the top bar and a diagonal from (101, 50) up to its
    // right end. The bitmap stays blank.
    ZifferZeichnen("7", ziel::drucker, x, 50);
    const auto& e = drucker.eintraege();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].a, QPointF(100, 42));
    EXPECT_EQ(e[0].b, QPointF(104, 42));
    EXPECT_EQ(e[1].a, QPointF(101, 50));
    EXPECT_EQ(e[1].b, QPointF(104, 42));
    EXPECT_TRUE(gemalt().empty());
}

TEST_F(Strichschrift, FarbeWirdJeStrichGelesen)
{
    double x = 100;
    shellZustand().farbeKoordinatensystem = {255, 0, 0};
    ZifferZeichnen("1", ziel::drucker, x, 50);
    shellZustand().farbeKoordinatensystem = {0, 0, 255};
    ZifferZeichnen("1", ziel::drucker, x, 50);
    const auto& e = drucker.eintraege();
    // Each '1' gives two strokes, and each stroke takes the colour set when it is drawn.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].farbe, QColor(255, 0, 0));
    EXPECT_EQ(e[3].farbe, QColor(0, 0, 255));
}

TEST_F(Strichschrift, AlleZiffernBleibenInIhrerZelle)
{
    // Every digit paints only inside its 5 x 9 cell (the "." reaches below),
    // and on a picture each glyph paints something.
    for (char c = '0'; c <= '9'; ++c) {
        bild.loeschen();
        double x = 10;
        ZifferZeichnen(std::string_view(&c, 1), ziel::blatt1, x, 20);
        const auto p = gemalt();
        EXPECT_FALSE(p.empty()) << c;
        for (const auto& [px, py] : p) {
            EXPECT_GE(px, 10) << c;
            EXPECT_LE(px, 14) << c;
            EXPECT_GE(py, 12) << c;
            EXPECT_LE(py, 20) << c;
        }
    }
}

TEST_F(Strichschrift, ZielOhneCanvasMaltNichtsUndRueckt)
{
    double x = 0;
    // Nothing is registered for sheet 2, yet the pen still moves by the 6 of a digit.
    ZifferZeichnen("5", ziel::blatt2, x, 20);
    EXPECT_EQ(x, 6);
}
