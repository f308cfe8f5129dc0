#pragma once
// One fuzz input as a notebook of the library of equations: read from its
// file, shown, saved from the display and read again; what the display shows
// survives the round trip, and a copy takes at most 100 lines. Used by the
// fuzz harness and by the test that replays the kept inputs.
#include "common/Dateizugriff.h"
#include "termui/Ordnerdatei.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kxfuzz {

inline bool ordnerEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const QString datei = QStringLiteral("ORDNERF.txt");
    if (kx::dateiSchreiben(ordner + QLatin1Char('/') + datei,
                           std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;
    std::string text;
    const kx::Leseergebnis e = kx::ordnerLesen(ordner, datei, text);
    if (e == kx::Leseergebnis::Fehlt)
        return false;
    if (e == kx::Leseergebnis::Unlesbar)
        return text.empty() && groesse > std::size_t(kx::standardLesegrenze);

    const QString anzeige = kx::notizbuchZurAnzeige(text);
    if (!kx::ordnerSchreiben(ordner, datei, kx::notizbuchAusAnzeige(anzeige)))
        return false;
    std::string wieder;
    if (kx::ordnerLesen(ordner, datei, wieder) != kx::Leseergebnis::Gelesen)
        return false;
    if (kx::notizbuchZurAnzeige(wieder) != anzeige)
        return false;

    QString kopie = anzeige;
    kopie.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return kx::kopierZeilen(kopie).zeilen.size() <= qsizetype(kx::kopierHoechstzahl) + 1;
}

} // namespace kxfuzz
