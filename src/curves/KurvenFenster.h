#pragma once
// Registers the windows and record kinds of curve families, parametric and
// polar curves, series, interpolation and statistics.
namespace kx {

void kurvenFensterEintragen();

} // namespace kx
