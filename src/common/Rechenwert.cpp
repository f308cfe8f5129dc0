#include "common/Rechenwert.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace kx {

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();
constexpr double inf = std::numeric_limits<double>::infinity();

// A radius computed in doubles is itself rounded: a little more, so that
// the bound stays a bound.
double aufrunden(double r)
{
    if (!(r >= 0))
        return std::isnan(r) ? r : 0;
    return r * (1 + 4 * eps) + std::numeric_limits<double>::denorm_min();
}

// The rounding of one operation with a result of size |v|: half a unit of
// its last place, and as much again for a function of the library (which
// may miss by one unit).
double einheit(double v)
{
    return std::fabs(v) * eps;
}

Rechenwert keinWert()
{
    return RechenwertBau::ball(std::numeric_limits<double>::quiet_NaN(), inf);
}

// A function that rises or falls over the ball [m − r, m + r] (cut to the
// domain [unten, oben]): the ball of its values around f(m).
template <class F>
Rechenwert monoton(const Rechenwert& a, F f, double unten, double oben)
{
    const double m = a.mitte();
    if (!std::isfinite(m) || std::isnan(a.radius()))
        return RechenwertBau::ball(f(m), inf);
    if (m < unten || m > oben)
        return keinWert();
    const double fm = f(m);
    if (!std::isfinite(a.radius()))
        return RechenwertBau::ball(fm, inf);
    const double lo = std::max(m - a.radius(), unten);
    const double hi = std::min(m + a.radius(), oben);
    const double r = std::max(std::fabs(f(lo) - fm), std::fabs(f(hi) - fm));
    return RechenwertBau::ball(fm, aufrunden(r + 2 * einheit(fm)));
}

} // namespace

Rechenwert RechenwertBau::ball(double mitte, double radius)
{
    return Rechenwert(mitte, radius);
}

Rechenwert Rechenwert::eingabe(double v)
{
    // A typed 0 is 0 exactly: no bound of its own that a large factor
    // could blow up (1E300·0 stays 0).
    if (v == 0)
        return Rechenwert();
    return Rechenwert(v, aufrunden(einheit(v) / 2));
}

Rechenwert Rechenwert::mitFehler(double v, double fehler)
{
    return Rechenwert(v, aufrunden(std::fabs(fehler) + einheit(v) / 2));
}

Rechenwert Rechenwert::pi()
{
    return eingabe(3.14159265358979323846);
}

Rechenwert Rechenwert::naeherung(double gegeben, const Rechenwert& genau)
{
    const double abstand = std::fabs(gegeben - genau.mitte_) + genau.radius_;
    return Rechenwert(gegeben, aufrunden(abstand + einheit(abstand)));
}

bool Rechenwert::gleich(const Rechenwert& b) const
{
    return (*this - b).istNull();
}

double Rechenwert::gerundet() const
{
    if (!endlich())
        return mitte_;
    if (istNull())
        return 0;
    // The fewest significant digits whose rounding of the middle stays
    // within the ball; 17 always do.
    char buf[64];
    for (int stellen = 1; stellen <= 17; ++stellen) {
        const auto [ende, fehler] =
            std::to_chars(buf, buf + sizeof buf, mitte_, std::chars_format::scientific, stellen - 1);
        if (fehler != std::errc())
            break;
        double v = 0;
        std::from_chars(buf, ende, v);
        if (std::fabs(v - mitte_) <= radius_)
            return v;
    }
    return mitte_;
}

namespace {

// An exact 0 (a typed 0, a product by one): what it multiplies or divides
// is exactly 0, with no bound of underflow that a large factor could blow
// up later (1E300·(0/1) is 0).
bool exakteNull(const Rechenwert& a)
{
    return a.mitte() == 0 && a.radius() == 0;
}

} // namespace

Rechenwert operator+(const Rechenwert& a, const Rechenwert& b)
{
    const double m = a.mitte_ + b.mitte_;
    return Rechenwert(m, aufrunden(a.radius_ + b.radius_ + eps * (std::fabs(a.mitte_) + std::fabs(b.mitte_))));
}

