#pragma once
// What rounding can leave of a computed sum: each of its steps rounds by
// at most half a unit of the last place, so the sum of n terms (a Horner
// scheme of degree n - 1, a row times a column of n entries) stays within
// a few units of the last place per term of the sum of the terms' sizes.
#include <limits>

namespace kx {

// The bound of that rounding relative to the sum of the terms' sizes:
// einheitenJeGlied units of the last place for each of the glieder terms.
constexpr double rundungsfaktor(int glieder, double einheitenJeGlied)
{
    return einheitenJeGlied * glieder * std::numeric_limits<double>::epsilon();
}

} // namespace kx
