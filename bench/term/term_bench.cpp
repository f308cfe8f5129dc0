// The real evaluator against muparser on school terms, in one run.
//
// For each term: mode 1 (evaluate the prepared term, as a graph does per
// pixel column), mode 2 (prepare and evaluate), and muparser's Eval on the
// same expression (and SetExpr + Eval for mode 2). The summary at the end
// gives the time ratios ours / muparser per term; a ratio of 1 or less means
// we are not slower. With --benchmark_repetitions=N the summary uses the
// fastest repetition of each (the median with aggregates only); on a busy machine add
// --benchmark_enable_random_interleaving=true.
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Schulterm {
    const char* name;
    const char* unserer;   // in our syntax
    const char* muparser;  // the same term for muparser
};

const Schulterm kTerme[] = {
    {"polynom", "y = 3x^3 - 2x^2 + x - 5", "3*x^3-2*x^2+x-5"},
    {"rational", "(x^2 + 1)/(x - 3)", "(x^2+1)/(x-3)"},
    {"trigonometrisch", "sin(x)^2 + cos(2x)", "sin(x)^2+cos(2*x)"},
    {"exponential", "2e^(0.5x) - 1", "2*exp(0.5*x)-1"},
    {"klammern", "((x+1)*(x-2))/((x+3)*(x-4)+10)", "((x+1)*(x-2))/((x+3)*(x-4)+10)"},
    {"viele_literale", "0.25x^4 - 1.5x^2 + 0.75x + 2.125", "0.25*x^4-1.5*x^2+0.75*x+2.125"},
    {"ohne_literale", "sqr(x*x + x*x) + abs(x)*x", "sqrt(x*x+x*x)+abs(x)*x"},
    {"logarithmus", "ln(x^2 + 1)*sqr(abs(x) + 1)", "ln(x^2+1)*sqrt(abs(x)+1)"},
};
constexpr int kAnzahl = sizeof kTerme / sizeof kTerme[0];

// 1024 points of a pixel row from -4.9 to 5.1, none at a pole of the terms.
const std::vector<double>& stellen()
{
    static const std::vector<double> xs = [] {
        std::vector<double> v(1024);
        for (int i = 0; i < 1024; ++i)
            v[i] = -4.9 + i * (10.0 / 1024) + 0.0001;
        return v;
    }();
    return xs;
}

void Modus1(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    std::string term = t.unserer;
    double x0 = -1000;
    kx::TermAuswerten(term, x0, kx::Vorbereiten);
    const std::vector<double>& xs = stellen();
    std::size_t i = 0;
    for (auto _ : state) {
        double x = xs[i++ & 1023];
        benchmark::DoNotOptimize(kx::TermAuswerten(term, x, kx::Auswerten));
    }
    state.SetLabel(t.name);
}

void Modus2(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    const std::vector<double>& xs = stellen();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string term = t.unserer;
        double x = xs[i++ & 1023];
        benchmark::DoNotOptimize(kx::TermAuswerten(term, x, kx::VorbereitenAuswerten));
    }
    state.SetLabel(t.name);
}

void Muparser(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.SetExpr(t.muparser);
    const std::vector<double>& xs = stellen();
    std::size_t i = 0;
    for (auto _ : state) {
        x = xs[i++ & 1023];
        benchmark::DoNotOptimize(p.Eval());
    }
    state.SetLabel(t.name);
}

void MuparserSetExpr(benchmark::State& state)
{
    const Schulterm& t = kTerme[state.range(0)];
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
    const std::vector<double>& xs = stellen();
    std::size_t i = 0;
    for (auto _ : state) {
        x = xs[i++ & 1023];
        p.SetExpr(t.muparser);
        benchmark::DoNotOptimize(p.Eval());
    }
    state.SetLabel(t.name);
}

BENCHMARK(Modus1)->DenseRange(0, kAnzahl - 1);
BENCHMARK(Muparser)->DenseRange(0, kAnzahl - 1);
BENCHMARK(Modus2)->DenseRange(0, kAnzahl - 1);
BENCHMARK(MuparserSetExpr)->DenseRange(0, kAnzahl - 1);

// Both evaluators must agree before their speed is compared.
bool gleicheWerte()
{
    bool gut = true;
    for (const Schulterm& t : kTerme) {
        double xm = 0;
        mu::Parser p;
        p.DefineVar("x", &xm);
        p.SetExpr(t.muparser);
        std::string term = t.unserer;
        double x0 = -1000;
        kx::TermAuswerten(term, x0, kx::Vorbereiten);
        for (double x : stellen()) {
            xm = x;
            const double soll = p.Eval();
            double xk = x;
            const double ist = kx::TermAuswerten(term, xk, kx::Auswerten);
            if (kx::termZustand().fehlerFlag != 0 || std::fabs(ist - soll) > 1e-9 * std::max(1.0, std::fabs(soll))) {
                std::fprintf(stderr, "%s differs at x = %g: %.17g against muparser %.17g\n", t.name, x, ist, soll);
                gut = false;
                break;
            }
        }
    }
    return gut;
}


} // namespace

int main(int argc, char** argv)
{
    if (!gleicheWerte())
        return 1;
    kxbench::Bestzeiten sammler;
    if (!kxbench::benchmarksLaufen(argc, argv, sammler))
        return 1;

    std::printf("\nRatio ours / muparser (CPU time per evaluation)\n");
    std::printf("%-16s %10s %10s %8s   %10s %10s %8s\n", "term", "mode 1", "muparser", "ratio", "mode 2", "SetExpr", "ratio");
    double schlechteste = 0;
    for (int i = 0; i < kAnzahl; ++i) {
        const std::string a = std::to_string(i);
        auto zeit = [&](const char* f) { return sammler.zeit(f, a); };
        const double m1 = zeit("Modus1"), mu = zeit("Muparser"), m2 = zeit("Modus2"), ms = zeit("MuparserSetExpr");
        std::printf("%-16s %8.1fns %8.1fns %8.2f   %8.1fns %8.1fns %8.2f\n", kTerme[i].name, m1, mu, m1 / mu, m2, ms, m2 / ms);
        if (m1 / mu > schlechteste)
            schlechteste = m1 / mu;
    }
    std::printf("largest mode-1 ratio: %.2f\n", schlechteste);
    return 0;
}
