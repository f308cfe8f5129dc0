#pragma once
// The work folder: what the system calls "the current directory".
#include <QString>

namespace kx {

// $KURVANIX_HOME when set, else the per-user data folder.
QString arbeitsordner();
// Creates the work folder, copies the shipped data files (from dataDir, or
// from the data folder beside the program when empty) where they are missing,
// and makes it the process's current directory. False when it cannot be made.
bool arbeitsordnerEinrichten(const QString& dataDir = QString());
// Path of a file in the work folder.
QString imArbeitsordner(const QString& name);
// Finds a file case-insensitively in a folder (first exact, then any case);
// returns the full path, or an empty text when there is none.
QString dateiOhneGrossKlein(const QString& ordner, const QString& name);

// 1 when a file of that path (relative to the current directory or absolute)
// can be opened for reading, else 0: a missing file, the empty name, a folder
// and an unreadable file all give 0. Nothing is created or changed.
int DateiVorhanden(const QString& pfad);

} // namespace kx
