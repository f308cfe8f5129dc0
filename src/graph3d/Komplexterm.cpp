#include "graph3d/Komplexterm.h"

#include "analysis/Eingabeterm.h"

#include <cctype>

namespace kx {

std::string Komplexterm::kartentext() const
{
    std::string t = text_;
    if (!t.empty() && (t.back() == 'i' || t.back() == 'I'))
        t += "+0";
    return t;
}

std::string Komplexterm::bildtext() const
{
    std::string t;
    for (const char c : text_) {
        if (c == 'x' && !t.empty() && std::isdigit(static_cast<unsigned char>(t.back())))
            t += '*';
        t += c;
    }
    return t;
}

std::optional<Komplexterm> komplexTermLesen(const QString& eingabe)
{
    const std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::komplex);
    if (!g)
        return std::nullopt;
    // The evaluator's variable always goes in.
    return Komplexterm(g->eingesetzt({{'z', Einsetzwert::variable('x')}}).value_or(std::string()));
}

} // namespace kx
