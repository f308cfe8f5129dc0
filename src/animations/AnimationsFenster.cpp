/*
 * Registers the animation windows with the single Fensterregister. Six are registered as factories
 * that build the window on request. Four are registered as entries that eintragVon makes from an
 * object name and a window title.
 */
#include "animations/AnimationsFenster.h"

#include "animations/AniStamm.h"
#include "animations/AnimaInt.h"
#include "animations/DQuot.h"
#include "animations/Form57.h"
#include "animations/Form6.h"
#include "animations/Form69.h"
#include "animations/Modellgalerie.h"
#include "animations/Stamm.h"
#include "animations/anisin.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

namespace kx {

void animationsFensterEintragen()
{
    Fensterregister& r = Fensterregister::instanz();
    // Each factory lambda creates a new window with new and no parent each time the registry calls
    // it.
    r.fabrikEintragen(QStringLiteral("DQuot"), [] { return new DQuot; });
    r.fabrikEintragen(QStringLiteral("AnimaInt"), [] { return new AnimaInt; });
    r.fabrikEintragen(QStringLiteral("Stamm"), [] { return new Stamm; });
    r.fabrikEintragen(QStringLiteral("Form57"), [] { return new Form57; });
    r.fabrikEintragen(QStringLiteral("anisin"), [] { return new anisin; });
    r.fabrikEintragen(QStringLiteral("Form69"), [] { return new Form69; });
    // Nothing in the program opens these windows: they are registered by
    // name only and have no menu entry.
    r.eintragen(eintragVon<AniStamm>("AniStamm", "Stammfunkion"));
    r.eintragen(eintragVon<AnimaSvg>("AnimaSvg", " Animierte Grafik/ 3D-Modelle"));
    r.eintragen(eintragVon<AnimaVrml>("AnimaVrml", "Bewegbare 3D - Modelle"));
    r.eintragen(eintragVon<Form6>("Form6", "Trainer: Aufgaben erstellen"));
}

} // namespace kx
