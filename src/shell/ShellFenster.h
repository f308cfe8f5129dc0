#pragma once
namespace kx {
// Enters the shell's windows and the placeholders of every window that a
// menu entry opens into the window registry.
void shellFensterEintragen();
}
