#pragma once
// While the letters of an equation are counted, the function words of the
// term syntax must not count as letters: each one is hidden behind a single
// character above the ASCII letters and brought back afterwards.
#include <QString>

namespace kx {

// `gross` is the equation in upper case. Longer words are hidden before the
// words they contain (SINH before SIN); "E" and "PI" are hidden as well, so
// that the letter E is never taken for a variable.
QString funktionswoerterMaskieren(QString gross);
// Puts every hidden word back, in upper case.
QString funktionswoerterZurueck(QString maskiert);

} // namespace kx
