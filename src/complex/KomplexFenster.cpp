#include "complex/KomplexFenster.h"

#include "complex/Form79.h"
#include "complex/Fraktalm.h"
#include "complex/Komplexpfeile.h"
#include "complex/Quaternionen.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

void fensterEintragen(const QString& name, const QString& titelEn, std::function<QWidget*()> fabrik)
{
    Fensterregister& reg = Fensterregister::instanz();
    Fenstereintrag e;
    if (const Fenstereintrag* alt = reg.eintrag(name))
        e = *alt;
    e.name = name;
    if (!titelEn.isEmpty())
        e.titelEn = titelEn;
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void komplexFensterEintragen()
{
    fensterEintragen(QStringLiteral("Form79"), QString(), [] { return new Form79; });
    fensterEintragen(QStringLiteral("Quaternionen"), QStringLiteral("Ouaternions"), [] { return new Quaternionen; });
    fensterEintragen(QStringLiteral("Fraktalm"), QString(), [] { return new Fraktalm; });
    Artregister::instanz().standardEintragen(Objektart::KOMPLEX, komplexeZahlenWiedergeben);
}

} // namespace kx
