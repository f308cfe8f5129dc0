#pragma once
namespace kx {
// Enters the windows of the user profiles and settings into the window
// registry, in place of their placeholders.
void einstellungsFensterEintragen();
}
