#pragma once
// A plain colour box that reports a press of the left mouse button: the
// swatches and previews of the colour windows.
#include "shell/ShellZustand.h"

#include <QFrame>

namespace kx {

class Farbfeld : public QFrame {
    Q_OBJECT
public:
    explicit Farbfeld(QWidget* eltern = nullptr);

    void farbeSetzen(const Farbe& f);
    // The colour the box shows.
    Farbe farbe() const { return farbe_; }

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    Farbe farbe_;
};

// Gives the control w the colour f in the palette role rolle, e.g. the
// background of a display field.
void hintergrundSetzen(QWidget* w, QPalette::ColorRole rolle, const Farbe& f);

} // namespace kx
