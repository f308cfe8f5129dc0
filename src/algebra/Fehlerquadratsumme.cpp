/*
 * Turns two read equations into one text template in X and Y, the sum of the squared differences
 * of each equation's sides, and evaluates it as a height function. linie() fixes a line before
 * werte() fills values along it. On a line where x varies, y is written into the template once,
 * and maschine_ is prepared through vorrat_ to evaluate every x. On a line where y varies, each y
 * gets its own text, prepared the same way and evaluated at the fixed x.
 */
#include "algebra/Fehlerquadratsumme.h"

#include "algebra/Gleichungsaufgaben.h"
#include "common/Cp1252.h"
#include "common/Termzahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx {

Zweiersystem zweiersystemLesen(const std::optional<GelesenerTerm>& erste, const std::optional<GelesenerTerm>& zweite)
{
    Zweiersystem s;
    const std::string v = gleichungsvariablen({gleichungDa(erste), gleichungDa(zweite)});
    s.variablenAnzahl = int(v.size());
    if (!v.empty())
        s.ersteVariable = char16_t(v[0]);
    if (v.size() > 1)
        s.zweiteVariable = char16_t(v[1]);
    // With three letters or more, only the count and the first two letters are set, and
    // gleichungen and vorlage stay empty.
    if (s.variablenAnzahl > 2)
        return s;
    const std::optional<GelesenerTerm>* g[2] = {&erste, &zweite};
    for (size_t i = 0; i < 2; ++i)
        s.gleichungen[i] =
            *g[i] ? gleichungAlsDifferenz(**g[i], [&](char c) { return std::string(c == v[0] ? "X" : "Y"); })
                  : std::string("()");
    s.vorlage = "(" + s.gleichungen[0] + ")^2+(" + s.gleichungen[1] + ")^2";
    return s;
}

Fehlerquadratsumme::Fehlerquadratsumme(std::string vorlage) : vorlage_(std::move(vorlage)) {}

std::optional<std::string> Fehlerquadratsumme::text(double y) const
{
    const std::optional<std::string> wert = termzahl(y, Termstelle::Faktor);
    if (!wert)
        return std::nullopt;
    std::string t;
    t.reserve(vorlage_.size() + 8 * wert->size());
    // Every Y of the template takes the text of y; for example "(X-Y)^2" becomes "(X-" followed by
    // that text and ")^2".
    for (char c : vorlage_) {
        if (c == 'Y')
            t += *wert;
        else
            t += c;
    }
    return t;
}

Rechenwert Fehlerquadratsumme::rechenwert(double x, double y) const
{
    constexpr double ohneWert = std::numeric_limits<double>::quiet_NaN();
    const std::optional<std::string> t = text(y);
    if (!t || !std::isfinite(x))
        return Rechenwert::exakt(ohneWert);
    // A machine of its own: the one of the search keeps its prepared lines.
    TermMaschine m;
    m.vorbereiten(*t);
    bool fehler = false;
    const Rechenwert w = m.rechenwert(Rechenwert::exakt(x), false, fehler);
    return fehler ? Rechenwert::exakt(ohneWert) : w;
}

void Fehlerquadratsumme::linie(bool xVariabel, double wert)
{
    xVariabel_ = xVariabel;
    wert_ = wert;
    // Reset here, so that a line without a value does not carry over to the next.
    linieOhneWert_ = false;
    if (!xVariabel)
        return;
    if (const std::optional<std::string> t = text(wert))
        vorrat_.vorbereiten(maschine_, *t);
    else
        linieOhneWert_ = true;
}

void Fehlerquadratsumme::werte(std::span<double> v)
{
    constexpr double ohneWert = std::numeric_limits<double>::quiet_NaN();
    if (xVariabel_) {
        if (linieOhneWert_)
            std::fill(v.begin(), v.end(), ohneWert);
        else
            maschine_.werte(v);
        return;
    }
    for (double& y : v) {
        const std::optional<std::string> t = text(y);
        if (!t) {
            y = ohneWert;
            continue;
        }
        vorrat_.vorbereiten(maschine_, *t);
        double x = wert_;
        // The machine works in place on the one x = wert_, and the value it leaves becomes the
        // entry for this y.
        maschine_.werte(std::span<double>(&x, 1));
        y = x;
    }
}

} // namespace kx
