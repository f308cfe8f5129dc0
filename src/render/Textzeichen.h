#pragma once
// Typed characters on a sheet ("TEXT" records of the text tool) and the
// 16-colour palette of the drawing tools.
#include "render/Zeichenziel.h"

#include <QColor>

#include <optional>
#include <string>

namespace kx {

// Entry i (0 to 15) of the drawing tools' palette, the classic 16-colour set:
// black, navy, green, teal, maroon, purple, olive, silver, grey, blue, lime,
// aqua, red, fuchsia, yellow, white. Nothing for any other index.
std::optional<QColor> werkzeugFarbe(int index);

// The face of every typed character.
inline const QString textzeichenSchrift = QStringLiteral("Courier NEW");

// The line that a typed character adds to the SVG text (without its line
// end): position S·((x - 125)/30 + ex) and S·((y - 30)/30 + ey) - 2, colour as
// stroke and fill, font size 0.8·size, the character escaped for XML (a
// control character leaves the element empty). Bold and italic are not
// written. Nothing for an index or code outside the palette or cp1252.
std::optional<std::string> textzeichenSvgZeile(double x, double y, int ex, int ey, int code, int farbe,
                                               double groesse, double svgMassstab);

// Draws one typed character: x is its left edge and y the lower edge of its
// text line in pixels of the sheet frame, code its cp1252 code, farbe the
// palette entry, groesse the font size in points and at the same time the
// height in pixels from y up to the character's top; ex, ey are the size
// steps of the sheet when it was typed.
//   Targets 1 to 4: the sheet's picture, in "Courier NEW" of groesse points,
//     with the top of the character at y - groesse.
//   Target 7: the printer, in the page mapping for ex, ey with the font size
//     divided by that mapping's vertical factor; the printer is left in the
//     fixed mapping.
//   Target 10: one line appended to svgPuffer (textzeichenSvgZeile).
// Any other target, a size that is not positive, an index outside the
// palette or a code outside 0..255 draws nothing. Pictures and printer skip
// control characters, which have no glyph.
void TextzeichenZeichnen(double x, double y, int ex, int ey, Zeichenziel ziel, int code, int farbe,
                         double groesse, bool fett, bool kursiv);

} // namespace kx
