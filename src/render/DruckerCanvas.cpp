// The printer canvas: a page (or any paint device) through QPainter.
#include "render/Canvas.h"

#include "render/Canvasintern.h"
#include "render/Pixelmaler.h"

#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kx {

DruckerCanvas::DruckerCanvas(QPainter* maler, const QRectF& seite) : maler_(maler), seite_(seite)
{
    if (maler_ && maler_->device()) {
        const QPaintDevice* d = maler_->device();
        if (d->logicalDpiX() > 0)
            breiteCm_ = seite_.width() / d->logicalDpiX() * 2.54;
        if (d->logicalDpiY() > 0)
            hoeheCm_ = seite_.height() / d->logicalDpiY() * 2.54;
    }
    massstab_ = {seite_.left(), seite_.top(), seite_.right(), seite_.bottom()};
}

DruckerCanvas::DruckerCanvas(QPrinter* drucker) : drucker_(drucker)
{
    if (!drucker_)
        return;
    eigenerMaler_ = std::make_unique<QPainter>();
    if (!eigenerMaler_->begin(drucker_)) {
        eigenerMaler_.reset();
        return;
    }
    maler_ = eigenerMaler_.get();
    seite_ = druckerSeite(*drucker_);
    const QRectF mm = drucker_->paperRect(QPrinter::Millimeter);
    breiteCm_ = mm.width() / 10;
    hoeheCm_ = mm.height() / 10;
    massstab_ = {seite_.left(), seite_.top(), seite_.right(), seite_.bottom()};
}

QRectF DruckerCanvas::druckerSeite(const QPagedPaintDevice& geraet)
{
    const QPageLayout l = geraet.pageLayout();
    const int dpi = geraet.logicalDpiX();
    // The painter's origin is the printable area, which is the paper itself
    // on a full page.
    return l.fullRectPixels(dpi).translated(-l.paintRectPixels(dpi).topLeft());
}

DruckerCanvas::~DruckerCanvas()
{
    beenden();
}

void DruckerCanvas::neueSeite()
{
    if (drucker_ && maler_)
        drucker_->newPage();
}

void DruckerCanvas::beenden()
{
    if (eigenerMaler_ && eigenerMaler_->isActive())
        eigenerMaler_->end();
    eigenerMaler_.reset();
    maler_ = nullptr;
}

void DruckerCanvas::massstabSetzen(const Massstab& m)
{
    Canvas::massstabSetzen(m);
}

double DruckerCanvas::aufloesung() const
{
    const QPaintDevice* geraet = maler_ ? maler_->device() : nullptr;
    return geraet ? geraet->logicalDpiX() : 0;
}

double DruckerCanvas::skalaX() const
{
    return massstabGesetzt_ ? seite_.width() / massstab_.breite() : 1.0;
}

double DruckerCanvas::skalaY() const
{
    return massstabGesetzt_ ? seite_.height() / massstab_.hoehe() : 1.0;
}

QPointF DruckerCanvas::nachGeraet(QPointF p) const
{
    if (!massstabGesetzt_)
        return p;
    return {seite_.left() + (p.x() - massstab_.links) * skalaX(),
            seite_.top() + (p.y() - massstab_.oben) * skalaY()};
}

bool DruckerCanvas::punktmusterSetzen(double punkt)
{
    punktmuster_ = punkt > 0 && std::isfinite(punkt) ? punkt : 0;
    return true;
}

