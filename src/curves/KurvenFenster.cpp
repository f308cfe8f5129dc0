#include "curves/KurvenFenster.h"

#include "curves/Parameteranmeldung.h"

namespace kx {

void kurvenFensterEintragen()
{
    parameterFensterEintragen();
}

} // namespace kx
