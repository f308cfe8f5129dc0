// What one frame of the integral-sum animation costs on top of its bare
// work: 1,000 trapezoids of x^2*sin(x) on [-8, 8] with the graph over them,
// the saved picture put back first, on sheet 1's image canvas, against a
// tight loop that copies the same picture and draws the same trapezoids
// (filled, outlined in black) and the same graph segments with one QPainter
// on a QImage of the same size, with the values from a compiled lambda
// (aim: 2 or less).
//
// Run: bench_integralsummen --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "animations/AnimaInt.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kVon = -8, kBis = 8;
constexpr int kStreifen = 1000;
const QColor kGraph(200, 0, 50);

kx::BildCanvas* canvas = nullptr;

void blattAufbauen()
{
    using namespace kx;
    blattZustandZuruecksetzen();
    BlattZustand& z = blattZustand();
    z.ansicht.blattEinheit[1] = 1;
    z.ansicht.blattStreckungY[1] = 1;
    shellZustand().farbeUntersumme = Farbe{0, 255, 128};
    renderZustand().ziele.anmelden(1, canvas);
}

void Bild(benchmark::State& state)
{
    blattAufbauen();
    canvas->loeschen();
    const QImage hintergrund = canvas->bild();
    for (auto _ : state) {
        const kx::Unterteilungssummen s = kx::unterteilungZeichnen(1, hintergrund, "x^2*sin(x)", kVon, kBis,
                                                                   kStreifen, kx::summenart::trapez, kGraph);
        benchmark::DoNotOptimize(s.trapez->absolut);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Bild)->Unit(benchmark::kMicrosecond);

void BildBar(benchmark::State& state)
{
    QImage bild(canvas->groesse(), canvas->bild().format());
    bild.fill(Qt::white);
    const QImage hintergrund = bild.copy();
    const auto f = [](double x) { return x * x * std::sin(x); };
    const double h = 1e-10 + (kBis - kVon) / kStreifen;
    std::vector<double> werte(kStreifen + 1);
    QPolygonF linie;
    QPolygonF trapez(4);
    const QColor flaeche(0, 255, 128);
    for (auto _ : state) {
        bild = hintergrund.copy();
        QPainter p(&bild);
        p.translate(-125, -30);
        double summe = 0;
        for (int k = 0; k <= kStreifen; ++k)
            werte[size_t(k)] = f(kVon + k * h);
        p.setBrush(flaeche);
        p.setPen(QColor(0, 0, 0));
        for (int k = 0; k < kStreifen; ++k) {
            const double x = kVon + k * h;
            summe += std::fabs(werte[size_t(k)] + werte[size_t(k + 1)]) / 2 * h;
            trapez[0] = QPointF(380 + 30 * x, 240);
            trapez[1] = QPointF(380 + 30 * x, 240 - 30 * werte[size_t(k)]);
            trapez[2] = QPointF(380 + 30 * (x + h), 240 - 30 * werte[size_t(k + 1)]);
            trapez[3] = QPointF(380 + 30 * (x + h), 240);
            p.drawPolygon(trapez);
        }
        linie.clear();
        for (int j = 0; j <= 480; ++j) {
            const double x = kVon + j / 30.0;
            const double y = 240 - 30 * f(x);
            if (y > -1000 && y < 2000)
                linie << QPointF(380 + 30 * x, y);
        }
        p.setPen(kGraph);
        p.drawPolyline(linie);
        p.end();
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BildBar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    std::printf("\nintegral-sum frame %.1f us, bare copy, trapezoids and polyline %.1f us, ratio %s (aim: 2 or less)\n",
                sammler.zeit("Bild"), sammler.zeit("BildBar"),
                sammler.verhaeltnis("Bild", "", "BildBar").text().c_str());
    return 0;
}
