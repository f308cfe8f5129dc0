#pragma once
namespace kx {
// Enters the windows of the 3D models and the 3D construction kit into the window
// registry, in place of their placeholders.
void modellFensterEintragen();
}
