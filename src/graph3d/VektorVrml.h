#pragma once
// The pieces of a VRML scene of vectors in space: a coordinate system with
// optional faces and grids, and a vector as a line with supports and a cone
// as its head. A point (x, y, z) of the window's space is the VRML point
// (x f, z f, -y f). The scene's head and end are VRMLKopf and VRMLAbschluss.
#include "graph3d/Streckenmodell.h"
#include "render/Ausgabeziele.h"
#include "shell/ShellZustand.h"

#include <optional>
#include <string>

namespace kx {

struct KsEinstellung {
    double transparenz = 0.8;   // of the faces, 0..1
    double ksMax = 6;           // the axes run from -ksMax to ksMax (in units of faktor)
    bool flaecheXY = false, flaecheXZ = false, flaecheYZ = false;
    bool rasterXY = false, rasterXZ = false, rasterYZ = false;
    double faktor = 0.2;
    // The construction kit colours the faces (its colour line then stands
    // unindented and without a comma) and writes one blank more after the
    // nine axis entries of the axes' colour index; the vector window's faces
    // are white.
    std::optional<Farbe> flaechenfarbe;
    bool achsenIndexLuecke = false;
};

// The steps of the grid and tick loops of a coordinate system (the grids
// only when one is set), to bound them before writing.
long long ksSchritte(const KsEinstellung& e);
// The fewest bytes a step of those loops writes: two coordinate lines of at
// least 30 bytes each. A system whose steps times this pass a bound passes
// it, and is known to before it is written.
inline constexpr long long ksBytesJeSchritt = 60;

// The coordinate system: faces, grids, axes with arrow heads and ticks,
// the axis labels. A sink with a bound stops the writing once it is full,
// so a system far beyond it costs no more than the bound.
void VRMLKS(Textsenke& puffer, const KsEinstellung& e);

// One vector v starting at start, scaled by faktor, in its colour; with
// stuetze the six grey lines to the axes and the x-y plane from its tip and
// its start. Nothing for a vector of length 0.
void VRMLVektor(Textsenke& puffer, const Punkt3& v, const Punkt3& start, double faktor, const Farbe& farbe,
                bool stuetze);

// A colour as three numbers 0..1 in "0.00", joined by blanks.
std::string vrmlFarbtext(const Farbe& f);

// The scene of the vector window: head, coordinate system, p, q and r from
// the origin, q from the end of p and p from the end of q, end.
struct Vektorszene {
    Punkt3 p, q, r;
    KsEinstellung ks;
    Farbe farbeP, farbeQ, farbeR;
};
void vektorSzene(Textsenke& puffer, const Vektorszene& s);

} // namespace kx
