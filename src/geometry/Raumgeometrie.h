#pragma once
// Points, lines and planes in space: the six cases of the analytic geometry
// window, their distances and intersections, the two forms of a plane, the
// saved task, and the segment plan of the window's 3D model.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "geometry/Raumvektor.h"
#include "graph3d/Streckenmodell.h"
#include "shell/ShellZustand.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The segment table of the window's model (segment i at i - 1).
using Streckentabelle = std::vector<Strecke>;

enum class Raumfall { PunktPunkt, PunktGerade, PunktEbene, GeradeGerade, GeradeEbene, EbeneEbene };

// The keyword of a case in a task file ("Gerade-Ebene"); the case of a
// keyword, written exactly so.
const char* raumfallWort(Raumfall f);
std::optional<Raumfall> raumfallAusWort(std::string_view wort);

// ---- distances ----------------------------------------------------------------

// The distance of two figures and the points where it is taken, each with
// its rounding: a coordinate or a distance whose ball holds 0 is 0.
struct Abstand {
    Rechenwert abstand;
    Raumwert fuss1, fuss2;
};

// The point p and the plane q + s*a + t*b, all as typed. A zero direction
// leaves a line, parallel directions a line too, two zero directions the
// point q.
Abstand punktEbeneAbstand(const Punkt3& p, const Punkt3& q, const Punkt3& a, const Punkt3& b);
// The lines p1 + s*a1 and p2 + t*a2, as typed; a zero direction makes its
// figure a point. For parallel lines: p1 and its foot on the second line.
Abstand geradenAbstand(const Punkt3& p1, const Punkt3& a1, const Punkt3& p2, const Punkt3& a2);

// The step search over two parameters as the user watches it: the point
// (s, t) of the smallest value of each pass goes to zeigen, whose distance
// the window shows. It stops after a stage of 100 passes without an end or
// when the step falls below 1e-7, so it shows no more than 2400 points.
void abstandssucheZeigen(const std::function<double(double s, double t)>& d2,
                         const std::function<void(double s, double t)>& zeigen);

// ---- intersections -------------------------------------------------------------

// The line p1 + x*d with the plane p2 + y*a2 + z*b2, all as typed, solved
// as a 3 by 3 system whose determinant is judged with its rounding. Nothing
// when the line is parallel to the plane (or lies in it) or the plane's
// directions are parallel: the determinant's ball holds 0.
std::optional<Raumwert> geradeEbeneSchnitt(const Punkt3& p1, const Punkt3& d, const Punkt3& p2, const Punkt3& a2,
                                           const Punkt3& b2);

// The intersection line of the plane p1 + s*a1 + t*b1 with the plane
// p2 + s*a2 + t*b2 (as typed): two lines of plane 1 cut with plane 2, the
// two points joined.
struct Ebenenschnitt {
    std::optional<Raumwert> s1;   // a point of the line (nothing for parallel planes)
    Raumwert richtung;            // S2 - S1; the zero vector when no line was found
    bool piepen = false;          // the base points were equal
    bool parallelMeldung = false; // the last line tried met plane 2 nowhere
};
Ebenenschnitt ebenenSchnitt(const Punkt3& p1, const Punkt3& a1, const Punkt3& b1, const Punkt3& p2,
                            const Punkt3& a2, const Punkt3& b2);

// ---- the two forms of a plane ---------------------------------------------------

// The Hesse normal form n·x + d = 0 (n of length 1, the way of a x b) of the
// plane p + s*a + t*b (as typed), each number with its rounding (a plane
// through the origin has d = 0); nothing when a x b is the zero vector.
std::optional<std::array<Rechenwert, 4>> hesseform(const Punkt3& p, const Punkt3& a, const Punkt3& b);

// One box of the parameter form: fixed by the form ("0", "1") or computed.
struct Parameterzahl {
    std::optional<Rechenwert> wert;  // nothing: the fixed text
    const char* fest = "0";
};
// The parameter form of A*x + B*y + C*z + D = 0 (as typed) as the nine
// boxes (point, first and second direction): fixed components 0 and 1,
// computed ones with their rounding. No point when A, B and C are all 0.
struct Parameterform {
    std::array<Parameterzahl, 3> punkt, a, b;
    bool punktGesetzt = true;
};
Parameterform parameterform(double A, double B, double C, double D);

// ---- the task file ----------------------------------------------------------------

inline constexpr int raumgeometrieZeilen = 19;
// The 19 lines: the keyword, then the 18 box texts as typed, in cp1252.
std::vector<std::string> raumgeometrieZeilenBauen(Raumfall f, const std::array<QString, 18>& texte);

// ---- the 3D model -------------------------------------------------------------------

inline constexpr int geometKapazitaet = 540;

struct Geometfarben {
    Farbe p, q, r, achseX, achseY, achseZ, hilfslinien;
};
Geometfarben geometfarbenAusProfil();

// The model at load: axes 1 to 3 and the ticks, current and as built, the
// colours of every slot up to 140. Returns 139, the count of segments drawn.
int geometGrundmodell(Streckentabelle& t, const Geometfarben& f);

// The segment count of a drawing.
int geometAnzahl(Raumfall f, bool mitHilfslinien, bool mitSkale);
// Clears slots 4 to 49 (both end points and the angles) and gives the
// cleared auxiliary slots of the case their colour.
void geometLeeren(Streckentabelle& t, Raumfall f, const Farbe& hilfslinien);

// What a builder reads: the figures from the boxes and the results read
// back from the result boxes (foot or intersection point in ergebnis1,
// second foot or line direction in ergebnis2).
struct Geometbau {
    Raumfall fall = Raumfall::GeradeGerade;
    Punkt3 p1, a1, b1, p2, a2, b2;
    Punkt3 ergebnis1, ergebnis2;
    bool mitHilfslinien = false;
    bool geradeEbeneParallel = false;  // "Gerade - Ebene" found no point
};
// Builds the shapes of the case into slots 4 to 49 after the computation
// recorded slots 6 and 7, copies slots 1 to 8 from as built first and slots
// 9 to 140 to as built last. False for "Ebene - Ebene" without a line: then
// nothing is built or copied.
bool geometBauen(Streckentabelle& t, const Geometbau& b, const Geometfarben& f);

} // namespace kx
