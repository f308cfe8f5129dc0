#pragma once
// Integral areas: the strips of width h from a to b under the graph of f
// (or between the graphs of f and g) as the rectangles of the lower or upper
// sum or as the trapezoids of the trapezoid rule, with their two sums.
#include "render/Zeichenziel.h"

#include <string>

namespace kx {

// The display mode of an area (Flaechenmodus): mode % 10 = 1 upper sum,
// = 9 trapezoid rule, otherwise lower sum. Rectangles are drawn for modes
// below 3, trapezoids for mode 9; with 10 added the sums are computed and
// nothing is drawn.
namespace flaechenmodus {
inline constexpr int untersumme = 0;
inline constexpr int obersumme = 1;
inline constexpr int beide = 2; // records only: the redraw draws 1, then 0 over it
inline constexpr int trapez = 9;
inline constexpr int ohneZeichnung = 10;
} // namespace flaechenmodus

// The sums of an area, in units of f (the values divided by the ratio r).
struct Integralsummen {
    double absolut = 0;    // sum of |summand|·h ("absolut")
    double orientiert = 0; // sum of summand·h ("orientiert")
    // False when strips were left out because a term is not defined at one
    // of their ends: the sum is then not defined over the whole interval.
    bool ueberallDefiniert = true;
    // True when strips were left out because a value there lies beyond the
    // range of numbers: the sum exists but lies beyond it too.
    bool jenseits = false;
    // False when nothing was computed: h <= 0 (the renderer beeps) or more
    // than schrittGrenze strips.
    bool berechnet = true;
};

// The area between the graph of f and the x axis (a "INTEGRAL" record).
// s is the scale (a 0 counts as 1), r the ratio (a 0 counts as 1), ex and
// ey the size steps, (ox, oy) the origin in grid units, a to b the interval,
// h the strip width. Targets: 1 to 4 draw on the sheet's picture (a strip
// that starts more than h/10 before b is drawn even when it reaches past b);
// 7 the printer (only strips that end by b); 10 appends to svgPuffer; any
// other target below 7 computes the sums only; other targets do nothing and
// return 0 sums. The sums are those of the strips the target handles; a strip
// that lies wholly outside the sheet's frame counts in them but is neither
// painted, printed nor written.
Integralsummen IntegralZeichnen(const std::string& term, double s, double r, int ex, int ey, double ox, double oy,
                                double a, double b, double h, int modus, Zeichenziel ziel);

// The area between the graphs of f and g (a "INTEGRALFG" record), with the
// same arguments and targets.
Integralsummen IntegralFgZeichnen(const std::string& termF, const std::string& termG, double s, double r, int ex,
                                  int ey, double ox, double oy, double a, double b, double h, int modus,
                                  Zeichenziel ziel);

} // namespace kx
