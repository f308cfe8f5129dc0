// What the colour map of a complex function costs: KomplexHoehenlinienZeichnen
// on the default map (x -8..8, y -6.5..6.5, Zmin 1, Zmax 10) onto an image
// canvas, against a compiled C++ lambda on std::complex<double> in the same
// run with the same samples, the same colour rule of |f(x + yi)| and the
// boxes' pixels written into a uint32_t buffer. "^" is std::pow in the
// lambda, as the evaluator's power costs the same pow, atan, cos and sin.
// The summary gives both times and the ratio map / lambda for each term;
// 5 or less is the aim.
#include "complex/KomplexBilder.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "shell/ShellZustand.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

kx::BildCanvas* canvas = nullptr;

using C = std::complex<double>;
struct Term {
    const char* text;
    double (*f)(double x, double y);
};
const Term terme[] = {
    {"z^3-1", [](double x, double y) { return std::abs(std::pow(C(x, y), C(3)) - 1.0); }},
    {"(z^2+1)/(z-1i)",
     [](double x, double y) { return std::abs((std::pow(C(x, y), C(2)) + 1.0) / (C(x, y) - C(0, 1))); }},
    {"exp(z)*sin(z)", [](double x, double y) { return std::abs(std::exp(C(x, y)) * std::sin(C(x, y))); }},
};

const kx::Farbe tief{0, 0, 255}, hoch{255, 0, 0};
constexpr double zmin = 1, zmax = 10;

void Karte(benchmark::State& state)
{
    const Term& t = terme[state.range(0)];
    const kx::Farbschritt s = kx::farbSchritt(tief, hoch, zmin, zmax);
    for (auto _ : state) {
        std::string term = kx::komplexKartenterm(QString::fromUtf8(t.text));
        kx::KomplexHoehenlinienZeichnen(term, 1, 1, 0, 0, -6.5, 6.5, -8, 8, 0, 0, 1, tief.r, tief.g, tief.b, s.r, s.g, s.b,
                                 zmin, zmax, 0, 1);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Karte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same samples and boxes with the compiled term.
void Lambda(benchmark::State& state)
{
    const Term& t = terme[state.range(0)];
    const kx::Farbschritt s = kx::farbSchritt(tief, hoch, zmin, zmax);
    const int breite = 511, hoehe = 421;
    std::vector<std::uint32_t> bild(size_t(breite * hoehe), 0xFFFFFFFFu);
    const double d = 1.0 / 30;
    for (auto _ : state) {
        double vorPx = -10000, vorPy = 0;
        for (int i = 0; i < 391; ++i) {
            const double y = -6.5 + i * d;
            const double py = std::floor(240.5 - 30 * y) - 30;
            for (int j = 0; j < 482; ++j) {
                const double x = -8 - d + j * d;
                const double z = t.f(x, y);
                const double px = std::floor(380.5 + 30 * x) - 125;
                if (std::fabs(vorPx - px) < 3 && std::fabs(py - vorPy) < 400) {
                    const kx::Farbe c = kx::Hoehenfarbe(z, zmin, tief, s);
                    const std::uint32_t rgb = 0xFF000000u | std::uint32_t(c.r << 16 | c.g << 8 | c.b);
                    const int x0 = int(px), y0 = int(py);
                    for (int yy = std::max(0, y0 - 1); yy <= std::min(hoehe - 1, y0); ++yy)
                        for (int xx = std::max(0, x0); xx <= std::min(breite - 1, x0 + 1); ++xx)
                            bild[size_t(yy * breite + xx)] = rgb;
                }
                vorPx = px;
                vorPy = py;
            }
        }
        benchmark::DoNotOptimize(bild.data());
    }
}
BENCHMARK(Lambda)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::BildCanvas bild;
    bild.massstabSetzen(kx::bildMassstab(0, 0));
    canvas = &bild;
    kx::renderZustand().ziele.anmelden(1, canvas);

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    std::printf("\n");
    for (int i = 0; i < 3; ++i) {
        const std::string a = std::to_string(i);
        const double k = sammler.zeit("Karte", a), l = sammler.zeit("Lambda", a);
        if (std::isnan(k) || std::isnan(l))
            continue;
        std::printf("%-24s map %.2f ms, lambda %.2f ms, ratio %s (aim: 5 or less)\n", terme[i].text, k, l,
                    sammler.verhaeltnis("Karte", a, "Lambda", a).text().c_str());
    }
    return 0;
}
