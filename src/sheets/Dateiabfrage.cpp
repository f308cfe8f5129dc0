/*
 * Checks names typed into the file windows and builds the caption and text of their error
 * messages. The messages are in English when englisch is set and in German otherwise. Each one is
 * a Dateimeldung of caption and text, with the file name quoted in the text.
 */
#include "sheets/Dateiabfrage.h"

#include "sheets/Speichneu.h"

#include <QFileInfo>

namespace kx {

bool einzelnerName(const QString& name)
{
    // A name containing a forward or a backward slash counts as a path on every platform, and a
    // blank name counts as no name at all.
    return !name.trimmed().isEmpty() && !hatPlatzhalter(name) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") && name != QLatin1String("..");
}

std::optional<QString> ladename(const QString& name, const QString& endung)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts. For endung ".drt", "kurve" and "kurve." both become "kurve.drt",
    // "KURVE.DRT" stays as typed, and "bild.png" yields nothing.
    if (punkt < 0)
        return name + endung;
    const QString eigene = name.mid(punkt);
    if (eigene == QLatin1String("."))
        return name.left(punkt) + endung;
    if (eigene.compare(endung, Qt::CaseInsensitive) == 0)
        return name;
    return std::nullopt;
}

Dateimeldung ladenFehlerMeldung(const QString& name, const QString& grund, bool englisch)
{
    // An empty reason leaves out its line, so the text then ends with the name.
    const QString zusatz = QStringLiteral("\n") + name + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund);
    if (englisch)
        return {QStringLiteral("Error while loading"), QStringLiteral("The selected file could not be opened.") + zusatz};
    return {QStringLiteral("Fehler beim Laden"),
            QStringLiteral("Die ausgewählte Datei konnte nicht geöffnet werden.") + zusatz};
}

Dateimeldung ungueltigerNameMeldung(const QString& name, bool englisch)
{
    // An empty box has no name to quote: the user is asked for one.
    if (name.trimmed().isEmpty())
        return englisch ? Dateimeldung{QStringLiteral("Save"), QStringLiteral("Please enter a file name.")}
                        : Dateimeldung{QStringLiteral("Speichern"), QStringLiteral("Bitte geben Sie einen Dateinamen ein.")};
    if (englisch)
        return {QStringLiteral("Save"), QStringLiteral("The file name ") + name
                                            + QStringLiteral(" is not valid. Please enter a single file name.")};
    return {QStringLiteral("Speichern"), QStringLiteral("Der Dateiname ") + name
                                             + QStringLiteral(" ist ungültig. Bitte geben Sie einen einzelnen "
                                                              "Dateinamen ein.")};
}

Dateimeldung ungueltigerNameMeldung(const QString& getippt, const QString& name, bool englisch)
{
    // A blank typed name is passed on as empty, so the one-name overload asks for a name instead
    // of quoting the extension alone.
    return ungueltigerNameMeldung(getippt.trimmed().isEmpty() ? QString() : name, englisch);
}

Dateimeldung loeschenFehlerMeldung(const QString& name, bool englisch)
{
    if (englisch)
        return {QStringLiteral("Error while deleting"),
                QStringLiteral("The file ") + name + QStringLiteral(" could not be deleted.")};
    return {QStringLiteral("Fehler beim Löschen"),
            QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht gelöscht werden.")};
}

} // namespace kx
