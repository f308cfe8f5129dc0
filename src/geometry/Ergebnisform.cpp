/*
 * Picks the text of a result box: the fixed form of muster when it reads back as v, or when |v|
 * reaches 10^(1 − decimals), keeping the point form in ganz; otherwise only the point form.
 */
#include "geometry/Ergebnisform.h"

#include "common/Zahlformat.h"

#include <cmath>
#include <cstring>

namespace kx {

Ergebnisform ergebnisform(double v, const char* muster)
{
    const QString punktform = QString::fromStdString(zahlText(v));
    if (!std::isfinite(v))
        return {punktform, {}};
    const char* punkt = std::strchr(muster, '.');
    const int nachkomma = punkt ? int(std::strlen(punkt + 1)) : 0;
    const QString fest = formatMuster(v == 0 ? 0.0 : v, muster);
    const double gelesen = zahlLesenKomma(fest);
    if (gelesen == v)
        return {fest, {}};
    // Two significant digits from 10^(1 - nachkomma) on.
    if (std::fabs(v) >= std::pow(10.0, 1 - nachkomma))
        return {fest, punktform};
    return {punktform, {}};
}

} // namespace kx
