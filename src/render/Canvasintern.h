#pragma once
// What the files of the canvases share among themselves; renderers include
// Canvas.h alone.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"

#include "common/Vektorzustand.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QPointF>
#include <QLineF>
#include <QPolygonF>

#include <optional>


namespace kx {

// Both coordinates of a user point usable (see pixelTauglich).
inline bool tauglich(QPointF p)
{
    return pixelTauglich(p.x()) && pixelTauglich(p.y());
}

// Both device ends of a line usable: numbers within fernGrenze (see
// Pixelmaler.h). Beyond it a cut to the picture or page would land anywhere.
bool endenTauglich(QPointF a, QPointF b);

// The box in device pixels where a line can leave ink on a surface (the
// picture or the page) drawn with a pen strichbreite pixels wide: the
// surface grown by the pen's width and two pixels.
QRectF tintenbereich(const QRectF& flaeche, int strichbreite);

// The judgement of a line by its device ends that the picture's wide pen and
// the page share: nothing where an end is not usable (endenTauglich) or the
// line passes wholly outside the box tinte (tintenbereich); the line as it
// is where both ends lie in the box unveraendert (which holds tinte), else
// the part of it in tinte. What a cut leaves out could leave no ink.
std::optional<QLineF> tintenStrecke(QPointF a, QPointF b, const QRectF& tinte, const QRectF& unveraendert);

// The polygon cut to the box (Sutherland-Hodgman): inside the box it fills
// what the polygon fills, by either fill rule; its new edges run along the
// box's sides. Empty when nothing of it lies inside.
QPolygonF polygonImKasten(const QPolygonF& poly, const QRectF& box);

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

// The part of the text s, drawn left aligned from its top left corner ort in
// font on geraet, whose characters can reach the rectangle sichtbar: empty
// when it lies wholly beyond; a line running out of it to the right without
// the characters that start beyond its edge (when the line's characters run
// left to right, so that each one stays in its place). What is laid out to
// find it grows with the part, not with the text.
QString sichtbarerTextteil(const QString& s, const QFont& font, const QPaintDevice* geraet, QPointF ort,
                           const QRectF& sichtbar);

} // namespace kx
