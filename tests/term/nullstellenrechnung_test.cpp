// The computation of the zero search on plain functions: what it finds with
// steps of every size, what it refuses, and how its scan is bounded.
#include "term/Nullstellenrechnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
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

// A double zero where f is steep lies between two scan points whose values
// are 0.01 or more: it is found for every step, and a low point above the
// axis is still no zero.
TEST(Nullstellenrechnung, SteileBeruehrendeNullstelle)
{
    struct Fall {
        const char* name;
        double (*f)(double);
        std::vector<double> erwartet;
    } faelle[] = {
        {"(3x - 1)^2", [](double x) { return (3 * x - 1) * (3 * x - 1); }, {1.0 / 3}},
        {"-10(x - 1.05)^2", [](double x) { return -10 * (x - 1.05) * (x - 1.05); }, {1.05}},
        {"1000(x - 2.37)^4", [](double x) { return 1000 * std::pow(x - 2.37, 4); }, {2.37}},
        {"(3x - 1)^2 + 0.001", [](double x) { return (3 * x - 1) * (3 * x - 1) + 0.001; }, {}},
        {"10(x - 1.05)^2 + 0.02", [](double x) { return 10 * (x - 1.05) * (x - 1.05) + 0.02; }, {}},
    };
    for (const Fall& f : faelle) {
        for (double schritt : {0.3, 0.1, 0.05}) {
            const auto z = nullstellen(f.f, -8, 8, schritt);
            ASSERT_EQ(z.size(), f.erwartet.size()) << f.name << " " << schritt;
            for (std::size_t i = 0; i < z.size(); ++i)
                EXPECT_NEAR(z[i], f.erwartet[i], 0.002) << f.name << " " << schritt;
        }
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

// A change of sign with a jump of 20 or more between two scan points is a
// zero where f is merely steep, and no zero at a pole or a step.
TEST(Nullstellenrechnung, SteileNullstelleUndPol)
{
    constexpr double pi = std::numbers::pi;
    struct Fall {
        const char* name;
        double (*f)(double);
        std::vector<double> erwartet;
    } faelle[] = {
        {"300x - 1", [](double x) { return 300 * x - 1; }, {1.0 / 300}},
        {"e^x - 1000", [](double x) { return std::exp(x) - 1000; }, {std::log(1000.0)}},
        {"x^5 - 1000", [](double x) { return std::pow(x, 5) - 1000; }, {std::pow(1000.0, 0.2)}},
        {"1/(x - 2.03)", [](double x) { return 1 / (x - 2.03); }, {}},
        {"1/x^2 - 10", [](double x) { return 1 / (x * x) - 10; }, {-1 / std::sqrt(10.0), 1 / std::sqrt(10.0)}},
        {"100 sgn(x)", [](double x) { return x > 0 ? 100.0 : -100.0; }, {}},
        {"tan x", [](double x) { return std::tan(x); }, {-2 * pi, -pi, 0, pi, 2 * pi}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto z = nullstellen(f.f, -8, 8, 0.1);
        ASSERT_EQ(z.size(), f.erwartet.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], f.erwartet[i], 1e-6);
    }
}

// The zero of a change of sign lies between the two scan points whose signs
// differ: a refinement that set out a whole step to the left would walk into
// the neighbouring zero one step away, and the zero of the change would be
// dropped as too close to it (x^3 - 0.01x with the step 0.1). Zeros 0.1 and
// 0.3 apart, and a double zero, at every step.
TEST(Nullstellenrechnung, NachbarnEinenSchrittEntfernt)
{
    struct Fall {
        const char* name;
        double (*f)(double);
        std::vector<double> erwartet;
    } faelle[] = {
        {"x^3 - 0.01x", [](double x) { return x * x * x - 0.01 * x; }, {-0.1, 0, 0.1}},
        {"x^2 - 0.09", [](double x) { return x * x - 0.09; }, {-0.3, 0.3}},
        {"(x - 0.1)^2", [](double x) { return (x - 0.1) * (x - 0.1); }, {0.1}},
        {"x^3 - 0.04x", [](double x) { return x * x * x - 0.04 * x; }, {-0.2, 0, 0.2}},
    };
    for (const Fall& f : faelle) {
        for (const double schritt : {0.1, 0.05, 0.01}) {
            SCOPED_TRACE(std::string(f.name) + " step " + std::to_string(schritt));
            const auto z = nullstellen(f.f, -8, 8, schritt);
            ASSERT_EQ(z.size(), f.erwartet.size());
            for (size_t i = 0; i < z.size(); ++i)
                EXPECT_NEAR(z[i], f.erwartet[i], 1e-4);
        }
    }
}

} // namespace
