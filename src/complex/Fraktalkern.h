#pragma once
// The escape-time fractals: Julia sets of z -> z^2 + c, the sets of
// z -> a z^2 + b z + c over the c-plane, and oblique views of a quaternion
// Julia set. Each routine iterates a grid of start points, paints every point
// whose orbit stays bounded straight into a 32-bit picture buffer, and calls
// back after each row or slice; a stop flag ends it after the current row
// (a line of a slice in the quaternion view). No window is needed, so tests
// and benchmarks call them directly.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kx {

// A picture buffer of 0xAARRGGBB pixels (QImage::Format_RGB32 and the like).
struct Bildpuffer {
    std::uint32_t* pixel = nullptr;
    int breite = 0;
    int hoehe = 0;
    std::ptrdiff_t zeilenlaenge = 0;  // pixels from one row to the next
};

// The two ends of the colour ramp and the colour rule variant.
struct Fraktalfarben {
    int minR = 0, minG = 0, minB = 0;
    int maxR = 255, maxG = 255, maxB = 255;
    bool fliessend = false;  // "fließend"
};

// The colour of a kept point whose last iterate has the squared modulus s:
// flowing, the number fliessFaktor * floor(s * 1e6) rounded half to even,
// red in its lowest byte (only the low 24 bits count); otherwise each channel
// floor(0.5 + min + (max - min) * faktor * s), kept within 0..255.
std::uint32_t Fraktalfarbe(double s, double faktor, double fliessFaktor, const Fraktalfarben& f);

// What a drawing is asked to do.
struct Fraktalauftrag {
    int w = 200;        // picture width; the picture is w by 0.75 w
    double n = 15;      // at most n steps per point (below 1: none)
    double cRe = 0, cIm = 0;          // Julia
    double a = 0, b = 0;              // z -> a z^2 + b z + c
    double q[4] = {0, 0, 0, 0};       // quaternion constant C
    double schrittweite = 4;          // quaternion slice spacing factor L
    double zoom = 1, zoomX = 0, zoomY = 0;  // view: factor and offsets in pixels
    bool gezoomt = false;  // false: the unzoomed picture, computed half and mirrored
};

// What changed after a row or slice: one or two bands of pixel rows
// (von2 < 0: none) and the share of the drawing done (0..1).
struct Fraktalstreifen {
    int von1 = 0, bis1 = -1;
    int von2 = -1, bis2 = -1;
    double anteil = 0;
};

// Called before each row or slice; gives the colours to paint it with.
using Fraktalfarbquelle = std::function<Fraktalfarben()>;
// Called after each row or slice.
using Fraktalmeldung = std::function<void(const Fraktalstreifen&)>;

// The picture height for width w.
int fraktalHoehe(int w);

// The three routines, in a namespace of their own (kx::Quaternion is the
// calculator's number type).
namespace fraktal {

// The routines paint into bild (which they do not clear) and return false
// when the stop flag ended them. The flag is looked at after each row or
// slice, after the report of that row; the quaternion view also ends a slice
// early, after a line of it, and reports what it painted. Julia and
// Mandelbrot rows cover the w columns of the picture and no more, at any
// zoom.
bool Julia(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
           const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch);
bool mandelbrot(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
                const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch);
bool Quaternion(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
                const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch);

} // namespace fraktal

} // namespace kx
