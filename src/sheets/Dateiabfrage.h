#pragma once
// What the windows that save and delete files ask and say: the question
// before a file is overwritten and the messages after a failed save or
// delete, in the interface language.
//
// The overwrite question itself (ueberschreibenErlaubt) lives beside the safe
// writer in common/Dateizugriff.h, so that the printouts below the sheets ask
// it too.
#include "common/Dateizugriff.h"

#include <QString>
#include <functional>

namespace kx {

// One plain file name in a listed folder: not empty, no path, no wildcard,
// neither "." nor "..".
bool einzelnerName(const QString& name);

// Title and text of a message.
struct Dateimeldung {
    QString titel;
    QString text;
};

// A file could not be saved; grund (may be empty) says why.
Dateimeldung speichernFehlerMeldung(const QString& name, const QString& grund, bool englisch);
// A file could not be loaded; its name and the reason (may be empty) follow.
Dateimeldung ladenFehlerMeldung(const QString& name, const QString& grund, bool englisch);
// A name that names no single file (with a wildcard, a path); for an empty
// or blank name, the request to enter one.
Dateimeldung ungueltigerNameMeldung(const QString& name, bool englisch);
// A file could not be deleted.
Dateimeldung loeschenFehlerMeldung(const QString& name, bool englisch);

} // namespace kx
