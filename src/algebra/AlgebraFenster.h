#pragma once
// Registers the windows of linear algebra: the linear systems window and
// the matrix calculator.
namespace kx {

void algebraFensterEintragen();

} // namespace kx
