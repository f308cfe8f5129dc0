#include "curves/KurvenFenster.h"

namespace kx {

void kurvenFensterEintragen()
{
}

} // namespace kx
