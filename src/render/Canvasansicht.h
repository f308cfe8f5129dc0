#pragma once
// A control that shows the picture of a canvas and repaints when it changes.
// The canvas belongs to the caller; the control may outlive it.
#include "render/Canvas.h"
#include "shell/Bildquelle.h"

#include <QPointer>
#include <QWidget>

class QPainter;

namespace kx {

class Canvasansicht : public QWidget, public Bildquelle {
    Q_OBJECT
public:
    Canvasansicht(BildCanvas* canvas, QWidget* eltern);

    BildCanvas* canvas() const { return canvas_; }
    // The picture as drawn.
    QImage kopierBild() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Draws what lies over the picture (a marking band); nothing here.
    virtual void ueberzeichnen(QPainter&) {}

private:
    QPointer<BildCanvas> canvas_;
};

} // namespace kx
