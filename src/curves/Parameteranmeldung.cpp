/*
 * Registers the window factories of Form68, polar and Form31 and the renderer and cost of sequence
 * and series records. parameterFensterBauen replaces only the factory of a known entry; an unknown
 * name gets a new entry that uses the name as its title.
 */
#include "curves/Parameteranmeldung.h"

#include "curves/Folgen.h"
#include "curves/Form31.h"
#include "curves/Form68.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// A window entered over its placeholder.
void parameterFensterBauen(const char* name, std::function<QWidget*()> fabrik)
{
    Fensterregister& reg = Fensterregister::instanz();
    const QString n = QString::fromUtf8(name);
    // A known entry keeps its title and other fields; a new one uses the name as both its key and
    // its title.
    Fenstereintrag e = reg.bekannt(n) ? *reg.eintrag(n) : Fenstereintrag{n, n, {}, {}, {}, {}};
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void parameterFensterEintragen()
{
    parameterFensterBauen("Form68", [] { return new Form68; });
    parameterFensterBauen("polar", [] { return new polar; });
    parameterFensterBauen("Form31", [] { return new Form31; });
}

void parameterArtenEintragen()
{
    // Both kinds share one renderer and one counted cost.
    for (const QString& art : {Objektart::FOLGE, Objektart::REIHE})
        Artregister::instanz().artEintragen(art, folgeWiedergeben, Artkosten::gezaehlt(folgeObjektKosten));
}

} // namespace kx
