#include "analysis/Wertetabelle.h"

#include "common/Zahlformat.h"

#include <algorithm>

namespace kx {

Suchergebnis WertetabelleRechnen(std::string& term, double xmin, double xmax, double schritt, int stellen)
{
    Suchergebnis erg;
    stellen = std::clamp(stellen, 1, 6);
    suchtermVorbereiten(term);
    QString zeilen;
    const double ende = xmax + schritt / 3;
    double x = xmin;
    for (int n = 0; n < wertetabelleZeilenMax && (schritt >= 0 ? x <= ende : x >= ende); ++n, x += schritt) {
        bool fehler = false;
        const double y = suchwert(x, &fehler);
        erg.x.push_back(x);
        erg.y.push_back(y);
        const QString xt = punktzahlText(x, stellen);
        QString yt = punktzahlText(y, stellen);
        if (zahlText(y).find("E+") != std::string::npos)
            yt = QStringLiteral("unbekannt");
        const int px = punktSpalte(xt);
        QString z(fehler ? 32 : 29, QLatin1Char(' '));
        spalteSchreiben(z, 8 - px, xt);
        if (fehler || yt == QLatin1String("unbekannt")) {
            if (yt != QLatin1String("unbekannt"))
                yt = QStringLiteral("nicht definiert");
            spalteSchreiben(z, stellen + 15 - px, yt);
        } else {
            spalteSchreiben(z, stellen + 18 - punktSpalte(yt), yt);
        }
        zeilen += z + QStringLiteral("\r\n");
    }
    erg.text = kopfText("      x        ", stellen, "f(x)  \r\n\r\n") + zeilen;
    return erg;
}

} // namespace kx
