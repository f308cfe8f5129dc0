#pragma once
// A function of two variables z = h(x, y) as the height pictures and the
// searches over the plane evaluate it: along lines of constant y or x.
#include <span>

namespace kx {

class Hoehenfunktion {
public:
    virtual ~Hoehenfunktion() = default;
    // The next values are taken along the line y = wert (xVariabel) or x = wert.
    virtual void linie(bool xVariabel, double wert) = 0;
    // The heights at the values of the running variable in v, in place; NaN
    // where the function has no value.
    virtual void werte(std::span<double> v) = 0;
};

} // namespace kx
