#pragma once
// The model the 3D benchmarks share: sin(x)*cos(y) on x, y from -8 to 8 in
// steps of 0.16, low blue, high red, stopped at the motor's 9,999 segments.
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"
#include "graph3d/Streckenmodell.h"

namespace kxbench {

inline void drahtgitterBauen(kx::Drahtmotor& m)
{
    kx::GitterEingaben e;
    e.eingabe = QStringLiteral("sin(x)*cos(y)");
    e.xSchritt = e.ySchritt = 0.16;
    e.tief = {0, 0, 255};
    e.hoch = {255, 0, 0};
    e.zmin = -1;
    e.zmax = 1;
    kx::DGRAF(m.modell(), e, *kx::zweiVariablenTextLesen("sin(x)*cos(y)"), m.hoechstzahl());
}

} // namespace kxbench
