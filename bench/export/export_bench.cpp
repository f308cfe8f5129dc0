// What the exports of a sheet cost against drawing it: a sheet with a
// coordinate system and one graph record is drawn onto an image canvas (the
// canvas of sheet 1, no window) and exported as a TeX picture and an SVG
// drawing. The graph is a school term, or a long junk term of bytes that
// prepare to nothing, as a damaged sheet file may hold. The summary gives the
// ratio export / drawing per term; the exports should cost no more than the
// drawing (ratio 1 or less for the junk term, whose exports are nearly empty).
#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "shell/ShellZustand.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

kx::BildCanvas* canvas = nullptr;

// 471 bytes from a small alphabet of control characters, letters with
// accents (some of them the marks of user constants) and signs: nothing a
// term can be made of.
std::string junkTerm()
{
    const unsigned char alphabet[] = {0xFF, 0x0C, 0xF3, 0xD4, 0xE9, 0x80, '(', '^', 0xFF, 0x0C};
    std::string t;
    unsigned zustand = 12345;
    for (int i = 0; i < 471; ++i) {
        zustand = zustand * 1103515245u + 12345u;
        t += char(alphabet[(zustand >> 16) % sizeof alphabet]);
    }
    return t;
}

const std::string& term(int art)
{
    static const std::string schule = "x^3-3*x^2+2";
    static const std::string junk = junkTerm();
    return art == 0 ? schule : junk;
}

void blattAufbauen(int art)
{
    using namespace kx;
    blattZustandZuruecksetzen();
    renderZustandZuruecksetzen();
    ShellZustand& sh = shellZustand();
    sh.rasterArt = 2;
    renderZustand().ziele.anmelden(1, canvas);
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(1, 2);
    t.setzen(1, 1, 2, Zelle("KS"));
    const double ks[] = {1, 0, 0, 0, 0, 1};
    for (int f = 4; f <= 9; ++f)
        t.setzen(1, 1, f, Zelle(ks[f - 4]));
    t.setzen(1, 2, 2, Zelle("FX"));
    t.setzen(1, 2, 3, Zelle(fromCp1252(term(art))));
    const double fx[] = {1, 0, 0, 1, 0, 0, -8, 8, 1};
    for (int f = 4; f <= 12; ++f)
        t.setzen(1, 2, f, Zelle(fx[f - 4]));
}

void Zeichnen(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    for (auto _ : state) {
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}

void TeX(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::blattTexAufbauen(1).size());
}

void Svg(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::blattSvgAufbauen(1, 340, 15).size());
}

// Arguments: 0 the school term, 1 the junk term.
BENCHMARK(Zeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TeX)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Svg)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

    for (const char* art : {"0", "1"}) {
        const double z = sammler.zeit("Zeichnen", art), t = sammler.zeit("TeX", art), s = sammler.zeit("Svg", art);
        if (std::isnan(z) || std::isnan(t) || std::isnan(s))
            continue;
        std::printf("\n%s term: drawing %.1f us, TeX %.1f us (ratio %.2f), SVG %.1f us (ratio %.2f)",
                    *art == '0' ? "school" : "junk", z, t, t / z, s, s / z);
    }
    std::printf("\naim: the junk term's exports at a ratio of 1 or less\n");
    return 0;
}
