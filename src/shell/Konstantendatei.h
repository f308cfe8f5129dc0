#pragma once
// The file "NeuFunktion.txt" that keeps the ten user constants and auxiliary
// functions (20 lines: name, then definition, for the slots 1 to 10). The
// window that edits them lives with the settings; the start-up reads the
// file back after the profile.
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

// The part of the start-up that follows the profile: the constants that
// "S&peichern" saved take the place of the profile's. Without the file
// nothing changes; a file that cannot be read changes no slot, and the
// message (in the language of z) says which file failed and why. Empty when
// all is well.
QString konstantenBeimStartLesen(ShellZustand& z);

} // namespace kx
