// The view arithmetic of a sheet: read-out, zoom about the clicked point,
// its limits, shift and restore, and the read-out number formats.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "render/Zeichenziel.h"
#include "sheets/Blattsicht.h"

#include <cmath>

using namespace kx;

namespace {

// Sheet n as a fresh default coordinate system leaves it: unit 1, ratio 1,
// no shifts, zoom 1.
void standardBlatt(int n, double einheit = 1, double streckung = 1)
{
    // Sets the view's unit and ratio and their copies to the same values, because the read-out
    // divides by the copies while `pixelVon` maps with the view arrays.
    BlattZustand& z = blattZustand();
    z.ansicht.blattEinheit[size_t(n)] = einheit;
    z.ansicht.blattStreckungY[size_t(n)] = streckung;
    z.kopie[size_t(n)].einheit = einheit;
    z.kopie[size_t(n)].streckungY = streckung;
}

// The pixel at which the value pair lies after a redraw with the view now set.
QPointF pixelVon(int n, double x, double y)
{
    const BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const size_t i = size_t(n);
    // Rebuilds the mapping a redraw would use: the unit scaled by the zoom, and an origin that
    // sums the plain shift, the zoom shift and the click offset. Any of the three left out would
    // move the point under the mouse.
    Blattabbildung b;
    b.u = a.blattEinheit[i] * a.blattZoom[i];
    b.r = a.blattStreckungY[i];
    b.xo = a.blattVerschiebungX[i] + a.blattZoomVerschiebungX[i] + a.blattVersatzX[i];
    b.yo = a.blattVerschiebungY[i] + a.blattZoomVerschiebungY[i] + a.blattVersatzY[i];
    return {b.px(x), b.py(y)};
}

} // namespace

class Blattsicht : public ::testing::Test {
protected:
    // `blattZustand()` is shared by every test, so each one starts from the reset state.
    void SetUp() override { blattZustandZuruecksetzen(); }
};

TEST_F(Blattsicht, AblesungAusKopienUndVersatz)
{
    standardBlatt(1);
    // With the origin at pixel (380, 240) and 30 pixels a unit: x = (440 − 380)/30 = 2 and y =
    // (240 − 180)/30 = 2, with y growing upward.
    EXPECT_EQ(blattAblesung(1, 440, 180), QPointF(2, 2));
    EXPECT_EQ(blattAblesung(1, 380, 240), QPointF(0, 0));

    BlattZustand& z = blattZustand();
    // View unit 2 times zoom 0.5 gives 1, so the view alone would not scale the read-out.
    z.ansicht.blattEinheit[2] = 2;
    z.ansicht.blattZoom[2] = 0.5;
    z.kopie[2].streckungY = 4;
    z.kopie[2].verschiebungX = 1;
    z.ansicht.blattVersatzX[2] = 1;
    z.ansicht.blattVersatzY[2] = -1;
    // x = (500 - 60 - 380)·1/30 = 2; y = (240 - 240 + 30)·1/(30·4) = 0.25
    EXPECT_EQ(blattAblesung(2, 500, 240), QPointF(2, 0.25));

    // A sheet without coordinate system (ratio copy 0) reads without dividing by 0.
    const QPointF p = blattAblesung(3, 400, 100);
    // Sheet 3 was never set, so its unit and ratio copies are still 0.
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST_F(Blattsicht, ZoomUmDenGeklicktenPunkt)
{
    struct Fall {
        int knopf;
        double X, Y;
        double zoom, zx, zy;
    } faelle[] = {
        {knopfLinks, 440, 180, 0.5, -2, -2},   // the point (2, 2)
        {knopfRechts, 440, 180, 2, 1, 1},
        {knopfLinks, 380, 240, 0.5, 0, 0},     // the origin stays
        {knopfRechts, 200, 400, 2, -3, -3},
    };
    // Each case starts from a reset state, because the zoom and shifts left by one click would
    // change the next case.
    for (const Fall& f : faelle) {
        blattZustandZuruecksetzen();
        standardBlatt(1);
        const QPointF vorher = blattAblesung(1, f.X, f.Y);
        EXPECT_TRUE(zoomKlick(1, f.knopf, f.X, f.Y));
        const Blattansicht& a = blattZustand().ansicht;
        EXPECT_DOUBLE_EQ(a.blattZoom[1], f.zoom);
        EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungX[1], f.zx) << f.X;
        EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungY[1], f.zy) << f.Y;
        // After the redraw the clicked point lies under the mouse again
        // (to within the origin's rounding to a whole unit).
        const QPointF nachher = pixelVon(1, vorher.x(), vorher.y());
        // 15 pixels is half of a 30-pixel unit, the largest error from rounding the origin to a
        // whole unit.
        EXPECT_NEAR(nachher.x(), f.X, 15.0);
        EXPECT_NEAR(nachher.y(), f.Y, 15.0);
    }
}

