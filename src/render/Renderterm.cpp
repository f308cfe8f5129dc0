#include "render/Renderterm.h"

#include "render/Graph.h"

#include <cmath>
#include <limits>

namespace kx {

Renderterm::Renderterm(std::string term) : getippt_(std::move(term))
{
    if (getippt_.empty())
        getippt_ = "0";
    konstanten_ = konstantenIndex(getippt_);
    if (konstanten_ == 0)
        maschine_.vorbereiten(getippt_);
}

double Renderterm::wert(double x)
{
    constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();
    if (konstanten_ == 0) {
        bool fehler = false;
        const double v = maschine_.wert(x, false, fehler);
        return fehler || !std::isfinite(v) ? keinWert : v;
    }
    double ergebnis = 0, xx = x;
    std::string term = getippt_;
    TermMitKonstantenAuswerten(ergebnis, term, xx, konstanten_);
    return termZustand().fehlerFlag == 0 && std::isfinite(ergebnis) ? ergebnis : keinWert;
}

void Renderterm::werte(std::span<double> xy)
{
    if (konstanten_ == 0) {
        maschine_.werte(xy);
        return;
    }
    for (double& v : xy)
        v = wert(v);
}

} // namespace kx
