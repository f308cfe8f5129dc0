#pragma once
// A computed value that knows its rounding: the value as computed (its
// middle) and a bound on how far the true result can lie from it (its
// radius). Its own arithmetic carries the bound through every step, the
// midpoint-and-radius model of ball arithmetic: a sum adds the radii of its
// terms and the rounding of the addition, a product scales them by the
// other factor, a function scales them by its slope over the ball. So a
// value whose ball holds 0 cannot be told from 0 (0,1·3 − 0,3 is 0), and
// a real small value keeps the digits its ball holds (1,00001 − 1 is
// 1E-05, not 1.0000000000065512E-05).
//
// Every result a pupil reads is computed in this type and shown by the one
// writer of results (ergebnisText in Zahlformat.h), which takes only it.
#include <cmath>
#include <span>

namespace kx {

class Rechenwert {
public:
    // 0, exactly.
    constexpr Rechenwert() = default;

    // A value known exactly: a count, a whole number, a constant of a
    // formula (2, 0.5), a value the program chose itself (a grid point).
    static Rechenwert exakt(double v) { return Rechenwert(v, 0); }
    // A number read from a box or a file: the nearest double to what was
    // typed, within half a unit of its last place (0,1 is not 0.1 exactly).
    static Rechenwert eingabe(double v);
    // A value whose method leaves an error of its own (a difference
    // quotient, a numeric search, a constant given to fewer digits): the
    // value within fehler, plus the rounding of the value itself.
    static Rechenwert mitFehler(double v, double fehler);
    // π within the half unit by which the double misses it.
    static Rechenwert pi();
    // A constant of a formula given to fewer digits than the value it
    // stands for (3.141592 for π, 1.5708 for π/2): the given value within
    // the distance between the two, so that a result computed with it holds
    // the value the formula means.
    static Rechenwert naeherung(double gegeben, const Rechenwert& genau);

    // The value as computed, and the bound on its distance to the true one.
    double mitte() const { return mitte_; }
    double radius() const { return radius_; }

    // The value as judged: 0 where the ball holds 0 (a rounding leftover),
    // else the middle.
    double wert() const { return istNull() ? 0.0 : mitte_; }
    // The shortest decimal within the ball, as a double: the value a box
    // keeps and the next step goes on with (0.1 for 0.09999999999999987
    // with a radius of 1E-15). 0 where the ball holds 0.
    double gerundet() const;

    // Whether the middle and the radius are numbers and the radius finite.
    bool endlich() const { return std::isfinite(mitte_) && std::isfinite(radius_); }
    // Whether the ball holds 0: the value cannot be told from 0. A value
    // that is no number is not 0.
    bool istNull() const { return endlich() && std::fabs(mitte_) <= radius_; }
    // The sign as judged: 0 where the ball holds 0.
    int vorzeichen() const { return istNull() ? 0 : (mitte_ > 0 ? 1 : mitte_ < 0 ? -1 : 0); }
    bool positiv() const { return vorzeichen() > 0; }
    bool negativ() const { return vorzeichen() < 0; }
    // Whether the two values cannot be told apart (their difference holds 0).
    bool gleich(const Rechenwert& b) const;
    // Whether a double lies within the ball.
    bool enthaelt(double v) const { return std::fabs(v - mitte_) <= radius_; }

