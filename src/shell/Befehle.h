#pragma once
// The commands of the menus and the icon bar: opening windows, starting
// sibling programs, opening shipped pages.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kx {

struct Menuepunkt;

// Loads the window if needed, shows it and brings it to the front; then the
// named control (if any) gets the focus. False for an unknown window.
bool fensterZeigen(const QString& name, const QString& fokus = QString());
// The same, and the window gets the focus (its own focus control, then the
// named one).
bool fensterAktivieren(const QString& name, const QString& fokus = QString());

// Starts a sibling program by the name the menus use. "calc.exe" starts the
// first calculator found among the common ones; "lexiva.exe" (the formula
// tables) is looked for in the work folder first, then beside the program
// and on PATH; every other name goes to the launcher. A program that is not
// there is not started, and nothing is said.
bool menueProgrammStarten(const QString& name, const QStringList& argumente = {});
// The same for a command the user gave: a program that is not there, or that
// does not start, is said in a message (over the main window when no window
// is named).
bool programmStartenOderMelden(const QString& name, const QStringList& argumente = {}, QWidget* eltern = nullptr);
// The calculators tried for "calc.exe", in order.
QStringList rechnerKandidaten();

// A page shipped in the work folder ("animation/animationableitung.htm",
// "HTML/handbuch.htm"), each part of the path matched whatever its case; ""
// when it is not there.
QString mitgelieferteSeite(const QString& relativerPfad);
// Opens a shipped page with the system's default program; a missing page
// does nothing.
bool seiteOeffnen(const QString& relativerPfad);
// The same for a command the user gave: a page that is missing, or that no
// program opens, is said in a message.
bool seiteOeffnenOderMelden(const QString& relativerPfad, QWidget* eltern = nullptr);
// A page of the product's web site: the page of that name in "online/".
bool webseiteOeffnen(const QString& seite);

// Opens a file with the system's default program (as the shipped pages).
bool dokumentOeffnen(const QString& pfad);
// Opens a new mail with that subject and no recipient in the user's mail
// program.
bool mailSchreiben(const QString& betreff);
// The same for a button: when no program takes the mail, a message says so.
bool mailSchreibenOderMelden(const QString& betreff, QWidget* eltern = nullptr);

// How a page (its path) or a new mail (its "mailto:" address) reaches the
// system; tests put a recorder here. An empty function restores the default
// (dateiOeffnen, adresseOeffnen).
void setzeSeitenOeffner(std::function<bool(const QString& pfad)> oeffner);

// Runs the action of a menu row (windows, programs, pages, help).
void menuepunktAusfuehren(const Menuepunkt& p);

} // namespace kx
