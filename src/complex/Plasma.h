#pragma once
// Plasma pictures by midpoint displacement: the random displacement, the
// colour of a height, and the drawing as a resumable run over columns that
// writes each new point straight into a 32-bit pixel buffer.
#include "complex/Fraktalkern.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kx {

// The mean of n values (r - 0.5)·ymax, r uniform in [0, 1) from the shared
// random source; so the result lies in [-ymax/2, ymax/2).
double zufall(int n, double ymax);

// Heights of a plasma picture lie in [120, 200].
constexpr double kPlasmaTief = 120;
constexpr double kPlasmaHoch = 200;

// The colour of a height between the two fractal colours (each channel floored).
std::uint32_t plasmaFarbe(double h, const Fraktalfarben& f);

// One plasma drawing of N × N pixels on the grid of (N + 1)² heights. The
// work is split into columns so the caller can run it a slice at a time.
class Plasmalauf {
public:
    // bild: N × N pixels at least; the picture is painted as the run goes on.
    Plasmalauf(int n, Bildpuffer bild, Fraktalfarben farben);

    int n() const { return n_; }
    bool fertig() const { return phase_ == Phase::Fertig; }
    // Works on at most spalten columns; after each column meldung (if set) is
    // called. Returns true while work is left.
    bool weiter(int spalten, const std::function<void()>& meldung = {});
    // Runs to the end.
    void ganz(const std::function<void()>& meldung = {});

    double hoehe(int u, int v) const { return h_[size_t(u) * size_t(n_ + 1) + size_t(v)]; }

private:
    enum class Phase { Spalten, Zeilen, Mitten, Nachmalen, Fertig };
    double& h(int u, int v) { return h_[size_t(u) * size_t(n_ + 1) + size_t(v)]; }
    void malen(int u, int v);
    void spalte();        // one column of the current pass
    void naechstePhase();

    int n_;
    Bildpuffer bild_;
    Fraktalfarben farben_;
    std::vector<double> h_;
    int d_;
    Phase phase_ = Phase::Spalten;
    int v_ = 0;  // the next column of the current pass
};

} // namespace kx
