#pragma once
// Function series: the partial sums f(x,n0) + ... + f(x,n) of a term in x and
// n, one curve per n, coloured along the family ramp. One routine draws them
// for the window, for a redraw of the sheet and for the printer; "FREIHE"
// records are replayed by it.
#include "curves/Kurvenschar.h"
#include "render/Zeichenziel.h"
#include "sheets/Blattkosten.h"
#include "term/Termlaeufe.h"

#include <functional>
#include <string>

namespace kx {

struct Wiedergabe;

// The most values of n one series draws; a record with more (only a damaged
// or crafted sheet file has one) draws nothing.
inline constexpr long long reihenGrenze = 10000;

// The term of one n: "·" made "*", normalised, then the placeholders
// "(2N)!", "(2N+1)!", "(2N+1)", "(2N)", "N!" and last every N outside a
// function word replaced by their values (factorials as products; numbers
// in plain decimal form, put in by the rule of zahlEinsetzen: "nn" is
// n(n)), blanks removed and "E+" made "E".
std::string reihenTerm(const std::string& masterTerm, double n);
// The two halves of it: the normalised term, which is the same for every n,
// and the term of one n made from it.
std::string reihenVorlage(const std::string& masterTerm);
std::string reihenTermAus(const std::string& vorlage, double n);
// How reihenTerm reads n, and the check of the series window with it: in
// either case, and glued to a function word only as mod's or exp's operand
// ("sinn" is a mistyped word).
inline const Variablenlesart reihenLesart(lesarten::reihe, {});

// One drawn curve, as the window lists it.
struct Reihenkurve {
    double n = 0;
    QString label;        // "n =  2"
    Verlaufsfarbe farbe;
};

// The values of n and the arguments a series record carries.
struct Reihenbereich {
    double nVon = 0, nBis = 0, nSchritt = 1;
};

// The term of reihenTerm that the check of the series window reads: n at
// the value of the range whose numbers are written longest, the smallest
// where it is negative (n, 2n and 2n+1 are then written with their sign in
// brackets wherever any of them is), else the largest; so a term the
// evaluator cannot hold at some n is refused before any curve is drawn.
std::string reihenPruefterm(const std::string& masterTerm, const Reihenbereich& b);

// The running sum of one series per pixel column, and the drawing: for each
// n the column sums grow by f(x,n) and the curve of the sums is drawn on
// the sheet target (1 to 4) or the printer (7); other targets draw nothing.
// The sums are kept by the term with its constants, the unit, the shift, the
// size step and the values of n, so that the printout and a redraw of the
// same view evaluate nothing. A piece of a curve that a later curve draws
// again exactly is left out where only the picture counts and on the page.
// nachKurve (may be empty) hears of each curve after it is drawn. A value
// where the term is not defined is left out of its column's sum. Returns
// false (drawing nothing) for a step of 0 or more than reihenGrenze values.
bool reiheZeichnen(const std::string& masterTerm, double s, double r, double ox, double oy,
                   const Reihenbereich& b, int ex, int ey, Zeichenziel ziel,
                   const std::function<void(const Reihenkurve&)>& nachKurve = {});

// The column sums the drawing works with, for tests: cell j is the sum at
// column j (x = -s*(8 + ex) + j*s/30 - s*ox).
std::vector<double> Spaltensumme(const std::string& masterTerm, double s, double ox, const Reihenbereich& b,
                                 int ex);

// What a "FREIHE" record costs a sheet's budget: one curve over the sheet's
// columns for every value of n, weighed so that reihenGrenze curves on a
// sheet without size steps cost as much as a record at the step bound;
// past its bound beyond reihenGrenze curves (the renderer draws none).
Objektkosten funktionsreiheObjektKosten(const Objektfelder& felder, double zoom);

// The redraw of a record on the sheet, and on the printer.
void FunktionsreiheNeuZeichnen(const std::string& masterTerm, double s, double r, double ox, double oy,
                               const Reihenbereich& b, int ex, int ey, Zeichenziel ziel);
void FunktionsreiheDrucken(const std::string& masterTerm, double s, double r, double ox, double oy,
                           const Reihenbereich& b, int ex, int ey);

// The renderer of "FREIHE" records.
void funktionsreiheWiedergeben(const Wiedergabe& w);

} // namespace kx
