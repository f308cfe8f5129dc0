#pragma once
// The points of an interpolation record, packed into one text (field 19):
// 20 characters per point, the x value in characters 1 to 9 and the y value
// in characters 11 to 19 of its slot, both written with a decimal point.
#include <QString>

#include <array>
#include <optional>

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

} // namespace kx
