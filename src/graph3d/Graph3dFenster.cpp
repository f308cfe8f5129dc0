/*
 * Registers the 3D windows and the two 3D object kinds at start-up. Each of DDGRAF, Form78 and
 * Form80 gets a factory in the window register through eintragen; DreiD is entered with
 * eintragVon. graph3dArtenEintragen ties DDGRAF and HLINIE records, such as those Form78 appends,
 * to their render and cost functions.
 */
#include "graph3d/Graph3dFenster.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"
#include "graph3d/Hoehenbilder.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

namespace kx {

namespace {

// Starts from an existing entry, so its other fields and any German title stay. The name and the
// factory are always replaced, and the title only when it is empty.
void eintragen(const QString& name, const QString& titel, std::function<QWidget*()> fabrik)
{
    Fensterregister& reg = Fensterregister::instanz();
    Fenstereintrag e;
    if (const Fenstereintrag* alt = reg.eintrag(name))
        e = *alt;
    e.name = name;
    if (e.titelDe.isEmpty())
        e.titelDe = titel;
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void graph3dFensterEintragen()
{
    eintragen(QStringLiteral("DDGRAF"), QStringLiteral("z=f(x,y)"), [] { return new DDGRAF; });
    eintragen(QStringLiteral("Form78"), QStringLiteral("z = f(x,y)"), [] { return new Form78; });
    eintragen(QStringLiteral("Form80"), QStringLiteral("Extrema z(x,y)"), [] { return new Form80; });
    Fensterregister::instanz().eintragen(eintragVon<DreiD>("DreiD", "3D-Grafik", "", "DRAHT"));
}

void graph3dArtenEintragen()
{
    Artregister::instanz().artEintragen(Objektart::DDGRAF, dreiDGrafikWiedergeben,
                                        Artkosten::gezaehlt(schraegbildKosten));
    Artregister::instanz().artEintragen(Objektart::HLINIE, hoehenlinienWiedergeben,
                                        Artkosten::gezaehlt(hoehenbildKosten));
}

} // namespace kx
