#pragma once
// Registers the curve family windows (Form44, anit, dynamik), the function
// series window Form77 and the renderer of "FREIHE" records.
namespace kx {
void scharFensterEintragen();
// The record kind "FREIHE" alone, with renderer and cost.
void scharArtenEintragen();
}
