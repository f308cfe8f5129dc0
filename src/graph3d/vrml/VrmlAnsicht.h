#pragma once
// The view of a VRML scene as a widget: paints the painter's picture, turns
// the scene while the left mouse button drags, and switches viewpoints. The
// host (the viewer's window, later the construction kit and the model
// galleries) builds its own viewpoint menu from blickpunkte().
#include "VrmlSicht.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace vrml {

class VrmlAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit VrmlAnsicht(Szene szene, QWidget* parent = nullptr);
    ~VrmlAnsicht() override;

    QStringList blickpunkte() const { return sicht_->blickpunkte(); }
    int blickpunkt() const { return sicht_->blickpunkt(); }
    VrmlSicht& sicht() { return *sicht_; }
    const VrmlSicht& sicht() const { return *sicht_; }

    // The picture as painted at the widget's size.
    QImage bild();

    QSize sizeHint() const override { return {600, 600}; }

public slots:
    void blickpunktWaehlen(int i);

signals:
    void blickpunktGewechselt(int i);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::unique_ptr<VrmlSicht> sicht_;
};

} // namespace vrml
