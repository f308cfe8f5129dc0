#pragma once
// Registers the windows and record kinds of curve families, parametric and
// polar curves, series, interpolation and statistics.
namespace kx {

void kurvenFensterEintragen();
// Registers the record kinds of this subsystem (sequences and series,
// function series, interpolations and distributions), each with its
// renderer and its cost.
void kurvenArtenEintragen();

} // namespace kx
