#pragma once
// The colour boxes of the fractal and plasma windows: a picture that shows
// one colour over its whole area.
#include "shell/ShellZustand.h"

#include <QPalette>
#include <QWidget>

namespace kx {

inline void faerben(QWidget* w, const Farbe& f)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, f.farbe());
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->update();
}

} // namespace kx
