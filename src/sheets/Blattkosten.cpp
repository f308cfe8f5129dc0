#include "sheets/Blattkosten.h"

#include "sheets/BlattZustand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace kx {

namespace {

// A number field as the renderers read it: empty is 0; nothing for a text
// that is no number.
std::optional<double> zahl(const Objektfelder& o, int f)
{
    const Zelle& z = o[size_t(f)];
    if (z.istLeer())
        return 0.0;
    bool ok = false;
    const double v = z.zahl(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> schritte(const Objektfelder& o, int von, int bis, int schritt)
{
    const auto a = zahl(o, von), b = zahl(o, bis), h = zahl(o, schritt);
    if (!a || !b || !h)
        return std::nullopt;
    return schrittAnzahl(*a, *b, *h);
}

std::map<QString, Kostenrechner>& eingetragen()
{
    static std::map<QString, Kostenrechner> m;
    return m;
}

// The kinds whose loops the sheets and the renderers below them size.
std::optional<long long> eigeneKosten(const QString& art, const Objektfelder& o, double zoom)
{
    namespace O = Objektart;
    if (art == O::PARA)
        return schritte(o, 8, 9, 10);
    if (art == O::INTEGRAL || art == O::INTEGRALFG) {
        // One strip more than the steps: the last may reach past b.
        const auto n = schritte(o, 7, 8, 9);
        return n ? std::optional<long long>(*n + 1) : std::nullopt;
    }
    if (art == O::HULLE) {
        // The tangents run from xmin*s to xmax*s in steps not scaled.
        const auto u = zahl(o, 4), a = zahl(o, 7), b = zahl(o, 8), h = zahl(o, 9);
        if (!u || !a || !b || !h)
            return std::nullopt;
        const double s = einheitSicher(*u) * zoom;
        return schrittAnzahl(*a * s, *b * s, *h);
    }
    if (art == O::FOLGE || art == O::REIHE) {
        // Members; a sequence window draws at most folgenGrenze of them.
        const auto a = zahl(o, 8), b = zahl(o, 9);
        if (!a || !b)
            return std::nullopt;
        const auto n = schrittAnzahl(*a, *b, 1);
        return n ? std::optional<long long>(gewogen(double(*n), 10000)) : std::nullopt;
    }
    if (art == O::FREIHE) {
        // Every value of n is one curve over the sheet's columns; a series
        // window draws at most 10,000 curves of the 481 columns of a sheet
        // without size steps.
        const auto n = schritte(o, 10, 11, 12);
        const auto ex = zahl(o, 8);
        if (!n || !ex || std::fabs(*ex) > 1e6)
            return std::nullopt;
        const double spalten = 60 * (8 + std::max(std::round(*ex), -8.0)) + 1;
        return gewogen(double(*n) * spalten, 10000.0 * 481);
    }
    if (art == O::HLINIE || art == O::KLINIE) {
        // A height map paints at most the sheet's picture; one on the
        // largest sheet the size dialog makes costs as much as a record at
        // the step bound.
        const auto ex = zahl(o, 8), ey = zahl(o, 9);
        if (!ex || !ey)
            return std::nullopt;
        auto seite = [](double e, double grund, double groesste) {
            return grund + 60 * std::clamp(std::round(e), -4.0, groesste);
        };
        return gewogen(seite(*ex, 511, 41) * seite(*ey, 421, 42), seite(41, 511, 41) * seite(42, 421, 42));
    }
    if (art == O::DDGRAF || art == O::DDKOMPLEX) {
        auto w = [&](int f) { return zahl(o, f).value_or(0); };
        const auto n =
            schraegbildProben(w(10), w(11), w(21), w(22), w(23), w(24), w(4) * zoom, 511 + 60 * w(8));
        return n ? std::optional<long long>(gewogen(double(*n), double(schraegbildGrenze))) : std::nullopt;
    }
    return 0;
}

} // namespace

void kostenEintragen(const QString& art, Kostenrechner rechner)
{
    if (rechner)
        eingetragen()[art] = std::move(rechner);
    else
        eingetragen().erase(art);
}

long long objektKosten(const Objektfelder& felder, double zoom)
{
    const QString art = felder[2].text();
    std::optional<long long> k;
    if (const auto it = eingetragen().find(art); it != eingetragen().end())
        k = it->second(felder, zoom);
    else
        k = eigeneKosten(art, felder, zoom);
    return k.value_or(0);
}

std::optional<int> budgetUeberschritten(const std::vector<Objektfelder>& objekte)
{
    long long summe = 0;
    for (size_t k = 0; k < objekte.size(); ++k) {
        summe += objektKosten(objekte[k]);
        if (summe > blattBudget)
            return int(k) + 1;
    }
    return std::nullopt;
}

Objektfelder objektfelder(int blatt, int objekt)
{
    Objektfelder o;
    const BlattObjekte& t = blattZustand().blattObjekte;
    for (int f = 1; f <= BlattObjekte::maxFeld; ++f)
        o[size_t(f)] = t.feld(blatt, objekt, f);
    return o;
}

namespace {

// The sum of the costs of sheet s's records 1, 2, ... as far as the first at
// which it passes grenze: that record's number and the sum, or the whole sum.
std::pair<std::optional<int>, long long> blattSumme(int blatt, long long grenze)
{
    if (blatt < 0 || blatt > BlattObjekte::maxBlatt)
        return {std::nullopt, 0};
    const double zoom = blattZustand().ansicht.blattZoom[size_t(blatt)];
    long long summe = 0;
    const int n = blattZustand().blattObjekte.anzahl(blatt);
    for (int k = 1; k <= n; ++k) {
        summe += objektKosten(objektfelder(blatt, k), zoom);
        if (summe > grenze)
            return {k, summe};
    }
    return {std::nullopt, summe};
}

} // namespace

std::optional<int> blattBudgetUeberschritten(int blatt)
{
    return blattSumme(blatt, blattBudget).first;
}

long long blattKosten(int blatt)
{
    return blattSumme(blatt, std::numeric_limits<long long>::max()).second;
}

bool eintragImBudget(int blatt, int objekt)
{
    // A record that costs a redraw nothing adds nothing to the sum, also
    // where a zoom has since brought the sheet's earlier records beyond it.
    if (blatt >= 0 && blatt <= BlattObjekte::maxBlatt
        && objektKosten(objektfelder(blatt, objekt), blattZustand().ansicht.blattZoom[size_t(blatt)]) == 0)
        return true;
    if (!blattBudgetUeberschritten(blatt))
        return true;
    BlattObjekte& t = blattZustand().blattObjekte;
    if (objekt == t.anzahl(blatt))
        t.setzeAnzahl(blatt, objekt - 1);
    return false;
}

} // namespace kx
