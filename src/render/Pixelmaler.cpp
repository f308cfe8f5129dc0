// The picture canvas's pixel painter: lines of width 1, chains of lines, the
// blocks of a curve's samples and the outlines of quadrilaterals, written
// straight into the picture's memory (wider lines go to QPainter). The
// picture canvas's other work (points, boxes, filled shapes, text, clearing)
// lies with the canvas itself.
//
// Its rule: every path paints the same pixels as the plain one. The plain
// path is linie(), one line after another: both ends mapped to the device
// and judged there alone (a large user scale maps large values onto the
// picture), a line with an end that is not usable (not a number, or beyond
// fernGrenze) dropped, a line reaching far out cut to a box around the
// picture (for a wide pen, the picture grown by the pen), the ends rounded
// (halves away from zero), the pixels stepped along the longer axis with the
// other coordinate rounded to the nearest (a tie towards the start), the end
// pixel left unpainted unless the line was cut; a curve block is the chain
// of its samples' points (zugblockAlsKette()), whose points, pixels of the
// plain mapping, are usable within pixelGrenze. The faster paths (each end
// of a chain worked out once, lines of one step painted without a branch,
// two points at a time with SSE2, four with AVX2, eight with AVX-512) do the
// same operations on the same values, and the build never fuses a
// multiplication and an addition, so they come to the same bits and the
// same pixels. The pixel tests hold every path to a plain model of these
// rules.
//
// SSE2 belongs to every x86-64 processor and is taken where the compiler
// targets it. The AVX2 and AVX-512 functions are built for their
// instruction sets by target attributes of their own (the file needs no
// compile flags of its own) and chosen at run time in one place,
// spurenWahl().
#include "render/Canvas.h"

#include "render/Canvasintern.h"
#include "render/Pixelmaler.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

// A lambda the compiler must inline (it would otherwise read everything it
// captures from memory on every call).
#if defined(__GNUC__) || defined(__clang__)
#define KX_IMMER_INLINE __attribute__((always_inline))
#else
#define KX_IMMER_INLINE
#endif

namespace kx {

namespace {

// Steps von..bis-1 of a line of n steps (n > 0) along its longer axis, from
// (h0, m0) in (major, minor) coordinates: the major coordinate moves by hs
// each step, and after t steps the minor one has moved t*d/n rounded to the
// nearest whole pixel (a tie towards the start), in the direction ms.
// r is 2*t*d + n - 1 reduced modulo 2n, so the minor coordinate steps
// exactly when floor((2*t*d + n - 1) / (2n)) grows; no division per pixel.
// setze(major, minor) gets every pixel. Used for lines that leave the
// picture; strichMalen walks lines wholly inside by the same rule with a
// pointer.
template<typename Setzen>
inline void schritte(int h0, int hs, int m0, int ms, int n, int d, int von, int bis, Setzen&& setze)
{
    const int zweiN = 2 * n, zweiD = 2 * d;
    int r = n - 1, m = m0;
    if (von > 0) {
        const long long start = 2LL * von * d + n - 1;
        r = int(start % zweiN);
        m += ms * int(start / zweiN);
    }
    for (int t = von, h = h0 + hs * von; t < bis; ++t, h += hs) {
        setze(h, m);
        r += zweiD;
        if (r >= zweiN) {
            r -= zweiN;
            m += ms;
        }
    }
}

// The steps t in [0, n) whose major coordinate h0 + hs*t lies in [0, grenze).
inline std::pair<int, int> innerhalb(int h0, int hs, int n, int grenze)
{
    long long von, bis;
    if (hs > 0) {
        von = -(long long)h0;
        bis = (long long)grenze - h0;
    } else {
        von = (long long)h0 - (grenze - 1);
        bis = (long long)h0 + 1;
    }
    return {int(std::max<long long>(von, 0)), int(std::min<long long>(bis, n))};
}

} // namespace

// A line of width 1 from device point a to b, already checked usable.
// Returns whether it may have painted. bits is the detached picture, fetched
// by the first line that needs it.
Q_ALWAYS_INLINE bool BildCanvas::strichMalen(double ax, double ay, double bx, double by, QRgb rgb, QRgb*& bits)
{
    const int breite = breite_, hoehe = hoehe_;
    // A line far outside is first cut to a box around the picture; its end
    // then lies outside anyway, so painting the cut end changes nothing.
    const double nahR = breite + nahRand, nahU = hoehe + nahRand;
    bool endeMalen = false;
    if (!(ax >= -nahRand && ax <= nahR && ay >= -nahRand && ay <= nahU && bx >= -nahRand && bx <= nahR
          && by >= -nahRand && by <= nahU)) {
        // Both ends beyond the same side: the cut would find nothing.
        if ((ay < -schnittRand && by < -schnittRand) || (ay > hoehe + schnittRand && by > hoehe + schnittRand)
            || (ax < -schnittRand && bx < -schnittRand) || (ax > breite + schnittRand && bx > breite + schnittRand))
            return false;
        QPointF a(ax, ay), b(bx, by);
        if (!schneideZu(a, b,
                        QRectF(-schnittRand, -schnittRand, breite + 2 * schnittRand, hoehe + 2 * schnittRand)))
            return false;
        ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        endeMalen = true;
    }
    return ganzMalen(runden(ax), runden(ay), runden(bx), runden(by), endeMalen, rgb, bits);
}

// The rounded line from (x0, y0) to (x1, y1), its end point painted only
// with endeMalen. Returns whether it may have painted.
Q_ALWAYS_INLINE bool BildCanvas::ganzMalen(int x0, int y0, int x1, int y1, bool endeMalen, QRgb rgb, QRgb*& bits)
{
    const int breite = breite_, hoehe = hoehe_;
    // Wholly beside the picture (the cut end included): nothing to paint.
    if (std::max(x0, x1) < 0 || std::min(x0, x1) >= breite || std::max(y0, y1) < 0 || std::min(y0, y1) >= hoehe)
        return false;
    if (!bits)
        bits = reinterpret_cast<QRgb*>(bild_.bits());
    QRgb* const b = bits;
    const qsizetype zeile = zeilenlaenge_;
    auto drin = [breite, hoehe](int x, int y) { return unsigned(x) < unsigned(breite) && unsigned(y) < unsigned(hoehe); };
    const int dx = x1 - x0, dy = y1 - y0;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // Steps along x on a tie.
    const bool xHaupt = adx >= ady;
    const int n = xHaupt ? adx : ady;
    if (n > 0) {
        if (drin(x0, y0) && drin(x1, y1)) {
            // Both ends inside: every pixel between them is too. Walk a
            // pointer: the major step every pixel, the minor one when due.
            QRgb* p = b + y0 * zeile + x0;
            const qsizetype haupt = xHaupt ? sx : sy * zeile;
            const qsizetype neben = xHaupt ? sy * zeile : sx;
            const int d = xHaupt ? ady : adx;
            if (d == 0) {
                if (haupt == 1)
                    pixelFuellen(p, n, rgb);
                else
                    for (int t = 0; t < n; ++t, p += haupt)
                        *p = rgb;
            } else {
                const int zweiN = 2 * n, zweiD = 2 * d;
                int r = n - 1;
                for (int t = 0; t < n; ++t, p += haupt) {
                    *p = rgb;
                    r += zweiD;
                    if (r >= zweiN) {
                        r -= zweiN;
                        p += neben;
                    }
                }
            }
        } else if (xHaupt) {
            // Only the steps whose column is in the picture, then each row checked.
            const auto [von, bis] = innerhalb(x0, sx, n, breite);
            schritte(x0, sx, y0, sy, n, ady, von, bis, [&](int x, int y) {
                if (unsigned(y) < unsigned(hoehe))
                    b[y * zeile + x] = rgb;
            });
        } else {
            const auto [von, bis] = innerhalb(y0, sy, n, hoehe);
            schritte(y0, sy, x0, sx, n, adx, von, bis, [&](int y, int x) {
                if (unsigned(x) < unsigned(breite))
                    b[y * zeile + x] = rgb;
            });
        }
    }
    if (endeMalen && drin(x1, y1))
        b[y1 * zeile + x1] = rgb;
    return true;
}

std::optional<QLineF> BildCanvas::geraetStrecke(QPointF von, QPointF bis) const
{
    const QPointF a = nachGeraet(von), b = nachGeraet(bis);
    if (!endenTauglich(a, b))
        return std::nullopt;
    return QLineF(a, b);
}

std::optional<QLineF> BildCanvas::breiteStrecke(QPointF von, QPointF bis) const
{
    // The painter takes no coordinates beyond pixelGrenze: such a line is
    // cut to the picture grown by what the pen reaches beyond its ends.
    static const QRectF unveraendert(-pixelGrenze, -pixelGrenze, 2 * pixelGrenze, 2 * pixelGrenze);
    return tintenStrecke(nachGeraet(von), nachGeraet(bis),
                         tintenbereich(QRectF(0, 0, breite_, hoehe_), strichbreite_), unveraendert);
}

std::optional<QLine> BildCanvas::linienpixel(QPointF von, QPointF bis) const
{
    const std::optional<QLineF> g = geraetStrecke(von, bis);
    if (!g)
        return std::nullopt;
    const double ax = g->x1(), ay = g->y1(), bx = g->x2(), by = g->y2();
    // A wide pen paints about the ends rounded as linie() rounds them.
    if (strichbreite_ > 1)
        return QLine(int(std::round(ax)), int(std::round(ay)), int(std::round(bx)), int(std::round(by)));
    // A thin line is painted between its rounded ends unless it is cut
    // first (an end far outside), which depends on more than they are.
    const double nahR = breite_ + nahRand, nahU = hoehe_ + nahRand;
    if (!(ax >= -nahRand && ax <= nahR && ay >= -nahRand && ay <= nahU && bx >= -nahRand && bx <= nahR
          && by >= -nahRand && by <= nahU))
        return std::nullopt;
    return QLine(runden(ax), runden(ay), runden(bx), runden(by));
}

void BildCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    const std::optional<QLineF> g = strichbreite_ > 1 ? breiteStrecke(von, bis) : geraetStrecke(von, bis);
    if (!g)
        return;
    const double ax = g->x1(), ay = g->y1(), bx = g->x2(), by = g->y2();
    if (strichbreite_ > 1) {
        Bildmaler p(&bild_);
        p.setPen(QPen(c, strichbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(std::round(ax), std::round(ay)), QPointF(std::round(bx), std::round(by)));
        aenderungMelden();
        return;
    }
    QRgb* bits = nullptr;
    if (strichMalen(ax, ay, bx, by, c.rgb(), bits))
        aenderungMelden();
}

namespace {

// One end of a line on the picture, as linie() works it out: usable (the
// device point within fernGrenze), the device point,
// whether it lies in the box nahRand pixels around the picture, and there its
// rounded pixel.
struct Linienende {
    double x = 0, y = 0;
    int gx = 0, gy = 0;
    bool tauglich = false;
    bool nah = false;
};

// A line of at most one step between the rounded pixels a and b paints
// ganzMalen's start pixel where that lies in the picture, and nothing for no
// step; f holds the line's flags (bit 0: both ends usable, bit 2: both near;
// bit 6: both more than two pixels above the picture, bit 8: both more than
// two below; 0 where no line is drawn). A line that is drawn but not so
// (longer, or not near) goes to lang as j, unless it lies wholly above or
// below the picture, where neither painter would paint a pixel of it. The pixels of an end that is not near are never
// read: their differences may wrap. Returns whether it painted.
KX_IMMER_INLINE inline bool einzelStrecke(int ax, int ay, int bx, int by, unsigned f, int breite, int hoehe,
                                          QRgb* b0, int ort, QRgb farbe, QRgb& senke, unsigned short* lang,
                                          size_t& nLang, size_t j)
{
    const unsigned dx = unsigned(bx) - unsigned(ax), dy = unsigned(by) - unsigned(ay);
    const bool kurz = ((f & 4) != 0) & (dx + 1u <= 2u) & (dy + 1u <= 2u);
    const bool malen =
        kurz & ((dx | dy) != 0) & (unsigned(ax) < unsigned(breite)) & (unsigned(ay) < unsigned(hoehe));
    *(malen ? b0 + ort : &senke) = farbe;
    lang[nLang] = (unsigned short)j;
    nLang += (f & 1) & !kurz & ((f & 0x140) == 0);
    return malen;
}

#ifdef __SSE2__
// The device side of a picture, two points at a time: as linie() works out
// the end of a line, a point's device point, whether it is usable and near,
// and there its rounded pixel and that pixel's place in the picture's
// memory (a picture holds less than 2^31 bytes, so the place fits an int).
struct Geraetpaar {
    __m128d ursprungX, ursprungY, skalaX, skalaY, nahRechts, nahUnten, zeile;
    // The bound of the device points, and whether the points themselves are
    // held to pixelGrenze (the pixels of a curve block's plain mapping).
    __m128d grenze = _mm_set1_pd(pixelGrenze), nahLo = _mm_set1_pd(-nahRand);
    bool punktPruefen = true;
    __m128d betrag = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    __m128d vorzeichen = _mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(0x8000000000000000ULL)));
    __m128d knappHalb = _mm_set1_pd(0.49999999999999994);

