/*
 * Enters into the shared window register, by name, a factory that creates each algebra window.
 * Form60 also gets an entry with its title when none exists yet, before its factory is set. The
 * names here are the keys by which the register knows these windows.
 */
#include "algebra/AlgebraFenster.h"

#include "algebra/Form12.h"
#include "algebra/Form16.h"
#include "algebra/Form3.h"
#include "algebra/Form35.h"
#include "algebra/Form54.h"
#include "algebra/Form60.h"
#include "algebra/Form8.h"
#include "algebra/Form9.h"
#include "algebra/Matrix.h"
#include "algebra/form51.h"
#include "algebra/kubik.h"
#include "algebra/polydiv.h"
#include "shell/Fensterregister.h"

namespace kx {

void algebraFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form35"), [] { return new Form35; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form8"), [] { return new Form8; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Matrix"), [] { return new Matrix; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("form51"), [] { return new form51; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("polydiv"), [] { return new polydiv; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form9"), [] { return new Form9; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form54"), [] { return new Form54; });
    // The factorisation modulo m takes the place of the stand-in that the
    // polynomial window enters for it, whichever is entered first.
    Fensterregister& reg = Fensterregister::instanz();
    // Only when no entry exists is a new one made, with the title and empty remaining fields; an
    // existing entry keeps its fields.
    if (!reg.bekannt(QStringLiteral("Form60")))
        reg.eintragen({QStringLiteral("Form60"), QStringLiteral("Polynomzerlegung in (Z/m):"), {}, {}, {}, {}});
    // Set whether the entry was made here or already existed.
    reg.fabrikEintragen(QStringLiteral("Form60"), [] { return new Form60; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form3"), [] { return new Form3; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form16"), [] { return new Form16; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form12"), [] { return new Form12; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("kubik"), [] { return new kubik; });
}

} // namespace kx
