/*
 * Registers the curve windows and, in a separate call, their record kinds, passing each step to
 * the parameter, statistics and family modules in that order.
 */
#include "curves/KurvenFenster.h"

#include "curves/Parameteranmeldung.h"
#include "curves/Scharanmeldung.h"
#include "curves/Statistikfenster.h"

namespace kx {

void kurvenFensterEintragen()
{
    parameterFensterEintragen();
    statistikFensterEintragen();
    scharFensterEintragen();
}

void kurvenArtenEintragen()
{
    parameterArtenEintragen();
    statistikArtenEintragen();
    scharArtenEintragen();
}

} // namespace kx