    Geraetpaar(double ux, double uy, double sx, double sy, double nahR, double nahU, qsizetype z)
        : ursprungX(_mm_set1_pd(ux)), ursprungY(_mm_set1_pd(uy)), skalaX(_mm_set1_pd(sx)),
          skalaY(_mm_set1_pd(sy)), nahRechts(_mm_set1_pd(nahR)), nahUnten(_mm_set1_pd(nahU)),
          zeile(_mm_set1_pd(double(z)))
    {
    }

    // runden() of both lanes.
    KX_IMMER_INLINE __m128i gerundet(__m128d v) const
    {
        return _mm_cvttpd_epi32(_mm_add_pd(v, _mm_or_pd(_mm_and_pd(v, vorzeichen), knappHalb)));
    }

    // The points (x, y) into gx, gy and ort at 0 and 1 (0 where not near),
    // their device points into gxD and gyD. Returns the lanes' usable bits
    // (0, 1) and near bits (2, 3).
    KX_IMMER_INLINE int abbilden(__m128d x, __m128d y, int* gx, int* gy, int* ort, __m128d& gxD,
                                 __m128d& gyD) const
    {
        gxD = _mm_mul_pd(_mm_sub_pd(x, ursprungX), skalaX);
        gyD = _mm_mul_pd(_mm_sub_pd(y, ursprungY), skalaY);
        const __m128d punktGrenze = _mm_set1_pd(pixelGrenze);
        const __m128d geraetGut = _mm_and_pd(_mm_cmple_pd(_mm_and_pd(gxD, betrag), grenze),
                                             _mm_cmple_pd(_mm_and_pd(gyD, betrag), grenze));
        const __m128d t = punktPruefen ? _mm_and_pd(_mm_and_pd(_mm_cmple_pd(_mm_and_pd(x, betrag), punktGrenze),
                                                               _mm_cmple_pd(_mm_and_pd(y, betrag), punktGrenze)),
                                                    geraetGut)
                                       : geraetGut;
        const __m128d nah =
            _mm_and_pd(_mm_and_pd(t, _mm_and_pd(_mm_cmpge_pd(gxD, nahLo), _mm_cmple_pd(gxD, nahRechts))),
                       _mm_and_pd(_mm_cmpge_pd(gyD, nahLo), _mm_cmple_pd(gyD, nahUnten)));
        const __m128i ix = gerundet(_mm_and_pd(gxD, nah)), iy = gerundet(_mm_and_pd(gyD, nah));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(gx), ix);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(gy), iy);
        // gy * zeile + gx, exact in doubles.
        const __m128d o = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(iy), zeile), _mm_cvtepi32_pd(ix));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(ort), _mm_cvttpd_epi32(o));
        return _mm_movemask_pd(t) | _mm_movemask_pd(nah) << 2;
    }
};

// einzelStrecke() for four lines at a time, without a branch on the data:
// the lines j to j + 3 with their ends' pixels a and b and their flags f.
struct Vierstrecken {
    __m128i minusZwei = _mm_set1_epi32(-2), zwei = _mm_set1_epi32(2), minusEins = _mm_set1_epi32(-1);
    __m128i null = _mm_setzero_si128(), vier = _mm_set1_epi32(4), eins = _mm_set1_epi32(1);
    __m128i seite = _mm_set1_epi32(0x140);
    __m128i breite, hoehe;

    Vierstrecken(int b, int h) : breite(_mm_set1_epi32(b)), hoehe(_mm_set1_epi32(h)) {}

    KX_IMMER_INLINE bool malen(__m128i ax, __m128i ay, __m128i bx, __m128i by, __m128i f, QRgb* b0,
                               const int* ort, QRgb farbe, QRgb& senke, unsigned short* lang, size_t& nLang,
                               size_t j) const
    {
        const __m128i dx = _mm_sub_epi32(bx, ax), dy = _mm_sub_epi32(by, ay);
        const __m128i kurz = _mm_and_si128(
            _mm_cmpeq_epi32(_mm_and_si128(f, vier), vier),
            _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(dx, minusZwei), _mm_cmplt_epi32(dx, zwei)),
                          _mm_and_si128(_mm_cmpgt_epi32(dy, minusZwei), _mm_cmplt_epi32(dy, zwei))));
        const __m128i drin =
            _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(ax, minusEins), _mm_cmplt_epi32(ax, breite)),
                          _mm_and_si128(_mm_cmpgt_epi32(ay, minusEins), _mm_cmplt_epi32(ay, hoehe)));
        const __m128i ruht = _mm_cmpeq_epi32(_mm_or_si128(dx, dy), null);
        const int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(ruht, _mm_and_si128(kurz, drin))));
        const __m128i neben = _mm_cmpeq_epi32(_mm_and_si128(f, seite), null);
        const int langeStrecken = _mm_movemask_ps(_mm_castsi128_ps(
            _mm_andnot_si128(kurz, _mm_and_si128(neben, _mm_cmpeq_epi32(_mm_and_si128(f, eins), eins)))));
        *((m & 1) ? b0 + ort[0] : &senke) = farbe;
        *((m & 2) ? b0 + ort[1] : &senke) = farbe;
        *((m & 4) ? b0 + ort[2] : &senke) = farbe;
        *((m & 8) ? b0 + ort[3] : &senke) = farbe;
        if (langeStrecken)
            for (int k = 0; k < 4; ++k)
                if (langeStrecken >> k & 1)
                    lang[nLang++] = (unsigned short)(j + size_t(k));
        return m != 0;
    }
};

KX_IMMER_INLINE inline __m128i vierLaden(const int* q)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}
#endif

} // namespace

