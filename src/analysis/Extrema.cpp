#include "analysis/Extrema.h"

#include "analysis/Themenfenster.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

struct Punkt {
    double x = 0;
    double f = 0;
    bool fehler = false;
};

Punkt punkt(double x)
{
    Punkt p{x};
    p.f = suchwert(x, &p.fehler);
    return p;
}

// a is better than b: smaller for a minimum, larger for a maximum. A failed
// evaluation is never the better one.
bool besser(const Punkt& a, const Punkt& b, bool minimum)
{
    if (a.fehler)
        return false;
    if (b.fehler)
        return true;
    return minimum ? a.f < b.f : a.f > b.f;
}

// 16 bisections of the bracket L < M < R; the final middle point.
Punkt extremumVerfeinern(double l, double m, double r, bool minimum)
{
    for (int i = 0; i < 16; ++i) {
        // The five values of this iteration; the tests move the points.
        const Punkt L = punkt(l), A = punkt((l + m) / 2), M = punkt(m), B = punkt((m + r) / 2), R = punkt(r);
        if (besser(A, L, minimum) && besser(A, M, minimum)) {
            r = m;
            m = A.x;
        }
        if (besser(M, A, minimum) && besser(M, B, minimum)) {
            l = A.x;
            r = B.x;
        }
        if (besser(B, M, minimum) && besser(B, R, minimum)) {
            l = m;
            m = B.x;
        }
    }
    return punkt(m);
}

} // namespace

Suchergebnis ExtremaSuche(std::string& term, double xmin, double xmax, int ziel, int stellen)
{
    Suchergebnis erg;
    stellen = std::clamp(stellen, 1, 6);
    Suchlauf lauf(xmin - 0.15, xmax + 0.1, 0.05);
    if (!sucheBeginnen(erg, lauf.zuViele(), term))
        return erg;

    QString fenster, bericht;
    double a = 0, b = 0, c = 0;
    suchlaufAbtasten(lauf, [&](double x, double wert, bool) {
        a = b;
        b = c;
        c = wert;
        if (!(x > xmin))
            return;
        const bool hoch = b > c && a < b;
        const bool tief = b < c && a > b;
        if (!(hoch || tief) || !(std::fabs(b - a) < 50 && std::fabs(b - c) < 50))
            return;
        const Punkt m = extremumVerfeinern(x - 0.1, x - 0.05, x, tief);
        if (m.fehler)
            return;
        const QChar marke = hoch ? QLatin1Char('H') : QLatin1Char('T');
        erg.x.push_back(m.x);
        erg.y.push_back(m.f);
        erg.marke.push_back(hoch ? 'H' : 'T');

        const Fundtexte t(m.x, m.f, stellen);
        // Each target reads only its own listing, so only that one is written.
        if (ziel != SuchzielKurzinfo) {
            fenster += t.zeile(marke + QString(30, QLatin1Char(' ')), 8, stellen + 17) + zeilenende;
        } else {
            const QString r = t.zeile(marke + QString(22, QLatin1Char(' ')), 8, 19);
            bericht += r + zeilenende;
            QString& zeile = kurzinfoZeile(int(erg.x.size()));
            if (zeile.isEmpty())
                zeile = QString(31, QLatin1Char(' '));
            zeile += r + QStringLiteral("   ");
        }
    });

    if (ziel == SuchzielKurzinfo)
        erg.text = QStringLiteral("      x          f(x)\r\n\r\n") + bericht;
    else if (erg.x.empty())
        erg.text = nichtsGefundenText({"Extrema", "extrema"});
    else
        erg.text = kopfText("       x       ", stellen, "f(x)  \r\n\r\n") + fenster;
    return erg;
}

} // namespace kx
