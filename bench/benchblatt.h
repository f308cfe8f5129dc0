#pragma once
// The sheet the redraw benchmarks draw on: sheet 1 with a plain coordinate
// system (unit 1, no shifts or size steps) as object 1, its picture the
// given image canvas, and the list holding anzahl records in all; the
// caller writes objects 2 to anzahl. Also the redraw loop they time.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"

#include <benchmark/benchmark.h>

namespace kxbench {

inline kx::BlattObjekte& blattMitKoordinatensystem(kx::BildCanvas* canvas, int anzahl)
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
    t.setzeAnzahl(1, anzahl);
    t.setzen(1, 1, 2, Zelle("KS"));
    for (int f : {4, 9})
        t.setzen(1, 1, f, Zelle(1));
    for (int f : {5, 6, 7, 8})
        t.setzen(1, 1, f, Zelle(0));
    return t;
}

// Redraws sheet 1 on its picture for every iteration.
inline void blattNeuZeichnenMessen(benchmark::State& state, const kx::BildCanvas* canvas)
{
    for (auto _ : state) {
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
}

} // namespace kxbench
