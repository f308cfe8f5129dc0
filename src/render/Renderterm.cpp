#include "render/Renderterm.h"

#include "render/Ergebnisvorrat.h"
#include "render/Graph.h"
#include "render/Zeichenlauf.h"
#include "common/Cp1252.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace kx {

Renderterm::Renderterm(std::string term) : getippt_(std::move(term))
{
    if (getippt_.empty())
        getippt_ = "0";
    konstanten_ = konstantenIndex(getippt_);
    if (konstanten_ == 0)
        maschine_.vorbereiten(getippt_);
}

std::string rendertermSchluessel(const std::string& term)
{
    // The values read the constants' names and definitions up to the last
    // slot the term holds; each text ends at a byte no typed text holds.
    std::string schluessel = term.empty() ? std::string("0") : term;
    const int konstanten = konstantenIndex(schluessel);
    const ShellZustand& sz = shellZustand();
    for (int i = 1; i <= konstanten; ++i)
        schluessel += '\0' + toCp1252(sz.nutzerNamen[size_t(i)]) + '\0' + toCp1252(sz.nutzerDefinitionen[size_t(i)]);
    return schluessel;
}

double Renderterm::wert(double x)
{
    constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();
    if (konstanten_ == 0) {
        bool fehler = false;
        ++termZustand().auswertungen;
        const double v = maschine_.wert(x, false, fehler);
        return fehler || !std::isfinite(v) ? keinWert : v;
    }
    double ergebnis = 0, xx = x;
    std::string term = getippt_;
    TermMitKonstantenAuswerten(ergebnis, term, xx, konstanten_);
    return termZustand().fehlerFlag == 0 && std::isfinite(ergebnis) ? ergebnis : keinWert;
}

bool Renderterm::jenseitsDesZahlbereichs(double x)
{
    // A term with constants is worked out by its text; its failures carry
    // no reason.
    return konstanten_ == 0 && maschine_.jenseitsDesZahlbereichs(x, false);
}

void Renderterm::werte(std::span<double> xy)
{
    if (konstanten_ == 0) {
        termZustand().auswertungen += static_cast<long long>(xy.size());
        maschine_.werte(xy);
        return;
    }
    for (double& v : xy)
        v = wert(v);
}

namespace {

// a and h are keyed by their bits: -0 and 0 may give different first
// values, and a key must order.
using Werteschluessel = std::tuple<std::string, std::uint64_t, std::uint64_t, long long>;

Ergebnisvorrat<Werteschluessel, std::vector<double>>& wertevorrat()
{
    // As many values as a sheet at its budget keeps when every record has
    // two rows (areas between two graphs, parametric curves), so a full
    // sheet stays kept between its redraws.
    static Ergebnisvorrat<Werteschluessel, std::vector<double>> vorrat(
        size_t(4 * schrittGrenze), [](const std::vector<double>& w) { return w.size(); });
    return vorrat;
}

} // namespace

std::shared_ptr<const std::vector<double>> behalteneWerte(const std::string& term, double a, double h,
                                                         long long anzahl)
{
    const Werteschluessel s{rendertermSchluessel(term), std::bit_cast<std::uint64_t>(a),
                            std::bit_cast<std::uint64_t>(h), anzahl};
    return wertevorrat().holen(s, [&] {
        std::vector<double> w(size_t(std::max(anzahl, 0LL)));
        for (size_t k = 0; k < w.size(); ++k)
            w[k] = a + double(k) * h;
        Renderterm(term).werte(w);
        return w;
    });
}

} // namespace kx
