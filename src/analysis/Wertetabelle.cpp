#include "analysis/Wertetabelle.h"

#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Renderterm.h"
#include "shell/Rueckfrage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

Suchergebnis WertetabelleRechnen(std::string& term, double xmin, double xmax, double schritt, int stellen)
{
    Suchergebnis erg;
    stellen = std::clamp(stellen, 1, 6);
    // A term with user constants takes their values at every x, as its graph
    // does; any other is prepared in place.
    std::optional<Renderterm> mitKonstanten;
    if (konstantenIndex(term) > 0)
        mitKonstanten.emplace(term);
    else
        suchtermVorbereiten(term);
    QString zeilen;
    const double ende = xmax + schritt / 3;
    for (int n = 0; n < wertetabelleZeilenMax; ++n) {
        // The rows are counted, not summed: a sum of steps drifts off the
        // points of the table (-1 plus ten times 0.1 lies below 0, where
        // sqr(x) has no value, and -1 plus twenty times 0.1 below 1, where
        // int(x) is 0). What lies within a billionth of a step of 0 is the
        // rounding of the steps.
        double x = xmin + double(n) * schritt;
        if (std::fabs(x) < std::fabs(schritt) * 1e-9)
            x = 0;
        if (!(schritt >= 0 ? x <= ende : x >= ende))
            break;
        bool fehler = false;
        double y = 0;
        if (mitKonstanten) {
            const double v = mitKonstanten->wert(x);
            fehler = std::isnan(v);
            y = fehler ? 0 : v;
        } else {
            y = suchwert(x, &fehler);
        }
        erg.x.push_back(x);
        erg.y.push_back(y);
        const QString xt = punktzahlText(x, stellen);
        QString yt = punktzahlText(y, stellen);
        // A value that only an exponent writes (from 1E15 up, as 15 digits
        // round it) is beyond the columns: unknown.
        const bool unbekannt = std::isfinite(y) && std::fabs(y) >= 999999999999999.5;
        const int px = punktSpalte(xt);
        QString z(fehler ? 32 : 29, QLatin1Char(' '));
        amPunktSchreiben(z, 7, xt);
        if (fehler || unbekannt) {
            yt = unbekannt ? (englischeOberflaeche() ? QStringLiteral("unknown") : QStringLiteral("unbekannt"))
                           : nichtDefiniertText();
            spalteSchreiben(z, stellen + 15 - px, yt);
        } else {
            amPunktSchreiben(z, stellen + 17, yt);
        }
        zeilen += z + QStringLiteral("\r\n");
    }
    erg.text = kopfText("      x        ", stellen, "f(x)  \r\n\r\n") + zeilen;
    return erg;
}

} // namespace kx
