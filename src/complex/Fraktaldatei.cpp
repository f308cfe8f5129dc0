/*
 * Builds, checks and reads the fixed-column records of fractal parameter sets, and keeps the list
 * of records for the file. fraktalsatzPasstNicht measures each field with the same feldText that
 * fraktalsatzBauen writes with, so a set it accepts fills its columns without being cut.
 * Fraktaldatei::lesen checks the count line and every line after the counted records before it
 * replaces the list. anhaengen and entfernen change only the list in memory, and schreiben writes
 * the count line followed by the records.
 */
#include "complex/Fraktaldatei.h"

#include "analysis/Funktionsfenster.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// A field's text: a number wider than the field in a shorter form of it,
// which reads back as a number (never rounded past the largest one).
std::string feldText(int breite, const QString& text)
{
    // zahlKuerzen gets the test "fits into breite bytes in Windows-1252". The text it returns can
    // still be wider, and fraktalsatzPasstNicht reports that case.
    return toCp1252(
        zahlKuerzen(text, [breite](const QString& t) { return toCp1252(t).size() <= size_t(breite); }));
}

// Writes text into the record from column von (from 1), at most breite bytes.
void feldSetzen(std::string& satz, int von, int breite, const QString& text)
{
    const std::string b = feldText(breite, text);
    // At most breite bytes replace exactly as many bytes from index von - 1, so the record keeps
    // its length. For example, von = 20 with breite = 19 covers indices 19 to 37.
    const std::size_t n = std::min<std::size_t>(b.size(), std::size_t(breite));
    satz.replace(std::size_t(von - 1), n, b, 0, n);
}

} // namespace

QString fraktalsatzPasstNicht(const Fraktalsatz& s, bool englisch)
{
    // The limit counts Windows-1252 bytes, the 18 columns from 2 to 19.
    if (toCp1252(s.name).size() > 18)
        return englisch ? QStringLiteral("The name %1 is longer than 18 characters.").arg(s.name)
                        : QStringLiteral("Der Name %1 ist länger als 18 Zeichen.").arg(s.name);
    std::vector<std::pair<QString, int>> felder;
    // Kind 3 keeps four values of 9 columns each. Any other kind keeps only the first two values,
    // 19 columns each, as fraktalsatzBauen does.
    if (s.art == 3)
        for (const QString& w : s.werte)
            felder.emplace_back(w, 9);
    else
        felder = {{s.werte[0], 19}, {s.werte[1], 19}};
    // The depth and the zoom field lose their blanks here, exactly as when the record is built, so
    // the measured text is the written text.
    felder.emplace_back(ohneLeerzeichen(s.tiefe), 9);
    felder.emplace_back(ohneLeerzeichen(s.zoomfeld), 9);
    for (const auto& [text, breite] : felder)
        if (feldText(breite, text).size() > size_t(breite))
            return englisch ? QStringLiteral("The value %1 is longer than %2 characters.").arg(text).arg(breite)
                            : QStringLiteral("Der Wert %1 ist länger als %2 Zeichen.").arg(text).arg(breite);
    return {};
}

std::string fraktalsatzBauen(const Fraktalsatz& s)
{
    std::string satz(fraktalsatzLaenge, ' ');
    // Any kind outside 1 to 3 is clamped: 0 writes "1" and 5 writes "3".
    satz[0] = char('0' + std::clamp(s.art, 1, 3));
    feldSetzen(satz, 2, 18, s.name);
    if (s.art == 3) {
        feldSetzen(satz, 20, 9, s.werte[0]);
        feldSetzen(satz, 30, 9, s.werte[1]);
        feldSetzen(satz, 40, 9, s.werte[2]);
        feldSetzen(satz, 50, 9, s.werte[3]);
    } else {
        feldSetzen(satz, 20, 19, s.werte[0]);
        feldSetzen(satz, 40, 19, s.werte[1]);
    }
    feldSetzen(satz, 60, 9, ohneLeerzeichen(s.tiefe));
    feldSetzen(satz, 70, 9, ohneLeerzeichen(s.zoomfeld));
    return satz;
}

