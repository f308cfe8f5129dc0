#include "animations/AnimationsFenster.h"

#include "animations/AniStamm.h"
#include "animations/AnimaInt.h"
#include "animations/DQuot.h"
#include "animations/Stamm.h"
#include "shell/Fensterregister.h"

namespace kx {

void animationsFensterEintragen()
{
    auto& reg = Fensterregister::instanz();
    reg.fabrikEintragen(QStringLiteral("DQuot"), [] { return new DQuot; });
    reg.fabrikEintragen(QStringLiteral("AnimaInt"), [] { return new AnimaInt; });
    // No menu entry opens it: it is registered by name only.
    Fenstereintrag stamm;
    stamm.name = QStringLiteral("AniStamm");
    stamm.titelDe = QStringLiteral("Stammfunkion");
    stamm.fabrik = [] { return new AniStamm; };
    reg.eintragen(stamm);
    reg.fabrikEintragen(QStringLiteral("Stamm"), [] { return new Stamm; });
}

} // namespace kx
