/*
 * Solves the right triangle by handing its stored values to rechtwinkligLoesen.
 */
#include "geometry/Rdreieck.h"

namespace kx {

bool rdreieck::berechnen()
{
    return rechtwinkligLoesen(m_);
}

} // namespace kx
