/*
 * Shows a VrmlSicht in a widget while its frames are drawn on a worker thread. paintEvent starts a
 * frame when the model changed or the size differs, and meanwhile paints the last finished one.
 * While a frame runs the model is not touched: aendern queues changes, and warten or bildFertig
 * apply them once the frame is done. Every access to the model through sicht() or bild() waits for
 * the running frame first.
 */
#include "VrmlAnsicht.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace vrml {

VrmlAnsicht::VrmlAnsicht(Szene szene, QWidget* parent)
    : QWidget(parent), sicht_(std::make_unique<VrmlSicht>(std::move(szene)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
    connect(&arbeit_, &QFutureWatcher<QImage>::finished, this, &VrmlAnsicht::bildFertig);
}

VrmlAnsicht::~VrmlAnsicht()
{
    // The running frame reads the model through a raw pointer, so the widget waits before the
    // model is destroyed.
    arbeit_.waitForFinished();
}

void VrmlAnsicht::warten() const
{
    arbeit_.waitForFinished();
    if (ausstehend_.empty())
        return;
    for (auto& schritt : ausstehend_)
        schritt(*sicht_);
    ausstehend_.clear();
    // The applied steps changed the model, so the next paint starts a new frame.
    veraltet_ = true;
}

VrmlSicht& VrmlAnsicht::sicht()
{
    warten();
    return *sicht_;
}

const VrmlSicht& VrmlAnsicht::sicht() const
{
    warten();
    return *sicht_;
}

void VrmlAnsicht::aendern(std::function<void(VrmlSicht&)> schritt)
{
    if (arbeit_.isRunning()) {
        ausstehend_.push_back(std::move(schritt));
    } else {
        schritt(*sicht_);
        veraltet_ = true;
    }
    // update leads to paintEvent, which starts the frame that shows the change.
    update();
}

void VrmlAnsicht::szeneSetzen(Szene szene)
{
    // The frame being drawn reads the old model: wait for it, drop what
    // waited for the old one, then swap.
    arbeit_.waitForFinished();
    ausstehend_.clear();
    // A drag begun on the old scene ends here; moves are ignored until the next press.
    zieht_ = false;
    sicht_ = std::make_unique<VrmlSicht>(std::move(szene));
    veraltet_ = true;
    update();
}

QImage VrmlAnsicht::bild()
{
    warten();
    return sicht_->bild(size());
}

void VrmlAnsicht::blickpunktWaehlen(int i)
{
    if (i < 0 || i >= int(sicht_->szene().blickpunkte.size()))
        return;
    aendern([i](VrmlSicht& s) { s.blickpunktWaehlen(i); });
    emit blickpunktGewechselt(i);
}

void VrmlAnsicht::bildFertig()
{
    if (arbeit_.future().resultCount() > 0)
        letztes_ = arbeit_.result();
    // Applies the queued steps now; otherwise they would wait until the next access.
    if (!ausstehend_.empty())
        warten();
    update();
}

void VrmlAnsicht::paintEvent(QPaintEvent*)
{
    // Drawn at the device's pixel size, so that lines stay one pixel wide.
    const qreal dpr = devicePixelRatioF();
    // A widget of 300 by 200 at ratio 1.5 asks for a 450 by 300 frame.
    const QSize soll(qRound(width() * dpr), qRound(height() * dpr));
    if (!arbeit_.isRunning() && (veraltet_ || letztes_.size() != soll)) {
        veraltet_ = false;
        VrmlSicht* s = sicht_.get();
        // The pointer stays valid for the run because sicht_ is replaced or destroyed only after
        // waitForFinished.
        arbeit_.setFuture(QtConcurrent::run([s, soll] { return s->bild(soll); }));
    }
    // Until the frame is ready the one before stands in, stretched if need be.
    QPainter p(this);
    if (letztes_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.drawImage(QRectF(rect()), letztes_);
}

void VrmlAnsicht::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    zieht_ = true;
    const QPoint p = e->position().toPoint();
    const QSize g = size();
    aendern([p, g](VrmlSicht& s) { s.ziehenBeginnen(p, g); });
}

void VrmlAnsicht::mouseMoveEvent(QMouseEvent* e)
{
    if (!zieht_)
        return QWidget::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    aendern([p](VrmlSicht& s) { s.ziehen(p); });
}

void VrmlAnsicht::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !zieht_)
        return QWidget::mouseReleaseEvent(e);
    zieht_ = false;
    const QPoint p = e->position().toPoint();
    aendern([p](VrmlSicht& s) {
        s.ziehen(p);
        s.ziehenBeenden();
    });
}

} // namespace vrml
