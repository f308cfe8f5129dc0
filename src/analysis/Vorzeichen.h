#pragma once
// The sign of a number as the searches and the drawings use it.

namespace kx {

// 1 above 0, -1 below 0, and 0 for 0 (and for a value that is not a number).
inline int vorzeichen(double v)
{
    return (v > 0) - (v < 0);
}

} // namespace kx
