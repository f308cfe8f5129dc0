#include "algebra/AlgebraFenster.h"

#include "algebra/Form35.h"
#include "algebra/Form54.h"
#include "algebra/Form8.h"
#include "algebra/Form9.h"
#include "algebra/Matrix.h"
#include "algebra/form51.h"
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
}

} // namespace kx
