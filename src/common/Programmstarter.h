#pragma once
// Starting sibling programs and opening files with the default program.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kx {

// Finds a program by the name the system uses for it ("gradix6.exe",
// "vistrel"): the name without ".exe", in lower case, first in the program's
// own folder, then on PATH. Empty when there is none.
QString programmFinden(const QString& name);
// Starts it detached, with an argument list (never a shell) and the work
// folder as working directory. False when it is not found or does not start.
bool programmStarten(const QString& name, const QStringList& argumente = {});
// Opens a file with the system's default program (the browser for HTML).
bool dateiOeffnen(const QString& pfad);
// Opens an address (a "mailto:" address, a web address) with the program
// the system has for it.
bool adresseOeffnen(const QUrl& adresse);

} // namespace kx
