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
#include "graph3d/Komplexterm.h"
#include "kartenvergleich.h"

#include <cmath>
#include <complex>
#include <string>

namespace {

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
    // The term as the map window stores it; the renderer may rewrite its
    // argument, so each pass takes a copy.
    const std::string gespeichert = kx::komplexTermLesen(QString::fromUtf8(t.text))->kartentext();
    for (auto _ : state) {
        std::string term = gespeichert;
        kx::KomplexHoehenlinienZeichnen(term, 1, 1, 0, 0, -6.5, 6.5, -8, 8, 0, 0, 1, tief.r, tief.g, tief.b, s.r,
                                        s.g, s.b, zmin, zmax, 0, 1);
        benchmark::DoNotOptimize(kxbench::kartenCanvas->bild().constBits());
    }
}
BENCHMARK(Karte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same samples and boxes with the compiled term.
void Lambda(benchmark::State& state)
{
    kxbench::karteKompiliert(state, terme[state.range(0)].f, tief, hoch, zmin, zmax);
}
BENCHMARK(Lambda)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> texte;
    for (const Term& t : terme)
        texte.push_back(t.text);
    return kxbench::kartenVergleich(argc, argv, texte, "5 or less");
}
