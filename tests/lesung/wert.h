#pragma once
// The value of a term the one check has read, as the windows evaluate it:
// each window's letter but x put in as a number (as the windows put their
// letters in), the user constants by the drawing's evaluation, or, in the
// complex language, z as the evaluator's variable.
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace lesung {

// Nothing where the evaluator fails.
inline std::optional<double> gelesenerWert(const kx::GelesenerTerm& g, double x, const std::map<char, double>& werte)
{
    std::string t = g.term();
    // The check has read the letters by the entry's case rule; the read
    // term is in capitals.
    kx::Lesart jedeSchreibung = g.lesart();
    jedeSchreibung.gleicheSchreibung = false;
    const kx::Variablenlesart art(jedeSchreibung, {});
    for (const char c : g.lesart().variablen)
        if (c != 'x') {
            char zahl[32];
            std::snprintf(zahl, sizeof zahl, "%.17g", werte.at(c));
            kx::zahlEinsetzen(t, c, zahl, art);
        }
    double ergebnis = 0;
    kx::TermMitKonstantenAuswerten(ergebnis, t, x, 10);
    const bool fehler = kx::termZustand().fehlerFlag != 0 || !std::isfinite(ergebnis);
    kx::termZustand().fehlerFlag = 0;
    if (fehler)
        return std::nullopt;
    return ergebnis;
}

inline std::optional<std::complex<double>> gelesenerKomplexerWert(const kx::GelesenerTerm& g, std::complex<double> z)
{
    std::string t = g.term();
    kx::variableErsetzen(t, 'z', "x", kx::Variablenlesart(g.lesart(), {}));
    kx::KomplexTermMaschine m;
    m.vorbereiten(t);
    bool fehler = false;
    const std::complex<double> v = m.wert(z, fehler);
    kx::termZustand().fehlerFlag = 0;
    if (fehler || !std::isfinite(v.real()) || !std::isfinite(v.imag()))
        return std::nullopt;
    return v;
}

} // namespace lesung
