/*
 * Works out the colour change per unit of height for a ramp, and wraps a term read with the
 * two-variable entry in a Hoehenterm. Only these two readers can reach its private constructor,
 * and a failed reading gives nothing.
 */
#include "graph3d/Hoehenfarbe.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <cmath>
#include <variant>

namespace kx {

Farbschritt farbSchritt(const Farbe& tief, const Farbe& hoch, double zmin, double zmax)
{
    const double d = zmax - zmin;
    // A zero or non-finite height range gives the all-zero step instead of a division by it.
    if (d == 0 || !std::isfinite(d))
        return {};
    return {(hoch.r - tief.r) / d, (hoch.g - tief.g) / d, (hoch.b - tief.b) / d};
}

std::optional<Hoehenterm> zweiVariablenTermLesen(const QString& eingabe)
{
    std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::zweiVariablen);
    if (!g)
        return std::nullopt;
    return Hoehenterm(*std::move(g));
}

std::optional<Hoehenterm> zweiVariablenTextLesen(const std::string& text)
{
    std::optional<GelesenerTerm> g = gespeichertenTermLesen(text, lesarten::zweiVariablen);
    if (!g)
        return std::nullopt;
    return Hoehenterm(std::move(*g));
}

} // namespace kx
