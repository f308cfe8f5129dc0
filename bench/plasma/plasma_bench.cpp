// What the plasma run costs against the bare displacement: the window's run
// at N = 1024 (column by column into a QImage's buffer, with the refresh
// callback that fires at most every 30 ms) against a tight loop that does the
// same displacement with the same random source into a uint32_t buffer. Both
// start from the same seed, so the pictures must come out equal; the summary
// gives the ratio run / loop (aim: 2 or less).
#include "common/Zufall.h"
#include "complex/Form65.h"
#include "complex/Plasma.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int N = 1024;
const kx::Fraktalfarben farben{0, 0, 128, 255, 255, 0, false};

// A fixed sequence, restarted before each picture.
std::uint64_t zustand = 1;
void saeen()
{
    zustand = 0x9E3779B97F4A7C15ull;
    kx::setzeZufallsquelle([] {
        zustand = zustand * 6364136223846793005ull + 1442695040888963407ull;
        return double(zustand >> 11) * (1.0 / 9007199254740992.0);
    });
}

void laufImBild(QImage& bild, int& auffrischungen)
{
    saeen();
    kx::Plasmalauf lauf(N, {reinterpret_cast<std::uint32_t*>(bild.bits()), bild.width(), bild.height(),
                            bild.bytesPerLine() / 4},
                        farben);
    kx::Auffrischtakt takt([&] { ++auffrischungen; });
    lauf.ganz([&] { takt(); });
}

void schleife(std::vector<std::uint32_t>& p, std::vector<double>& h)
{
    saeen();
    const int w = N + 1;
    std::fill(h.begin(), h.end(), 0.0);
    h[0] = h[size_t(N)] = h[size_t(N) * w] = h[size_t(N) * w + N] = 160;
    auto setzen = [&](int u, int v, double m, int d) {
        const double x = std::clamp(m + kx::zufall(3, d / 2.0), 120.0, 200.0);
        h[size_t(u) * w + v] = x;
        if (u < N && v < N)
            p[size_t(u) * N + v] = kx::plasmaFarbe(x, farben);
    };
    for (int d = N; d > 1.2; d /= 2) {
        const int hd = d / 2;
        for (int v = 0; v <= N; v += d)
            for (int u = hd; u <= N; u += d)
                setzen(u, v, (h[size_t(u - hd) * w + v] + h[size_t(u + hd) * w + v]) / 2, d);
        for (int v = hd; v <= N; v += d)
            for (int u = 0; u <= N; u += d)
                setzen(u, v, (h[size_t(u) * w + v - hd] + h[size_t(u) * w + v + hd]) / 2, d);
        for (int v = hd; v <= N; v += d)
            for (int u = hd; u <= N; u += d)
                setzen(u, v,
                       (h[size_t(u - hd) * w + v] + h[size_t(u + hd) * w + v] + h[size_t(u) * w + v - hd]
                        + h[size_t(u) * w + v + hd]) / 4,
                       d);
    }
    for (int v = 1; v < N; ++v)
        for (int u = 1; u < N; ++u)
            p[size_t(u) * N + v] = kx::plasmaFarbe(h[size_t(u) * w + v], farben);
}

void PlasmaLauf(benchmark::State& state)
{
    QImage bild(N, N, QImage::Format_RGB32);
    int auffrischungen = 0;
    for (auto _ : state) {
        laufImBild(bild, auffrischungen);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void PlasmaReferenz(benchmark::State& state)
{
    std::vector<std::uint32_t> p(size_t(N) * N);
    std::vector<double> h(size_t(N + 1) * (N + 1));
    for (auto _ : state) {
        schleife(p, h);
        benchmark::DoNotOptimize(p.data());
    }
}

BENCHMARK(PlasmaLauf)->Unit(benchmark::kMillisecond);
BENCHMARK(PlasmaReferenz)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QImage bild(N, N, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    int auffrischungen = 0;
    laufImBild(bild, auffrischungen);
    std::vector<std::uint32_t> p(size_t(N) * N, 0xFFFFFFFFu);
    std::vector<double> h(size_t(N + 1) * (N + 1));
    schleife(p, h);
    for (int y = 0; y < N; ++y)
        if (std::memcmp(bild.constScanLine(y), p.data() + size_t(y) * N, size_t(N) * 4) != 0) {
            std::fprintf(stderr, "plasma: run and loop differ in row %d\n", y);
            return 1;
        }
    std::printf("plasma: pictures equal, %d refreshes in one run\n", auffrischungen);

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    const double tk = sammler.zeit("PlasmaLauf"), tr = sammler.zeit("PlasmaReferenz");
    if (!std::isnan(tk) && !std::isnan(tr))
        std::printf("Plasma: run %.1f ms, loop %.1f ms, ratio %s\n", tk, tr,
                    sammler.verhaeltnis("PlasmaLauf", "", "PlasmaReferenz").text().c_str());
    return 0;
}
