#pragma once
// Gauss elimination of a linear system without pivot search, step by step,
// so that a window can show every changed cell and pause between the steps.
//
// The table holds up to ten equations of up to eleven columns, counted from
// 1 (row and column 0 stay unused). For a system of n variables, columns 1
// to n of rows 1 to n hold the coefficients and column n + 1 the right side;
// the elimination runs over the columns up to the table's width, so columns
// beyond n + 1 are transformed along without reaching the solutions.
#include "common/Rechenwert.h"

#include <array>
#include <functional>

namespace kx {

inline constexpr int gaussZeilen = 10;
inline constexpr int gaussSpalten = 11;
// Below this magnitude a pivot counts as zero.
inline constexpr double gaussNullpivot = 1e-8;
// A difference this small against the numbers it came from is taken for
// rounding and made 0.
inline constexpr double gaussAusloeschung = 1e-12;
// Shown instead of a result when the elimination or the back substitution
// leaves the range of a double.
inline constexpr char gaussUeberlaufText[] = "Zahlenbereich überschritten";

template <class Zahl>
using GausstabelleAus = std::array<std::array<Zahl, gaussSpalten + 1>, gaussZeilen + 1>;
// X1 to X10 at 1 to 10.
template <class Zahl>
using GaussloesungenAus = std::array<Zahl, gaussZeilen + 1>;
// The table of plain numbers (a file's system, a construction's equations).
using Gausstabelle = GausstabelleAus<double>;
using Gaussloesungen = GaussloesungenAus<double>;
// The table of computed values, for every result a pupil reads: each cell
// carries its rounding, so a cell that cancels but for its rounding is 0 by
// its own bound, and a solution shows the digits it holds.
using Gausswerte = GausstabelleAus<Rechenwert>;
using Gausswertloesungen = GaussloesungenAus<Rechenwert>;

// What a host does along the way; every hook may be empty.
struct Gausshaken {
    // A cell got a new value by elimination.
    std::function<void(int zeile, int spalte)> zelleGeaendert;
    // Rows p and q changed places (p the pivot row).
    std::function<void(int p, int q)> zeilenGetauscht;
    // After each eliminated row, and once when no row can replace a zero pivot.
    std::function<void()> pause;
    // The back substitution found X(zeile).
    std::function<void(int zeile)> loesungGefunden;
    // The back substitution met a diagonal entry that is exactly 0 in row zeile.
    std::function<void(int zeile)> nullpivot;
};

// Eliminates column m below the pivot row m of an n-row system over the
// columns m to breite. A pivot below gaussNullpivot is replaced by the later
// rows whose entry in column m is not 0, in turn, each row passed over that
// way without a pause; the rows after the first usable pivot are eliminated,
// and then every row passed over that still holds an entry in column m (the
// small former pivot row a swap moved down), unless the pivot stayed 0.
// A new value that is no more than the rounding of the two numbers it is
// the difference of becomes 0: for plain numbers within gaussAusloeschung of
// them, for computed values where its ball holds 0. A pivot "exactly 0" or
// an entry "not 0" is judged so too.
// A cell whose new value would not be finite ends the step early; it keeps
// its value, and the result is false: the table is then no longer an
// elimination of the system, and no solution may be taken from it.
template <class Zahl>
bool Subtrahieren(GausstabelleAus<Zahl>& a, int n, int breite, int m, const Gausshaken& haken);

// Exchanges rows p and q over the columns 1 to breite.
template <class Zahl>
void Swapp(GausstabelleAus<Zahl>& a, int breite, int p, int q, const Gausshaken& haken);

enum class Aufloesung {
    Geloest,
    Nullpivot,  // a diagonal entry is exactly 0 (no unique solution)
    Ueberlauf,  // a solution would not be finite; ended early
};

// Back substitution for the first n rows, from Xn up to X1, the right side
// in column n + 1. Stops at the first diagonal entry that is exactly 0
// (X(i+1) to Xn are found then) or at an overflow; x keeps what it held for
// the rest.
template <class Zahl>
Aufloesung aufloesen(const GausstabelleAus<Zahl>& a, int n, GaussloesungenAus<Zahl>& x, const Gausshaken& haken);

// The whole elimination: Subtrahieren and a pause for each column 1 to n.
// False when a step overflowed (the later steps still run).
template <class Zahl>
bool eliminieren(GausstabelleAus<Zahl>& a, int n, int breite, const Gausshaken& haken);

} // namespace kx
