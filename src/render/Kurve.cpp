#include "render/Kurve.h"

#include "render/Canvas.h"
#include "render/Kurventext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kx {

std::optional<Zielart> zielartVon(Zeichenziel z)
{
    if (z == ziel::drucker)
        return Zielart::Drucker;
    if (istBildziel(z))
        return Zielart::Bild;
    if (z == ziel::tex)
        return Zielart::TeX;
    if (z == ziel::svg)
        return Zielart::Svg;
    return std::nullopt;
}

Spalten kurvenSpalten(double s, double ox, int ex, std::optional<std::pair<double, double>> bereich)
{
    s = einheitSicher(s);
    Spalten sp;
    sp.h = s / 30;
    if (!bereich) {
        ex = std::clamp(ex, -erweiterungGrenze, erweiterungGrenze);
        sp.start = s * (-8 - ex) - s * ox;
        sp.letzte = 480 + 60LL * ex;
        if (!std::isfinite(sp.start))
            sp.letzte = -1;
        return sp;
    }
    const auto [von, bis] = *bereich;
    sp.start = von;
    const double anzahl = (bis - von) / sp.h;
    if (!std::isfinite(von) || !std::isfinite(anzahl) || anzahl < -1e-9) {
        sp.letzte = -1;
        return sp;
    }
    // A tiny excess from the division must not lose the last column.
    sp.letzte = (long long)std::floor(std::min(anzahl, 1e15) + 1e-9);
    return sp;
}

