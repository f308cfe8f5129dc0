// The computation of the zero search on plain functions: what it finds with
// steps of every size, what it refuses, and how its scan is bounded.
#include "term/Nullstellenrechnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kx;

namespace {

template <class F>
std::vector<double> nullstellen(F f, double xmin, double xmax, double schritt, long long punkte = 10000000)
{
    std::vector<double> z;
    nullstellenRechnen([&f](double x, bool&) { return f(x); }, xmin, xmax, schritt, punkte,
                       [&z](double x) { z.push_back(x); });
    return z;
}

// A touching zero is refined from the scan point where it was seen, for
// every step: started 0.1 left of the next point, it would stay there when
// that point's value is already the best one.
TEST(Nullstellenrechnung, BeruehrendeNullstelleBeiJedemSchritt)
{
    for (double schritt : {1.0, 0.3, 0.1, 0.05, 0.01, 0.001}) {
        const auto z = nullstellen([](double x) { return (x - 1) * (x - 1); }, -8, 8, schritt);
        ASSERT_EQ(z.size(), 1u) << schritt;
        EXPECT_NEAR(z[0], 1, 1e-4) << schritt;
    }
}

// The scan takes at most the points it is given and nothing with a step of
// 0 or less; a zero on the range's edge is not inside it.
TEST(Nullstellenrechnung, AbtastungBegrenzt)
{
    const auto gerade = [](double x) { return x - 100; };
    EXPECT_EQ(nullstellen(gerade, -8, 200, 1).size(), 1u);
    EXPECT_TRUE(nullstellen(gerade, -8, 200, 1, 50).empty());
    EXPECT_TRUE(nullstellen(gerade, -8, 200, 0).empty());
    EXPECT_TRUE(nullstellen(gerade, -8, 200, -1).empty());
    EXPECT_TRUE(nullstellen(gerade, -8, 100, 1).empty());
    EXPECT_TRUE(nullstellen([](double x) { return 1 / x; }, -8, 8, 0.1).empty());
}

} // namespace
