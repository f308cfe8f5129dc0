#include "render/Kurve.h"

#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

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
    }
    return graphBild;
}

std::optional<QPointF> kurvenPunkt(const Kurvenregeln& r, double s, double ox, double oy, double x,
                                   double y)
{
    s = einheitSicher(s);
    const double F = r.faktor;
    double px = F * (30 * x / s + 380) + r.zusatzX;
    double py = F * (240 - 30 * y / s) + r.zusatzY;
    // Checked before cutting down, so nothing unusable reaches the rounding.
    const double grenze = F * pixelGrenze;
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > grenze || std::fabs(py) > grenze)
        return std::nullopt;
    if (r.ganzzahlig) {
        px = std::floor(px);
        py = std::floor(py);
    }
    px += F * 30 * ox;
    py -= F * 30 * oy;
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > grenze || std::fabs(py) > grenze)
        return std::nullopt;
    return QPointF(px, py);
}

bool verbunden(const Kurvenregeln& r, QPointF von, QPointF bis)
{
    return std::fabs(bis.x() - von.x()) < r.maxSchrittX && std::fabs(bis.y() - von.y()) < r.maxSchrittY;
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

void kurveZeichnen(Canvas& c, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                   double oy, int ex, int ey, const Spaltenwert& wert, const QColor& farbe)
{
    const Kurvenregeln& r = kurvenregeln(art, ziel);
    const auto bereich = sichtbareSpalten(r, sp, s, ox, ex);
    if (!bereich)
        return;

    std::optional<QPointF> vorher;
    for (long long i = bereich->first; i <= bereich->second; ++i) {
        const double x = sp.x(i);
        const std::optional<double> y = wert(i, x);
        const std::optional<QPointF> p = y ? kurvenPunkt(r, s, ox, oy, x, *y) : std::nullopt;
        if (p && vorher && i >= r.ersteEndspalte && verbunden(r, *vorher, *p)) {
            Kurvenstueck k{*vorher, *p};
            bool behalten = true;
            if (r.rahmenSchnitt) {
                const auto g = rahmenSchneiden(r, *vorher, *p, ey);
                behalten = g.has_value();
                if (g)
                    k = *g;
            }
            if (behalten)
                c.linie(k.von + QPointF(r.versatzX, 0), k.bis + QPointF(r.versatzX, 0), farbe);
        }
        vorher = p;
    }
}

} // namespace kx
