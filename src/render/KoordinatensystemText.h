#pragma once
// The coordinate system written as text: the TeX picture head with grid,
// numbers, ticks, letters and axes as picture commands, or the SVG
// background, grid, numbers, ticks and axes. KoordinatensystemZeichnen calls
// these for the targets 9 and 10.
#include "render/Ausgabeziele.h"

namespace kx {

struct Farbe;

// The values both writers need. u and r must be usable (not 0, finite).
struct KsText {
    double u = 1;
    double r = 1;
    double xo = 0;
    double yo = 0;
    int ex = 0;
    int ey = 0;
    int rasterArt = 2;
};

// Replaces the text with the picture head and appends the coordinate system.
void koordinatensystemTexSchreiben(Textsenke& tex, const KsText& ks);

// Appends the coordinate system with S user units per sheet unit (an unusable
// S counts as 20), the background and grid colours.
void koordinatensystemSvgSchreiben(Textsenke& svg, const KsText& ks, double S, const Farbe& hintergrund,
                                   const Farbe& raster);

// Whether tick i of an axis (0 at the origin) carries a number: every
// second one, the odd ones, does.
inline bool zahlAmStrich(int i) { return i % 2 != 0; }

// The axis number of a text: "##0.0##" with the user's decimal separator;
// nothing when the text reads as zero or the value is not finite.
std::optional<QString> achsenZahlExport(double v);

} // namespace kx
