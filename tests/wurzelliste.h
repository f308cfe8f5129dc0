#pragma once
// The roots of x cos(x) = 0,2 in (-1000, 1000), an equation with more roots
// than the numeric equation program lists, found by the test itself: each
// sign change of x cos(x) - 0,2 on a grid of 0,001, halved down to its root.
#include <algorithm>
#include <cmath>
#include <vector>

namespace kxtest {

// All of them, the nearest 0 first.
inline std::vector<double> wurzelnVonXCosX()
{
    const auto f = [](double x) { return x * std::cos(x) - 0.2; };
    std::vector<double> wurzeln;
    for (double a = -1000; a < 1000; a += 0.001) {
        double l = a, r = a + 0.001;
        if ((f(l) < 0) == (f(r) < 0))
            continue;
        for (int i = 0; i < 100; ++i) {
            const double m = (l + r) / 2;
            ((f(l) < 0) == (f(m) < 0) ? l : r) = m;
        }
        wurzeln.push_back((l + r) / 2);
    }
    std::sort(wurzeln.begin(), wurzeln.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    return wurzeln;
}

} // namespace kxtest
