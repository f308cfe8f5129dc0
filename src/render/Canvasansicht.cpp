/*
 * Shows a canvas's picture in a widget, repainting whenever the canvas signals a change, with an
 * overlay hook painted after the picture.
 */
#include "render/Canvasansicht.h"

#include <QPainter>

namespace kx {

Canvasansicht::Canvasansicht(BildCanvas* canvas, QWidget* eltern) : QWidget(eltern), canvas_(canvas)
{
    // Every paint fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (canvas_)
        connect(canvas_, &BildCanvas::geaendert, this, qOverload<>(&QWidget::update));
}

QImage Canvasansicht::kopierBild() const
{
    // If the canvas is destroyed, the guarded pointer becomes null and an empty image is returned.
    return canvas_ ? canvas_->bild() : QImage();
}

void Canvasansicht::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!canvas_) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    // Where the control is larger than the picture, the background colour.
    p.fillRect(rect(), canvas_->hintergrundfarbe());
    p.drawImage(0, 0, canvas_->bild());
    // Called last so the overlay lies above the picture.
    ueberzeichnen(p);
}

} // namespace kx
