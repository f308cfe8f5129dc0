#pragma once
// Registers the windows and the record kind of the complex numbers and
// quaternions.
namespace kx {

void komplexFensterEintragen();
// The record kinds "KOMPLEX", "KLINIE" and "DDKOMPLEX" alone, with renderer
// and cost.
void komplexArtenEintragen();

} // namespace kx
