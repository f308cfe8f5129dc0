#pragma once
// Complex numbers as arrows on a sheet: the calculator's Z1, Z2 and result Z
// drawn from the origin on a coordinate system whose unit lets the longest
// arrow fit, and the "KOMPLEX" record that keeps them on the sheet.
#include "render/Zeichenziel.h"

namespace kx {

struct Wiedergabe;

// The unit of one grid step for a largest modulus m: the longest arrow
// reaches at most 7 grid steps (m = 0 gives 0.1, 7 gives 1.1, 7.0001 gives 2).
double komplexEinheit(double m);

// Makes the "KOMPLEX" record the sheet's only object: count 1, field 2 the
// keyword, fields 4 to 9 the real parts of Z1, Z2, Z and their imaginary
// parts. Field 3 and the fields after 9 keep what object 1 held. Sheets
// outside 1..4 are ignored. Draws nothing.
void KomplexeZahlenEintragen(double re1, double re2, double re, double im1, double im2, double im, int blatt);

// How many objects of the sheet's list the record would drop: 0 when the
// list holds nothing, or only a coordinate system or an earlier record of
// arrows (which the record takes the place of), else the whole count.
int KomplexeZahlenVerdraengen(int blatt);

// Draws the coordinate system with the fitted unit and the arrows of Z1, Z2
// and Z in the colours farbeZahlZ1, farbeZahlZ2 and farbeErgebnisZ on a
// sheet (1..4, its window is opened when needed) or the printer (7). On a
// sheet the caption becomes "(n) Komplexe Zahlen" and the read-out copies
// take the unit and the ratio 1. Zoom and shift of the sheet do not apply.
void KomplexeZahlenZeichnen(double re1, double re2, double re, double im1, double im2, double im,
                            Zeichenziel ziel);

// The renderer of "KOMPLEX" records in the redraw.
void komplexeZahlenWiedergeben(const Wiedergabe& w);

} // namespace kx
