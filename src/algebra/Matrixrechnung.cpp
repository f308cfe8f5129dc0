/*
 * Matrix operations on 11 by 11 tables whose cells 1 to n (1 to 10 for the whole-table loops)
 * carry the values, with row and column 0 unused by the arithmetic. Sum, difference and product
 * all pass through zellweise, which commits a result only when every cell is finite. determinante
 * and invertieren share a MatrixZustand. The determinant loads arbeitsTabelle and ergebnisTabelle
 * from m. invertieren then starts its result from ergebnisTabelle, so after determinante on the
 * same m the cells beyond n are m's own.
 */
#include "algebra/Matrixrechnung.h"

#include <cmath>
#include <utility>

namespace kx {

namespace {

// Into a copy first: one overflowing cell leaves the whole of ziel as it was.
template <class Rechnung>
bool zellweise(Matrixwerte& ziel, int n, Rechnung rechnung)
{
    Matrixwerte neu = ziel;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const Rechenwert w = rechnung(r, c);
            // An Inf or NaN midpoint at any cell abandons neu, so even the cells already computed
            // are dropped.
            if (!std::isfinite(w.mitte()))
                return false;
            neu[size_t(r)][size_t(c)] = w;
        }
    ziel = neu;
    return true;
}

} // namespace

Matrixwerte matrixwerte(const Matrixtabelle& m)
{
    Matrixwerte w{};
    // Every cell is converted, row and column 0 included, so the copy matches m cell for cell.
    for (size_t r = 0; r < m.size(); ++r)
        for (size_t c = 0; c < m[r].size(); ++c)
            w[r][c] = Rechenwert::eingabe(m[r][c]);
    return w;
}

std::optional<Rechenwert> determinante(MatrixZustand& z, const Matrixtabelle& m, int n)
{
    // All 10 by 10 cells are copied whatever n is, so ergebnisTabelle also holds m's cells beyond
    // the order in use.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            z.arbeitsTabelle[size_t(r)][size_t(c)] = Rechenwert::eingabe(m[size_t(r)][size_t(c)]);
            z.ergebnisTabelle[size_t(r)][size_t(c)] = m[size_t(r)][size_t(c)];
        }
    z.vorzeichen = 1;
    Gausshaken haken;
    // An exchange of two rows negates a determinant, so each reported swap flips the sign; two
    // swaps leave +1.
    haken.zeilenGetauscht = [&z](int, int) { z.vorzeichen = -z.vorzeichen; };
    if (!eliminieren(z.arbeitsTabelle, n, gaussSpalten, haken))
        return std::nullopt;
    Rechenwert d = Rechenwert::exakt(1);
    // After elimination the determinant is the product of the diagonal; diag(2; 3) gives 6, and
    // the sign collected above is applied after the range check.
    for (int i = 1; i <= n; ++i)
        d *= z.arbeitsTabelle[size_t(i)][size_t(i)];
    if (!std::isfinite(d.mitte()))
        return std::nullopt;
    return d * z.vorzeichen;
}

Aufloesung invertieren(MatrixZustand& z, const Matrixtabelle& m, int n, Matrixwerte& inverse)
{
    // The cells outside 1 to n come from ergebnisTabelle, not from m.
    Matrixwerte ergebnis = matrixwerte(z.ergebnisTabelle);
    const Gausshaken haken;
    // Column k of the inverse solves A·x = e_k, so column n+1 of the working table is the unit
    // vector with 1 in row k.
    for (int k = 1; k <= n; ++k) {
        Gausswerte& a = z.arbeitsTabelle;
        for (int r = 1; r <= n; ++r) {
            // The elimination overwrites a, so A is reloaded from m before every column.
            for (int c = 1; c <= n; ++c)
                a[size_t(r)][size_t(c)] = Rechenwert::eingabe(m[size_t(r)][size_t(c)]);
            a[size_t(r)][size_t(n + 1)] = Rechenwert::exakt(r == k ? 1 : 0);
        }
        if (!eliminieren(a, n, gaussSpalten, haken))
            return Aufloesung::Ueberlauf;
        if (const Aufloesung e = aufloesen(a, n, z.loesungen, haken); e != Aufloesung::Geloest)
            return e;
        for (int r = 1; r <= n; ++r) {
            // ergebnis keeps the full computed value, while ergebnisTabelle gets the rounded value
            // the box will show.
            ergebnis[size_t(r)][size_t(k)] = z.loesungen[size_t(r)];
            z.ergebnisTabelle[size_t(r)][size_t(k)] = z.loesungen[size_t(r)].gerundet();
        }
    }
    // inverse is written only after every column has been solved, so a failing column leaves it
    // untouched.
    inverse = ergebnis;
    return Aufloesung::Geloest;
}

bool summe(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) { return a[size_t(r)][size_t(c)] + b[size_t(r)][size_t(c)]; });
}

bool differenz(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) { return a[size_t(r)][size_t(c)] - b[size_t(r)][size_t(c)]; });
}

bool produkt(const Matrixwerte& a, const Matrixwerte& b, Matrixwerte& ziel, int n)
{
    return zellweise(ziel, n, [&](int r, int c) {
        Rechenwert s;
        for (int j = 1; j <= n; ++j)
            s += a[size_t(r)][size_t(j)] * b[size_t(j)][size_t(c)];
        return s;
    });
}

void transponieren(Matrixtabelle& m)
{
    // A copy is needed, because writing m(r, c) in place would overwrite the value m(c, r) still
    // has to read.
    const Matrixtabelle kopie = m;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            m[size_t(r)][size_t(c)] = kopie[size_t(c)][size_t(r)];
}

} // namespace kx
