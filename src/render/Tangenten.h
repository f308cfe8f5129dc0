#pragma once
// Tangents drawn across the whole frame of a sheet: the tangent of a graph
// at one point, and the family of tangents that shows a graph as their
// envelope.
#include "render/Zeichenziel.h"

#include <QLineF>

#include <optional>
#include <string>

namespace kx {

// The line Y(t) = y0 + m*(t - x0), in the sheet's scaled values (y0 holds the
// ratio r and the origin shift s*oy), from the frame's left column
// 140 - 30*ex to its right column 620 + 30*ex, cut where it leaves the frame
// rows 30 - 30*ey and 450 + 30*ey. ausserhalb is true (and the line uncut)
// when it lies wholly above or wholly below the frame. Nothing when the line
// cannot be drawn (values not finite or far too large).
struct Rahmenlinie {
    QLineF linie;
    bool ausserhalb = false;
};
std::optional<Rahmenlinie> rahmenlinie(double y0, double m, double x0, double s, double ox, int ex, int ey);

// The tangent y = anstieg*x + achsenabschnitt of f itself (not stretched by
// r), from the forward difference quotient with step 0.000001 where it
// counts as the slope, else the backward one (see tangentenquotient).
struct Tangentenwerte {
    double anstieg = 0;
    double achsenabschnitt = 0;
    // False when f is not defined at x0 or no quotient gives the slope there:
    // nothing drawn.
    bool definiert = false;
    // No slope because a pole lies within the quotient's step.
    bool polnaehe = false;
};

// The tangent of a "TAN" record: the line across the frame, two pixels wide
// on a sheet (targets 1 to 4) and of line width 2 on the printer (7). Any
// other target only computes the tangent. A line wholly above or below the
// frame is drawn uncut, outside the visible part.
Tangentenwerte TangenteZeichnen(const std::string& term, double s, double r, double ox, double oy, int ex, int ey,
                                double x0, Zeichenziel ziel, int rot, int gruen, int blau);

// The tangents of a "HULLE" record at x = i - ox*s for i from xmin*s to
// xmax*s in steps of schritt (the step is not scaled), slope from the forward
// difference quotient with step 0.00001 of the stretched graph where it
// counts as the slope, else the backward one (see tangentenquotient). On a sheet
// (1 to 4) each new tangent is drawn in the highlight colour over the earlier
// ones (sheet 1: alt and neu; sheets 2 to 4: farbeHuelleAlt and
// farbeHuelleNeu), and the last one is drawn again in farbeHuelleAlt; after
// each tangent the drawing waits pause seconds, letting events through
// (zeichnungLaeuft() is true meanwhile; closing the sheet ends the drawing).
// On the printer (7) every tangent is drawn in farbeHuelleAlt; 10 appends
// the family to svgPuffer. Unless ohneAnzeige, on targets below 7 each slope
// goes to the registered Anstiegsanzeige ("####0.0", the user's separator).
// Tangents where f is not defined are left out, and so are those where a
// pole lies within the quotient's step; the box then shows
// polnaeheText() in the tangent's turn. A step of 0, or more than
// schrittGrenze tangents, draws nothing.
void HuelleZeichnen(const std::string& term, double s, double r, double ox, double oy, double xmin, double xmax,
                    double schritt, double pause, int ex, int ey, Zeichenziel ziel, int altRot, int altGruen,
                    int altBlau, int neuRot, int neuGruen, int neuBlau, bool ohneAnzeige);

} // namespace kx
