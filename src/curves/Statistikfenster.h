#pragma once
// Registers the windows of interpolation, value tables, statistics and
// probability distributions, and apart from them their record kinds.
namespace kx {

void statistikFensterEintragen();
// The record kinds of interpolations and distributions, with renderer and
// cost.
void statistikArtenEintragen();

} // namespace kx
