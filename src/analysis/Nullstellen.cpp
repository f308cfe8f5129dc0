/*
 * Runs the zero search and formats what it finds for one of three listings chosen by ziel.
 * nullstellenRechnenBlockweise evaluates the term a block at a time and hands each zero it finds
 * to annehmen. annehmen records x and y and appends a line only to the listing of the current
 * target. After the scan, the switch puts that listing under its header, or gives the not-found
 * message for the window targets.
 */
#include "analysis/Nullstellen.h"

#include "analysis/Themenfenster.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "term/Nullstellenrechnung.h"

#include <algorithm>

namespace kx {

Suchergebnis NullstellenSuche(std::string& term, double xmin, double xmax, int ziel, double schritt, int stellen,
                              const QString& gleichung, const Nullstellenhaken& haken)
{
    Suchergebnis erg;
    // Out-of-range decimals are pulled into 1 to 8, so 12 lists 8 and 0 lists 1.
    stellen = std::clamp(stellen, 1, 8);
    // When sucheBeginnen refuses, erg goes back as it stands; the bound is tested only for a
    // positive step.
    if (!sucheBeginnen(erg, schritt > 0 && zuVieleSchritte(xmin, xmax, schritt), term))
        return erg;

    QString fenster, bericht;
    const QString gleichungKopf = QStringLiteral("      ") + gleichung + QStringLiteral("\r\n");
    QString gleichungListe = gleichungKopf;
    // The column of the equation's "=" in its listing line; a term without
    // "=" has its "x" under its first character.
    int gleichheit = int(gleichungKopf.indexOf(QLatin1Char('='))) + 1;
    // indexOf gives -1 when there is no "=", so gleichheit becomes 0 here; for "x^2 = 4" the "="
    // sits at index 10 after the six blanks, giving 11.
    if (gleichheit == 0)
        gleichheit = 9;

    auto annehmen = [&](double c) {
        // A hook's wert replaces the listed value, as in an intersection listing that shows the
        // other function's value.
        const double y = haken.wert ? haken.wert(c) : suchwert(c);
        erg.x.push_back(c);
        erg.y.push_back(y);
        const Fundtexte t(c, y, stellen);
        // Each target reads only its own listing, so only that one is written.
        if (ziel == SuchzielKurzinfo) {
            const QString r = t.zeile(QString(23, QLatin1Char(' ')), 7, 19);
            bericht += r + zeilenende;
            // The row is the count after the push, so the first zero goes to row 1 and the n-th to
            // row n.
            kurzinfoZeile(int(erg.x.size())) += r + QString(8, QLatin1Char(' '));
            return;
        }
        if (ziel != SuchzielGleichung) {
            fenster += t.zeile(QString(31, QLatin1Char(' ')), 7, stellen + 15) + zeilenende;
            return;
        }
        const double fuehrend = zahlLesenPunkt(t.x);
        const QString xGleich = (fuehrend >= 0 && fuehrend < 1 ? QStringLiteral("x =  ") : QStringLiteral("x = "));
        // 44 characters, or as many as a zero under a far "=" needs.
        QString g(std::max<qsizetype>(44, gleichheit - 3 + xGleich.size() + t.x.size()), QLatin1Char(' '));
        spalteSchreiben(g, gleichheit - 2, xGleich + t.x);
        gleichungListe += g + zeilenende;
    };

    if (schritt > 0) {
        const auto f = [](double x, bool& fehler) { return suchwert(x, &fehler); };
        // The point count is taken over the interval widened on the left by nullstellenVersatz,
        // matching where the scan starts.
        const long long punkte = Suchlauf(xmin - nullstellenVersatz, xmax, schritt).punkte();
        nullstellenRechnenBlockweise(f, [](std::span<double> xy, std::span<char> fehler) { suchwerte(xy, fehler); },
                                      xmin, xmax, schritt, punkte, annehmen);
    }

    switch (ziel) {
    case SuchzielKurzinfo:
        erg.text = QStringLiteral("     x           f(x)\r\n\r\n") + bericht;
        break;
    case SuchzielGleichung:
        erg.text = gleichungListe;
        break;
    default:
        // Only the window targets get a not-found message; the report and equation listings keep
        // their header even when empty.
        if (erg.x.empty())
            erg.text = nichtsGefundenText(haken.was);
        else
            erg.text = kopfText("      x    ", stellen, haken.kopfEnde) + fenster;
        break;
    }
    return erg;
}

} // namespace kx
