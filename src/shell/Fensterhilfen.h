#pragma once
// Small things every window of the program uses: the quick-info text of a
// control and the busy pointer.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace kx {

struct Ergebnistext;
class Ergebnismuster;
class Rechenwert;

// Moving the mouse over the control writes the text into the main window's
// quick-info line.
void quickInfoAnbinden(QWidget* steuerelement, const QString& text);

// Writes a result into a single-line box with the cursor at its start. A
// number wider than the box is shown shorter as the same number (exponent
// form, fewer digits: zahlKuerzen), and so are the numbers of a wider term
// (zahlenImTextKuerzen). While the box shows that shorter form, the whole
// text is one step away: the box's tool tip shows it, copying or cutting all
// of the box's text (by key or by its context menu) puts it on the
// clipboard, and ergebnisLesen gives it.
void ergebnisSetzen(QLineEdit* feld, const QString& text);
// The same for a result shown in a form with fewer digits than the value
// has (a pattern of six decimals): the box shows gezeigt, fitted as above,
// and keeps ganz, the whole value, one step away as above, so that what is
// read back for the next step is the value itself.
void ergebnisSetzen(QLineEdit* feld, const QString& gezeigt, const QString& ganz);
// The same for a result written by the number format's one writer of
// results (ergebnisText): the box shows its text and keeps the whole value
// where the text shows fewer digits.
void ergebnisSetzen(QLineEdit* feld, const Ergebnistext& ergebnis);
// The same for a computed value: the one writer of results (ergebnisText)
// shows it in the window's form, to the digits its ball holds, and the box
// keeps the value it shows for the next step.
void ergebnisSetzen(QLineEdit* feld, const Rechenwert& wert, const Ergebnismuster& form);
// The same for a line that shows what was computed before its result
// ("2+3 = 5"): vorspann stands as it is, the number after it is shortened to
// fit the rest of the box (or to its shortest form where the box has no room
// left), and the whole line is one step away: ganzerVorspann (where the
// vorspann itself shows an earlier result shortened) and the whole number.
void ergebnisSetzen(QLineEdit* feld, const QString& vorspann, const QString& text,
                    const QString& ganzerVorspann);
// The same for a label, within its contents rectangle: its tool tip shows
// the whole text, and ergebnisLesen gives it.
void ergebnisSetzen(QLabel* feld, const QString& text);
void ergebnisSetzen(QLabel* feld, const Ergebnistext& ergebnis);
void ergebnisSetzen(QLabel* feld, const Rechenwert& wert, const Ergebnismuster& form);
// What a box or a label holds for reading back: the whole text that
// ergebnisSetzen wrote, as long as it still shows its shorter form; else
// its text.
QString ergebnisLesen(const QLineEdit* feld);
QString ergebnisLesen(const QLabel* feld);
// What copying the box's selection gives: the whole text of a shortened
// result where all of it is selected, else the text selected.
QString kopierText(const QLineEdit* feld);
// The width a box leaves for its text, the frame and the inner margins off.
int textRaum(const QLineEdit* feld);

// The name of a box as its label or frame shows it to the user: without
// "&", the blanks of the layout ("Ende   t = ") and a closing "=" or ":".
QString feldbeschriftung(QString beschriftung);

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace kx
