#pragma once
// The graph of the inverse relation of f: the graph of f, walked one pixel
// column at a time as a graph is drawn, mirrored at the line through the
// origin pixel that rises at 45 degrees on the screen.
#include "render/Zeichenziel.h"

#include <string>

namespace kx {

// Draws an "INV" record: s the scale, r the ratio (stretches the graph before
// it is mirrored), (ox, oy) the origin in grid units, ex and ey the size
// steps. The walk covers the frame's columns (-8 - ex to 8 + ex sheet units),
// whatever range the graph itself uses. Targets: 1 to 4 the sheets, 5 the
// report picture, 7 the printer (cut at the frame); others draw nothing. An
// empty term counts as 0; where f is not defined the curve has a gap.
void UmkehrfunktionZeichnen(const std::string& term, double s, double r, double ox, double oy, int ex, int ey,
                            Zeichenziel ziel, int rot, int gruen, int blau);

} // namespace kx
