/*
 * Builds a landscape as a square grid of heights and turns it into the segments of a wire model.
 * landschaftBauen sizes the model to 2n² segments and seeds a Landschaftsgitter with border
 * heights and a chosen centre. It then refines the grid by midpoint passes that each add an offset
 * from zufall, and lets landschaftEintragen join neighbouring grid points by segments coloured by
 * height.
 */
#include "complex/Landschaft.h"

#include "complex/Plasma.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Halves go to the even integer.
int stelle(double x)
{
    return int(std::nearbyint(x));
}

} // namespace

Landschaftsgitter::Landschaftsgitter(int n) : n_(std::max(n, 2)), h_(size_t(n_ + 1) * size_t(n_ + 1), 0.0) {}

void Landschaftsgitter::saeen(double zentrum)
{
    const int m = n_ / 2;
    for (auto [a, b] : {std::pair{0, 0}, {0, n_}, {n_, 0}, {n_, n_}, {0, m}, {m, 0}, {n_, m}, {m, n_}})
        H(a, b) = 160;
    H(m, m) = zentrum;
    // The seeds stay out of this range; only schreiben widens it from these start values.
    min_ = 200;
    max_ = 0;
}

void Landschaftsgitter::schreiben(int a, int b, double wert)
{
    if (a < 0 || b < 0 || a > n_ || b > n_)
        return;
    H(a, b) = wert;
    max_ = std::max(max_, wert);
    min_ = std::min(min_, wert);
}

void Landschaftsgitter::durchgang(int nummer, double d)
{
    const double hd = d / 2;
    auto h = [this](double a, double b) {
        const int i = std::clamp(stelle(a), 0, n_), j = std::clamp(stelle(b), 0, n_);
        return H(i, j);
    };
    // Pass 1 fills half steps of b on the columns a = 0, d, 2d… from their two neighbours in b,
    // and pass 2 does the same across. Pass 3 fills points half a step off in both directions from
    // four neighbours. Reads beyond the edge are clamped onto it.
    const double aStart = nummer == 1 ? 0 : hd;
    const double bStart = nummer == 2 ? 0 : hd;
    for (double a = aStart; a <= n_; a += d)
        for (double b = bStart; b <= n_; b += d) {
            double mittel = 0;
            if (nummer == 1)
                mittel = (h(a, b - hd) + h(a, b + hd)) / 2;
            else if (nummer == 2)
                mittel = (h(a - hd, b) + h(a + hd, b)) / 2;
            else
                mittel = (h(a, b - hd) + h(a, b + hd) + h(a - hd, b) + h(a + hd, b)) / 4;
            schreiben(stelle(a), stelle(b), mittel + zufall(3, hd));
        }
}

void Landschaftsgitter::verfeinern()
{
    // d halves from n/2 down to 1; at d = 1 stelle rounds the half steps, 1.5 and 2.5 both to 2.
    for (double d = n_ / 2.0; d > 0.8; d /= 2)
        for (int nummer = 1; nummer <= 3; ++nummer)
            durchgang(nummer, d);
}

void landschaftEintragen(Streckenmodell& m, const Landschaftsgitter& g, const Fraktalfarbenpaar& farben)
{
    const int n = g.n();
    const double lo = g.minimum(), hi = g.maximum();
    auto setzen = [&](int slot, int a1, int b1, int a2, int b2) {
        Strecke& s = m.strecken[size_t(slot - 1)];
        const double h = g.H(a1, b1);
        // Grid point (n/2, n/2) goes to the origin, b is flipped into y, and the seed height 160
        // becomes 0.
        s.a = s.aAusgang = {a1 - n / 2.0, n / 2.0 - b1, h - 160};
        s.b = s.bAusgang = {a2 - n / 2.0, n / 2.0 - b2, g.H(a2, b2) - 160};
        int* kanal[3] = {&s.rot, &s.gruen, &s.blau};
        for (int k = 0; k < 3; ++k) {
            const double c = hi > lo ? (h - lo) * (farben.hi[k] - farben.lo[k]) / (hi - lo) + farben.lo[k]
                                     : farben.lo[k];
            *kanal[k] = int(std::floor(c));
        }
    };
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= n - 1; ++a)
            setzen(n * (b - 1) + a, a, b, a + 1, b);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n - 1; ++b)
            setzen(n * n + n * (a - 1) + b, a, b, a, b + 1);
}

int landschaftsbreite(const Streckenmodell& m)
{
    for (int groesse = 1; groesse <= 5; ++groesse) {
        // Sizes 1 to 5 give n = 4 to 64 and 32 to 8192 segments; a count that matches none gives
        // 0.
        const int n = 32 << groesse >> 4;
        if (m.anzahlStrecken() == 2 * n * n)
            return n;
    }
    return 0;
}

int landschaftBauen(Streckenmodell& m, int groesse, int zentrumBalken, const Fraktalfarbenpaar& farben)
{
    const int n = 32 << std::clamp(groesse, 1, 5) >> 4;
    // The slots keep their colours; every position goes back to the origin.
    m.strecken.resize(size_t(2 * n * n));
    for (Strecke& s : m.strecken) {
        s.a = s.b = s.aAusgang = s.bAusgang = Punkt3{};
        s.winkel1 = s.winkel2 = 0;
    }
    Landschaftsgitter g(n);
    g.saeen(std::clamp(zentrumBalken, 0, 200) + 60.0);
    g.verfeinern();
    landschaftEintragen(m, g, farben);
    return n;
}

} // namespace kx
