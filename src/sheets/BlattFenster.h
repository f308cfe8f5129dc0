#pragma once
namespace kx {
// Enters the sheet windows and the sheet panel into the window registry.
void blattFensterEintragen();
}
