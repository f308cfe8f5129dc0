/*
 * Draws the drawing tools' shapes (straight line, rectangle outline, filled rectangle, eraser box,
 * circle) on a sheet's picture, on the printer, or as SVG text. FigurZeichnen checks the palette
 * entry, the kind and the numbers once, then picks the path by target: SVG goes to alsSvg, which
 * appends to svgPuffer, the printer to figurAufDrucker inside a page mapping, and a sheet to
 * figurAufBild. Circles are built by ellipsenHalbachsen and ellipsenbogen and drawn as segments
 * through linienzug.
 */
#include "render/Figur.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Textzeichen.h"
#include "shell/ShellZustand.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kx {

int figurStrichbreite(double breite)
{
    // A NaN or infinite width falls back to 1.
    if (!std::isfinite(breite))
        return 1;
    // Clamping before the int conversion keeps huge or negative widths in range: -5 gives 0 and
    // 1e9 gives 1000. Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::clamp(breite, 0.0, 1000.0)));
}

QPointF ellipsenHalbachsen(double radius, double a, double g)
{
    a = einheitSicher(a);
    g = einheitSicher(g);
    radius = std::fabs(radius);
    a = std::fabs(a);
    // With radius 10 and device ratio 1: aspect 0.5 gives half-axes (10, 5), while aspect 2 takes
    // the other branch and gives (5, 10).
    if (a < 1)
        return {radius, a * radius / g};
    return {radius / a, radius / g};
}

QPolygonF ellipsenbogen(QPointF m, double hx, double hy, double von, double bis)
{
    QPolygonF p;
    // Any non-finite input gives an empty polygon, which linienzug turns into no segments.
    if (!(std::isfinite(hx) && std::isfinite(hy) && std::isfinite(von) && std::isfinite(bis)))
        return p;
    // About one corner every two units of the longer half-axis, at least 8
    // for a quarter.
    const double r = std::max(std::fabs(hx), std::fabs(hy));
    const double anteil = std::fabs(bis - von) / vollkreis;
    // For a quarter arc with a longer half-axis of 100, n = ceil(0.25·100·π) = 79. The lower bound
    // ceil(32·0.25) = 8 only counts for small radii, and the radius is capped at 2000 so n stays
    // far below 4000.
    const int n = std::clamp(int(std::ceil(anteil * std::min(r, 2000.0) * std::numbers::pi)), int(std::ceil(32 * anteil)),
                             4000);
    // Taking at least 1 step avoids a division by zero when von equals bis, and i running to n
    // adds both end points, so there are n+1 points.
    for (int i = 0; i <= std::max(n, 1); ++i) {
        const double t = von + (bis - von) * i / std::max(n, 1);
        // Subtracting the sine turns counter-clockwise angles into screen coordinates, where y
        // grows downward.
        p << QPointF(m.x() + hx * std::cos(t), m.y() - hy * std::sin(t));
    }
    return p;
}

double geraetVerhaeltnis(const Canvas& c)
{
    const std::optional<QSize> s = c.bildpixel();
    // A canvas without pixels counts as undistorted.
    if (!s)
        return 1;
    const Massstab& m = c.massstab();
    // A zero scale or an empty picture would divide by zero below, so it returns 1 instead.
    if (m.breite() == 0 || m.hoehe() == 0 || s->width() <= 0 || s->height() <= 0)
        return 1;
    // These are pixels per user unit on each axis. With 800×600 pixels over a scale of 40 by 30,
    // both are 20, so the ratio is 1.
    const double sx = s->width() / m.breite();
    const double sy = s->height() / m.hoehe();
    return std::fabs(sx) > 0 ? std::fabs(sy / sx) : 1;
}

