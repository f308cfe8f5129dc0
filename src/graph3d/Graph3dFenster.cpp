#include "graph3d/Graph3dFenster.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"
#include "graph3d/Hoehenbilder.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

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
    // The 3D graph window comes with its engine; until then its name opens
    // an empty window of its caption.
    Fensterregister& reg = Fensterregister::instanz();
    if (!reg.bekannt(QStringLiteral("DreiD"))) {
        Fenstereintrag e;
        e.name = QStringLiteral("DreiD");
        e.titelDe = QStringLiteral("3D-Grafik");
        e.hilfeThema = QStringLiteral("DRAHT");
        reg.eintragen(e);
    }
    Artregister::instanz().standardEintragen(Objektart::DDGRAF, dreiDGrafikWiedergeben);
    Artregister::instanz().standardEintragen(Objektart::HLINIE, hoehenlinienWiedergeben);
}

} // namespace kx
