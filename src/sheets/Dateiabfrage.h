#pragma once
// What the windows that save and delete files ask and say: the question
// before a file is overwritten and the messages after a failed save or
// delete, in the interface language.
#include <QString>
#include <functional>

namespace kx {

// Asks the user: title and text; true for Yes.
using Dateifrage = std::function<bool(const QString& titel, const QString& text)>;

// True when the file may be written: at once when no file of that path
// exists (or a folder stands there, which the write itself then reports);
// otherwise the overwrite question is asked, whether or not the file can be
// read. Without a question nothing is overwritten.
bool ueberschreibenErlaubt(const QString& pfad, const QString& name, const Dateifrage& frage);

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
// A name that names no single file (empty, with a wildcard).
Dateimeldung ungueltigerNameMeldung(const QString& name, bool englisch);
// A file could not be deleted.
Dateimeldung loeschenFehlerMeldung(const QString& name, bool englisch);

} // namespace kx
