#pragma once
namespace kx {
// Enters the windows of the term language into the window registry.
void termFensterEintragen();
}
