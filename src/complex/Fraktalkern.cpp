#include "complex/Fraktalkern.h"

#include "common/Vektorzustand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace kx {

namespace {

constexpr double juliaGrenze = 256;
constexpr double mandelbrotGrenze = 255;
constexpr double quaternionGrenze = 2;

// The colour rule with the factors of one row worked out in advance.
struct Farbregel {
    bool fliessend;
    double fliessFaktor;
    double basis[3];
    double steigung[3];

    Farbregel(const Fraktalfarben& f, double faktor, double fliess)
        : fliessend(f.fliessend), fliessFaktor(fliess),
          basis{0.5 + f.minR, 0.5 + f.minG, 0.5 + f.minB},
          steigung{double(f.maxR - f.minR) * faktor, double(f.maxG - f.minG) * faktor,
                   double(f.maxB - f.minB) * faktor}
    {
    }

    static int kanal(double v)
    {
        if (!(v >= 0))
            return 0;
        if (v >= 255)
            return 255;
        return int(v);
    }

    std::uint32_t operator()(double s) const
    {
        if (fliessend) {
            // Red in the lowest byte of the number, blue in the third.
            double zahl = std::nearbyint(fliessFaktor * std::floor(s * 1000000.0));
            if (!std::isfinite(zahl) || zahl < 0)
                zahl = 0;
            const auto n = std::uint32_t(std::fmod(zahl, 16777216.0));
            const std::uint32_t r = n & 0xFFu, g = (n >> 8) & 0xFFu, b = (n >> 16) & 0xFFu;
            return 0xFF000000u | (r << 16) | (g << 8) | b;
        }
        const int r = kanal(std::floor(basis[0] + steigung[0] * s));
        const int g = kanal(std::floor(basis[1] + steigung[1] * s));
        const int b = kanal(std::floor(basis[2] + steigung[2] * s));
        return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    }
};

// The number of steps "for k = 1 to n".
long long schritte(double n)
{
    if (!(n >= 1))
        return 0;
    return n > 1e15 ? (long long)1e15 : (long long)std::floor(n);
}

// A fractional pixel position as a pixel: nearest, halves to even; -1 when
// it lies outside 0..grenze-1.
inline int pixel(double v, int grenze)
{
    const double r = std::nearbyint(v);
    if (!(r >= 0) || r >= double(grenze))
        return -1;
    return int(r);
}

inline void malen(const Bildpuffer& bild, int px, int py, std::uint32_t farbe)
{
    bild.pixel[py * bild.zeilenlaenge + px] = farbe;
}

double anteilVon(double zeile, double hoehe, bool gespiegelt)
{
    const double a = zeile / hoehe * (gespiegelt ? 2 : 1);
    return std::clamp(std::isfinite(a) ? a : 0.0, 0.0, 1.0);
}

void streifenSetzen(Fraktalstreifen& st, int py, int spiegel)
{
    st.von1 = st.bis1 = py;
    st.von2 = st.bis2 = spiegel;
    if (py < 0) {
        st.von1 = 0;
        st.bis1 = -1;
    }
}

bool gueltig(const Bildpuffer& bild, const Fraktalauftrag& a)
{
    return bild.pixel && bild.breite > 0 && bild.hoehe > 0 && a.w > 0 && a.zoom > 0 && std::isfinite(a.zoom);
}

bool gestoppt(const std::atomic<bool>* abbruch)
{
    return abbruch && abbruch->load(std::memory_order_relaxed);
}

} // namespace

std::uint32_t Fraktalfarbe(double s, double faktor, double fliessFaktor, const Fraktalfarben& f)
{
    return Farbregel(f, faktor, fliessFaktor)(s);
}

int fraktalHoehe(int w)
{
    return int(std::nearbyint(0.75 * double(w)));
}

