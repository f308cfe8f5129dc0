#pragma once
// Reading back the older settings record "Farben.txt" that FarbenSchreiben
// (shell/Farben.h) writes, followed by the user constants.
#include "common/Dateizugriff.h"
#include "shell/ShellZustand.h"

namespace kx {

// Reads "Farben.txt" from the work folder into the state: line 1 becomes
// profilPfad, line 8 menueFlags, lines 9 to 173 their settings (the paint
// command of line 40 up to its first comma), then the user constants are
// read with KonstantenLesen. The first failure ends the reading: a missing
// file, a missing line or a line that is not the number it should be; what
// was read before keeps its new value, and after a failure in the record the
// constants are not read. Returns why it stopped, Keiner on success.
Dateigrund FarbenLesen(ShellZustand& z = shellZustand());

} // namespace kx
