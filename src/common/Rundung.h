#pragma once
// What rounding can leave of a computed sum: each of its steps rounds by
// at most half a unit of the last place, so the sum of n terms (a Horner
// scheme of degree n - 1, a row times a column of n entries) stays within
// a few units of the last place per term of the sum of the terms' sizes.
#include <cmath>
#include <limits>

namespace kx {

// The units of the last place a term of a sum adds to its rounding.
//
// A term made by one product and added (a Horner step, a term of a Taylor
// coefficient, a step of the division by a monic factor): half a unit for
// the product and half for the addition, as much again for the rounding the
// product's inputs carry (a coefficient, a power), and twice that for room.
inline constexpr double einheitenJeGlied = 4;
// A step of the division by a quadratic factor takes two products and two
// differences, twice the roundings of a step above, and its remainder adds
// two of its sums (the linear part at the zeros' modulus and the constant
// part): four times the units of a term above.
inline constexpr double einheitenQuadratischerRest = 2 * 2 * einheitenJeGlied;
// The matrix computations take one measure for every result: a cell of an
// inverse carries the rounding of two sums in a row (the elimination and
// its back substitution, |x|·|m|·|x|), twice the units of a term above;
// sums and products are judged by the same.
inline constexpr double einheitenMatrixzelle = 2 * einheitenJeGlied;

// The bound of that rounding relative to the sum of the terms' sizes:
// einheiten units of the last place for each of the glieder terms.
constexpr double rundungsfaktor(int glieder, double einheiten)
{
    return einheiten * glieder * std::numeric_limits<double>::epsilon();
}

// Whether a computed sum of glieder terms, whose sizes add up to betraege,
// is 0 within its rounding: a value within it cannot be told from 0. Not
// for a value or a sum that is no number.
inline bool imRundungsrauschen(double wert, double betraege, int glieder, double einheiten)
{
    return std::fabs(wert) <= rundungsfaktor(glieder, einheiten) * betraege;
}

} // namespace kx
