#include "Fensteranmeldung.h"

#include "algebra/AlgebraFenster.h"
#include "analysis/AnalyseFenster.h"
#include "complex/KomplexFenster.h"
#include "curves/KurvenFenster.h"
#include "graph3d/Graph3dFenster.h"
#include "settings/EinstellungsFenster.h"
#include "sheets/BlattFenster.h"
#include "shell/ShellFenster.h"
#include "term/fenster/TermFenster.h"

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
    einstellungsFensterEintragen();
}

} // namespace kx
