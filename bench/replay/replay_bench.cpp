// What drawing costs on top of evaluating: a sheet with a coordinate system
// and 20 graphs of school terms is replayed onto an image canvas (the
// canvas of sheet 1, no window), and the same 20 terms are evaluated bare at
// the same pixel columns (prepared once, then one mode-1 call per column).
// The summary gives the ratio replay / bare evaluation; 2 or less is the aim.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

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

void blattAufbauen()
{
    using namespace kx;
    blattZustandZuruecksetzen();
    ShellZustand& sh = shellZustand();
    sh.rasterArt = 2;
    sh.farbeRaster = Farbe{200, 200, 255};
    sh.farbeKoordinatensystem = Farbe{0, 0, 0};
    sh.farbeHintergrund = Farbe{255, 255, 255};
    renderZustand().ziele.anmelden(1, canvas);

    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(1, 21);
    t.setzen(1, 1, 2, Zelle("KS"));
    for (int f : {4, 9})
        t.setzen(1, 1, f, Zelle(1));
    for (int f : {5, 6, 7, 8})
        t.setzen(1, 1, f, Zelle(0));
    for (int i = 0; i < 20; ++i) {
        const int k = i + 2;
        t.setzen(1, k, 2, Zelle("FX"));
        t.setzen(1, k, 3, Zelle(kTerme[i]));
        t.setzen(1, k, 4, Zelle(1));
        for (int f : {5, 6, 8, 9})
            t.setzen(1, k, f, Zelle(0));
        t.setzen(1, k, 7, Zelle(1));
        t.setzen(1, k, 10, Zelle(-8));
        t.setzen(1, k, 11, Zelle(8));
        t.setzen(1, k, 12, Zelle(1));
        t.setzen(1, k, 15, Zelle(40 * (i % 6)));
        t.setzen(1, k, 16, Zelle(20 * (i % 10)));
        t.setzen(1, k, 17, Zelle(255 - 10 * i));
    }
}

void Wiedergabe(benchmark::State& state)
{
    blattAufbauen();
    for (auto _ : state) {
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Wiedergabe)->Unit(benchmark::kMicrosecond);

// The fixed part of the replay: the coordinate system alone.
void Koordinatensystem(benchmark::State& state)
{
    blattAufbauen();
    kx::blattZustand().blattObjekte.setzeAnzahl(1, 1);
    for (auto _ : state) {
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}
BENCHMARK(Koordinatensystem)->Unit(benchmark::kMicrosecond);

void Auswertung(benchmark::State& state)
{
    // The columns a graph samples on this sheet: unit 1, origin 0, no size steps.
    const kx::Spalten sp = kx::kurvenSpalten(1, 0, 0, std::nullopt);
    std::string leer;
    for (auto _ : state) {
        for (const char* term : kTerme) {
            std::string t = term;
            double x = -1000;
            kx::TermAuswerten(t, x, kx::Vorbereiten);
            for (long long i = 0; i <= sp.letzte; ++i) {
                x = sp.x(i);
                const double v = kx::TermAuswerten(leer, x, kx::Auswerten);
                benchmark::DoNotOptimize(v);
            }
        }
    }
}
BENCHMARK(Auswertung)->Unit(benchmark::kMicrosecond);


} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;

    kxbench::Bestzeiten sammler;
    if (!kxbench::benchmarksLaufen(argc, argv, sammler))
        return 1;

    const double w = sammler.zeit("Wiedergabe"), a = sammler.zeit("Auswertung");
    if (!std::isnan(w) && !std::isnan(a))
        std::printf("\nreplay %.1f us, bare evaluation %.1f us, ratio %.2f (aim: 2 or less)\n", w, a, w / a);
    return 0;
}
