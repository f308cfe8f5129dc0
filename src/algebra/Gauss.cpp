#include "algebra/Gauss.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kx {

namespace {

// The steps of the elimination on a plain number and on a computed value.
double gaussBetrag(double v)
{
    return std::fabs(v);
}

double gaussBetrag(const Rechenwert& v)
{
    return std::fabs(v.mitte());
}

bool gaussEndlich(double v)
{
    return std::isfinite(v);
}

bool gaussEndlich(const Rechenwert& v)
{
    return v.endlich();
}

bool gaussNull(double v)
{
    return v == 0;
}

bool gaussNull(const Rechenwert& v)
{
    return v.istNull();
}

// Where two numbers cancel but for their rounding (0,3 - 0,1·3), the rest
// is no value: left standing, it would show as a tiny number and make a
// singular system look solvable.
bool gaussAusgeloescht(double neu, double alt, double abzug)
{
    return std::fabs(neu) <= gaussAusloeschung * std::max(std::fabs(alt), std::fabs(abzug));
}

bool gaussAusgeloescht(const Rechenwert& neu, const Rechenwert&, const Rechenwert&)
{
    return neu.istNull();
}

} // namespace

template <class Zahl>
void Swapp(GausstabelleAus<Zahl>& a, int breite, int p, int q, const Gausshaken& haken)
{
    for (int c = 1; c <= breite; ++c)
        std::swap(a[size_t(p)][size_t(c)], a[size_t(q)][size_t(c)]);
    if (haken.zeilenGetauscht)
        haken.zeilenGetauscht(p, q);
}

template <class Zahl>
bool Subtrahieren(GausstabelleAus<Zahl>& a, int n, int breite, int m, const Gausshaken& haken)
{
    auto& pivotzeile = a[size_t(m)];
    // Row i minus the multiple of the pivot row that clears its column m.
    const auto zeileEliminieren = [&](int i) {
        auto& zeile = a[size_t(i)];
        const Zahl f = zeile[size_t(m)] / pivotzeile[size_t(m)];
        if (!gaussEndlich(f))
            return false;
        for (int c = m; c <= breite; ++c) {
            const Zahl abzug = pivotzeile[size_t(c)] * f;
            Zahl neu = zeile[size_t(c)] - abzug;
            if (!gaussEndlich(neu))
                return false;
            if (gaussAusgeloescht(neu, zeile[size_t(c)], abzug))
                neu = Zahl();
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
        if (gaussBetrag(pivotzeile[size_t(m)]) < gaussNullpivot) {
            if (!gaussNull(a[size_t(i)][size_t(m)]))
                Swapp(a, breite, m, i, haken);
            uebergangen[size_t(i)] = true;
            if (i == n && haken.pause)
                haken.pause();
            continue;
        }
        if (!zeileEliminieren(i))
            return false;
    }
    if (gaussNull(pivotzeile[size_t(m)]))
        return true;
    for (int i = m + 1; i <= n; ++i)
        if (uebergangen[size_t(i)] && !gaussNull(a[size_t(i)][size_t(m)]) && !zeileEliminieren(i))
            return false;
    return true;
}

template <class Zahl>
Aufloesung aufloesen(const GausstabelleAus<Zahl>& a, int n, GaussloesungenAus<Zahl>& x, const Gausshaken& haken)
{
    for (int i = n; i >= 1; --i) {
        const auto& zeile = a[size_t(i)];
        Zahl s{};
        for (int j = n; j > i; --j)
            s += zeile[size_t(j)] * x[size_t(j)];
        if (gaussNull(zeile[size_t(i)])) {
            if (haken.nullpivot)
                haken.nullpivot(i);
            return Aufloesung::Nullpivot;
        }
        const Zahl xi = (zeile[size_t(n + 1)] - s) / zeile[size_t(i)];
        if (!gaussEndlich(s) || !gaussEndlich(xi))
            return Aufloesung::Ueberlauf;
        x[size_t(i)] = xi;
        if (haken.loesungGefunden)
            haken.loesungGefunden(i);
    }
    return Aufloesung::Geloest;
}

template <class Zahl>
bool eliminieren(GausstabelleAus<Zahl>& a, int n, int breite, const Gausshaken& haken)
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

template void Swapp(Gausstabelle&, int, int, int, const Gausshaken&);
template void Swapp(Gausswerte&, int, int, int, const Gausshaken&);
template bool Subtrahieren(Gausstabelle&, int, int, int, const Gausshaken&);
template bool Subtrahieren(Gausswerte&, int, int, int, const Gausshaken&);
template Aufloesung aufloesen(const Gausstabelle&, int, Gaussloesungen&, const Gausshaken&);
template Aufloesung aufloesen(const Gausswerte&, int, Gausswertloesungen&, const Gausshaken&);
template bool eliminieren(Gausstabelle&, int, int, const Gausshaken&);
template bool eliminieren(Gausswerte&, int, int, const Gausshaken&);

} // namespace kx
