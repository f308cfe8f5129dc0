#pragma once
// A keeper of results that do not change between redraws (the values of a
// term at the strip edges of an area, the members of a sequence, the poles
// found over an interval): each is worked out once and kept by everything it
// depends on, never by the view, so a redraw after a zoom or shift, the
// printout, SVG and TeX only draw. What it keeps is bounded by a weight (the
// number of values, say); an entry that would pass the bound empties the
// keeper first.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kx {

// A keeper as the list of all keepers knows it: something that can be
// emptied. A keeper is on the list from its construction to its destruction.
class Vorratsbasis {
public:
    Vorratsbasis() { alle().push_back(this); }
    virtual ~Vorratsbasis() { std::erase(alle(), this); }
    Vorratsbasis(const Vorratsbasis&) = delete;
    Vorratsbasis& operator=(const Vorratsbasis&) = delete;

    virtual void leeren() = 0;

    // Every keeper there is.
    static std::vector<Vorratsbasis*>& alle()
    {
        static std::vector<Vorratsbasis*> v;
        return v;
    }
};

// Empties every keeper, so everything is worked out again (for tests and
// benchmarks, which compare with what is worked out anew).
inline void ergebnisseVergessen()
{
    for (Vorratsbasis* v : Vorratsbasis::alle())
        v->leeren();
}

template <class Schluessel, class Ergebnis>
class Ergebnisvorrat : public Vorratsbasis {
public:
    using Gewicht = std::function<std::size_t(const Ergebnis&)>;

    // grenze: the most weight kept; gewicht: what one result weighs (1 when
    // not given, so the bound counts results).
    explicit Ergebnisvorrat(std::size_t grenze, Gewicht gewicht = {})
        : grenze_(grenze), gewicht_(std::move(gewicht))
    {
    }

    // The result of the key: the kept one, else rechnen() kept and returned.
    // The result stays valid for the holder however the keeper changes.
    template <class Rechnen>
    std::shared_ptr<const Ergebnis> holen(const Schluessel& s, Rechnen&& rechnen)
    {
        if (const auto it = eintraege_.find(s); it != eintraege_.end())
            return it->second;
        auto e = std::make_shared<const Ergebnis>(rechnen());
        const std::size_t g = gewicht_ ? gewicht_(*e) : 1;
        if (g > grenze_)
            return e; // too large to keep: worked out again next time
        if (gehalten_ + g > grenze_)
            leeren();
        gehalten_ += g;
        eintraege_.emplace(s, e);
        return e;
    }

    void leeren() override
    {
        eintraege_.clear();
        gehalten_ = 0;
    }

private:
    std::size_t grenze_;
    Gewicht gewicht_;
    std::size_t gehalten_ = 0;
    std::map<Schluessel, std::shared_ptr<const Ergebnis>> eintraege_;
};

} // namespace kx