void BildCanvas::linien(std::span<const QLineF> strecken, const QColor& c)
{
    if (strichbreite_ > 1) {
        breiteLinien(strecken, c);
        return;
    }
    const QRgb rgb = c.rgb();
    QRgb* bits = nullptr;
    bool gemalt = false;
    // In locals, which no store into the picture can alias.
    const double ux = ursprungX_, uy = ursprungY_, sx = skalaX_, sy = skalaY_;
    const double nahR = breite_ + nahRand, nahU = hoehe_ + nahRand;
    const int breite = breite_, hoehe = hoehe_;
    const qsizetype zeile = zeilenlaenge_;
    QRgb senke = 0;
    auto ende = [&](QPointF p) {
        Linienende e;
        e.x = (p.x() - ux) * sx;
        e.y = (p.y() - uy) * sy;
        const bool xTauglich = fernTauglich(e.x), yTauglich = fernTauglich(e.y);
        e.tauglich = xTauglich & yTauglich;
        e.nah = e.tauglich & (e.x >= -nahRand) & (e.x <= nahR) & (e.y >= -nahRand) & (e.y <= nahU);
        // Rounded only there (0 elsewhere, never read), without a branch.
        e.gx = runden(e.nah ? e.x : 0.0);
        e.gy = runden(e.nah ? e.y : 0.0);
        return e;
    };
    // A curve hands on chains of lines, each starting exactly where the one
    // before ended: that end is worked out once (the same bits give the same
    // results).
    Linienende b;
    quint64 vorherX = 0, vorherY = 0;
    bool kette = false;
    for (const QLineF& l : strecken) {
        const QPointF von = l.p1(), bis = l.p2();
        const Linienende a = kette && std::bit_cast<quint64>(von.x()) == vorherX &&
                                     std::bit_cast<quint64>(von.y()) == vorherY
                                 ? b
                                 : ende(von);
        b = ende(bis);
        vorherX = std::bit_cast<quint64>(bis.x());
        vorherY = std::bit_cast<quint64>(bis.y());
        kette = true;
        if (!(a.tauglich & b.tauglich))
            continue;
        if (a.nah & b.nah) {
            const int dx = b.gx - a.gx, dy = b.gy - a.gy;
            if ((unsigned(dx + 1) <= 2u) & (unsigned(dy + 1) <= 2u)) {
                // At most one step, as most lines of a curve are: ganzMalen
                // paints the start pixel where it lies in the picture, and
                // nothing for no step. Here without a branch on the data,
                // which the processor could not predict: a pixel that is
                // not to be painted is written to a sink.
                const int linksX = std::min(a.gx, b.gx), rechtsX = std::max(a.gx, b.gx);
                const int obenY = std::min(a.gy, b.gy), untenY = std::max(a.gy, b.gy);
                gemalt |= !((rechtsX < 0) | (linksX >= breite) | (untenY < 0) | (obenY >= hoehe));
                const bool malen = ((dx | dy) != 0) & (unsigned(a.gx) < unsigned(breite)) &
                                   (unsigned(a.gy) < unsigned(hoehe));
                if (!bits && malen)
                    bits = reinterpret_cast<QRgb*>(bild_.bits());
                *(malen ? bits + a.gy * zeile + a.gx : &senke) = rgb;
                continue;
            }
            gemalt |= ganzMalen(a.gx, a.gy, b.gx, b.gy, false, rgb, bits);
        } else {
            gemalt |= strichMalen(a.x, a.y, b.x, b.y, rgb, bits);
        }
    }
    if (gemalt)
        aenderungMelden();
}

// Wherever a short line of a wide pen sits, the painter paints the same
// pixels about its start pixel: they are worked out once for every shape.
namespace {
// Pens up to this width draw their long lines with the painter alone; wider
// ones first fill the tiles a line covers whole.
constexpr int schmalerStift = 64;
// A line of at most this many pixels across and down is short: it takes the
// pixels of its shape.
constexpr int kurzeStrecke = 8;
// At most this many short lines joined end to start take one shape.
constexpr int kettenGlieder = 4;
// Up to this width, the pixels of a short line's shape are worked out once
// (on a picture about 1,000 pixels square at most) and kept.
constexpr int breiterStift = 999;
// What the shapes of one picture may keep: beyond it they are worked out anew.
constexpr std::size_t punktVorrat = std::size_t(64) << 20;
// What a kept shape costs beside its columns and runs: the map's node, its
// key and the shape's own fields, rounded up.
constexpr std::size_t punktKnotenBytes = 64;
// The painter's picture of one shape reaches this far beyond the pen's half
// width and the line's steps; should a shape touch its edge, it is made again
// on one twice as wide.
constexpr int maskenRand = 3;
// Start pixels beyond this distance from the picture are no shape's: their
// rows would pass the range of an int.
constexpr double formReichweite = 1e6;
// The painter's round pen covers at least the pixels within its half width
// less this margin of a line (its anti-aliasing and rounding aside), and
// paints none beyond its half width plus it.
constexpr double stiftRand = 2;
// A shape's key: its pen width, then the number of its lines, then each line's
// steps across and down (shifted by kurzeStrecke to be positive), in fields of
// these widths.
constexpr int schluesselBreiteBits = 10, schluesselZahlBits = 3, schrittBits = 5;
constexpr int schluesselGliedBits = 2 * schrittBits;
constexpr int schluesselGliederAb = schluesselBreiteBits + schluesselZahlBits;
static_assert(breiterStift < 1 << schluesselBreiteBits, "the pen width must fit its field of the key");
static_assert(kettenGlieder < 1 << schluesselZahlBits, "the number of lines must fit its field of the key");
static_assert(2 * kurzeStrecke < 1 << schrittBits, "a step must fit its field of the key");
static_assert(schluesselGliederAb + kettenGlieder * schluesselGliedBits < 63, "the key must fit a long long");

std::size_t punktPlatz(long long schluessel, std::size_t plaetze)
{
    return std::size_t(schluessel ^ schluessel >> 13 ^ schluessel >> 23 ^ schluessel >> 33 ^ schluessel >> 43)
           % plaetze;
}

// The first place from x on, before w, whose byte is 0 (gesetzt false: not
// 0); w where there is none. Eight bytes are looked at a time.
int naechstesByte(const uchar* zeile, int x, int w, bool gesetzt)
{
    constexpr std::uint64_t hohe = 0x8080808080808080ull;
    for (; x + 8 <= w; x += 8) {
        std::uint64_t v;
        std::memcpy(&v, zeile + x, sizeof v);
        // The high bit of each byte that is not 0 (no carry passes a byte), or of each that is.
        const std::uint64_t besetzt = (((v & ~hohe) + ~hohe) | v) & hohe;
        const std::uint64_t treffer = gesetzt ? ~besetzt & hohe : besetzt;
        if (treffer)
            return x + (std::endian::native == std::endian::little ? std::countr_zero(treffer) : std::countl_zero(treffer)) / 8;
    }
    for (; x < w; ++x)
        if ((zeile[x] == 0) == gesetzt)
            return x;
    return w;
}

// The square of the distance of e from the line a-b.
double abstand2(QPointF e, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(e - a, d) / l2, 0.0, 1.0) : 0.0;
    const QPointF n = e - (a + t * d);
    return QPointF::dotProduct(n, n);
}

// Whether all four corners of r lie within the distance halb of the line a-b,
// and with them the whole rectangle, which is convex as the pen's cover is.
bool eckenGedeckt(const QRectF& r, QPointF a, QPointF b, double halb)
{
    const double h2 = halb * halb;
    return halb > 0 && abstand2(r.topLeft(), a, b) <= h2 && abstand2(r.topRight(), a, b) <= h2
           && abstand2(r.bottomLeft(), a, b) <= h2 && abstand2(r.bottomRight(), a, b) <= h2;
}

// The tiles of a picture of nx by ny tiles of kachel pixels, as far as the
// box of the line a-b widened by rand reaches.
struct Kachelbereich {
    int i0, i1, j0, j1;
};
Kachelbereich kachelnUm(QPointF a, QPointF b, double rand, int kachel, int nx, int ny)
{
    return {std::max(0, int(std::floor((std::min(a.x(), b.x()) - rand) / kachel))),
            std::min(nx - 1, int(std::floor((std::max(a.x(), b.x()) + rand) / kachel))),
            std::max(0, int(std::floor((std::min(a.y(), b.y()) - rand) / kachel))),
            std::min(ny - 1, int(std::floor((std::max(a.y(), b.y()) + rand) / kachel)))};
}

// Lines of a pen wider than schmalerStift, on the painter p whose pen is set:
// the tiles of the picture that one line covers whole take the colour at once;
// a line is drawn, clipped to the tiles none covers, only where one of those
// lies in the box of its reach.
void kachelnDecken(QPainter& p, std::span<const QLineF> linien, int breite, int hoehe, int stift,
                   const QColor& c)
{
    constexpr int kachel = 16;
    const double halb = stift / 2.0 - stiftRand, reicht = stift / 2.0 + stiftRand;
    const int nx = (breite + kachel - 1) / kachel, ny = (hoehe + kachel - 1) / kachel;
    const auto rechteck = [&](int i, int j) {
        return QRect(i * kachel, j * kachel, std::min(kachel, breite - i * kachel),
                     std::min(kachel, hoehe - j * kachel));
    };
    std::vector<unsigned char> voll(size_t(nx) * size_t(ny), 0);
    const auto gedeckt = [&](int i, int j) -> unsigned char& { return voll[size_t(j) * size_t(nx) + size_t(i)]; };
    size_t offen = voll.size();
    for (const QLineF& l : linien) {
        if (offen == 0)
            break;
        const QPointF a = l.p1(), b = l.p2();
        if (a == b)
            continue;
        const Kachelbereich k = kachelnUm(a, b, halb, kachel, nx, ny);
        for (int j = k.j0; j <= k.j1; ++j)
            for (int i = k.i0; i <= k.i1; ++i)
                if (!gedeckt(i, j) && eckenGedeckt(QRectF(rechteck(i, j)).adjusted(0.5, 0.5, -0.5, -0.5), a, b, halb)) {
                    gedeckt(i, j) = 1;
                    --offen;
                    p.fillRect(rechteck(i, j), c);
                }
    }
    if (offen == 0)
        return;
    QRegion frei;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (!gedeckt(i, j))
                frei += rechteck(i, j);
    p.setClipRegion(frei);
    for (const QLineF& l : linien) {
        const Kachelbereich k = kachelnUm(l.p1(), l.p2(), reicht, kachel, nx, ny);
        bool trifft = false;
        for (int j = k.j0; j <= k.j1 && !trifft; ++j)
            for (int i = k.i0; i <= k.i1 && !trifft; ++i)
                trifft = !gedeckt(i, j);
        if (trifft)
            p.drawLine(l);
    }
}
} // namespace

// The rows that the shapes of a wide pen's short lines cover, in one colour.
// The dots of a dotted figure overlap their neighbours: each row keeps the
// stretch its shapes have covered so far (from von to bis, none while von is
// leer), beside the picture too, and writes it, cut to the picture, only when
// a shape leaves a gap to it, so every pixel is written about once.
class BildCanvas::Zeilenspannen {
public:
    Zeilenspannen(QImage& bild, qsizetype zeilenlaenge, QRgb rgb)
        : bild_(bild), breite_(bild.width()), zeilenlaenge_(zeilenlaenge), rgb_(rgb),
          von_(size_t(bild.height()), leer), bis_(size_t(bild.height()), std::numeric_limits<int>::min())
    {
    }

