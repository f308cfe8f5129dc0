#include "settings/EinstellungsFenster.h"

#include "settings/nutzerprof.h"
#include "settings/struk.h"
#include "shell/Fensterregister.h"

namespace kx {

void einstellungsFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("nutzerprof"), [] { return new nutzerprof; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("struk"), [] { return new struk; });
}

} // namespace kx
