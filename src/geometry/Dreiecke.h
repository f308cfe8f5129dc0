#pragma once
// Solving triangles: the right triangle from two of its six lengths and the
// arbitrary triangle from three of its six parts, their table rows and their
// drawings to scale. Plain functions; the two triangle windows and the
// right-triangle class call them.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"

#include <QString>

namespace kx {

class Canvas;

// ---- Right triangles ------------------------------------------------------
// The right angle is at C; a = BC and b = AC are the legs, c = AB the
// hypotenuse; the altitude h from C divides c into p (next to B, under a) and
// q (next to A, under b); alfa is the angle at A, beta the angle at B, in
// degrees. Typed lengths are read with Rechenwert::eingabe, a length not
// given is 0; the solution carries the rounding of every step.
struct Rechtwinkelmasse {
    Rechenwert a, b, c, p, q, h;
    Rechenwert alfa, beta;
};

// A side, an angle or a measure as the triangle windows show it: two
// decimals with the user's separator, or the digits its ball holds where
// they would drop them (0,0043 of an area), by the one writer of results.
Ergebnistext dreieckText(const Rechenwert& v);

// How many of the six lengths are greater than 0 as typed.
int gegebeneLaengen(const Rechtwinkelmasse& m);

// Solves in place from the first of the fifteen pairs (a,b), (a,c), (b,c),
// (a,p), (a,q), (a,h), (b,h), (b,q), (b,p), (p,q), (c,p), (c,q), (c,h),
// (p,h), (q,h) whose two values are both greater than 0: the other four
// lengths and both angles are computed from it. False, with m as it was,
// when no pair is given or the lengths allow no right triangle (a root of a
// negative number, a division by 0, an overflow on the way, a length whose
// ball holds 0).
bool rechtwinkligLoesen(Rechtwinkelmasse& m);

// The header of the table of right triangles.
QString rechtwinkligKopf();
// A row of the table: 66 blanks, the eight values as the boxes show them
// from the columns 1, 9, 17, 25, 33, 41, 49 and 57 (each fitted to the seven
// places before the next column, the last to nine).
QString rechtwinkligZeile(const Rechtwinkelmasse& m);

// Draws the solved triangle to scale: the hypotenuse along the bottom with A
// on the left and B on the right, the altitude, the letters and a bar one
// unit (1 cm) long. Clears the canvas first.
void rechtwinkligZeichnen(Canvas& bild, const Rechtwinkelmasse& m);

// ---- Arbitrary triangles --------------------------------------------------
// The sides a, b, c and the angles alfa (at A, opposite a), beta (at B),
// gamma (at C), in degrees. Typed parts are read with Rechenwert::eingabe,
// a part not given is 0.
struct Dreieckteile {
    Rechenwert a, b, c;
    Rechenwert alfa, beta, gamma;
};

enum class Dreiecksfall {
    Geloest,
    NichtDreiWerte,  // not exactly three parts greater than 0
    Unloesbar,       // no triangle, or not one triangle only
};

struct Dreiecksloesung {
    Dreiecksfall fall = Dreiecksfall::Unloesbar;
    Dreieckteile teile;  // all six parts when solved
    Rechenwert flaeche, umfang;
    Rechenwert ha, hb, hc;
};

// Solves from exactly three given parts: completes the third angle when two
// are given, then takes the first fitting case (two sides and the angle
// opposite the longer one, two sides and the angle between them, one side
// and the angles, three sides). Refuses two angles that leave no room for a
// third, an angle of 180 or more, three angles, sides that break the triangle
// inequality or meet it with equality as judged (0,1, 0,2 and 0,3 make no
// triangle, as 1, 2 and 3 make none) and the case with two or no solutions.
Dreiecksloesung beliebigLoesen(const Dreieckteile& gegeben);

// The header of the table of arbitrary triangles.
QString beliebigKopf();
// A row: 68 blanks, the six parts as the boxes show them from the columns
// 1, 9, 17, 25, 33 and 41 (each fitted to the seven places before the next
// column).
QString beliebigZeile(const Dreieckteile& t);

// Draws the solved triangle to scale with the side c along the bottom, the
// letters and a bar one unit (1 cm) long. Clears the canvas first.
void beliebigZeichnen(Canvas& bild, const Dreieckteile& t);

// ---- Texts and pages shared by the windows --------------------------------
QString meldungZweiWerte();
QString meldungDreiWerte();
QString meldungUnloesbar();

// The animation pages in the work folder.
QString animationRechtwinklig();
QString animationBeliebig();

} // namespace kx
