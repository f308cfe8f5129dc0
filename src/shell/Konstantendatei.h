#pragma once
// The file "NeuFunktion.txt" that keeps the ten user constants and auxiliary
// functions (20 lines: name, then definition, for the slots 1 to 10). The
// window that edits them lives with the settings. The start-up takes the
// constants from the profile alone; the file is read by the colour settings
// record.
#include "common/Dateizugriff.h"
#include "shell/ShellZustand.h"

#include <QString>
#include <string>
#include <vector>

namespace kx {

inline constexpr const char* konstantenDateiName = "NeuFunktion.txt";
inline constexpr int konstantenZeilenAnzahl = 20;

// The 20 lines (cp1252, without line ends) of the slots of the state.
std::vector<std::string> konstantenZeilen(const ShellZustand& z = shellZustand());
// Where the file lies in the work folder.
QString konstantenDatei();

// Reads "NeuFunktion.txt" into the ten slots, line by line. A missing file,
// one of fewer than 20 lines or one that holds more than the file can is a
// failure (the reason is returned); the slots read before a missing line keep
// their new values.
Dateigrund KonstantenLesen(ShellZustand& z = shellZustand());

} // namespace kx
