/*
 * Registers the settings windows with the window registry: four by a factory under their names,
 * and the colour palette by a whole entry that keeps what the registry already holds for it.
 */
#include "settings/EinstellungsFenster.h"

#include "settings/Konstante.h"
#include "settings/farbe.h"
#include "settings/frmScrollBars.h"
#include "settings/nutzerprof.h"
#include "settings/struk.h"
#include "shell/Fensterregister.h"

namespace kx {

void einstellungsFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("nutzerprof"), [] { return new nutzerprof; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("struk"), [] { return new struk; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("frmScrollBars"), [] { return new frmScrollBars; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Konstante"), [] { return new Konstante; });
    // The palette has no caption; its help topic is its own.
    Fenstereintrag palette;
    // The palette's entry starts from the one already registered under "farbe", if any, so its
    // other fields carry over; only name, help topic and factory are set before it is entered
    // again.
    if (const Fenstereintrag* alt = Fensterregister::instanz().eintrag(QStringLiteral("farbe")))
        palette = *alt;
    palette.name = QStringLiteral("farbe");
    palette.hilfeThema = QStringLiteral("QFARBE");
    palette.fabrik = [] { return new farbe; };
    Fensterregister::instanz().eintragen(palette);
}

} // namespace kx
