/*
 * Draws a progress bar: a white widget filled with blue from the left edge, in proportion to a
 * part between 0 and 1.
 */
#include "analysis/Fortschrittsbalken.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kx {

Fortschrittsbalken::Fortschrittsbalken(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

int Fortschrittsbalken::breite(double anteil) const
{
    // Example: width 264 and part 0.5 give 132 pixels.
    return int(std::lround(anteil * width()));
}

void Fortschrittsbalken::setzen(double anteil)
{
    if (!std::isfinite(anteil))
        anteil = 0;
    anteil = std::clamp(anteil, 0.0, 1.0);
    // The widths are compared in pixels, so steps smaller than a pixel do not repaint. repaint
    // draws at once, which lets the bar move during a long computation that runs on the same
    // thread.
    const bool neu = breite(anteil) != breite(anteil_);
    anteil_ = anteil;
    if (neu && isVisible())
        repaint();
}

void Fortschrittsbalken::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, breite(anteil_), height()), QColor(0, 0, 255));
}

} // namespace kx
