#pragma once
// The parameter sets of the fractal window, kept in "Fraktale.txt": a count
// line (" N ") and one record of 87 fixed columns per set, Windows-1252.
//
// Columns (from 1): 1 the kind digit ("1" Julia, "2" Mandelbrot, "3" 3D),
// 2-19 the name, 20-38 and 40-58 the two values (3D: 20-28 r, 30-38 i, 40-48
// j, 50-58 k), 60-68 the iteration depth, 70-78 the zoom field; the rest is
// blank. A number wider than its field is written shorter as the same
// number; a text that cannot be (a long name) is refused before saving.
#include <QString>

#include <string>
#include <vector>

namespace kx {

inline constexpr int fraktalsatzLaenge = 87;
inline constexpr int fraktalSaetzeMax = 500;

// What a set holds. For kinds 1 and 2 only werte[0] and werte[1] count.
struct Fraktalsatz {
    int art = 1;
    QString name;
    QString werte[4];
    QString tiefe;
    QString zoomfeld;
};

// Why the set cannot be kept in its record: a name longer than its field,
// or a value that is wider than its field and no number that a shorter form
// could say. Empty when it fits (after the shortening of fraktalsatzBauen).
QString fraktalsatzPasstNicht(const Fraktalsatz& s, bool englisch);
// The record of a set (the depth and the zoom field lose their blanks). A
// number wider than its field is written in exponent form with fewer
// digits (zahlKuerzen), never cut into another number.
std::string fraktalsatzBauen(const Fraktalsatz& s);
// The text of columns von..bis (from 1) of a record, as it stands (a short
// record reads as if filled with blanks).
QString fraktalSpalten(const std::string& satz, int von, int bis);
// The kind digit of a record (0 when it is none of 1, 2, 3).
int fraktalArt(const std::string& satz);
// The name as the list shows it: columns 2-19 without blanks.
QString fraktalName(const std::string& satz);

// The sets in file order.
class Fraktaldatei {
public:
    static QString dateiname() { return QStringLiteral("Fraktale.txt"); }

    const std::vector<std::string>& saetze() const { return saetze_; }
    int anzahl() const { return int(saetze_.size()); }

    // Reads the file: the count (blanks skipped), then that many lines, but
    // no more than there are and at most 500. A missing file gives an empty
    // list and true; a file that cannot be read gives false, grund set, and
    // the list stays as it was. So does a file with lines beyond its count
    // (or no count before its lines), which a save would lose.
    bool lesen(const QString& pfad, QString* grund = nullptr);
    // Writes the count line and every record, whole or not at all.
    bool schreiben(const QString& pfad, QString* grund = nullptr) const;

    // Appends a set; false when 500 are kept already.
    bool anhaengen(const std::string& satz);
    // Removes the set at position i (from 0); false when there is none.
    bool entfernen(int i);

private:
    std::vector<std::string> saetze_;
};

// "Es können höchstens 500 Fraktale gespeichert werden." and its English form.
QString zuVieleFraktaleText(bool englisch);

} // namespace kx
