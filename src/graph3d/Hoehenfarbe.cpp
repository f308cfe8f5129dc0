#include "graph3d/Hoehenfarbe.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "graph3d/Hoehenbilder.h"
#include "shell/Zahlfeld.h"
#include "render/Variablenersatz.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/TermBand.h"

#include <algorithm>
#include <cmath>

namespace kx {

Farbschritt farbSchritt(const Farbe& tief, const Farbe& hoch, double zmin, double zmax)
{
    const double d = zmax - zmin;
    if (d == 0 || !std::isfinite(d))
        return {};
    return {(hoch.r - tief.r) / d, (hoch.g - tief.g) / d, (hoch.b - tief.b) / d};
}

std::string Einsetztext(double v)
{
    if (std::fabs(v) < 0.000001)
        return "0";
    std::string t = formatMusterPunkt(v, "####0.0#####");
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    std::replace(t.begin(), t.end(), ',', '.');
    if (v < 0)
        t = "(" + t + ")";
    return t;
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

std::string zweiVariablenPruefterm(const std::string& term)
{
    std::string gross = term;
    grossSchreiben(gross);
    std::string schlechtester;
    int rang = -1;
    for (const bool xVariabel : {true, false}) {
        const std::string t = linienText(gross, xVariabel);
        std::string aus;
        for (size_t p = 0; p < t.size(); ++p)
            aus += t[p] != kWertmarke ? std::string(1, t[p])
                                      : zahlAnStelle("(-1)", aus.empty() ? 0 : aus.back(), p + 1 < t.size() ? t[p + 1] : 0);
        std::string normiert = aus, tokenterm;
        TermNormieren(normiert);
        const detail::Band band = detail::bandVorbereiten(std::move(normiert), false, tokenterm);
        const int r = !band.fehlerhaft ? 0 : band.zuLang ? 2 : 1;
        if (r > rang) {
            rang = r;
            schlechtester = std::move(aus);
        }
    }
    return schlechtester;
}

bool zweiVariablenTermPruefen(const std::string& term, const QString& eingabe)
{
    // The term as the lines evaluate it: a y that stands alone, also after a
    // function word as the x does ("siny"), and x, each with the longest
    // value a line puts in; a word such as "yes" stays as typed, so that it
    // is named. The check reads the typed text, blanks kept.
    return fenstertermLesen(eingabe, lesarten::zweiVariablen, zweiVariablenPruefterm(term)).has_value();
}

std::optional<std::string> zweiVariablenTermLesen(const QString& eingabe, bool produkteLesen)
{
    std::string term = zweiVariablenTerm(eingabe, produkteLesen);
    if (!zweiVariablenTermPruefen(term, eingabe))
        return std::nullopt;
    return term;
}

} // namespace kx
