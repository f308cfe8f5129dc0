#pragma once
// Registers the windows of curve families, parametric and polar curves,
// series, interpolation and statistics, and apart from them their record
// kinds.
namespace kx {

void kurvenFensterEintragen();
// Registers the record kinds of this subsystem (sequences and series,
// function series, interpolations and distributions), each with its
// renderer and its cost.
void kurvenArtenEintragen();

} // namespace kx
