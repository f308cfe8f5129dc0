// What drawing costs on top of evaluating: a sheet with a coordinate system
// and 20 graphs of school terms is replayed onto an image canvas (the
// canvas of sheet 1, no window), and the same 20 terms, prepared once before,
// are evaluated bare at the same pixel columns as a block each. The summary
// gives the ratio replay / bare evaluation (aim: 2 or less), and the replay
// of sheets with 1, 20, 100 and 499 graphs per graph, which must stay level;
// and the bare evaluation right after a replay against it alone (aim: 1.1 or
// less; painting can leave the vector registers in a state that slows the
// arithmetic after it), as blocks and point by point.
//
// Run: bench_replay --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include "benchblatt.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Polynomials, rational terms with poles, trigonometric and exponential terms.
const char* const kTerme[20] = {
    "x^3-3*x^2+2",      "0.25*x^4-2*x^2+1",  "-x^2+4*x-3",         "x^5/20-x^3+x",
    "(x^2-1)/(x-2)",    "1/x",               "(2*x+1)/(x^2-4)",    "x/(x^2+1)",
    "sin(x)",           "2*cos(0.5*x)+1",    "tan(x)",             "sin(x)*cos(2*x)",
    "3*sin(2*x-1)",     "exp(x)",            "exp(-x^2)",          "x*exp(-x)",
    "2^x-3",            "ln(abs(x))",        "sqr(x+4)",           "(x^2+1)*exp(-0.5*x)",
};

kx::BildCanvas* canvas = nullptr;

// Sheet 1 with a coordinate system and n graph records, the 20 terms in turn.
void blattAufbauen(int n = 20)
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, n + 1);
    for (int i = 0; i < n; ++i) {
        const int k = i + 2;
        t.setzen(1, k, 2, Zelle("FX"));
        t.setzen(1, k, 3, Zelle(kTerme[i % 20]));
        t.setzen(1, k, 4, Zelle(1));
        for (int f : {5, 6, 8, 9})
            t.setzen(1, k, f, Zelle(0));
        t.setzen(1, k, 7, Zelle(1));
        t.setzen(1, k, 10, Zelle(-8));
        t.setzen(1, k, 11, Zelle(8));
        t.setzen(1, k, 12, Zelle(1));
        t.setzen(1, k, 15, Zelle(40 * (i % 6)));
        t.setzen(1, k, 16, Zelle(20 * (i % 10)));
        t.setzen(1, k, 17, Zelle(255 - 10 * (i % 20)));
    }
}

void Wiedergabe(benchmark::State& state)
{
    blattAufbauen();
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Wiedergabe)->Unit(benchmark::kMicrosecond);

// The fixed part of the replay: the coordinate system alone.
void Koordinatensystem(benchmark::State& state)
{
    blattAufbauen();
    kx::blattZustand().blattObjekte.setzeAnzahl(1, 1);
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Koordinatensystem)->Unit(benchmark::kMicrosecond);

