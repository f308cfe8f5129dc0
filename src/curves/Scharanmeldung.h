#pragma once
// Registers the curve family windows (Form44, anit, dynamik) and the function
// series window Form77, and apart from them the kind of "FREIHE" records.
namespace kx {
void scharFensterEintragen();
// The record kind "FREIHE", with renderer and cost.
void scharArtenEintragen();
}
