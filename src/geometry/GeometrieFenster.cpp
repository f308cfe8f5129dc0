#include "geometry/GeometrieFenster.h"

#include "geometry/Form53.h"
#include "shell/Fensterregister.h"

namespace kx {

void geometrieFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form53"), form53Erzeugen);
}

} // namespace kx
