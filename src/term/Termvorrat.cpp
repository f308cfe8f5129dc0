// Prepared terms kept by their text.
#include "term/TermAuswerten.h"

#include <atomic>

namespace kx {

const std::string& Termvorrat::vorbereiten(TermMaschine& maschine, const std::string& text)
{
    if (auto it = eintraege_.find(text); it != eintraege_.end()) {
        reihenfolge_.splice(reihenfolge_.begin(), reihenfolge_, it->second.alter);
        // A machine that holds this entry already stays as it is, with its
        // block plan; one that has it parked takes it back as it was.
        const std::uint64_t nummer = it->second.nummer;
        if (maschine.vorratEintrag_ != nummer && !maschine.ausParkplatz(nummer, it->second.term)) {
            maschine.parken();
            maschine.uebernehmen(it->second.term);
            maschine.vorratEintrag_ = nummer;
        }
        return maschine.tokenterm();
    }
    maschine.parken();
    maschine.vorbereiten(text);
    if (grenze_ == 0)
        return maschine.tokenterm();
    if (eintraege_.size() >= grenze_) {
        eintraege_.erase(reihenfolge_.back());
        reihenfolge_.pop_back();
    }
    reihenfolge_.push_front(text);
    static std::atomic<std::uint64_t> letzteNummer{0};
    const std::uint64_t nummer = ++letzteNummer;
    eintraege_.emplace(text, Eintrag{maschine.vorbereitet(), reihenfolge_.begin(), nummer});
    maschine.vorratEintrag_ = nummer;
    return maschine.tokenterm();
}

void Termvorrat::leeren()
{
    eintraege_.clear();
    reihenfolge_.clear();
}

} // namespace kx
