#pragma once
// Registers the windows and the record kind of the complex numbers and
// quaternions.
namespace kx {

void komplexFensterEintragen();

} // namespace kx
