#pragma once
// A keeper of results that do not change between redraws (the values of a
// term at the strip edges of an area, the members of a sequence, the poles
// found over an interval): each is worked out once and kept by everything it
// depends on, never by the view, so a redraw after a zoom or shift, the
// printout, SVG and TeX only draw. What it keeps is bounded by a weight (the
// number of values, say); an entry that would pass the bound empties the
// keeper first.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kx {

namespace detail {
// How to empty each keeper there is.
inline std::vector<std::function<void()>>& ergebnisvorraete()
{
    static std::vector<std::function<void()>> v;
    return v;
}
} // namespace detail

// Empties every keeper, so everything is worked out again (for tests and
// benchmarks, which compare with what is worked out anew). A keeper lives
// as long as the program.
inline void ergebnisseVergessen()
{
    for (const auto& leeren : detail::ergebnisvorraete())
        leeren();
}

template <class Schluessel, class Ergebnis>
class Ergebnisvorrat {
public:
    using Gewicht = std::function<std::size_t(const Ergebnis&)>;

    // grenze: the most weight kept; gewicht: what one result weighs (1 when
    // not given, so the bound counts results).
    explicit Ergebnisvorrat(std::size_t grenze, Gewicht gewicht = {})
        : grenze_(grenze), gewicht_(std::move(gewicht))
    {
        detail::ergebnisvorraete().push_back([this] { leeren(); });
    }
    Ergebnisvorrat(const Ergebnisvorrat&) = delete;
    Ergebnisvorrat& operator=(const Ergebnisvorrat&) = delete;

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

    void leeren()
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
