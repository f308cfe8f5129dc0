// What drawing a solid of revolution costs on top of evaluating its term: a
// sheet with a coordinate system and one "ROTATION" record (101 graph lines,
// 101 ellipses, about the x axis) is replayed onto an image canvas (the canvas
// of sheet 1, no window), and the points the solid is made of (every pixel
// column of every graph line, and the x of every ellipse) are evaluated bare
// in a tight loop, one call per point. The summary gives the ratio replay /
// bare evaluation (aim: 2 or less), and the bare evaluation of only the
// distinct points as a block (the replay evaluates each column once for all
// lines of the fan).
//
// Run: bench_rotation --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "analysis/AnalyseFenster.h"
#include "analysis/Rotationskoerper.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include "benchblatt.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTerm = "0.5*SIN(X)+1";
constexpr double kXmin = 0, kXmax = 7, kAnzahl = 100;

kx::BildCanvas* canvas = nullptr;

void blattAufbauen()
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, 2);
    blattZustand().ansicht.blattStreckungY[1] = 1;
    t.setzen(1, 2, 2, Zelle("ROTATION"));
    t.setzen(1, 2, 3, Zelle(kTerm));
    const double felder[] = {1, 0, 0, kXmin, kXmax, kAnzahl, 0, 6.28, kAnzahl, 0, 0, 0, 0, 200, 0, 160, 0, 1};
    for (int i = 0; i < 18; ++i)
        t.setzen(1, 2, 4 + i, Zelle(felder[i]));
}

// The pixel columns of a graph line on this sheet (unit 1).
std::vector<double> spalten()
{
    std::vector<double> x;
    for (int i = 0; kXmin + i / 30.0 <= kXmax; ++i)
        x.push_back(kXmin + i / 30.0);
    return x;
}

void Wiedergabe(benchmark::State& state)
{
    blattAufbauen();
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Wiedergabe)->Unit(benchmark::kMicrosecond);

// The coordinate system alone.
void Koordinatensystem(benchmark::State& state)
{
    blattAufbauen();
    kx::blattZustand().blattObjekte.setzeAnzahl(1, 1);
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Koordinatensystem)->Unit(benchmark::kMicrosecond);

// Every point of the solid, one call each: 101 lines of columns and 101 ellipses.
void Auswertung(benchmark::State& state)
{
    const std::vector<double> x = spalten();
    kx::TermMaschine m;
    m.vorbereiten(kTerm);
    const double dx = (kXmax - kXmin) / kAnzahl;
    for (auto _ : state) {
        bool fehler = false;
        for (int linie = 0; linie <= int(kAnzahl); ++linie)
            for (double v : x)
                benchmark::DoNotOptimize(m.wert(v, false, fehler));
        for (int i = 0; i <= int(kAnzahl); ++i)
            benchmark::DoNotOptimize(m.wert(kXmin + i * dx, false, fehler));
    }
}
BENCHMARK(Auswertung)->Unit(benchmark::kMicrosecond);

// Only the distinct points: the columns once as a block, and the ellipses.
void AuswertungEinmal(benchmark::State& state)
{
    const std::vector<double> x = spalten();
    std::vector<double> xy(x.size());
    kx::TermMaschine m;
    m.vorbereiten(kTerm);
    const double dx = (kXmax - kXmin) / kAnzahl;
    for (auto _ : state) {
        std::copy(x.begin(), x.end(), xy.begin());
        m.werte(xy);
        benchmark::DoNotOptimize(xy.data());
        bool fehler = false;
        for (int i = 0; i <= int(kAnzahl); ++i)
            benchmark::DoNotOptimize(m.wert(kXmin + i * dx, false, fehler));
    }
}
BENCHMARK(AuswertungEinmal)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;
    kx::analyseArtenEintragen();

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    const double w = sammler.zeit("Wiedergabe"), a = sammler.zeit("Auswertung");
    const double ks = sammler.zeit("Koordinatensystem");
    if (!std::isnan(w) && !std::isnan(a))
        std::printf("\nreplay %.1f us (coordinate system alone %.1f us), bare evaluation of every point %.1f us, "
                    "ratio %s (median [quartiles] of the pairwise ratios; aim: 2 or less)\n",
                    w, ks, a, sammler.verhaeltnis("Wiedergabe", "", "Auswertung").text().c_str());
    std::printf("bare evaluation of the distinct points %.1f us; replay against it: %s\n",
                sammler.zeit("AuswertungEinmal"),
                sammler.verhaeltnis("Wiedergabe", "", "AuswertungEinmal").text().c_str());
    return 0;
}