    // The shape f with its start at the pixel (ax0, ay0).
    void stempeln(const BreiterPunkt& f, int ax0, int ay0)
    {
        const int hoehe = int(von_.size());
        for (const auto& [zy, zx, n] : f.laeufe) {
            const int y = ay0 + zy;
            if (y >= 0 && y < hoehe)
                nehmen(y, ax0 + zx, ax0 + zx + n);
        }
        // The rows of a shape of one run each, within the picture.
        const int oben = ay0 + f.oben;
        const int r0 = std::max(0, -oben), r1 = std::min(int(f.links.size()), hoehe - oben);
        const int zeilen = r1 - r0;
        if (zeilen <= 0 || ax0 + f.wenigstLinks >= breite_ || ax0 + f.hoechstRechts <= 0)
            return;
        const int* links = f.links.data() + r0;
        const int* rechts = f.rechts.data() + r0;
        int* offenL = von_.data() + (oben + r0);
        int* offenR = bis_.data() + (oben + r0);
        int r = 0;
#ifdef __SSE2__
        // Four rows at a time while each meets its open stretch, which is the rule along a dotted figure; a row
        // that starts a stretch goes through nehmen.
        const __m128i verschub = _mm_set1_epi32(ax0);
        for (; r + 4 <= zeilen; r += 4) {
            const __m128i x0 = _mm_add_epi32(vierLaden(links + r), verschub);
            const __m128i x1 = _mm_add_epi32(vierLaden(rechts + r), verschub);
            const __m128i v = vierLaden(offenL + r), w = vierLaden(offenR + r);
            const __m128i frueher = _mm_cmplt_epi32(x0, v), weiter = _mm_cmpgt_epi32(x1, w);
            if (_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(_mm_cmpgt_epi32(x0, w), _mm_cmpgt_epi32(v, x1)))))
                [[unlikely]] {
                for (int k = r; k < r + 4; ++k)
                    nehmen(oben + r0 + k, ax0 + links[k], ax0 + rechts[k]);
                continue;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(offenL + r),
                             _mm_or_si128(_mm_and_si128(frueher, x0), _mm_andnot_si128(frueher, v)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(offenR + r),
                             _mm_or_si128(_mm_and_si128(weiter, x1), _mm_andnot_si128(weiter, w)));
        }
#endif
        for (; r < zeilen; ++r)
            nehmen(oben + r0 + r, ax0 + links[r], ax0 + rechts[r]);
    }

    // Writes the stretches still open; whether any pixel was written at all.
    bool abschliessen()
    {
        for (size_t y = 0; y < von_.size(); ++y)
            if (von_[y] != leer) {
                schreiben(int(y));
                von_[y] = leer;
            }
        return gemalt_;
    }

private:
    static constexpr int leer = std::numeric_limits<int>::max();

    void nehmen(int y, int x0, int x1)
    {
        int& von = von_[size_t(y)];
        int& bis = bis_[size_t(y)];
        if (x0 <= bis && x1 >= von) {
            von = std::min(von, x0);
            bis = std::max(bis, x1);
            return;
        }
        if (von != leer)
            schreiben(y);
        von = x0;
        bis = x1;
    }

    void schreiben(int y)
    {
        const int x0 = std::max(0, von_[size_t(y)]), x1 = std::min(breite_, bis_[size_t(y)]);
        if (x0 >= x1)
            return;
        if (!bits_)
            bits_ = reinterpret_cast<QRgb*>(bild_.bits());
        std::fill(bits_ + qsizetype(y) * zeilenlaenge_ + x0, bits_ + qsizetype(y) * zeilenlaenge_ + x1, rgb_);
        gemalt_ = true;
    }

    QImage& bild_;
    const int breite_;
    const qsizetype zeilenlaenge_;
    const QRgb rgb_;
    std::vector<int> von_, bis_;
    QRgb* bits_ = nullptr;
    bool gemalt_ = false;
};

