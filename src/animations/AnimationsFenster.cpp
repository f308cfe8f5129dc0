#include "animations/AnimationsFenster.h"

#include "animations/Form57.h"
#include "animations/Modellgalerie.h"
#include "animations/anisin.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

namespace kx {

void animationsFensterEintragen()
{
    Fensterregister& r = Fensterregister::instanz();
    r.fabrikEintragen(QStringLiteral("Form57"), [] { return new Form57; });
    r.fabrikEintragen(QStringLiteral("anisin"), [] { return new anisin; });
    // Nothing in the program opens the galleries: they have no menu entry.
    r.eintragen(eintragVon<AnimaSvg>("AnimaSvg", " Animierte Grafik/ 3D-Modelle"));
    r.eintragen(eintragVon<AnimaVrml>("AnimaVrml", "Bewegbare 3D - Modelle"));
}

} // namespace kx