// The sheet with n graphs (n the argument).
void WiedergabeN(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(WiedergabeN)->Arg(1)->Arg(20)->Arg(100)->Arg(499)->Unit(benchmark::kMicrosecond);

// nachZeichnen: each evaluation comes right after a replay of the sheet (not
// timed), as it does on a redraw, where Qt's painting went before.
void auswertungMessen(benchmark::State& state, bool nachZeichnen)
{
    // The columns a graph samples on this sheet: unit 1, origin 0, no size steps.
    const kx::Spalten sp = kx::kurvenSpalten(1, 0, 0, std::nullopt);
    std::vector<double> spalten;
    for (long long i = 0; i <= sp.letzte; ++i)
        spalten.push_back(sp.x(i));
    std::vector<kx::TermMaschine> maschinen(20);
    for (int i = 0; i < 20; ++i)
        maschinen[std::size_t(i)].vorbereiten(kTerme[i]);
    std::vector<double> xy(spalten.size());
    if (nachZeichnen)
        blattAufbauen();
    for (auto _ : state) {
        if (nachZeichnen) {
            state.PauseTiming();
            kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
            state.ResumeTiming();
        }
        for (kx::TermMaschine& m : maschinen) {
            std::copy(spalten.begin(), spalten.end(), xy.begin());
            m.werte(xy);
            benchmark::DoNotOptimize(xy.data());
        }
    }
}
void Auswertung(benchmark::State& state) { auswertungMessen(state, false); }
BENCHMARK(Auswertung)->Unit(benchmark::kMicrosecond);
void AuswertungNachZeichnen(benchmark::State& state) { auswertungMessen(state, true); }
BENCHMARK(AuswertungNachZeichnen)->Unit(benchmark::kMicrosecond);

// The same with one mode-1 call per column, as graphs were drawn before
// blocks were evaluated at once.
void auswertungModus1Messen(benchmark::State& state, bool nachZeichnen)
{
    const kx::Spalten sp = kx::kurvenSpalten(1, 0, 0, std::nullopt);
    std::vector<kx::TermMaschine> maschinen(20);
    for (int i = 0; i < 20; ++i)
        maschinen[std::size_t(i)].vorbereiten(kTerme[i]);
    if (nachZeichnen)
        blattAufbauen();
    QImage fenster(200, 100, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (nachZeichnen) {
            // The replay, and then Qt's own antialiased painting, as a
            // window shows the picture and its texts.
            state.PauseTiming();
            kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
            QPainter maler(&fenster);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.drawLine(QPointF(3.3, 4.1), QPointF(190.7, 95.2));
            maler.drawText(QPointF(10, 50), QStringLiteral("f(x) = x^2"));
            maler.end();
            state.ResumeTiming();
        }
        for (kx::TermMaschine& m : maschinen) {
            for (long long i = 0; i <= sp.letzte; ++i) {
                bool fehler = false;
                benchmark::DoNotOptimize(m.wert(sp.x(i), false, fehler));
            }
        }
    }
}
void AuswertungModus1(benchmark::State& state) { auswertungModus1Messen(state, false); }
BENCHMARK(AuswertungModus1)->Unit(benchmark::kMicrosecond);
void AuswertungModus1NachZeichnen(benchmark::State& state) { auswertungModus1Messen(state, true); }
BENCHMARK(AuswertungModus1NachZeichnen)->Unit(benchmark::kMicrosecond);


} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    const double w = sammler.zeit("Wiedergabe"), a = sammler.zeit("Auswertung");
    if (!std::isnan(w) && !std::isnan(a))
        std::printf("\nreplay %.1f us, bare evaluation %.1f us, ratio %s (median [quartiles] of the pairwise "
                    "ratios; aim: 2 or less)\n",
                    w, a, sammler.verhaeltnis("Wiedergabe", "", "Auswertung").text().c_str());
    std::printf("bare evaluation right after a replay %.1f us; against it alone: %s (aim: 1.1 or less)\n",
                sammler.zeit("AuswertungNachZeichnen"),
                sammler.verhaeltnis("AuswertungNachZeichnen", "", "Auswertung").text().c_str());
    std::printf("bare evaluation point by point (mode 1) %.1f us; replay against it: %s\n",
                sammler.zeit("AuswertungModus1"),
                sammler.verhaeltnis("Wiedergabe", "", "AuswertungModus1").text().c_str());
    std::printf("point by point right after a replay and Qt's painting %.1f us; against it alone: %s\n",
                sammler.zeit("AuswertungModus1NachZeichnen"),
                sammler.verhaeltnis("AuswertungModus1NachZeichnen", "", "AuswertungModus1").text().c_str());
    const double ks = sammler.zeit("Koordinatensystem");
    std::printf("replay per graph, the coordinate system (%.1f us) taken off:\n", ks);
    for (int n : {1, 20, 100, 499}) {
        const kxbench::Streuung z = sammler.zeitStreuung("WiedergabeN", std::to_string(n));
        if (z.anzahl == 0)
            continue;
        kxbench::Streuung je = z;
        for (double* v : {&je.median, &je.q1, &je.q3})
            *v = (*v - ks) / n;
        std::printf("  %3d graphs: %8.1f us in all, %s us per graph\n", n, z.median, je.text("%.2f").c_str());
    }
    return 0;
}
