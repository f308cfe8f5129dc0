#include "animations/AnimationsFenster.h"

#include "shell/Fensterregister.h"

namespace kx {

void animationsFensterEintragen()
{
}

} // namespace kx
