// What a preview step of the 3D graph window costs: the model of
// sin(x)*cos(y) on x, y from -8 to 8 in steps of 0.16 (stopped at 9,999
// segments), turned about z step by step and drawn onto a 600 x 600 picture
// in the oblique and in the combined view; against a plain loop in the same
// run that turns the same segments by a 3 x 3 matrix, projects them and
// draws the same lines one pixel wide into a uint32_t buffer. The summary
// gives ms per step and the ratio preview / loop (median [quartiles] of the
// pairwise ratios of interleaved repetitions); 8 or less is the aim.
//
// Run: bench_drahtmodell --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "drahtgitter.h"
#include "graph3d/Streckenmodell.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

kx::Drahtmotor* motor = nullptr;
kx::BildCanvas* canvas = nullptr;

void vorschau(kx::Projektion p, int schritte)
{
    motor->ansicht().projektion = p;
    for (int i = 0; i < schritte; ++i) {
        motor->ansicht().vorschauWinkel[0] = i;
        motor->drehen(kx::Drehachse::Z, *canvas);
    }
}

// The reference: matrix, projection and a simple DDA line into a buffer.
void referenz(bool kombi, int schritte, std::vector<uint32_t>& puffer)
{
    const int n = 600;
    auto linie = [&](double ax, double ay, double bx, double by, uint32_t c) {
        // user -20..20 to pixels
        ax = (ax + 20) * n / 40;
        bx = (bx + 20) * n / 40;
        ay = (20 - ay) * n / 40;
        by = (20 - by) * n / 40;
        const double d = std::max(std::abs(bx - ax), std::abs(by - ay));
        const int k = int(d);
        const double sx = k ? (bx - ax) / k : 0, sy = k ? (by - ay) / k : 0;
        for (int j = 0; j < k; ++j) {
            const int x = int(ax + j * sx), y = int(ay + j * sy);
            if (unsigned(x) < unsigned(n) && unsigned(y) < unsigned(n))
                puffer[size_t(y) * n + size_t(x)] = c;
        }
    };
    for (int i = 0; i < schritte; ++i) {
        std::fill(puffer.begin(), puffer.end(), 0xffffffffu);
        const double t = i * 2 * 3.141592653 / 360, c = std::cos(t), s = std::sin(t);
        for (const kx::Strecke& st : motor->modell().strecken) {
            const double ax = st.a.x * c - st.a.y * s, ay = st.a.x * s + st.a.y * c;
            const double bx = st.b.x * c - st.b.y * s, by = st.b.x * s + st.b.y * c;
            const uint32_t farbe = 0xff000000u | uint32_t(st.rot << 16 | st.gruen << 8 | st.blau);
            linie(ax + 0.36 * ay, st.a.z + 0.36 * ay, bx + 0.36 * by, st.b.z + 0.36 * by, farbe);
            if (kombi)
                linie(ax + 0.36 * ay, 0.36 * ay - 8, bx + 0.36 * by, 0.36 * by - 8, farbe);
        }
    }
}

void Vorschau(benchmark::State& st)
{
    const auto p = st.range(0) ? kx::Projektion::SchraegUndDraufsicht : kx::Projektion::Schraegbild;
    for (auto _ : st)
        vorschau(p, 1);
}
BENCHMARK(Vorschau)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Referenz(benchmark::State& st)
{
    std::vector<uint32_t> puffer(600 * 600);
    for (auto _ : st) {
        referenz(st.range(0) != 0, 1, puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
}
BENCHMARK(Referenz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::Drahtmotor m;
    kx::BildCanvas c(QSize(600, 600));
    motor = &m;
    canvas = &c;
    kxbench::drahtgitterBauen(m);
    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    std::printf("\n%d segments, one step about z\n", m.modell().anzahlStrecken());
    for (const char* kombi : {"0", "1"}) {
        const double v = sammler.zeit("Vorschau", kombi), r = sammler.zeit("Referenz", kombi);
        if (std::isnan(v) || std::isnan(r))
            continue;
        std::printf("%-26s preview %.3f ms/step, reference %.3f ms/step, ratio %s (aim <= 8)\n",
                    kombi[0] == '1' ? "oblique and top view:" : "oblique view:", v, r,
                    sammler.verhaeltnis("Vorschau", kombi, "Referenz", kombi).text().c_str());
    }
    return 0;
}
