#include "sheets/BlattFenster.h"

namespace kx {
void blattFensterEintragen() {}
}
