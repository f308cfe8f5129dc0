#pragma once
// The pole search: scans f in steps of 0.1, refines every local maximum or
// minimum of the scanned values and accepts it as a pole where |f| exceeds
// 1000 close by. It is also the renderer of "POL" records.
#include "render/Zeichenlauf.h"
#include "sheets/Blattkosten.h"
#include "render/Zeichenziel.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct Wiedergabe;

struct Polstellenergebnis {
    std::vector<double> pole;  // the poles listed and drawn, left to right (at most 119)
    QString liste;             // "###0.0" lines, newest on top, each ended by CR LF
    bool zuVieleSchritte = false; // the scan would exceed the step bound: nothing was done
};

// The most evaluations of the term that one search makes, those of the scan
// and of its refinements together: twice the step bound, so every scan that
// the step bound admits keeps room for the refinements of its poles.
inline constexpr long long polstellenAuswertungsGrenze = 2 * schrittGrenze;

// Searches [xmin, xmax] (beeping once when a window asks) and draws a vertical line
// through each pole on the target (1 to 4 sheets, 7 printer, 10 SVG text; 0
// draws nothing) with scale E, origin X0, Y0, size steps ex, ey, in the
// colour. The term is prepared in place; one that holds placeholders of user
// constants stays as it is and is evaluated with the constants' values, as
// its graph is. A scan of more than the shared step
// bound is not run, nor one whose evaluations would pass
// polstellenAuswertungsGrenze (zuVieleSchritte set, nothing drawn). The
// poles of a term over an interval are searched once and kept: a later call
// (a redraw, neuZeichnen 1) only draws them. The list is written only when
// a window asks (neuZeichnen 0) and the target is below 7.
Polstellenergebnis PolstellenSuche(std::string& term, double E, double X0, double Y0, double xmin, double xmax,
                                   int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau,
                                   int neuZeichnen);

// What the search of the term over [xmin, xmax] costs: the evaluations of
// its scan and its refinements; nothing when the scan or the evaluations
// pass their bounds. The search is done (and kept) to find out, so the
// redraw that follows only draws.
std::optional<long long> polstellenKosten(std::string term, double xmin, double xmax);

// The fields of a "POL" record: its term and the interval searched.
namespace Polfeld {
inline constexpr int term = 3, xmin = 7, xmax = 8;
}

// The cost of a "POL" record for the sheet's budget (see polstellenKosten):
// past its bound when its scan passes the step bound or the evaluations of
// its search pass theirs.
Objektkosten polstellenObjektKosten(const Objektfelder& felder, double zoom);

// The renderer of "POL" records.
void polstellenWiedergeben(const Wiedergabe& w);

} // namespace kx
