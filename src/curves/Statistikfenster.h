#pragma once
// Registers the windows of interpolation, value tables, statistics and
// probability distributions, and the renderers of their record kinds.
namespace kx {

void statistikFensterEintragen();
// The record kinds of interpolations and distributions alone, with renderer
// and cost.
void statistikArtenEintragen();

} // namespace kx
