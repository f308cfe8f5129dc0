#include "sheets/Punktfeld.h"

#include "common/Zahlformat.h"

#include <cmath>

namespace kx {

std::optional<Punktfeld> punktfeldLesen(const QString& gepackt, int n)
{
    if (n < 1 || n > Punktfeld::maxPunkte)
        return std::nullopt;
    // Point n's y value starts at character 20*(n-1) + 11.
    if (gepackt.size() < 20 * (n - 1) + 11)
        return std::nullopt;
    Punktfeld p;
    p.n = n;
    for (int i = 1; i <= n; ++i) {
        const int slot = 20 * (i - 1);
        const double x = zahlLesenPunkt(gepackt.mid(slot, 9));
        const double y = zahlLesenPunkt(gepackt.mid(slot + 10, 9));
        if (!std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        p.x[size_t(i)] = x;
        p.y[size_t(i)] = y;
    }
    return p;
}

} // namespace kx
