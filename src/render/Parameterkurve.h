#pragma once
// Parametric and polar curves: the points (x(t), y(t)) for t from tVon to
// tBis in steps of tSchritt, joined as the curve engine's parametric rules
// say, on a sheet, the printer, or as TeX or SVG text.
#include "common/Rechenwert.h"
#include "render/Zeichenziel.h"

#include <QString>

#include <string>

namespace kx {

// Draws the curve of a "PARA" record. xTerm and yTerm are terms in x, which
// takes the values of t; an x term ending in "#" marks a polar curve (every
// "#" is taken out before the term is evaluated). s is the scale, r the unit
// ratio (multiplies y), (ox, oy) the origin in grid units, ex and ey the size
// steps. Targets: 1 to 4 draw on the sheet's picture; 5 and 6 step through
// the curve without drawing; 7 the printer; 9 and 10 append to texPuffer or
// svgPuffer. A t where a term is not defined leaves a gap.
//
// With schrittweise (a window draws the curve it has just entered), on
// targets 1 to 6 the running t is shown through the registered
// Parameteranzeige (parameterkurvenAnzeige, or polarkurvenAnzeige for a
// polar curve; see Zeichenlauf.h), and after every fifth joined segment
// window events are let through: a stop request of the user ends the drawing
// there (zeichnungLaeuft() is true meanwhile), and so does closing the sheet.
// Without it (a redraw) the curve is drawn at once and 5 and 6 do nothing.
//
// The printer gets each run of joined segments as one polyline. The
// printer, TeX and SVG leave out a sample that lands on the pixel of the
// last point written (the printer's device pixel, the sheet's frame pixel
// for TeX, the SVG's pixel), so what they write follows what the curve
// shows; a run still ends at its last sample.
//
// A step of 0 or less, or more than schrittGrenze steps, draws and writes
// nothing on any target.
void ParameterkurveZeichnen(std::string xTerm, std::string yTerm, double s, double r, double ox, double oy,
                            int ex, int ey, Zeichenziel ziel, double tVon, double tBis, double tSchritt, int rot,
                            int gruen, int blau, bool schrittweise = false);

// The text of the running t: "t = " and t with two decimals at most and the
// user's decimal separator ("t = 0,03", "t = 1,00", "t = -0,5").
QString parameterText(const Rechenwert& t);

} // namespace kx
