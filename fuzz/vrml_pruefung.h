#pragma once
// One fuzz input as a VRML scene: the reader ends with a scene whose groups
// form a tree under the root, whose routes name groups, whose numbers are all
// finite, and, when it refuses the text, with a line inside the text and a
// reason. Used by the fuzz harness and by the tests that replay kept inputs.
#include "graph3d/vrml/VrmlSzene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kxfuzz {

inline bool vrmlEingabePruefen(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const vrml::Leseergebnis e = vrml::szeneLesen(text);
    const vrml::Szene& s = e.szene;
    if (!e.ok) {
        const qsizetype zeilen = text.count('\n') + text.count('\r') + 1;
        if (e.fehler.zeile < 1 || e.fehler.zeile > zeilen || e.fehler.grund.isEmpty())
            return false;
    }
    const auto endlich = [](const QVector3D& v) {
        return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
    };
    const auto farbeEndlich = [](const vrml::Farbe& c) {
        return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b);
    };
    const int n = int(s.gruppen.size());
    if (n < 1 || s.gruppen[0].eltern != -1)
        return false;
    for (int i = 0; i < n; ++i) {
        const vrml::Gruppe& g = s.gruppen[size_t(i)];
        if (i > 0) {
            // A group comes after its parent, which lists it.
            if (g.eltern < 0 || g.eltern >= i)
                return false;
            const auto& geschwister = s.gruppen[size_t(g.eltern)].kinder;
            if (std::count(geschwister.begin(), geschwister.end(), i) != 1)
                return false;
        }
        if (!endlich(g.verschiebung) || !endlich(g.skalierung) || !endlich(g.drehung.achse) ||
            !std::isfinite(g.drehung.winkel))
            return false;
        for (const vrml::Form& f : g.formen) {
            if (!farbeEndlich(f.diffus) || !std::isfinite(f.transparenz))
                return false;
            if (!std::all_of(f.geometrie.punkte.begin(), f.geometrie.punkte.end(), endlich) ||
                !std::all_of(f.geometrie.farben.begin(), f.geometrie.farben.end(), farbeEndlich))
                return false;
        }
    }
    return std::all_of(s.drehziele.begin(), s.drehziele.end(), [n](int z) { return z > 0 && z < n; });
}

} // namespace kxfuzz