namespace {

// ---- rows on every core ----------------------------------------------------

// Works out rows 0..anzahl-1 with rechnen(j, werte) on worker threads, each
// into a buffer of breite values, and hands them to abgeben(j, werte) on the
// calling thread, in order; rows are done at most a window ahead of the
// row handed over last, by the workers and, while it waits, the calling
// thread. abgeben returns false to stop: no row after it is
// handed over. Only abgeben runs on the calling thread, so what the caller
// sees (callbacks, painting) happens in the order of a single pass.
template <class Rechnen, class Abgeben>
bool zeilenParallel(long long anzahl, std::size_t breite, std::size_t arbeit, const Rechnen& rechnen,
                    const Abgeben& abgeben)
{
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    // Small pictures are not worth the threads. The calling thread works too.
    const unsigned helfer = arbeit < 200000 || anzahl < 4 ? 0u : std::min(kerne, 32u) - 1;
    if (helfer == 0) {
        std::vector<double> werte(breite);
        for (long long j = 0; j < anzahl; ++j) {
            rechnen(j, werte.data());
            if (!abgeben(j, werte.data()))
                return false;
        }
        return true;
    }
    // Rows may be done far ahead (up to 4 MB of values), so that a worker
    // the system holds up for a while does not hold up the others.
    const long long plaetze =
        std::clamp((long long)((4u << 20) / (sizeof(double) * std::max<std::size_t>(breite, 1))),
                   8 * (long long)(helfer + 1), 1024LL);
    // Every value of a row is written before it is read: no need to clear.
    std::unique_ptr<double[]> ring(new double[std::size_t(plaetze) * breite]);
    auto zeilenwerte = [&](long long k) { return ring.get() + std::size_t(k % plaetze) * breite; };
    // fertig[j % plaetze] == j once row j is done. Waiting is by yielding:
    // on a busy machine a thread put to sleep wakes late, and rows are short.
    std::unique_ptr<std::atomic<long long>[]> fertig(new std::atomic<long long>[std::size_t(plaetze)]);
    for (long long i = 0; i < plaetze; ++i)
        fertig[std::size_t(i)].store(-1, std::memory_order_relaxed);
    std::atomic<long long> naechste{0}, abgegeben{0};
    std::atomic<bool> ende{false};

    auto zeileRechnen = [&](long long k) {
        rechnen(k, zeilenwerte(k));
        fertig[std::size_t(k % plaetze)].store(k, std::memory_order_release);
    };
    auto arbeiten = [&] {
        for (;;) {
            const long long j = naechste.fetch_add(1);
            if (j >= anzahl)
                return;
            while (j >= abgegeben.load(std::memory_order_acquire) + plaetze) {
                if (ende.load(std::memory_order_relaxed))
                    return;
                std::this_thread::yield();
            }
            if (ende.load(std::memory_order_relaxed))
                return;
            zeileRechnen(j);
        }
    };
    // Ends the workers however the loop below is left.
    struct Schluss {
        std::atomic<bool>& ende;
        std::vector<std::thread> threads;
        ~Schluss()
        {
            ende = true;
            for (std::thread& t : threads)
                t.join();
        }
    } schluss{ende, {}};
    for (unsigned i = 0; i < helfer; ++i)
        schluss.threads.emplace_back(arbeiten);

    for (long long j = 0; j < anzahl; ++j) {
        const std::size_t platz = std::size_t(j % plaetze);
        while (fertig[platz].load(std::memory_order_acquire) != j) {
            // While row j is not done, the calling thread takes a row that
            // is free and within reach.
            long long k = naechste.load();
            bool genommen = false;
            while (k < anzahl && k < j + plaetze)
                if (naechste.compare_exchange_weak(k, k + 1)) {
                    genommen = true;
                    break;
                }
            if (genommen)
                zeileRechnen(k);
            else
                std::this_thread::yield();
        }
        const bool weiter = abgeben(j, zeilenwerte(j));
        abgegeben.store(j + 1, std::memory_order_release);
        if (!weiter)
            return false;
    }
    return true;
}

// ---- several samples at once ----------------------------------------------

// Samples side by side. Each lane does exactly the operations of the
// single sample, in the same order; a lane whose orbit has left goes on
// (its values no longer count), and the loop ends when no lane is left.
// (The lanes stay within this file, so how a wider vector would be passed
// between translation units does not matter here.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
constexpr int kSpuren = 2;
typedef double Spuren __attribute__((vector_size(kSpuren * sizeof(double))));
typedef long long Maske __attribute__((vector_size(kSpuren * sizeof(double))));

inline Spuren alle(double v) { return Spuren{v, v}; }
inline Spuren waehlen(Maske m, Spuren ja, Spuren nein)
{
    return (Spuren)(((Maske)ja & m) | ((Maske)nein & ~m));
}
inline bool keine(Maske m) { return (m[0] | m[1]) == 0; }

// The row walk that the Julia and the Mandelbrot pictures share. Samples
// lie s apart in the plane and art.dichte pixels apart in the picture;
// sample (k, j) is the plane point (x0 + k s, y0 + j s) on the raw pixel
// (k, j) times the density. Samples are counted by integers: a running sum
// of s would drift off the columns deep in a zoom and, once s is below the
// spacing of doubles near x, stop moving at all. A row ends with the last
// sample on a column of the picture (or, unzoomed, of its mirror), so a
// row costs the same at every zoom. The unzoomed picture is computed down
// to its middle row and mirrored.
//
// The rows are iterated on every core, four samples at a time; each row is
// painted, reported and checked for the stop flag on the calling thread in
// order, so the picture and the callbacks are those of one pass.
template <class Art>
bool zeilenweise(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
                 const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch, const Art& art)
{
    vektorzustandBereinigen();
    const double hoehe = 0.75 * double(a.w);
    const bool spiegeln = !a.gezoomt;
    const double s = art.s;
    const int breite = std::min(bild.breite, a.w), zeilen = std::min(bild.hoehe, fraktalHoehe(a.w));
    // Sample k lands on column nearest(k * dichte), so the columns below
    // breite take the samples below (breite - 1/2) / dichte; the mirror of
    // the unzoomed Julia picture needs those up to column w as well.
    long long proben = (long long)std::ceil((double(breite) - 0.5) / art.dichte);
    if (spiegeln)
        proben = std::max(proben, art.spiegelproben);
    proben = std::max(proben, 0LL);

    struct Zeile {
        double y, pyRoh;
        int py, pySp;
    };
    std::vector<Zeile> liste;
    for (long long j = 0;; ++j) {
        const double y = art.y0 + double(j) * s;
        const double pyRoh = double(j) * art.dichte;
        if (!(pyRoh < hoehe) || (spiegeln && !(y <= s)))
            break;
        liste.push_back({y, pyRoh, pixel(pyRoh, zeilen), spiegeln ? pixel(hoehe - pyRoh, zeilen) : -1});
    }
    const long long gerundet = (proben + kSpuren - 1) / kSpuren * kSpuren;

    // A row's values: the squared modulus of each kept sample, NaN for a
    // sample that escapes or is not needed.
    auto rechnen = [&](long long j, double* werte) {
        const Zeile& z = liste[std::size_t(j)];
        if (z.py < 0 && z.pySp < 0)
            return;
        for (long long k0 = 0; k0 < gerundet; k0 += kSpuren) {
            Spuren x;
            for (int l = 0; l < kSpuren; ++l)
                x[l] = art.x0 + double(std::min(k0 + l, proben - 1)) * s;
            const Spuren m = art.bleibtSpuren(x, z.y);
            for (int l = 0; l < kSpuren && k0 + l < proben; ++l)
                werte[k0 + l] = m[l];
        }
    };
    auto abgeben = [&](long long j, const double* werte) {
        const Zeile& z = liste[std::size_t(j)];
        const Farbregel farbe(farben ? farben() : Fraktalfarben{}, 1, 0.1);
        if (z.py >= 0 || z.pySp >= 0) {
            for (long long k = 0; k < proben; ++k) {
                const double m = werte[k];
                if (std::isnan(m))
                    continue;
                const double pxRoh = double(k) * art.dichte;
                const int px = z.py >= 0 ? pixel(pxRoh, breite) : -1;
                const int pxSp = z.pySp >= 0 ? pixel(art.spiegelspalte(pxRoh), breite) : -1;
                if (px < 0 && pxSp < 0)
                    continue;
                const std::uint32_t f = farbe(m);
                if (px >= 0)
                    malen(bild, px, z.py, f);
                if (pxSp >= 0)
                    malen(bild, pxSp, z.pySp, f);
            }
        }
        Fraktalstreifen st;
        streifenSetzen(st, z.py, z.pySp);
        st.anteil = anteilVon(z.pyRoh, hoehe, spiegeln);
        if (meldung)
            meldung(st);
        return !gestoppt(abbruch);
    };
    const std::size_t arbeit = std::size_t(liste.size()) * std::size_t(proben) * std::size_t(std::min(art.n, 1000LL) + 1);
    return zeilenParallel((long long)liste.size(), std::size_t(gerundet), arbeit, rechnen, abgeben);
}

// z -> z^2 + c from z0 = x + iy, a sample a pixel: pixel (px, py) shows
// (px + zoomX, py + zoomY) / p - (2, 1.5). The unzoomed picture is mirrored
// in the origin.
struct Juliaart {
    double p, s, y0, x0, w, cRe, cIm;
    double dichte = 1;
    long long spiegelproben;  // the mirror column w - k reaches 0 at k = w
    long long n;