const BildCanvas::BreiterPunkt& BildCanvas::breiterPunkt(int breite, std::span<const std::array<int, 2>> schritte)
{
    long long schluessel = breite | (long long)schritte.size() << schluesselBreiteBits;
    for (size_t i = 0; i < schritte.size(); ++i)
        schluessel |= (long long)((schritte[i][0] + kurzeStrecke) | (schritte[i][1] + kurzeStrecke) << schrittBits)
                      << (schluesselGliederAb + schluesselGliedBits * int(i));
    // Neighbouring dots mostly take a few shapes again and again: the last ones are at hand without a search.
    auto& zuletzt = punkteZuletzt_[punktPlatz(schluessel, punkteZuletzt_.size())];
    if (zuletzt.second && zuletzt.first == schluessel)
        return *zuletzt.second;
    auto it = breitePunkte_.find(schluessel);
    if (it != breitePunkte_.end()) {
        zuletzt = {schluessel, &it->second};
        return it->second;
    }
    std::vector<std::array<int, 3>> laeufe;
    if (schritte.size() == 1) {
        // A picture just wider than the pen about the start pixel; should the painter reach its edge, a wider one.
        for (int o = breite / 2 + kurzeStrecke + maskenRand;; o *= 2) {
            // One byte a pixel: the painter's pixels are the same on any picture, and the rows are looked
            // through eight pixels at a time.
            QImage maske(2 * o + 1, 2 * o + 1, QImage::Format_Grayscale8);
            maske.fill(0);
            {
                Bildmaler p(&maske);
                p.setPen(QPen(Qt::white, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawLine(QPointF(o, o), QPointF(o + schritte[0][0], o + schritte[0][1]));
            }
            laeufe.clear();
            bool amRand = false;
            const int w = maske.width();
            for (int y = 0; y < maske.height(); ++y) {
                const uchar* zeile = maske.constScanLine(y);
                for (int x = 0; x < w;) {
                    x = naechstesByte(zeile, x, w, false);
                    if (x == w)
                        break;
                    const int x0 = x;
                    x = naechstesByte(zeile, x, w, true);
                    laeufe.push_back({y - o, x0 - o, x - x0});
                    amRand |= y == 0 || y == maske.height() - 1 || x0 == 0 || x == w;
                }
            }
            if (!amRand)
                break;
        }
    } else {
        // Lines joined end to start: the shapes of each from its start, put together.
        // Each shape's runs come in order of rows and columns: merged, so are all.
        std::vector<std::array<int, 3>> alle;
        int x = 0, y = 0;
        for (const std::array<int, 2>& s : schritte) {
            const BreiterPunkt& f = breiterPunkt(breite, std::span(&s, 1));
            const auto mitte = alle.end() - alle.begin();
            for (const auto& [zy, zx, n] : f.laeufe)
                alle.push_back({zy + y, zx + x, n});
            for (size_t r = 0; r < f.links.size(); ++r)
                alle.push_back({f.oben + int(r) + y, f.links[r] + x, f.rechts[r] - f.links[r]});
            std::inplace_merge(alle.begin(), alle.begin() + mitte, alle.end());
            x += s[0];
            y += s[1];
        }
        for (const auto& [zy, zx, n] : alle)
            if (!laeufe.empty() && laeufe.back()[0] == zy && zx <= laeufe.back()[1] + laeufe.back()[2])
                laeufe.back()[2] = std::max(laeufe.back()[2], zx + n - laeufe.back()[1]);
            else
                laeufe.push_back({zy, zx, n});
    }
    BreiterPunkt f;
    f.wenigstLinks = std::numeric_limits<int>::max();
    f.hoechstRechts = std::numeric_limits<int>::min();
    for (const auto& [zy, zx, n] : laeufe) {
        f.wenigstLinks = std::min(f.wenigstLinks, zx);
        f.hoechstRechts = std::max(f.hoechstRechts, zx + n);
    }
    // Rows one after the other, one run each: kept as columns.
    bool einfach = !laeufe.empty();
    for (size_t i = 1; i < laeufe.size() && einfach; ++i)
        einfach = laeufe[i][0] == laeufe[i - 1][0] + 1;
    if (einfach) {
        f.oben = laeufe.front()[0];
        for (const auto& [zy, zx, n] : laeufe) {
            f.links.push_back(zx);
            f.rechts.push_back(zx + n);
        }
    } else {
        f.laeufe = std::move(laeufe);
    }
    const std::size_t bytes =
        punktKnotenBytes + sizeof(int) * (f.links.size() + f.rechts.size() + 3 * f.laeufe.size());
    if (punkteBytes_ + bytes > punktVorrat) {
        breitePunkte_.clear();
        punkteZuletzt_.fill({});
        punkteBytes_ = 0;
    }
    punkteBytes_ += bytes;
    const BreiterPunkt& neu = breitePunkte_.emplace(schluessel, std::move(f)).first->second;
    punkteZuletzt_[punktPlatz(schluessel, punkteZuletzt_.size())] = {schluessel, &neu};
    return neu;
}

// Lines of a wide pen, each painting the pixels linie() paints. A short line
// (a dot of a dotted figure, a piece of an arc) takes the pixels of its
// shape, together with the short lines joined to it, gathered by rows with
// its neighbours'; the others go to one painter. Once a line covers the
// whole picture (a wide pen's dot near a small board) the picture takes its
// colour and the rest would change nothing.
void BildCanvas::breiteLinien(std::span<const QLineF> strecken, const QColor& c)
{
    const QRectF ganzesBild = QRectF(0, 0, breite_, hoehe_).adjusted(0.5, 0.5, -0.5, -0.5);
    const double halb = strichbreite_ / 2.0 - stiftRand;
    // Shapes serve an opaque colour in a pen up to breiterStift.
    const bool formGilt = strichbreite_ <= breiterStift && c.alpha() == 255;
    std::optional<Zeilenspannen> spannen;
    std::vector<QLineF> geraet;
    // Short lines joined end to start, up to kettenGlieder, take one shape: gathered so far are the steps of
    // gliedZahl of them from the pixel (ketteX, ketteY) to (gliedX, gliedY).
    std::array<std::array<int, 2>, kettenGlieder> glieder{};
    int gliedZahl = 0, ketteX = 0, ketteY = 0, gliedX = 0, gliedY = 0;
    const auto ketteStempeln = [&] {
        if (gliedZahl == 0)
            return;
        spannen->stempeln(breiterPunkt(strichbreite_, std::span(glieder.data(), size_t(gliedZahl))), ketteX, ketteY);
        gliedZahl = 0;
    };
    for (const QLineF& l : strecken) {
        const std::optional<QLineF> g = breiteStrecke(l.p1(), l.p2());
        if (!g)
            continue;
        const QPointF a(runden(g->x1()), runden(g->y1())), b(runden(g->x2()), runden(g->y2()));
        if (a != b && eckenGedeckt(ganzesBild, a, b, halb)) {
            Bildmaler p(&bild_);
            p.fillRect(QRect(0, 0, breite_, hoehe_), c);
            p.end();
            aenderungMelden();
            return;
        }
        const int dx = int(b.x() - a.x()), dy = int(b.y() - a.y());
        if (formGilt && std::abs(dx) <= kurzeStrecke && std::abs(dy) <= kurzeStrecke
            && std::abs(a.x()) < formReichweite && std::abs(a.y()) < formReichweite) {
            if (!spannen)
                spannen.emplace(bild_, zeilenlaenge_, c.rgb());
            const int ax0 = int(a.x()), ay0 = int(a.y());
            if (gliedZahl > 0
                && (gliedZahl == kettenGlieder || ax0 != gliedX || ay0 != gliedY
                    || std::abs(gliedX + dx - ketteX) > kurzeStrecke || std::abs(gliedY + dy - ketteY) > kurzeStrecke))
                ketteStempeln();
            if (gliedZahl == 0) {
                ketteX = ax0;
                ketteY = ay0;
            }
            glieder[size_t(gliedZahl++)] = {dx, dy};
            gliedX = ax0 + dx;
            gliedY = ay0 + dy;
            continue;
        }
        geraet.emplace_back(a, b);
    }
    if (spannen) {
        ketteStempeln();
        if (spannen->abschliessen())
            aenderungMelden();
    }
    if (geraet.empty())
        return;
    Bildmaler p(&bild_);
    p.setPen(QPen(c, strichbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (strichbreite_ > schmalerStift) {
        kachelnDecken(p, geraet, breite_, hoehe_, strichbreite_, c);
    } else {
        for (const QLineF& l : geraet)
            p.drawLine(l);
    }
    p.end();
    aenderungMelden();
}

void BildCanvas::streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                             const QColor& c)
{
    if (strichbreite_ > 1) {
        Canvas::streckenzug(punkte, verbunden, c);
        return;
    }
    const size_t n = std::min(punkte.size(), verbunden.size());
    if (n < 2)
        return;
    const QRgb rgb = c.rgb();
    QRgb* bits = nullptr;
    bool gemalt = false;
    const double ux = ursprungX_, uy = ursprungY_, sx = skalaX_, sy = skalaY_;
    const double nahR = breite_ + nahRand, nahU = hoehe_ + nahRand;
    const int breite = breite_, hoehe = hoehe_;
    const qsizetype zeile = zeilenlaenge_;
    // The points in pieces that share their first point with the last one
    // of the piece before. Three loops per piece: every point as linien()
    // works out the end of a line (its device point, whether it is usable
    // and near, and there its rounded pixel and that pixel's place in the
    // picture's memory); then the lines of at most one step, which most
    // lines of a curve are, painted without a branch on the data, the
    // others noted; then the noted ones. All lines have one colour, so the
    // order they are painted in does not matter.
    constexpr size_t stueck = 256;
    alignas(16) int gx[stueck], gy[stueck], ort[stueck];
    alignas(16) int art[stueck]; // bit 0: usable; bit 2: usable and near
    unsigned short lang[stueck];
    // As Geraetpaar::abbilden(), one point.
    auto einzeln = [&](const QPointF& q, size_t j) {
        const double ex = (q.x() - ux) * sx, ey = (q.y() - uy) * sy;
        const bool xTauglich = fernTauglich(ex), yTauglich = fernTauglich(ey);
        const bool tauglich = xTauglich & yTauglich;
        const bool nah = tauglich & (ex >= -nahRand) & (ex <= nahR) & (ey >= -nahRand) & (ey <= nahU);
        gx[j] = runden(nah ? ex : 0.0);
        gy[j] = runden(nah ? ey : 0.0);
        ort[j] = int(gy[j] * zeile + gx[j]);
        art[j] = int(unsigned(tauglich) | unsigned(nah) << 2);
    };
#ifdef __SSE2__
    Geraetpaar geraet(ux, uy, sx, sy, nahR, nahU, zeile);
    geraet.grenze = _mm_set1_pd(fernGrenze);
    geraet.punktPruefen = false;
    const Vierstrecken vierStrecken(breite, hoehe);
    const __m128i null = _mm_setzero_si128();
#endif
    QRgb senke = 0;
    for (size_t anfang = 0; anfang + 1 < n; anfang += stueck - 1) {
        const size_t m = std::min(stueck, n - anfang);
        const QPointF* const p = punkte.data() + anfang;
        size_t j = 0;
#ifdef __SSE2__
        for (; j + 2 <= m; j += 2) {
            const __m128d a = _mm_loadu_pd(reinterpret_cast<const double*>(p + j));
            const __m128d b = _mm_loadu_pd(reinterpret_cast<const double*>(p + j + 1));
            __m128d ex, ey;
            const int beide = geraet.abbilden(_mm_unpacklo_pd(a, b), _mm_unpackhi_pd(a, b), gx + j, gy + j, ort + j,
                                              ex, ey);
            art[j] = beide & 5;
            art[j + 1] = (beide >> 1) & 5;
        }
#endif
        for (; j < m; ++j)
            einzeln(p[j], j);

        if (!bits)
            bits = reinterpret_cast<QRgb*>(bild_.bits());
        QRgb* const b0 = bits;
        const QRgb farbe = rgb;
        const unsigned char* const v = verbunden.data() + anfang;
        size_t nLang = 0;
        bool malte = false;
        j = 1;
#ifdef __SSE2__
        for (; j + 4 <= m; j += 4) {
            int vier8;
            std::memcpy(&vier8, v + j, 4);
            const __m128i v32 = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(vier8), null), null);
            const __m128i f = _mm_andnot_si128(_mm_cmpeq_epi32(v32, null),
                                               _mm_and_si128(vierLaden(art + j - 1), vierLaden(art + j)));
            malte |= vierStrecken.malen(vierLaden(gx + j - 1), vierLaden(gy + j - 1), vierLaden(gx + j),
                                        vierLaden(gy + j), f, b0, ort + j - 1, farbe, senke, lang, nLang, j);
        }
#endif
        for (; j < m; ++j) {
            const unsigned f = (0u - unsigned(v[j] != 0)) & unsigned(art[j - 1]) & unsigned(art[j]);
            malte |= einzelStrecke(gx[j - 1], gy[j - 1], gx[j], gy[j], f, breite, hoehe, b0, ort[j - 1], farbe,
                                   senke, lang, nLang, j);
        }
        gemalt |= malte;
        for (size_t i = 0; i < nLang; ++i) {
            j = lang[i];
            if (art[j - 1] & art[j] & 4)
                gemalt |= ganzMalen(gx[j - 1], gy[j - 1], gx[j], gy[j], false, rgb, bits);
            else
                gemalt |= strichMalen((p[j - 1].x() - ux) * sx, (p[j - 1].y() - uy) * sy, (p[j].x() - ux) * sx,
                                      (p[j].y() - uy) * sy, rgb, bits);
        }
    }
    if (gemalt)
        aenderungMelden();
}

namespace {

#ifdef __SSE2__
// What the columns' x give the points of a plain curve block on a picture,
// the same for every curve drawn on the same columns (a sheet's graphs all
// are): worked out once and kept for the next curve, as long as everything
// it was worked out from is the same to the bit. Per column: the point's x
// before the shift (px), the device x of the shifted x (gx, rounded in
// gxGanz and its double in gxRund), and as lane masks: px usable; the
// shifted x and the device x usable; and the device x within the near box.
// gx and gxGanz hold column k at k + 1; their entry 0 is free for the point
// before the block.
struct Spaltenteil {
    double start = 0, h = 0, a0 = 0, versatz = 0, ursprung = 0, skala = 0, nahRechts = 0;
    size_t n = 0;
    bool gefuellt = false;
    std::vector<double> px, gx, gxRund, gutX, tauglichX, nahX;
    std::vector<int> gxGanz;

    bool passt(const Zugblock& z, double u, double sk, double nahR) const
    {
        auto gleich = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
        return gefuellt && n == z.y.size() && gleich(start, z.start) && gleich(h, z.h) && gleich(a0, z.a0) &&
               gleich(versatz, z.versatz) && gleich(ursprung, u) && gleich(skala, sk) && gleich(nahRechts, nahR);
    }

    void fuellen(const Zugblock& z, double u, double sk, double nahR)
    {
        gefuellt = false;
        start = z.start, h = z.h, a0 = z.a0, versatz = z.versatz, ursprung = u, skala = sk, nahRechts = nahR;
        n = z.y.size();
        // Two more: the pair-wise loops read and write one column beyond.
        const size_t laenge = (n | 1) + 2;
        for (std::vector<double>* v : {&px, &gx, &gxRund, &gutX, &tauglichX, &nahX})
            v->resize(laenge);
        gx.resize(laenge + 1);
        gxGanz.resize(laenge + 1);
        const __m128d betrag = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
        const __m128d vorzeichen =
            _mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(0x8000000000000000ULL)));
        const __m128d knappHalb = _mm_set1_pd(0.49999999999999994);
        const __m128d grenze = _mm_set1_pd(pixelGrenze);
        const __m128d startV = _mm_set1_pd(start), hV = _mm_set1_pd(h), zweiV = _mm_set1_pd(2);
        const __m128d dreissig = _mm_set1_pd(30), summandX = _mm_set1_pd(380);
        const __m128d vs = _mm_set1_pd(versatz), ursprungX = _mm_set1_pd(u), skalaX = _mm_set1_pd(sk);
        const __m128d nahLo = _mm_set1_pd(-nahRand), nahR2 = _mm_set1_pd(nahR);
        // Column k's double is a0 + k, exact (see zugBilden).
        __m128d spalte = _mm_set_pd(a0 + 1, a0);
        for (size_t k = 0; k < n; k += 2) {
            const __m128d x = _mm_add_pd(startV, _mm_mul_pd(spalte, hV));
            spalte = _mm_add_pd(spalte, zweiV);
            const __m128d p = _mm_add_pd(_mm_mul_pd(x, dreissig), summandX);
            const __m128d q = _mm_add_pd(p, vs);
            const __m128d g = _mm_mul_pd(_mm_sub_pd(q, ursprungX), skalaX);
            const __m128d t = _mm_and_pd(_mm_cmple_pd(_mm_and_pd(q, betrag), grenze),
                                         _mm_cmple_pd(_mm_and_pd(g, betrag), grenze));
            const __m128d nah = _mm_and_pd(t, _mm_and_pd(_mm_cmpge_pd(g, nahLo), _mm_cmple_pd(g, nahR2)));
            const __m128i ix =
                _mm_cvttpd_epi32(_mm_add_pd(g, _mm_or_pd(_mm_and_pd(g, vorzeichen), knappHalb)));
            _mm_storeu_pd(px.data() + k, p);
            _mm_storeu_pd(gx.data() + 1 + k, g);
            _mm_storeu_pd(gxRund.data() + k, _mm_cvtepi32_pd(ix));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(gxGanz.data() + 1 + k), ix);
            _mm_storeu_pd(gutX.data() + k, _mm_cmple_pd(_mm_and_pd(p, betrag), grenze));
            _mm_storeu_pd(tauglichX.data() + k, t);
            _mm_storeu_pd(nahX.data() + k, nah);
        }
        gefuellt = true;
    }
};
thread_local Spaltenteil spaltenteil;

