#pragma once
// Registers the windows and record kinds of functions of two variables.
namespace kx {

void graph3dFensterEintragen();
// The record kinds "DDGRAF" and "HLINIE" alone, with renderer and cost.
void graph3dArtenEintragen();

} // namespace kx
