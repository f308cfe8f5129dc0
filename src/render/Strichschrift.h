#pragma once
// The stroke font of the axis numbers: twelve glyphs ("-", "." and the
// digits) drawn as straight strokes on pictures and on the printer.
#include "render/Zeichenziel.h"

#include <QLineF>

#include <string_view>
#include <vector>

namespace kx {

class Canvas;

// Draws one glyph with its pen at (x, y): x is the left column of the glyph
// cell, y the bottom row of the digits. x advances by 5 after "-" and ".",
// by 6 after a digit; any other text draws nothing and leaves x. Targets 1 to
// 8 draw on their registered canvas (none registered: nothing drawn); other
// targets draw nothing but the pen still advances. Colour:
// farbeKoordinatensystem.
void ZifferZeichnen(std::string_view zeichen, Zeichenziel ziel, double& x, double y);

// The same on a given canvas; drucker selects the printer's end points.
void ZifferZeichnen(std::string_view zeichen, Canvas* canvas, bool drucker, double& x, double y);

// The strokes of the glyph, appended to striche in drawing order instead of
// drawn, so that a row of glyphs goes to the canvas in one call; x advances
// as above.
void ZifferStriche(std::string_view zeichen, bool drucker, double& x, double y, std::vector<QLineF>& striche);

} // namespace kx
