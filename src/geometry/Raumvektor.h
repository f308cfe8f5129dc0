#pragma once
// Lengths and directions of vectors in space that hold also where the
// squares of their coordinates would overflow or vanish.
#include "common/Rechenwert.h"
#include "graph3d/Streckenmodell.h"

#include <algorithm>
#include <cmath>

namespace kx {

// The largest magnitude of the coordinates.
inline double groessteKoordinate(const Punkt3& v)
{
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// v divided by its largest magnitude, so that its largest coordinate is 1
// or -1 and products of such vectors neither overflow nor vanish, whatever
// the size of v (two vectors of size 1E-90 have a dot product of 1E-180 and
// squared lengths whose product is 1E-360, that is 0). The direction stays.
// A zero vector stays, and so does one with a coordinate that is no finite
// number: it has no direction to keep.
inline Punkt3 handlich(const Punkt3& v)
{
    const double m = groessteKoordinate(v);
    if (!(m > 0) || !std::isfinite(m) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        return v;
    return {v.x / m, v.y / m, v.z / m};
}

// The length of v.
inline double vektorlaenge(const Punkt3& v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const double m = groessteKoordinate(v);
    if ((std::isfinite(l) && l > 0) || !(m > 0) || !std::isfinite(m))
        return l;
    // The squares overflowed or vanished.
    const Punkt3 u{v.x / m, v.y / m, v.z / m};
    return m * std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
}

// ---- vectors whose coordinates carry their rounding -------------------------

// A point or direction in space computed from typed coordinates: each
// coordinate knows its rounding, so a coordinate whose ball holds 0 is 0.
struct Raumwert {
    Rechenwert x, y, z;

    // A point as typed into three boxes.
    static Raumwert eingabe(const Punkt3& p)
    {
        return {Rechenwert::eingabe(p.x), Rechenwert::eingabe(p.y), Rechenwert::eingabe(p.z)};
    }
    // The coordinates as judged (a leftover is 0), for drawing.
    Punkt3 punkt() const { return {x.wert(), y.wert(), z.wert()}; }
    // The middles, for the size of the coordinates.
    Punkt3 mitte() const { return {x.mitte(), y.mitte(), z.mitte()}; }
    // Whether every coordinate's ball holds 0: the zero vector as judged.
    bool istNull() const { return x.istNull() && y.istNull() && z.istNull(); }
    bool endlich() const { return x.endlich() && y.endlich() && z.endlich(); }
};

inline Raumwert operator+(const Raumwert& a, const Raumwert& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Raumwert operator-(const Raumwert& a, const Raumwert& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Raumwert operator-(const Raumwert& a) { return {-a.x, -a.y, -a.z}; }
inline Raumwert operator*(const Rechenwert& k, const Raumwert& a) { return {k * a.x, k * a.y, k * a.z}; }
inline Raumwert operator/(const Raumwert& a, const Rechenwert& k) { return {a.x / k, a.y / k, a.z / k}; }
inline Rechenwert skalarprodukt(const Raumwert& a, const Raumwert& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Raumwert kreuzprodukt(const Raumwert& a, const Raumwert& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Each coordinate times 2^n, exactly.
inline Raumwert malZweiHoch(const Raumwert& v, int n)
{
    return {malZweiHoch(v.x, n), malZweiHoch(v.y, n), malZweiHoch(v.z, n)};
}

// v divided by its largest coordinate, as handlich does, with the rounding
// of the division carried: products of such vectors neither overflow nor
// vanish. Scaled by a power of two first, so that the bound of the
// division stays in the range of numbers. A zero vector and one that is no
// finite number stay.
inline Raumwert handlich(const Raumwert& v)
{
    const Punkt3 m = v.mitte();
    const double g = groessteKoordinate(m);
    if (!(g > 0) || !std::isfinite(g) || !std::isfinite(m.x) || !std::isfinite(m.y) || !std::isfinite(m.z))
        return v;
    const int n = -std::ilogb(g);
    return malZweiHoch(v, n) / Rechenwert::exakt(std::ldexp(g, n));
}

// The length of v, with its rounding.
inline Rechenwert vektorlaenge(const Raumwert& v)
{
    return hypot(v.x, v.y, v.z);
}

} // namespace kx
