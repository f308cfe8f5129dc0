#pragma once
// The curve engine shared by the graph, derivative and parametric renderers:
// one sample per pixel column (or per parameter step), the mapping of a sample to pixels (or printer units), the
// join rule between neighbouring samples and the frame clip. A table of rules
// per curve kind and target kind holds what differs between the renderers.
#include "render/Zeichenziel.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kx {

class Canvas;
struct Zugblock;

enum class Kurvenart { Graph, Ableitung1, Ableitung2, Parameter };
enum class Zielart { Bild, Drucker, TeX, Svg };

// Which Zielart a target code is drawn as; nothing for codes without one.
std::optional<Zielart> zielartVon(Zeichenziel z);

// The colour of a curve from the typed red, green and blue parts, each held
// to 0..255.
inline QColor rgbFarbe(int rot, int gruen, int blau)
{
    return QColor(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
}

// The columns of a curve: column i lies at x = start + i*h. Column 0 is the
// first column of the range, column letzte its last one. Each column is one
// pixel (h = s/30), so counting columns, not adding steps, keeps the count
// exact: 481 columns on a sheet without size steps.
struct Spalten {
    double start = 0;
    double h = 1;
    long long letzte = -1; // -1: no column

    double x(long long i) const { return start + double(i) * h; }
};

// The columns for scale s and x origin ox: the frame's columns 140 - 30*ex to
// 620 + 30*ex, or the range xVon to xBis when a domain is given.
Spalten kurvenSpalten(double s, double ox, int ex, std::optional<std::pair<double, double>> bereich);

inline constexpr double keineGrenze = std::numeric_limits<double>::infinity();

struct Kurvenregeln {
    // Mapping: px = F*(30x/s + 380) + zusatzX, py = F*(240 - 30y/s) + zusatzY,
    // cut down to whole numbers when ganzzahlig, then the origin added
    // (+F*30*ox, -F*30*oy). F is 1 for pixels, 15 for printer units.
    double faktor = 1;
    double zusatzX = 0;
    double zusatzY = 0;
    bool ganzzahlig = false;
    // Columns computed before column 0 (difference quotients need them).
    int vorlauf = 0;
    // A segment is drawn only when its end column is at least this one.
    long long ersteEndspalte = 0;
    // Join rule: |dpx| < maxSchrittX and |dpy| < maxSchrittY.
    double maxSchrittX = 3;
    double maxSchrittY = 400;
    // Added to the x of both ends of a drawn line.
    double versatzX = 0;
    // Frame clip (printer, TeX, SVG).
    bool rahmenSchnitt = false;
    // SVG polyline: how far above the band a start may lie, and whether ends
    // on the band's edges count as inside.
    double bandZulageOben = 0;
    bool kantenInnen = false;
    // SVG polyline: a segment whose unclipped vertical step is this or more
    // adds no pair.
    double svgSprungGrenze = keineGrenze;
    // SVG polyline: the pattern of the pair that begins an element and of
    // every other pair.
    const char* svgMusterStart = "#000.00";
    const char* svgMuster = "#000.00";
    // TeX: a segment with an end left or right of the frame is not written
    // (LaTeX would draw it beside the picture).
    bool texWaagerechtSchneiden = false;
    // Frame clip: the cut point's x interpolated along the segment (curves
    // that run in any direction) instead of by the column step.
    bool schnittEntlang = false;
    // Printer and TeX: the frame clip also cuts at the side columns (see
    // rundumSchneiden), except for segments whose vertical step is this or
    // more.
    bool seitenSchnitt = false;
    double schnittSprungGrenze = keineGrenze;
};

const Kurvenregeln& kurvenregeln(Kurvenart art, Zielart ziel);

// A sample's point in the rule's units; gueltig is false where the point is
// not usable (not finite, too far out).
struct Kurvenpunkt {
    double x = 0;
    double y = 0;
    bool gueltig = false;
};

// The mapping of a curve's samples, with what is the same for every sample
// of the curve worked out once.
class Kurvenabbildung {
public:
    Kurvenabbildung(const Kurvenregeln& r, double s, double ox, double oy)
        : f_(r.faktor), zusatzX_(r.zusatzX), zusatzY_(r.zusatzY), s_(einheitSicher(s)),
          verschiebungX_(r.faktor * 30 * ox), verschiebungY_(r.faktor * 30 * oy),
          grenze_(r.faktor * pixelGrenze), ganzzahlig_(r.ganzzahlig), einheitEins_(s_ == 1)
    {
    }

    // True for the plain mapping px = 30x + 380, py = 240 - 30y (pixels,
    // unit 1, origin 0), which abbilden<true> computes with nothing left
    // over: multiplying by 1 and adding or subtracting 0 change no value here,
    // as neither sum can be -0.
    bool schlicht() const
    {
        return f_ == 1 && zusatzX_ == 0 && zusatzY_ == 0 && !ganzzahlig_ && einheitEins_ &&
               verschiebungX_ == 0 && verschiebungY_ == 0;
    }

    // True for the cut-down mapping of a pixel target at unit 1 and origin 0
    // (the first derivative's): px = floor(30x + 380 + zusatzX),
    // py = floor(240 - 30y + zusatzY), which abbildenGanz computes.
    bool ganzSchlicht() const
    {
        return f_ == 1 && ganzzahlig_ && einheitEins_ && verschiebungX_ == 0 && verschiebungY_ == 0;
    }

    // abbilden where ganzSchlicht() holds, with the same results: the factor
    // 1 changes nothing; a usable value lies within pixelGrenze, a whole
    // number, so its floor does too and the second test is the first; the
    // floor of such a value is taken by a whole-number conversion (the sign
    // kept for -0); the shifts by 0 are still added (they turn -0 into 0).
    bool abbildenGanz(double x, double y, double& px, double& py) const
    {
        const double rx = (30 * x + 380) + zusatzX_;
        const double ry = (240 - 30 * y) + zusatzY_;
        const bool gut = (std::fabs(rx) <= pixelGrenze) & (std::fabs(ry) <= pixelGrenze);
        auto abrunden = [](double v) {
            const double t = double(static_cast<long long>(v));
            return std::copysign(t - (v < t ? 1.0 : 0.0), v);
        };
        // Out of range the values do not matter (the point is not used),
        // but they must not reach the conversion.
        px = abrunden(gut ? rx : 0.0) + verschiebungX_;
        py = abrunden(gut ? ry : 0.0) - verschiebungY_;
        return gut;
    }

    // 30*v/s; at s = 1 the division changes nothing and is left out.
    double skaliert(double v) const { return einheitEins_ ? 30 * v : 30 * v / s_; }

    // The point of sample (x, y) in px, py; false where it is not usable.
    // Checked before cutting down, so nothing unusable reaches the rounding;
    // NaN fails every comparison. Schlicht only where schlicht() holds.
    template <bool Schlicht = false>
    bool abbilden(double x, double y, double& px, double& py) const
    {
        if constexpr (Schlicht) {
            px = 30 * x + 380;
            py = 240 - 30 * y;
            return (std::fabs(px) <= pixelGrenze) & (std::fabs(py) <= pixelGrenze);
        }
        px = f_ * (skaliert(x) + 380) + zusatzX_;
        py = f_ * (240 - skaliert(y)) + zusatzY_;
        const bool vorher = (std::fabs(px) <= grenze_) & (std::fabs(py) <= grenze_);
        if (ganzzahlig_) {
            px = std::floor(px);
            py = std::floor(py);
        }
        px += verschiebungX_;
        py -= verschiebungY_;
        return vorher & (std::fabs(px) <= grenze_) & (std::fabs(py) <= grenze_);
    }

    Kurvenpunkt punkt(double x, double y) const
    {
        Kurvenpunkt p;
        p.gueltig = abbilden(x, y, p.x, p.y);
        return p;
    }

private:
    double f_, zusatzX_, zusatzY_, s_, verschiebungX_, verschiebungY_, grenze_;
    bool ganzzahlig_, einheitEins_;
};

// A sample's point in the rule's units, or nothing where the value is missing
// or the point is not usable (not finite, too far out).
std::optional<QPointF> kurvenPunkt(const Kurvenregeln& r, double s, double ox, double oy, double x,
                                   double y);

// The join rule.
inline bool verbunden(const Kurvenregeln& r, double vonX, double vonY, double bisX, double bisY)
{
    return std::fabs(bisX - vonX) < r.maxSchrittX && std::fabs(bisY - vonY) < r.maxSchrittY;
}
inline bool verbunden(const Kurvenregeln& r, QPointF von, QPointF bis)
{
    return verbunden(r, von.x(), von.y(), bis.x(), bis.y());
}

// The pixels of an output as cells in a renderer's units: cell
// floor((p - ursprung) / zelle) along each axis. What lands in the cell of
// what was written before adds nothing the output can show.
struct Pixelzellen {
    QPointF zelle{1, 1};
    QPointF ursprung;

    bool gleich(QPointF a, QPointF b) const
    {
        auto z = [](double v, double o, double g) { return std::floor((v - o) / g); };
        return z(a.x(), ursprung.x(), zelle.x()) == z(b.x(), ursprung.x(), zelle.x()) &&
               z(a.y(), ursprung.y(), zelle.y()) == z(b.y(), ursprung.y(), zelle.y());
    }
};

// The cell of a point: its column and row as whole numbers.
inline std::pair<double, double> pixelzelle(const Pixelzellen& z, QPointF p)
{
    return {std::floor((p.x() - z.ursprung.x()) / z.zelle.x()), std::floor((p.y() - z.ursprung.y()) / z.zelle.y())};
}

// The device pixels of canvas c under its present user scale, less versatz
// (what the drawing adds to every point before it is drawn).
Pixelzellen geraetepixel(const Canvas& c, QPointF versatz = {});

// The pixels of the SVG text (one user unit each) in the sheet's pixels, for
// size steps ex, ey and SVG scale S (as svgMassstabSicher takes it).
Pixelzellen svgPixel(int ex, int ey, double S);

// Leaves out the samples of a sequence that land where the last sample
// handed on was written (gleich(geschrieben, neu): in the same output
// pixels), so that what a writer receives follows what the output shows,
// not how finely the sequence was stepped. A left-out sample is handed on
// after all where the run breaks off after it (a gap, a step that
// anschluss(vorher, neu) does not continue the run with, the end), so each
// run still ends at its last sample and every break is judged between the
// samples it lies between. A gap (nothing) is handed on as it comes.
template <class Probe, class Gleich, class Anschluss>
class Sieb {
public:
    Sieb(Gleich gleich, Anschluss anschluss) : gleich_(std::move(gleich)), anschluss_(std::move(anschluss)) {}

    // The next sample (nothing for a gap); aus(std::optional<Probe>) gets
    // what is handed on, in order.
    template <class Ausgabe>
    void probe(std::optional<Probe> p, Ausgabe&& aus)
    {
        if (!p) {
            beenden(aus);
            aus(std::optional<Probe>());
            return;
        }
        if (laeuft_) {
            const bool weiter = anschluss_(roh_, *p) && anschluss_(geschrieben_, *p);
            if (weiter && gleich_(geschrieben_, *p)) {
                wartend_ = roh_ = *p;
                wartet_ = true;
                return;
            }
            if (!weiter && wartet_)
                aus(std::optional<Probe>(wartend_));
        }
        wartet_ = false;
        geschrieben_ = roh_ = *p;
        laeuft_ = true;
        aus(p);
    }

    // The end of the sequence: a left-out last sample is handed on.
    template <class Ausgabe>
    void beenden(Ausgabe&& aus)
    {
        if (wartet_)
            aus(std::optional<Probe>(wartend_));
        wartet_ = false;
        laeuft_ = false;
    }

private:
    Gleich gleich_;
    Anschluss anschluss_;
    // Plain values with flags, not optionals: GCC cannot follow that the
    // three are set and cleared together and warns of reading them unset.
    bool laeuft_ = false;  // a sample was handed on since the last break
    Probe geschrieben_{};  // the last sample handed on (while laeuft_)
    Probe roh_{};          // the last sample (while laeuft_)
    bool wartet_ = false;  // a sample was left out since
    Probe wartend_{};      // the last sample left out (while wartet_)
};

// The sieve of a curve's points: a point is left out in the cell of the last
// point handed on (a device pixel of the printer, a pixel of the picture a
// text describes); a jump that the join rule does not draw breaks the run.
class Punktsieb {
public:
    Punktsieb(const Kurvenregeln& r, Pixelzellen zellen) : sieb_(Zelle{zellen}, Regel{&r}) {}

    template <class Ausgabe>
    void punkt(std::optional<QPointF> p, Ausgabe&& aus)
    {
        sieb_.probe(p, aus);
    }

    template <class Ausgabe>
    void beenden(Ausgabe&& aus)
    {
        sieb_.beenden(aus);
    }

private:
    struct Zelle {
        Pixelzellen zellen;
        bool operator()(QPointF a, QPointF b) const { return zellen.gleich(a, b); }
    };
    struct Regel {
        const Kurvenregeln* regeln;
        bool operator()(QPointF a, QPointF b) const { return verbunden(*regeln, a, b); }
    };
    Sieb<QPointF, Zelle, Regel> sieb_;
};

// Leaves out of a curve's points (as the point sieve hands them on) the
// segments written before: a segment joined by the rule whose two ends lie
// in the cells of the two ends of one written before lies within a pixel of
// it and adds nothing the output shows. The run written breaks there (a gap
// is handed on), and the next segment that is new starts a run at its first
// point; everything else is handed on as it comes. A curve that runs over
// itself many times writes its pixels once, one that does not is written
// exactly as without this.
class Wegsieb {
public:
    Wegsieb(const Kurvenregeln& r, Pixelzellen zellen) : regeln_(&r), zellen_(zellen) {}

    template <class Ausgabe>
    void punkt(std::optional<QPointF> p, Ausgabe&& aus)
    {
        if (p && vorher_ && verbunden(*regeln_, *vorher_, *p)) {
            auto a = pixelzelle(zellen_, *vorher_), b = pixelzelle(zellen_, *p);
            if (b < a)
                std::swap(a, b);
            if (!geschrieben_.insert({a.first, a.second, b.first, b.second}).second) {
                if (!offen_)
                    aus(std::optional<QPointF>());
                vorher_ = p;
                offen_ = true;
                return;
            }
            if (offen_)
                aus(vorher_);
        } else if (offen_ && !p) {
            // The run is broken already.
            vorher_.reset();
            offen_ = false;
            return;
        }
        vorher_ = p;
        offen_ = false;
        aus(p);
    }

private:
    struct Hash {
        std::size_t operator()(const std::array<double, 4>& k) const noexcept
        {
            std::size_t h = 0;
            for (double v : k)
                h = (h ^ std::hash<double>()(v)) * 0x100000001B3ull;
            return h;
        }
    };
    const Kurvenregeln* regeln_;
    Pixelzellen zellen_;
    std::optional<QPointF> vorher_; // the last point
    bool offen_ = false;            // it ends segments left out and is not handed on
    std::unordered_set<std::array<double, 4>, Hash> geschrieben_;
};

// A segment after the frame clip.
struct Kurvenstueck {
    QPointF von;
    QPointF bis;
    bool eintritt = false;
    bool austritt = false;
};

// Cuts a segment at the lines T = F*(31 - 30*ey) and B = F*(449 + 30*ey) and
// keeps it only when both ends lie inside the band F*(30 - 30*ey) to
// F*(450 + 30*ey) (see bandZulageOben, kantenInnen).
std::optional<Kurvenstueck> rahmenSchneiden(const Kurvenregeln& r, QPointF von, QPointF bis, int ey);

// The frame clip of a curve that runs in any direction, in the rule's units:
// the segment is cut with its true slope where it crosses the side columns
// L = F*(125 - 30*ex) and R = F*(635 + 30*ex), then at the rows as by
// rahmenSchneiden. Nothing when both ends lie beyond the same side column.
// A segment whose vertical step reaches schnittSprungGrenze is not cut, only
// tested against the band.
std::optional<Kurvenstueck> rundumSchneiden(const Kurvenregeln& r, QPointF von, QPointF bis, int ex, int ey);

// The columns worth sampling: first to last of the range, less those that lie
// so far beside the frame (2000 pixels) that nothing of them can show. A huge
// domain range is not walked column by column. Nothing when no column is left.
std::optional<std::pair<long long, long long>> sichtbareSpalten(const Kurvenregeln& r, const Spalten& sp,
                                                                double s, double ox, int ex);

// The value of column i at x, or nothing where it cannot be evaluated. Called
// once per column, in column order.
using Spaltenwert = std::function<std::optional<double>(long long i, double x)>;

// The values of a block of columns: xy holds the x of the columns erste,
// erste + 1, ... and receives their values, NaN where a column cannot be
// evaluated. Called for consecutive blocks, in column order.
using Spaltenwerte = std::function<void(long long erste, std::span<double> xy)>;

// The block form of a per-column function.
Spaltenwerte spaltenwerteVon(const Spaltenwert& wert);

// The most columns filled at once: blocks keep the buffer small even for a
// huge range of columns.
inline constexpr long long spaltenJeBlock = 4096;

// The x of the last block of columns filled, kept: the graphs of a sheet
// all sample the same columns.
struct Spaltenvorrat {
    double start = 0, h = 0;
    long long anfang = 0, anzahl = 0;
    std::vector<double> x;
};
inline thread_local Spaltenvorrat spaltenvorrat;

// Fills the columns erste to letzte block by block, in column order, and
// hands each filled block on: je(anfang, y), y[k] the value of column
// anfang + k, NaN where it has none.
template <class Je>
void spaltenBloecke(const Spalten& sp, long long erste, long long letzte, const Spaltenwerte& werte, Je&& je)
{
    if (letzte < erste)
        return;
    const std::unique_ptr<double[]> xy(new double[size_t(std::min(spaltenJeBlock, letzte - erste + 1))]);
    // The measures in locals: the buffer's doubles might otherwise alias
    // them, and every store would have to read them again.
    const double start = sp.start, h = sp.h;
    for (long long anfang = erste, n = 0; anfang <= letzte; anfang += n) {
        n = std::min(spaltenJeBlock, letzte - anfang + 1);
        double* const teil = xy.get();
        Spaltenvorrat& vorrat = spaltenvorrat;
        auto gleich = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
        if (vorrat.anfang == anfang && vorrat.anzahl == n && gleich(vorrat.start, start) && gleich(vorrat.h, h)) {
            std::copy_n(vorrat.x.data(), n, teil);
            werte(anfang, std::span<double>(teil, size_t(n)));
            je(anfang, std::span<double>(teil, size_t(n)));
            continue;
        }
        // sp.x(anfang + k). The column's double is counted up in four runs
        // side by side (a conversion per column would wait on the one
        // before): anfang + k stays below 2^53 (columns are counted up to
        // 1e15), so every step is exact and gives double(anfang + k).
        const double a = double(anfang);
        double k0 = a, k1 = a + 1, k2 = a + 2, k3 = a + 3;
        long long k = 0;
        for (; k + 4 <= n; k += 4) {
            teil[k] = start + k0 * h;
            teil[k + 1] = start + k1 * h;
            teil[k + 2] = start + k2 * h;
            teil[k + 3] = start + k3 * h;
            k0 += 4;
            k1 += 4;
            k2 += 4;
            k3 += 4;
        }
        for (; k < n; ++k)
            teil[k] = start + double(anfang + k) * h;
        vorrat.x.assign(teil, teil + n);
        vorrat.start = start;
        vorrat.h = h;
        vorrat.anfang = anfang;
        vorrat.anzahl = n;
        werte(anfang, std::span<double>(teil, size_t(n)));
        je(anfang, std::span<double>(teil, size_t(n)));
    }
}

// As spaltenBloecke, column by column: je(i, x, y).
template <class Je>
void spaltenDurchlaufen(const Spalten& sp, long long erste, long long letzte, const Spaltenwerte& werte,
                        Je&& je)
{
    spaltenBloecke(sp, erste, letzte, werte, [&](long long anfang, std::span<double> y) {
        for (size_t k = 0; k < y.size(); ++k)
            je(anfang + (long long)k, sp.x(anfang + (long long)k), y[k]);
    });
}

// The chain of a block's points after vorher, handed to c.streckenzug():
// what Canvas::zugblock() draws. vorher becomes the block's last point.
void zugblockAlsKette(Canvas& c, const Zugblock& z, QPointF& vorher, const QColor& farbe);

// Draws a curve on a pixel canvas: samples columns -vorlauf to letzte, joins
// neighbours by the rule and draws the kept segments, as lines in column order.
void kurveZeichnen(Canvas& c, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                   double oy, int ex, int ey, const Spaltenwerte& werte, const QColor& farbe);
void kurveZeichnen(Canvas& c, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                   double oy, int ex, int ey, const Spaltenwert& wert, const QColor& farbe);

} // namespace kx
