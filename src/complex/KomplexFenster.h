#pragma once
// Registers the windows of the complex numbers and quaternions, and apart
// from them their record kinds.
namespace kx {

void komplexFensterEintragen();
// The record kinds "KOMPLEX", "KLINIE" and "DDKOMPLEX", with renderer and
// cost.
void komplexArtenEintragen();

} // namespace kx
