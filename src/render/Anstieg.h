#pragma once
// Slopes of a graph taken from difference quotients: the quotient that
// counts as the slope at a point, and whether a pole lies between the two
// points of a secant. Every window and renderer that shows or draws such a
// slope asks here, so none of them takes a quotient across a pole.
#include <QString>

#include <functional>
#include <limits>

namespace kx {

// The value of a term at x; NaN where it has none.
using Punktwert = std::function<double(double)>;

enum class Quotientenseite {
    Vorwaerts,   // (f(x0 + h) - f(x0)) / h
    Rueckwaerts, // (f(x0) - f(x0 - h)) / h
    Keine,
};

struct Tangentenquotient {
    Quotientenseite seite = Quotientenseite::Keine;
    // The other point of the quotient that counts and its value.
    double x1 = std::numeric_limits<double>::quiet_NaN();
    double f1 = std::numeric_limits<double>::quiet_NaN();
    // With no side: true when the forward quotient had values at both its
    // points but changed with its step as no slope does (a pole close by);
    // false when f has no value at x0 + h.
    bool polnaehe = false;
};

// The difference quotient that counts as the slope of f at x0, where
// f0 = f(x0) and the forward step ends at x1 > x0 with f1 = f(x1) (NaN when f
// has none there). A quotient counts only where both its points lie on one
// piece of the graph: the quotient over a tenth of its step agrees with it in
// sign and size (within a quarter of the larger), or the two differ only as
// the bending seen within that tenth explains (a slope near 0 on a curved
// graph), or by no more than aufloesung (the caller's last shown digit), or
// by no more than the rounding of the values. The forward quotient counts
// wherever it holds; otherwise the backward one over the same step is tried
// under the same rule.
Tangentenquotient tangentenquotient(const Punktwert& f, double x0, double f0, double x1, double f1,
                                    double aufloesung);

enum class Zwischenbefund {
    Stetig, // f has a value everywhere between, and no pole
    Pol,    // f grows beyond every bound between the points
    Luecke, // f has no value somewhere between the points
};

// What lies between a and b (in either order) on the graph of f, with
// fa = f(a) and fb = f(b) given: the interval is sampled in 32 parts, and in
// each part the larger change is followed down to neighbouring numbers; a
// change there far beyond every value sampled is a pole. A jump of bounded
// height is no pole, nor is a single point without a value whose
// neighbours have ordinary ones (sin(x)/x at 0); one whose neighbours lie
// far beyond every value sampled is (1/x at 0).
Zwischenbefund zwischenDenPunkten(const Punktwert& f, double a, double fa, double b, double fb);

// "nicht definiert (Polstelle in der Nähe)", in the interface language: the
// slope a quotient across a pole would give.
QString polnaeheText();

} // namespace kx
