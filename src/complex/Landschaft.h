#pragma once
// Fractal landscapes: a square height grid grown from nine seeds by midpoint
// displacement (never clamped, the running extremes kept), refined down to
// the step 1 with its positions rounded to even, and laid out as a wire grid
// of 2n² segment slots with a fixed stride of n slots a row.
#include "graph3d/Streckenmodell.h"

#include <vector>

namespace kx {

// The height grid H(a, b), a and b from 0 to n, with the running extremes of
// every value written.
class Landschaftsgitter {
public:
    explicit Landschaftsgitter(int n);

    int n() const { return n_; }
    double& H(int a, int b) { return h_[size_t(a) * size_t(n_ + 1) + size_t(b)]; }
    double H(int a, int b) const { return h_[size_t(a) * size_t(n_ + 1) + size_t(b)]; }
    double minimum() const { return min_; }
    double maximum() const { return max_; }

    // The nine seeds: corners and edge midpoints 160, the centre zentrum.
    void saeen(double zentrum);
    // One pass (1 along b, 2 along a, 3 cell centres) of the refinement with
    // step d; positions are rounded to the nearest integer, halves to even.
    void durchgang(int nummer, double d);
    // All refinements from n/2 down to 1.
    void verfeinern();

private:
    void schreiben(int a, int b, double wert);

    int n_;
    std::vector<double> h_;
    double min_ = 200, max_ = 0;
};

struct Fraktalfarbenpaar {
    int lo[3] = {0, 0, 0};
    int hi[3] = {255, 255, 255};
};

// A new landscape in the model: size 1..5 (n = 4·2^(size-1)), centre bar
// 0..200 (seed = value + 60). Returns n. The model holds 2n² segments, the
// empty slot at the end of every row and column at the origin.
int landschaftBauen(Streckenmodell& m, int groesse, int zentrumBalken, const Fraktalfarbenpaar& farben);

// The n of a model laid out as a landscape of one of the sizes (2n²
// segments, n = 4, 8, 16, 32 or 64), as this window builds and saves them;
// 0 for any other model.
int landschaftsbreite(const Streckenmodell& m);

// Lays out a finished grid in the model (the segments along x, then along y).
void landschaftEintragen(Streckenmodell& m, const Landschaftsgitter& g, const Fraktalfarbenpaar& farben);

} // namespace kx
