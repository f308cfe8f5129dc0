#include "algebra/Fehlerquadratsumme.h"

#include "algebra/Gleichungsaufgaben.h"
#include "common/Cp1252.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"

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

std::string Fehlerquadratsumme::text(double y) const
{
    // A value beyond the numbers as the pattern writes it, which the
    // evaluator refuses.
    const std::string wert = termzahl(y, Termstelle::Faktor).value_or('(' + formatMusterAscii(y, "#####0.0#####") + ')');
    std::string t;
    t.reserve(vorlage_.size() + 8 * wert.size());
    for (char c : vorlage_) {
        if (c == 'Y')
            t += wert;
        else
            t += c;
    }
    return t;
}

void Fehlerquadratsumme::linie(bool xVariabel, double wert)
{
    xVariabel_ = xVariabel;
    wert_ = wert;
    if (xVariabel)
        vorrat_.vorbereiten(maschine_, text(wert));
}

void Fehlerquadratsumme::werte(std::span<double> v)
{
    if (xVariabel_) {
        maschine_.werte(v);
        return;
    }
    for (double& y : v) {
        vorrat_.vorbereiten(maschine_, text(y));
        double x = wert_;
        maschine_.werte(std::span<double>(&x, 1));
        y = x;
    }
}

} // namespace kx