Rechenwert operator-(const Rechenwert& a, const Rechenwert& b)
{
    return a + (-b);
}

Rechenwert operator*(const Rechenwert& a, const Rechenwert& b)
{
    // 0 times a value that is no finite number stays no number.
    if ((exakteNull(a) && b.endlich()) || (exakteNull(b) && a.endlich()))
        return Rechenwert();
    const double m = a.mitte_ * b.mitte_;
    const double r = std::fabs(a.mitte_) * b.radius_ + std::fabs(b.mitte_) * a.radius_ + a.radius_ * b.radius_;
    return Rechenwert(m, aufrunden(r + einheit(m)));
}

Rechenwert operator/(const Rechenwert& a, const Rechenwert& b)
{
    const double m = a.mitte_ / b.mitte_;
    const double nb = std::fabs(b.mitte_);
    if (!(nb > b.radius_))
        return Rechenwert(m, inf);
    if (exakteNull(a) && b.endlich())
        return Rechenwert();
    // |a/b − A/B| ≤ (|a|·rb + |b|·ra) / (|b|·(|b| − rb)), divided through by
    // |b| first, so that the bound of a quotient of large numbers (3E200 /
    // 4E200) does not overflow where the quotient does not.
    const double r = (std::fabs(a.mitte_) * (b.radius_ / nb) + a.radius_) / (nb - b.radius_);
    return Rechenwert(m, aufrunden(r + einheit(m)));
}

Rechenwert sqrt(const Rechenwert& a)
{
    // A leftover below 0 whose ball reaches 0 is the root of 0.
    if (a.mitte() < 0 && a.istNull())
        return RechenwertBau::ball(0, aufrunden(std::sqrt(a.radius() - a.mitte())));
    return monoton(a, [](double v) { return std::sqrt(v); }, 0, inf);
}

Rechenwert cbrt(const Rechenwert& a)
{
    return monoton(a, [](double v) { return std::cbrt(v); }, -inf, inf);
}

Rechenwert exp(const Rechenwert& a)
{
    return monoton(a, [](double v) { return std::exp(v); }, -inf, inf);
}

Rechenwert log(const Rechenwert& a)
{
    if (a.mitte() - a.radius() <= 0 && a.mitte() > 0)
        return RechenwertBau::ball(std::log(a.mitte()), inf);
    return monoton(a, [](double v) { return std::log(v); }, std::numeric_limits<double>::min(), inf);
}

Rechenwert log10(const Rechenwert& a)
{
    if (a.mitte() - a.radius() <= 0 && a.mitte() > 0)
        return RechenwertBau::ball(std::log10(a.mitte()), inf);
    return monoton(a, [](double v) { return std::log10(v); }, std::numeric_limits<double>::min(), inf);
}

Rechenwert sin(const Rechenwert& a)
{
    // sin changes by at most the change of its argument, and by at most 2.
    const double m = std::sin(a.mitte());
    return RechenwertBau::ball(m, aufrunden(std::min(a.radius(), 2.0) + 2 * eps * std::max(std::fabs(m), eps)));
}

Rechenwert cos(const Rechenwert& a)
{
    const double m = std::cos(a.mitte());
    return RechenwertBau::ball(m, aufrunden(std::min(a.radius(), 2.0) + 2 * eps * std::max(std::fabs(m), eps)));
}

Rechenwert tan(const Rechenwert& a)
{
    return sin(a) / cos(a);
}

Rechenwert asin(const Rechenwert& a)
{
    // A leftover just beyond ±1 is ±1.
    if (std::fabs(a.mitte()) > 1 && a.enthaelt(a.mitte() > 0 ? 1 : -1))
        return asin(RechenwertBau::ball(a.mitte() > 0 ? 1 : -1, a.radius()));
    return monoton(a, [](double v) { return std::asin(v); }, -1, 1);
}

Rechenwert acos(const Rechenwert& a)
{
    if (std::fabs(a.mitte()) > 1 && a.enthaelt(a.mitte() > 0 ? 1 : -1))
        return acos(RechenwertBau::ball(a.mitte() > 0 ? 1 : -1, a.radius()));
    return monoton(a, [](double v) { return std::acos(v); }, -1, 1);
}

