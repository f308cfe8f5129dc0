/*
 * A curve segment for the printer: druckstrecke decides whether and where the segment is drawn,
 * and druckstreckeZeichnen draws that line on a Canvas. Whether a segment is cut through
 * rahmenSchneiden or tested against the frame's band depends on its vertical extent.
 */
#include "curves/Druckstrecke.h"

#include "render/Canvas.h"
#include "render/Kurve.h"

#include <cmath>

namespace kx {

std::optional<QLineF> druckstrecke(QPointF von, QPointF bis, int ey, double schnittGrenze, double druckGrenze,
                                   double versatz)
{
    const double dy = std::fabs(bis.y() - von.y());
    // A segment that is too wide or too tall is dropped whole.
    if (std::fabs(bis.x() - von.x()) >= 45 || dy >= druckGrenze)
        return std::nullopt;
    Kurvenregeln r;
    r.faktor = 15;
    std::optional<Kurvenstueck> k;
    // A short segment is handed to rahmenSchneiden with factor 15, and it is dropped if no piece
    // comes back.
    if (dy < schnittGrenze) {
        k = rahmenSchneiden(r, von, bis, ey);
    } else {
        // For ey = 0 the band is (450, 6750); for ey = 1 it is (0, 7200). Both ends must lie
        // strictly inside it.
        const double oben = 15 * (30 - 30.0 * ey), unten = 15 * (450 + 30.0 * ey);
        auto innen = [&](double y) { return y > oben && y < unten; };
        if (innen(von.y()) && innen(bis.y()))
            k = Kurvenstueck{von, bis};
    }
    if (!k)
        return std::nullopt;
    // The offset shifts both ends in x only.
    return QLineF(k->von + QPointF(versatz, 0), k->bis + QPointF(versatz, 0));
}

void druckstreckeZeichnen(Canvas& c, QPointF von, QPointF bis, int ey, double schnittGrenze, double druckGrenze,
                          double versatz, const QColor& farbe)
{
    if (const auto l = druckstrecke(von, bis, ey, schnittGrenze, druckGrenze, versatz))
        c.linie(l->p1(), l->p2(), farbe);
}

} // namespace kx
