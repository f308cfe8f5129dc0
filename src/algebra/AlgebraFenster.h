#pragma once
// Registers the windows of algebra: the algebra window, the linear systems
// window, the window of two arbitrary equations and the matrix calculator.
namespace kx {

void algebraFensterEintragen();

} // namespace kx
