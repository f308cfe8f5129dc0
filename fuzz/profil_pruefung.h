#pragma once
// One fuzz input as a settings profile: read; when it is accepted, written
// and read back, and the second reading writes the same lines (the round
// trip keeps every item; only a plain-text password comes back in its safe
// form, with a salt of its own). A refused profile sets fehlerFlag and names a
// reason. Used by the fuzz harness and by the test that replays the kept
// inputs.
#include "common/Dateizugriff.h"
#include "shell/Profil.h"
#include "term/TermAuswerten.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

inline bool profilEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const QString pfad = ordner + QStringLiteral("/fuzz.pro");
    const QString zurueck = ordner + QStringLiteral("/zurueck.pro");
    if (kx::dateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;

    kx::termZustand().fehlerFlag = 0;
    kx::ShellZustand z;
    kx::Dateigrund grund = kx::Dateigrund::Keiner;
    if (!kx::ProfilLesen(pfad, z, &grund))
        return kx::termZustand().fehlerFlag == -1 && grund != kx::Dateigrund::Keiner;
    if (kx::termZustand().fehlerFlag != 0)
        return false;

    const std::vector<std::string> erste = kx::profilZeilen(z);
    if (erste.size() != std::size_t(kx::profilAnzahl) || !kx::ProfilSchreiben(zurueck, z))
        return false;
    kx::ShellZustand zweiter;
    if (!kx::ProfilLesen(zurueck, zweiter))
        return false;
    std::vector<std::string> zweite = kx::profilZeilen(zweiter);
    if (!z.profilPasswort.isEmpty() && !kx::passwortGeschuetzt(z.profilPasswort)) {
        if (!kx::passwortGeschuetzt(QString::fromStdString(zweite[194])))
            return false;
        std::vector<std::string> ohne = erste;
        ohne[194] = zweite[194];
        if (zweite != ohne)
            return false;
    } else if (zweite != erste) {
        return false;
    }
    // Once read and written, the profile is a fixed point.
    kx::ShellZustand dritter;
    return kx::ProfilLesen(zurueck, dritter) && kx::profilZeilen(dritter) == zweite;
}

} // namespace kxfuzz
