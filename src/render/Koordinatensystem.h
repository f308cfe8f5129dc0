#pragma once
// The coordinate system of a sheet: grid, ticks, numbers, axes, arrows and
// the letters x and y. It is the first object of every sheet and the only
// renderer that prepares a picture target (scale, background, clearing).
#include "common/Rechenwert.h"
#include "render/Zeichenziel.h"

#include <string>

namespace kx {

// Draws the coordinate system with scale u, unit ratio r, origin (xo, yo) in
// grid units and size steps ex, ey (a negative step makes the frame one
// unit smaller on each side) on the target. Reads rasterArt, the colours
// farbeHintergrund, farbeRaster and farbeKoordinatensystem; writes ursprungX
// and ursprungY. A target that is not open draws nothing. The TeX target
// starts texPuffer anew with the picture head; the SVG target appends to
// svgPuffer with the scale svgMassstab. A sheet's picture is cleared and
// gets its caption and background first.
void KoordinatensystemZeichnen(double& u, double& r, double xo, double yo, int ex, int ey,
                               Zeichenziel ziel);
// The same drawn over what a sheet's picture shows (the axes over a map or
// over areas): the sheet's picture is fitted to its window but neither
// cleared nor captioned, and no background is painted. On the other targets
// the same as KoordinatensystemZeichnen.
void KoordinatensystemUeberzeichnen(double& u, double& r, double xo, double yo, int ex, int ey,
                                    Zeichenziel ziel);

// The text of an axis number on pixel targets: "##0.0##" with a point,
// always with a decimal point, "0.0" for zero and for a value the pattern
// shows as zero, without a sign (2 -> "2.0", -0.25 -> "-0.25").
std::string achsenZahlText(const Rechenwert& v);

// The origin limited so that the axes stay inside the frame.
double ursprungGeklemmtX(double xo, int ex);
double ursprungGeklemmtY(double yo, int ey);

} // namespace kx
