#pragma once
// The zero search: a scan with a fixed step, each sign change and each
// touching zero refined by a pattern search, and the zeros listed with
// their values aligned on the decimal point.
#include "analysis/Suchlisten.h"

#include <QString>
#include <functional>
#include <string>

namespace kx {

// Searches (xmin, xmax) with the step and lists with stellen (1 to 8)
// decimals. The term (a term the one check read) becomes its
// Tokenterm in place. By ziel, text is:
//   1 to 4: the zeros window's listing (header, one 31-column line per zero),
//           or the three-line message when nothing was found;
//   5:      the report's listing (header, one 23-column line per zero); row
//           n of kurzinfoZeilen gets the n-th zero's 31-column entry;
//   9:      the equation window's listing: six blanks and the equation, then
//           one 44-column line per zero with the "=" of "x = " under the
//           equation's "=".
// A step of 0 or less scans nothing. A scan of more than the shared step
// bound is not run (zuVieleSchritte).
//
// A Nullstellenhaken turns the search into another listing of the same scan
// (the intersections of two functions scan f - (g)): wert gives the value
// listed with each zero (the scanned term's value when unset), the window
// listing's header ends with kopfEnde, and the message when nothing was found
// names was.
struct Nullstellenhaken {
    std::function<double(double)> wert;
    const char* kopfEnde = "  f(x)   \r\n";
    Suchwort was = {"Nullstellen", "zeros"};
};
Suchergebnis NullstellenSuche(std::string& term, double xmin, double xmax, int ziel, double schritt, int stellen,
                              const QString& gleichung = {}, const Nullstellenhaken& haken = {});

} // namespace kx