    explicit Juliaart(const Fraktalauftrag& a)
        : p(a.zoom * a.w / 4), s(1 / p), y0(a.zoomY / p - 1.5), x0(a.zoomX / p - 2), w(a.w), cRe(a.cRe), cIm(a.cIm),
          spiegelproben((long long)a.w + 1), n(schritte(a.n))
    {
    }
    double spiegelspalte(double px) const { return w - px; }
    // The squared modulus of the last iterate of each lane, NaN where the
    // orbit leaves the disc of radius 16.
    Spuren bleibtSpuren(Spuren x, double y) const
    {
        const Spuren nan = alle(std::numeric_limits<double>::quiet_NaN());
        const Spuren grenze = alle(juliaGrenze), zwei = alle(2), kr = alle(cRe), ki = alle(cIm);
        Spuren re = x, im = alle(y);
        Spuren m = re * re + im * im;
        Maske drin = m <= grenze;
        if (n == 0)
            return waehlen(drin, m, nan);
        drin = ~Maske{};
        for (long long k = 0; k < n; ++k) {
            const Spuren r2 = re * re, i2 = im * im;
            const Spuren imNeu = zwei * re * im + ki;
            const Spuren reNeu = r2 - i2 + kr;
            const Spuren mNeu = reNeu * reNeu + imNeu * imNeu;
            drin &= mNeu <= grenze;
            if (keine(drin))
                return nan;
            re = reNeu;
            im = imNeu;
            m = mNeu;
        }
        return waehlen(drin, m, nan);
    }
};

// z -> a z^2 + b z + c from z0 = 0 over c = x + iy, drawn at 0.8 of the
// scale, 1.25 samples a pixel: pixel (px, py) shows ((px + zoomX) / p - 2,
// (py + zoomY) / p - 1.5) / 0.8. The unzoomed picture is mirrored in the
// real axis.
struct Mandelbrotart {
    double p, s, y0, x0, ka, kb, ka2;
    double dichte = 0.8;
    long long spiegelproben = 0;  // mirrored in the real axis: the same columns
    long long n;

