#pragma once
// Value tables: the typed values of the numeric interpolation window (".INT")
// and of the statistics window (".WMS") as display lines, and their files.
//
// A file holds the count as number text (" 3 ") on its first line, then one
// display line of 59 characters per value: columns 1 to 30 the x text as
// typed with "," turned into ".", columns 31 to 59 the y text likewise (blank
// in a ".WMS" file). Lines end with CR LF.
#include "common/Rechenwert.h"

#include <QString>
#include <vector>

namespace kx {

// The most values a table holds.
inline constexpr int wertetabelleMax = 120;

struct Wertetabelle {
    std::vector<QString> zeilen;  // the display lines
    std::vector<double> x;
    std::vector<double> y;
    int anzahl() const { return int(zeilen.size()); }
};

// The display line of a typed pair: both texts with "," turned into ".",
// x in 30 characters with a blank before y, y in 29 (a wider number in
// fewer digits, any other text cut), padded with blanks to 59.
QString anzeigezeile(const QString& xText, const QString& yText);
// A value worked out from a typed constant term as it stands in a display
// line, and so in the file: its shortest decimal within the term's
// rounding, every digit in plain decimals with a point (0,1+0,2 is "0.3",
// 1,00001-1 is "0.00001"), so that the line reads back to that value.
QString zeilenwert(const Rechenwert& w);
// The values of a display line: the leading number of columns 1 to 30 and
// of columns 31 to 59 (0 where there is none).
double zeileX(const QString& zeile);
double zeileY(const QString& zeile);

// The file name of the name box: the text without a final extension,
// followed by endung (".INT" or ".WMS"); "" when no name is left.
QString wertedateiName(const QString& namensfeld, const QString& endung);

// Writes the table whole; on failure the old file stays and grund says why.
// A table with a character the file cannot hold is not written.
bool wertedateiSchreiben(const QString& pfad, const Wertetabelle& t, QString* grund = nullptr);
// Reads a table; false (and t unchanged) when the file cannot be read, is
// larger than a table can be, holds a count that is not a whole number from
// 0 to 120, or has fewer value lines than its count; grund then says why.
// A decimal comma in a line is turned into a point, as in a typed value.
bool wertedateiLesen(const QString& pfad, Wertetabelle& t, QString* grund = nullptr);

} // namespace kx
