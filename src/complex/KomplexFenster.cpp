/*
 * Registers the complex windows and the record kinds of the complex pictures.
 * komplexFensterEintragen gives each window name a factory that creates the widget through
 * fensterEintragen, which merges into any entry the register already holds. komplexArtenEintragen
 * ties the kinds KOMPLEX, KLINIE and DDKOMPLEX to their renderers and costs.
 */
#include "complex/KomplexFenster.h"

#include "complex/Berg.h"
#include "complex/Form65.h"
#include "complex/Form79.h"
#include "complex/Fraktalm.h"
#include "complex/KomplexBilder.h"
#include "complex/KomplexFunktionen.h"
#include "complex/Komplexpfeile.h"
#include "complex/Quaternionen.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// The start is an earlier entry of the same name, so its other fields survive. The English title
// is replaced only when one is given, the German one is filled only while still empty, and the
// factory is always replaced. With no earlier entry and no titles given, both titles stay empty.
void fensterEintragen(const QString& name, const QString& titelEn, std::function<QWidget*()> fabrik,
                      const QString& titelDe = QString())
{
    Fensterregister& reg = Fensterregister::instanz();
    Fenstereintrag e;
    if (const Fenstereintrag* alt = reg.eintrag(name))
        e = *alt;
    e.name = name;
    if (!titelEn.isEmpty())
        e.titelEn = titelEn;
    if (e.titelDe.isEmpty())
        e.titelDe = titelDe;
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void komplexFensterEintragen()
{
    fensterEintragen(QStringLiteral("Form79"), QString(), [] { return new Form79; });
    fensterEintragen(QStringLiteral("Quaternionen"), QStringLiteral("Ouaternions"), [] { return new Quaternionen; });
    fensterEintragen(QStringLiteral("Berg"), QString(), [] { return new Berg; });
    fensterEintragen(QStringLiteral("form65"), QString(), [] { return new form65; });
    fensterEintragen(QStringLiteral("Fraktalm"), QString(), [] { return new Fraktalm; });
    fensterEintragen(QStringLiteral("funkomplex"), QString(), [] { return new funkomplex; });
    fensterEintragen(QStringLiteral("Dkomplex"), QString(), [] { return new Dkomplex; });
    fensterEintragen(QStringLiteral("kextrem"), QString(), [] { return new kextrem; },
                     QStringLiteral("Extrema f(x+yi)"));
    fensterEintragen(QStringLiteral("wertkomplex"), QString(), [] { return new wertkomplex; },
                     QStringLiteral("f(x+yi)"));
}

void komplexArtenEintragen()
{
    Artregister& arten = Artregister::instanz();
    // Six numbers drawn as points with their arrows.
    arten.artEintragen(Objektart::KOMPLEX, komplexeZahlenWiedergeben, Artkosten::fest());
    // The cost of each picture is counted by its own function, while the arrows of KOMPLEX cost a
    // fixed amount.
    arten.artEintragen(Objektart::KLINIE, komplexHoehenlinienWiedergeben, Artkosten::gezaehlt(hoehenbildKosten));
    arten.artEintragen(Objektart::DDKOMPLEX, komplexDreiDWiedergeben, Artkosten::gezaehlt(schraegbildKosten));
}

} // namespace kx
