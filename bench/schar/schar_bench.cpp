// What a function series and an animation frame cost on top of their bare
// work:
// - the replay of a series record with n from 0 to 100 (101 partial sums of
//   the Fourier series sin((2n+1)x)/(2n+1)) onto sheet 1's image canvas,
//   against preparing the same 101 terms and evaluating each as one block at
//   the same pixel columns (aim: 2 or less);
// - one animation frame (the saved picture put back, y = 2.5*x^2 drawn over
//   it with the graph renderer), against a tight loop that copies the
//   picture and draws the same polyline from a compiled lambda (aim: 2 or
//   less).
//
// Run: bench_schar --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "curves/Funktionsreihe.h"
#include "curves/Hintergrundbild.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kReihe = "sin((2n+1)*x)/(2n+1)";
const kx::Reihenbereich kBereich{0, 100, 1};

kx::BildCanvas* canvas = nullptr;

// The series term as the window reads it.
const kx::GelesenerTerm& gelesen()
{
    static const kx::GelesenerTerm g = *kx::reihenTermLesen(kReihe);
    return g;
}

void blattAufbauen()
{
    using namespace kx;
    blattZustandZuruecksetzen();
    BlattZustand& z = blattZustand();
    z.ansicht.blattEinheit[1] = 1;
    z.ansicht.blattStreckungY[1] = 1;
    shellZustand().farbeParameterMin = Farbe{0, 0, 255};
    shellZustand().farbeParameterMax = Farbe{255, 0, 0};
    renderZustand().ziele.anmelden(1, canvas);
}

// The columns of a series on an unshifted sheet of unit 1.
std::vector<double> spalten()
{
    std::vector<double> x;
    for (int j = 0; j <= 480; ++j)
        x.push_back(-8 + j / 30.0);
    return x;
}

void Reihe(benchmark::State& state)
{
    blattAufbauen();
    for (auto _ : state) {
        kx::FunktionsreiheNeuZeichnen(kReihe, 1, 1, 0, 0, kBereich, 0, 0, 1);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Reihe)->Unit(benchmark::kMicrosecond);

// The sums alone, without drawing.
void ReiheSummen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::Spaltensumme(gelesen(), 1, 0, kBereich, 0).data());
}
BENCHMARK(ReiheSummen)->Unit(benchmark::kMicrosecond);

// The term texts alone.
void ReiheTerme(benchmark::State& state)
{
    for (auto _ : state)
        for (int n = 0; n <= 100; ++n)
            benchmark::DoNotOptimize(kx::reihenTerm(gelesen(), n)->data());
}
BENCHMARK(ReiheTerme)->Unit(benchmark::kMicrosecond);

void ReiheBar(benchmark::State& state)
{
    std::vector<std::string> terme;
    for (int n = 0; n <= 100; ++n)
        terme.push_back(*kx::reihenTerm(gelesen(), n));
    const std::vector<double> x = spalten();
    std::vector<double> xy(x.size()), summe(x.size());
    kx::TermMaschine m;
    for (auto _ : state) {
        std::fill(summe.begin(), summe.end(), 0.0);
        for (const std::string& t : terme) {
            m.vorbereiten(t);
            std::copy(x.begin(), x.end(), xy.begin());
            m.werte(xy);
            for (size_t j = 0; j < xy.size(); ++j)
                summe[j] += xy[j];
        }
        benchmark::DoNotOptimize(summe.data());
    }
}
BENCHMARK(ReiheBar)->Unit(benchmark::kMicrosecond);

void Bild(benchmark::State& state)
{
    blattAufbauen();
    canvas->loeschen();
    const QImage hintergrund = canvas->bild();
    const QColor farbe(200, 0, 50);
    for (auto _ : state) {
        kx::rahmenZeichnen(1, hintergrund, "2.5*x^2", farbe);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Bild)->Unit(benchmark::kMicrosecond);

void BildBar(benchmark::State& state)
{
    QImage bild(canvas->groesse(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QImage hintergrund = bild.copy();
    const auto f = [](double x) { return 2.5 * x * x; };
    const std::vector<double> x = spalten();
    QPolygonF linie;
    for (auto _ : state) {
        bild = hintergrund.copy();
        linie.clear();
        for (double v : x) {
            const double y = 240 - 30 * f(v);
            if (y > -1000)
                linie << QPointF(380 + 30 * v - 125, y - 30);
        }
        QPainter p(&bild);
        p.setPen(QColor(200, 0, 50));
        p.drawPolyline(linie);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BildBar)->Unit(benchmark::kMicrosecond);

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
    std::printf("\nseries replay %.1f us, bare 101 terms %.1f us, ratio %s (aim: 2 or less)\n",
                sammler.zeit("Reihe"), sammler.zeit("ReiheBar"),
                sammler.verhaeltnis("Reihe", "", "ReiheBar").text().c_str());
    std::printf("  of which the sums without drawing %.1f us, the 101 term texts %.1f us\n",
                sammler.zeit("ReiheSummen"), sammler.zeit("ReiheTerme"));
    std::printf("animation frame %.1f us, bare copy and polyline %.1f us, ratio %s (aim: 2 or less)\n",
                sammler.zeit("Bild"), sammler.zeit("BildBar"),
                sammler.verhaeltnis("Bild", "", "BildBar").text().c_str());
    return 0;
}
