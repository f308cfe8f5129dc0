/*
 * Wraps the common number formatters, turning their std::string results into QString.
 */
#include "models3d/Skriptzahlen.h"

#include "common/Zahlschrift.h"

namespace kx {

QString skriptzahl(double v)
{
    return QString::fromStdString(zahlText(v));
}

QString skriptanteil(int hundertstel)
{
    // Divides by 100 first, so 40 hundredths is formatted as 0.4.
    return QString::fromStdString(formatMusterAscii(hundertstel / 100.0, "0.00"));
}

} // namespace kx
