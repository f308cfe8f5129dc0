#pragma once
// The value table: f(x) from xmin to xmax in fixed steps, at most 100 rows.
#include "analysis/Suchlisten.h"

#include <string>

namespace kx {

inline constexpr int wertetabelleZeilenMax = 100;

// Tabulates the term (made its Tokenterm in place; one that holds
// placeholders of user constants is left as it is and evaluated with their
// values at every x) for x from xmin by the step while x does not pass
// xmax + step/3, with stellen (1 to 6) decimals.
// text is the header and one row per x; a cell reads "nicht definiert" where
// the evaluation fails and "unbekannt" where |f(x)| is 1E15 or more. A step
// of 0 gives 100 rows of xmin; a step that points away from xmax only the
// header.
Suchergebnis WertetabelleRechnen(std::string& term, double xmin, double xmax, double schritt, int stellen);

} // namespace kx
