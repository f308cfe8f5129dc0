/*
 * Registers six geometry windows with the shared window registry, one name each, five by factory
 * function and one by a ready-made entry.
 */
#include "geometry/GeometrieFenster.h"

#include "geometry/Form11.h"
#include "geometry/Form43.h"
#include "geometry/Form5.h"
#include "geometry/Form50.h"
#include "geometry/Form53.h"
#include "geometry/Geomet.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

namespace kx {

void geometrieFensterEintragen()
{
    // Each lambda makes a new window with new every time the registry calls it.
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form5"), [] { return new Form5; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form43"), [] { return new Form43; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form50"), [] { return new Form50; });
    // Form11 goes in through eintragen with an entry from eintragVon, not through fabrikEintragen.
    Fensterregister::instanz().eintragen(eintragVon<Form11>("Form11", "Form11"));
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form53"), form53Erzeugen);
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Geomet"), [] { return new Geomet; });
}

} // namespace kx
