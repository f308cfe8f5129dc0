#pragma once
// The writers of a double as text for what a program reads back: files,
// records, lines for the sibling programs, exports (SVG, VRML, TeX) and
// the system's own number settings. Only such code includes this header.
// A number a pupil reads on screen or paper is written by ergebnisText
// (Zahlformat.h), which takes a computed value and shows the digits its
// rounding holds; a number written into a term by termzahl (Termzahl.h).
#ifndef KX_DATEICODE
#error "Zahlschrift.h is for the code that writes files and lines for programs (cmake/Dateicode.cmake)"
#endif
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

// Formats v by a pattern such as "##0.00", "#000.00", "####.00", "##0.0##",
// "###0.0#####", "#0.0#", "####0.0##", "###0.000", "0.00", "0" ('0' a digit
// always written, '#' a digit written only when significant, '.' the decimal
// separator). The separator is the one of QLocale() unless forcePoint is set.
// Halves round away from zero on the value reduced to 15 significant digits.
QString formatMuster(double v, std::string_view muster, bool forcePoint = false);
// formatMuster(v, "####0." and nachkomma zeros, true) without reading a
// pattern: at least one integer digit, a point and exactly nachkomma decimals.
QString festkommaText(double v, int nachkomma);
// Whether |v| rounds to 0 at nachkomma decimals as the patterns round (on the
// value reduced to 15 significant digits); false for a value that is not
// finite.
bool rundetZuNull(double v, int nachkomma);
// With a forced point as a byte string, for export texts of patterns that
// hold no letters beyond ASCII (fast: no QString in between).
std::string formatMusterAscii(double v, std::string_view muster);
// The same as cp1252 bytes with a forced point, for export texts.
std::string formatMusterPunkt(double v, std::string_view muster);

// The plain number text of the system: a leading blank for non-negative
// numbers, no 0 before the point (0.5 -> " .5", -0.25 -> "-.25"), up to 15
// significant digits, exponent form from 1E15 up and below 1E-4
// (" 1E+15", " 1.5E-05").
std::string zahlText(double v);
// The same without exponent form, for numbers written into terms and into
// boxes that are read back: at most 15 significant digits and 15 decimals;
// a value that rounds to 0 gives " 0" (1.5E-05 -> " .000015").
std::string zahlTextDezimal(double v);
// Every digit of v in plain decimals with a point, no blank and no exponent:
// the shortest text that reads back as v (0.1 -> "0.1", 6.7E12 ->
// "6700000000000", -1E-20 -> "-0.00000000000000000001"). Nothing for a value
// that is no finite number.
std::optional<std::string> zahlTextAlleStellen(double v);
// The plain number text as the user reads numbers: the decimal separator of
// QLocale(), a 0 before it, no leading blank (0.5 -> "0,5" under German
// settings, -0.25 -> "-0,25", 1E+20 -> "1E+20").
QString Landesform(double v);

} // namespace kx
