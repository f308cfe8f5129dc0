#pragma once
// One fuzz input as each of the two settings files of the work folder: the
// user constants "NeuFunktion.txt" and the older colour record "Farben.txt"
// (read with the constants the program writes beside it). The rules: a
// refused file names its reason; the constants file written back holds the
// lines read; the colour record written back reads to the same settings.
// The work is counted: the bytes written, the input as each file and what
// is written back, stay within the input three times and the fixed lines of
// the two files, so that the harness's time limit only catches a hang.
// Used by the fuzz harness and by the test that replays the kept inputs; both
// work in the work folder (KURVANIX_HOME).
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "settings/Farbendatei.h"
#include "shell/Farben.h"
#include "shell/Konstantendatei.h"
#include "shell/Profil.h"
#include "schreibzaehler.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

namespace farben {

// What the two files write besides the lines of the input: the line ends
// the constants file is filled up with, the program's own constants written
// beside the colour record and the colour record written back, each of a
// few short lines.
inline constexpr std::size_t ohneEingabe = 1024;

inline kx::ShellZustand standard()
{
    kx::ShellZustand z;
    kx::standardProfilSetzen(z);
    return z;
}

inline bool konstantenPruefen(std::string_view bytes)
{
    if (kx::dateiSchreiben(kx::konstantenDatei(), bytes) != kx::Dateigrund::Keiner)
        return false;
    kx::ShellZustand z = standard();
    if (kx::KonstantenLesen(z) != kx::Dateigrund::Keiner)
        return true;
    std::vector<std::string> gelesen = kx::splitLines(bytes);
    gelesen.resize(size_t(kx::konstantenZeilenAnzahl));
    const std::vector<std::string> zeilen = kx::konstantenZeilen(z);
    if (zeilen != gelesen || !kx::writeLines(kx::konstantenDatei(), zeilen))
        return false;
    kx::ShellZustand wieder = standard();
    return kx::KonstantenLesen(wieder) == kx::Dateigrund::Keiner && kx::konstantenZeilen(wieder) == zeilen;
}

inline bool farbenPruefen(std::string_view bytes)
{
    const QString pfad = kx::imArbeitsordner(QString::fromLatin1(kx::farbenDateiName));
    if (kx::dateiSchreiben(pfad, bytes) != kx::Dateigrund::Keiner
        || !kx::writeLines(kx::konstantenDatei(), kx::konstantenZeilen(standard())))
        return false;
    kx::ShellZustand z = standard();
    if (kx::FarbenLesen(z) != kx::Dateigrund::Keiner)
        return true;
    const std::vector<std::string> zeilen = kx::farbenZeilen(z);
    if (!kx::FarbenSchreiben(z))
        return false;
    kx::ShellZustand wieder = standard();
    return kx::FarbenLesen(wieder) == kx::Dateigrund::Keiner && kx::farbenZeilen(wieder) == zeilen;
}

} // namespace farben

inline bool farbenEingabePruefen(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    QFile::remove(kx::imArbeitsordner(QString::fromLatin1(kx::farbenDateiName)));
    const Schreibzaehler geschrieben;
    return farben::konstantenPruefen(bytes) && farben::farbenPruefen(bytes)
           && geschrieben.bytes() <= 3 * groesse + farben::ohneEingabe;
}

} // namespace kxfuzz
