// What the analysis report's "OK" costs: the picture (coordinate system, f,
// f', f''), the three searches, the symmetry and the asymptote test for
// x^3-3x, sin(x) and 1/(x^2-1) over [-8, 8], without the derivative request,
// against evaluating the prepared term at as many points as "OK" evaluates,
// one mode-1 call per point, and against the term compiled as C++ at the
// same points. The summary gives the figures and the ratios "OK" / bare
// evaluation (aim: 2 or less) and "OK" / compiled term (aim: 2.5 or less)
// per term, and for information "OK" / the compiled term inlined. Run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true for
// the spread.
//
// The compiled term that "OK" is measured against is a function of its own
// called through a pointer the compiler cannot see through, once per point
// (Kompiliert). That is how a program calls a term it only learns at run
// time, which is what the report does: it cannot inline the term into its
// searches, and most of their points depend on the value before, so they
// are taken one call at a time. The same term inlined into the benchmark
// loop (KompiliertInline) is printed as well, for information only: there
// the compiler folds the term into the loop and overlaps the points, which
// no program that reads its term at run time can do.
#include "analysis/AnalyseFenster.h"
#include "analysis/Kurzinfo.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Fall {
    const char* name;
    const char* term;  // as the report prepares it
    long long punkte = 0;
};
Fall faelle[] = {{"x^3-3x", "X^3-3*X"}, {"sin(x)", "SIN(X)"}, {"1/(x^2-1)", "1/(X^2-1)"}};

const kx::Kurzinfomassstab kMassstab{1, 0};

void Ok(benchmark::State& state)
{
    const Fall& f = faelle[state.range(0)];
    for (auto _ : state) {
        const kx::Kurzinfoergebnis e = kx::kurzinfoBerechnen(f.term, -8, 8, kMassstab, true, true, true);
        benchmark::DoNotOptimize(e.nullstellen.size());
    }
}
BENCHMARK(Ok)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Auswertung(benchmark::State& state)
{
    const Fall& f = faelle[state.range(0)];
    std::string term = f.term;
    double x = -1000;
    kx::TermAuswerten(term, x, kx::Vorbereiten);
    std::string leer;
    const double schritt = 16.0 / double(f.punkte);
    for (auto _ : state) {
        for (long long i = 0; i < f.punkte; ++i) {
            x = -8 + schritt * double(i);
            const double v = kx::TermAuswerten(leer, x, kx::Auswerten);
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(Auswertung)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The three terms compiled as C++, and each as a function of its own.
constexpr auto kubischTerm = [](double x) { return x * x * x - 3 * x; };
constexpr auto sinusTerm = [](double x) { return std::sin(x); };
constexpr auto bruchTerm = [](double x) { return 1 / (x * x - 1); };
[[gnu::noinline]] double kubisch(double x)
{
    return kubischTerm(x);
}
[[gnu::noinline]] double sinus(double x)
{
    return sinusTerm(x);
}
[[gnu::noinline]] double bruch(double x)
{
    return bruchTerm(x);
}
using Termfunktion = double (*)(double);
const Termfunktion termfunktionen[] = {kubisch, sinus, bruch};

// The reference: the compiled term at the points of Auswertung, one call
// per point through a pointer the optimiser cannot see through.
void Kompiliert(benchmark::State& state)
{
    const Fall& f = faelle[state.range(0)];
    const double schritt = 16.0 / double(f.punkte);
    Termfunktion term = termfunktionen[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(term);
        for (long long i = 0; i < f.punkte; ++i) {
            const double v = term(-8 + schritt * double(i));
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(Kompiliert)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// For information: the term inlined into the loop at the same points, one
// value at a time; the compiler overlaps the points.
void KompiliertInline(benchmark::State& state)
{
    const Fall& f = faelle[state.range(0)];
    const double schritt = 16.0 / double(f.punkte);
    auto schleife = [&](auto term) {
        for (auto _ : state) {
            for (long long i = 0; i < f.punkte; ++i) {
                const double v = term(-8 + schritt * double(i));
                benchmark::DoNotOptimize(v);
            }
        }
    };
    switch (state.range(0)) {
    case 0: schleife(kubischTerm); break;
    case 1: schleife(sinusTerm); break;
    default: schleife(bruchTerm);
    }
}
BENCHMARK(KompiliertInline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::setzePiepser([] {});
    kx::analyseFensterEintragen();
    kx::analyseArtenEintragen();
    kx::ShellZustand& sh = kx::shellZustand();
    sh.rasterArt = 2;
    sh.farbeHintergrund = kx::Farbe{255, 255, 255};
    kx::BildCanvas bild(QSize(330, 272));
    kx::renderZustand().ziele.anmelden(kx::ziel::bericht, &bild);

    // The points one "OK" evaluates, counted by the shared evaluator.
    for (Fall& f : faelle) {
        const long long vorher = kx::termZustand().auswertungen;
        kx::kurzinfoBerechnen(f.term, -8, 8, kMassstab, true, true, true);
        f.punkte = kx::termZustand().auswertungen - vorher;
    }

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    std::printf("\n");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const double ok = sammler.zeit("Ok", n), a = sammler.zeit("Auswertung", n),
                     k = sammler.zeit("Kompiliert", n), ki = sammler.zeit("KompiliertInline", n);
        if (std::isnan(ok))
            continue;
        if (!std::isnan(a))
            std::printf("%-10s %7lld points; OK %.1f us, bare evaluation %.1f us, ratio %s (median [quartiles] of "
                        "the pairwise ratios; aim: 2 or less)\n",
                        faelle[i].name, faelle[i].punkte, ok, a,
                        sammler.verhaeltnis("Ok", n, "Auswertung", n).text().c_str());
        if (!std::isnan(k))
            std::printf("%-10s %7lld points; OK %.1f us, compiled term called through a pointer %.1f us, ratio %s "
                        "(median [quartiles] of the pairwise ratios; aim: 2.5 or less)\n",
                        faelle[i].name, faelle[i].punkte, ok, k,
                        sammler.verhaeltnis("Ok", n, "Kompiliert", n).text().c_str());
        if (!std::isnan(ki))
            std::printf("%-10s %7lld points; OK %.1f us, compiled term inlined into the loop %.1f us, ratio %s "
                        "(for information only: no program can inline a term it reads at run time)\n",
                        faelle[i].name, faelle[i].punkte, ok, ki,
                        sammler.verhaeltnis("Ok", n, "KompiliertInline", n).text().c_str());
    }
    return 0;
}
