#pragma once
// Registers the parametric and polar curve windows and the sequence window,
// and apart from them the kinds of "FOLGE" and "REIHE" records.
namespace kx {

void parameterFensterEintragen();
// The record kinds "FOLGE" and "REIHE", with renderer and cost.
void parameterArtenEintragen();

} // namespace kx
