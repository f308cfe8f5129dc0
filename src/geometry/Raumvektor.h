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

// v divided by its largest magnitude when products of such vectors would
// overflow or vanish; otherwise v itself. The direction stays.
inline Punkt3 handlich(const Punkt3& v)
{
    const double m = groessteKoordinate(v);
    if (!(m > 0) || !std::isfinite(m) || (m < 1e100 && m > 1e-100))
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
