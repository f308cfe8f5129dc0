/*
 * Plasma drawing as a resumable state machine. Plasmalauf seeds the four corners of a height grid,
 * then runs three column passes for each halving of the step d: midpoints along u, midpoints along
 * v, then cell centres. Each new height is clamped to [120, 200] and painted at once, and a
 * repaint sweep ends the run. weiter and ganz drive it through spalte, which does one column and
 * then lets naechstePhase advance v_ and the phase.
 */
#include "complex/Plasma.h"

#include "common/Zufall.h"

#include <algorithm>
#include <cmath>

namespace kx {

double zufall(int n, double ymax)
{
    // With no draws the result is 0, so there is no division by zero.
    if (n < 1)
        return 0;
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += (zufallszahl() - 0.5) * ymax;
    return s / n;
}

std::uint32_t plasmaFarbe(double h, const Fraktalfarben& f)
{
    // t runs from 0 at height 120 to 1 at 200. At h = 160, t = 0.5, so a channel from 0 to 255
    // gets floor(127.5) = 127.
    const double t = (h - kPlasmaTief) / (kPlasmaHoch - kPlasmaTief);
    auto kanal = [t](int lo, int hi) {
        const double k = std::floor(lo + t * (hi - lo));
        // A non-finite value falls back to lo, and the clamp keeps each channel in one byte so the
        // shifts below cannot spill into the next channel.
        return std::uint32_t(std::clamp(std::isfinite(k) ? k : double(lo), 0.0, 255.0));
    };
    return 0xFF000000u | (kanal(f.minR, f.maxR) << 16) | (kanal(f.minG, f.maxG) << 8) | kanal(f.minB, f.maxB);
}

Plasmalauf::Plasmalauf(int n, Bildpuffer bild, Fraktalfarben farben)
    : n_(std::max(n, 1)), bild_(bild), farben_(farben), h_(size_t(n_ + 1) * size_t(n_ + 1), 0.0), d_(n_)
{
    // With n = 1 the first step d = 1 has no midpoints, so the run goes straight to the repaint
    // sweep.
    h(0, 0) = h(0, n_) = h(n_, 0) = h(n_, n_) = 160;
    if (d_ <= 1.2)
        phase_ = Phase::Nachmalen, v_ = 1;
}

void Plasmalauf::malen(int u, int v)
{
    // Only rows and columns below n_ are pixels, and each write is also bounded by the buffer's
    // own size. Row u starts zeilenlaenge pixels after row u - 1.
    if (u < n_ && v < n_ && u < bild_.hoehe && v < bild_.breite && bild_.pixel)
        bild_.pixel[std::ptrdiff_t(u) * bild_.zeilenlaenge + v] = plasmaFarbe(hoehe(u, v), farben_);
}

void Plasmalauf::spalte()
{
    const int hd = d_ / 2;
    const int v = v_;
    auto setzen = [this](int u, int v, double mittel) {
        // The displacement is a mean of three values in [-d/4, d/4), so it shrinks as d halves.
        h(u, v) = std::clamp(mittel + zufall(3, d_ / 2.0), kPlasmaTief, kPlasmaHoch);
        malen(u, v);
    };
    // Example for n = 4. At d = 4, Spalten sets (2,0) and (2,4), Zeilen sets (0,2) and (4,2), and
    // Mitten sets (2,2). At d = 2 the same passes fill every remaining point.
    switch (phase_) {
    case Phase::Spalten:
        for (int u = hd; u <= n_; u += d_)
            setzen(u, v, (h(u - hd, v) + h(u + hd, v)) / 2);
        v_ += d_;
        break;
    case Phase::Zeilen:
        for (int u = 0; u <= n_; u += d_)
            setzen(u, v, (h(u, v - hd) + h(u, v + hd)) / 2);
        v_ += d_;
        break;
    case Phase::Mitten:
        for (int u = hd; u <= n_; u += d_)
            setzen(u, v, (h(u - hd, v) + h(u + hd, v) + h(u, v - hd) + h(u, v + hd)) / 4);
        v_ += d_;
        break;
    case Phase::Nachmalen:
        // Each column from 1 upward is repainted from the finished heights; malen drops row and
        // column n.
        for (int u = 1; u <= n_; ++u)
            malen(u, v);
        ++v_;
        break;
    case Phase::Fertig:
        return;
    }
    naechstePhase();
}

void Plasmalauf::naechstePhase()
{
    switch (phase_) {
    case Phase::Spalten:
        // Zeilen and Mitten start at the first odd multiple d/2; Spalten starts at column 0.
        if (v_ > n_)
            phase_ = Phase::Zeilen, v_ = d_ / 2;
        break;
    case Phase::Zeilen:
        if (v_ > n_)
            phase_ = Phase::Mitten, v_ = d_ / 2;
        break;
    case Phase::Mitten:
        if (v_ > n_) {
            d_ /= 2;
            // d_ is whole, so refinement goes on while d_ is at least 2.
            if (d_ > 1.2)
                phase_ = Phase::Spalten, v_ = 0;
            else
                phase_ = Phase::Nachmalen, v_ = 1;
        }
        break;
    case Phase::Nachmalen:
        if (v_ > n_)
            phase_ = Phase::Fertig;
        break;
    case Phase::Fertig:
        break;
    }
}

bool Plasmalauf::weiter(int spalten, const std::function<void()>& meldung)
{
    // A zero or negative spalten does no work and only reports the state.
    for (int i = 0; i < spalten && phase_ != Phase::Fertig; ++i) {
        spalte();
        if (meldung)
            meldung();
    }
    return phase_ != Phase::Fertig;
}

void Plasmalauf::ganz(const std::function<void()>& meldung)
{
    // Each slice is 2^20 columns; the loop repeats until weiter reports no work left.
    while (weiter(1 << 20, meldung)) {
    }
}

} // namespace kx