// What the pass over the samples of a curve block reads besides the
// columns' values: the block's y values and the mapping's numbers, and where
// it writes each point's rounded device y (gy), its pixel's place in the
// picture's memory (ort), its device y (ey) and its flags (art).
struct Punktpass {
    const Spaltenteil* teil;
    const double* y;
    double schrittX, schrittY, ursprungY, skalaY, nahUnten, zeile, untenGrenze;
    int *gy, *ort, *art;
    double* ey;
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KX_VIERFACH 1
// A lane mask as the flag bit b: 1 << b where the lane is set, 0 elsewhere.
template <int B>
__attribute__((target("avx2"), always_inline)) inline __m256i flagge(__m256d m)
{
    const __m256i eins = _mm256_srli_epi64(_mm256_castpd_si256(m), 63);
    if constexpr (B == 0)
        return eins;
    else
        return _mm256_slli_epi64(eins, B);
}

// The pass of BildCanvas::zugblock() four samples at a time with AVX2, the
// same operations on the same values in four lanes: points i, i + 1, ... of
// the piece starting at sample s, while four are left before point m. vorX
// and vorY are the point before point i on entry and the last point done
// on return. Returns the next point to do.
__attribute__((target("avx2"))) size_t vierPunkteAvx2(const Punktpass& d, size_t s, size_t i, size_t m,
                                                      double& vorXe, double& vorYe)
{
    // In locals, which the stores cannot alias.
    const double *const pxW = d.teil->px.data(), *const gutW = d.teil->gutX.data();
    const double *const tauglichW = d.teil->tauglichX.data(), *const nahW = d.teil->nahX.data();
    const double* const gxRundW = d.teil->gxRund.data();
    const double* const yW = d.y;
    int *const gyW = d.gy, *const ortW = d.ort, *const artW = d.art;
    double* const eyW = d.ey;
    const __m256d betrag = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d vorzeichen =
        _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0x8000000000000000ULL)));
    const __m256d knappHalb = _mm256_set1_pd(0.49999999999999994);
    const __m256d grenze = _mm256_set1_pd(pixelGrenze);
    const __m256d nan = _mm256_set1_pd(std::numeric_limits<double>::quiet_NaN());
    const __m256d minusDreissig = _mm256_set1_pd(-30), summandY = _mm256_set1_pd(240);
    const __m256d schrittX = _mm256_set1_pd(d.schrittX), schrittY = _mm256_set1_pd(d.schrittY);
    const __m256d ursprungY = _mm256_set1_pd(d.ursprungY), skalaY = _mm256_set1_pd(d.skalaY);
    const __m256d nahLo = _mm256_set1_pd(-nahRand), nahUnten = _mm256_set1_pd(d.nahUnten);
    const __m256d zeileD = _mm256_set1_pd(d.zeile);
    const __m256d obenGrenze = _mm256_set1_pd(-schnittRand), untenGrenze = _mm256_set1_pd(d.untenGrenze);
    // The low halves of the four 64-bit lanes into the low 128 bits.
    const __m256i untereHaelften = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    __m256d vorX = _mm256_set1_pd(vorXe), vorY = _mm256_set1_pd(vorYe);
    for (; i + 4 <= m; i += 4) {
        const size_t k = s + i - 1;
        const __m256d yv = _mm256_loadu_pd(yW + k);
        const __m256d px = _mm256_loadu_pd(pxW + k);
        const __m256d py = _mm256_add_pd(_mm256_mul_pd(yv, minusDreissig), summandY);
        const __m256d gut = _mm256_and_pd(_mm256_loadu_pd(gutW + k),
                                          _mm256_cmp_pd(_mm256_and_pd(py, betrag), grenze, _CMP_LE_OQ));
        const __m256d pxn = _mm256_or_pd(_mm256_and_pd(gut, px), _mm256_andnot_pd(gut, nan));
        // The points before: the last one before these, then these but the last.
        const __m256d davorX = _mm256_permute4x64_pd(_mm256_blend_pd(pxn, vorX, 8), 0x93);
        const __m256d davorY = _mm256_permute4x64_pd(_mm256_blend_pd(py, vorY, 8), 0x93);
        const __m256d dx = _mm256_and_pd(_mm256_sub_pd(pxn, davorX), betrag);
        const __m256d dy = _mm256_and_pd(_mm256_sub_pd(py, davorY), betrag);
        const __m256d verbunden =
            _mm256_and_pd(_mm256_cmp_pd(dx, schrittX, _CMP_LT_OQ), _mm256_cmp_pd(dy, schrittY, _CMP_LT_OQ));
        vorX = pxn;
        vorY = py;
        const __m256d gyD = _mm256_mul_pd(_mm256_sub_pd(py, ursprungY), skalaY);
        const __m256d t = _mm256_and_pd(_mm256_and_pd(gut, _mm256_loadu_pd(tauglichW + k)),
                                        _mm256_cmp_pd(_mm256_and_pd(gyD, betrag), grenze, _CMP_LE_OQ));
        const __m256d nah = _mm256_and_pd(
            _mm256_and_pd(t, _mm256_loadu_pd(nahW + k)),
            _mm256_and_pd(_mm256_cmp_pd(gyD, nahLo, _CMP_GE_OQ), _mm256_cmp_pd(gyD, nahUnten, _CMP_LE_OQ)));
        const __m128i iy =
            _mm256_cvttpd_epi32(_mm256_add_pd(gyD, _mm256_or_pd(_mm256_and_pd(gyD, vorzeichen), knappHalb)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(gyW + i), iy);
        const __m256d o =
            _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(iy), zeileD), _mm256_loadu_pd(gxRundW + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ortW + i), _mm256_cvttpd_epi32(o));
        _mm256_storeu_pd(eyW + i, gyD);
        const __m256i art = _mm256_or_si256(
            _mm256_or_si256(_mm256_or_si256(flagge<0>(t), flagge<2>(nah)), flagge<4>(verbunden)),
            _mm256_or_si256(flagge<6>(_mm256_and_pd(t, _mm256_cmp_pd(gyD, obenGrenze, _CMP_LT_OQ))),
                            flagge<8>(_mm256_and_pd(t, _mm256_cmp_pd(gyD, untenGrenze, _CMP_GT_OQ)))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(artW + i),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(art, untereHaelften)));
    }
    vorXe = _mm_cvtsd_f64(_mm_unpackhi_pd(_mm256_extractf128_pd(vorX, 1), _mm256_extractf128_pd(vorX, 1)));
    vorYe = _mm_cvtsd_f64(_mm_unpackhi_pd(_mm256_extractf128_pd(vorY, 1), _mm256_extractf128_pd(vorY, 1)));
    return i;
}

// Eight lane masks of a column's values (all bits set or none) as a mask register.
__attribute__((target("avx512f"), always_inline)) inline __mmask8 maske(const double* q)
{
    const __m512i v = _mm512_loadu_si512(q);
    return _mm512_test_epi64_mask(v, v);
}

