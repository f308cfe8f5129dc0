#pragma once
// Registers the windows of interpolation, value tables, statistics and
// probability distributions, and the renderers of their record kinds.
namespace kx {

void statistikFensterEintragen();

} // namespace kx
