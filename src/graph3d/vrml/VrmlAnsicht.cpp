#include "VrmlAnsicht.h"

#include <QMouseEvent>
#include <QPainter>

namespace vrml {

VrmlAnsicht::VrmlAnsicht(Szene szene, QWidget* parent)
    : QWidget(parent), sicht_(std::make_unique<VrmlSicht>(std::move(szene)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
}

VrmlAnsicht::~VrmlAnsicht() = default;

QImage VrmlAnsicht::bild()
{
    return sicht_->bild(size());
}

void VrmlAnsicht::blickpunktWaehlen(int i)
{
    if (!sicht_->blickpunktWaehlen(i))
        return;
    update();
    emit blickpunktGewechselt(i);
}

void VrmlAnsicht::paintEvent(QPaintEvent*)
{
    // Drawn at the device's pixel size, so that lines stay one pixel wide.
    const qreal dpr = devicePixelRatioF();
    QImage b = sicht_->bild(QSize(qRound(width() * dpr), qRound(height() * dpr)));
    QPainter p(this);
    if (b.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    b.setDevicePixelRatio(dpr);
    p.drawImage(QPointF(0, 0), b);
}

void VrmlAnsicht::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    sicht_->ziehenBeginnen(e->position().toPoint(), size());
}

void VrmlAnsicht::mouseMoveEvent(QMouseEvent* e)
{
    if (!sicht_->zieht())
        return QWidget::mouseMoveEvent(e);
    sicht_->ziehen(e->position().toPoint());
    update();
}

void VrmlAnsicht::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !sicht_->zieht())
        return QWidget::mouseReleaseEvent(e);
    sicht_->ziehen(e->position().toPoint());
    sicht_->ziehenBeenden();
    update();
}

} // namespace vrml
