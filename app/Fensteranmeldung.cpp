/*
 * Enters the windows of every subsystem, one registration call each, and then the record kinds;
 * the kind registrations stand apart in alleArtenEintragen, which the benchmarks also call on its
 * own before loading or drawing sheets.
 */
#include "Fensteranmeldung.h"

#include "algebra/AlgebraFenster.h"
#include "analysis/AnalyseFenster.h"
#include "animations/AnimationsFenster.h"
#include "complex/KomplexFenster.h"
#include "curves/KurvenFenster.h"
#include "geometry/GeometrieFenster.h"
#include "graph3d/Graph3dFenster.h"
#include "models3d/ModellFenster.h"
#include "settings/EinstellungsFenster.h"
#include "sheets/BlattFenster.h"
#include "shell/ShellFenster.h"
#include "termui/TermFenster.h"

namespace kx {

void alleFensterEintragen()
{
    shellFensterEintragen();
    termFensterEintragen();
    blattFensterEintragen();
    analyseFensterEintragen();
    kurvenFensterEintragen();
    graph3dFensterEintragen();
    komplexFensterEintragen();
    algebraFensterEintragen();
    geometrieFensterEintragen();
    modellFensterEintragen();
    animationsFensterEintragen();
    einstellungsFensterEintragen();
    alleArtenEintragen();
}

void alleArtenEintragen()
{
    // Each call registers one subsystem's kinds, in the same relative order as their windows
    // above.
    analyseArtenEintragen();
    kurvenArtenEintragen();
    graph3dArtenEintragen();
    komplexArtenEintragen();
}

} // namespace kx
