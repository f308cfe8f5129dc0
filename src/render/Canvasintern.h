#pragma once
// What the files of the canvases share among themselves; renderers include
// Canvas.h alone.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"

#include <QFont>
#include <QPointF>

#include <numbers>

namespace kx {

// A whole turn, in radians.
inline constexpr double vollkreis = 2 * std::numbers::pi;

// Both coordinates of a user point usable (see pixelTauglich).
inline bool tauglich(QPointF p)
{
    return pixelTauglich(p.x()) && pixelTauglich(p.y());
}

// The font of a text on a device with pixelProPunkt pixels per point.
QFont qtSchrift(const Schrift& f, double pixelProPunkt);

} // namespace kx
