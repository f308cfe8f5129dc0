#include "Geschwisterrahmen.h"

#include "common/Cp1252.h"

#include <QFileInfo>

namespace geschwister {

bool aufgabeLesen(const QString& datei, std::vector<std::string>& zeilen)
{
    const QFileInfo info(datei);
    if (!info.isFile() || info.size() > kHoechsteAufgabe)
        return false;
    return kx::readLines(datei, zeilen);
}

bool antwortenSchreiben(const std::vector<std::pair<QString, std::string>>& antworten)
{
    bool alle = true;
    for (const auto& [datei, antwort] : antworten) {
        std::string zeile = antwort;
        for (char& c : zeile)
            if (c == '\r' || c == '\n')
                c = ' ';
        if (zeile.compare(0, 3, "XXX") == 0)
            zeile.insert(0, " ");
        alle = kx::writeLines(datei, {zeile}) && alle;
    }
    return alle;
}

bool antwortzeilenSchreiben(const QString& datei, std::vector<std::string> zeilen)
{
    if (zeilen.empty())
        zeilen.emplace_back();
    for (std::string& zeile : zeilen)
        for (char& c : zeile)
            if (c == '\r' || c == '\n')
                c = ' ';
    if (zeilen.front().compare(0, 3, "XXX") == 0)
        zeilen.front().insert(0, " ");
    return kx::writeLines(datei, zeilen);
}

} // namespace geschwister
