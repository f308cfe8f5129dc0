#pragma once
// What the benchmarks of height-colour maps share: the default map (x -8..8,
// y -6.5..6.5, 482 x 391 samples) drawn by a compiled height function with
// the same samples, the same colour rule and the boxes' pixels written into
// a uint32_t buffer, and a main that sets up sheet 1 as an image canvas,
// runs the benchmarks "Karte" and "Lambda" and prints both times and their
// ratio for each term.
#include "graph3d/Hoehenfarbe.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kxbench {

inline kx::BildCanvas* kartenCanvas = nullptr;

template <class Hoehe>
void karteKompiliert(benchmark::State& state, Hoehe hoehe, kx::Farbe tief, kx::Farbe hoch, double zmin, double zmax)
{
    const kx::Farbschritt s = kx::farbSchritt(tief, hoch, zmin, zmax);
    const int breite = 511, hoehePx = 421;
    std::vector<std::uint32_t> bild(size_t(breite * hoehePx), 0xFFFFFFFFu);
    const double d = 1.0 / 30;
    for (auto _ : state) {
        double vorPx = -10000, vorPy = 0;
        for (int i = 0; i < 391; ++i) {
            const double y = -6.5 + i * d;
            const double py = std::floor(240.5 - 30 * y) - 30;
            for (int j = 0; j < 482; ++j) {
                const double x = -8 - d + j * d;
                const double z = hoehe(x, y);
                const double px = std::floor(380.5 + 30 * x) - 125;
                if (std::fabs(vorPx - px) < 3 && std::fabs(py - vorPy) < 400) {
                    const kx::Farbe c = kx::Hoehenfarbe(z, zmin, tief, s);
                    const std::uint32_t rgb = 0xFF000000u | std::uint32_t(c.r << 16 | c.g << 8 | c.b);
                    const int x0 = int(px), y0 = int(py);
                    for (int yy = std::max(0, y0 - 1); yy <= std::min(hoehePx - 1, y0); ++yy)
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

// terme: the texts of the terms by benchmark argument; ziel: the aim's text.
inline int kartenVergleich(int argc, char** argv, const std::vector<const char*>& terme, const char* ziel)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::BildCanvas bild;
    bild.massstabSetzen(kx::bildMassstab(0, 0));
    kartenCanvas = &bild;
    kx::renderZustand().ziele.anmelden(1, kartenCanvas);

    Bestzeiten sammler;
    if (!laufen(argc, argv, sammler))
        return 1;

    std::printf("\n");
    for (size_t i = 0; i < terme.size(); ++i) {
        const std::string a = std::to_string(i);
        const double k = sammler.zeit("Karte", a), l = sammler.zeit("Lambda", a);
        if (std::isnan(k) || std::isnan(l))
            continue;
        std::printf("%-24s map %.2f ms, lambda %.2f ms, ratio %s (aim: %s)\n", terme[i], k, l,
                    sammler.verhaeltnis("Karte", a, "Lambda", a).text().c_str(), ziel);
    }
    return 0;
}

} // namespace kxbench
