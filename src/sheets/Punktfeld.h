#pragma once
// The points of an interpolation record, packed into one text (field 19):
// 20 characters per point, the x value in characters 1 to 9 and the y value
// in characters 11 to 19 of its slot, both written with a decimal point.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kx {

struct Punktfeld {
    // The value lists of the interpolation renderers, indices 0 to 120;
    // only 1 to n are filled, the rest stay 0.
    static constexpr int maxPunkte = 120;
    std::array<double, maxPunkte + 1> x{};
    std::array<double, maxPunkte + 1> y{};
    int n = 0;
};

// Unpacks n points from the packed text. Each value is read as the leading
// number with a decimal point (a slot of blanks reads as 0). Nothing comes
// back when n lies outside 1 to 120, when the text is too short to hold the
// start of point n's y value, or when a value is not finite: such a record
// draws nothing.
std::optional<Punktfeld> punktfeldLesen(const QString& gepackt, int n);

// The slots of a packed text; points beyond them are not packed.
inline constexpr int punktfeldPlaetze = 30;

// A value as it is packed: plain decimals with a point (a blank before a
// value that is not negative, no 0 before the point), rounded to fit nine
// characters, so 2/3 gives " .6666667" and 0.0000123 " .0000123". A value
// whose whole part cannot fit, or whose plain decimals would keep fewer of
// its digits, is written in exponent form (" 1.23E+08", " 1.23E-12",
// " 1.2E+100"), so it keeps its magnitude.
QString punktfeldZahl(double v);

// Packs the first n points (at most 30) into the 600 characters of field
// 19: the x value in characters 1 to 9 and the y value in characters 11 to
// 19 of each 20-character slot; the rest stays blank.
QString punktfeldPacken(const std::vector<double>& x, const std::vector<double>& y, int n);

} // namespace kx
