#include "algebra/Matrixrechnung.h"

#include <cmath>
#include <utility>

namespace kx {

namespace {

// Into a copy first: one overflowing cell leaves the whole of ziel as it was.
template <class Rechnung>
bool zellweise(Matrixtabelle& ziel, int n, Rechnung rechnung)
{
    Matrixtabelle neu = ziel;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const double w = rechnung(r, c);
            if (!std::isfinite(w))
                return false;
            neu[size_t(r)][size_t(c)] = w;
        }
    ziel = neu;
    return true;
}

} // namespace

std::optional<double> determinante(MatrixZustand& z, const Matrixtabelle& m, int n)
{
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            z.arbeitsTabelle[size_t(r)][size_t(c)] = m[size_t(r)][size_t(c)];
            z.ergebnisTabelle[size_t(r)][size_t(c)] = m[size_t(r)][size_t(c)];
        }
    z.vorzeichen = 1;
    Gausshaken haken;
    haken.zeilenGetauscht = [&z](int, int) { z.vorzeichen = -z.vorzeichen; };
    if (!eliminieren(z.arbeitsTabelle, n, gaussSpalten, haken))
        return std::nullopt;
    double d = 1;
    for (int i = 1; i <= n; ++i)
        d *= z.arbeitsTabelle[size_t(i)][size_t(i)];
    if (!std::isfinite(d))
        return std::nullopt;
    return d * z.vorzeichen;
}

Aufloesung invertieren(MatrixZustand& z, Matrixtabelle& m, int n)
{
    Matrixtabelle& ergebnis = z.ergebnisTabelle;
    const Gausshaken haken;
    for (int k = 1; k <= n; ++k) {
        Gausstabelle& a = z.arbeitsTabelle;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c)
                a[size_t(r)][size_t(c)] = m[size_t(r)][size_t(c)];
            a[size_t(r)][size_t(n + 1)] = r == k ? 1 : 0;
        }
        if (!eliminieren(a, n, gaussSpalten, haken))
            return Aufloesung::Ueberlauf;
        if (const Aufloesung e = aufloesen(a, n, z.loesungen, haken); e != Aufloesung::Geloest)
            return e;
        for (int r = 1; r <= n; ++r)
            ergebnis[size_t(r)][size_t(k)] = z.loesungen[size_t(r)];
    }
    m = ergebnis;
    return Aufloesung::Geloest;
}

bool summe(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) { return a[size_t(r)][size_t(c)] + b[size_t(r)][size_t(c)]; });
}

bool differenz(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) { return a[size_t(r)][size_t(c)] - b[size_t(r)][size_t(c)]; });
}

bool produkt(const Matrixtabelle& a, const Matrixtabelle& b, Matrixtabelle& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) {
        double s = 0;
        for (int j = 1; j <= n; ++j)
            s += a[size_t(r)][size_t(j)] * b[size_t(j)][size_t(c)];
        return s;
    });
}

void transponieren(Matrixtabelle& m)
{
    const Matrixtabelle kopie = m;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            m[size_t(r)][size_t(c)] = kopie[size_t(c)][size_t(r)];
}

} // namespace kx
