#pragma once
// The interpolation engine: the least-squares line, the Newton interpolation
// polynomial or a quadratic spline through a set of points, drawn on a sheet
// or the printer with the points marked, and the curve's formula as text.
// The engine itself writes into no window: it hands the texts back and the
// caller puts them where they belong.
#include "render/Zeichenziel.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace kx {

struct Wiedergabe;

// What a call has to say. Empty texts mean: nothing to write.
struct Interpolationstext {
    // " y = m x + n" of the line, the Newton polynomial without " y = "
    // (with " y = " for "NEWTONNUM"), or " Spline - Interpolation".
    QString formel;
    // The items for the coefficient list ("m = ...", "a(0) = ..."); the
    // item to show is angezeigt (-1 when the list is not touched).
    QStringList koeffizienten;
    int angezeigt = -1;
    // Two points with the same x and different y: no polynomial or spline
    // passes through both, so only the marks are drawn and no text is made.
    bool gleichesX = false;
    // A number of the curve (a slope, a coefficient) lies beyond the range
    // of numbers: only the marks are drawn and no text is made.
    bool ueberlauf = false;
};

// Methods: "GERADE", "GERADENUM", "NEWTON", "NEWTONNUM", "SPLINE".
// xs and ys hold the points (the first anzahl entries are used); they come
// back sorted by ascending x, each y moving with its x. The polynomial and
// the spline take a point that repeats another only once (the spline's kind
// of curve follows the count of the points left). Targets 1 to 4 draw
// on the sheet picture, 7 on the printer, anything else draws nothing. The
// texts are made only when the target is below 6 and ohneAnzeige is 0.
Interpolationstext InterpolationZeichnen(double einheit, double streckung, double ursprungX, double ursprungY,
                                         int erweiterungX, int erweiterungY, Zeichenziel ziel,
                                         std::vector<double>& xs, std::vector<double>& ys, const QString& methode,
                                         int anzahl, int ohneAnzeige);

// Whether the method lays a curve through the points: the line always; the
// polynomial and the spline not when two points have the same x and
// different y. Points that repeat one another count once.
bool kurveMoeglich(const QString& methode, const std::vector<double>& xs, const std::vector<double>& ys,
                   int anzahl);
// Whether the numbers of the method's curve through the points all lie
// within the range of numbers (see Interpolationstext::ueberlauf).
bool kurveEndlich(const QString& methode, const std::vector<double>& xs, const std::vector<double>& ys,
                  int anzahl);
// What a window says when kurveMoeglich is false.
QString gleichesXText();

// The least-squares line y = m x + n (m = 0 when all x are equal); a slope
// or an intercept beyond the range of numbers is not finite.
struct Gerade {
    double m = 0;
    double n = 0;
    bool endlich() const { return std::isfinite(m) && std::isfinite(n); }
};
Gerade ausgleichsgerade(const std::vector<double>& xs, const std::vector<double>& ys, int anzahl);

// The Newton coefficients c_j of the points (sorted or not); a division by
// zero (two equal x) leaves the entry 0, one beyond the range of numbers is
// not finite.
std::vector<double> newtonKoeffizienten(const std::vector<double>& xs, const std::vector<double>& ys, int anzahl);
// The polynomial in powers of x: entry e is the coefficient of x^e.
std::vector<double> newtonAusmultipliziert(const std::vector<double>& xs, const std::vector<double>& c);

// The renderer of the records "INTERPOLG", "INTERPOLN" and "INTERPOLS".
void interpolationWiedergeben(const Wiedergabe& w);

} // namespace kx
