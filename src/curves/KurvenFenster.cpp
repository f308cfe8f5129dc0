#include "curves/KurvenFenster.h"

#include "curves/Parameteranmeldung.h"
#include "curves/Statistikfenster.h"

namespace kx {

void kurvenFensterEintragen()
{
    parameterFensterEintragen();
    statistikFensterEintragen();
}

} // namespace kx
