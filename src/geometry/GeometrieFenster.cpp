#include "geometry/GeometrieFenster.h"

#include "shell/Fensterregister.h"

namespace kx {

void geometrieFensterEintragen()
{
}

} // namespace kx