    explicit Mandelbrotart(const Fraktalauftrag& a)
        : p(a.zoom * a.w / 4), s(4 / (a.zoom * a.w)), y0((a.zoomY / p - 1.5) / 0.8),
          x0(a.zoomX / (0.8 * p) - 2.5), ka(a.a), kb(a.b), ka2(2 * a.a), n(schritte(a.n))
    {
    }
    double spiegelspalte(double px) const { return px; }
    Spuren bleibtSpuren(Spuren x, double y) const
    {
        const Spuren nan = alle(std::numeric_limits<double>::quiet_NaN());
        const Spuren grenze = alle(mandelbrotGrenze), a = alle(ka), b = alle(kb), a2 = alle(ka2), yy = alle(y);
        Spuren re = alle(0), im = alle(0), m = alle(0);
        Maske drin = ~Maske{};
        for (long long k = 0; k < n; ++k) {
            const Spuren r = re;
            const Spuren reNeu = a * (re * re - im * im) + b * re + x;
            const Spuren imNeu = a2 * r * im + b * im + yy;
            const Spuren mNeu = reNeu * reNeu + imNeu * imNeu;
            drin &= mNeu <= grenze;
            if (keine(drin))
                return nan;
            re = reNeu;
            im = imNeu;
            m = mNeu;
        }
        return waehlen(drin, m, nan);
    }
};

} // namespace