namespace {

const QString wGerade = QStringLiteral("GERADE");
const QString wRechteck = QStringLiteral("RECHTECK");
const QString wFlaeche = QStringLiteral("FLÄCHE");
const QString wRadieren = QStringLiteral("RADIEREN");
const QString wKreis = QStringLiteral("KREIS");

bool bekannteArt(const QString& art)
{
    return art == wGerade || art == wRechteck || art == wFlaeche || art == wRadieren || art == wKreis;
}

void linienzug(Canvas& c, const QPolygonF& p, const QColor& farbe)
{
    std::vector<QLineF> strecken;
    strecken.reserve(size_t(p.size()));
    // A polygon of n points gives n−1 segments, each from one point to the next.
    for (qsizetype i = 1; i < p.size(); ++i)
        strecken.emplace_back(p[i - 1], p[i]);
    c.linien(strecken, farbe);
}

void figurAufBild(Canvas& c, double x1, double y1, double x2, double y2, const QColor& farbe, const QString& art)
{
    const QPointF a(x1, y1), b(x2, y2);
    if (art == wGerade) {
        c.linie(a, b, farbe);
    } else if (art == wRechteck || art == wFlaeche) {
        c.rechteck(a, b, farbe, art == wFlaeche);
    } else if (art == wRadieren) {
        // A filled 6×6 box centred on the release point, in the picture's background colour.
        c.rechteck(QPointF(x2 - 3, y2 - 3), QPointF(x2 + 3, y2 + 3), c.hintergrundfarbe(), true);
    } else if (art == wKreis) {
        // Here x2 is the radius and y2 the aspect, and the device ratio keeps the circle round on
        // non-square pixels.
        const QPointF h = ellipsenHalbachsen(x2, y2, geraetVerhaeltnis(c));
        linienzug(c, ellipsenbogen(a, h.x(), h.y(), 0, vollkreis), farbe);
    }
}

void figurAufDrucker(Canvas& c, double x1, double y1, double x2, double y2, const QColor& farbe, const QString& art)
{
    if (art == wGerade) {
        c.linie({x1, y1}, {x2, y2}, farbe);
    } else if (art == wRechteck) {
        c.linie({x1, y1}, {x1, y2}, farbe);
        c.linie({x1, y1}, {x2, y1}, farbe);
        c.linie({x1, y2}, {x2, y2}, farbe);
        c.linie({x2, y1}, {x2, y2}, farbe);
    } else if (art == wFlaeche) {
        c.rechteck({x1, y1}, {x2, y2}, farbe, true);
    } else if (art == wRadieren) {
        c.rechteck({x2 - 3, y2 - 3}, {x2 + 3, y2 + 3}, QColor(255, 255, 255), true);
    } else if (art == wKreis) {
        // The horizontal half-axis as drawn on the sheet; the vertical one
        // keeps the circle round on paper under the print corrections.
        const ShellZustand& sh = shellZustand();
        // A ratio of 1 leaves the device out: hx is the radius, or radius/aspect when the aspect
        // is 1 or more.
        const double hx = ellipsenHalbachsen(x2, y2, 1).x();
        const double hy = einheitSicher(sh.druckKorrekturY) / einheitSicher(sh.druckKorrekturX) * hx;
        const QPointF m(x1, y1);
        linienzug(c, ellipsenbogen(m, hx, hy, 0.1, 3.14), farbe);
        linienzug(c, ellipsenbogen(m, hx, hy, 3.14, 6.28), farbe);
    }
}

void alsSvg(double x1, double y1, double x2, double y2, double breite, int ex, int ey, const QColor& farbe,
            const QString& art)
{
    RenderZustand& rz = renderZustand();
    const double S = rz.svgMassstab;
    const std::string q = "\"";
    const std::string w = exportZahl(breite, "#0.0");
    const std::string c = farbText(farbe.red(), farbe.green(), farbe.blue());
    auto X = [&](double px) { return exportZahl(svgX(px, ex, S), "##0.00"); };
    auto Y = [&](double py) { return exportZahl(svgY(py, ey, S), "##0.00"); };
    auto groesse = [](double v) { return exportZahl(v, "##0.0##"); };

    if (art == wGerade) {
        rz.svgPuffer.zeile("<g style=" + q + "shape-rendering:auto; stroke: " + c + " ; stroke-width:" + w +
                           " ; fill:none ; stroke-linecap:round" + q + " >");
        rz.svgPuffer.zeile("<line x1=" + q + X(x1) + q + " y1=" + q + Y(y1) + q + " x2=" + q + X(x2) + q +
                           " y2=" + q + Y(y2) + q + "  />");
        rz.svgPuffer.zeile("</g>");
    } else if (art == wRechteck || art == wFlaeche) {
        // The smaller corner first, so that width and height are positive.
        const double lx = std::min(x1, x2), oy = std::min(y1, y2);
        // Sizes are scaled by S/30: with x2−x1 = 60 and svgMassstab 2, the width is 4.
        const std::string anfang = "<rect x=" + q + X(lx) + q + " y=" + q + Y(oy) + q + " width=" + q +
                                   groesse(S * std::fabs(x2 - x1) / 30) + q + " height=" + q +
                                   groesse(S * std::fabs(y2 - y1) / 30) + q + " style=" + q;
        if (art == wRechteck)
            rz.svgPuffer.zeile(anfang + "stroke: " + c + " ; stroke-width: " + w + " ; fill:none" + q + "  />");
        else
            rz.svgPuffer.zeile(anfang + "stroke: " + c + " ; stroke-width: 0.1 ; fill: " + c + q + "  />");
    } else if (art == wRadieren) {
        // The box is 0.2·S wide and starts 0.1·S left of and above the mapped release point, so it
        // is centred on that point.
        rz.svgPuffer.zeile("<rect x=" + q + exportZahl(svgX(x2, ex, S) - 0.1 * S, "##0.00") + q + " y=" + q +
                           exportZahl(svgY(y2, ey, S) - 0.1 * S, "##0.00") + q + " width=" + q +
                           groesse(0.2 * S) + q + " height=" + q + groesse(0.2 * S) + q + " style=" + q +
                           "stroke: #FFFFFF ; stroke-width: " + w + " ; fill: #FFFFFF" + q + "  />");
    } else if (art == wKreis) {
        // The horizontal half-axis, which is the radius of the circle as the
        // sheet showed it.
        const double r = S * ellipsenHalbachsen(x2, y2, 1).x() / 30;
        rz.svgPuffer.zeile("<circle cx=" + q + X(x1) + q + " cy=" + q + Y(y1) + q + " r=" + q +
                           exportZahl(r, "##0.0#") + q + "  style=" + q + "stroke: " + c + " ; stroke-width: " +
                           w + " ;  fill: none " + q + " />");
    }
}

bool zahlenTauglich(std::initializer_list<double> werte)
{
    // Stops at the first value pixelTauglich rejects.
    for (double v : werte)
        if (!pixelTauglich(v))
            return false;
    return true;
}

} // namespace

