// What the canvases share: the base class's drawing built of the simple
// primitives (each canvas may draw it faster), the cut of a segment to a box,
// and the fonts of texts.
#include "render/Canvas.h"

#include "render/Canvasintern.h"
#include "render/Kurve.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kx {

QFont qtSchrift(const Schrift& f, double pixelProPunkt)
{
    QFont font(f.name);
    font.setPixelSize(std::max(1, int(std::lround(f.groesse * pixelProPunkt))));
    font.setBold(f.fett);
    font.setItalic(f.kursiv);
    font.setUnderline(f.unterstrichen);
    return font;
}

bool schneideZu(QPointF& a, QPointF& b, const QRectF& box)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF a0 = a;
    a = a0 + t0 * QPointF(dx, dy);
    b = a0 + t1 * QPointF(dx, dy);
    return true;
}

// ---------------------------------------------------------------------------
Canvas::~Canvas() = default;

void Canvas::linien(std::span<const QLineF> strecken, const QColor& c)
{
    for (const QLineF& l : strecken)
        linie(l.p1(), l.p2(), c);
}

void Canvas::loeschenUndFuellen(QPointF a, QPointF b, const QColor& c)
{
    loeschen();
    rechteck(a, b, c, true);
}

void Canvas::streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                         const QColor& c)
{
    std::vector<QLineF> strecken;
    const size_t n = std::min(punkte.size(), verbunden.size());
    for (size_t k = 1; k < n; ++k)
        if (verbunden[k])
            strecken.emplace_back(punkte[k - 1], punkte[k]);
    if (!strecken.empty())
        linien(strecken, c);
}

void Canvas::zugblock(const Zugblock& z, QPointF& vorher, const QColor& c)
{
    zugblockAlsKette(*this, z, vorher, c);
}

void Canvas::vierecke(std::span<const Viereckflaeche> v)
{
    for (const Viereckflaeche& q : v) {
        if (q.fuellen)
            flaeche({q.ecken[0], q.ecken[1], q.ecken[2], q.ecken[3]}, QColor::fromRgb(q.flaeche));
        const QColor kante = QColor::fromRgb(q.kante);
        for (int k = 0; k < 4; ++k)
            linie(q.ecken[size_t(k)], q.ecken[size_t((k + 1) % 4)], kante);
    }
}

void Canvas::kastenreihe(std::span<const Kasten> kaesten)
{
    for (const Kasten& k : kaesten)
        rechteck(k.a, k.b, QColor(k.farbe), true);
}

void Canvas::bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c)
{
    constexpr double vollkreis = 2 * 3.14159265358979323846;
    if (bis == von)
        bis = von + vollkreis;
    // About one line per 8 device pixels of the outline (a printer's user
    // unit may be a centimetre), at least 8 per arc.
    const QPointF skala = pixelJeEinheit();
    const double umfang = (std::abs(rx * skala.x()) + std::abs(ry * skala.y())) * std::abs(bis - von) / 2;
    if (!std::isfinite(umfang))
        return;
    const int n = std::clamp(int(umfang / 8), 8, 720);
    std::vector<QLineF> strecken;
    strecken.reserve(size_t(n));
    QPointF vorher(m.x() + rx * std::cos(von), m.y() - ry * std::sin(von));
    for (int i = 1; i <= n; ++i) {
        const double w = von + (bis - von) * i / n;
        const QPointF p(m.x() + rx * std::cos(w), m.y() - ry * std::sin(w));
        strecken.emplace_back(vorher, p);
        vorher = p;
    }
    linien(strecken, c);
}

void Canvas::massstabSetzen(const Massstab& m)
{
    // A scale without extent would divide by zero: keep the old one.
    if (!(std::isfinite(m.links) && std::isfinite(m.oben) && std::isfinite(m.rechts) &&
          std::isfinite(m.unten)) ||
        m.breite() == 0 || m.hoehe() == 0)
        return;
    massstab_ = m;
    massstabGesetzt_ = true;
}

} // namespace kx
