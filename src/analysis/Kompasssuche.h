#pragma once
// The compass search for a local minimum or maximum of z = f(x, y): from a
// start point, step s along y, then along x, to a better neighbour; when a
// sweep moves nowhere, the step becomes a tenth. A coordinate that moves to
// within a rounding rest of 0 (far below the step) is 0. It ends after the
// last refinement or the last sweep its limits allow, when stopped, or when
// the current point has no value (the last good point stands).
//
// Where it ends after its last refinement, the point counts as an extremum
// only when none of its eight neighbours, diagonals included, is better at
// any step it stood still at, each of them has a value, no neighbour is
// merely as high because the heights left the number range (an underflow
// to 0), the heights still change there as the search sees them or every
// neighbour above the steps where they stop changing is worse (a flat
// extremum), and they come nearer to its own at the last step than at the
// larger steps of the search: the moves along the axes alone stop on a
// saddle, beside a pole, at the edge of the number range and where the
// heights differ by less than their rounding (2 + e^-41 is 2) just as well.
// Where a neighbour at the last step is as high as an extremum, the point
// moves along that neighbour's line to the middle of the region of its
// height, where the region ends within the steps of the search (reported
// as a point, not counted as a sweep).
//
// Where a neighbour is better only at steps below the last decimal shown
// and none from that decimal up (the moves along the axes end beside the
// floor of a narrow valley), the point first goes on to the best of its
// eight neighbours at the last step while one is better, a sweep each.
#include "common/Rechenwert.h"

#include <QString>

#include <functional>

namespace kx {

class Hoehenfunktion;

// How a search ended.
enum class Kompassende {
    Extremum,          // none of the refusals below holds at the last point
    Angehalten,        // stopped from outside (stop pressed, window gone)
    OhneWert,          // the start point has no value
    // the step moves the point nowhere (0, or lost in rounding against its
    // coordinates): the start point is judged where it stands, at the steps
    // a search would refine through, and it is no extremum there
    SchrittNull,
    Ausgeschoepft,     // the sweeps ran out before the last refinement
    BessererNachbar,   // a neighbour at a step the point stood still at is better
    // a neighbour at a step the point stood still at (or at ten times its
    // only one) has no value, or a point the search moved to has none
    NachbarOhneWert,
    // the largest difference to a neighbour at the last step is more than
    // half the largest at the larger steps (and more than rounding)
    PolOderSprung,
    Zahlenbereich,     // neighbours as high as the point only because the heights underflowed
    // a neighbour as high at every still step, its opposite not (or every
    // neighbour so), outside a flat extremum
    WerteStehen,
};

struct Kompassstand {
    double x = 0, y = 0, z = 0;
    double schritt = 0;
    int durchlaeufe = 0;
    int verfeinerungen = 0;
    bool gueltig = false;   // z holds a value of the current point
    // The search used up its sweeps before its last refinement: the point
    // is where it stopped, not one it found.
    bool ausgeschoepft = false;
    // z of the last point came from a value too small for a double (an
    // underflow): a 0 there is no 0 of the function.
    bool unterlauf = false;
    // Where the search judged its point among its neighbours: the height is
    // no further from 0 than the farthest neighbour at a tenth of the last
    // decimal shown (aufloesung; without one, at the last step) is from it.
    // For a sum of squared errors, 0 then lies within what the window shows
    // of the point (a solution to the digits shown), not below a least error
    // above 0.
    bool nullImSchritt = false;
    Kompassende ende = Kompassende::Extremum;
};

// How far a search may go, and how it goes. Callers name every field they
// set (Kompassgrenzen{.durchlaeufe = 100, ...}).
struct Kompassgrenzen {
    // At most this many sweeps.
    int durchlaeufe = 0;
    // The search ends at the refinement of this number (whose step is not
    // reported), or later, at the first refinement after it has searched at
    // a step of at most a tenth of aufloesung, the last decimal the window
    // shows of the point.
    int verfeinerungen = 0;
    double aufloesung = 0;
    // The search follows the valleys of the heights, one policy with two
    // effects. Where it moves: where a sweep moves nowhere, the point first
    // goes on (in the next sweep) to the best of its eight neighbours that
    // is better, at the current step or at any larger one the search stood
    // still at; the step becomes a tenth only where none is. When it ends:
    // at a refinement only when the point also moved by at most a tenth of
    // aufloesung since the refinement before, since in a narrow valley the
    // point stands still away from its floor.
    bool nachbarnFolgen = false;
};

// A coordinate of the point a search found, as far as the search resolves
// it: within a tenth of its aufloesung, the step it ends at. A rest its
// steps leave of a coordinate (1E-17 of a 0) shows no digits of its own; a
// point found below the shown decimals (3E-07) shows its own.
Rechenwert suchkoordinate(double v, double aufloesung);

struct Kompassmelder {
    // After each sweep: the current point with its height.
    std::function<void(const Kompassstand&)> punkt;
    // After a refinement that does not end the search: the new step.
    std::function<void(double schritt)> schritt;
    // Before each sweep: false ends the search (stop pressed, window gone).
    std::function<bool()> weiter;
    // When set: asked after weiter whether this sweep looks for a maximum.
    std::function<bool()> maximum;
};

// What a search looks for, and so how a window names what it did not find:
// an extremum of the heights (a minimum or a maximum), or the solution of a
// system, the point where the sum of its squared errors comes down to 0.
enum class Kompassziel { Minimum, Maximum, Loesung };

// What a window says beside the last values where they are no find: "kein
// Extremum gefunden (...)" / "no extremum found (...)" for an extremum,
// "keine Lösung gefunden (...)" / "no solution found (...)" for a system,
// also where the error is smallest at a point but not 0; where the sweeps
// ran out, that the search stopped at the point shown; where the step moves
// nowhere, the step box to change, by its caption schrittfeld. Empty for a
// find (for a system, a point whose error is 0, or a found least error with
// 0 within its last step), a stop and a start without a value (the window
// says that one in the box of z).
QString kompassendeText(const Kompassstand& st, const Kompassgrenzen& grenzen, Kompassziel ziel,
                        const QString& schrittfeld, bool englisch);

// Where the step moves the point nowhere, no sweep is made: the start point
// is reported once with its height and judged where it stands (an extremum,
// SchrittNull, or OhneWert without a value).
Kompassstand kompassSuchen(Hoehenfunktion& f, double x, double y, double schritt, bool maximum,
                           Kompassgrenzen grenzen, const Kompassmelder& melder = {});

} // namespace kx
