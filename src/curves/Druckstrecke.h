#pragma once
// One segment of a curve on the printer, in units of 1/15 sheet pixel: the
// segment is cut where it leaves the frame's rows and printed only when both
// ends lie inside the frame's band.
#include <QColor>
#include <QLineF>
#include <QPointF>

#include <optional>

namespace kx {

class Canvas;

// Prints the segment from von to bis (printer units) when its columns differ
// by less than 45 units and its rows by less than druckGrenze. A segment
// whose rows differ by less than schnittGrenze is first cut at the rows
// 15*(31 - 30*ey) and 15*(449 + 30*ey). The printed line is moved versatz
// units to the right.
void druckstreckeZeichnen(Canvas& c, QPointF von, QPointF bis, int ey, double schnittGrenze, double druckGrenze,
                          double versatz, const QColor& farbe);
// The line that druckstreckeZeichnen prints, nothing where it prints none
// (for a caller that hands a curve's lines over together).
std::optional<QLineF> druckstrecke(QPointF von, QPointF bis, int ey, double schnittGrenze, double druckGrenze,
                                   double versatz);

} // namespace kx
