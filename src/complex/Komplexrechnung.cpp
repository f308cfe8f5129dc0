#include "complex/Komplexrechnung.h"

#include "term/KomplexPotenz.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kx {

namespace {

// A power of two that brings the largest of the values near 1, so that
// their squares neither overflow nor vanish; scaling by it is exact. 1 when
// all values are 0 or one of them is not finite.
double skala(std::initializer_list<double> werte)
{
    double m = 0;
    for (double v : werte)
        m = std::max(m, std::fabs(v));
    if (m == 0 || !std::isfinite(m))
        return 1;
    return std::ldexp(1.0, std::ilogb(m));
}

} // namespace

Komplexzahl komplexAusKartesisch(double re, double im)
{
    return {re, im, std::hypot(re, im), KomplexArgument(re, im)};
}

Komplexzahl komplexAusPolar(double betrag, double winkel)
{
    return {betrag * std::cos(winkel), betrag * std::sin(winkel), betrag, winkel};
}

std::optional<Komplexzahl> komplexRechnen(Komplexoperation op, const Komplexzahl& z1, const Komplexzahl& z2)
{
    const double a1 = z1.re, b1 = z1.im, a2 = z2.re, b2 = z2.im;
    double a = 0, b = 0;
    switch (op) {
    case Komplexoperation::Summe:
        a = a1 + a2;
        b = b1 + b2;
        break;
    case Komplexoperation::Differenz:
        a = a1 - a2;
        b = b1 - b2;
        break;
    case Komplexoperation::Produkt:
        a = a1 * a2 - b1 * b2;
        b = a1 * b2 + b1 * a2;
        break;
    case Komplexoperation::Quotient: {
        if (a2 == 0 && b2 == 0)
            return std::nullopt;
        // The divisor scaled near 1: its square stays in range, and the
        // result is that of the unscaled formula wherever that one is.
        const double k = skala({a2, b2});
        const double c = a2 / k, e = b2 / k;
        const double d = c * c + e * e;
        a = (a1 * c + b1 * e) / d / k;
        b = (b1 * c - a1 * e) / d / k;
        break;
    }
    case Komplexoperation::Kehrwert: {
        if (a1 == 0 && b1 == 0)
            return std::nullopt;
        const double k = skala({a1, b1});
        const double c = a1 / k, e = b1 / k;
        const double d = c * c + e * e;
        a = c / d / k;
        b = -e / d / k;
        break;
    }
    case Komplexoperation::Wurzel:
    case Komplexoperation::Potenz: {
        // A modulus typed below 0 gives no result; otherwise the number's
        // exact argument counts, not the rounded angle it shows. A power of
        // 0 is 0 where the exponent's real part is above 0 and has no value
        // elsewhere but at the exponent 0.
        if (!(z1.betrag >= 0))
            return std::nullopt;
        const std::complex<double> w = op == Komplexoperation::Wurzel ? std::complex<double>(0.5, 0)
                                                                      : std::complex<double>(a2, b2);
        bool gut = true;
        const std::complex<double> p = komplexPotenz({a1, b1}, w, gut);
        if (!gut)
            return std::nullopt;
        a = p.real();
        b = p.imag();
        break;
    }
    }
    const Komplexzahl z = komplexAusKartesisch(a, b);
    if (!std::isfinite(z.re) || !std::isfinite(z.im) || !std::isfinite(z.betrag) || !std::isfinite(z.winkel))
        return std::nullopt;
    return z;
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
    if (q0[0] == 0 && q0[1] == 0 && q0[2] == 0 && q0[3] == 0)
        return std::nullopt;
    // q scaled near 1, as for complex quotients.
    const double k = skala({q0[0], q0[1], q0[2], q0[3]});
    const Quaternion q{q0[0] / k, q0[1] / k, q0[2] / k, q0[3] / k};
    const double n = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    return Quaternion{(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3]) / n / k,
                      (p[1] * q[0] - p[0] * q[1] - p[2] * q[3] + p[3] * q[2]) / n / k,
                      (p[2] * q[0] - p[0] * q[2] + p[1] * q[3] - p[3] * q[1]) / n / k,
                      (p[3] * q[0] - p[0] * q[3] - p[1] * q[2] + p[2] * q[1]) / n / k};
}

double quaternionNorm(const Quaternion& p0)
{
    const double k = skala({p0[0], p0[1], p0[2], p0[3]});
    const Quaternion p{p0[0] / k, p0[1] / k, p0[2] / k, p0[3] / k};
    return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2] + p[3] * p[3]) * k;
}

Quaternion quaternionEinheit(const Quaternion& p)
{
    const double n = quaternionNorm(p);
    if (!(n > 0))
        return {0, 0, 0, 0};
    return {p[0] / n, p[1] / n, p[2] / n, p[3] / n};
}

} // namespace kx
