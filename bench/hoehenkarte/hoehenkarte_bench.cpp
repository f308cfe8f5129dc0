// What a height-colour map costs: HoehenlinienZeichnen on the default map
// (x -8..8, y -6.5..6.5, 482 x 391 samples) onto an image canvas, against a
// compiled C++ lambda of the same term in the same run that computes the
// same samples, the same colour rule and writes the boxes' pixels into a
// uint32_t buffer. The summary gives both times and the ratio map / lambda
// for each term; 2 or less is the aim.
#include "graph3d/Hoehenbilder.h"
#include "kartenvergleich.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Term {
    const char* text;
    double (*f)(double x, double y);
};
const Term terme[] = {
    {"sin(x)*cos(y)", [](double x, double y) { return std::sin(x) * std::cos(y); }},
    {"(x^2-y^2)/(x^2+y^2+1)", [](double x, double y) { return (x * x - y * y) / (x * x + y * y + 1); }},
    {"sqr(abs(x*y))+x/3", [](double x, double y) { return std::sqrt(std::fabs(x * y)) + x / 3; }},
};

const kx::Farbe tief{0, 0, 255}, hoch{255, 0, 0};
constexpr double zmin = -1, zmax = 1;

void Karte(benchmark::State& state)
{
    const Term& t = terme[state.range(0)];
    const kx::Farbschritt s = kx::farbSchritt(tief, hoch, zmin, zmax);
    for (auto _ : state) {
        std::string term = t.text;
        kx::HoehenlinienZeichnen(term, 1, 1, 0, 0, -6.5, 6.5, -8, 8, 0, 0, 1, tief.r, tief.g, tief.b, s.r, s.g, s.b,
                                 zmin, zmax, 0, 1);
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
    return kxbench::kartenVergleich(argc, argv, texte, "2 or less");
}
