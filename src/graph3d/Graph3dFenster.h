#pragma once
// Registers the windows of functions of two variables, and apart from them
// their record kinds.
namespace kx {

void graph3dFensterEintragen();
// The record kinds "DDGRAF" and "HLINIE", with renderer and cost.
void graph3dArtenEintragen();

} // namespace kx
