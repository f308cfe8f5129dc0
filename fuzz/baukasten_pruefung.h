#pragma once
// One fuzz input as a script of the 3D construction kit (".wrs"), as "Datei
// öffnen" takes it: read through the bounded reader, put into the script box
// line by line and run to its scene. The rules: a run that stops says why;
// a scene the run writes is one the viewer reads; the script saved as the
// window saves it and opened again runs to the same scene or stops with the
// same message. The work is counted: no run writes a scene beyond the kit's
// bound, which bounds the viewer's reading as well; memory per input is
// bounded by the harness's budget, and its time limit only catches a hang.
// Used by the fuzz harness and by the test that replays the kept inputs.
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "graph3d/vrml/VrmlSzene.h"
#include "models3d/BaukastenSkript.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

namespace baukasten {

// The script box after opening the file.
inline bool skriptOeffnen(const QString& pfad, QString& text)
{
    std::string bytes;
    if (kx::bytesLesen(pfad, 1 << 20, bytes) != kx::Dateigrund::Keiner)
        return false;
    text.clear();
    for (const std::string& z : kx::splitLines(bytes))
        text += kx::fromCp1252(z) + QLatin1Char('\n');
    return true;
}

// The file "Script speichern" writes of the script box.
inline std::string skriptDatei(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return kx::toCp1252(text) + "\r\n";
}

} // namespace baukasten

inline bool baukastenEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const QString pfad = ordner + QStringLiteral("/fuzz.wrs");
    if (kx::dateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;
    QString skript;
    if (!baukasten::skriptOeffnen(pfad, skript))
        return groesse > (1 << 20);

    const kx::Skriptlauf einstellung;
    kx::Baukastenparser parser;
    const kx::Skriptergebnis r = parser.lauf(skript, einstellung);
    if (r.szene.size() > kx::szenenGrenze)
        return false;
    if (!r.fertig) {
        if (r.meldung.isEmpty())
            return false;
    } else if (!vrml::szeneLesen(QByteArray::fromStdString(r.szene + "\r\n")).ok) {
        return false;
    }

    // Saved and opened again: a character the file has no byte for is refused
    // by the window, and every other script comes back.
    if (!kx::nichtSpeicherbareZeichen(skript).isEmpty())
        return false;
    const QString zurueck = ordner + QStringLiteral("/zurueck.wrs");
    QString wieder;
    if (kx::dateiSchreiben(zurueck, baukasten::skriptDatei(skript)) != kx::Dateigrund::Keiner
        || !baukasten::skriptOeffnen(zurueck, wieder))
        return false;
    kx::Baukastenparser zweiter;
    const kx::Skriptergebnis r2 = zweiter.lauf(wieder, einstellung);
    return r2.fertig == r.fertig && r2.szene == r.szene && r2.meldung == r.meldung;
}

} // namespace kxfuzz
