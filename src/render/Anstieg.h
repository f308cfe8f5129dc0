#pragma once
// Slopes of a graph taken from difference quotients: the quotient that
// counts as the slope at a point, and whether a pole lies between the two
// points of a secant. Every window and renderer that shows or draws such a
// slope asks here, so none of them takes a quotient across a pole.
#include <QString>

#include <cmath>
#include <functional>
#include <limits>

namespace kx {

// The value of a term at x; NaN where it has none.
using Punktwert = std::function<double(double)>;

// The difference quotient that counts as the slope of f at x0: the
// oriented difference of two values and the step it spans, so that the
// slope is differenz / schritt.
struct Tangentenquotient {
    // f(x0 + h) - f(x0 - h) central, f(x0 + h) - f(x0) forward,
    // f(x0) - f(x0 - h) backward; NaN with no quotient.
    double differenz = std::numeric_limits<double>::quiet_NaN();
    // The step the difference spans (2h central, else h); NaN with no
    // quotient.
    double schritt = std::numeric_limits<double>::quiet_NaN();
    // The rounding of the values in the slope differenz / schritt; the
    // error of the central quotient's step is anstiegsfehler's.
    double fehler = 0;
    // With no quotient: true when f grows beyond every bound between the
    // points of a quotient (a pole lies there); false when f has no value
    // there.
    bool polnaehe = false;

    bool vorhanden() const { return !std::isnan(schritt); }
};

// The difference quotient that counts as the slope of f at x0 over the step
// h > 0, where f0 = f(x0) and f1 = f(x0 + h) (NaN where f has none).
// First a quotient that settles to a slope: the forward one where it holds,
// else the backward one over the same step. Where the forward one holds and
// the backward one is the other side of the same slope (the two differ by no
// more than aufloesung, the rounding of the values, or as the bending of the
// graph over a tenth of the step explains; not at a kink such as |x| at 0),
// the slope is the central quotient over both steps, whose error (h squared
// times the third derivative, over 6) lies far below the forward one's (h
// times the second derivative, over 2): x^3 at 2 with h = 0.0001 gives
// 12.00000001 where the forward quotient gives 12.0006. Each quotient
// settles under this rule: the
// quotient over a tenth of its step agrees with it in sign and size (within
// a quarter of the larger), or the two differ only as the bending seen within
// that tenth explains (a slope near 0 on a curved graph), or by no more than
// aufloesung (the caller's last shown digit), or by no more than the rounding
// of the values. Where neither settles (a vertical tangent: sqr(x) at 0), a
// quotient whose two points lie on one piece of the graph (see
// zwischenDenPunkten) still counts, the forward one first. No quotient
// counts where f grows beyond every bound between x0 and x0 + h (polnaehe),
// nor where neither side has values on one piece.
Tangentenquotient tangentenquotient(const Punktwert& f, double x0, double f0, double h, double f1,
                                    double aufloesung);
// A bound on the error of the slope of t, the quotient tangentenquotient
// gave for x0 and h: the rounding of its values, and for the central
// quotient (a step of 2h) the error of its step, read from the same
// quotient over a tenth of the step. A slope within it of 0 cannot be told
// from 0. Two more values of f: for the one tangent a window shows, not for
// the curves that draw many.
double anstiegsfehler(const Punktwert& f, double x0, double h, const Tangentenquotient& t);

enum class Zwischenbefund {
    Stetig, // f has a value everywhere between, and no pole
    Pol,    // f grows beyond every bound between the points
    Luecke, // f has no value somewhere between the points
};

// What lies between a and b (in either order) on the graph of f, with
// fa = f(a) and fb = f(b) given: the interval is sampled in 32 parts, and in
// each part the larger change, and then the larger value, is followed down
// to neighbouring numbers; a change or a value there far beyond every value
// sampled is a pole (1/x and 1/x^2 at 0). A jump of bounded
// height is no pole, nor is a single point without a value whose
// neighbours have ordinary ones (sin(x)/x at 0); one whose neighbours lie
// far beyond every value sampled is (1/x at 0).
Zwischenbefund zwischenDenPunkten(const Punktwert& f, double a, double fa, double b, double fb);

// "nicht definiert (Polstelle in der Nähe)", in the interface language: the
// slope a quotient across a pole would give.
QString polnaeheText();

} // namespace kx