TEST_F(Blattsicht, ZoomAnDenGrenzenAendertNichts)
{
    standardBlatt(2);
    Blattansicht& a = blattZustand().ansicht;
    // The preset zoom shift of 3 shows that a refused click touches neither the zoom nor the
    // shift.
    a.blattZoom[2] = zoomMin;
    a.blattZoomVerschiebungX[2] = 3;
    EXPECT_FALSE(zoomKlick(2, knopfLinks, 440, 180));
    EXPECT_DOUBLE_EQ(a.blattZoom[2], zoomMin);
    EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungX[2], 3);

    a.blattZoom[2] = zoomMax;
    EXPECT_FALSE(zoomKlick(2, knopfRechts, 440, 180));
    EXPECT_DOUBLE_EQ(a.blattZoom[2], zoomMax);
    EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungX[2], 3);

    // The middle button redraws the view as it is.
    a.blattZoom[2] = 1;
    // The middle button returns true for a redraw but leaves the zoom and shift as they were.
    EXPECT_TRUE(zoomKlick(2, knopfMitte, 440, 180));
    EXPECT_DOUBLE_EQ(a.blattZoom[2], 1);
    EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungX[2], 3);
}

TEST_F(Blattsicht, ZoomAufBlattOhneKoordinatensystemBleibtEndlich)
{
    // Unit and ratio copies 0: they count as 1.
    EXPECT_TRUE(zoomKlick(4, knopfLinks, 440, 180));
    const Blattansicht& a = blattZustand().ansicht;
    EXPECT_TRUE(std::isfinite(a.blattZoomVerschiebungX[4]));
    EXPECT_TRUE(std::isfinite(a.blattZoomVerschiebungY[4]));
}

TEST_F(Blattsicht, VerschiebenUndWiederherstellen)
{
    const Blattansicht& a = blattZustand().ansicht;
    // Each left click moves the offset by −1 and each right click by +1. The middle click adds
    // nothing, so after these four clicks x is −2 and y is 1. Sheet 2 keeps its offset.
    verschiebeKlick(1, knopfLinks, Mauszeiger::VerschiebungX);
    verschiebeKlick(1, knopfLinks, Mauszeiger::VerschiebungX);
    verschiebeKlick(1, knopfRechts, Mauszeiger::VerschiebungY);
    verschiebeKlick(1, knopfMitte, Mauszeiger::VerschiebungY);
    EXPECT_DOUBLE_EQ(a.blattVersatzX[1], -2);
    EXPECT_DOUBLE_EQ(a.blattVersatzY[1], 1);
    EXPECT_DOUBLE_EQ(a.blattVersatzX[2], 0);

    blattZustand().ansicht.blattZoom[1] = 0.25;
    blattZustand().ansicht.blattZoomVerschiebungY[1] = 5;
    // Restoring sets the zoom back to 1 and clears the zoom shifts and offsets together.
    ansichtWiederherstellen(1);
    EXPECT_DOUBLE_EQ(a.blattZoom[1], 1);
    EXPECT_DOUBLE_EQ(a.blattZoomVerschiebungY[1], 0);
    EXPECT_DOUBLE_EQ(a.blattVersatzX[1], 0);
    EXPECT_DOUBLE_EQ(a.blattVersatzY[1], 0);
}

TEST_F(Blattsicht, AblesetexteJeBlatt)
{
    struct Fall {
        int blatt;
        double einheitKopie;
        double zoom;
        double wert;
        const char* zahl;
        const char* knopf;
    } faelle[] = {
        {1, 1, 1, 1.5, "1.5", "x = 1.5"},
        {1, 0.5, 1, -12.5, "-12.50", "-12.50"},   // more than four characters: the number alone
        {1, 2, 1, 0.25, "0.3", "x = 0.3"},
        {2, 0.1, 1, 0.125, "0.125", "0.125"},
        {2, 0.2, 1, 0.125, "0.13", "x = 0.13"},
        {2, 1, 1, 0.125, "0.1", "x = 0.1"},
        {3, 0.5, 0.5, 1, "1.00", "x = 1.00"},     // unit copy · zoom = 0.25: two decimals
    };
    for (const Fall& f : faelle) {
        blattZustandZuruecksetzen();
        blattZustand().kopie[size_t(f.blatt)].einheit = f.einheitKopie;
        blattZustand().ansicht.blattZoom[size_t(f.blatt)] = f.zoom;
        const QString z = ableseZahl(f.blatt, Rechenwert::exakt(f.wert));
        EXPECT_EQ(z, f.zahl) << f.blatt << " " << f.einheitKopie;
        // The label gets "x = " only while the number has at most four characters. "-12.50" (six)
        // and "0.125" (five) stand alone.
        EXPECT_EQ(ableseText("x", z), f.knopf);
    }
}

TEST_F(Blattsicht, ZahlenGewaehlterPunkte)
{
    // The German locale gives a decimal comma. On sheet 4, 0.5 prints without its leading zero,
    // while sheets 1–3 give one decimal at unit copy 1 and two at 0.5.
    kxtest::LocaleWahl de(kxtest::deutsch());
    struct Fall {
        int blatt;
        double einheitKopie;
        double wert;
        const char* text;
    } faelle[] = {
        {1, 1, 2, "2,0"}, {1, 0.5, 2, "2,00"}, {2, 0.5, 2, "2,00"},
        {3, 1, 2.25, "2,3"}, {3, 0.5, 2.25, "2,25"}, {4, 1, 0.5, ",5"},
    };
    for (const Fall& f : faelle) {
        // This loop never resets the state, so each case sets the copy of its own sheet before
        // reading.
        blattZustand().kopie[size_t(f.blatt)].einheit = f.einheitKopie;
        EXPECT_EQ(punktZahl(f.blatt, Rechenwert::exakt(f.wert)), QString::fromUtf8(f.text)) << f.blatt << " " << f.wert;
    }
}