// The same pass eight samples at a time with AVX-512, while eight are left
// before point m; the lane tests in mask registers. Its own multiplications
// and additions, never fused (the build turns contraction off).
// GCC before 13 takes the undefined source lanes of the conversions'
// intrinsics (_mm256_undefined_si256, _mm512_undefined_pd) for uninitialized
// values (GCC bug 105593); here only.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512vl,avx512dq"))) size_t achtPunkteAvx512(const Punktpass& d, size_t s,
                                                                          size_t i, size_t m, double& vorXe,
                                                                          double& vorYe)
{
    const double *const pxW = d.teil->px.data(), *const gutW = d.teil->gutX.data();
    const double *const tauglichW = d.teil->tauglichX.data(), *const nahW = d.teil->nahX.data();
    const double* const gxRundW = d.teil->gxRund.data();
    const double* const yW = d.y;
    int *const gyW = d.gy, *const ortW = d.ort, *const artW = d.art;
    double* const eyW = d.ey;
    const __m512d vorzeichen =
        _mm512_castsi512_pd(_mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL)));
    const __m512d knappHalb = _mm512_set1_pd(0.49999999999999994);
    const __m512d grenze = _mm512_set1_pd(pixelGrenze);
    const __m512d nan = _mm512_set1_pd(std::numeric_limits<double>::quiet_NaN());
    const __m512d minusDreissig = _mm512_set1_pd(-30), summandY = _mm512_set1_pd(240);
    const __m512d schrittX = _mm512_set1_pd(d.schrittX), schrittY = _mm512_set1_pd(d.schrittY);
    const __m512d ursprungY = _mm512_set1_pd(d.ursprungY), skalaY = _mm512_set1_pd(d.skalaY);
    const __m512d nahLo = _mm512_set1_pd(-nahRand), nahUnten = _mm512_set1_pd(d.nahUnten);
    const __m512d zeileD = _mm512_set1_pd(d.zeile);
    const __m512d obenGrenze = _mm512_set1_pd(-schnittRand), untenGrenze = _mm512_set1_pd(d.untenGrenze);
    // Lane 0 from the last lane of the points before, lanes 1..7 from 0..6.
    const __m512i davor = _mm512_setr_epi64(15, 0, 1, 2, 3, 4, 5, 6);
    const __m256i null = _mm256_setzero_si256();
    __m512d vorX = _mm512_set1_pd(vorXe), vorY = _mm512_set1_pd(vorYe);
    for (; i + 8 <= m; i += 8) {
        const size_t k = s + i - 1;
        const __m512d yv = _mm512_loadu_pd(yW + k);
        const __m512d px = _mm512_loadu_pd(pxW + k);
        const __m512d py = _mm512_add_pd(_mm512_mul_pd(yv, minusDreissig), summandY);
        const __mmask8 gut = maske(gutW + k) & _mm512_cmp_pd_mask(_mm512_abs_pd(py), grenze, _CMP_LE_OQ);
        const __m512d pxn = _mm512_mask_blend_pd(gut, nan, px);
        const __m512d davorX = _mm512_permutex2var_pd(pxn, davor, vorX);
        const __m512d davorY = _mm512_permutex2var_pd(py, davor, vorY);
        const __m512d dx = _mm512_abs_pd(_mm512_sub_pd(pxn, davorX));
        const __m512d dy = _mm512_abs_pd(_mm512_sub_pd(py, davorY));
        const __mmask8 verbunden =
            _mm512_cmp_pd_mask(dx, schrittX, _CMP_LT_OQ) & _mm512_cmp_pd_mask(dy, schrittY, _CMP_LT_OQ);
        vorX = pxn;
        vorY = py;
        const __m512d gyD = _mm512_mul_pd(_mm512_sub_pd(py, ursprungY), skalaY);
        const __mmask8 t =
            gut & maske(tauglichW + k) & _mm512_cmp_pd_mask(_mm512_abs_pd(gyD), grenze, _CMP_LE_OQ);
        const __mmask8 nah = t & maske(nahW + k) & _mm512_cmp_pd_mask(gyD, nahLo, _CMP_GE_OQ) &
                             _mm512_cmp_pd_mask(gyD, nahUnten, _CMP_LE_OQ);
        const __m256i iy = _mm512_cvttpd_epi32(
            _mm512_add_pd(gyD, _mm512_or_pd(_mm512_and_pd(gyD, vorzeichen), knappHalb)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(gyW + i), iy);
        const __m512d o = _mm512_add_pd(_mm512_mul_pd(_mm512_cvtepi32_pd(iy), zeileD), _mm512_loadu_pd(gxRundW + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ortW + i), _mm512_cvttpd_epi32(o));
        _mm512_storeu_pd(eyW + i, gyD);
        const __mmask8 oben = t & _mm512_cmp_pd_mask(gyD, obenGrenze, _CMP_LT_OQ);
        const __mmask8 unten = t & _mm512_cmp_pd_mask(gyD, untenGrenze, _CMP_GT_OQ);
        __m256i art = _mm256_mask_mov_epi32(null, t, _mm256_set1_epi32(1));
        art = _mm256_mask_or_epi32(art, nah, art, _mm256_set1_epi32(4));
        art = _mm256_mask_or_epi32(art, verbunden, art, _mm256_set1_epi32(16));
        art = _mm256_mask_or_epi32(art, oben, art, _mm256_set1_epi32(64));
        art = _mm256_mask_or_epi32(art, unten, art, _mm256_set1_epi32(256));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(artW + i), art);
    }
    vorXe = _mm_cvtsd_f64(_mm_unpackhi_pd(_mm512_extractf64x2_pd(vorX, 3), _mm512_extractf64x2_pd(vorX, 3)));
    vorYe = _mm_cvtsd_f64(_mm_unpackhi_pd(_mm512_extractf64x2_pd(vorY, 3), _mm512_extractf64x2_pd(vorY, 3)));
    return i;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif

// The most samples the processor can map at a time: 8, 4 or 2.
int moeglicheSpuren()
{
    static const int spuren = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                      __builtin_cpu_supports("avx512dq")
                                  ? 8
                              : __builtin_cpu_supports("avx2") ? 4
                                                               : 2;
    return spuren;
}
#else
int moeglicheSpuren() { return 2; }
#endif

// The most the tests allow: 8, 4 or 2.
int erlaubteSpuren = 8;

// The one place that chooses the path at run time: how many samples of a
// curve block are mapped at a time, the most the processor can and the tests
// allow; 8 takes AVX-512, 4 AVX2, 2 SSE2.
int spurenWahl()
{
    return std::min(erlaubteSpuren, moeglicheSpuren());
}

#endif

} // namespace

int zugblockSpurenErlauben(int hoechstens)
{
#ifdef __SSE2__
    erlaubteSpuren = hoechstens >= 8 ? 8 : hoechstens >= 4 ? 4 : 2;
    return spurenWahl();
#else
    (void)hoechstens;
    return 1;
#endif
}

namespace {

// A steep line wholly inside the picture, from its start pixel p: dy rows
// up or down (|dy| at least 2) and dx (-1, 0 or 1) columns across, painted
// as ganzMalen() paints it: its start, not its end, the step across after
// half of it.
inline void steilMalen(QRgb* p, int dy, int dx, qsizetype zeile, QRgb rgb)
{
    const int n = dy < 0 ? -dy : dy;
    const qsizetype schritt = dy < 0 ? -zeile : zeile;
    const int k0 = dx == 0 ? n : (n + 2) / 2;
    int t = 0;
    for (; t < k0; ++t, p += schritt)
        *p = rgb;
    p += dx;
    for (; t < n; ++t, p += schritt)
        *p = rgb;
}

} // namespace

void BildCanvas::zugblock(const Zugblock& z, QPointF& vorher, const QColor& c)
{
#ifndef __SSE2__
    Canvas::zugblock(z, vorher, c);
#else
    if (strichbreite_ > 1) {
        Canvas::zugblock(z, vorher, c);
        return;
    }
    const size_t n = z.y.size();
    if (n == 0)
        return;
    const QRgb rgb = c.rgb();
    QRgb* bits = nullptr;
    bool gemalt = false;
    const double nahR = breite_ + nahRand, nahU = hoehe_ + nahRand;
    const int breite = breite_, hoehe = hoehe_;
    const qsizetype zeile = zeilenlaenge_;
    // One pass over the samples, two at a time, does what zugblockAlsKette()
    // and streckenzug() do one after the other, with the same operations on
    // the same values: the point of each sample and the join rule, then the
    // point as streckenzug() works out the end of a line (the chain's x is
    // the point's x plus versatz, its y the point's y). Then, as there, the
    // lines of at most one step are painted and the others noted and painted
    // after. The samples go in pieces whose point 0 is the last point of the
    // piece before (or vorher).
    constexpr size_t stueck = 256;
    constexpr size_t neuJeStueck = stueck - 2; // even: only the last piece ends with a single sample
    // The device x of the points (gx rounded, ex unrounded) come from
    // spaltenteil; these hold the point before the block.
    alignas(16) double ex[2];
    alignas(16) int gx[2];
    alignas(16) double ey[stueck + 1];
    alignas(16) int gy[stueck + 1], ort[stueck + 1];
    // Bit 0: usable; 2: usable and near; 4: joined to the point before;
    // 6: usable and more than two pixels above the picture; 8: usable and
    // more than two pixels below it (as linien() takes the line's ends).
    alignas(16) int art[stueck + 1];
    unsigned short lang[stueck];

    const Geraetpaar geraetpaar(ursprungX_, ursprungY_, skalaX_, skalaY_, nahR, nahU, zeile);
    const __m128d betrag = geraetpaar.betrag, grenze = geraetpaar.grenze;
    const __m128d nan = _mm_set1_pd(std::numeric_limits<double>::quiet_NaN());
    const __m128d minusDreissig = _mm_set1_pd(-30), summandY = _mm_set1_pd(240);
    const __m128d schrittX = _mm_set1_pd(z.maxSchrittX), schrittY = _mm_set1_pd(z.maxSchrittY);
    const __m128d versatz = _mm_set1_pd(z.versatz);
    const __m128d ursprungY = geraetpaar.ursprungY, skalaY = geraetpaar.skalaY;
    const __m128d nahLo = geraetpaar.nahLo, nahUnten = geraetpaar.nahUnten;
    const __m128d zeileD = geraetpaar.zeile;
    const __m128d obenGrenze = _mm_set1_pd(-schnittRand), untenGrenze = _mm_set1_pd(hoehe + schnittRand);
    // Points i and i + 1 from their points before the shift (x NaN where not
    // usable) and the join rule's verdict.
    auto geraet = [&](__m128d px, __m128d py, __m128d verbunden, size_t i) KX_IMMER_INLINE {
        __m128d gxD, gyD;
        // Adding -0 to y would change nothing.
        const int beide = geraetpaar.abbilden(_mm_add_pd(px, versatz), py, gx + i, gy + i, ort + i, gxD, gyD);
        _mm_storeu_pd(ex + i, gxD);
        _mm_storeu_pd(ey + i, gyD);
        const int bits2 = beide | _mm_movemask_pd(verbunden) << 4;
        art[i] = bits2 & 0x15;
        art[i + 1] = (bits2 >> 1) & 0x15;
    };

    const Vierstrecken vierStrecken(breite, hoehe);
    const __m128i sechzehn = _mm_set1_epi32(16);
    QRgb senke = 0;

    Spaltenteil& teil = spaltenteil;
    if (!teil.passt(z, ursprungX_, skalaX_, nahR))
        teil.fuellen(z, ursprungX_, skalaX_, nahR);
#ifdef KX_VIERFACH
    const int spuren = spurenWahl();
    const Punktpass pass{&teil,   z.y.data(), z.maxSchrittX, z.maxSchrittY, ursprungY_, skalaY_, nahU,
                         double(zeile), hoehe + schnittRand, gy,   ort,           art,        ey};
#endif
    __m128d vorX = _mm_set1_pd(vorher.x()), vorY = _mm_set1_pd(vorher.y());
    geraet(vorX, vorY, _mm_setzero_pd(), 0);
    teil.gxGanz[0] = gx[0];
    teil.gx[0] = ex[0];
    const double* const yw = z.y.data();
    for (size_t s = 0; s < n;) {
        const size_t neu = std::min(neuJeStueck, n - s);
        const size_t m = neu + 1;
        // Sample s + i - 1 is point i; its column's values are in spaltenteil,
        // the device x at i in gxP and exP (0: the point before).
        const int* const gxP = teil.gxGanz.data() + s;
        const double* const exP = teil.gx.data() + s;
        auto zwei1 = [&](__m128d yv, size_t i) KX_IMMER_INLINE {
            const size_t k = s + i - 1;
            const __m128d px = _mm_loadu_pd(teil.px.data() + k);
            // The plain mapping, 240 - 30y as -30y + 240 (the same to the last bit).
            const __m128d py = _mm_add_pd(_mm_mul_pd(yv, minusDreissig), summandY);
            const __m128d gut =
                _mm_and_pd(_mm_loadu_pd(teil.gutX.data() + k), _mm_cmple_pd(_mm_and_pd(py, betrag), grenze));
            const __m128d pxn = _mm_or_pd(_mm_and_pd(gut, px), _mm_andnot_pd(gut, nan));
            const __m128d dx = _mm_and_pd(_mm_sub_pd(pxn, _mm_shuffle_pd(vorX, pxn, 1)), betrag);
            const __m128d dy = _mm_and_pd(_mm_sub_pd(py, _mm_shuffle_pd(vorY, py, 1)), betrag);
            const __m128d verbunden = _mm_and_pd(_mm_cmplt_pd(dx, schrittX), _mm_cmplt_pd(dy, schrittY));
            vorX = pxn;
            vorY = py;
            // As geraet(): the shifted x is usable where the point is and
            // the column's shifted x and device x are; the y is not shifted.
            const __m128d gyD = _mm_mul_pd(_mm_sub_pd(py, ursprungY), skalaY);
            const __m128d t = _mm_and_pd(_mm_and_pd(gut, _mm_loadu_pd(teil.tauglichX.data() + k)),
                                         _mm_cmple_pd(_mm_and_pd(gyD, betrag), grenze));
            const __m128d nah = _mm_and_pd(_mm_and_pd(t, _mm_loadu_pd(teil.nahX.data() + k)),
                                           _mm_and_pd(_mm_cmpge_pd(gyD, nahLo), _mm_cmple_pd(gyD, nahUnten)));
            // Rounded also where not near: such a point's pixel is never read.
            const __m128i iy = geraetpaar.gerundet(gyD);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(gy + i), iy);
            const __m128d o =
                _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(iy), zeileD), _mm_loadu_pd(teil.gxRund.data() + k));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(ort + i), _mm_cvttpd_epi32(o));
            _mm_storeu_pd(ey + i, gyD);
            const int bits2 = _mm_movemask_pd(t) | _mm_movemask_pd(nah) << 2 | _mm_movemask_pd(verbunden) << 4 |
                              _mm_movemask_pd(_mm_and_pd(t, _mm_cmplt_pd(gyD, obenGrenze))) << 6 |
                              _mm_movemask_pd(_mm_and_pd(t, _mm_cmpgt_pd(gyD, untenGrenze))) << 8;
            art[i] = bits2 & 0x155;
            art[i + 1] = (bits2 >> 1) & 0x155;
        };
        size_t i = 1;