Rechenwert atan(const Rechenwert& a)
{
    return monoton(a, [](double v) { return std::atan(v); }, -inf, inf);
}

Rechenwert atan2(const Rechenwert& y, const Rechenwert& x)
{
    const double m = std::atan2(y.mitte(), x.mitte());
    const double n = std::hypot(x.mitte(), y.mitte());
    const double rr = std::hypot(x.radius(), y.radius());
    // A point whose ball holds the origin has no angle to speak of.
    if (!(n > rr))
        return RechenwertBau::ball(m, inf);
    // The angle under which a disc of radius rr is seen from the origin.
    return RechenwertBau::ball(m, aufrunden(std::asin(std::min(1.0, rr / n)) + 2 * einheit(m)));
}

Rechenwert abs(const Rechenwert& a)
{
    return a.mitte() < 0 ? -a : a;
}

Rechenwert pow(const Rechenwert& a, int n)
{
    if (n < 0)
        return 1 / pow(a, -n);
    Rechenwert ergebnis = Rechenwert::exakt(1);
    Rechenwert basis = a;
    unsigned k = unsigned(n);
    while (k) {
        if (k & 1)
            ergebnis *= basis;
        k >>= 1;
        if (k)
            basis *= basis;
    }
    return ergebnis;
}

Rechenwert pow(const Rechenwert& a, const Rechenwert& b)
{
    if (b.radius() == 0 && b.mitte() == std::trunc(b.mitte()) && std::fabs(b.mitte()) <= 1 << 30)
        return pow(a, int(b.mitte()));
    if (a.mitte() <= 0)
        return RechenwertBau::ball(std::pow(a.mitte(), b.mitte()), inf);
    return exp(b * log(a));
}

Rechenwert malZweiHoch(const Rechenwert& x, int n)
{
    return Rechenwert::exakt(std::ldexp(1.0, n - n / 2)) * (Rechenwert::exakt(std::ldexp(1.0, n / 2)) * x);
}

Rechenwert betrag(std::span<const Rechenwert> werte)
{
    double g = 0;
    for (const Rechenwert& w : werte)
        g = std::max(g, std::fabs(w.mitte()));
    Rechenwert quadrate;
    if (!(g > 0) || !std::isfinite(g)) {
        for (const Rechenwert& w : werte)
            quadrate += w * w;
        return sqrt(quadrate);
    }
    const int n = -std::ilogb(g);
    for (const Rechenwert& w : werte) {
        const Rechenwert u = malZweiHoch(w, n);
        quadrate += u * u;
    }
    return malZweiHoch(sqrt(quadrate), -n);
}

Rechenwert hypot(const Rechenwert& x, const Rechenwert& y)
{
    const Rechenwert werte[] = {x, y};
    return betrag(werte);
}

Rechenwert hypot(const Rechenwert& x, const Rechenwert& y, const Rechenwert& z)
{
    const Rechenwert werte[] = {x, y, z};
    return betrag(werte);
}

Rechenwert summe(std::span<const Rechenwert> werte)
{
    Rechenwert s;
    for (const Rechenwert& w : werte)
        s += w;
    return s;
}

double rasterwertZwischen(double von, double bis, long long stelle, long long hoechste)
{
    if (hoechste == 0)
        return von;
    const Rechenwert l = Rechenwert::eingabe(von), u = Rechenwert::eingabe(bis);
    const Rechenwert w = l + Rechenwert::exakt(double(stelle)) * (u - l) / Rechenwert::exakt(double(hoechste));
    if (w.endlich())
        return w.gerundet();
    if (std::isfinite(von) && std::isfinite(bis)) {
        const double t = double(stelle) / double(hoechste);
        return von * (1 - t) + bis * t;
    }
    return von + double(stelle) * (bis - von) / double(hoechste);
}

double rasterwertAb(double von, double schritt, long long i)
{
    const Rechenwert w = Rechenwert::eingabe(von) + Rechenwert::exakt(double(i)) * Rechenwert::eingabe(schritt);
    return w.endlich() ? w.gerundet() : von + double(i) * schritt;
}

} // namespace kx
