#pragma once
// The extremum search: a three-point scan in steps of 0.05, each local
// maximum ("H") or minimum ("T") narrowed by 16 bisections of its bracket.
#include "analysis/Suchlisten.h"

#include <string>

namespace kx {

// Searches around [xmin, xmax] and lists with stellen (1 to 6) decimals. The
// term becomes its Tokenterm in place. By ziel, text is:
//   1 to 4: the extrema window's listing (header, one line per extremum:
//           the mark, then x and f(x)), or the three-line message;
//   5:      the report's listing; row n of kurzinfoZeilen gets the n-th
//           extremum's entry from column 32.
// A scan of more than the shared step bound is not run (zuVieleSchritte).
Suchergebnis ExtremaSuche(std::string& term, double xmin, double xmax, int ziel, int stellen);

} // namespace kx
