#pragma once
// The form of a result in a box that is also the input of the next step
// (the lengths and angles of the triangle windows, the vector results).
#include <QString>

namespace kx {

struct Ergebnisform {
    QString gezeigt;  // what the box shows
    QString ganz;     // the whole value, where gezeigt holds fewer digits; else empty
};

// v in the fixed-decimal form of muster ("0.00", "####0.0###") where that
// form keeps its digits: the value itself, or at least two significant
// digits of it (0,05 and 0,12 of 0,1234 with two decimals; 0,00 of 0,0077
// drops them). A value whose fixed form drops its digits is shown in the
// point form (" 7.7E-03"), which holds them all. A value that rounds to 0
// and is 0 shows as 0, not as -0,00. ganz is the point form of v whenever
// gezeigt reads back as another number, so that the box keeps the value.
Ergebnisform ergebnisform(double v, const char* muster);

} // namespace kx
