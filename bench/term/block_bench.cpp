// A block of points evaluated at once (TermAuswertenReihe) against a
// hand-written C++ function of the same term, against muparser's Eval called
// once per point, and against our own mode-1 call per point, for six school
// terms on 481 points (a graph's columns) and 4096 points. Each writes the
// values of all points into the same output array.
//
// Run: bench_block --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// The summary gives, per term and block length, the median of the pairwise
// ratios of the repetitions with their quartiles, and the aims.
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include "muparservergleich.h"
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Schulterm {
    const char* name;
    const char* unserer;  // in our syntax
    const char* muparser; // the same term for muparser
    double (*cpp)(double); // the same term written in C++
};

const Schulterm kTerme[] = {
    {"polynom", "3x^3 - 2x^2 + x - 5", "3*x^3-2*x^2+x-5", [](double x) { return 3 * x * x * x - 2 * x * x + x - 5; }},
    {"rational", "(x^2 + 1)/(x - 3)", "(x^2+1)/(x-3)", [](double x) { return (x * x + 1) / (x - 3); }},
    {"exponential", "2e^(0.5x) - 1", "2*exp(0.5*x)-1", [](double x) { return 2 * std::exp(0.5 * x) - 1; }},
    {"wurzel_log", "ln(x^2 + 1)*sqr(abs(x) + 1)", "ln(x^2+1)*sqrt(abs(x)+1)",
     [](double x) { return std::log(x * x + 1) * std::sqrt(std::fabs(x) + 1); }},
    {"glocke", "exp(-x^2/2)", "exp(-x^2/2)", [](double x) { return std::exp(-x * x / 2); }},
    {"trigonometrisch", "sin(x)^2 + cos(2x)", "sin(x)^2+cos(2*x)",
     [](double x) {
         const double s = std::sin(x);
         return s * s + std::cos(2 * x);
     }},
};
constexpr int kAnzahl = sizeof kTerme / sizeof kTerme[0];
constexpr int kLaengen[] = {481, 4096};

// n points of a pixel row from -8 to 8, none at a pole of the terms.
std::vector<double> stellen(int n)
{
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = -8 + i * (16.0 / n) + 0.0001;
    return v;
}

void vorbereiten(const Schulterm& t)
{
    std::string term = t.unserer;
    double x = -1000;
    kx::TermAuswerten(term, x, kx::Vorbereiten);
}

void Block(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    const std::vector<double> xs = stellen(int(state.range(1)));
    std::vector<double> y(xs.size());
    vorbereiten(t);
    for (auto _ : state) {
        std::copy(xs.begin(), xs.end(), y.begin());
        kx::TermAuswertenReihe(y);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(t.name);
}

void Lambda(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    const std::vector<double> xs = stellen(int(state.range(1)));
    std::vector<double> y(xs.size());
    // Each term's function inlined into its own loop, as a compiled term would be.
    auto schleife = [&](auto f) {
        for (auto _ : state) {
            for (std::size_t i = 0; i < xs.size(); ++i)
                y[i] = f(xs[i]);
            benchmark::DoNotOptimize(y.data());
            benchmark::ClobberMemory();
        }
    };
    switch (state.range(0)) {
    case 0: schleife([](double x) { return 3 * x * x * x - 2 * x * x + x - 5; }); break;
    case 1: schleife([](double x) { return (x * x + 1) / (x - 3); }); break;
    case 2: schleife([](double x) { return 2 * std::exp(0.5 * x) - 1; }); break;
    case 3: schleife([](double x) { return std::log(x * x + 1) * std::sqrt(std::fabs(x) + 1); }); break;
    case 4: schleife([](double x) { return std::exp(-x * x / 2); }); break;
    default: schleife([](double x) {
        const double s = std::sin(x);
        return s * s + std::cos(2 * x);
    });
    }
    state.SetLabel(t.name);
}

void Muparser(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    const std::vector<double> xs = stellen(int(state.range(1)));
    std::vector<double> y(xs.size());
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.SetExpr(t.muparser);
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            x = xs[i];
            y[i] = p.Eval();
        }
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(t.name);
}

void Modus1(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    const std::vector<double> xs = stellen(int(state.range(1)));
    std::vector<double> y(xs.size());
    vorbereiten(t);
    std::string leer;
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            double x = xs[i];
            y[i] = kx::TermAuswerten(leer, x, kx::Auswerten);
        }
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(t.name);
}

void argumente(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < kAnzahl; ++i)
        for (int n : kLaengen)
            b->Args({i, n});
}
BENCHMARK(Block)->Apply(argumente);
BENCHMARK(Lambda)->Apply(argumente);
BENCHMARK(Muparser)->Apply(argumente);
BENCHMARK(Modus1)->Apply(argumente);

// All four must agree before their speed is compared: the block exactly
// with mode 1, both and the C++ function with muparser.
bool gleicheWerte()
{
    for (const Schulterm& t : kTerme) {
        const std::vector<double> xs = stellen(481);
        std::vector<double> y = xs;
        vorbereiten(t);
        kx::TermAuswertenReihe(y);
        const bool gleich = kxbench::wieMuparser(t.name, t.muparser, xs, [&](std::size_t i, double x) {
            std::string leer;
            const double m1 = kx::TermAuswerten(leer, x, kx::Auswerten);
            return m1 == y[i] ? y[i] : NAN;
        }) && kxbench::wieMuparser(t.name, t.muparser, xs, [&](std::size_t, double x) { return t.cpp(x); });
        if (!gleich)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (!gleicheWerte())
        return 1;
    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    std::printf("\nBlock evaluation: ratios of CPU time, median [quartiles] of the pairwise ratios\n");
    for (int n : kLaengen) {
        std::printf("\n%d points   %9s  %-20s %-20s %-20s\n", n, "block/pt", "block / C++", "block / muparser",
                    "block / mode 1");
        std::vector<kxbench::Streuung> zuCpp;
        double schlechteste = 0, schlechtesteMu = 0;
        for (int i = 0; i < kAnzahl; ++i) {
            const std::string a = std::to_string(i) + "/" + std::to_string(n);
            const kxbench::Streuung c = sammler.verhaeltnis("Block", a, "Lambda", a);
            const kxbench::Streuung m = sammler.verhaeltnis("Block", a, "Muparser", a);
            const kxbench::Streuung e = sammler.verhaeltnis("Block", a, "Modus1", a);
            std::printf("%-16s %7.2fns  %-20s %-20s %-20s\n", kTerme[i].name, sammler.zeit("Block", a) / n,
                        c.text().c_str(), m.text().c_str(), e.text().c_str());
            zuCpp.push_back(c);
            schlechteste = std::max(schlechteste, c.median);
            schlechtesteMu = std::max(schlechtesteMu, m.median);
        }
        std::printf("geometric mean block / C++: %.2f (aim: 3 or less); largest: %.2f (aim: 5 or less); "
                    "trigonometric: %.2f (aim: 1.3 or less); largest block / muparser: %.2f (aim: 0.4 or less)\n",
                    kxbench::geometrischesMittel(zuCpp), schlechteste, zuCpp.back().median, schlechtesteMu);
    }
    return 0;
}