void DruckerCanvas::stift(const QColor& c, double schon)
{
    // The printer's line includes its end point, and so does each dot: a
    // round end reaches half the pen beyond it, as on the picture and in SVG,
    // and lines joined end to start meet in a round corner.
    QPen pen(c, strichbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const double punkt = punktmuster_ * std::abs(skalaX());
    if (punkt > 0 && std::isfinite(punkt)) {
        // The pattern counts in pen widths.
        const double w = strichbreite_;
        pen.setDashPattern({punkt / w, punkt / w});
        pen.setDashOffset(std::fmod(schon, 2 * punkt) / w);
    }
    maler_->setPen(pen);
    maler_->setBrush(Qt::NoBrush);
}

QRectF DruckerCanvas::tintenbereich() const
{
    return kx::tintenbereich(seite_, strichbreite_);
}

std::optional<QLineF> DruckerCanvas::seitenStrecke(QPointF von, QPointF bis) const
{
    const QRectF tinte = tintenbereich();
    return tintenStrecke(nachGeraet(von), nachGeraet(bis), tinte, tinte);
}

bool DruckerCanvas::aufDerSeite(const QRectF& r) const
{
    const QRectF tinte = tintenbereich();
    return r.right() >= tinte.left() && r.left() <= tinte.right() && r.bottom() >= tinte.top()
           && r.top() <= tinte.bottom();
}

std::optional<QPointF> DruckerCanvas::seitenPunkt(QPointF p) const
{
    const QPointF g = nachGeraet(p);
    if (!tauglich(g))
        return std::nullopt;
    return g;
}

void DruckerCanvas::gepunkteteLinien(std::span<const QLineF> strecken, const QColor& c)
{
    // Only what lies on the page is handed over: the dots of a line far
    // longer than the page would cost whoever draws them. Lines that join
    // end to start make one polyline whose dots run on over its corners.
    const double periode = 2 * punktmuster_ * std::abs(skalaX());
    double schon = 0; // the chain's length up to the line, in device pixels
    QPolygonF zug;
    double zugAnfang = 0; // where the polyline starts along the chain
    const auto ausgeben = [&] {
        if (zug.size() > 1) {
            stift(c, zugAnfang);
            if (zug.size() == 2 && zug[0] == zug[1])
                maler_->drawPoint(zug[0]);
            else
                maler_->drawPolyline(zug);
        }
        zug.clear();
    };
    for (const QLineF& l : strecken) {
        const QPointF a = nachGeraet(l.p1()), b = nachGeraet(l.p2());
        if (!endenTauglich(a, b))
            continue;
        const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!std::isfinite(laenge))
            continue;
        QPointF p = a, q = b;
        if (schneideZu(p, q, tintenbereich())) {
            if (zug.isEmpty() || p != a || zug.back() != a) {
                ausgeben();
                zugAnfang = schon + std::hypot(p.x() - a.x(), p.y() - a.y());
                zug << p;
            }
            zug << q;
            if (q != b)
                ausgeben();
        }
        schon = std::fmod(schon + laenge, periode);
    }
    ausgeben();
}

void DruckerCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    if (!maler_)
        return;
    if (punktmuster_ > 0) {
        const QLineF l(von, bis);
        gepunkteteLinien(std::span<const QLineF>(&l, 1), c);
        return;
    }
    const std::optional<QLineF> g = seitenStrecke(von, bis);
    if (!g)
        return;
    const QPointF a = g->p1(), b = g->p2();
    stift(c);
    if (a == b)
        maler_->drawPoint(a);
    else
        maler_->drawLine(a, b);
}

void DruckerCanvas::linien(std::span<const QLineF> strecken, const QColor& c)
{
    if (!maler_ || strecken.empty())
        return;
    if (punktmuster_ > 0) {
        gepunkteteLinien(strecken, c);
        return;
    }
    // One pen for all, and every run of lines that join end to start one
    // polyline: a curve costs the printer one path, not a path and a pen per
    // piece. Its round joins lie under the round ends the pieces would have had.
    stift(c);
    QPolygonF zug;
    auto ausgeben = [&] {
        if (zug.size() > 1)
            maler_->drawPolyline(zug);
        zug.clear();
    };
    for (const QLineF& l : strecken) {
        const std::optional<QLineF> g = seitenStrecke(l.p1(), l.p2());
        if (!g)
            continue;
        const QPointF a = g->p1(), b = g->p2();
        const bool anschluss = !zug.isEmpty() && zug.back().x() == a.x() && zug.back().y() == a.y();
        if (a == b) {
            // A line to itself is a dot, which a joined run already covers.
            if (!anschluss) {
                ausgeben();
                maler_->drawPoint(a);
            }
            continue;
        }
        if (!anschluss) {
            ausgeben();
            zug << a;
        }
        zug << b;
    }
    ausgeben();
}

