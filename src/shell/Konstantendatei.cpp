#include "shell/Konstantendatei.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Profil.h"

namespace kx {

// Slots run from index 1, so index 0 of both arrays is neither written nor read; each entry passes
// through einzeilig before it is stored.
std::vector<std::string> konstantenZeilen(const ShellZustand& z)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(konstantenZeilenAnzahl);
    for (size_t i = 1; i <= 10; ++i) {
        zeilen.push_back(einzeilig(z.nutzerNamen[i]));
        zeilen.push_back(einzeilig(z.nutzerDefinitionen[i]));
    }
    return zeilen;
}

QString konstantenDatei()
{
    const QString name = QString::fromLatin1(konstantenDateiName);
    // A file whose name matches apart from letter case is taken; when none is found, the path for
    // the exact name in the work folder is returned.
    const QString gefunden = dateiOhneGrossKlein(arbeitsordner(), name);
    return gefunden.isEmpty() ? imArbeitsordner(name) : gefunden;
}

Dateigrund KonstantenLesen(ShellZustand& z)
{
    std::vector<std::string> zeilen;
    const Lesegrenze grenze{konstantenZeilenAnzahl, 8, standardLesegrenze};
    if (const Dateigrund g = zeilenLesen(konstantenDatei(), grenze, zeilen); g != Dateigrund::Keiner)
        return g;
    for (size_t i = 1; i <= 10; ++i) {
        const size_t n = 2 * (i - 1);
        if (n >= zeilen.size())
            return Dateigrund::Beschaedigt;
        z.nutzerNamen[i] = fromCp1252(zeilen[n]);
        if (n + 1 >= zeilen.size())
            return Dateigrund::Beschaedigt;
        z.nutzerDefinitionen[i] = fromCp1252(zeilen[n + 1]);
    }
    return Dateigrund::Keiner;
}

} // namespace kx
