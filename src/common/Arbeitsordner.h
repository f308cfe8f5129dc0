#pragma once
// The work folder: what the system calls "the current directory".
#include "common/Dateizugriff.h"

#include <QString>

#include <vector>

namespace kx {

// $KURVANIX_HOME when set, else the per-user data folder.
QString arbeitsordner();

// A shipped file that could not be copied into the work folder: its name
// relative to the data folder, and why.
struct Kopierfehler {
    QString datei;
    Dateigrund grund = Dateigrund::Keiner;
};

struct Arbeitsordnerstand {
    // The folder exists and is the process's current directory.
    bool bereit = false;
    // Why it is not: the folder could not be made, or not entered.
    Dateigrund grund = Dateigrund::Keiner;
    // The shipped files that are missing in it, in the data folder's order.
    std::vector<Kopierfehler> nichtKopiert;
};

// Creates the work folder, copies the shipped data files (from dataDir, or
// from the data folder beside the program when empty) where they are missing,
// each through the safe writer, and makes it the process's current directory.
Arbeitsordnerstand arbeitsordnerEinrichten(const QString& dataDir = QString());

// The message of a start whose copies failed: the work folder, then each file
// with its reason, in the interface language.
QString kopierfehlerText(const QString& ordner, const std::vector<Kopierfehler>& fehler, bool englisch);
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
