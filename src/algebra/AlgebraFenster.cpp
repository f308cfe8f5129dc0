#include "algebra/AlgebraFenster.h"

#include "algebra/Form16.h"
#include "algebra/Form3.h"
#include "algebra/Form35.h"
#include "algebra/Matrix.h"
#include "algebra/form51.h"
#include "shell/Fensterregister.h"

namespace kx {

void algebraFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form35"), [] { return new Form35; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Matrix"), [] { return new Matrix; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("form51"), [] { return new form51; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form3"), [] { return new Form3; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form16"), [] { return new Form16; });
}

} // namespace kx
