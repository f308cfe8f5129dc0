#include "shell/ShellFenster.h"

namespace kx {
void shellFensterEintragen() {}
}
