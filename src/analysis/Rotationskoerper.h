#pragma once
// Solids of revolution: the graph of f on [xmin, xmax] turned about the x or
// the y axis, drawn in an oblique view as a fan of turned graph lines and a
// row of ellipses (the cross-sections), and its volume as a sum of discs.
#include "render/Zeichenziel.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

class Canvas;

// The axis of a solid (field 21 of a "ROTATION" record).
enum Drehachse : int { AchseX = 1, AchseY = 2 };

// The number fields of a "ROTATION" record that size its drawing.
namespace Rotationsfeld {
inline constexpr int einheit = 4, xmin = 7, xmax = 8, grafen = 9, fimin = 10, fimax = 11, ellipsen = 12;
}

// Grafen and Ellipsen must lie between these bounds; a record outside them
// draws nothing.
inline constexpr double rotationsAnzahlMin = 1;
inline constexpr double rotationsAnzahlMax = 1000;
bool rotationsAnzahlGueltig(double n);

// Draws the solid on a sheet (ziel 1 to 4) or on the printer (7); other
// targets draw nothing. s is the value of one grid step (unit times zoom),
// (x0, y0) the origin shift of the view in grid units, grafen the number of
// angle steps from fimin to fimax (grafen + 1 lines; fimin = fimax gives one
// line), ellipsen the number of x steps from xmin to xmax (ellipsen + 1
// ellipses; xmin = xmax gives one). On a sheet the y stretch is that sheet's
// blattStreckungY, which becomes streckungY; on the printer streckungY is
// used as it stands. Points where f is not defined join nothing and give no
// ellipse. The ellipses' arcs end at fimax, at most at 6.28, on every
// target; a span of a whole turn or more is drawn as one turn.
void RotationskoerperZeichnen(std::string term, double s, double x0, double y0, double xmin, double xmax,
                              double grafen, double fimin, double fimax, double ellipsen, int ex, int ey,
                              Zeichenziel ziel, int grafRot, int grafGruen, int grafBlau, int ellRot, int ellGruen,
                              int ellBlau, int achse);

// The volume by n discs: about the x axis h*pi*f(x)^2 summed over
// x = a + i*h, i = 0 .. n (both ends with full weight), about the y axis
// pi*x^2*|f(x) - f(x - h)| over i = 1 .. n, h = (b - a)/n. a >= b gives 0.
// Infinity when the volume passes the largest number (or a value of f
// does); nothing when f is not defined at one of the points, the interval is
// wider than the largest number or n lies outside the bounds above.
std::optional<double> Rotationsvolumen(const std::string& term, double a, double b, double n, int achse);

} // namespace kx

#include "sheets/Blattkosten.h"

namespace kx {
struct Wiedergabe;
// What a "ROTATION" record costs a redraw, in lines: one per pixel column of
// the graph and angle step, and at most two arcs of bogenLinienGrenze lines
// per ellipse. Past its bound beyond the window's counts or the step bound
// of its columns; unreadable when its numbers draw nothing.
Objektkosten rotationObjektKosten(const Objektfelder& felder, double zoom);
// The replay of a "ROTATION" record (sheets and printer).
void rotationWiedergeben(const Wiedergabe& w);
} // namespace kx
