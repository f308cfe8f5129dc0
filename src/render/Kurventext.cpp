/*
 * Turns the samples of a curve, as frame pixels, into TeX picture "\bezier" lines or into SVG
 * polyline or path elements. kurveSchreiben picks one writer from the target and the points per
 * bezier, walks the visible columns, maps each value to a pixel and feeds it to that writer, then
 * closes an SVG writer with beenden. Laufsammler groups samples into runs for TexBezierlaeufe and
 * SvgPfad, which bend each run through laufKontrollpunkt. TexSegmente writes single clipped
 * segments and also takes over runs that leave the frame. SvgPolylinie buffers pairs into lines
 * and holds the last line back so the list can end without a separator.
 */
#include "render/Kurventext.h"

#include "common/Zahlformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace kx {

namespace {

bool endlich(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// True when the pixel point lies on the frame (edges included).
bool imRahmen(QPointF p, int ex, int ey)
{
    // The frame is 125..635 by 30..450 pixels, widened by 30 pixels on each side per ex or ey
    // step; with ex = 1 x runs from 95 to 665.
    return p.x() >= 125 - 30.0 * ex && p.x() <= 635 + 30.0 * ex && p.y() >= 30 - 30.0 * ey &&
           p.y() <= 450 + 30.0 * ey;
}

// "\bezier{c}(X1,Y1)(Xm,Ym)(X2,Y2)" of TeX picture points.
// A coordinate as TeX gets it. The end of one bezier is mostly the start of
// the next, so the last few are kept with their texts.
const std::string& texKoordinate(double v)
{
    struct Eintrag {
        std::uint64_t bits = 0;
        std::string text;
    };
    // A four-slot ring per thread, keyed by the exact bit pattern of the double, so 0.0 and -0.0
    // get separate entries.
    thread_local std::array<Eintrag, 4> zuletzt;
    thread_local std::size_t naechster = 0;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (const Eintrag& e : zuletzt)
        if (e.bits == bits && !e.text.empty())
            return e.text;
    // naechster only grows; the modulo turns it into the slot to overwrite, so the oldest of the
    // four entries is replaced.
    Eintrag& neu = zuletzt[naechster++ % zuletzt.size()];
    neu = {bits, exportZahl(v, "#0.000")};
    return neu.text;
}

void texBezier(Textsenke& senke, long long c, double x1, double y1, double xm, double ym, double x2, double y2)
{
    // The lambda returns by value, so each text is copied before the next lookup. A bezier asks
    // for six coordinates but the ring holds only four, so a later miss can overwrite a returned
    // slot.
    auto n = [](double v) { return texKoordinate(v); };
    senke.zeile("\\bezier{" + exportZahl(double(c), "###") + "}(" + n(x1) + "," + n(y1) + ")(" + n(xm) + "," +
                n(ym) + ")(" + n(x2) + "," + n(y2) + ")");
}

double texLaenge(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

} // namespace

// NaN, infinities, 0 and negative scales all fall back to 20.
double svgMassstabSicher(double S)
{
    return std::isfinite(S) && S > 0 ? S : 20.0;
}

// ---------------------------------------------------------------------------

Laufsammler::Laufsammler(const Kurvenregeln& r, int nb, Ausgabe ausgabe)
    : regeln_(r), nb_(std::max(nb, 1)), ausgabe_(std::move(ausgabe))
{
}

void Laufsammler::punkt(long long spalte, std::optional<QPointF> p)
{
    // Runs of fewer than two points draw nothing and are dropped.
    auto abgeben = [&] {
        if (lauf_.size() >= 2)
            ausgabe_(lauf_);
        lauf_.clear();
    };
    if (!p) {
        abgeben();
        return;
    }
    // A jump the join rule would not draw (a pole) ends the run before it.
    if (!lauf_.empty() && !verbunden(regeln_, lauf_.back(), *p))
        abgeben();
    lauf_.push_back(*p);
    // The double modulo keeps negative columns right: for spalte -3 and nb 2, -3 % 2 is -1, +2
    // gives 1, so -3 is no boundary. A boundary point ends the run and starts the next, so
    // neighbouring runs share it. With nb 3, columns 0..3 are handed on as [p0..p3] and the next
    // run starts with p3.
    if (((spalte % nb_) + nb_) % nb_ == 0) {
        abgeben();
        lauf_.push_back(*p);
    }
}

// Needs a non-empty run, since front and back are read before the size is checked.
QPointF laufKontrollpunkt(const std::vector<QPointF>& lauf)
{
    const QPointF a = lauf.front(), b = lauf.back();
    if (lauf.size() >= 2) {
        // Slopes in pixels per column, y downward; the crossing is the same
        // point whichever way y is counted.
        const double k1 = lauf[1].y() - lauf[0].y();
        const double k2 = b.y() - lauf[lauf.size() - 2].y();
        if (std::fabs(k1 - k2) > 0.05) {
            // Solves a.y + k1(x - a.x) = b.y + k2(x - b.x) for x. Example: a = (0,0), b = (2,0),
            // k1 = 1, k2 = -1 gives x = 2/2 = 1 and the control point (1,1).
            const double x = (k1 * a.x() - k2 * b.x() + b.y() - a.y()) / (k1 - k2);
            // A crossing beside the run (the run holds a turn of the
            // curvature) would make the piece loop away from the curve.
            if (x >= std::min(a.x(), b.x()) && x <= std::max(a.x(), b.x()))
                return {x, a.y() + k1 * (x - a.x())};
        }
    }
    // When the slopes are almost equal or the crossing lies outside the run, the midpoint makes
    // the piece a straight line.
    return (a + b) / 2;
}

// ---------------------------------------------------------------------------

TexSegmente::TexSegmente(Textsenke& senke, const Kurvenregeln& r, int ex, int ey)
    : senke_(senke), regeln_(r), ex_(ex), ey_(ey)
{
}

void TexSegmente::punkt(std::optional<QPointF> p, bool schreiben)
{
    // vorher_ moves on even when nothing is written, so the first written segment starts at the
    // sample before it.
    const auto a = vorher_;
    vorher_ = p;
    if (a && p && schreiben)
        strecke(*a, *p);
}

void TexSegmente::strecke(QPointF von, QPointF bis)
{
    if (!verbunden(regeln_, von, bis))
        return;
    // With this rule a segment with either end left or right of the widened frame is dropped
    // whole, not cut.
    if (regeln_.texWaagerechtSchneiden) {
        const double links = 125 - 30.0 * ex_, rechts = 635 + 30.0 * ex_;
        for (double x : {von.x(), bis.x()})
            if (x < links || x > rechts)
                return;
    }
    // A curve that runs in any direction is cut at the side columns too, so
    // that it ends on the picture's edge rather than beside the picture.
    const auto k = regeln_.seitenSchnitt ? rundumSchneiden(regeln_, von, bis, ex_, ey_)
                                         : rahmenSchneiden(regeln_, von, bis, ey_);
    // Clipping yields nothing when the segment misses the picture.
    if (!k || !endlich(k->von) || !endlich(k->bis))
        return;
    const double x1 = texX(k->von.x(), ex_), y1 = texY(k->von.y(), ey_);
    const double x2 = texX(k->bis.x(), ex_), y2 = texY(k->bis.y(), ey_);
    // For a length of 0.5 TeX units, c = floor(25) + 1 = 26 points.
    const long long c = (long long)std::floor(50 * texLaenge(x1, y1, x2, y2)) + 1;
    texBezier(senke_, c, x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, x2, y2);
}

// ---------------------------------------------------------------------------

TexBezierlaeufe::TexBezierlaeufe(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, int nb, int dichte)
    : senke_(senke), ex_(ex), ey_(ey), dichte_(std::max(dichte, 1)), segmente_(senke, r, ex, ey),
      sammler_(r, nb, [this](const std::vector<QPointF>& l) { lauf(l); })
{
}

void TexBezierlaeufe::punkt(long long spalte, std::optional<QPointF> p)
{
    sammler_.punkt(spalte, p);
}

void TexBezierlaeufe::lauf(const std::vector<QPointF>& l)
{
    const QPointF m = laufKontrollpunkt(l);
    // The run counts as inside only if its control point and every one of its points lie on the
    // frame.
    bool innen = endlich(m) && imRahmen(m, ex_, ey_);
    for (const QPointF& p : l)
        innen = innen && imRahmen(p, ex_, ey_);
    if (!innen) {
        // The run leaves the frame: its columns as clipped segments.
        for (size_t i = 1; i < l.size(); ++i)
            segmente_.strecke(l[i - 1], l[i]);
        return;
    }
    const double x1 = texX(l.front().x(), ex_), y1 = texY(l.front().y(), ey_);
    const double x2 = texX(l.back().x(), ex_), y2 = texY(l.back().y(), ey_);
    // The density scales only the floored part: dichte 2 and L = 0.5 give 2·25 + 1 = 51.
    const long long c = dichte_ * (long long)std::floor(50 * texLaenge(x1, y1, x2, y2)) + 1;
    texBezier(senke_, c, x1, y1, texX(m.x(), ex_), texY(m.y(), ey_), x2, y2);
}

// ---------------------------------------------------------------------------

SvgPolylinie::SvgPolylinie(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, double S)
    : senke_(senke), regeln_(r), ex_(ex), ey_(ey), S_(svgMassstabSicher(S))
{
    // The first element is opened at once, so beenden writes a complete element even when no pair
    // was ever written.
    oeffnen();
}

std::string SvgPolylinie::paar(QPointF p, const char* muster) const
{
    return exportZahl(svgX(p.x(), ex_, S_), muster) + ", " + exportZahl(svgY(p.y(), ey_, S_), muster) + ", ";
}

void SvgPolylinie::oeffnen()
{
    senke_.zeile("<polyline points = \"");
    offen_ = true;
    paare_ = 0;
}

// Each finished line goes out only when the next one arrives. That lag lets schliessen still trim
// the last line.
void SvgPolylinie::zeileFertig(std::string z)
{
    if (gehalten_)
        senke_.zeile(*gehalten_);
    gehalten_ = std::move(z);
}

void SvgPolylinie::schliessen()
{
    // Pairs that did not fill a line of ten become the element's last line.
    if (!wartend_.empty()) {
        std::string z;
        for (const std::string& p : wartend_)
            z += p;
        wartend_.clear();
        zeileFertig(std::move(z));
    }
    if (gehalten_) {
        // The list ends with its last number, not with a separator.
        std::string z = std::move(*gehalten_);
        // paar ends every pair with ", ", so only the last one has it cut off.
        if (z.size() >= 2 && z.compare(z.size() - 2, 2, ", ") == 0)
            z.resize(z.size() - 2);
        senke_.zeile(z);
        gehalten_.reset();
    }
    senke_.zeile("\"/>");
    offen_ = false;
    paare_ = 0;
}

void SvgPolylinie::punkt(std::optional<QPointF> p, bool schreiben)
{
    const auto a = vorher_;
    vorher_ = p;
    if (!a)
        return; // the first sample, or one after a gap, starts no segment
    // A gap or a failed join closes an element only once it holds pairs; an open element with no
    // pairs is kept and reused.
    if (!p || (schreiben && !verbunden(regeln_, *a, *p))) {
        if (offen_ && paare_ > 0)
            schliessen();
        return;
    }
    if (!schreiben)
        return;
    const auto k = rahmenSchneiden(regeln_, *a, *p, ey_);
    if (!k || !endlich(k->von) || !endlich(k->bis))
        return;
    // A step of at least svgSprungGrenze in y writes no pair and does not close the element. Only
    // a clip exit below can close it.
    if (std::fabs(p->y() - a->y()) < regeln_.svgSprungGrenze) {
        if (!offen_)
            oeffnen();
        if (paare_ == 0) {
            // The first segment writes both its ends, yet paare_ counts it as 1.
            zeileFertig(paar(k->von, regeln_.svgMusterStart) + paar(k->bis, regeln_.svgMuster));
            paare_ = 1;
        } else {
            wartend_.push_back(paar(k->bis, regeln_.svgMuster));
            // paare_ then runs 2..10 before the first flush, so the second line holds nine pairs
            // and each later line ten.
            if (++paare_ % 10 == 0) {
                std::string z;
                for (const std::string& q : wartend_)
                    z += q;
                wartend_.clear();
                zeileFertig(std::move(z));
            }
        }
    }
    // When the clipped segment leaves the frame, the element ends after its clipped end point.
    if (k->austritt && offen_)
        schliessen();
}

void SvgPolylinie::beenden()
{
    if (offen_)
        schliessen();
}

// ---------------------------------------------------------------------------

SvgPfad::SvgPfad(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, double S, int nb)
    : senke_(senke), ex_(ex), ey_(ey), S_(svgMassstabSicher(S)),
      sammler_(r, nb, [this](const std::vector<QPointF>& l) { lauf(l); })
{
    senke_.zeile("<path d=\"");
}

void SvgPfad::punkt(long long spalte, std::optional<QPointF> p)
{
    sammler_.punkt(spalte, p);
}

void SvgPfad::lauf(const std::vector<QPointF>& l)
{
    const QPointF m = laufKontrollpunkt(l);
    if (!endlich(m))
        return;
    auto n = [](double v) { return exportZahl(v, "#000.00"); };
    const std::string x1 = n(svgX(l.front().x(), ex_, S_)), y1 = n(svgY(l.front().y(), ey_, S_));
    const std::string x2 = n(svgX(l.back().x(), ex_, S_)), y2 = n(svgY(l.back().y(), ey_, S_));
    const std::string cx = n(svgX(m.x(), ex_, S_)), cy = n(svgY(m.y(), ey_, S_));
    // The ends as written decide whether the piece can show: not both above
    // the picture, and not both below 2000 or, on a taller picture, below
    // its lower edge.
    const double w1 = zahlLesenPunkt(y1), w2 = zahlLesenPunkt(y2);
    // S 20 with ey 0 gives 280, so the bound is 2000; S 200 with ey 1 gives 200·16 = 3200.
    const double unten = std::max(2000.0, S_ * (14 + 2.0 * ey_));
    // A piece is dropped only when both ends are at or above 0, or both at or past the lower
    // bound.
    if ((w1 > 0 || w2 > 0) && (w1 < unten || w2 < unten))
        senke_.zeile("M " + x1 + " , " + y1 + " Q " + cx + " ," + cy + " , " + x2 + " , " + y2);
}

void SvgPfad::beenden()
{
    senke_.zeile("\"/>");
}

// ---------------------------------------------------------------------------

void kurveSchreiben(Textsenke& senke, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                    double oy, int ex, int ey, const Spaltenwerte& werte, const Textkurve& k)
{
    // Other targets write nothing.
    if (ziel != Zielart::TeX && ziel != Zielart::Svg)
        return;
    const Kurvenregeln& r = kurvenregeln(art, ziel);
    const int nb = std::max(k.punkteJeBezier, 1);

    std::optional<TexSegmente> texSegmente;
    std::optional<TexBezierlaeufe> texLaeufe;
    std::optional<SvgPolylinie> polylinie;
    std::optional<SvgPfad> pfad;
    if (ziel == Zielart::TeX) {
        if (nb == 1)
            texSegmente.emplace(senke, r, ex, ey);
        else
            texLaeufe.emplace(senke, r, ex, ey, nb, k.dichte);
    } else {
        if (nb == 1)
            polylinie.emplace(senke, r, ex, ey, k.svgMassstab);
        else
            pfad.emplace(senke, r, ex, ey, k.svgMassstab, nb);
    }

    // With no visible columns no sample is fed, yet an SVG writer still opens and closes its
    // element.
    if (const auto bereich = sichtbareSpalten(r, sp, s, ox, ex)) {
        const Kurvenabbildung abbildung(r, s, ox, oy);
        spaltenDurchlaufen(sp, bereich->first, bereich->second, werte, [&](long long i, double x, double y) {
            const Kurvenpunkt q = abbildung.punkt(x, y);
            const std::optional<QPointF> p = q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt;
            // Only the segment and polyline writers get this flag. The run writers get every
            // column, and their samples before ersteEndspalte are drawn too.
            const bool schreiben = i >= r.ersteEndspalte;
            if (texSegmente)
                texSegmente->punkt(p, schreiben);
            else if (texLaeufe)
                texLaeufe->punkt(i, p);
            else if (polylinie)
                polylinie->punkt(p, schreiben);
            else
                pfad->punkt(i, p);
        });
    }
    // TeX writers need no closing. Points after the last run boundary are never handed on.
    if (polylinie)
        polylinie->beenden();
    if (pfad)
        pfad->beenden();
}

void kurveSchreiben(Textsenke& senke, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                    double oy, int ex, int ey, const Spaltenwert& wert, const Textkurve& k)
{
    // Expands the single column value into column values and uses the general overload.
    kurveSchreiben(senke, art, ziel, sp, s, ox, oy, ex, ey, spaltenwerteVon(wert), k);
}

} // namespace kx
