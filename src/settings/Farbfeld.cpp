/*
 * A framed, sunken colour box that paints its stored Farbe as its window background and emits
 * geklickt on a left press, plus a helper that sets one palette role of any widget.
 */
#include "settings/Farbfeld.h"

#include <QMouseEvent>

namespace kx {

Farbfeld::Farbfeld(QWidget* eltern) : QFrame(eltern)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    // Pushes the initial farbe_ into the palette, so the shown colour matches farbe() from the
    // start.
    farbeSetzen(farbe_);
}

void Farbfeld::farbeSetzen(const Farbe& f)
{
    farbe_ = f;
    QPalette p = palette();
    p.setColor(QPalette::Window, f.farbe());
    setPalette(p);
    update();
}

void Farbfeld::mousePressEvent(QMouseEvent* e)
{
    QFrame::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit geklickt();
}

void hintergrundSetzen(QWidget* w, QPalette::ColorRole rolle, const Farbe& f)
{
    QPalette p = w->palette();
    p.setColor(rolle, f.farbe());
    w->setPalette(p);
}

} // namespace kx
