#pragma once
// Registers the parametric and polar curve windows, the sequence window and
// the renderer of "FOLGE" and "REIHE" records.
namespace kx {

void parameterFensterEintragen();
// The record kinds "FOLGE" and "REIHE" alone, with renderer and cost.
void parameterArtenEintragen();

} // namespace kx
