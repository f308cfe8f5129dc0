#pragma once
// The work folder at the program's start, with what went wrong said to the
// user.
#include <QString>

namespace kx {

// Sets up the work folder (arbeitsordnerEinrichten, with the shipped files
// from datenordner, or from beside the program when empty) and says through
// the shell's message path, in the interface language, when the folder
// cannot be made or which shipped files could not be copied into it and
// why. False when the folder cannot be made.
bool arbeitsordnerBeimStart(const QString& datenordner);

} // namespace kx
