#pragma once
// The vector calculator: the nine operations on p and q with the texts of
// their result boxes, and the segment plan of its 3D model (axes, ticks, the
// vectors, their boxes or supports and the parallelogram of p+q).
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "graph3d/Streckenmodell.h"
#include "shell/ShellZustand.h"

#include <QString>

#include <array>
#include <vector>

namespace kx {

enum class Vektoroperation { Summe, Differenz, Kreuzprodukt, Skalarprodukt, Winkel, LaengeP, LaengeQ, EinheitP, EinheitQ };

// What an operation puts into the result boxes Text9, Text10, Text11 and
// the caption of the result frame (empty: the caption stays).
struct Vektorergebnis {
    // What each box shows, with the whole value where the text shows fewer
    // digits (the pattern "####0.0###" of 2/3).
    std::array<Ergebnistext, 3> felder;
    QString rahmen;
    bool endlich = true;  // false: a coordinate has no value and reads "nicht definiert"
};

// The angle between typed p and q in degrees, 0 to 180, with its rounding
// and the error of the formula's constants; a cosine whose ball holds 1 or
// -1 is 1 or -1. A zero vector has no direction and a coordinate beyond the
// range of numbers leaves none to be read: both give no number.
Rechenwert vektorwinkel(const Punkt3& p, const Punkt3& q);

// Carries out the operation on p and q as typed, in values that carry their
// rounding: a sum, a difference, a cross or a dot product whose ball holds
// 0 is 0 (perpendicular vectors have the dot product 0, parallel ones the
// cross product 0), and a small one shows the digits it holds (1E-05 for
// 1,00001 - 1). r holds the last result as shown and keeps a coordinate
// that has no value (its computation overflows, or it needs the direction
// of a zero vector), whose box then reads "nicht definiert";
// skalarTitel is the caption of the dot-product
// button, winkelTitel that of the angle button.
Vektorergebnis vektorRechnen(Vektoroperation op, const Punkt3& p, const Punkt3& q, Punkt3& r,
                             const QString& skalarTitel, const QString& winkelTitel);

// ---- the 3D model ----------------------------------------------------------

inline constexpr int vektorKapazitaet = 140;

struct Vektorfarben {
    Farbe p, q, r, achseX, achseY, achseZ;
};
Vektorfarben vektorfarbenAusProfil();

// Segment i of the table (1 .. vektorKapazitaet).
inline Strecke& segment(std::vector<Strecke>& t, int i) { return t[size_t(i - 1)]; }

// The model at load: the axes 1 to 3 and the ticks, current and as built,
// the colours of the plan. The other segments keep what they hold. Returns
// the number of segments drawn, 139.
int vektorGrundmodell(std::vector<Strecke>& t, const Vektorfarben& f);

struct Vektorbau {
    Punkt3 p, q, r;
    bool quader = false;    // "mit Quadern"
    bool stuetzen = false;  // "mit Stützen"
    bool skale = false;     // "mit Skale"
};
// "&Zeichnen": rebuilds segments 4 to 139 from the vectors, with the boxes
// or only their supports; 1 to 8 go back to as built first. Returns the
// number of segments drawn: 8, 49 or 140.
int vektormodellBauen(std::vector<Strecke>& t, const Vektorbau& b);

// Segments 7 and 8 after an operation: for p+q the two other sides of the
// parallelogram from the ends of p and q to r, for every other operation
// both collapsed to the origin.
void parallelogrammSetzen(Strecke& s7, Strecke& s8, const Punkt3& endeP, const Punkt3& endeQ, bool summe,
                          const Punkt3& r);

} // namespace kx
