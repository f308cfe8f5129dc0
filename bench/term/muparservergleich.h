#pragma once
// Before speeds are compared: our value of a term must be muparser's value of
// the same term at every point.
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kxbench {

// unser(i, x) gives our value at point i (x = xs[i]), NaN where it fails.
// Prints the first difference and returns false there.
template <class Unser>
bool wieMuparser(const char* name, const char* ausdruck, const std::vector<double>& xs, Unser&& unser)
{
    double xm = 0;
    mu::Parser p;
    p.DefineVar("x", &xm);
    p.SetExpr(ausdruck);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xm = xs[i];
        const double soll = p.Eval();
        const double ist = unser(i, xs[i]);
        if (!(std::fabs(ist - soll) <= 1e-9 * std::max(1.0, std::fabs(soll)))) {
            std::fprintf(stderr, "%s differs at x = %g: %.17g against muparser %.17g\n", name, xs[i], ist, soll);
            return false;
        }
    }
    return true;
}

} // namespace kxbench
