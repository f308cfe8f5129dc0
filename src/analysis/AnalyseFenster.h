#pragma once
namespace kx {
// Enters the windows of function analysis into the window registry.
void analyseFensterEintragen();
// Registers the record kinds of function analysis (solids of revolution,
// asymptotes, poles), each with its renderer and its cost.
void analyseArtenEintragen();
}
