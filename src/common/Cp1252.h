#pragma once
// Windows-1252 text: the 8-bit form of every file, exchange file and term.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// Every byte maps to one code point and back; the five unassigned codes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 and so on.
QString fromCp1252(std::string_view bytes);
// Characters outside the code page become '?'.
std::string toCp1252(const QString& text);
// True when every character of the text has a cp1252 byte.
bool isCp1252(const QString& text);
// The characters of a text that the code page cannot hold, each once, in the
// order they first occur, apart by blanks; empty when there are none.
QString nichtSpeicherbareZeichen(const QString& text);
// The same for any code page: the characters c for which hatByte(c) is false.
QString zeichenOhneByte(const QString& text, bool (*hatByte)(char32_t));

// Splits a file's bytes into lines; accepts CR LF and LF (and a lone CR).
// A final line end does not make an extra empty line.
std::vector<std::string> splitLines(std::string_view data);
// Joins lines, each ended by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Reads a whole file as cp1252 lines. False when it cannot be opened or holds
// more than a file without a bound of its own may (standardLesegrenze).
bool readLines(const QString& path, std::vector<std::string>& lines);
// Writes the lines (each ended by CR LF) whole through the safe writer
// (dateiSchreiben), so a failed write leaves the old file as it was. On
// failure, error holds the reason in the interface language.
bool writeLines(const QString& path, const std::vector<std::string>& lines, QString* error = nullptr);
// Same for raw bytes.
bool writeBytes(const QString& path, std::string_view bytes, QString* error = nullptr);

} // namespace kx
