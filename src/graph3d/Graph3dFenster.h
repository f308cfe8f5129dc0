#pragma once
// Registers the windows and record kinds of functions of two variables.
namespace kx {

void graph3dFensterEintragen();

} // namespace kx
