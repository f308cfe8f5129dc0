#pragma once
// Reading a number box the user types into, for the windows that keep
// apart a number too large for the range of numbers ("1E999") from a text
// that is no number: the one reader (shell/Zahlfeld.h) refuses both as no
// number, while such a window has always said that the number is too large
// (zahlZuGrossText), which is the truer cause.
#include "shell/Zahlfeld.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace kx {


// Reads the text of the box named feld as zahlfeldLesen does; a plain number
// beyond the range is refused with zahlZuGrossText naming the box. On a
// refusal the user is told in a message box and wert is left as it was.
bool feldwertLesen(QWidget* eltern, const QString& feld, const QString& text, double& wert);
// The same for a box marked with alsZahlfeld, by its name; its text is what
// ergebnisLesen gives (the whole number where the box shows it shortened).
bool feldwertLesen(QWidget* eltern, const QLineEdit* box, double& wert);

} // namespace kx
