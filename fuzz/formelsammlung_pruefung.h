#pragma once
// One fuzz input as the formula collection "FORMEL.TXT" (code page 437), as
// the exercise-solving window loads it: a refused file names its reason and
// leaves the collection empty; an accepted one is saved and loaded again to
// the same topics and formulas, and the formula-chain solver works through
// each of its first topics with given values, as "Lösen" does. Time and
// memory per input are bounded by the harness's budget. Used by the fuzz
// harness and by the test that replays the kept inputs.
#include "animations/Formelsammlung.h"
#include "common/Dateizugriff.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

inline bool formelsammlungEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    using kx::Formelsammlung;
    const QString pfad = ordner + QStringLiteral("/FORMEL.TXT");
    if (kx::dateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;

    Formelsammlung s;
    QString grund;
    if (!s.laden(pfad, &grund))
        return !grund.isEmpty() && s.themenAnzahl() == 0;

    const QString zurueck = ordner + QStringLiteral("/ZURUECK.TXT");
    Formelsammlung wieder;
    if (!s.speichern(zurueck) || !wieder.laden(zurueck))
        return false;
    for (int t = 1; t <= Formelsammlung::themen; ++t)
        for (int i = 0; i <= Formelsammlung::formeln; ++i)
            if (wieder.zeile(t, i) != s.zeile(t, i))
                return false;

    // The solver over the first topics: three given values and the left side
    // of the topic's first formula wanted.
    const QStringList gegeben{QStringLiteral("a=3"), QStringLiteral("b=4"), QStringLiteral("c=5")};
    for (int t = 1; t <= std::min(s.themenAnzahl(), 3); ++t) {
        const QString erste = s.formel(t, 1);
        const QStringList gesucht{erste.left(std::max<qsizetype>(0, erste.indexOf(QLatin1Char('='))))};
        kx::formelketteLoesen(s, t, gegeben, gesucht, 2, true);
    }
    return true;
}

} // namespace kxfuzz
