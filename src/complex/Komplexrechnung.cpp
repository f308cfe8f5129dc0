#include "complex/Komplexrechnung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kx {

namespace {

// A power of two that brings the largest of the values near 1, so that
// their squares neither overflow nor vanish; scaling by it is exact. 1 when
// all values are 0 or one of them is not finite.
Rechenwert skala(std::initializer_list<Rechenwert> werte)
{
    double m = 0;
    for (const Rechenwert& v : werte)
        m = std::max(m, std::fabs(v.mitte()));
    if (m == 0 || !std::isfinite(m))
        return Rechenwert::exakt(1);
    return Rechenwert::exakt(std::ldexp(1.0, std::ilogb(m)));
}

// The parts of a complex value in the calculation.
struct Komplexpaar {
    Rechenwert re, im;
};

Komplexpaar komplexMal(const Komplexpaar& a, const Komplexpaar& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// The exact argument in [0, 2π): 0 for 0, π for the negative axis. An
// angle whose ball holds 0 stays 0 rather than turning into 2π.
Rechenwert genauerWinkel(const Rechenwert& re, const Rechenwert& im)
{
    const Rechenwert w = atan2(im, re);
    return w.negativ() ? w + 2 * Rechenwert::pi() : w;
}

// a / b, the divisor scaled near 1: its square stays in range, and the
// result is that of the unscaled formula wherever that one is.
Komplexpaar komplexDurch(const Komplexpaar& a, const Komplexpaar& b)
{
    const Rechenwert k = skala({b.re, b.im});
    const Rechenwert c = b.re / k, e = b.im / k;
    const Rechenwert d = c * c + e * e;
    return {(a.re * c + a.im * e) / d / k, (a.im * c - a.re * e) / d / k};
}

// z^w as the complex evaluator takes it: a whole real exponent up to 1024
// is a product of factors, any other real exponent c gives
// r^c·(cos cφ + i sin cφ), an exponent with an imaginary part exp(w·ln z).
// A power of 0 is 0 for an exponent whose real part is above 0 and 1 for
// the exponent 0; for any other exponent it has none.
std::optional<Komplexpaar> komplexHoch(const Komplexpaar& z, const Komplexpaar& w)
{
    const Rechenwert null, eins = Rechenwert::exakt(1);
    if (z.re.istNull() && z.im.istNull()) {
        if (w.re.positiv())
            return Komplexpaar{null, null};
        if (w.re.istNull() && w.im.istNull())
            return Komplexpaar{eins, null};
        return std::nullopt;
    }
    constexpr double kGanzGrenze = 1024;
    const double c = w.re.mitte();
    if (w.im.istNull() && w.re.radius() <= std::fabs(c) * 1e-15 && c == std::trunc(c)
        && std::fabs(c) <= kGanzGrenze) {
        auto n = static_cast<long>(std::fabs(c));
        Komplexpaar p{eins, null}, f = z;
        while (n > 0) {
            if (n & 1)
                p = komplexMal(p, f);
            n >>= 1;
            if (n > 0)
                f = komplexMal(f, f);
        }
        if (c < 0) {
            // A power that vanishes below the number range has no
            // reciprocal within it.
            if (p.re.mitte() == 0 && p.im.mitte() == 0)
                return std::nullopt;
            p = komplexDurch({eins, null}, p);
        }
        return p;
    }
    const Rechenwert r = hypot(z.re, z.im);
    const Rechenwert phi = genauerWinkel(z.re, z.im);
    if (w.im.istNull()) {
        const Rechenwert p = exp(w.re * log(r));
        return Komplexpaar{p * cos(w.re * phi), p * sin(w.re * phi)};
    }
    const Rechenwert lr = log(r);
    const Rechenwert betrag = exp(w.re * lr - w.im * phi);
    const Rechenwert winkel = w.im * lr + w.re * phi;
    return Komplexpaar{betrag * cos(winkel), betrag * sin(winkel)};
}

} // namespace

Rechenwert komplexWinkelNachRegel(const Rechenwert& re, const Rechenwert& im)
{
    if (re.istNull()) {
        if (im.istNull())
            return Rechenwert();
        return Rechenwert::exakt(im.positiv() ? 1.57 : 4.71);
    }
    Rechenwert w = atan(im / re);
    if (re.negativ())
        w += Rechenwert::exakt(3.141592653);
    if (w.negativ())
        w += Rechenwert::exakt(6.283);
    return w;
}

Komplexzahl komplexAusKartesisch(const Rechenwert& re, const Rechenwert& im)
{
    return {re, im, hypot(re, im), komplexWinkelNachRegel(re, im)};
}

Komplexzahl komplexAusPolar(const Rechenwert& betrag, const Rechenwert& winkel)
{
    return {betrag * cos(winkel), betrag * sin(winkel), betrag, winkel};
}

std::optional<Komplexzahl> komplexRechnen(Komplexoperation op, const Komplexzahl& z1, const Komplexzahl& z2)
{
    const Komplexpaar a{z1.re, z1.im}, b{z2.re, z2.im};
    Komplexpaar z;
    switch (op) {
    case Komplexoperation::Summe:
        z = {a.re + b.re, a.im + b.im};
        break;
    case Komplexoperation::Differenz:
        z = {a.re - b.re, a.im - b.im};
        break;
    case Komplexoperation::Produkt:
        z = komplexMal(a, b);
        break;
    case Komplexoperation::Quotient:
        if (b.re.istNull() && b.im.istNull())
            return std::nullopt;
        z = komplexDurch(a, b);
        break;
    case Komplexoperation::Kehrwert:
        if (a.re.istNull() && a.im.istNull())
            return std::nullopt;
        z = komplexDurch({Rechenwert::exakt(1), Rechenwert()}, a);
        break;
    case Komplexoperation::Wurzel:
    case Komplexoperation::Potenz: {
        // A modulus typed below 0 gives no result; otherwise the number's
        // exact argument counts, not the rounded angle it shows.
        if (!(z1.betrag.mitte() >= 0))
            return std::nullopt;
        const Komplexpaar w =
            op == Komplexoperation::Wurzel ? Komplexpaar{Rechenwert::exakt(0.5), Rechenwert()} : b;
        const std::optional<Komplexpaar> p = komplexHoch(a, w);
        if (!p)
            return std::nullopt;
        z = *p;
        break;
    }
    }
    const Komplexzahl ergebnis = komplexAusKartesisch(z.re, z.im);
    if (!std::isfinite(ergebnis.re.mitte()) || !std::isfinite(ergebnis.im.mitte())
        || !std::isfinite(ergebnis.betrag.mitte()) || !std::isfinite(ergebnis.winkel.mitte()))
        return std::nullopt;
    return ergebnis;
}

Quaternion quaternionSumme(const Quaternion& p, const Quaternion& q)
{
    return {p[0] + q[0], p[1] + q[1], p[2] + q[2], p[3] + q[3]};
}

Quaternion quaternionDifferenz(const Quaternion& p, const Quaternion& q)
{
    return {p[0] - q[0], p[1] - q[1], p[2] - q[2], p[3] - q[3]};
}

Quaternion quaternionProdukt(const Quaternion& p, const Quaternion& q)
{
    return {p[0] * q[0] - p[1] * q[1] - p[2] * q[2] - p[3] * q[3],
            p[0] * q[1] + p[1] * q[0] + p[2] * q[3] - p[3] * q[2],
            p[0] * q[2] - p[1] * q[3] + p[2] * q[0] + p[3] * q[1],
            p[0] * q[3] + p[1] * q[2] - p[2] * q[1] + p[3] * q[0]};
}

std::optional<Quaternion> quaternionQuotient(const Quaternion& p, const Quaternion& q0)
{
    if (std::all_of(q0.begin(), q0.end(), [](const Rechenwert& v) { return v.istNull(); }))
        return std::nullopt;
    // q scaled near 1, as for complex quotients.
    const Rechenwert k = skala({q0[0], q0[1], q0[2], q0[3]});
    const Quaternion q{q0[0] / k, q0[1] / k, q0[2] / k, q0[3] / k};
    const Rechenwert n = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    return Quaternion{(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3]) / n / k,
                      (p[1] * q[0] - p[0] * q[1] - p[2] * q[3] + p[3] * q[2]) / n / k,
                      (p[2] * q[0] - p[0] * q[2] + p[1] * q[3] - p[3] * q[1]) / n / k,
                      (p[3] * q[0] - p[0] * q[3] - p[1] * q[2] + p[2] * q[1]) / n / k};
}

Rechenwert quaternionNorm(const Quaternion& p)
{
    return betrag(p);
}

Quaternion quaternionEinheit(const Quaternion& p)
{
    const Rechenwert n = quaternionNorm(p);
    if (!n.positiv())
        return {};
    return {p[0] / n, p[1] / n, p[2] / n, p[3] / n};
}

} // namespace kx
