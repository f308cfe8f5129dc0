#pragma once
// What the animation and the slider window share: the saved picture of a
// sheet, put back before each frame, and one frame drawn over it with the
// sheet's current view. Frames register no record.
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace kx {

// The current picture of sheet s (null when the sheet has no picture).
QImage hintergrundbildHolen(int s);

// Puts the picture back on sheet s: it replaces everything drawn since it
// was taken (a null picture leaves the sheet blank in its back colour);
// false when the sheet has no picture.
bool hintergrundbildZurueck(int s, const QImage& hintergrund);

// Puts the picture back on sheet s and draws the term over it in the colour;
// false when the sheet has no picture.
bool rahmenZeichnen(int s, const QImage& hintergrund, std::string term, const QColor& farbe);

// Sheet s: ticked in the sheet panel and the output target; opened with a
// new coordinate system when it is not open.
void blattVorbereiten(int s);

} // namespace kx
