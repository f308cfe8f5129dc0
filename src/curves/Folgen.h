#pragma once
// Sequences and series as bars: the renderer of "FOLGE" and "REIHE" records
// and the number texts of single terms and partial sums.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Zeichenziel.h"
#include "sheets/Blattkosten.h"
#include "shell/Termpruefung.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

struct Wiedergabe;

// A term a(n) as the one check read it with the sequence entry
// (lesarten::folge: n in either case, "sinn" a mistyped word): only the two
// readers below make one, so nothing else reaches the drawing or the values.
class Folgenterm {
public:
    // The text a record holds and its caption shows: the read term as a
    // record keeps it (satztermSchreiben), n written as the sequence entry
    // lists it ("sin n/n": "sin(n)/n"). folgentextLesen reads it back to the
    // same term whatever constants are defined later.
    const std::string& text() const { return text_; }
    // What the evaluator works with: the read term with X put in for n by the
    // one function that puts a window's values in, normalised.
    const std::string& inX() const { return inX_; }

private:
    explicit Folgenterm(const GelesenerTerm& g);
    friend std::optional<Folgenterm> folgentermLesen(const QString& eingabe);
    friend std::optional<Folgenterm> folgentextLesen(const std::string& gespeichert);
    std::string text_, inX_;
};

// The term of a typed text (the input bar's): what follows its first "=",
// read as typed by the one check with the sequence entry. A refusal is told
// once, quoting the text as typed, and nothing comes back.
std::optional<Folgenterm> folgentermLesen(const QString& eingabe);

// The term a "FOLGE" or "REIHE" record holds (Folgenterm::text, cp1252),
// read again by the same check without a word and without the user's
// constants: nothing where it does not read, and the record draws nothing.
// Older records hold the normalised term in "N", which reads as n.
std::optional<Folgenterm> folgentextLesen(const std::string& gespeichert);

// The most values of n one record draws; a record with more (only a damaged
// or crafted sheet file has one) draws nothing.
inline constexpr long long folgenGrenze = 10000;

// Draws a sequence ("FOLGE": a bar per n) or its series ("REIHE": the partial
// sum before n in red with the term of n in light cyan on top) for n = nMin,
// nMin + 1, ... up to nMax. s is the scale, r the unit ratio, (ox, oy) the origin, ex and ey the
// size steps. Targets: the sheets 1 to 4 and the printer 7, cut to the sheet
// frame; others draw nothing. With a pause a sheet shows the bars one by one,
// pausing that many seconds after each n (a monotonic clock; the sheet keeps
// painting and ends the drawing when it is closed); without one, and always
// on the printer, all bars are drawn at once. In a series a term beyond 10000
// in size beeps and is left out.
void FolgeZeichnen(const Folgenterm& term, double s, double r, double ox, double oy, double nMin, double nMax, int ex,
                   int ey, Zeichenziel ziel, const QString& art, std::optional<double> pause);

// What a "FOLGE" or "REIHE" record costs a sheet's budget: its members,
// weighed so that folgenGrenze of them cost as much as a record at the step
// bound; past its bound beyond folgenGrenze members (the renderer draws
// none of them).
Objektkosten folgeObjektKosten(const Objektfelder& felder, double zoom);

// Replays a "FOLGE" or "REIHE" record (its term read by folgentextLesen;
// one that does not read draws nothing): one by one with the sequence window's
// pause when the window enters it, at once on every redraw and printout.
void folgeWiedergeben(const Wiedergabe& w);

// The pause after each bar: the sequence window's box "Pause =" (a comma
// read as a point) while it is open, else 1 second.
double folgenPause();

// The value of a term of n at one n, or the sum of the values at n = von,
// von + 1, ... up to bis (0 for an empty range). NaN where the term is not
// defined (at one n of the sum); infinite where the value, a member of the
// sum or the sum lies beyond the range of numbers. The sum is NaN beyond the
// step bound as well (check it first with zuVieleSchritte).
// Both are computed values that carry their rounding: a sum within the
// rounding of its members is 0 (0,1·n - 0,2 from 1 to 3), 1,001^n - 1 at 1
// is 0,001.
Rechenwert folgenwertBerechnen(const Folgenterm& term, double n);
Rechenwert summeBerechnen(const Folgenterm& term, double von, double bis);

} // namespace kx
