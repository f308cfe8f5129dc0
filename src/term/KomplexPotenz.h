#pragma once
// Powers and logarithms of complex numbers, for the complex evaluator and
// the calculator alike. They work on the exact argument of a number in
// [0, 2π); the rounded angle of KomplexArgument (1.57 for i) is the one a
// window shows, never one a computation takes.
#include <cmath>
#include <complex>
#include <numbers>

namespace kx {

// The argument of re + im·i in [0, 2π): 0 for 0, π for the negative axis.
inline double komplexWinkel(double re, double im)
{
    const double w = std::atan2(im, re);
    return w < 0 ? w + 2 * std::numbers::pi : w;
}

// ln z = ln |z| + i·komplexWinkel(z). The logarithm of 0 has a real part of
// minus infinity, which callers take as an error.
inline std::complex<double> komplexLogarithmus(std::complex<double> z)
{
    return {0.5 * std::log(z.real() * z.real() + z.imag() * z.imag()), komplexWinkel(z.real(), z.imag())};
}

// z^w. A whole real exponent up to 1024 is a product of factors, exact
// wherever the factors are; any other real exponent c gives
// r^c·(cos cφ + i sin cφ); an exponent with an imaginary part gives
// exp(w·ln z). A power of 0 is 0 for an exponent whose real part is above
// 0 and 1 for the exponent 0; for any other exponent it has no value and
// gut becomes false. A result out of range is not finite.
inline std::complex<double> komplexPotenz(std::complex<double> z, std::complex<double> w, bool& gut)
{
    if (z == std::complex<double>(0, 0)) {
        if (w.real() > 0)
            return {0, 0};
        if (w == std::complex<double>(0, 0))
            return {1, 0};
        gut = false;
        return {0, 0};
    }
    constexpr double kGanzGrenze = 1024;
    if (w.imag() == 0 && w.real() == std::trunc(w.real()) && std::fabs(w.real()) <= kGanzGrenze) {
        auto n = static_cast<long>(std::fabs(w.real()));
        std::complex<double> p(1, 0), f = z;
        while (n > 0) {
            if (n & 1)
                p *= f;
            f *= f;
            n >>= 1;
        }
        if (w.real() < 0) {
            // A power that vanishes below the number range has no
            // reciprocal within it.
            if (p == std::complex<double>(0, 0)) {
                gut = false;
                return {0, 0};
            }
            p = 1.0 / p;
        }
        return p;
    }
    const double r = std::hypot(z.real(), z.imag());
    const double phi = komplexWinkel(z.real(), z.imag());
    if (w.imag() == 0) {
        const double p = std::pow(r, w.real());
        return {p * std::cos(w.real() * phi), p * std::sin(w.real() * phi)};
    }
    const double lr = std::log(r);
    const double betrag = std::exp(w.real() * lr - w.imag() * phi);
    const double winkel = w.imag() * lr + w.real() * phi;
    return {betrag * std::cos(winkel), betrag * std::sin(winkel)};
}

} // namespace kx
