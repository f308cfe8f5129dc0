#include "render/Anstieg.h"

#include "shell/Rueckfrage.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// The finer quotient a quotient is compared with spans this part of its
// step; the bending of the graph is read over that part of the finer one.
constexpr double feinerTeil = 10;
// Two quotients agree where they differ by no more than this share of the
// larger.
constexpr double gleichAnteil = 0.25;
// What the rounding of the three values of two quotients can make of their
// difference, in units of the values' last place, with room to spare.
constexpr double rundungsStellen = 64;
// A difference of two quotients that the bending explains lies within this
// factor of the bending's share (and its inverse).
constexpr double biegungsSpielraum = 1.25;
// Beside a point without a value its neighbours are read this far off, in
// units of the point (at least 1).
constexpr double lochAbstand = 1e-12;
// A change between neighbouring numbers, or a value beside a hole, this many
// times beyond every value sampled is a pole.
constexpr double polFaktor = 1000;
// A bound on the halvings that follow a change down to neighbouring numbers:
// each one halves the interval, so a few dozen take an interval of ordinary
// numbers there, and the search ends where a midpoint meets an end.
constexpr int halbierungen = 2000;
// The parts an interval is sampled in before each is followed down.
constexpr int teile = 32;

// Whether the quotient from x0 to x1 (either side) settles to the slope at x0.
bool quotientGilt(const Punktwert& f, double x0, double f0, double x1, double f1, double aufloesung)
{
    const double h = x1 - x0;
    if (h == 0 || !std::isfinite(f1))
        return false;
    const double q1 = (f1 - f0) / h;
    // A quotient beyond the range of numbers is the caller's to tell.
    if (!std::isfinite(q1))
        return true;
    const double xz = x0 + h / feinerTeil, hz = xz - x0;
    // No finer part of the step is left to the numbers: nothing finer to
    // compare with.
    if (hz == 0)
        return true;
    const double fz = f(xz);
    if (!std::isfinite(fz))
        return false;
    const double q2 = (fz - f0) / hz;
    const double d = std::abs(q1 - q2);
    if (d <= gleichAnteil * std::max(std::abs(q1), std::abs(q2)) || d <= aufloesung)
        return true;
    if (d <= rundungsStellen * eps * (std::abs(f0) + std::abs(f1) + std::abs(fz)) / std::abs(hz))
        return true;
    // Near a slope of 0 a curved graph bends the quotient by more than the
    // slope itself: over the whole step as much as feinerTeil times the bend
    // seen over its first part. A pole bends it far more.
    const double xh = x0 + h / (feinerTeil * feinerTeil), hh = xh - x0;
    if (hh == 0)
        return false;
    const double fh = f(xh);
    if (!std::isfinite(fh))
        return false;
    const double biegung = feinerTeil * (q2 - (fh - f0) / hh);
    if (biegung == 0)
        return false;
    const double verhaeltnis = (q1 - q2) / biegung;
    return verhaeltnis >= 1 / biegungsSpielraum && verhaeltnis <= biegungsSpielraum;
}

// Whether the forward quotient over x0, x0 + h (f1) and the backward one
// over x0 - h, x0 (fr) are the two sides of one slope: they differ by no
// more than aufloesung or the rounding of the values, or by what the bending
// of the graph explains, read from the second difference over a tenth of
// the step (a kink, |x| at 0, bends the graph far more there).
bool seitenEinesAnstiegs(const Punktwert& f, double x0, double f0, double h, double f1, double fr,
                         double aufloesung)
{
    const double qv = (f1 - f0) / h, qr = (f0 - fr) / h;
    if (!std::isfinite(qv) || !std::isfinite(qr))
        return false;
    const double d = std::abs(qv - qr);
    if (d <= aufloesung || d <= rundungsStellen * eps * (std::abs(f0) + std::abs(f1) + std::abs(fr)) / h)
        return true;
    const double hz = h / feinerTeil;
    const double fzv = f(x0 + hz), fzr = f(x0 - hz);
    if (!std::isfinite(fzv) || !std::isfinite(fzr))
        return false;
    const double biegung = (fzv - 2 * f0 + fzr) / (hz * hz) * h;
    if (biegung == 0)
        return false;
    const double verhaeltnis = (qv - qr) / biegung;
    return verhaeltnis >= 1 / biegungsSpielraum && verhaeltnis <= biegungsSpielraum;
}

// The error of the central quotient zentral over x0 - h, x0 + h, which
// shrinks with the square of the step: the same quotient over a tenth of
// the step lies a hundred times closer to the slope, so their difference
// bounds it (x^3 at 0 gives 1E-8 for the slope 0), together with the
// rounding of the finer one. 0 where no finer quotient is left to the
// numbers.
double zentralerFehler(const Punktwert& f, double x0, double h, double zentral)
{
    const double xv = x0 + h / feinerTeil, xr = x0 - h / feinerTeil;
    const double fv = f(xv), fr = f(xr);
    if (!(xv > xr) || !std::isfinite(fv) || !std::isfinite(fr))
        return 0;
    const double fein = (fv - fr) / (xv - xr);
    const double verkleinerung = feinerTeil * feinerTeil;
    return std::abs(zentral - fein) * verkleinerung / (verkleinerung - 1)
           + rundungsStellen * eps * (std::abs(fv) + std::abs(fr)) / (xv - xr);
}

// A point p without a value between the two points: a gap where f has no
// value beside it either; a pole where its values beside it lie far beyond
// every value sampled (1/x at 0); else a single hole of a continuous graph
// (sin(x)/x at 0), which joins its pieces.
Zwischenbefund lochPruefen(const Punktwert& f, double p, double groesste)
{
    const double d = std::max(std::abs(p), 1.0) * lochAbstand;
    const double links = f(p - d), rechts = f(p + d);
    if (std::isnan(links) || std::isnan(rechts))
        return Zwischenbefund::Luecke;
    return std::max(std::abs(links), std::abs(rechts)) > polFaktor * groesste ? Zwischenbefund::Pol
                                                                          : Zwischenbefund::Stetig;
}