void DruckerCanvas::bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c)
{
    if (!maler_ || !seitenPunkt(m))
        return;
    if (bis == von)
        bis = von + vollkreis;
    // Over many turns the curves would fall on one another: the base class
    // draws such an arc in its plain number of lines.
    const double spanne = std::abs(bis - von);
    if (!std::isfinite(spanne) || spanne > bogenKastenSpanne) {
        Canvas::bogen(m, rx, ry, von, bis, c);
        return;
    }
    // On the page: the point at t is g + (ax cos t, ay sin t).
    const QPointF g = nachGeraet(m);
    const double ax = rx * skalaX(), ay = -ry * skalaY();
    const double r = std::max(std::abs(ax), std::abs(ay));
    if (!std::isfinite(g.x()) || !std::isfinite(g.y()) || !std::isfinite(r))
        return;
    // Only what can leave ink on the page, as cubic pieces that stay within a
    // tenth of a dot of the outline: a quarter turn lies 0.00027 r off, and
    // the error falls with the sixth power of the angle.
    const auto stuecke = bogenImKasten(g, ax, ay, von, bis, tintenbereich());
    if (stuecke.empty())
        return;
    const double hoechstens =
        vollkreis / 4 * std::min(1.0, r > 0 ? std::pow(0.1 / (0.00027 * r), 1.0 / 6) : 1.0);
    const auto punktBei = [&](double t) { return QPointF(g.x() + ax * std::cos(t), g.y() + ay * std::sin(t)); };
    const auto richtungBei = [&](double t) { return QPointF(-ax * std::sin(t), ay * std::cos(t)); };
    // Dotted, each piece is a path of its own whose dots go on from the
    // arc's start at von (along a circle; an ellipse's are spaced by its
    // larger semi-axis), so a piece of an arc from a larger angle to a
    // smaller one is drawn from its end.
    const bool gepunktet = punktmuster_ > 0;
    QPainterPath pfad;
    for (const auto& [a, b] : stuecke) {
        const bool rueckwaerts = gepunktet && von > bis;
        const double anfang = rueckwaerts ? b : a, ende = rueckwaerts ? a : b;
        const int n = int(std::ceil((b - a) / hoechstens));
        if (n < 1) {
            pfad.moveTo(punktBei(a));
            pfad.lineTo(punktBei(a));
        } else {
            const double h = (ende - anfang) / n;
            const double k = 4.0 / 3.0 * std::tan(h / 4);
            pfad.moveTo(punktBei(anfang));
            for (int i = 0; i < n; ++i) {
                const double t0 = anfang + h * i, t1 = i + 1 == n ? ende : anfang + h * (i + 1);
                pfad.cubicTo(punktBei(t0) + k * richtungBei(t0), punktBei(t1) - k * richtungBei(t1),
                             punktBei(t1));
            }
        }
        if (gepunktet) {
            stift(c, r * std::abs(anfang - von));
            maler_->drawPath(pfad);
            pfad.clear();
        }
    }
    if (!gepunktet) {
        stift(c);
        maler_->drawPath(pfad);
    }
}

void DruckerCanvas::punkt(QPointF p, const QColor& c)
{
    const std::optional<QPointF> g = maler_ ? seitenPunkt(p) : std::nullopt;
    if (!g || !aufDerSeite(QRectF(*g, *g)))
        return;
    stift(c);
    maler_->drawPoint(*g);
}

void DruckerCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    const std::optional<QPointF> ga = maler_ ? seitenPunkt(a) : std::nullopt, gb = maler_ ? seitenPunkt(b) : std::nullopt;
    if (!ga || !gb)
        return;
    const QRectF r = QRectF(*ga, *gb).normalized();
    if (!aufDerSeite(r))
        return;
    if (gefuellt) {
        // Only the part that can show.
        maler_->fillRect(r.intersected(tintenbereich()), c);
        return;
    }
    // An outline round the whole ink area leaves none on it.
    const QRectF tinte = tintenbereich();
    if (r.left() < tinte.left() && r.right() > tinte.right() && r.top() < tinte.top() && r.bottom() > tinte.bottom())
        return;
    // The corners square, as on the picture and in SVG.
    stift(c);
    QPen pen = maler_->pen();
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    maler_->setPen(pen);
    maler_->drawRect(r);
}

