#include "models3d/ModellFenster.h"

#include "models3d/DreiF.h"
#include "models3d/form18.h"
#include "shell/Fensterregister.h"

namespace kx {

void modellFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("DreiF"), [] { return new DreiF; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("form18"), [] { return new form18; });
}

} // namespace kx
