/*
 * Defines termFensterEintragen with an empty body, so a call changes nothing.
 */
#include "term/fenster/TermFenster.h"

namespace kx {
void termFensterEintragen() {}
}
