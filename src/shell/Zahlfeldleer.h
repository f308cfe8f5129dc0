#pragma once
// Readers of number boxes on top of the one reader (shell/Zahlfeld.h) for
// two kinds of box it leaves to the window: a box that also shows results
// (ergebnisSetzen keeps the whole value behind a shorter form, and that value
// is what the box holds), and a box whose empty text stands for 0 (the
// coordinates of a vector, the cells of a grid).
#include "shell/Zahlfeld.h"

namespace kx {

// The marked box read by its whole value (ergebnisLesen), by the name it is
// marked with.
Feldzahl feldzahlLesen(const QLineEdit* box);

// Reads a marked box by its whole value; an empty box gives 0 where
// leerIstNull, else it is refused as by zahlfeldLesen. A plain number beyond
// the range of a double (1E999) gives its infinite value, which the windows
// report as too large or not defined. A box that does not read is named in a
// message box; false then, and wert is left as it was.
bool ergebnisfeldLesen(QWidget* eltern, const QLineEdit* box, double& wert, bool leerIstNull = false);

// A text read as a box whose empty text stands for 0.
bool zahlfeldOderNullLesen(QWidget* eltern, const QString& feld, const QString& text, double& wert);

// Reads a marked box as zahlfeldLesen does, except that a plain number
// beyond the range gives its infinite value without a message, for the
// window's own check to name it as too large.
bool zahlfeldLesenBisUnendlich(QWidget* eltern, const QLineEdit* box, double& wert);

// The value of a box while it is being typed (a live picture follows it):
// an empty box is 0, a text that does not read (yet) gives nothing and no
// message.
bool stillLesen(const QString& text, double& wert);

} // namespace kx
