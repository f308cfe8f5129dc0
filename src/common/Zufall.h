#pragma once
// The shared random generator: uniform numbers in [0, 1), seeded once from
// the clock when first used. Tests put a generator of their own in its place.
#include <functional>

namespace kx {

double zufallszahl();
// Replaces the generator; an empty function brings back the seeded one.
void setzeZufallsquelle(std::function<double()> quelle);

} // namespace kx
