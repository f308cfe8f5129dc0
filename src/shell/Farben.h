#pragma once
// The older settings record "Farben.txt": the profile path, the menu flags,
// the icon bar and sheet settings, the print scale, the paint command, the
// grid type and the 42 colours with whole-number channels. It is written
// beside the profile; nothing reads it back.
#include "shell/ShellZustand.h"

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace kx {

inline constexpr const char* farbenDateiName = "Farben.txt";
inline constexpr int farbenZeilenAnzahl = 185;

// The 185 lines (cp1252, without line ends) of the record.
std::vector<std::string> farbenZeilen(const ShellZustand& z = shellZustand());

// Writes "Farben.txt" in the work folder, replacing it only when the whole
// record could be written. On failure, fehler gets the reason.
bool FarbenSchreiben(const ShellZustand& z = shellZustand(), QString* fehler = nullptr);

// Writes the record and tells the user in a message box when that fails.
bool farbenSpeichern(QWidget* eltern = nullptr);

} // namespace kx