// How a part is followed down to neighbouring numbers: into the half with
// the larger change (a pole whose sides have opposite signs, a jump), or
// towards the end of larger size (a pole whose sides have one sign, 1/x^2
// at 0, which the change alone may leave aside).
enum class Verfolgung { Aenderung, Betrag };

// Whether f grows beyond bound between l and r: the part is halved, as
// verfolgung says, until the halves are neighbouring numbers.
Zwischenbefund teilPruefen(const Punktwert& f, double l, double fl, double r, double fr, double groesste,
                           Verfolgung verfolgung)
{
    for (int i = 0; i < halbierungen; ++i) {
        const double m = std::isfinite(r - l) ? l + (r - l) / 2 : l / 2 + r / 2;
        if (!(m > l && m < r))
            break;
        const double fm = f(m);
        if (std::isnan(fm))
            return lochPruefen(f, m, groesste);
        const bool links = verfolgung == Verfolgung::Aenderung ? std::abs(fm - fl) >= std::abs(fr - fm)
                                                                : std::abs(fl) >= std::abs(fr);
        if (links) {
            r = m;
            fr = fm;
        } else {
            l = m;
            fl = fm;
        }
    }
    // A continuous graph changes between neighbouring numbers by next to
    // nothing, and a jump by no more than the values around it; beside a
    // pole the values lie far beyond them.
    const double dort = verfolgung == Verfolgung::Aenderung ? std::abs(fr - fl)
                                                             : std::max(std::abs(fl), std::abs(fr));
    return dort > polFaktor * groesste ? Zwischenbefund::Pol : Zwischenbefund::Stetig;
}

// What lies between x0 and the other point x1 of a quotient (f1 = f(x1),
// f2 the value at the point on the other side, for the scale of the
// values): as zwischenDenPunkten where f1 is a value; where it is none, a
// pole at x1 itself where the values beside it lie far beyond f0 and f2,
// else a gap.
Zwischenbefund zwischenDemPunkt(const Punktwert& f, double x0, double f0, double x1, double f1, double f2)
{
    if (std::isfinite(f1))
        return zwischenDenPunkten(f, x0, f0, x1, f1);
    const double groesste = std::max(std::abs(f0), std::isfinite(f2) ? std::abs(f2) : 0.0);
    return lochPruefen(f, x1, groesste) == Zwischenbefund::Pol ? Zwischenbefund::Pol : Zwischenbefund::Luecke;
}

} // namespace

Tangentenquotient tangentenquotient(const Punktwert& f, double x0, double f0, double h, double f1,
                                    double aufloesung)
{
    Tangentenquotient t;
    const double xv = x0 + h, xr = x0 - h;
    // No step left to the numbers: no quotient, and nothing known of a pole.
    if (!(xv > x0 && xr < x0))
        return t;
    // The quotient with its oriented difference over its step, and what the
    // rounding of its values makes of it.
    auto ueber = [&](double differenz, double schritt, double werte) {
        t.differenz = differenz;
        t.schritt = schritt;
        t.fehler = rundungsStellen * eps * werte / schritt;
        return t;
    };
    const double fr = f(xr);
    if (quotientGilt(f, x0, f0, xv, f1, aufloesung)) {
        if (std::isfinite(fr) && seitenEinesAnstiegs(f, x0, f0, h, f1, fr, aufloesung)) {
            return ueber(f1 - fr, xv - xr, std::abs(f1) + std::abs(fr));
        }
        return ueber(f1 - f0, h, std::abs(f1) + std::abs(f0));
    }
    if (quotientGilt(f, x0, f0, xr, fr, aufloesung))
        return ueber(f0 - fr, h, std::abs(f0) + std::abs(fr));
    // Neither settles to a slope as its step shrinks: a quotient whose points
    // lie on one piece of the graph is still its secant there.
    const Zwischenbefund vor = zwischenDemPunkt(f, x0, f0, xv, f1, fr);
    if (vor == Zwischenbefund::Pol) {
        t.polnaehe = true;
        return t;
    }
    if (vor == Zwischenbefund::Stetig)
        return ueber(f1 - f0, h, std::abs(f1) + std::abs(f0));
    const Zwischenbefund rueck = zwischenDemPunkt(f, x0, f0, xr, fr, f1);
    if (rueck == Zwischenbefund::Stetig)
        return ueber(f0 - fr, h, std::abs(f0) + std::abs(fr));
    t.polnaehe = rueck == Zwischenbefund::Pol;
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
        y[i] = f(x[i] + std::max(std::abs(x[i]), 1.0) * lochAbstand);
    }
    for (int i = 0; i < teile; ++i) {
        if (!(x[i] < x[i + 1]))
            continue;
        for (const Verfolgung v : {Verfolgung::Aenderung, Verfolgung::Betrag}) {
            const Zwischenbefund z = teilPruefen(f, x[i], y[i], x[i + 1], y[i + 1], groesste, v);
            if (z != Zwischenbefund::Stetig)
                return z;
        }
    }
    return Zwischenbefund::Stetig;
}

QString polnaeheText()
{
    return englischeOberflaeche() ? QStringLiteral("not defined (pole nearby)")
                                  : QString::fromUtf8("nicht definiert (Polstelle in der Nähe)");
}

double anstiegsfehler(const Punktwert& f, double x0, double h, const Tangentenquotient& t)
{
    return t.fehler + (t.schritt > h ? zentralerFehler(f, x0, h, t.differenz / t.schritt) : 0);
}

} // namespace kx
