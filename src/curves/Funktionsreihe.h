#pragma once
// Function series: the partial sums f(x,n0) + ... + f(x,n) of a term in x and
// n, one curve per n, coloured along the family ramp. One routine draws them
// for the window, for a redraw of the sheet and for the printer; "FREIHE"
// records are replayed by it.
#include "curves/Kurvenschar.h"
#include "render/Zeichenziel.h"
#include "sheets/Blattkosten.h"
#include "shell/Termpruefung.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace kx {

struct Wiedergabe;

// The most values of n one series draws; a record with more (only a damaged
// or crafted sheet file has one) draws nothing.
inline constexpr long long reihenGrenze = 10000;

// The term of a series record read again by the check of the series
// window (lesarten::reihe), without a word: a record whose term does not
// read draws nothing. An older record's term (as typed, blanks removed, an
// n after a function word in brackets) reads as it was drawn.
std::optional<GelesenerTerm> reihenTermLesen(const std::string& gespeichert);

// The text a record holds for a read term: the text read with n written
// back as the check read it, a product with its "*" and the argument of a
// function word in brackets ("sin n x": "sin(n)*x"), blanks removed, so
// that reihenTermLesen reads it as the window read it.
std::string reihenText(const GelesenerTerm& g);

// The term of one n: the value put into the read term by the one function
// (eingesetzt; the factorials "n!", "(2n)!" and "(2n+1)!" as their numbers,
// every number by the one writer of a value into a term), normalised.
// Nothing where a number of it is no finite value (a factorial beyond 170!).
std::optional<std::string> reihenTerm(const GelesenerTerm& g, double n);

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

// Why the evaluator cannot hold the series at some n of the range, quoting
// the text as typed (in the interface language); empty where it holds every
// n: the first n whose factorial lies beyond the range of numbers, named
// with the boxes that choose n; else the terms of reihenTerm at the smallest
// and at the largest n, where the numbers are written longest (a negative n
// with its sign in brackets; a large n, 2n+1 or factorial with a power of
// ten), as the check words it. So a term the evaluator cannot hold at some
// n is refused before any curve is drawn.
QString reihenFehler(const GelesenerTerm& g, const Reihenbereich& b);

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
bool reiheZeichnen(const GelesenerTerm& g, double s, double r, double ox, double oy,
                   const Reihenbereich& b, int ex, int ey, Zeichenziel ziel,
                   const std::function<void(const Reihenkurve&)>& nachKurve = {});

// The column sums the drawing works with, for tests: cell j is the sum at
// column j (x = -s*(8 + ex) + j*s/30 - s*ox).
std::vector<double> Spaltensumme(const GelesenerTerm& g, double s, double ox, const Reihenbereich& b, int ex);

// What a "FREIHE" record costs a sheet's budget: one curve over the sheet's
// columns for every value of n, weighed so that reihenGrenze curves on a
// sheet without size steps cost as much as a record at the step bound;
// past its bound beyond reihenGrenze curves (the renderer draws none).
Objektkosten funktionsreiheObjektKosten(const Objektfelder& felder, double zoom);

// The redraw of a record on the sheet, and on the printer: its term read
// again (reihenTermLesen).
void FunktionsreiheNeuZeichnen(const std::string& masterTerm, double s, double r, double ox, double oy,
                               const Reihenbereich& b, int ex, int ey, Zeichenziel ziel);
void FunktionsreiheDrucken(const std::string& masterTerm, double s, double r, double ox, double oy,
                           const Reihenbereich& b, int ex, int ey);

// The renderer of "FREIHE" records.
void funktionsreiheWiedergeben(const Wiedergabe& w);

} // namespace kx
