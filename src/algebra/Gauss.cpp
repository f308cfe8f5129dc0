#include "algebra/Gauss.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kx {

void Swapp(Gausstabelle& a, int breite, int p, int q, const Gausshaken& haken)
{
    for (int c = 1; c <= breite; ++c)
        std::swap(a[size_t(p)][size_t(c)], a[size_t(q)][size_t(c)]);
    if (haken.zeilenGetauscht)
        haken.zeilenGetauscht(p, q);
}

bool Subtrahieren(Gausstabelle& a, int n, int breite, int m, const Gausshaken& haken)
{
    auto& pivotzeile = a[size_t(m)];
    // Row i minus the multiple of the pivot row that clears its column m.
    const auto zeileEliminieren = [&](int i) {
        auto& zeile = a[size_t(i)];
        const double f = zeile[size_t(m)] / pivotzeile[size_t(m)];
        if (!std::isfinite(f))
            return false;
        for (int c = m; c <= breite; ++c) {
            const double abzug = pivotzeile[size_t(c)] * f;
            double neu = zeile[size_t(c)] - abzug;
            if (!std::isfinite(neu))
                return false;
            // Where two numbers cancel but for their rounding (0,3 - 0,1·3),
            // the rest is no value: left standing, it would show as a tiny
            // number and make a singular system look solvable.
            if (std::fabs(neu) <= gaussAusloeschung * std::max(std::fabs(zeile[size_t(c)]), std::fabs(abzug)))
                neu = 0;
            zeile[size_t(c)] = neu;
            if (haken.zelleGeaendert)
                haken.zelleGeaendert(i, c);
        }
        if (haken.pause)
            haken.pause();
        return true;
    };
    // Rows passed over while the pivot was too small. A row that received
    // the former pivot row by a swap may still hold a small entry in column
    // m; left standing, it would be ignored by the back substitution.
    std::array<bool, gaussZeilen + 1> uebergangen{};
    for (int i = m + 1; i <= n; ++i) {
        if (std::fabs(pivotzeile[size_t(m)]) < gaussNullpivot) {
            if (a[size_t(i)][size_t(m)] != 0)
                Swapp(a, breite, m, i, haken);
            uebergangen[size_t(i)] = true;
            if (i == n && haken.pause)
                haken.pause();
            continue;
        }
        if (!zeileEliminieren(i))
            return false;
    }
    if (pivotzeile[size_t(m)] == 0)
        return true;
    for (int i = m + 1; i <= n; ++i)
        if (uebergangen[size_t(i)] && a[size_t(i)][size_t(m)] != 0 && !zeileEliminieren(i))
            return false;
    return true;
}

Aufloesung aufloesen(const Gausstabelle& a, int n, Gaussloesungen& x, const Gausshaken& haken)
{
    for (int i = n; i >= 1; --i) {
        const auto& zeile = a[size_t(i)];
        double s = 0;
        for (int j = n; j > i; --j)
            s += zeile[size_t(j)] * x[size_t(j)];
        if (zeile[size_t(i)] == 0) {
            if (haken.nullpivot)
                haken.nullpivot(i);
            return Aufloesung::Nullpivot;
        }
        const double xi = (zeile[size_t(n + 1)] - s) / zeile[size_t(i)];
        if (!std::isfinite(s) || !std::isfinite(xi))
            return Aufloesung::Ueberlauf;
        x[size_t(i)] = xi;
        if (haken.loesungGefunden)
            haken.loesungGefunden(i);
    }
    return Aufloesung::Geloest;
}

bool eliminieren(Gausstabelle& a, int n, int breite, const Gausshaken& haken)
{
    bool vollstaendig = true;
    for (int m = 1; m <= n; ++m) {
        if (!Subtrahieren(a, n, breite, m, haken))
            vollstaendig = false;
        if (haken.pause)
            haken.pause();
    }
    return vollstaendig;
}

} // namespace kx
