#include "models3d/ModellFenster.h"

#include "shell/Fensterregister.h"

namespace kx {

void modellFensterEintragen()
{
}

} // namespace kx
