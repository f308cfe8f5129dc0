#pragma once
// One fuzz input through both evaluators, with the rules every call must keep:
// it returns; fehlerFlag is 0 or -1; after an error x (re) is 1000 and the
// result 0; without one the result is finite; a term that TermWohlgeformt
// refuses fails at every x. Used by the fuzz harness and
// by the test that replays the kept inputs.
#include "term/TermAuswerten.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kxfuzz {

inline bool aufrufGut(double wert, double xDanach, double xVorher)
{
    const int f = kx::termZustand().fehlerFlag;
    if (f == -1)
        return xDanach == 1000 && wert == 0;
    return f == 0 && xDanach == xVorher && std::isfinite(wert);
}

// The first byte picks the values of x and an extra mode; the rest is the term.
inline bool termEingabePruefen(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return true;
    static const double stellen[] = {0, 1, -1, 0.5, -2.5, 3, 1e-300, 1e300, -1e300, 1000, 2147483647.5};
    const std::uint8_t wahl = daten[0];
    const std::string term(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const double x1 = stellen[wahl % 11];
    const double x2 = stellen[(wahl / 11) % 11];
    const int modi[] = {0, 2, 3, wahl >= 242 ? static_cast<int>(wahl) - 246 : 1};

    for (int modus : modi) {
        std::string t = term;
        double x = x1;
        const double w = kx::TermAuswerten(t, x, modus);
        if (!aufrufGut(w, x, x1))
            return false;
        if (modus == 0 && w != 0)
            return false;
    }
    // Mode 1 over the prepared term, as a graph does.
    const bool wohlgeformt = kx::TermWohlgeformt(term);
    std::string t = term;
    double x = x1;
    kx::TermAuswerten(t, x, kx::Vorbereiten);
    for (double xv : {x1, x2, -x2}) {
        x = xv;
        const double w = kx::TermAuswerten(t, x, kx::Auswerten);
        if (!aufrufGut(w, x, xv))
            return false;
        if (!wohlgeformt && kx::termZustand().fehlerFlag == 0)
            return false;
    }

    for (int modus : {2, 3, 1}) {
        std::string k = term;
        double re = x1;
        const double b = kx::KomplexTermAuswerten(k, re, x2, modus);
        if (!aufrufGut(b, re, x1))
            return false;
    }
    return true;
}

} // namespace kxfuzz
