#pragma once
// What the two triangle windows share: the fixed sketch of a right
// triangle, the message line and the text table with its printout.
#include "common/Rechenwert.h"
#include "shell/Zahlfeld.h"
#include <QWidget>

#include <initializer_list>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kx {

// A right triangle with the letters of its corners, sides, altitude and
// hypotenuse sections.
class Dreieckskizze : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A side, angle or measure into its box as dreieckText shows it; the box
// keeps the shortest decimal within its ball for the next "Berechnen".
void dreieckWertSetzen(QLineEdit* feld, const Rechenwert& v);
// An angle into a label, in the same form, followed by "°".
void dreieckWinkelSetzen(QLabel* feld, const Rechenwert& grad);

// The message line: empty on the colour of button faces, or a message on
// the colour of tool-tip fields.
void meldungszeileLeeren(QLabel* zeile);
void meldungszeileSetzen(QLabel* zeile, const QString& text);

// The text box of the table: several lines in a fixed-width font, no
// wrapping.
QPlainTextEdit* tabellenfeld(QWidget* eltern, int x, int y, int breite, int hoehe);
// Appends one line to the table.
void tabelleAnhaengen(QPlainTextEdit* tabelle, const QString& zeile);
// Prints the table in a fixed-width font at 12 points; says so in a message
// when that fails.
void tabelleDrucken(QWidget* fenster, QPlainTextEdit* tabelle);

// A box of a solver that is given some of its values, the policy it is
// read under (a side politik::zahl, an angle politik::grad; an empty box is
// not given) and where its value goes.
struct Gegebenes {
    const QLineEdit* box;
    const Feldpolitik* politik;
    Rechenwert* wert;
};
// Reads the boxes, each once: an empty box is not given, a box that holds a
// number is (0 and below included, which solve nothing), and its value goes
// to its place. A box that does not read is named in a message box and
// nothing more is read. A value goes to its place as typed
// (Rechenwert::eingabe). The count of values given, or nothing after a
// refusal.
std::optional<int> gegebeneWerteLesen(QWidget* fenster, std::initializer_list<Gegebenes> boxen);

} // namespace kx
