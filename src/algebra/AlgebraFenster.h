#pragma once
// Registers the windows of algebra: the algebra window, the linear systems
// window and the matrix calculator.
namespace kx {

void algebraFensterEintragen();

} // namespace kx
