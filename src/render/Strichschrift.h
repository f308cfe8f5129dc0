#pragma once
// The stroke font of the axis numbers: twelve glyphs ("-", "." and the
// digits) drawn as straight strokes on pictures and on the printer.
#include "render/Zeichenziel.h"

#include <string_view>

namespace kx {

class Canvas;

// Draws one glyph with its pen at (x, y): x is the left column of the glyph
// cell, y the bottom row of the digits. x advances by 5 after "-" and ".",
// by 6 after a digit; any other text draws nothing and leaves x. Targets 1 to
// 8 draw on their registered canvas (none registered: nothing drawn); other
// targets draw nothing but the pen still advances. Colour:
// farbeKoordinatensystem, read at each stroke.
void ZifferZeichnen(std::string_view zeichen, Zeichenziel ziel, double& x, double y);

// The same on a given canvas; drucker selects the printer's end points.
void ZifferZeichnen(std::string_view zeichen, Canvas* canvas, bool drucker, double& x, double y);

} // namespace kx
