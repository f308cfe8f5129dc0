#pragma once
// The view of a VRML scene as a widget: paints the painter's picture, turns
// the scene while the left mouse button drags, and switches viewpoints. The
// host (the viewer's window, later the construction kit and the model
// galleries) builds its own viewpoint menu from blickpunkte().
#include "VrmlSicht.h"

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vrml {

class VrmlAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit VrmlAnsicht(Szene szene, QWidget* parent = nullptr);
    ~VrmlAnsicht() override;

    QStringList blickpunkte() const { return sicht_->blickpunkte(); }
    int blickpunkt() const { return sicht_->blickpunkt(); }
    // The model behind the view; waits for a frame being drawn first.
    VrmlSicht& sicht();
    const VrmlSicht& sicht() const;

    // Shows another scene in place of the current one, from its first
    // viewpoint (what was turned by dragging starts afresh).
    void szeneSetzen(Szene szene);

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
    // Changes the model now, or after the frame being drawn when there is one.
    void aendern(std::function<void(VrmlSicht&)> schritt);
    // Waits for the frame being drawn and applies what waited for it.
    void warten() const;
    void bildFertig();

    std::unique_ptr<VrmlSicht> sicht_;
    // Frames are drawn off the GUI thread; while one is drawn the model is
    // left alone and changes queue up behind it.
    mutable QFutureWatcher<QImage> arbeit_;
    mutable std::vector<std::function<void(VrmlSicht&)>> ausstehend_;
    mutable bool veraltet_ = true; // the model changed since the last frame began
    QImage letztes_;
    bool zieht_ = false;
};

} // namespace vrml
