// The picture canvas: a QImage with a background layer. Lines of width 1
// and curve blocks are painted by its pixel painter (Pixelmaler.cpp); points
// of width 1 and boxes are written straight into the image memory too;
// everything else goes through QPainter.
#include "render/Canvas.h"

#include "render/Canvasintern.h"
#include "render/Pixelmaler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kx {

BildCanvas::BildCanvas(QSize groesse)
{
    bild_ = QImage(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild_.fill(hintergrundfarbe_);
    massstab_ = {0, 0, double(bild_.width()), double(bild_.height())};
    abbildungNeu();
}

void BildCanvas::groesseSetzen(QSize groesse)
{
    groesse = groesse.expandedTo(QSize(1, 1));
    if (groesse == bild_.size())
        return;
    QImage neu(groesse, QImage::Format_RGB32);
    neu.fill(hintergrundfarbe_);
    if (!hintergrund_.isNull()) {
        Bildmaler p(&neu);
        p.drawImage(0, 0, hintergrund_);
    }
    {
        Bildmaler p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    if (!massstabGesetzt_)
        massstab_ = {0, 0, double(bild_.width()), double(bild_.height())};
    abbildungNeu();
    aenderungMelden();
}

double BildCanvas::aufloesung() const
{
    // A picture keeps its resolution in dots per metre.
    return bild_.dotsPerMeterX() * 0.0254;
}

void BildCanvas::massstabSetzen(const Massstab& m)
{
    Canvas::massstabSetzen(m);
    abbildungNeu();
}

void BildCanvas::abbildungNeu()
{
    if (massstabGesetzt_) {
        ursprungX_ = massstab_.links;
        ursprungY_ = massstab_.oben;
        skalaX_ = bild_.width() / massstab_.breite();
        skalaY_ = bild_.height() / massstab_.hoehe();
    } else {
        ursprungX_ = ursprungY_ = 0;
        skalaX_ = skalaY_ = 1;
    }
    breite_ = bild_.width();
    hoehe_ = bild_.height();
    zeilenlaenge_ = bild_.bytesPerLine() / qsizetype(sizeof(QRgb));
}

void BildCanvas::aenderungMelden()
{
    if (meldungAussteht_)
        return;
    meldungAussteht_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            meldungAussteht_ = false;
            emit geaendert();
        },
        Qt::QueuedConnection);
}

std::optional<QPoint> BildCanvas::geraetepunkt(QPointF p) const
{
    // Judged by where it lands: a point of a large user scale may lie on the
    // picture; one that is not a number lands nowhere.
    const QPointF g = nachGeraet(p);
    return pixelPunkt(g.x(), g.y());
}

void BildCanvas::setzePixel(int x, int y, QRgb farbe)
{
    if (unsigned(x) < unsigned(breite_) && unsigned(y) < unsigned(hoehe_))
        reinterpret_cast<QRgb*>(bild_.bits())[y * zeilenlaenge_ + x] = farbe;
}

void BildCanvas::punkt(QPointF p, const QColor& c)
{
    const double gx = (p.x() - ursprungX_) * skalaX_, gy = (p.y() - ursprungY_) * skalaY_;
    if (!(wertTauglich(gx) && wertTauglich(gy)))
        return;
    const QPoint g(runden(gx), runden(gy));
    if (strichbreite_ <= 1) {
        setzePixel(g.x(), g.y(), c.rgb());
    } else {
        Bildmaler m(&bild_);
        m.setPen(Qt::NoPen);
        m.setBrush(c);
        const double r = strichbreite_ / 2.0;
        m.drawEllipse(QPointF(g), r, r);
    }
    aenderungMelden();
}

void BildCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    const auto ga = geraetepunkt(a), gb = geraetepunkt(b);
    if (!ga || !gb)
        return;
    // Both corners belong to the box, in whatever order they come
    // (QRect::normalized() leaves a box one pixel high upside down empty).
    const QRect r(QPoint(std::min(ga->x(), gb->x()), std::min(ga->y(), gb->y())),
                  QPoint(std::max(ga->x(), gb->x()), std::max(ga->y(), gb->y())));
    Bildmaler m(&bild_);
    if (gefuellt) {
        m.fillRect(r, c);
    } else {
        m.setPen(QPen(c, strichbreite_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m.setBrush(Qt::NoBrush);
        if (strichbreite_ <= 1)
            m.drawRect(r.adjusted(0, 0, -1, -1));
        else
            m.drawRect(r);
    }
    aenderungMelden();
}

void BildCanvas::kastenreihe(std::span<const Kasten> kaesten)
{
    QRgb* bits = nullptr;
    // Each corner as geraetepunkt() gives it, without its per-call set-up.
    auto geraet = [](double v, double ursprung, double skala, int& g) {
        const double d = (v - ursprung) * skala;
        if (!wertTauglich(d))
            return false;
        g = runden(d);
        return true;
    };
    for (const Kasten& k : kaesten) {
        int ax, ay, bx, by;
        if (!geraet(k.a.x(), ursprungX_, skalaX_, ax) || !geraet(k.a.y(), ursprungY_, skalaY_, ay) ||
            !geraet(k.b.x(), ursprungX_, skalaX_, bx) || !geraet(k.b.y(), ursprungY_, skalaY_, by))
            continue;
        const int x0 = std::max(0, std::min(ax, bx)), x1 = std::min(breite_ - 1, std::max(ax, bx));
        const int y0 = std::max(0, std::min(ay, by)), y1 = std::min(hoehe_ - 1, std::max(ay, by));
        if (x0 > x1 || y0 > y1)
            continue;
        if (!bits)
            bits = reinterpret_cast<QRgb*>(bild_.bits());
        const QRgb rgb = k.farbe | 0xFF000000u;
        for (int y = y0; y <= y1; ++y)
            pixelFuellen(bits + y * zeilenlaenge_ + x0, x1 - x0 + 1, rgb);
    }
    if (bits)
        aenderungMelden();
}

void BildCanvas::kreis(QPointF mitte, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    const auto g = geraetepunkt(mitte);
    const double rx = radius * skalaX(), ry = radius * std::fabs(skalaX());
    if (!g || !pixelTauglich(rx))
        return;
    Bildmaler m(&bild_);
    m.setPen(QPen(c, strichbreite_));
    m.setBrush(fuellung ? QBrush(*fuellung) : QBrush(Qt::NoBrush));
    m.drawEllipse(QPointF(*g), std::fabs(rx), ry);
    aenderungMelden();
}

void BildCanvas::flaeche(const QVector<QPointF>& punkte, const QColor& c)
{
    QPolygon poly;
    for (const QPointF& p : punkte) {
        const auto g = geraetepunkt(p);
        if (!g)
            return;
        poly << *g;
    }
    if (poly.size() < 2)
        return;
    Bildmaler m(&bild_);
    m.setPen(QPen(c, strichbreite_));
    m.setBrush(c);
    m.drawPolygon(poly);
    aenderungMelden();
}

void BildCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    const auto g = geraetepunkt(pos);
    if (!g || s.isEmpty())
        return;
    const QFont font = qtSchrift(f, 96.0 / 72.0);
    const QString teil = sichtbarerTextteil(s, font, &bild_, QPointF(*g), QRectF(bild_.rect()));
    if (!teil.isEmpty()) {
        Bildmaler m(&bild_);
        m.setFont(font);
        m.setPen(c);
        m.drawText(QRect(*g, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, teil);
    }
    aenderungMelden();
}

void BildCanvas::loeschen()
{
    // Filled by the library's fill, which is faster here than the picture's
    // own; the pixel value is taken from a one-pixel fill of the picture's
    // format, so it is exactly the one the picture's fill writes.
    QImage muster(1, 1, bild_.format());
    muster.fill(hintergrundfarbe_);
    const QRgb wert = reinterpret_cast<const QRgb*>(muster.constBits())[0];
    QRgb* const bits = reinterpret_cast<QRgb*>(bild_.bits());
    const qsizetype anzahl = bild_.sizeInBytes() / qsizetype(sizeof(QRgb));
    pixelFuellen(bits, anzahl, wert);
    if (!hintergrund_.isNull()) {
        Bildmaler m(&bild_);
        m.drawImage(0, 0, hintergrund_);
    }
    aenderungMelden();
}

void BildCanvas::loeschenUndFuellen(QPointF a, QPointF b, const QColor& c)
{
    loeschen();
    // Without a background layer the picture now holds the background colour
    // everywhere; an opaque fill in that colour writes the same pixel value.
    if (hintergrund_.isNull() && c.alpha() == 255 && hintergrundfarbe_.alpha() == 255 &&
        c.rgb() == hintergrundfarbe_.rgb())
        return;
    rechteck(a, b, c, true);
}

void BildCanvas::bildWiederherstellen(const QImage& b)
{
    if (b.size() != bild_.size() || b.format() != bild_.format())
        return;
    bild_ = b;
    aenderungMelden();
}

std::optional<QColor> BildCanvas::pixelLesen(QPointF p) const
{
    const auto g = geraetepunkt(p);
    if (!g || !bild_.rect().contains(*g))
        return std::nullopt;
    return QColor(bild_.pixel(*g));
}

} // namespace kx
