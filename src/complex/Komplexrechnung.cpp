#include "complex/Komplexrechnung.h"

#include "term/TermAuswerten.h"

#include <cmath>

namespace kx {

Komplexzahl komplexAusKartesisch(double re, double im)
{
    return {re, im, std::sqrt(re * re + im * im), KomplexArgument(re, im)};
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
        const double d = a2 * a2 + b2 * b2;
        if (d == 0)
            return std::nullopt;
        a = (a1 * a2 + b1 * b2) / d;
        b = (b1 * a2 - a1 * b2) / d;
        break;
    }
    case Komplexoperation::Kehrwert: {
        const double d = a1 * a1 + b1 * b1;
        if (d == 0)
            return std::nullopt;
        a = a1 / d;
        b = -b1 / d;
        break;
    }
    case Komplexoperation::Wurzel: {
        if (!(z1.betrag >= 0))
            return std::nullopt;
        const double w = std::sqrt(z1.betrag);
        a = w * std::cos(z1.winkel / 2);
        b = w * std::sin(z1.winkel / 2);
        break;
    }
    case Komplexoperation::Potenz: {
        if (!(z1.betrag > 0))
            return std::nullopt;
        const double lnr = std::log(z1.betrag);
        const double rho = std::exp(a2 * lnr - b2 * z1.winkel);
        const double psi = a2 * z1.winkel + b2 * lnr;
        a = rho * std::cos(psi);
        b = rho * std::sin(psi);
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

std::optional<Quaternion> quaternionQuotient(const Quaternion& p, const Quaternion& q)
{
    const double n = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    if (n == 0)
        return std::nullopt;
    return Quaternion{(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3]) / n,
                      (p[1] * q[0] - p[0] * q[1] - p[2] * q[3] + p[3] * q[2]) / n,
                      (p[2] * q[0] - p[0] * q[2] + p[1] * q[3] - p[3] * q[1]) / n,
                      (p[3] * q[0] - p[0] * q[3] - p[1] * q[2] + p[2] * q[1]) / n};
}

double quaternionNorm(const Quaternion& p)
{
    return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2] + p[3] * p[3]);
}

Quaternion quaternionEinheit(const Quaternion& p)
{
    const double n = quaternionNorm(p);
    if (!(n > 0))
        return {0, 0, 0, 0};
    return {p[0] / n, p[1] / n, p[2] / n, p[3] / n};
}

} // namespace kx
