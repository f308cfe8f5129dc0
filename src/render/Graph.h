#pragma once
// Graphs of y = f(x) and of its first and second derivative, sampled once
// per pixel column.
#include "render/Zeichenziel.h"

#include <string>
#include <vector>

namespace kx {

// Draws the graph of the term (a "FX" record) with scale s, unit ratio r
// (multiplies every value), origin (ox, oy) in grid units, the range xVon to
// xBis (used only while the domain window is open; otherwise the frame's
// columns), size steps ex, ey, on the target, in the colour (rot, gruen,
// blau). On the TeX and SVG targets the curve is appended to texPuffer or
// svgPuffer with the export's settings (points per bezier and density, SVG
// step width). The term is prepared in place; callers pass a copy. Terms with
// user-constant placeholders (bytes 211 to 220) are evaluated with
// TermMitKonstantenAuswerten.
void GraphZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon, double xBis,
                   int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau);

// The graph of f' (a "FX1" record), as backward difference quotients of
// neighbouring columns, in farbeAbleitung1. Targets 1 to 5, 7, 9, 10.
void AbleitungZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon, double xBis,
                       int ex, int ey, Zeichenziel ziel);

// The graph of f'' (a "FX2" record), in farbeAbleitung2 on pictures and the
// given colour on the printer. Targets 1 to 5, 7, 9, 10.
void ZweiteAbleitungZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon,
                             double xBis, int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau);

// Sets ergebnis to the value of the term at x, with the user constants of
// slots 1 to n evaluated at the same x and put into the term (a slot's
// definition sees the values of the earlier slots). A slot with an empty name
// is skipped. On an error fehlerFlag is -1 and x is set to 1000, as with
// TermAuswerten. The term receives its prepared form.
void TermMitKonstantenAuswerten(double& ergebnis, std::string& term, double& x, const int& n);

// Prepares the term in the shared evaluator exactly as TermAuswerten mode 0
// does (the term receives the Tokenterm, fehlerFlag is 0), from a store of
// prepared terms kept for the curve renderers: drawing a term again does no
// text work. The store is bounded and dropped when the user constants change.
void kurvenTermVorbereiten(std::string& term);

// The highest user-constant placeholder index (1 to 10) in the term, 0 for none.
int platzhalterIndex(const std::string& term);

// The same, but 0 when none of the slots up to it has a name: such slots
// put nothing into the term, so it is prepared once, as any other, rather
// than as the same text at every point.
int konstantenIndex(const std::string& term);


} // namespace kx