void DruckerCanvas::pixelbild(QPointF a, QPointF b, const QImage& bild)
{
    const std::optional<QPointF> ga = maler_ ? seitenPunkt(a) : std::nullopt;
    const std::optional<QPointF> gb = maler_ ? seitenPunkt(b) : std::nullopt;
    if (!ga || !gb || bild.isNull() || ga->x() == gb->x() || ga->y() == gb->y())
        return;
    // The picture as it lies on the page, its first row and column at the
    // top left.
    const bool spiegelX = gb->x() < ga->x(), spiegelY = gb->y() < ga->y();
    const QImage gerade = spiegelX || spiegelY ? bild.mirrored(spiegelX, spiegelY) : bild;
    const QRectF ziel = QRectF(*ga, *gb).normalized();
    if (!aufDerSeite(ziel))
        return;
    // Only the rows and columns that reach the page go onto it.
    const double px = ziel.width() / gerade.width(), py = ziel.height() / gerade.height();
    const QRectF sicht = ziel.intersected(seite_);
    const int x0 = std::clamp(int(std::floor((sicht.left() - ziel.left()) / px)), 0, gerade.width());
    const int x1 = std::clamp(int(std::ceil((sicht.right() - ziel.left()) / px)), x0, gerade.width());
    const int y0 = std::clamp(int(std::floor((sicht.top() - ziel.top()) / py)), 0, gerade.height());
    const int y1 = std::clamp(int(std::ceil((sicht.bottom() - ziel.top()) / py)), y0, gerade.height());
    if (x1 <= x0 || y1 <= y0)
        return;
    const QRectF teil(ziel.left() + x0 * px, ziel.top() + y0 * py, (x1 - x0) * px, (y1 - y0) * py);
    // The part on the page as a picture of its own over the same pixels: a
    // painter handed a part of a picture copies it first.
    const bool ganz = x0 == 0 && y0 == 0 && x1 == gerade.width() && y1 == gerade.height();
    const bool vierBytes = gerade.depth() == 32;
    const QImage sichtbar =
        ganz || !vierBytes
            ? gerade
            : QImage(gerade.constBits() + qsizetype(y0) * gerade.bytesPerLine() + qsizetype(x0) * 4, x1 - x0, y1 - y0,
                     gerade.bytesPerLine(), gerade.format());
    const QRectF quelle = ganz || vierBytes ? QRectF(sichtbar.rect()) : QRectF(x0, y0, x1 - x0, y1 - y0);
    maler_->save();
    // Pixel for pixel: no smoothing, and no lossy compression in a PDF file.
    maler_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler_->setRenderHint(QPainter::LosslessImageRendering, true);
    maler_->drawImage(teil, sichtbar, quelle);
    maler_->restore();
}

void DruckerCanvas::kreis(QPointF mitte, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    const double rx = std::fabs(radius * skalaX());
    const std::optional<QPointF> g = maler_ ? seitenPunkt(mitte) : std::nullopt;
    if (!g || !pixelTauglich(rx))
        return;
    const QRectF tinte = tintenbereich();
    if (!aufDerSeite(QRectF(g->x() - rx, g->y() - rx, 2 * rx, 2 * rx)))
        return;
    // A circle round the whole ink area leaves ink on it only by its fill.
    const auto innen = [&](QPointF e) { return std::hypot(e.x() - g->x(), e.y() - g->y()) < rx - strichbreite_; };
    if (innen(tinte.topLeft()) && innen(tinte.topRight()) && innen(tinte.bottomLeft()) && innen(tinte.bottomRight())) {
        if (fuellung)
            maler_->fillRect(tinte, *fuellung);
        return;
    }
    stift(c);
    maler_->setBrush(fuellung ? QBrush(*fuellung) : QBrush(Qt::NoBrush));
    maler_->drawEllipse(*g, rx, rx);
}

void DruckerCanvas::flaeche(const QVector<QPointF>& punkte, const QColor& c)
{
    if (!maler_)
        return;
    QPolygonF poly;
    for (const QPointF& p : punkte) {
        const std::optional<QPointF> g = seitenPunkt(p);
        if (!g)
            return;
        poly << *g;
    }
    if (poly.isEmpty() || !aufDerSeite(poly.boundingRect()))
        return;
    // Only the part that can show: the fill cut to the ink area is the same
    // on the page, and its new edges lie beyond the pen's reach.
    const QRectF tinte = tintenbereich();
    if (!tinte.contains(poly.boundingRect()))
        poly = polygonImKasten(poly, tinte);
    if (poly.isEmpty())
        return;
    stift(c);
    maler_->setBrush(c);
    maler_->drawPolygon(poly);
}

void DruckerCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    if (!maler_ || !seitenPunkt(pos) || s.isEmpty())
        return;
    const QPaintDevice* d = maler_->device();
    const double pixelProPunkt = (d && d->logicalDpiY() > 0) ? d->logicalDpiY() / 72.0 : 96.0 / 72.0;
    const QFont font = qtSchrift(f, pixelProPunkt);
    const QPointF g = nachGeraet(pos);
    const QString teil = sichtbarerTextteil(s, font, d, g, seite_);
    if (teil.isEmpty())
        return;
    maler_->setFont(font);
    maler_->setPen(c);
    maler_->drawText(QRectF(g, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, teil);
}

} // namespace kx
