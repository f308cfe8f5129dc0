#pragma once
// The asymptote test: does f approach a straight line far out to the right
// and to the left? It is also the renderer of "ASYM" records, so every
// redraw of a sheet repeats it.
#include "render/Zeichenziel.h"

#include <QColor>
#include <QString>
#include <string>

namespace kx {

struct Wiedergabe;

// Tests the term (prepared in place: the caller's text receives the
// Tokenterm; a term with placeholders of user constants stays as it is and
// is evaluated with the constants' values, as its graph is) for a line
// y = m·x + b on the side + and the side -, draws each
// line found across the sheet on the target (1 to 4 the sheets, 7 the
// printer, 10 the SVG text; 0 and 5 draw nothing) with scale E, ratio R,
// origin X0, Y0 and size steps ex, ey, in the colour. Returns the result text
// ("+ :  y = 2,0x + 003,0" CR LF "- :  y = ...", or the "nicht gefunden"
// forms); a redraw (neuZeichnen 1) passes it over.
QString AsymptotenTest(std::string& term, double E, double R, double X0, double Y0, int ex, int ey,
                       Zeichenziel ziel, int rot, int gruen, int blau, int neuZeichnen);

// The renderer of "ASYM" records.
void asymptoteWiedergeben(const Wiedergabe& w);

// Appends the SVG block of one straight line between two sheet pixels to
// svgPuffer: the begin comment of the kind ("ASYM" or "POL"), a group with
// the colour and stroke width, the two ends ("#000.00" with a point), the
// end comment.
void svgLinienblock(const char* art, const QColor& farbe, const QString& strichstaerke, double x1, double y1,
                    double x2, double y2, int ex, int ey);

// Cuts a line between two sheet pixels at the frame's top and bottom edge
// (30 - 30·ey and 450 + 30·ey), as the printer and SVG lines are cut: a line
// wholly above or wholly below the frame is left as it is.
void asymptoteSchneiden(double& x1, double& y1, double& x2, double& y2, int ex, int ey);

} // namespace kx
