/*
 * One function-local static holds the shared state; resetting assigns a default-constructed value
 * to it.
 */
#include "algebra/AlgebraZustand.h"

namespace kx {

namespace {

AlgebraZustand& speicher()
{
    static AlgebraZustand z;
    return z;
}

} // namespace

AlgebraZustand& algebraZustand()
{
    return speicher();
}

void algebraZustandZuruecksetzen()
{
    speicher() = AlgebraZustand{};
}

} // namespace kx
