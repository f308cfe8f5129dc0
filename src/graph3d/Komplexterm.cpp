/*
 * Reads a complex term with the complex entry and puts the evaluator's x in for its z. It also
 * gives the two texts the windows store of that term. Either reader returns nothing when the check
 * refuses the text.
 */
#include "graph3d/Komplexterm.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"

#include <cctype>
#include <variant>

namespace kx {

std::string Komplexterm::kartentext() const
{
    std::string t = text_;
    // For example "3+2i" becomes "3+2i+0"; an empty text stays empty.
    if (!t.empty() && (t.back() == 'i' || t.back() == 'I'))
        t += "+0";
    return t;
}

std::string Komplexterm::bildtext() const
{
    std::string t;
    for (const char c : text_) {
        // Checks the last character already copied, so "2x" becomes "2*x" while "ax" and "2X" stay
        // as they are.
        if (c == 'x' && !t.empty() && std::isdigit(static_cast<unsigned char>(t.back())))
            t += '*';
        t += c;
    }
    return t;
}

namespace {

// The read term with the evaluator's variable put in for z, which always
// goes in.
std::string inX(const GelesenerTerm& g)
{
    return g.eingesetzt({{'z', Einsetzwert::variable('x')}}).value_or(std::string());
}

} // namespace

std::optional<Komplexterm> komplexTermLesen(const QString& eingabe)
{
    const std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::komplex);
    if (!g)
        return std::nullopt;
    return Komplexterm(inX(*g));
}

std::optional<Komplexterm> komplexTextLesen(const std::string& text)
{
    if (const std::optional<GelesenerTerm> g = gespeichertenTermLesen(text, lesarten::komplex))
        return Komplexterm(inX(*g));
    return std::nullopt;
}

} // namespace kx
