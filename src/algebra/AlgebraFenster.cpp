#include "algebra/AlgebraFenster.h"

#include "algebra/Form12.h"
#include "algebra/Form35.h"
#include "algebra/Matrix.h"
#include "algebra/form51.h"
#include "algebra/kubik.h"
#include "shell/Fensterregister.h"

namespace kx {

void algebraFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form35"), [] { return new Form35; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Matrix"), [] { return new Matrix; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("form51"), [] { return new form51; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form12"), [] { return new Form12; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("kubik"), [] { return new kubik; });
}

} // namespace kx
