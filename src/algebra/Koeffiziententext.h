#pragma once
// Reading a number box of the linear-systems and matrix windows.
#include <QString>

class QLineEdit;
class QWidget;

namespace kx {

// The value of a cell: an empty cell is 0; a fraction of two plain numbers
// (1/2, 3/-2, 2,5/5) their quotient; else the cell is read whole as every
// number box is (a number with a comma or a point, a constant term pi/2 or
// sqr(2), blanks left out). A text that is no number (3x, abc, a fraction
// over 0, a number beyond a double) gives no finite value.
double koeffizientLesen(const QString& text);

// Whether the cell holds a plain number or a fraction of two beyond the
// range of a double (1E400, 1E300/1E-300), which the windows report as an
// overflow.
bool koeffizientJenseitsDesBereichs(const QString& text);

// The name a cell's messages give it: a12 for row 1, column 2; a1,10 where
// a row or a column has two digits.
QString zellenname(int zeile, int spalte);

// Reads a marked cell by its whole value (an empty cell as 0); false, with a
// message naming the cell and quoting its text, for a cell that holds no
// number.
bool koeffizientfeldLesen(QWidget* eltern, const QLineEdit* zelle, double& wert);

} // namespace kx
