#pragma once
// The sheet pictures of a complex function: the height-colour map of the
// "KLINIE" records and the oblique picture of the "DDKOMPLEX" records, both
// of the modulus |f(x + yi)|, drawn by the renderers of the height functions.
#include "render/Zeichenziel.h"

#include <string>

namespace kx {

struct Wiedergabe;

// Each takes the record's term (field 3), read again by the one check
// (komplexTextLesen); a term that does not read draws nothing.
//
// The map: the term is prepared once for the whole drawing, in an evaluator
// of the drawing's own. Arguments as HoehenlinienZeichnen.
void KomplexHoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin,
                                 double ymax, double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR,
                                 int tiefG, int tiefB, double schrittR, double schrittG, double schrittB,
                                 double zmin, double zmax, int achsen, int neu);
// The oblique picture, likewise. Arguments as DreiDGrafikZeichnen.
void KomplexDreiDZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                          double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                          double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                          double zmin);

void komplexHoehenlinienWiedergeben(const Wiedergabe& w);
void komplexDreiDWiedergeben(const Wiedergabe& w);

} // namespace kx
