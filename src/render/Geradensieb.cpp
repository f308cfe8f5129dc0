#include "render/Geradensieb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx {

std::vector<QPointF> geradenSieben(std::span<const QPointF> zug, double toleranz)
{
    std::vector<QPointF> aus;
    if (zug.empty())
        return aus;
    aus.push_back(zug.front());
    constexpr double pi = std::numbers::pi;
    size_t i = 1;
    while (i < zug.size()) {
        const QPointF a = aus.back();
        // The directions from a whose ray passes within the tolerance of
        // every point since a, as angles about the first direction taken.
        bool gerichtet = false;
        double bezug = 0, unten = -pi, oben = pi, weiteste = 0;
        size_t letzter = i;
        for (size_t j = i; j < zug.size(); ++j) {
            const double dx = zug[j].x() - a.x(), dy = zug[j].y() - a.y();
            const double d = std::hypot(dx, dy);
            // A chain that turns back could leave a point beyond the line's end.
            if (d < weiteste)
                break;
            if (d > toleranz) {
                const double w = std::atan2(dy, dx);
                if (!gerichtet) {
                    gerichtet = true;
                    bezug = w;
                }
                const double relativ = std::remainder(w - bezug, 2 * pi);
                if (relativ < unten || relativ > oben)
                    break;
                const double halb = std::asin(toleranz / d);
                unten = std::max(unten, relativ - halb);
                oben = std::min(oben, relativ + halb);
            }
            weiteste = d;
            letzter = j;
        }
        aus.push_back(zug[letzter]);
        i = letzter + 1;
    }
    return aus;
}

} // namespace kx
