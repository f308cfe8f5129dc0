#include "shell/Farben.h"
#include "shell/Rueckfrage.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Profil.h"

#include <QDir>

namespace kx {

std::vector<std::string> farbenZeilen(const ShellZustand& z)
{
    // Lines 8 to 173 are the profile's items 8 to 173, in the same forms.
    const std::vector<std::string> profil = profilZeilen(z);
    const std::string null = " 0 ";

    std::vector<std::string> zeilen;
    zeilen.reserve(farbenZeilenAnzahl);
    std::string pfad = toCp1252(z.profilPfad);
    for (char& c : pfad)
        if (c == '\r' || c == '\n')
            c = ' ';
    zeilen.push_back(pfad);                                   // 1
    for (int i = 2; i <= 7; ++i)                              // 2-7
        zeilen.push_back(null);
    zeilen.insert(zeilen.end(), profil.begin() + 7, profil.begin() + 173);   // 8-173
    for (int i = 174; i <= 185; ++i)                          // 174-185
        zeilen.push_back(null);
    return zeilen;
}

bool FarbenSchreiben(const ShellZustand& z, QString* fehler)
{
    const QString datei = dateiOhneGrossKlein(arbeitsordner(), QString::fromLatin1(farbenDateiName));
    // When the lookup returns an empty string, the plain name in the work folder is used instead.
    return writeLines(datei.isEmpty() ? imArbeitsordner(QString::fromLatin1(farbenDateiName)) : datei,
                      farbenZeilen(z), fehler);
}

bool farbenSpeichern(QWidget* eltern)
{
    QString grund;
    if (FarbenSchreiben(shellZustand(), &grund))
        return true;
    const bool englisch = englischeOberflaeche();
    QString t = englisch ? QStringLiteral("The settings could not be saved.")
                         : QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.");
    t += QLatin1Char('\n') + QDir::toNativeSeparators(imArbeitsordner(QString::fromLatin1(farbenDateiName)));
    if (!grund.isEmpty())
        t += QLatin1Char('\n') + grund;
    warnen(eltern, QStringLiteral("Kurvanix"), t);
    return false;
}

} // namespace kx