    Rechenwert operator-() const { return Rechenwert(-mitte_, radius_); }
    friend Rechenwert operator+(const Rechenwert& a, const Rechenwert& b);
    friend Rechenwert operator-(const Rechenwert& a, const Rechenwert& b);
    friend Rechenwert operator*(const Rechenwert& a, const Rechenwert& b);
    // A divisor whose ball holds 0 gives a value with an infinite radius
    // (endlich() is false); the windows check the divisor first and say so.
    friend Rechenwert operator/(const Rechenwert& a, const Rechenwert& b);
    // A whole number beside a value is exact (2·x, x/2, 1 − x).
    friend Rechenwert operator+(const Rechenwert& a, int b) { return a + exakt(b); }
    friend Rechenwert operator+(int a, const Rechenwert& b) { return exakt(a) + b; }
    friend Rechenwert operator-(const Rechenwert& a, int b) { return a - exakt(b); }
    friend Rechenwert operator-(int a, const Rechenwert& b) { return exakt(a) - b; }
    friend Rechenwert operator*(const Rechenwert& a, int b) { return a * exakt(b); }
    friend Rechenwert operator*(int a, const Rechenwert& b) { return exakt(a) * b; }
    friend Rechenwert operator/(const Rechenwert& a, int b) { return a / exakt(b); }
    friend Rechenwert operator/(int a, const Rechenwert& b) { return exakt(a) / b; }
    Rechenwert& operator+=(const Rechenwert& b) { return *this = *this + b; }
    Rechenwert& operator-=(const Rechenwert& b) { return *this = *this - b; }
    Rechenwert& operator*=(const Rechenwert& b) { return *this = *this * b; }
    Rechenwert& operator/=(const Rechenwert& b) { return *this = *this / b; }

private:
    constexpr Rechenwert(double m, double r) : mitte_(m), radius_(r) {}
    friend class RechenwertBau;
    double mitte_ = 0;
    double radius_ = 0;
};

// Functions of a value: each scales the radius by the function's change
// over the ball and adds the rounding of the function itself. Outside its
// domain (sqrt of a negative, log of 0 or less, acos beyond 1) a function
// gives NaN; where the ball reaches past the domain's edge but its middle
// lies within, the ball is cut at the edge (sqrt of a leftover below 0 is 0
// within the leftover's root).
Rechenwert sqrt(const Rechenwert& a);
Rechenwert cbrt(const Rechenwert& a);
Rechenwert exp(const Rechenwert& a);
Rechenwert log(const Rechenwert& a);
Rechenwert log10(const Rechenwert& a);
Rechenwert sin(const Rechenwert& a);
Rechenwert cos(const Rechenwert& a);
Rechenwert tan(const Rechenwert& a);
Rechenwert asin(const Rechenwert& a);
Rechenwert acos(const Rechenwert& a);
Rechenwert atan(const Rechenwert& a);
// The angle of the point (x, y) in (−π, π].
Rechenwert atan2(const Rechenwert& y, const Rechenwert& x);
Rechenwert abs(const Rechenwert& a);
// a^n for a whole n (a negative n divides).
Rechenwert pow(const Rechenwert& a, int n);
// a^b for a > 0, and for a whole b of any sign of a.
Rechenwert pow(const Rechenwert& a, const Rechenwert& b);
// x times 2^n, exactly: in two steps, so that neither factor leaves the
// range of numbers (a coordinate of 1E-320 needs 2^1063).
Rechenwert malZweiHoch(const Rechenwert& x, int n);
// The length of a vector of values, taken at the size of its largest
// coordinate (scaled by a power of two, exactly), so that the squares
// neither overflow nor vanish; hypot for two and three coordinates.
Rechenwert betrag(std::span<const Rechenwert> werte);
Rechenwert hypot(const Rechenwert& x, const Rechenwert& y);
Rechenwert hypot(const Rechenwert& x, const Rechenwert& y, const Rechenwert& z);
// The sum of many values (a mean's numerator, a row times a column).
Rechenwert summe(std::span<const Rechenwert> werte);

// The value at place stelle of a grid from von to bis in hoechste steps (a
// slider's positions): von + stelle·(bis − von)/hoechste, computed once in
// the value type and taken as the shortest decimal within its rounding
// (−0,2, not −0.20000000000000018). Ends whose distance overflows give the
// mean of the ends weighted by the place; hoechste 0 gives von.
double rasterwertZwischen(double von, double bis, long long stelle, long long hoechste);
// The value at place i of a grid from von by schritt: von + i·schritt,
// likewise (0,1 + 2·0,1 is 0,3).
double rasterwertAb(double von, double schritt, long long i);

// The tools of code that computes a value's ball by its own analysis (the
// term evaluator, a method with a known error): not for windows.
class RechenwertBau {
public:
    static Rechenwert ball(double mitte, double radius);
};

} // namespace kx
