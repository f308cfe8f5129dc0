#pragma once
// What the windows that save and delete files ask and say: the question
// before a file is overwritten and the messages after a failed save or
// delete, in the interface language.
//
// The overwrite question itself (ueberschreibenErlaubt) and the message of a
// failed save (speichernFehlerMeldung) live beside the safe writer in
// common/Dateizugriff.h, so that the printouts below the sheets and the
// exchange with the sibling programs use them too.
#include "common/Dateizugriff.h"

#include <QString>
#include <functional>
#include <optional>

namespace kx {

// One plain file name in a listed folder: not empty, no path, no wildcard,
// neither "." nor "..".
bool einzelnerName(const QString& name);

// The file name a load takes from a name typed for files of one kind
// (endung, e.g. ".drt"): the name as typed when its extension (after its
// last ".") is that one in any case; the name with endung added when it has
// none, as saving adds it; nothing when it has another one.
std::optional<QString> ladename(const QString& name, const QString& endung);

// A file could not be loaded; its name and the reason (may be empty) follow.
Dateimeldung ladenFehlerMeldung(const QString& name, const QString& grund, bool englisch);
// A name that names no single file (with a wildcard, a path); for an empty
// or blank name, the request to enter one.
Dateimeldung ungueltigerNameMeldung(const QString& name, bool englisch);
// The same where the window adds an extension to what was typed: getippt is
// the name before the extension is added, name the file's name with it. The
// typed name is judged, so that an empty or blank one is asked for again
// rather than named as ".kst".
Dateimeldung ungueltigerNameMeldung(const QString& getippt, const QString& name, bool englisch);
// A file could not be deleted.
Dateimeldung loeschenFehlerMeldung(const QString& name, bool englisch);

} // namespace kx
