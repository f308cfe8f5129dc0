#pragma once
// What the files of the canvases share among themselves; renderers include
// Canvas.h alone.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"

#include "common/Vektorzustand.h"

#include <QFont>
#include <QPainter>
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

// The painter of a canvas's pictures. Qt paints with the full width of the
// vector registers and leaves their upper halves in use, which makes the
// plain arithmetic after it (the chains and arcs of figures, the canvas's
// own pixel loops) many times slower: when it ends, this painter clears
// them, so the code after a canvas's painting need not know.
class Bildmaler : public QPainter {
public:
    using QPainter::QPainter;
    ~Bildmaler()
    {
        if (isActive())
            end();
        vektorzustandBereinigen();
    }
    Bildmaler(const Bildmaler&) = delete;
    Bildmaler& operator=(const Bildmaler&) = delete;
};

// The font of a text on a device with pixelProPunkt pixels per point.
QFont qtSchrift(const Schrift& f, double pixelProPunkt);

} // namespace kx
