#pragma once
// The operations of the matrix calculator on its tables, without display:
// determinant and inverse by the Gauss elimination (no pauses), sum,
// difference, product and transpose. n is the order in use (2 to 10).
#include "algebra/AlgebraZustand.h"
#include "algebra/Gauss.h"

#include <optional>

namespace kx {

// The determinant of the n by n block of m: m goes into arbeitsTabelle
// (all 10 by 10 cells) and from there into ergebnisTabelle, vorzeichen
// starts at +1 and every row exchange negates it. A singular matrix gives 0
// or a value near 0. Nothing when the elimination or the product leaves the
// range of a double.
std::optional<double> determinante(MatrixZustand& z, const Matrixtabelle& m, int n);

// Replaces m by its inverse, column by column through ergebnisTabelle; all
// 10 by 10 cells of ergebnisTabelle then go into m. Nullpivot or Ueberlauf,
// with m as it was, when a column has no unique solution or its elimination
// or solution leaves the range of a double; the columns found before it stay
// in ergebnisTabelle. rest, where given, receives the rounding rest of each
// cell of the inverse (see summenRest below) when it is found.
Aufloesung invertieren(MatrixZustand& z, Matrixtabelle& m, int n, Matrixtabelle* rest = nullptr);

// ziel(r, c) := a(r, c) + b(r, c), a - b, or the sum of a(r, j)·b(j, c) over
// j = 1 to n, for rows and columns 1 to n; the other cells of ziel keep their
// values. False, with ziel as it was, when a cell's result would leave the
// range of a double.
bool summe(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n);
bool differenz(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n);
bool produkt(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n);

// All 10 by 10 cells transposed.
void transponieren(Matrixtabelle& m);

// The rounding rest of each cell of a result, for rows and columns 1 to n
// (0 elsewhere): a few units of the last place of the terms the cell was
// computed from. A cell no larger than it may be a 0 that rounding left off
// (0.3 - 0.1·3 gives -5.55E-17); a larger one is a value of its own, however
// small (the 1E-8 of the inverse of diag(1E8; 5E-5)). For a + b and a - b
// the terms are |a| + |b|; for a product the sum of |a(r, j)|·|b(j, c)|.
// invertieren gives that of an inverse: the cells of |x|·|m|·|x| for the
// inverse x of m, and the terms of its back substitution.
Matrixtabelle summenRest(const Matrixtabelle& a, const Matrixtabelle& b, int n);
Matrixtabelle produktRest(const Matrixtabelle& a, const Matrixtabelle& b, int n);
// The rest of a times an inverse: that of the product, and a's share of the
// inverse's own rest.
Matrixtabelle quotientenRest(const Matrixtabelle& a, const Matrixtabelle& inverse, const Matrixtabelle& inversenrest,
                             int n);

} // namespace kx
