/*
 * Sets up the work folder at start and reports the outcome in the interface language. If the
 * folder cannot be made, a critical box with its path and reason appears and false is returned. If
 * only some shipped files failed to copy, a warning lists them and true is still returned.
 */
#include "shell/Startordner.h"

#include "common/Arbeitsordner.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"

#include <QDir>

namespace kx {

bool arbeitsordnerBeimStart(const QString& datenordner)
{
    const Arbeitsordnerstand stand = arbeitsordnerEinrichten(datenordner);
    const bool englisch = englischeOberflaeche();
    const QString titel = QStringLiteral("Kurvanix");
    if (!stand.bereit) {
        shellMeldung(nullptr, QMessageBox::Critical, titel,
                     (englisch ? QStringLiteral("The work folder could not be created:\n")
                               : QStringLiteral("Der Arbeitsordner konnte nicht angelegt werden:\n"))
                         + QDir::toNativeSeparators(arbeitsordner()) + QLatin1Char('\n')
                         + dateigrundText(stand.grund, englisch));
        return false;
    }
    if (!stand.nichtKopiert.empty())
        shellMeldung(nullptr, QMessageBox::Warning, titel,
                     kopierfehlerText(arbeitsordner(), stand.nichtKopiert, englisch));
    return true;
}

} // namespace kx
