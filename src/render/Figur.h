#pragma once
// The shapes of the drawing tools on a sheet: straight lines (a piece of a
// freehand line is one too), rectangle outlines, filled rectangles, circles
// and the eraser box, as the records "GERADE", "LINIE", "RECHTECK",
// "FLÄCHE", "KREIS" and "RADIEREN" keep them.
#include "render/Zeichenziel.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

namespace kx {

class Canvas;

// A line width typed as a real number, as the pictures and the printer
// take it: the nearest whole number, a half going to the even neighbour.
int figurStrichbreite(double breite);

// The half-axes (user units of the canvas) of the ellipse with radius
// radius and aspect seitenverhaeltnis around a point of the canvas, by the
// circle convention of the pictures: the aspect is the ratio of the vertical
// to the horizontal half-axis as they appear on the device, and the radius,
// counted in horizontal units, is the horizontal half-axis when the aspect
// is below 1, else the vertical one. geraetVerhaeltnis is the device's
// vertical scale divided by its horizontal scale.
QPointF ellipsenHalbachsen(double radius, double seitenverhaeltnis, double geraetVerhaeltnis);

// The points of an arc of the ellipse around mitte with the half-axes
// (hx, hy), from angle von to bis (radians, counter-clockwise on the screen
// from the positive x direction), close enough for the size to look smooth.
QPolygonF ellipsenbogen(QPointF mitte, double hx, double hy, double von, double bis);

// The vertical scale of a canvas divided by its horizontal scale, as its
// picture's pixels have it (1 on a page and on a canvas without pixels).
double geraetVerhaeltnis(const Canvas& c);

// Draws one shape. x1, y1: the press point (the centre of a circle);
// x2, y2: the release point, for "KREIS" the radius and the aspect, for
// "RADIEREN" the centre of the eraser box; breite: the line width in
// pixels; ex, ey: the size steps of the sheet when the shape was drawn;
// farbe: the palette entry 0 to 15; art: "GERADE", "RECHTECK", "FLÄCHE",
// "RADIEREN" or "KREIS".
//   Targets 1 to 4: the sheet's picture, in the rounded line width (which
//     stays set); the eraser box takes the picture's background colour.
//   Target 7: the printer, in the page mapping for ex, ey; the rectangle as
//     four lines, the eraser box white, the circle as two arcs that leave a
//     sliver at angle 0 to 0.1; the printer is left in the fixed mapping.
//   Target 10: the lines of the shape appended to svgPuffer.
// Another target, kind or palette entry draws nothing (on the printer the
// mapping is still set and reset, on a picture the width still set).
void FigurZeichnen(double x1, double y1, double x2, double y2, double breite, int ex, int ey, int farbe,
                   Zeichenziel ziel, const QString& art);

} // namespace kx
