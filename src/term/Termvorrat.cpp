// Prepared terms kept by their text.
#include "term/TermAuswerten.h"

namespace kx {

const std::string& Termvorrat::vorbereiten(TermMaschine& maschine, const std::string& text)
{
    if (auto it = eintraege_.find(text); it != eintraege_.end()) {
        reihenfolge_.splice(reihenfolge_.begin(), reihenfolge_, it->second.alter);
        maschine.uebernehmen(it->second.term);
        return maschine.tokenterm();
    }
    maschine.vorbereiten(text);
    if (grenze_ == 0)
        return maschine.tokenterm();
    if (eintraege_.size() >= grenze_) {
        eintraege_.erase(reihenfolge_.back());
        reihenfolge_.pop_back();
    }
    reihenfolge_.push_front(text);
    eintraege_.emplace(text, Eintrag{maschine.vorbereitet(), reihenfolge_.begin()});
    return maschine.tokenterm();
}

void Termvorrat::leeren()
{
    eintraege_.clear();
    reihenfolge_.clear();
}

} // namespace kx
