// The real evaluator against muparser on school terms, in one run.
//
// For each term: mode 1 (evaluate the prepared term, as a graph does per
// pixel column), mode 2 (prepare and evaluate), and muparser's Eval on the
// same expression (and SetExpr + Eval for mode 2). The summary at the end
// gives the time ratios ours / muparser per term; a ratio of 1 or less means
// we are not slower. Run with --benchmark_repetitions=9
// --benchmark_enable_random_interleaving=true: the summary gives the median
// of the pairwise ratios of the repetitions with their quartiles.
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include "muparservergleich.h"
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
    for (const Schulterm& t : kTerme) {
        std::string term = t.unserer;
        double x0 = -1000;
        kx::TermAuswerten(term, x0, kx::Vorbereiten);
        const bool gleich = kxbench::wieMuparser(t.name, t.muparser, stellen(), [&](std::size_t, double x) {
            const double v = kx::TermAuswerten(term, x, kx::Auswerten);
            return kx::termZustand().fehlerFlag != 0 ? NAN : v;
        });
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

    std::printf("\nRatio ours / muparser (CPU time per evaluation; median [quartiles] of the pairwise ratios)\n");
    std::printf("%-16s %9s %9s %-20s  %9s %9s %-20s\n", "term", "mode 1", "muparser", "ratio", "mode 2", "SetExpr",
                "ratio");
    double schlechteste = 0;
    for (int i = 0; i < kAnzahl; ++i) {
        const std::string a = std::to_string(i);
        auto zeit = [&](const char* f) { return sammler.zeit(f, a); };
        const kxbench::Streuung r1 = sammler.verhaeltnis("Modus1", a, "Muparser", a);
        const kxbench::Streuung r2 = sammler.verhaeltnis("Modus2", a, "MuparserSetExpr", a);
        std::printf("%-16s %7.1fns %7.1fns %-20s  %7.1fns %7.1fns %-20s\n", kTerme[i].name, zeit("Modus1"),
                    zeit("Muparser"), r1.text().c_str(), zeit("Modus2"), zeit("MuparserSetExpr"), r2.text().c_str());
        schlechteste = std::max(schlechteste, r1.median);
    }
    std::printf("largest mode-1 ratio: %.2f\n", schlechteste);
    return 0;
}
