#pragma once
// The pole search: scans f in steps of 0.1, refines every local maximum or
// minimum of the scanned values and accepts it as a pole where |f| exceeds
// 1000 close by. It is also the renderer of "POL" records.
#include "render/Zeichenziel.h"

#include <QString>
#include <string>
#include <vector>

namespace kx {

struct Wiedergabe;

struct Polstellenergebnis {
    std::vector<double> pole;  // the poles listed and drawn, left to right (at most 119)
    QString liste;             // "###0.0" lines, newest on top, each ended by CR LF
    bool zuVieleSchritte = false; // the scan would exceed the step bound: nothing was done
};

// Searches [xmin, xmax], beeping once per call, and draws a vertical line
// through each pole on the target (1 to 4 sheets, 7 printer, 10 SVG text; 0
// draws nothing) with scale E, origin X0, Y0, size steps ex, ey, in the
// colour. The term is prepared in place. A scan of more than the shared step
// bound is not run. The list is written only when a window asks
// (neuZeichnen 0) and the target is below 7.
Polstellenergebnis PolstellenSuche(std::string& term, double E, double X0, double Y0, double xmin, double xmax,
                                   int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau,
                                   int neuZeichnen);

// The renderer of "POL" records.
void polstellenWiedergeben(const Wiedergabe& w);

} // namespace kx
