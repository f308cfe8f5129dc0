/*
 * Registers the 3D model windows with the window registry: DreiF, form18 and baukasten through
 * factories that create each window under its name, and Form87 through a ready entry with its
 * title.
 */
#include "models3d/ModellFenster.h"

#include "models3d/Baukasten.h"
#include "models3d/BaukastenForm87.h"
#include "models3d/DreiF.h"
#include "models3d/form18.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

namespace kx {

void modellFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("DreiF"), [] { return new DreiF; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("form18"), [] { return new form18; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("baukasten"), [] { return new baukasten; });
    Fensterregister::instanz().eintragen(eintragVon<Form87>("Form87", "Umrechnen von Ebenengleichungen"));
}

} // namespace kx
