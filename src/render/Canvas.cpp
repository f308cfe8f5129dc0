#include "render/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

bool tauglich(QPointF p)
{
    return pixelTauglich(p.x()) && pixelTauglich(p.y());
}

// Cuts the segment a-b to the box (Liang-Barsky). False when nothing of it
// lies inside.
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

QFont qtSchrift(const Schrift& f, double pixelProPunkt)
{
    QFont font(f.name);
    font.setPixelSize(std::max(1, int(std::lround(f.groesse * pixelProPunkt))));
    font.setBold(f.fett);
    font.setItalic(f.kursiv);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------
Canvas::~Canvas() = default;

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

// ---------------------------------------------------------------------------
BildCanvas::BildCanvas(QSize groesse)
{
    bild_ = QImage(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild_.fill(hintergrundfarbe_);
    massstab_ = {0, 0, double(bild_.width()), double(bild_.height())};
}

void BildCanvas::groesseSetzen(QSize groesse)
{
    groesse = groesse.expandedTo(QSize(1, 1));
    if (groesse == bild_.size())
        return;
    QImage neu(groesse, QImage::Format_RGB32);
    neu.fill(hintergrundfarbe_);
    if (!hintergrund_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, hintergrund_);
    }
    {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    if (!massstabGesetzt_)
        massstab_ = {0, 0, double(bild_.width()), double(bild_.height())};
    emit geaendert();
}

double BildCanvas::skalaX() const
{
    return massstabGesetzt_ ? bild_.width() / massstab_.breite() : 1.0;
}

double BildCanvas::skalaY() const
{
    return massstabGesetzt_ ? bild_.height() / massstab_.hoehe() : 1.0;
}

QPointF BildCanvas::nachGeraet(QPointF p) const
{
    if (!massstabGesetzt_)
        return p;
    return {(p.x() - massstab_.links) * skalaX(), (p.y() - massstab_.oben) * skalaY()};
}

std::optional<QPoint> BildCanvas::geraetepunkt(QPointF p) const
{
    if (!tauglich(p))
        return std::nullopt;
    const QPointF g = nachGeraet(p);
    return pixelPunkt(g.x(), g.y());
}

void BildCanvas::setzePixel(int x, int y, QRgb farbe)
{
    if (x >= 0 && y >= 0 && x < bild_.width() && y < bild_.height())
        reinterpret_cast<QRgb*>(bild_.scanLine(y))[x] = farbe;
}

void BildCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    if (!tauglich(von) || !tauglich(bis))
        return;
    QPointF a = nachGeraet(von), b = nachGeraet(bis);
    if (!tauglich(a) || !tauglich(b))
        return;
    if (strichbreite_ > 1) {
        QPainter p(&bild_);
        p.setPen(QPen(c, strichbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(std::round(a.x()), std::round(a.y())), QPointF(std::round(b.x()), std::round(b.y())));
        emit geaendert();
        return;
    }
    // A line far outside is first cut to a box around the picture; its end
    // then lies outside anyway, so painting the cut end changes nothing.
    const QRectF nah(-2000, -2000, bild_.width() + 4000.0, bild_.height() + 4000.0);
    bool endeMalen = false;
    if (!nah.contains(a) || !nah.contains(b)) {
        if (!schneideZu(a, b, QRectF(-2, -2, bild_.width() + 4.0, bild_.height() + 4.0)))
            return;
        endeMalen = true;
    }
    const int x0 = int(std::lround(a.x())), y0 = int(std::lround(a.y()));
    const int x1 = int(std::lround(b.x())), y1 = int(std::lround(b.y()));
    const QRgb rgb = c.rgb();
    // Steps along the longer axis; the other coordinate is rounded to the
    // nearest pixel, a tie towards the start, so that a stroke stays within
    // the columns and rows of its two ends' cell. The end point itself stays
    // unpainted, as on every picture.
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    auto versatz = [n](long long t, long long d) {
        const long long a = t * std::llabs(d);
        const long long k = (2 * a + n - 1) / (2 * n);
        return d < 0 ? -k : k;
    };
    for (long long t = 0; t < n; ++t) {
        if (std::llabs(dx) >= std::llabs(dy))
            setzePixel(int(x0 + (dx < 0 ? -t : t)), int(y0 + versatz(t, dy)), rgb);
        else
            setzePixel(int(x0 + versatz(t, dx)), int(y0 + (dy < 0 ? -t : t)), rgb);
    }
    if (endeMalen)
        setzePixel(x1, y1, rgb);
    emit geaendert();
}

void BildCanvas::punkt(QPointF p, const QColor& c)
{
    const auto g = geraetepunkt(p);
    if (!g)
        return;
    if (strichbreite_ <= 1) {
        setzePixel(g->x(), g->y(), c.rgb());
    } else {
        QPainter m(&bild_);
        m.setPen(Qt::NoPen);
        m.setBrush(c);
        const double r = strichbreite_ / 2.0;
        m.drawEllipse(QPointF(*g), r, r);
    }
    emit geaendert();
}

void BildCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    const auto ga = geraetepunkt(a), gb = geraetepunkt(b);
    if (!ga || !gb)
        return;
    const QRect r = QRect(*ga, *gb).normalized();
    QPainter m(&bild_);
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
    emit geaendert();
}

void BildCanvas::kreis(QPointF mitte, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    const auto g = geraetepunkt(mitte);
    const double rx = radius * skalaX(), ry = radius * std::fabs(skalaX());
    if (!g || !pixelTauglich(rx))
        return;
    QPainter m(&bild_);
    m.setPen(QPen(c, strichbreite_));
    m.setBrush(fuellung ? QBrush(*fuellung) : QBrush(Qt::NoBrush));
    m.drawEllipse(QPointF(*g), std::fabs(rx), ry);
    emit geaendert();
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
    QPainter m(&bild_);
    m.setPen(QPen(c, strichbreite_));
    m.setBrush(c);
    m.drawPolygon(poly);
    emit geaendert();
}

void BildCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    const auto g = geraetepunkt(pos);
    if (!g || s.isEmpty())
        return;
    QPainter m(&bild_);
    m.setFont(qtSchrift(f, 96.0 / 72.0));
    m.setPen(c);
    m.drawText(QRect(*g, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
    emit geaendert();
}

void BildCanvas::loeschen()
{
    bild_.fill(hintergrundfarbe_);
    if (!hintergrund_.isNull()) {
        QPainter m(&bild_);
        m.drawImage(0, 0, hintergrund_);
    }
    emit geaendert();
}

std::optional<QColor> BildCanvas::pixelLesen(QPointF p) const
{
    const auto g = geraetepunkt(p);
    if (!g || !bild_.rect().contains(*g))
        return std::nullopt;
    return QColor(bild_.pixel(*g));
}

// ---------------------------------------------------------------------------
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
    const QRectF papier = drucker_->paperRect(QPrinter::DevicePixel);
    const QRectF druckbar = drucker_->pageRect(QPrinter::DevicePixel);
    // The painter's origin is the printable area unless the printer is set
    // to full page.
    seite_ = drucker_->fullPage() ? papier : papier.translated(-druckbar.topLeft());
    const QRectF mm = drucker_->paperRect(QPrinter::Millimeter);
    breiteCm_ = mm.width() / 10;
    hoeheCm_ = mm.height() / 10;
    massstab_ = {seite_.left(), seite_.top(), seite_.right(), seite_.bottom()};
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

void DruckerCanvas::stift(const QColor& c)
{
    // The printer's line includes its end point.
    maler_->setPen(QPen(c, strichbreite_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler_->setBrush(Qt::NoBrush);
}

void DruckerCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    if (!maler_ || !tauglich(von) || !tauglich(bis))
        return;
    const QPointF a = nachGeraet(von), b = nachGeraet(bis);
    if (!tauglich(a) || !tauglich(b))
        return;
    stift(c);
    if (a == b)
        maler_->drawPoint(a);
    else
        maler_->drawLine(a, b);
}

void DruckerCanvas::punkt(QPointF p, const QColor& c)
{
    if (!maler_ || !tauglich(p))
        return;
    stift(c);
    maler_->drawPoint(nachGeraet(p));
}

void DruckerCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    if (!maler_ || !tauglich(a) || !tauglich(b))
        return;
    const QRectF r = QRectF(nachGeraet(a), nachGeraet(b)).normalized();
    if (gefuellt) {
        maler_->fillRect(r, c);
    } else {
        stift(c);
        maler_->drawRect(r);
    }
}

void DruckerCanvas::kreis(QPointF mitte, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    const double rx = std::fabs(radius * skalaX());
    if (!maler_ || !tauglich(mitte) || !pixelTauglich(rx))
        return;
    stift(c);
    maler_->setBrush(fuellung ? QBrush(*fuellung) : QBrush(Qt::NoBrush));
    maler_->drawEllipse(nachGeraet(mitte), rx, rx);
}

void DruckerCanvas::flaeche(const QVector<QPointF>& punkte, const QColor& c)
{
    if (!maler_)
        return;
    QPolygonF poly;
    for (const QPointF& p : punkte) {
        if (!tauglich(p))
            return;
        poly << nachGeraet(p);
    }
    stift(c);
    maler_->setBrush(c);
    maler_->drawPolygon(poly);
}

void DruckerCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    if (!maler_ || !tauglich(pos) || s.isEmpty())
        return;
    const QPaintDevice* d = maler_->device();
    const double pixelProPunkt = (d && d->logicalDpiY() > 0) ? d->logicalDpiY() / 72.0 : 96.0 / 72.0;
    maler_->setFont(qtSchrift(f, pixelProPunkt));
    maler_->setPen(c);
    const QPointF g = nachGeraet(pos);
    maler_->drawText(QRectF(g, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

// ---------------------------------------------------------------------------
void AufzeichnungsCanvas::massstabSetzen(const Massstab& m)
{
    Canvas::massstabSetzen(m);
    Eintrag e{Art::Massstab};
    e.massstab = m;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    if (!tauglich(von) || !tauglich(bis))
        return;
    Eintrag e{Art::Linie};
    e.a = von;
    e.b = bis;
    e.farbe = c;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::punkt(QPointF p, const QColor& c)
{
    if (!tauglich(p))
        return;
    Eintrag e{Art::Punkt};
    e.a = p;
    e.farbe = c;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    if (!tauglich(a) || !tauglich(b))
        return;
    Eintrag e{Art::Rechteck};
    e.a = a;
    e.b = b;
    e.farbe = c;
    e.gefuellt = gefuellt;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    if (!tauglich(m) || !pixelTauglich(radius))
        return;
    Eintrag e{Art::Kreis};
    e.a = m;
    e.radius = radius;
    e.farbe = c;
    e.gefuellt = fuellung.has_value();
    if (fuellung)
        e.fuellung = *fuellung;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::flaeche(const QVector<QPointF>& punkte, const QColor& c)
{
    for (const QPointF& p : punkte)
        if (!tauglich(p))
            return;
    Eintrag e{Art::Flaeche};
    e.punkte = punkte;
    e.farbe = c;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    if (!tauglich(pos))
        return;
    Eintrag e{Art::Text};
    e.a = pos;
    e.text = s;
    e.schrift = f;
    e.farbe = c;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::loeschen()
{
    Eintrag e{Art::Loeschen};
    e.farbe = hintergrundfarbe_;
    eintraege_.push_back(e);
}

std::vector<AufzeichnungsCanvas::Eintrag> AufzeichnungsCanvas::nur(Art art) const
{
    std::vector<Eintrag> r;
    for (const Eintrag& e : eintraege_)
        if (e.art == art)
            r.push_back(e);
    return r;
}

} // namespace kx
