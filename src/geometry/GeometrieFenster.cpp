#include "geometry/GeometrieFenster.h"

#include "geometry/Form5.h"
#include "shell/Fensterregister.h"

namespace kx {

void geometrieFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form5"), [] { return new Form5; });
}

} // namespace kx
