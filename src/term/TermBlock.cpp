// The plan of a block evaluation: which row of values each slot lives in.
#include "term/TermBand.h"

#include <algorithm>
#include <array>

namespace kx::detail {

Blockplan blockplanBilden(const Band& band)
{
    Blockplan plan;
    constexpr std::uint16_t keine = 0xFFFF;
    std::array<std::uint16_t, kPlatzAnzahl> zeileVon;
    zeileVon.fill(keine);
    std::array<bool, kPlatzAnzahl> variabel{};
    variabel[1] = true;
    for (const Schritt& s : band.schritte)
        variabel[s.ziel] = true;
    // The last step that reads each slot; a row is free again after it.
    std::array<int, kPlatzAnzahl> zuletzt;
    zuletzt.fill(-1);
    for (std::size_t i = 0; i < band.schritte.size(); ++i) {
        const Schritt& s = band.schritte[i];
        zuletzt[s.a] = static_cast<int>(i);
        if (istBinaer(s.op))
            zuletzt[s.b] = static_cast<int>(i);
    }

    std::vector<std::uint16_t> frei;
    auto neueZeile = [&]() -> std::uint16_t {
        if (!frei.empty()) {
            const std::uint16_t z = frei.back();
            frei.pop_back();
            return z;
        }
        return static_cast<std::uint16_t>(plan.zeilen++);
    };
    auto konstante = [&](int platz) {
        if (zeileVon[platz] == keine) {
            zeileVon[platz] = static_cast<std::uint16_t>(plan.zeilen++);
            plan.konstanten.emplace_back(zeileVon[platz], static_cast<std::uint8_t>(platz));
        }
        return zeileVon[platz];
    };
    auto lesen = [&](int platz) { return variabel[platz] ? zeileVon[platz] : konstante(platz); };

    plan.xZeile = zeileVon[1] = neueZeile();
    for (std::size_t i = 0; i < band.schritte.size(); ++i) {
        const Schritt& s = band.schritte[i];
        Blockschritt b{s};
        b.a = lesen(s.a);
        b.b = lesen(istBinaer(s.op) ? s.b : 0);
        b.k = s.nach != NachNichts ? lesen(s.k) : b.b;
        b.ziel = neueZeile();
        zeileVon[s.ziel] = b.ziel;
        for (int platz : {int(s.a), istBinaer(s.op) ? int(s.b) : -1}) {
            if (platz > 1 && variabel[platz] && zuletzt[platz] == static_cast<int>(i) &&
                zeileVon[platz] != keine) {
                frei.push_back(zeileVon[platz]);
                zeileVon[platz] = keine; // read twice by this step: freed once
            }
        }
        plan.schritte.push_back(b);
    }
    // As in the replay of one point: the last step computes the term's
    // value; without steps it is a constant or x.
    plan.ergebnisZeile = plan.schritte.empty() ? lesen(band.ergebnis) : plan.schritte.back().ziel;
    plan.xGelesen = plan.schritte.empty() ? band.ergebnis == 1 : zuletzt[1] >= 0;
    return plan;
}

void blockzeilenFuellen(const Blockplan& plan, const double* platzwerte, std::vector<double>& zeilen)
{
    if (zeilen.size() < std::size_t(plan.zeilen) * kBlockbreite)
        zeilen.resize(std::size_t(plan.zeilen) * kBlockbreite);
    for (const auto& [zeile, platz] : plan.konstanten)
        std::fill_n(zeilen.begin() + std::ptrdiff_t(zeile) * kBlockbreite, kBlockbreite, platzwerte[platz]);
}

} // namespace kx::detail
