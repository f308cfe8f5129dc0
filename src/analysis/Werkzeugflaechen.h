#pragma once
// What the area windows (integral, two functions) share: the result labels,
// the check of the step before a loop runs, and the append of an area record
// with the fields both kinds carry.
#include "render/Integralflaeche.h"

#include "sheets/Blattkosten.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace kx {

// A result label with a sunken frame whose back colour can be set.
QLabel* ergebnisLabel(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe = 285);
// The back colour of a result label (farbeAnzeigefelder).
void ergebnisfarbeSetzen(QLabel* label);

// felder names the window's boxes of the interval and the step, in this
// order ("Xmin, Xmax, Step"). False after a message naming the box for a
// number beyond the range or a step of 0 or below, and after the too-many
// steps message naming felder for more than the shared step bound from a to
// bisGezaehlt (b when not given).
bool schrittPruefen(QWidget* fenster, double a, double b, double schritt, const QString& felder,
                    std::optional<double> bisGezaehlt = std::nullopt);

// Enters a record over an interval ("INTEGRAL", "INTEGRALFG", "HULLE") into
// sheet s through eintrag, with the fields 3 to 12 these kinds share (term,
// the sheet's unit and shifts, a, b, step, size steps, ratio) and those that
// weitere writes. Returns the new object, 0 when the sheet is full or has no
// room for it in its budget.
int intervallObjektAnhaengen(Budgeteintrag& eintrag, int s, const QString& art, const std::string& term, double a,
                             double b, double schritt, const std::function<void(int objekt)>& weitere = {});

// "nicht definiert" ("not defined" in English): what a result box shows when
// the term could not be evaluated where the result needs it.
QString nichtDefiniertText();
// "Zahlenbereich überschritten" ("number range exceeded"): what a result box
// shows when the result exists but lies beyond the range of numbers (as the
// matrix window says).
QString zahlenbereichText();
// " Funktion nicht definiert, Nenner=0" (" Function not defined,
// denominator=0"): what a division of polynomials says of a denominator 0.
QString nennerNullText();
// The value in the pattern; beyond the range of numbers (infinite)
// zahlenbereichText(), and nichtDefiniertText() when it is no number.
QString zahlOderNichtDefiniert(double v, const char* muster);

// Draws one pass of an area on sheet s by the sheet's own view (the area
// between f and g when g is given) and shows the picture.
Integralsummen flaecheAufBlatt(int s, const std::string& f, const std::string* g, double a, double b,
                               double schritt, int modus);

// The areas of a sum as the windows show them: the pattern, "nicht
// definiert" when the term is not defined on the whole interval, or
// "Zahlenbereich überschritten" when the sum overflows; an area that rounds
// to zero has no sign.
QString flaechenText(const Integralsummen& e, double wert, const char* muster);

} // namespace kx
