#pragma once
// Code page 437 text: the 8-bit form of the formula collection. Every byte
// maps to one character and back; the bytes below 32 and 127 stay control
// characters, so line ends keep their meaning.
#include <QString>
#include <string>
#include <string_view>

namespace kx {

// The character of each byte; 225 is read as the Greek beta, as the formula
// collection uses it.
QString fromCp437(std::string_view bytes);
// Characters without a byte become '?'; so does the sharp s, whose byte 225
// is the beta's here.
std::string toCp437(const QString& text);
// The characters of a text that have no byte here, each once, in the order
// they first occur, apart by blanks; empty when there are none.
QString nichtSpeicherbareZeichen437(const QString& text);

} // namespace kx
