#pragma once
// Reading a number box of the linear-systems and matrix windows, and the
// whole numbers of the algebra windows.
#include "common/Zahlformat.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace kx {

// The value of a cell's text as the windows read their cells (an empty
// cell 0, see feldzahl); not finite for a text that does not read, a number
// beyond a double included.
double koeffizientLesen(const QString& text);

// The name a cell's messages give it: a12 for row 1, column 2; a1,10 where
// a row or a column has two digits.
QString zellenname(int zeile, int spalte);


// A typed value put back into its cell (moved, restored, loaded): the box
// shows it in the window's form, and where that form holds fewer digits
// than the value (a typed 1/3), keeps the value itself behind it, so the
// next calculation reads it whole.
void typwertSetzen(QLineEdit* feld, double wert, const Ergebnismuster& form);

} // namespace kx