void FigurZeichnen(double x1, double y1, double x2, double y2, double breite, int ex, int ey, int farbe,
                   Zeichenziel ziel, const QString& art)
{
    const auto c = werkzeugFarbe(farbe);
    // The check runs before any target is chosen, so every target sees the same verdict.
    const bool tauglich = c && bekannteArt(art) && zahlenTauglich({x1, y1, x2, y2}) && std::isfinite(breite);

    // SVG needs no canvas; it only writes text.
    if (ziel == ziel::svg) {
        if (tauglich)
            alsSvg(x1, y1, x2, y2, breite, ex, ey, *c, art);
        return;
    }
    if (!istBlatt(ziel) && ziel != ziel::drucker)
        return;
    Canvas* canvas = zielCanvas(ziel);
    if (!canvas)
        return;

    if (ziel == ziel::drucker) {
        // The mapping is set before the width and the drawing, and druckerSeiteFest runs
        // afterwards whether or not anything was drawn.
        druckerSeiteSetzen(*canvas, ex, ey);
        canvas->strichbreiteSetzen(figurStrichbreite(breite));
        if (tauglich)
            figurAufDrucker(*canvas, x1, y1, x2, y2, *c, art);
        druckerSeiteFest(*canvas);
        return;
    }
    // The width is set even when the shape is rejected, and it stays on the canvas for later
    // drawing.
    canvas->strichbreiteSetzen(figurStrichbreite(breite));
    if (tauglich)
        figurAufBild(*canvas, x1, y1, x2, y2, *c, art);
}

} // namespace kx
