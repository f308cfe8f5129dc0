#pragma once
namespace kx {
// Enters the windows of vectors, geometry in space, triangles and constructions into the window
// registry, in place of their placeholders.
void geometrieFensterEintragen();
}
