#pragma once
// Sequences and series as bars: the renderer of "FOLGE" and "REIHE" records
// and the number texts of single terms and partial sums.
#include "common/Zahlformat.h"
#include "render/Zeichenziel.h"
#include "term/Termlaeufe.h"
#include "sheets/Blattkosten.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

struct Wiedergabe;

// The most values of n one record draws; a record with more (only a damaged
// or crafted sheet file has one) draws nothing.
inline constexpr long long folgenGrenze = 10000;

// Draws a sequence ("FOLGE": a bar per n) or its series ("REIHE": the partial
// sum before n in red with the term of n in light cyan on top) for n = nMin,
// nMin + 1, ... up to nMax. term is normalised and still in the letter n,
// which is read as the variable wherever it does not lie inside a function
// word. s is the scale, r the unit ratio, (ox, oy) the origin, ex and ey the
// size steps. Targets: the sheets 1 to 4 and the printer 7, cut to the sheet
// frame; others draw nothing. With a pause a sheet shows the bars one by one,
// pausing that many seconds after each n (a monotonic clock; the sheet keeps
// painting and ends the drawing when it is closed); without one, and always
// on the printer, all bars are drawn at once. In a series a term beyond 10000
// in size beeps and is left out.
void FolgeZeichnen(std::string term, double s, double r, double ox, double oy, double nMin, double nMax, int ex,
                   int ey, Zeichenziel ziel, const QString& art, std::optional<double> pause);

// What a "FOLGE" or "REIHE" record costs a sheet's budget: its members,
// weighed so that folgenGrenze of them cost as much as a record at the step
// bound; past its bound beyond folgenGrenze members (the renderer draws
// none of them).
Objektkosten folgeObjektKosten(const Objektfelder& felder, double zoom);

// Replays a "FOLGE" or "REIHE" record: one by one with the sequence window's
// pause when the window enters it, at once on every redraw and printout.
void folgeWiedergeben(const Wiedergabe& w);

// The pause after each bar: the sequence window's box "Pause =" (a comma
// read as a point) while it is open, else 1 second.
double folgenPause();

// The term of the letter n as a term in x for the evaluator.
std::string folgenterm(std::string term);
// How folgenterm reads n, and the check of the sequence window with it: in
// either case, and glued to a function word only as mod's or exp's operand
// ("sinn" is a mistyped word).
inline const Variablenlesart folgenLesart(lesarten::folge, {});

// The value of a term of n at one n, or the sum of the values at n = von,
// von + 1, ... up to bis (0 for an empty range). NaN where the term is not
// defined (at one n of the sum); infinite where the value, a member of the
// sum or the sum lies beyond the range of numbers. The sum is NaN beyond the
// step bound as well (check it first with zuVieleSchritte).
// The sum comes with the size of its members: a sum within their rounding
// is 0 (0,1·n - 0,2 from 1 to 3).
double folgenwertBerechnen(const std::string& term, double n);
Ergebnis summeBerechnen(const std::string& term, double von, double bis);

} // namespace kx