namespace {

constexpr double kG = keineGrenze;

//                          F   zX   zY   ganz  vor  erste  dX  dY    versatz schnitt zulage kanten
//                          svgSprung musterStart  muster     texWaagerecht entlang
const Kurvenregeln graphBild    {1,  0,   0,   false, 0, 0,  3,  400, 1, false, 0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln graphDrucker {15, 0,   0,   true,  0, 0,  45, 6000, 1, true, 0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln graphTeX     {1,  0,   0,   false, 0, 0,  3,  400, 0, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  true,  false};
const Kurvenregeln graphSvg     {1,  0,   0,   false, 0, 0,  3,  400, 0, true,  20, false,
                                 200, "#000.00",  "#000.00",  false, false};
const Kurvenregeln abl1Bild     {1,  0.2, 0.5, true,  2, 0,  3,  100, 0, false, 0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln abl1Drucker  {15, 0.2, 0.5, true,  0, 3,  45, kG,  0, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln abl1Text     {1,  0.2, 0.5, false, 0, 3,  3,  kG,  0, true,  0,  false,
                                 kG,  "#000.000", "#000.00",  true,  false};
const Kurvenregeln abl2Bild     {1,  0,   0,   false, 3, 0,  3,  200, 0, false, 0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln abl2Drucker  {15, 0,   0,   true,  3, 0,  45, kG,  1, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  false, false};
const Kurvenregeln abl2TeX      {1,  0,   0,   false, 0, 3,  3,  kG,  0, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  true,  false};
const Kurvenregeln abl2Svg      {1,  0,   0,   false, 0, 3,  3,  kG,  0, true,  0,  true,
                                 kG,  "#000.00",  "####.00",  false, false};
// Parametric curves: joined by the horizontal step only on pictures and the
// printer; every cut along the segment; the printer and TeX also cut at the
// sides (LaTeX would draw beside the picture, an SVG viewer clips).
const Kurvenregeln paraBild     {1,  0,   0,   true,  0, 0,  50, kG,  0, false, 0,  false,
                                 kG,  "#000.00",  "#000.00",  false, true};
const Kurvenregeln paraDrucker  {15, 0,   0,   true,  0, 0,  750, kG, 1, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  false, true, true, 6300};
const Kurvenregeln paraTeX      {1,  0,   0,   false, 0, 0,  30, 400, 0, true,  0,  false,
                                 kG,  "#000.00",  "#000.00",  false, true, true};
const Kurvenregeln paraSvg      {1,  0,   0,   false, 0, 0,  30, 400, 0, true,  0,  false,
                                 kG,  "####.00",  "####.00",  false, true};

} // namespace

const Kurvenregeln& kurvenregeln(Kurvenart art, Zielart ziel)
{
    switch (art) {
    case Kurvenart::Graph:
        switch (ziel) {
        case Zielart::Bild: return graphBild;
        case Zielart::Drucker: return graphDrucker;
        case Zielart::TeX: return graphTeX;
        case Zielart::Svg: return graphSvg;
        }
        break;
    case Kurvenart::Ableitung1:
        switch (ziel) {
        case Zielart::Bild: return abl1Bild;
        case Zielart::Drucker: return abl1Drucker;
        case Zielart::TeX:
        case Zielart::Svg: return abl1Text;
        }
        break;
    case Kurvenart::Ableitung2:
        switch (ziel) {
        case Zielart::Bild: return abl2Bild;
        case Zielart::Drucker: return abl2Drucker;
        case Zielart::TeX: return abl2TeX;
        case Zielart::Svg: return abl2Svg;
        }
        break;
    case Kurvenart::Parameter:
        switch (ziel) {
        case Zielart::Bild: return paraBild;
        case Zielart::Drucker: return paraDrucker;
        case Zielart::TeX: return paraTeX;
        case Zielart::Svg: return paraSvg;
        }
        break;
    }
    return graphBild;
}

Pixelzellen geraetepixel(const Canvas& c, QPointF versatz)
{
    const QPointF skala = c.pixelJeEinheit();
    return {QPointF(1 / std::fabs(skala.x()), 1 / std::fabs(skala.y())),
            QPointF(c.massstab().links, c.massstab().oben) - versatz};
}

Pixelzellen svgPixel(int ex, int ey, double S)
{
    const double pixel = 30 / svgMassstabSicher(S);
    return {QPointF(pixel, pixel), QPointF(125 - 30.0 * ex, 30 - 30.0 * ey)};
}

std::optional<QPointF> kurvenPunkt(const Kurvenregeln& r, double s, double ox, double oy, double x,
                                   double y)
{
    const Kurvenpunkt p = Kurvenabbildung(r, s, ox, oy).punkt(x, y);
    if (!p.gueltig)
        return std::nullopt;
    return QPointF(p.x, p.y);
}

std::optional<Kurvenstueck> rahmenSchneiden(const Kurvenregeln& r, QPointF von, QPointF bis, int ey)
{
    const double F = r.faktor;
    const double T = F * (31 - 30.0 * ey);
    const double B = F * (449 + 30.0 * ey);
    // The cut x: by the column step, or along the segment.
    const double d = r.schnittEntlang ? bis.x() - von.x() : F;
    const double y0 = von.y(), y1 = bis.y();
    Kurvenstueck k{von, bis};
    // Every test looks at the unclipped ends.
    if (y1 < T && y0 > T) {
        k.bis = {von.x() + d * std::fabs(y0 - T) / std::fabs(y0 - y1), T};
        k.austritt = true;
    }
    if (y0 < T && y1 > T) {
        k.von = {von.x() + d * std::fabs(y0 - T) / std::fabs(y0 - y1), T};
        k.eintritt = true;
    }
    if (y0 > B && y1 < B) {
        k.von = {von.x() + d * std::fabs(y0 - B) / std::fabs(y0 - y1), B};
        k.eintritt = true;
    }
    if (y0 < B && y1 > B) {
        k.bis = {von.x() + d * std::fabs(y0 - B) / std::fabs(y0 - y1), B};
        k.austritt = true;
    }
    const double oben = F * (30 - 30.0 * ey);
    const double unten = F * (450 + 30.0 * ey);
    auto innen = [&](double y, double zulage) {
        return r.kantenInnen ? (y >= oben - zulage && y <= unten) : (y > oben - zulage && y < unten);
    };
    if (!innen(k.bis.y(), 0) || !innen(k.von.y(), F * r.bandZulageOben))
        return std::nullopt;
    return k;
}

std::optional<Kurvenstueck> rundumSchneiden(const Kurvenregeln& r, QPointF von, QPointF bis, int ex, int ey)
{
    const double F = r.faktor;
    const double L = F * (125 - 30.0 * ex);
    const double R = F * (635 + 30.0 * ex);
    if ((von.x() > R && bis.x() > R) || (von.x() < L && bis.x() < L))
        return std::nullopt;
    if (std::fabs(bis.y() - von.y()) >= r.schnittSprungGrenze) {
        // Not cut: kept only when both ends lie inside the band.
        const double oben = F * (30 - 30.0 * ey), unten = F * (450 + 30.0 * ey);
        for (const QPointF& p : {von, bis})
            if (!(p.y() > oben && p.y() < unten))
                return std::nullopt;
        return Kurvenstueck{von, bis};
    }
    // The point of the segment's line at column c.
    auto anSpalte = [&](double c) {
        return QPointF(c, von.y() + (bis.y() - von.y()) * (c - von.x()) / (bis.x() - von.x()));
    };
    QPointF a = von, b = bis;
    bool eintritt = false, austritt = false;
    for (const double kante : {R, L}) {
        const bool vonInnen = kante == R ? von.x() < kante : von.x() > kante;
        const bool bisInnen = kante == R ? bis.x() < kante : bis.x() > kante;
        if (vonInnen && !bisInnen && bis.x() != kante) {
            b = anSpalte(kante);
            austritt = true;
        } else if (!vonInnen && bisInnen && von.x() != kante) {
            a = anSpalte(kante);
            eintritt = true;
        }
    }
    auto k = rahmenSchneiden(r, a, b, ey);
    if (!k)
        return std::nullopt;
    k->eintritt = k->eintritt || eintritt;
    k->austritt = k->austritt || austritt;
    return k;
}

std::optional<std::pair<long long, long long>> sichtbareSpalten(const Kurvenregeln& r, const Spalten& sp,
                                                                double s, double ox, int ex)
{
    if (sp.letzte < 0)
        return std::nullopt;
    // Column i lies at pixel p0 + i.
    const double p0 = 30 * sp.x(0) / einheitSicher(s) + 380 + 30 * ox;
    long long erste = -r.vorlauf;
    long long letzte = sp.letzte;
    if (std::isfinite(p0)) {
        const double lo = 125 - 30.0 * ex - 2000 - p0;
        const double hi = 636 + 30.0 * ex + 2000 - p0;
        if (hi < double(erste) || lo > double(letzte))
            return std::nullopt;
        erste = std::max(erste, (long long)std::ceil(lo) - r.vorlauf - 1);
        letzte = std::min(letzte, (long long)std::floor(hi) + 1);
    }
    return std::make_pair(erste, letzte);
}

Spaltenwerte spaltenwerteVon(const Spaltenwert& wert)
{
    return [&wert](long long erste, std::span<double> xy) {
        for (size_t k = 0; k < xy.size(); ++k) {
            const std::optional<double> y = wert(erste + (long long)k, xy[k]);
            xy[k] = y ? *y : std::numeric_limits<double>::quiet_NaN();
        }
    };
}

namespace {

// The lists a curve is handed to the canvas in, kept from call to call (fresh
// ones would be filled with zeros each time). A nested call finds them taken
// and uses its own.
thread_local std::vector<QLineF> linienvorrat;
struct Kettenvorrat {
    std::vector<QPointF> punkte;
    std::vector<unsigned char> verbunden;
};
thread_local Kettenvorrat kettenvorrat;

// Without the frame clip: the samples of a block become a chain of points
// for Canvas::streckenzug after the point before (vorher, which starts the
// chain; vorher.x NaN for none), the join rule marking the lines between
// them. The loop keeps everything it reads and carries in locals. Art: 0 the
// general mapping, 1 the plain one (schlicht), 2 the cut-down plain one
// (ganzSchlicht). Returns whether any line is marked; vorher becomes the
// block's last point, both before the shift by versatz.
// Sample k lies at x = start + (a0 + k)*h, a0 the double of the block's
// first column: that column plus k stays below 2^53 (columns are counted up
// to 1e15), so a0 + k is the double of column anfang + k.
template <int Art>
bool zugBilden(const Kurvenabbildung& abbildung, double start, double h, double a0, std::span<const double> y,
               double mx, double my, double versatz, QPointF& vorher, QPointF* const zug, unsigned char* const v)
{
    const Kurvenabbildung a = abbildung;
    const double vs = versatz;
    const double* const yw = y.data();
    const size_t n = y.size();
    constexpr double nichts = std::numeric_limits<double>::quiet_NaN();
    zug[0] = QPointF(vorher.x() + vs, vorher.y());
    unsigned char irgendeine = 0;
#ifdef __SSE2__
    if constexpr (Art == 1) {
        // x and y side by side in one register: px = 30x + 380 and
        // py = -30y + 240, which is 240 - 30y to the last bit.
        const __m128d faktor = _mm_set_pd(-30, 30), summand = _mm_set_pd(240, 380);
        const __m128d grenze = _mm_set1_pd(pixelGrenze);
        const __m128d betrag = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
        const __m128d schritt = _mm_set_pd(my, mx);
        // Adding -0 leaves every y as it is, a -0 included.
        const __m128d verschiebung = _mm_set_pd(-0.0, vs);
        const __m128d nurX = _mm_castsi128_pd(_mm_set_epi64x(0, -1));
        const __m128d nan = _mm_set1_pd(nichts);
        __m128d davor = _mm_set_pd(vorher.y(), vorher.x());
        for (size_t k = 0; k < n; ++k) {
            const double x = start + (a0 + double(k)) * h; // sp.x(anfang + k)
            const __m128d q = _mm_add_pd(_mm_mul_pd(_mm_set_pd(yw[k], x), faktor), summand);
            const __m128d gut = _mm_cmple_pd(_mm_and_pd(q, betrag), grenze);
            // The x of an unusable point is NaN, its y stays.
            const __m128d unbrauchbar = _mm_andnot_pd(_mm_and_pd(gut, _mm_shuffle_pd(gut, gut, 1)), nurX);
            const __m128d pkt = _mm_or_pd(_mm_andnot_pd(unbrauchbar, q), _mm_and_pd(unbrauchbar, nan));
            const __m128d d = _mm_and_pd(_mm_sub_pd(pkt, davor), betrag);
            const unsigned char j = (unsigned char)(_mm_movemask_pd(_mm_cmplt_pd(d, schritt)) == 3);
            v[k + 1] = j;
            irgendeine |= j;
            _mm_storeu_pd(reinterpret_cast<double*>(zug + k + 1), _mm_add_pd(pkt, verschiebung));
            davor = pkt;
        }
        vorher = QPointF(_mm_cvtsd_f64(davor), _mm_cvtsd_f64(_mm_unpackhi_pd(davor, davor)));
        return irgendeine != 0;
    }
#endif
    double vx = vorher.x(), vy = vorher.y();
    for (size_t k = 0; k < n; ++k) {
        double px, py;
        const double x = start + (a0 + double(k)) * h; // sp.x(anfang + k)
        bool gut;
        if constexpr (Art == 2)
            gut = a.abbildenGanz(x, yw[k], px, py);
        else
            gut = a.abbilden<Art == 1>(x, yw[k], px, py);
        if (!gut)
            px = nichts;
        const unsigned char j = (unsigned char)((std::fabs(px - vx) < mx) & (std::fabs(py - vy) < my));
        v[k + 1] = j;
        irgendeine |= j;
        zug[k + 1] = QPointF(px + vs, py);
        vx = px;
        vy = py;
    }
    vorher = QPointF(vx, vy);
    return irgendeine != 0;
}

// The block's points after vorher in the mapping (Art as for zugBilden),
// handed to c.streckenzug() as a chain; no line ends on the block's first
// z.ohneLinie samples. vorher becomes the block's last point.
template <int Art>
void ketteZeichnen(Canvas& c, const Kurvenabbildung& abbildung, const Zugblock& z, QPointF& vorher,
                   const QColor& farbe)
{
    const size_t n = z.y.size();
    if (n == 0)
        return;
    Kettenvorrat k = std::exchange(kettenvorrat, {});
    if (k.punkte.size() < n + 1) {
        k.punkte.resize(n + 1);
        k.verbunden.resize(n + 1);
    }
    QPointF* const p = k.punkte.data();
    unsigned char* const v = k.verbunden.data();
    bool irgendeine = zugBilden<Art>(abbildung, z.start, z.h, z.a0, z.y, z.maxSchrittX, z.maxSchrittY,
                                     z.versatz, vorher, p, v);
    // Point k is sample k - 1.
    if (z.ohneLinie > 0) {
        std::fill(v + 1, v + 1 + std::min(n, z.ohneLinie), 0);
        irgendeine = std::find(v + 1, v + n + 1, 1) != v + n + 1;
    }
    if (irgendeine)
        c.streckenzug(std::span<const QPointF>(p, n + 1), std::span<const unsigned char>(v, n + 1), farbe);
    kettenvorrat = std::move(k);
}

} // namespace

void zugblockAlsKette(Canvas& c, const Zugblock& z, QPointF& vorher, const QColor& farbe)
{
    // The plain mapping reads nothing of the rules.
    const Kurvenabbildung schlicht(kurvenregeln(Kurvenart::Graph, Zielart::Bild), 1, 0, 0);
    ketteZeichnen<1>(c, schlicht, z, vorher, farbe);
}

void kurveZeichnen(Canvas& c, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                   double oy, int ex, int ey, const Spaltenwerte& werte, const QColor& farbe)
{
    const Kurvenregeln& r = kurvenregeln(art, ziel);
    const auto bereich = sichtbareSpalten(r, sp, s, ox, ex);
    if (!bereich)
        return;

    const Kurvenabbildung abbildung(r, s, ox, oy);
    const long long ersteEnde = r.ersteEndspalte;
    const double maxX = r.maxSchrittX, maxY = r.maxSchrittY;
    const double versatz = r.versatzX;
    const bool schnitt = r.rahmenSchnitt;
    constexpr double nichts = std::numeric_limits<double>::quiet_NaN();
    std::vector<QLineF> zug = std::exchange(linienvorrat, {});
    const size_t laenge = size_t(std::min(spaltenJeBlock, bereich->second - bereich->first + 1));
    // The point before; its x is NaN where there is none, which fails the
    // join rule as a missing point must.
    double vorherX = nichts, vorherY = nichts;
    // With the frame clip: the kept segments of a block go to the canvas
    // together, in column order. The clip is a call the loop is kept free of
    // otherwise (a call in the loop would send the values it carries through
    // memory).
    auto geschnitten = [&](long long anfang, std::span<const double> y) {
        // The loop keeps everything it reads and carries in locals: the
        // stores into the line list might alias a value read through a
        // reference or a member, which would then be read from memory
        // again on every column.
        const Kurvenabbildung a = abbildung;
        const double start = sp.start, h = sp.h, mx = maxX, my = maxY, vs = versatz;
        const long long ee = ersteEnde;
        QLineF* const z = zug.data();
        const double* const yw = y.data();
        const size_t n = y.size();
        size_t m = 0;
        double vx = vorherX, vy = vorherY;
        for (size_t k = 0; k < n; ++k) {
            const long long i = anfang + (long long)k;
            double px, py;
            const double x = start + double(i) * h; // sp.x(i)
            if (!a.abbilden(x, yw[k], px, py))
                px = nichts;
            if (std::fabs(px - vx) < mx && std::fabs(py - vy) < my && i >= ee) {
                if (const auto g = rahmenSchneiden(r, {vx, vy}, {px, py}, ey))
                    z[m++] = QLineF(g->von.x() + vs, g->von.y(), g->bis.x() + vs, g->bis.y());
            }
            vx = px;
            vy = py;
        }
        vorherX = vx;
        vorherY = vy;
        if (m > 0)
            c.linien(std::span<const QLineF>(z, m), farbe);
    };
    // Without it: the block's points after the point before, drawn as a
    // chain by the canvas (Art as for zugBilden; the plain mapping, Art 1, by
    // the canvas itself, which maps, joins and draws in one pass where it can).
    auto kette = [&]<int Art>(long long anfang, std::span<const double> y) {
        Zugblock z;
        z.start = sp.start;
        z.h = sp.h;
        z.a0 = double(anfang);
        z.y = y;
        z.maxSchrittX = maxX;
        z.maxSchrittY = maxY;
        z.versatz = versatz;
        // No line ends before column ersteEnde (sample k is column anfang + k).
        z.ohneLinie = anfang < ersteEnde ? size_t(ersteEnde - anfang) : 0;
        QPointF vorher(vorherX, vorherY);
        if constexpr (Art == 1)
            c.zugblock(z, vorher, farbe);
        else
            ketteZeichnen<Art>(c, abbildung, z, vorher, farbe);
        vorherX = vorher.x();
        vorherY = vorher.y();
    };
    if (schnitt && zug.size() < laenge)
        zug.resize(laenge);
    const bool schlicht = abbildung.schlicht();
    const bool ganzSchlicht = abbildung.ganzSchlicht();
    spaltenBloecke(sp, bereich->first, bereich->second, werte, [&](long long anfang, std::span<const double> y) {
        if (schnitt)
            geschnitten(anfang, y);
        else if (schlicht)
            kette.template operator()<1>(anfang, y);
        else if (ganzSchlicht)
            kette.template operator()<2>(anfang, y);
        else
            kette.template operator()<0>(anfang, y);
    });
    linienvorrat = std::move(zug);
}

void kurveZeichnen(Canvas& c, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                   double oy, int ex, int ey, const Spaltenwert& wert, const QColor& farbe)
{
    kurveZeichnen(c, art, ziel, sp, s, ox, oy, ex, ey, spaltenwerteVon(wert), farbe);
}

} // namespace kx