#ifdef KX_VIERFACH
        if (spuren >= 4 && m >= 5) {
            double vx = _mm_cvtsd_f64(_mm_unpackhi_pd(vorX, vorX)), vy = _mm_cvtsd_f64(_mm_unpackhi_pd(vorY, vorY));
            if (spuren >= 8)
                i = achtPunkteAvx512(pass, s, i, m, vx, vy);
            i = vierPunkteAvx2(pass, s, i, m, vx, vy);
            vorX = _mm_set1_pd(vx);
            vorY = _mm_set1_pd(vy);
        }
#endif
        for (; i + 1 < m; i += 2)
            zwei1(_mm_loadu_pd(yw + s + i - 1), i);
        if (i < m) {
            // A single sample: the point before the next one is the low lane.
            zwei1(_mm_load_sd(yw + s + i - 1), i);
            vorX = _mm_unpacklo_pd(vorX, vorX);
            vorY = _mm_unpacklo_pd(vorY, vorY);
        }
        if (s < z.ohneLinie)
            for (i = 1; i < m && s + i - 1 < z.ohneLinie; ++i)
                art[i] &= ~16;

        if (!bits)
            bits = reinterpret_cast<QRgb*>(bild_.bits());
        QRgb* const b0 = bits;
        const QRgb farbe = rgb;
        size_t nLang = 0;
        bool malte = false;
        size_t j = 1;
        for (; j + 4 <= m; j += 4) {
            const __m128i bArt = vierLaden(art + j);
            const __m128i f = _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(bArt, sechzehn), sechzehn),
                                            _mm_and_si128(vierLaden(art + j - 1), bArt));
            malte |= vierStrecken.malen(vierLaden(gxP + j - 1), vierLaden(gy + j - 1), vierLaden(gxP + j),
                                        vierLaden(gy + j), f, b0, ort + j - 1, farbe, senke, lang, nLang, j);
        }
        for (; j < m; ++j) {
            const unsigned f = (0u - unsigned((art[j] & 16) != 0)) & unsigned(art[j - 1]) & unsigned(art[j]);
            malte |= einzelStrecke(gxP[j - 1], gy[j - 1], gxP[j], gy[j], f, breite, hoehe, b0, ort[j - 1], farbe,
                                   senke, lang, nLang, j);
        }
        gemalt |= malte;
        for (size_t k = 0; k < nLang; ++k) {
            j = lang[k];
            if (art[j - 1] & art[j] & 4) {
                const int x0 = gxP[j - 1], x1 = gxP[j], y0 = gy[j - 1], y1 = gy[j];
                // Most long lines of a graph are steep steps from one
                // column to the next.
                if (unsigned(x1 - x0 + 1) <= 2u && unsigned(x0) < unsigned(breite) &&
                    unsigned(x1) < unsigned(breite) && unsigned(y0) < unsigned(hoehe) &&
                    unsigned(y1) < unsigned(hoehe)) {
                    steilMalen(b0 + y0 * zeile + x0, y1 - y0, x1 - x0, zeile, rgb);
                    gemalt = true;
                    continue;
                }
                gemalt |= ganzMalen(gxP[j - 1], gy[j - 1], gxP[j], gy[j], false, rgb, bits);
            } else {
                gemalt |= strichMalen(exP[j - 1], ey[j - 1], exP[j], ey[j], rgb, bits);
            }
        }
        // The last point begins the next piece.
        gy[0] = gy[m - 1];
        ort[0] = ort[m - 1];
        art[0] = art[m - 1];
        ey[0] = ey[m - 1];
        s += neu;
    }
    vorher = QPointF(_mm_cvtsd_f64(_mm_unpackhi_pd(vorX, vorX)), _mm_cvtsd_f64(_mm_unpackhi_pd(vorY, vorY)));
    if (gemalt)
        aenderungMelden();
#endif
}

void BildCanvas::vierecke(std::span<const Viereckflaeche> v)
{
    if (strichbreite_ > 1) {
        Canvas::vierecke(v);
        return;
    }
    QRgb* bits = nullptr;
    bool gemalt = false;
    for (const Viereckflaeche& q : v) {
        // Judged by where the corners land, as the lines are.
        std::array<QPointF, 4> g;
        bool tauglich = true;
        for (size_t k = 0; k < 4 && tauglich; ++k) {
            g[k] = nachGeraet(q.ecken[k]);
            tauglich = fernTauglich(g[k].x()) && fernTauglich(g[k].y());
        }
        if (!tauglich)
            continue;
        if (q.fuellen) {
            // Rows through pixel centres; the spans between crossings are
            // filled by the even-odd rule, as a polygon fill does.
            double yMin = g[0].y(), yMax = g[0].y();
            for (const QPointF& p : g) {
                yMin = std::min(yMin, p.y());
                yMax = std::max(yMax, p.y());
            }
            const int zeile0 = int(std::clamp(std::ceil(yMin), 0.0, double(hoehe_)));
            const int zeile1 = int(std::clamp(std::floor(yMax), -1.0, double(hoehe_ - 1)));
            for (int y = zeile0; y <= zeile1; ++y) {
                std::array<double, 4> xs;
                int n = 0;
                for (size_t k = 0; k < 4; ++k) {
                    const QPointF a = g[k], b = g[(k + 1) % 4];
                    if (a.y() == b.y())
                        continue;
                    const double lo = std::min(a.y(), b.y()), hi = std::max(a.y(), b.y());
                    if (y < lo || y >= hi)
                        continue;
                    xs[size_t(n++)] = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                }
                // At most four crossings, sorted by insertion (GCC 12 warns of
                // an index beyond them in std::sort's inlined insertion sort).
                for (int a = 1; a < n; ++a)
                    for (int b = a; b > 0 && xs[size_t(b)] < xs[size_t(b - 1)]; --b)
                        std::swap(xs[size_t(b)], xs[size_t(b - 1)]);
                for (int k = 0; k + 1 < n; k += 2) {
                    const int x0 = int(std::clamp(std::ceil(xs[size_t(k)]), 0.0, double(breite_)));
                    const int x1 = int(std::clamp(std::floor(xs[size_t(k + 1)]), -1.0, double(breite_ - 1)));
                    if (x0 > x1)
                        continue;
                    if (!bits)
                        bits = reinterpret_cast<QRgb*>(bild_.bits());
                    std::fill(bits + y * zeilenlaenge_ + x0, bits + y * zeilenlaenge_ + x1 + 1, q.flaeche | 0xFF000000u);
                    gemalt = true;
                }
            }
        }
        const QRgb kante = q.kante | 0xFF000000u;
        for (size_t k = 0; k < 4; ++k) {
            const QPointF a = g[k], b = g[(k + 1) % 4];
            gemalt |= strichMalen(a.x(), a.y(), b.x(), b.y(), kante, bits);
        }
    }
    if (gemalt)
        aenderungMelden();
}

} // namespace kx
