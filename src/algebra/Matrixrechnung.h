#pragma once
// The operations of the matrix calculator on its tables, without display:
// determinant and inverse by the Gauss elimination (no pauses), sum,
// difference, product and transpose. n is the order in use (2 to 10). The
// results are computed values (Rechenwert) from the typed cells on, so a
// cell that cancels but for its rounding is 0 (0,3 - 0,1·3) and a real
// small one keeps its digits (1,00001 - 1 is 1E-05, the 1E-8 of the inverse
// of diag(1E8; 5E-5)).
#include "algebra/AlgebraZustand.h"
#include "algebra/Gauss.h"

#include <optional>

namespace kx {

using Matrixwerte = std::array<std::array<Rechenwert, 11>, 11>;

// The cells of a table as numbers read from boxes.
Matrixwerte matrixwerte(const Matrixtabelle& m);

// The determinant of the n by n block of m: m goes into arbeitsTabelle
// (all 10 by 10 cells) and from there into ergebnisTabelle, vorzeichen
// starts at +1 and every row exchange negates it. A singular matrix gives a
// value whose ball holds 0. Nothing when the elimination or the product
// leaves the range of a double.
std::optional<Rechenwert> determinante(MatrixZustand& z, const Matrixtabelle& m, int n);

// The inverse of m, column by column through arbeitsTabelle; the columns
// go into ergebnisTabelle as the values they show, and all 10 by 10 cells
// into inverse (those beyond n as m holds them, ergebnisTabelle's cells).
// Nullpivot or Ueberlauf, with inverse as it was, when a column has no
// unique solution or its elimination or solution leaves the range of a
// double; the columns found before it stay in ergebnisTabelle.
Aufloesung invertieren(MatrixZustand& z, const Matrixtabelle& m, int n, Matrixwerte& inverse);

// ziel(r, c) := a(r, c) + b(r, c), a - b, or the sum of a(r, j)·b(j, c) over
// j = 1 to n, for rows and columns 1 to n; the other cells of ziel keep their
// values. False, with ziel as it was, when a cell's result would leave the
// range of a double.
bool summe(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n);
bool differenz(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n);
bool produkt(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n);

// All 10 by 10 cells transposed.
void transponieren(Matrixtabelle& m);

} // namespace kx
