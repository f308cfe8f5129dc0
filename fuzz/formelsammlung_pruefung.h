#pragma once
// One fuzz input as the formula collection "FORMEL.TXT" (code page 437), as
// the exercise-solving window loads it: a refused file names its reason and
// leaves the collection empty; an accepted one is saved and loaded again to
// the same topics and formulas, and the formula-chain solver works through
// each of its first topics with given values, as "Lösen" does. The work is
// counted: the bytes written, the input and the saved collection, stay
// within the input twice and the collection's line ends, and the protocol
// the solver writes for a topic stays in proportion to the topic's formulas
// (a right side grows to at most a bound per character of its formula), so
// that the harness's time limit only catches a hang and its memory limit a
// collection that costs gigabytes. Used by the fuzz harness and by the test
// that replays the kept inputs.
#include "animations/Formelsammlung.h"
#include "common/Dateizugriff.h"
#include "schreibzaehler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

// A protocol line is a formula tried, or the formula with its values put in
// (at most 32 characters for each of the formula's), or a known value: no
// protocol of a topic comes near this many characters per character of the
// topic's formulas, and a few lines of its own.
inline constexpr qsizetype protokollJeZeichen = 40;
inline constexpr qsizetype protokollOhneFormeln = 1024;

inline bool formelsammlungEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    using kx::Formelsammlung;
    const QString pfad = ordner + QStringLiteral("/FORMEL.TXT");
    const Schreibzaehler geschrieben;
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
    if (geschrieben.bytes() > 2 * groesse + 2 * std::size_t(Formelsammlung::dateiZeilen))
        return false;

    // The solver over the first topics: three given values and the left side
    // of the topic's first formula wanted.
    const QStringList gegeben{QStringLiteral("a=3"), QStringLiteral("b=4"), QStringLiteral("c=5")};
    for (int t = 1; t <= std::min(s.themenAnzahl(), 3); ++t) {
        const QString erste = s.formel(t, 1);
        const QStringList gesucht{erste.left(std::max<qsizetype>(0, erste.indexOf(QLatin1Char('='))))};
        qsizetype formeln = 0;
        for (int i = 0; i <= Formelsammlung::formeln; ++i)
            formeln += s.zeile(t, i).size();
        if (kx::formelketteLoesen(s, t, gegeben, gesucht, 2, true).protokoll.size()
            > protokollJeZeichen * formeln + protokollOhneFormeln)
            return false;
    }
    return true;
}

} // namespace kxfuzz