QString fraktalSpalten(const std::string& satz, int von, int bis)
{
    // Columns past the end of the record stay blank. For example, columns 2 to 19 always give 18
    // characters.
    std::string teil(std::size_t(bis - von + 1), ' ');
    for (int i = von; i <= bis; ++i)
        if (std::size_t(i - 1) < satz.size())
            teil[std::size_t(i - von)] = satz[std::size_t(i - 1)];
    return fromCp1252(teil);
}

int fraktalArt(const std::string& satz)
{
    // An empty record or any other first character gives kind 0.
    if (satz.empty() || satz[0] < '1' || satz[0] > '3')
        return 0;
    return satz[0] - '0';
}

QString fraktalName(const std::string& satz)
{
    return ohneLeerzeichen(fraktalSpalten(satz, 2, 19));
}

bool Fraktaldatei::lesen(const QString& pfad, QString* grund)
{
    const QFileInfo fi(pfad);
    // A missing file is not an error: the list becomes empty.
    if (!fi.exists()) {
        saetze_.clear();
        return true;
    }
    std::vector<std::string> zeilen;
    Lesegrenze grenze;
    const Dateigrund g = zeilenLesen(pfad, grenze, zeilen);
    if (g != Dateigrund::Keiner) {
        if (grund)
            *grund = dateigrundText(g);
        return false;
    }
    std::vector<std::string> neu;
    if (!zeilen.empty()) {
        // The count is read only when the first non-blank character is a digit. Otherwise it
        // counts as 0, and every later non-blank line makes the file count as damaged.
        const std::string_view kopf(zeilen[0]);
        const std::size_t erstes = kopf.find_first_not_of(' ');
        const bool hatZahl = erstes != std::string_view::npos && kopf[erstes] >= '0' && kopf[erstes] <= '9';
        const double zahl = hatZahl ? zahlLesenPunkt(kopf) : 0.0;
        const double verfuegbar = double(zeilen.size() - 1);
        // The count is floored and limited to the lines that follow it. A count of 3.7 with two
        // record lines gives 2, and a non-finite count gives 0.
        const double n = std::min(std::isfinite(zahl) ? std::floor(zahl) : 0.0, verfuegbar);
        // More sets than the list holds: reading the first 500 would make the
        // next save or delete drop the others from the file.
        if (n > double(fraktalSaetzeMax)) {
            if (grund)
                *grund = dateigrundText(Dateigrund::ZuGross);
            return false;
        }
        // Sets beyond the count (or after a count line that holds none)
        // would be dropped from the file by the next save or delete.
        for (std::size_t i = std::size_t(n) + 1; i < zeilen.size(); ++i)
            if (zeilen[i].find_first_not_of(" \t\r") != std::string::npos) {
                if (grund)
                    *grund = dateigrundText(Dateigrund::Beschaedigt);
                return false;
            }
        for (int i = 1; i <= int(n); ++i)
            neu.push_back(zeilen[std::size_t(i)]);
    }
    // The list changes only here, after every check has passed, so each earlier false return
    // leaves it as it was.
    saetze_ = std::move(neu);
    return true;
}

bool Fraktaldatei::schreiben(const QString& pfad, QString* grund) const
{
    std::vector<std::string> zeilen;
    zeilen.reserve(saetze_.size() + 1);
    // The count line is the number between two blanks, such as " 12 ".
    zeilen.push_back(" " + std::to_string(saetze_.size()) + " ");
    zeilen.insert(zeilen.end(), saetze_.begin(), saetze_.end());
    return writeLines(pfad, zeilen, grund);
}

bool Fraktaldatei::anhaengen(const std::string& satz)
{
    // The limit stops the list from growing past what lesen accepts from a file.
    if (int(saetze_.size()) >= fraktalSaetzeMax)
        return false;
    saetze_.push_back(satz);
    return true;
}

bool Fraktaldatei::entfernen(int i)
{
    // Positions count from 0. A negative position, or one past the end, changes nothing.
    if (i < 0 || i >= int(saetze_.size()))
        return false;
    saetze_.erase(saetze_.begin() + i);
    return true;
}

QString zuVieleFraktaleText(bool englisch)
{
    return englisch ? QStringLiteral("At most 500 fractals can be stored.")
                    : QStringLiteral("Es können höchstens 500 Fraktale gespeichert werden.");
}

} // namespace kx
