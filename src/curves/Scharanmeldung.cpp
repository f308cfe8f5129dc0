/*
 * Registers the window factories of Form44, Form77, anit and dynamik and the renderer and cost of
 * "FREIHE" records. scharFensterBauen replaces only the factory of a known entry; an unknown name
 * gets a new entry with the given title.
 */
#include "curves/Scharanmeldung.h"

#include "curves/Form44.h"
#include "curves/Form77.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "curves/Funktionsreihe.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// A window entered over its placeholder, or as a new entry.
void scharFensterBauen(const char* name, const char* titel, std::function<QWidget*()> fabrik)
{
    Fensterregister& reg = Fensterregister::instanz();
    const QString n = QString::fromUtf8(name);
    // The given title is used only for a new entry; a known entry keeps its own title.
    Fenstereintrag e = reg.bekannt(n) ? *reg.eintrag(n) : Fenstereintrag{n, QString::fromUtf8(titel), {}, {}, {}, {}};
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void scharFensterEintragen()
{
    scharFensterBauen("Form44", "y = f(t,x)", [] { return new Form44; });
    scharFensterBauen("Form77", "Fkt.reihe", [] { return new Form77; });
    scharFensterBauen("anit", "Animation y = f(t,x)", [] { return new anit; });
    scharFensterBauen("dynamik", "y = f(x,a,b,c,d)", [] { return new dynamik; });
}

void scharArtenEintragen()
{
    // The cost of each record is counted by funktionsreiheObjektKosten.
    Artregister::instanz().artEintragen(Objektart::FREIHE, funktionsreiheWiedergeben,
                                        Artkosten::gezaehlt(funktionsreiheObjektKosten));
}

} // namespace kx
