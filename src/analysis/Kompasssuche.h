#pragma once
// The compass search for a local minimum or maximum of z = f(x, y): from a
// start point, step s along y, then along x, to a better neighbour; when a
// sweep moves nowhere, the step becomes a tenth. It ends after the last
// refinement or the last sweep its limits allow, when stopped, or when the
// current point has no value (the last good point stands).
#include <functional>

namespace kx {

class Hoehenfunktion;

struct Kompassstand {
    double x = 0, y = 0, z = 0;
    double schritt = 0;
    int durchlaeufe = 0;
    int verfeinerungen = 0;
    bool gueltig = false;   // z holds a value of the current point
    // The search used up its sweeps before its last refinement: the point
    // is where it stopped, not one it found.
    bool ausgeschoepft = false;
};

// How far a search may go: at most this many sweeps, and it ends at the
// refinement of this number (whose step is not reported).
struct Kompassgrenzen {
    int durchlaeufe = 0;
    int verfeinerungen = 0;
};

struct Kompassmelder {
    // After each sweep: the current point with its height.
    std::function<void(const Kompassstand&)> punkt;
    // After a refinement that does not end the search: the new step.
    std::function<void(double schritt)> schritt;
    // Before each sweep: false ends the search (stop pressed, window gone).
    std::function<bool()> weiter;
    // When set: asked after weiter whether this sweep looks for a maximum.
    std::function<bool()> maximum;
};

Kompassstand kompassSuchen(Hoehenfunktion& f, double x, double y, double schritt, bool maximum,
                           Kompassgrenzen grenzen, const Kompassmelder& melder = {});

} // namespace kx
