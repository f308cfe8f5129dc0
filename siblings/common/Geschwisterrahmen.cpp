/*
 * Reads a sibling program's task file only after a check of its size, and writes answer lines
 * after removing line breaks and a leading "XXX". antwortenSchreiben writes each single answer
 * through antwortZeilenSchreiben.
 */
#include "Geschwisterrahmen.h"

#include "common/Cp1252.h"

#include <QFileInfo>

namespace geschwister {

bool aufgabeLesen(const QString& datei, std::vector<std::string>& zeilen)
{
    const QFileInfo info(datei);
    // A missing path, a folder, or a file over 64 KiB is refused before any byte is read.
    if (!info.isFile() || info.size() > kHoechsteAufgabe)
        return false;
    return kx::readLines(datei, zeilen);
}

bool antwortZeilenSchreiben(const QString& datei, std::vector<std::string> zeilen)
{
    for (std::string& zeile : zeilen)
        for (char& c : zeile)
            if (c == '\r' || c == '\n')
                c = ' ';
    // Only the first line is checked. A blank put before it keeps an answer from starting with the
    // waiting mark.
    if (!zeilen.empty() && zeilen.front().compare(0, 3, "XXX") == 0)
        zeilen.front().insert(0, 1, ' ');
    return kx::writeLines(datei, zeilen);
}

bool antwortenSchreiben(const std::vector<std::pair<QString, std::string>>& antworten)
{
    bool alle = true;
    for (const auto& [datei, antwort] : antworten)
        alle = antwortZeilenSchreiben(datei, {antwort}) && alle;
    return alle;
}

} // namespace geschwister
