#include "render/Anstieg.h"

#include "shell/Rueckfrage.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// Whether the quotient from x0 to x1 (either side) counts as the slope at x0.
bool quotientGilt(const Punktwert& f, double x0, double f0, double x1, double f1, double aufloesung)
{
    const double h = x1 - x0;
    if (h == 0 || !std::isfinite(f1))
        return false;
    const double q1 = (f1 - f0) / h;
    // A quotient beyond the range of numbers is the caller's to tell.
    if (!std::isfinite(q1))
        return true;
    const double xz = x0 + h / 10, hz = xz - x0;
    // No tenth of the step is left to the numbers: nothing finer to compare with.
    if (hz == 0)
        return true;
    const double fz = f(xz);
    if (!std::isfinite(fz))
        return false;
    const double q2 = (fz - f0) / hz;
    const double d = std::abs(q1 - q2);
    if (d <= 0.25 * std::max(std::abs(q1), std::abs(q2)) || d <= aufloesung)
        return true;
    // What the rounding of the values alone can make of the difference.
    if (d <= 64 * eps * (std::abs(f0) + std::abs(f1) + std::abs(fz)) / std::abs(hz))
        return true;
    // Near a slope of 0 a curved graph bends the quotient by more than the
    // slope itself: over the whole step as much as ten times the bend seen
    // over its first tenth. A pole bends it far more.
    const double xh = x0 + h / 100, hh = xh - x0;
    if (hh == 0)
        return false;
    const double fh = f(xh);
    if (!std::isfinite(fh))
        return false;
    const double biegung = 10 * (q2 - (fh - f0) / hh);
    if (biegung == 0)
        return false;
    const double verhaeltnis = (q1 - q2) / biegung;
    return verhaeltnis >= 0.8 && verhaeltnis <= 1.25;
}

// A point p without a value between the two points: a gap where f has no
// value beside it either; a pole where its values beside it lie far beyond
// every value sampled (1/x at 0); else a single hole of a continuous graph
// (sin(x)/x at 0), which joins its pieces.
Zwischenbefund lochPruefen(const Punktwert& f, double p, double groesste)
{
    const double d = std::max(std::abs(p), 1.0) * 1e-12;
    const double links = f(p - d), rechts = f(p + d);
    if (std::isnan(links) || std::isnan(rechts))
        return Zwischenbefund::Luecke;
    return std::max(std::abs(links), std::abs(rechts)) > 1000 * groesste ? Zwischenbefund::Pol
                                                                          : Zwischenbefund::Stetig;
}

// Whether f grows beyond bound between l and r: the larger change of the two
// halves is followed until the halves are neighbouring numbers.
Zwischenbefund teilPruefen(const Punktwert& f, double l, double fl, double r, double fr, double groesste)
{
    for (int i = 0; i < 2000; ++i) {
        const double m = std::isfinite(r - l) ? l + (r - l) / 2 : l / 2 + r / 2;
        if (!(m > l && m < r))
            break;
        const double fm = f(m);
        if (std::isnan(fm))
            return lochPruefen(f, m, groesste);
        if (std::abs(fm - fl) >= std::abs(fr - fm)) {
            r = m;
            fr = fm;
        } else {
            l = m;
            fl = fm;
        }
    }
    // A continuous graph changes between neighbouring numbers by next to
    // nothing, and a jump by no more than the values around it.
    return std::abs(fr - fl) > 1000 * groesste ? Zwischenbefund::Pol : Zwischenbefund::Stetig;
}

} // namespace

Tangentenquotient tangentenquotient(const Punktwert& f, double x0, double f0, double x1, double f1,
                                    double aufloesung)
{
    Tangentenquotient t;
    if (quotientGilt(f, x0, f0, x1, f1, aufloesung)) {
        t.seite = Quotientenseite::Vorwaerts;
        t.x1 = x1;
        t.f1 = f1;
        return t;
    }
    const double xr = x0 - (x1 - x0);
    const double fr = f(xr);
    if (quotientGilt(f, x0, f0, xr, fr, aufloesung)) {
        t.seite = Quotientenseite::Rueckwaerts;
        t.x1 = xr;
        t.f1 = fr;
        return t;
    }
    t.polnaehe = std::isfinite(f1);
    return t;
}

Zwischenbefund zwischenDenPunkten(const Punktwert& f, double a, double fa, double b, double fb)
{
    if (b < a) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    if (!(a < b) || !std::isfinite(a) || !std::isfinite(b))
        return Zwischenbefund::Stetig;
    constexpr int teile = 32;
    double x[teile + 1], y[teile + 1];
    x[0] = a;
    y[0] = fa;
    x[teile] = b;
    y[teile] = fb;
    double groesste = std::max(std::abs(fa), std::abs(fb));
    // Ends whose distance overflows: points weighted between them.
    const bool weit = !std::isfinite(b - a);
    for (int i = 1; i < teile; ++i) {
        const double t = double(i) / teile;
        x[i] = weit ? a * (1 - t) + b * t : a + (b - a) * t;
        y[i] = f(x[i]);
        if (!std::isnan(y[i]))
            groesste = std::max(groesste, std::abs(y[i]));
    }
    for (int i = 1; i < teile; ++i) {
        if (!std::isnan(y[i]))
            continue;
        const Zwischenbefund z = lochPruefen(f, x[i], groesste);
        if (z != Zwischenbefund::Stetig)
            return z;
        // A hole: the parts beside it are followed from a value next to it.
        y[i] = f(x[i] + std::max(std::abs(x[i]), 1.0) * 1e-12);
    }
    for (int i = 0; i < teile; ++i) {
        if (!(x[i] < x[i + 1]))
            continue;
        const Zwischenbefund z = teilPruefen(f, x[i], y[i], x[i + 1], y[i + 1], groesste);
        if (z != Zwischenbefund::Stetig)
            return z;
    }
    return Zwischenbefund::Stetig;
}

QString polnaeheText()
{
    return englischeOberflaeche() ? QStringLiteral("not defined (pole nearby)")
                                  : QString::fromUtf8("nicht definiert (Polstelle in der Nähe)");
}

} // namespace kx
