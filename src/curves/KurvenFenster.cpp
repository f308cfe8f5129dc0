#include "curves/KurvenFenster.h"

#include "curves/Statistikfenster.h"

namespace kx {

void kurvenFensterEintragen()
{
    statistikFensterEintragen();
}

} // namespace kx
