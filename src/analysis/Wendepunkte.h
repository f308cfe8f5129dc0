#pragma once
// The inflection-point search: a scan in steps of 0.1 for a change of sign
// of the second difference, each find narrowed over ever finer grids.
#include "analysis/Suchlisten.h"

#include <string>

namespace kx {

// Searches (xmin, xmax) and lists with stellen (1 to 6) decimals. The term
// becomes its Tokenterm in place. By ziel, text is:
//   1 to 4: the inflection window's listing (header, one 30-column line per
//           point), or the three-line message;
//   5:      the report's listing; row n of kurzinfoZeilen gets the n-th
//           point's entry from column 58.
// A point whose value is 10000 or more in magnitude, or fails to evaluate,
// is not listed. A scan of more than the shared step bound is not run.
Suchergebnis WendepunktSuche(std::string& term, double xmin, double xmax, int ziel, int stellen);

} // namespace kx
