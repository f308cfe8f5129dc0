#pragma once
// Building blocks of the small tool windows of function analysis: controls
// placed in twips, the back colours of input and result boxes, and the help
// topic while the window is active.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kx {

class Budgeteintrag;

struct Farbe;
struct Feldpolitik;

QLabel* werkzeugLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                      int hoehe = 285);
QLineEdit* werkzeugZeile(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe = 285);
// A multi-line result box (read-only).
QPlainTextEdit* werkzeugListe(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe);
QPushButton* werkzeugKnopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                           int hoehe = 375);
// The back colour of a box.
void feldfarbeSetzen(QWidget* feld, const Farbe& grund);
// A text with CR LF line ends shown in a multi-line box.
void listeSetzen(QPlainTextEdit* liste, const QString& text);
// When the user leaves a number box that the window reads as it is typed
// (Return, another control) while it does not read under the policy, a
// message names it. The window's buttons read the box again when pressed.
void tippzahlPruefen(QWidget* fenster, QLineEdit* box, const Feldpolitik& politik);

// The sheets 1 to 4 whose window is open and whose box in the sheet panel is
// ticked, in order; einBlattOffen tells whether any sheet window is open.
std::vector<int> offeneAngehakteBlaetter(bool& einBlattOffen);

// Enters a record of the kind into sheet s through eintrag, with the fields
// every tool record shares (3 the term, 4 the sheet's unit, 5 and 6 its
// origin shifts, 15 to 17 the colour) and those that weitere writes.
// Returns the new object, 0 when the sheet is full or has no room for it in
// its budget.
int werkzeugObjektAnhaengen(Budgeteintrag& eintrag, int s, const QString& art, const std::string& term,
                            const Farbe& farbe, const std::function<void(int k)>& weitere = {});

// The tool's work on every sheet whose window is open and that is ticked in
// the sheet panel: with the hourglass, its record entered through eintrag
// with the fields that felder(s, k) writes (werkzeugObjektAnhaengen; a full
// sheet and one without room in its budget are passed over), then
// werkzeug(s, k) for sheet s and the new object k, then the sheet's picture
// refreshed. False when no sheet window is open at all: the caller then
// computes its text alone.
bool aufOffenenBlaettern(Budgeteintrag& eintrag, const QString& art, const std::string& term, const Farbe& farbe,
                         const std::function<void(int s, int k)>& felder,
                         const std::function<void(int s, int k)>& werkzeug);

// The sheet's view as the renderers take it: scale (unit times zoom) and the
// origin (shift plus zoom shift plus offset), in grid units.
struct Blattsicht {
    double E = 1;
    double X0 = 0;
    double Y0 = 0;
};
Blattsicht blattsicht(int blatt);

// While the window is active the help topic is thema; when it stops being
// active (and when it is closed) the topic is "LEER". beiAktivierung runs
// each time it becomes active.
void hilfethemaVerfolgen(QWidget* fenster, const QString& thema, std::function<void()> beiAktivierung = {});

} // namespace kx
