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
    if (d == 0 || !std::isfinite(d))
        return {};
    return {(hoch.r - tief.r) / d, (hoch.g - tief.g) / d, (hoch.b - tief.b) / d};
}

std::string zweiVariablenTerm(const QString& eingabe, bool produkteLesen)
{
    std::string term = fensterRohterm(eingabe);
    if (produkteLesen) {
        replac("xy", "x*y", term);
        replac("yx", "y*x", term);
        for (char d = '0'; d <= '9'; ++d) {
            replac(std::string{d, 'x'}, std::string{d, '*', 'x'}, term);
            replac(std::string{d, 'y'}, std::string{d, '*', 'y'}, term);
        }
    }
    return term;
}

bool komplexTermPruefen(const std::string& term, const QString& eingabe)
{
    // Read by the one check as typed, with the window's term as it
    // evaluates it in the complex language.
    return fenstertermLesen(eingabe, lesarten::komplex, term).has_value();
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
    Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(fromCp1252(text), lesarten::zweiVariablen),
                                      Leertext::Null);
    GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
    if (!g)
        return std::nullopt;
    return Hoehenterm(std::move(*g));
}

} // namespace kx
