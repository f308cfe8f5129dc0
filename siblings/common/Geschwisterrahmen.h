#pragma once
// The frame of a sibling program of the file exchange: it finds its task in
// the current folder and leaves its answers there.
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace geschwister {

// The largest task file read; a larger one counts as unreadable.
inline constexpr qint64 kHoechsteAufgabe = 64 * 1024;

// Reads the task file of the current folder as cp1252 lines (CR LF or LF).
// False when it is missing, unreadable or too large.
bool aufgabeLesen(const QString& datei, std::vector<std::string>& zeilen);

// Writes the answers in the order given, each as one CR LF line into its
// file, each written whole to a temporary file and then renamed into place,
// so a poller never sees half an answer. Line breaks inside an answer become
// blanks, and an answer never starts with the waiting mark's "XXX". Every
// answer is written even when an earlier one fails; false when any failed.
bool antwortenSchreiben(const std::vector<std::pair<QString, std::string>>& antworten);

// Writes an answer of several lines into one file the same way: each line
// ended by CR LF, line breaks inside a line made blanks, no "XXX" at the
// start, the file written whole and then renamed into place.
bool antwortZeilenSchreiben(const QString& datei, std::vector<std::string> zeilen);

} // namespace geschwister