namespace fraktal {

bool Julia(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
           const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch)
{
    if (!gueltig(bild, a))
        return true;
    return zeilenweise(bild, a, farben, meldung, abbruch, Juliaart(a));
}

bool mandelbrot(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
                const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch)
{
    if (!gueltig(bild, a))
        return true;
    return zeilenweise(bild, a, farben, meldung, abbruch, Mandelbrotart(a));
}

bool Quaternion(const Bildpuffer& bild, const Fraktalauftrag& a, const Fraktalfarbquelle& farben,
                const Fraktalmeldung& meldung, const std::atomic<bool>* abbruch)
{
    if (!gueltig(bild, a))
        return true;
    constexpr double radius = 1.2;
    const double w = a.w;
    const double w4 = w / 4;
    const double s = 4 / w;
    const double h = a.schrittweite / w;
    if (!(h > 0) || !std::isfinite(h))
        return true;
    const long long n = schritte(a.n);
    const double c0 = a.q[0], c1 = a.q[1], c2 = a.q[2], c3 = a.q[3];

    double summe = 0;
    for (double c = -radius; c <= radius; c += h) {
        const double r = std::sqrt(radius * radius - c * c);
        if (std::isfinite(r))
            summe += r;
    }

    double anteil = 0;
    for (double c = -radius; c <= radius; c += h) {
        const double rc = std::sqrt(radius * radius - c * c);
        if (std::isfinite(rc) && summe > 0)
            anteil += rc / summe;
        int oben = bild.hoehe, unten = -1;
        if (std::isfinite(rc)) {
            const Farbregel farbe(farben ? farben() : Fraktalfarben{}, 0.8, 0.05);
            for (double b = -rc; b <= rc; b += s) {
                const double rb = std::sqrt(rc * rc - b * b);
                if (!std::isfinite(rb))
                    continue;
                const int py = pixel(w4 * (1.5 + b + 0.36 * c), bild.hoehe);
                if (py < 0)
                    continue;
                for (double qa = -rb; qa <= rb; qa += s) {
                    // Most samples escape: their pixel is never worked out.
                    double q0 = qa, q1 = b, q2 = c, q3 = 0;
                    double m = q0 * q0 + q1 * q1 + q2 * q2;
                    bool flieht = n == 0 && !(m <= quaternionGrenze);
                    for (long long k = 0; k < n; ++k) {
                        const double t0 = q0 * q0 - q1 * q1 - q2 * q2 - q3 * q3 + c0;
                        const double z = 2 * q0;
                        q1 = z * q1 + c1;
                        q2 = z * q2 + c2;
                        q3 = z * q3 + c3;
                        q0 = t0;
                        m = q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3;
                        if (!(m <= quaternionGrenze)) {
                            flieht = true;
                            break;
                        }
                    }
                    if (flieht)
                        continue;
                    const double pxRoh = w4 * (2 + qa - 0.36 * c);
                    const int px = pixel(pxRoh, bild.breite);
                    const int px1 = pixel(pxRoh + 1, bild.breite);
                    const std::uint32_t f = farbe(m);
                    if (px >= 0)
                        malen(bild, px, py, f);
                    if (px1 >= 0)
                        malen(bild, px1, py, f);
                    oben = std::min(oben, py);
                    unten = std::max(unten, py);
                }
                // A slice of a wide picture takes long: a stop does not wait
                // for its end.
                if (gestoppt(abbruch))
                    break;
            }
        }
        Fraktalstreifen st;
        if (unten >= oben) {
            st.von1 = oben;
            st.bis1 = unten;
        }
        st.anteil = std::clamp(anteil, 0.0, 1.0);
        if (meldung)
            meldung(st);
        if (gestoppt(abbruch))
            return false;
    }
    return true;
}

} // namespace fraktal

} // namespace kx
