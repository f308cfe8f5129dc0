#pragma once
namespace kx {
// Enters the windows of function analysis into the window registry.
void analyseFensterEintragen();
}
