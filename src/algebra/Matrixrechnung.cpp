#include "algebra/Matrixrechnung.h"

#include "common/Rundung.h"

#include <algorithm>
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

// The rounding of a result cell relative to the sizes of its terms: a sum
// of n products rounds at each of its n steps.
double restFaktor(int n)
{
    return rundungsfaktor(std::max(n, 1), einheitenMatrixzelle);
}

Matrixtabelle betrag(const Matrixtabelle& m, int n)
{
    Matrixtabelle b{};
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            b[size_t(r)][size_t(c)] = std::fabs(m[size_t(r)][size_t(c)]);
    return b;
}

// |a|·|b| over the n by n block.
Matrixtabelle betragsprodukt(const Matrixtabelle& a, const Matrixtabelle& b, int n)
{
    Matrixtabelle p{};
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            double s = 0;
            for (int j = 1; j <= n; ++j)
                s += std::fabs(a[size_t(r)][size_t(j)]) * std::fabs(b[size_t(j)][size_t(c)]);
            p[size_t(r)][size_t(c)] = s;
        }
    return p;
}

Matrixtabelle mal(Matrixtabelle t, double k, int n)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            t[size_t(r)][size_t(c)] *= k;
    return t;
}

// |x|·|m|·|x| for the inverse x of m: the rounding of a cell of x against
// the cells of m.
Matrixtabelle inversenRest(const Matrixtabelle& m, const Matrixtabelle& inverse, int n)
{
    const Matrixtabelle x = betrag(inverse, n);
    return mal(betragsprodukt(betragsprodukt(x, m, n), x, n), restFaktor(n), n);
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

Aufloesung invertieren(MatrixZustand& z, Matrixtabelle& m, int n, Matrixtabelle* rest)
{
    Matrixtabelle& ergebnis = z.ergebnisTabelle;
    // For each cell of the inverse, the size of the terms its back
    // substitution adds up, over its pivot, with the sizes of the cells found
    // before it carried along: a swap of a small pivot lets 1 - 3E9·(1/3E9)
    // leave -2E-16 where the inverse holds 0.
    Matrixtabelle terme{};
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
        for (int r = n; r >= 1; --r) {
            double t = std::fabs(a[size_t(r)][size_t(n + 1)]);
            for (int j = r + 1; j <= n; ++j)
                t += std::fabs(a[size_t(r)][size_t(j)]) * terme[size_t(j)][size_t(k)];
            terme[size_t(r)][size_t(k)] = t / std::fabs(a[size_t(r)][size_t(r)]);
        }
    }
    if (rest) {
        *rest = inversenRest(m, ergebnis, n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                (*rest)[size_t(r)][size_t(c)] =
                    std::max((*rest)[size_t(r)][size_t(c)], restFaktor(n) * terme[size_t(r)][size_t(c)]);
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

Matrixtabelle summenRest(const Matrixtabelle& a, const Matrixtabelle& b, int n)
{
    Matrixtabelle s{};
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            s[size_t(r)][size_t(c)] = std::fabs(a[size_t(r)][size_t(c)]) + std::fabs(b[size_t(r)][size_t(c)]);
    return mal(s, restFaktor(1), n);
}

Matrixtabelle produktRest(const Matrixtabelle& a, const Matrixtabelle& b, int n)
{
    return mal(betragsprodukt(a, b, n), restFaktor(n), n);
}

Matrixtabelle quotientenRest(const Matrixtabelle& a, const Matrixtabelle& inverse, const Matrixtabelle& inversenrest,
                             int n)
{
    Matrixtabelle rest = produktRest(a, inverse, n);
    const Matrixtabelle geerbt = betragsprodukt(a, inversenrest, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            rest[size_t(r)][size_t(c)] += geerbt[size_t(r)][size_t(c)];
    return rest;
}

void transponieren(Matrixtabelle& m)
{
    const Matrixtabelle kopie = m;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            m[size_t(r)][size_t(c)] = kopie[size_t(c)][size_t(r)];
}

} // namespace kx
