#pragma once
// Lengths and directions of vectors in space that hold also where the
// squares of their coordinates would overflow or vanish.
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

} // namespace kx
