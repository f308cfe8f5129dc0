#include "analysis/Wendepunkte.h"

#include "analysis/Themenfenster.h"
#include "analysis/Vorzeichen.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// The sign of a second difference of the scan; a difference within the
// rounding of the values it comes from counts as 0, so a straight line
// shows no change of curvature.
int kruemmung(double d, double f1, double f2, double f3, double f4)
{
    const double rauschen = 1e-10 * (std::fabs(f1) + std::fabs(f2) + std::fabs(f3) + std::fabs(f4));
    return std::fabs(d) <= rauschen ? 0 : vorzeichen(d);
}

// The values of the refinement grid; they carry over from grid to grid and
// from one find to the next.
struct Gitter {
    double g1 = 0, g2 = 0, g3 = 0;
    double vorherD = 0;
};

// Up to 20 passes over grids of the step 0.01/s around c, each stopping at
// the first change of sign of the second difference; the final c.
double verfeinern(double c, Gitter& gitter)
{
    // The grid values in locals, which the evaluations cannot touch; back
    // into the grid at the end.
    Gitter g = gitter;
    double s = 0.1, s1 = 0.1;
    for (int pass = 0; pass < 20; ++pass) {
        const double links = c - 0.04 / s1;
        const double schritt = 0.01 / s;
        double t = c - 0.1 / s1;
        const double ende = c + 0.04 / s1;
        bool halt = false;
        // A grid has about 14 * s / s1 points; the bound only guards a step
        // too small to move t.
        for (int n = 0; n < 100 && t <= ende; ++n, t += schritt) {
            g.g1 = g.g2;
            g.g2 = g.g3;
            g.g3 = suchwert(t);
            const double d = g.g3 + g.g1 - 2 * g.g2;
            if (t > links && g.vorherD * d <= 0) {
                halt = true;
                break;
            }
            g.vorherD = d;
        }
        if (halt) {
            c = t - 0.02 / s;
            s1 = s;
            s = 1.7 * s;
        }
    }
    gitter = g;
    return c;
}

} // namespace

Suchergebnis WendepunktSuche(std::string& term, double xmin, double xmax, int ziel, int stellen)
{
    Suchergebnis erg;
    stellen = std::clamp(stellen, 1, 6);
    Suchlauf lauf(xmin - 0.5, xmax + 0.3, 0.1);
    if (!sucheBeginnen(erg, lauf.zuViele(), term))
        return erg;

    QString fenster, bericht;
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    double zuletzt = -20000000;
    Gitter gitter;
    suchlaufAbtasten(lauf, [&](double x, double wert, bool) {
        f1 = f2;
        f2 = f3;
        f3 = f4;
        f4 = wert;
        if (!(xmin < x && x < xmax + 0.001))
            return;
        const double d1 = (f3 + f1) / 2 - f2;
        const double d2 = (f4 + f2) / 2 - f3;
        if (kruemmung(d1, f1, f2, f3, f4) == kruemmung(d2, f1, f2, f3, f4))
            return;
        const double c = verfeinern(x - 0.2, gitter);
        if (!(xmin < c && c < xmax) || !(std::fabs(c - zuletzt) > 0.1))
            return;
        bool fehler = false;
        const double y = suchwert(c, &fehler);
        if (fehler || !(std::fabs(y) < 10000))
            return;
        zuletzt = c;
        erg.x.push_back(c);
        erg.y.push_back(y);

        const Fundtexte t(c, y, stellen);
        // Each target reads only its own listing, so only that one is written.
        if (ziel != SuchzielKurzinfo) {
            fenster += t.zeile(QString(30, QLatin1Char(' ')), 8, stellen + 17) + zeilenende;
        } else {
            const QString r = t.zeile(QString(23, QLatin1Char(' ')), 8, 18);
            bericht += r + zeilenende;
            QString& zeile = kurzinfoZeile(int(erg.x.size()));
            if (zeile.isEmpty())
                zeile = QString(57, QLatin1Char(' '));
            else if (zeile.size() <= 31)
                zeile += QString(26, QLatin1Char(' '));
            zeile += r;
        }
    });

    if (ziel == SuchzielKurzinfo)
        erg.text = QStringLiteral("      x         f(x)\r\n\r\n") + bericht;
    else if (erg.x.empty())
        erg.text = nichtsGefundenText({"Wendepunkte", "points of inflection"});
    else
        erg.text = kopfText("       x      ", stellen, " f(x)   \r\n\r\n") + fenster;
    return erg;
}

} // namespace kx
