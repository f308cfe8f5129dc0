#pragma once
// Reading a number box of the linear-systems and matrix windows.
#include <QString>

namespace kx {

// The value of a box: a fraction of two numbers (1/2, -3/4, 2,5/3) counts as
// their quotient, so that a coefficient typed as a fraction is not taken for
// its numerator; anything else is its leading number, with a comma read as a
// point and blanks and tabs left out (3x is 3, an empty box 0). A fraction
// over 0, like a number beyond a double, gives no finite value.
double koeffizientLesen(QString text);

} // namespace kx
