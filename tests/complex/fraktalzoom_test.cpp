// The escape-time kernels deep in a zoom: every row ends at the picture's
// last column, however far the view has been zoomed, and paints what a
// plain walk over the picture's columns paints; at the zooms where the
// running sum of steps still works, the picture is the one it gave.
#include "complex/Fraktalkern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace kx;

namespace {

constexpr std::uint32_t leer = 0xFF010203u;

struct Bild {
    int w, h;
    std::vector<std::uint32_t> pixel;
    Bild(int breite, int hoehe) : w(breite), h(hoehe), pixel(size_t(w) * size_t(h), leer) {}
    Bildpuffer puffer() { return {pixel.data(), w, h, w}; }
    std::uint32_t at(int x, int y) const { return pixel[size_t(y) * size_t(w) + size_t(x)]; }
    std::uint32_t& at(int x, int y) { return pixel[size_t(y) * size_t(w) + size_t(x)]; }
};

const Fraktalfarben farben{0, 0, 128, 255, 255, 0, false};

enum class Art { Julia, Mandelbrot };

// The kernel of the kind.
bool zeichnen(Art art, Bild& b, const Fraktalauftrag& a)
{
    const Fraktalfarbquelle f = [] { return farben; };
    return art == Art::Julia ? fraktal::Julia(b.puffer(), a, f, {}, nullptr)
                             : fraktal::mandelbrot(b.puffer(), a, f, {}, nullptr);
}

// The sample (x, y) of the kind: kept or not, with the squared modulus of
// its last iterate.
bool bleibt(Art art, const Fraktalauftrag& a, double x, double y, double& m)
{
    const long long n = a.n >= 1 ? (long long)a.n : 0;
    if (art == Art::Julia) {
        double re = x, im = y;
        m = re * re + im * im;
        if (n == 0)
            return m <= 256;
        for (long long k = 0; k < n; ++k) {
            const double r2 = re * re, i2 = im * im;
            im = 2 * re * im + a.cIm;
            re = r2 - i2 + a.cRe;
            m = re * re + im * im;
            if (!(m <= 256))
                return false;
        }
        return true;
    }
    double re = 0, im = 0;
    m = 0;
    for (long long k = 0; k < n; ++k) {
        const double r = re;
        re = a.a * (re * re - im * im) + a.b * re + x;
        im = 2 * a.a * r * im + a.b * im + y;
        m = re * re + im * im;
        if (!(m <= 255))
            return false;
    }
    return true;
}

// How the kinds lay the plane over the picture: the sample step s, the
// first sample (x0, y0), and the pixels between neighbouring samples.
struct Ebene {
    double p, s, x0, y0, dichte;
    Ebene(Art art, const Fraktalauftrag& a)
    {
        p = a.zoom * a.w / 4;
        if (art == Art::Julia) {
            s = 1 / p;
            x0 = a.zoomX / p - 2;
            y0 = a.zoomY / p - 1.5;
            dichte = 1;
        } else {
            s = 4 / (a.zoom * a.w);
            x0 = a.zoomX / (0.8 * p) - 2.5;
            y0 = (a.zoomY / p - 1.5) / 0.8;
            dichte = 0.8;
        }
    }
};

int pixel(double v, int grenze)
{
    const double r = std::nearbyint(v);
    return r >= 0 && r < grenze ? int(r) : -1;
}

// The walk the kernels took before rows were counted: x and y by the
// running sum of the step, each row on to x0 + 4/zoom (Mandelbrot 5/zoom)
// + 0.01 in the plane, the unzoomed picture down to y = s and mirrored.
Bild frueher(Art art, const Fraktalauftrag& a)
{
    Bild b(a.w, fraktalHoehe(a.w));
    const Ebene e(art, a);
    const bool julia = art == Art::Julia;
    const double hoehe = 0.75 * a.w;
    const double xEnde = e.x0 + (julia ? 4 : 5) / a.zoom + 0.01;
    for (double y = e.y0;; y += e.s) {
        const double pyRoh = julia ? (y + 1.5) * e.p - a.zoomY : (0.8 * y + 1.5) * e.p - a.zoomY;
        if (!a.gezoomt ? !(y <= e.s) : !(pyRoh < hoehe))
            break;
        const int py = pixel(pyRoh, b.h);
        const int pySp = !a.gezoomt ? pixel(hoehe - pyRoh, b.h) : -1;
        for (double x = e.x0; x <= xEnde; x += e.s) {
            const double pxRoh = julia ? (x + 2) * e.p - a.zoomX : (0.8 * x + 2) * e.p - a.zoomX;
            const int px = py >= 0 ? pixel(pxRoh, b.w) : -1;
            const int pxSp = pySp >= 0 ? pixel(julia ? a.w - pxRoh : pxRoh, b.w) : -1;
            double m;
            if ((px < 0 && pxSp < 0) || !bleibt(art, a, x, y, m))
                continue;
            const std::uint32_t f = Fraktalfarbe(m, 1, 0.1, farben);
            if (px >= 0)
                b.at(px, py) = f;
            if (pxSp >= 0)
                b.at(pxSp, pySp) = f;
        }
    }
    return b;
}

// A zoomed picture sample by sample: row j and column k of the samples at
// x0 + k s, y0 + j s, on the pixel (k, j) times the density.
Bild jeSpalte(Art art, const Fraktalauftrag& a)
{
    Bild b(a.w, fraktalHoehe(a.w));
    const Ebene e(art, a);
    for (int j = 0; j * e.dichte < 0.75 * a.w; ++j) {
        const int py = pixel(j * e.dichte, b.h);
        for (int k = 0; k * e.dichte < a.w - 0.5; ++k) {
            double m;
            if (py >= 0 && bleibt(art, a, e.x0 + k * e.s, e.y0 + j * e.s, m))
                b.at(pixel(k * e.dichte, b.w), py) = Fraktalfarbe(m, 1, 0.1, farben);
        }
    }
    return b;
}

// The view after `klicks` left clicks at the same pixel (x, y).
Fraktalauftrag geklickt(Fraktalauftrag a, int klicks, double x, double y)
{
    a.gezoomt = true;
    for (int i = 0; i < klicks; ++i) {
        a.zoom *= 2;
        a.zoomX = 2 * a.zoomX + x;
        a.zoomY = 2 * a.zoomY + y;
    }
    return a;
}

// The view whose picture centre shows the plane point (x, y).
Fraktalauftrag zentriert(Art art, Fraktalauftrag a, double zoom, double x, double y)
{
    a.gezoomt = true;
    a.zoom = zoom;
    const double p = zoom * a.w / 4;
    const double f = art == Art::Julia ? 1 : 0.8;
    a.zoomX = (f * x + 2) * p - a.w / 2.0;
    a.zoomY = (f * y + 1.5) * p - 0.375 * a.w;
    return a;
}

Fraktalauftrag julia(double n = 15)
{
    Fraktalauftrag a;
    a.w = 200;
    a.n = n;
    a.cRe = -0.8;
    a.cIm = 0.156;
    return a;
}

Fraktalauftrag mandelbrot(double n = 15)
{
    Fraktalauftrag a;
    a.w = 200;
    a.n = n;
    a.a = 1;
    return a;
}

int gemalt(const Bild& b)
{
    int n = 0;
    for (std::uint32_t p : b.pixel)
        n += p != leer;
    return n;
}

TEST(Fraktalzoom, ZeileBesuchtGenauDieSpaltenDesBildes)
{
    // With no step every sample is kept, so the painted pixels are the
    // visited ones. The buffer is wider and taller than the picture.
    for (Art art : {Art::Julia, Art::Mandelbrot}) {
        for (int klicks : {0, 1, 10, 40, 60, 70}) {
            Fraktalauftrag a = art == Art::Julia ? julia(0) : mandelbrot(0);
            if (klicks > 0)
                a = geklickt(a, klicks, 130, 40);
            Bild b(a.w + 40, fraktalHoehe(a.w) + 10);
            ASSERT_TRUE(zeichnen(art, b, a));
            int falsch = 0;
            for (int y = 0; y < b.h; ++y)
                for (int x = 0; x < b.w; ++x)
                    falsch += (b.at(x, y) != leer) != (x < a.w && y < fraktalHoehe(a.w));
            EXPECT_EQ(falsch, 0) << (art == Art::Julia ? "Julia " : "Mandelbrot ") << klicks << " clicks";
        }
    }
}

TEST(Fraktalzoom, BildWieMitDerSchrittsummeBisZoom1024)
{
    struct Fall {
        const char* name;
        Art art;
        Fraktalauftrag a;
    };
    Fraktalauftrag schief = mandelbrot(30);
    schief.a = 0.7;
    schief.b = 0.4;
    const Fall faelle[] = {
        {"Julia unzoomed", Art::Julia, julia()},
        {"Julia zoom 1 after a right click", Art::Julia, geklickt(julia(), 0, 0, 0)},
        {"Julia 2^10", Art::Julia, geklickt(julia(40), 10, 39, 72)},
        {"Mandelbrot unzoomed", Art::Mandelbrot, mandelbrot()},
        {"Mandelbrot zoom 1 after a right click", Art::Mandelbrot, geklickt(mandelbrot(), 0, 0, 0)},
        {"Mandelbrot 2^10", Art::Mandelbrot, geklickt(mandelbrot(60), 10, 70, 79)},
        {"a z^2 + b z + c, 2^1", Art::Mandelbrot, geklickt(schief, 1, 40, 60)},
        {"a z^2 + b z + c, 2^10", Art::Mandelbrot, geklickt(schief, 10, 99, 39)},
    };
    for (const Fall& fall : faelle) {
        Bild b(fall.a.w, fraktalHoehe(fall.a.w));
        ASSERT_TRUE(zeichnen(fall.art, b, fall.a));
        const Bild soll = frueher(fall.art, fall.a);
        int anders = 0;
        for (size_t i = 0; i < b.pixel.size(); ++i)
            anders += b.pixel[i] != soll.pixel[i];
        EXPECT_EQ(anders, 0) << fall.name;
        // Pictures with both kept and escaped points and more than one colour.
        EXPECT_GT(gemalt(b), 500) << fall.name;
        EXPECT_LT(gemalt(b), b.w * b.h - 500) << fall.name;
    }
}

TEST(Fraktalzoom, BeiZoom2hoch40WieJeSpalteGerechnet)
{
    // Views on an edge of the kept set, so that a column out of place shows:
    // the circle |z| = 16 of Julia with no step, the circle |c|^2 = 255 of
    // the set without coefficients, and the edge of a Julia set.
    struct Fall {
        const char* name;
        Art art;
        Fraktalauftrag a;
    };
    Fraktalauftrag ohne = mandelbrot(3);
    ohne.a = 0;
    const double z40 = std::ldexp(1.0, 40);
    const Fall faelle[] = {
        {"Julia, no step, x = 16", Art::Julia, zentriert(Art::Julia, julia(0), z40, 16, 1e-13)},
        {"Mandelbrot a = b = 0, x = sqrt(255)", Art::Mandelbrot,
         zentriert(Art::Mandelbrot, ohne, z40, std::sqrt(255.0), -2e-13)},
        {"Julia, 2^40 by clicks", Art::Julia, geklickt(julia(0), 40, 130, 40)},
    };
    for (const Fall& fall : faelle) {
        Bild b(fall.a.w, fraktalHoehe(fall.a.w));
        ASSERT_TRUE(zeichnen(fall.art, b, fall.a));
        const Bild soll = jeSpalte(fall.art, fall.a);
        int anders = 0;
        for (size_t i = 0; i < b.pixel.size(); ++i)
            anders += b.pixel[i] != soll.pixel[i];
        EXPECT_EQ(anders, 0) << fall.name;
        EXPECT_GT(gemalt(b), 0) << fall.name;
    }
    // The edge stands where the plane puts it: the column of x = 16 is the
    // picture's middle one.
    const Fraktalauftrag a = zentriert(Art::Julia, julia(0), z40, 16, 0);
    Bild b(a.w, fraktalHoehe(a.w));
    ASSERT_TRUE(zeichnen(Art::Julia, b, a));
    for (int y : {0, 75, 149}) {
        EXPECT_NE(b.at(a.w / 2 - 2, y), leer) << y;
        EXPECT_EQ(b.at(a.w / 2 + 2, y), leer) << y;
    }
}

} // namespace
