#pragma once
// The numbers of an object line of the 3D kit's scene language, written as
// the script reader reads them back: plain decimals with a point.
#include <QString>

namespace kx {

// The plain number text of v with its leading blank (" .5", "-2", " 1E-05").
QString skriptzahl(double v);
// A bar's position in hundredths as a share with two decimals ("0.40").
QString skriptanteil(int hundertstel);

} // namespace kx
