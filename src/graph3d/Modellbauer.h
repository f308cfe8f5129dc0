#pragma once
// The builders of the 3D graph window: the grid of z = f(x,y), the grid of
// the modulus of a complex function, and the solid of revolution of
// y = f(x). Each takes an input record that an adapter reads from its input
// window, fills a model and reports whether it did.
#include <optional>
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Komplexterm.h"
#include "graph3d/Streckenmodell.h"
#include "shell/ShellZustand.h"

#include <QString>

class QWidget;

namespace kx {

// Ranges, steps and colour ramp of a grid; the term as typed (any left
// side, blanks).
struct GitterEingaben {
    QString eingabe;
    double zmin = 1, zmax = 10;
    double xmin = -8, xmax = 8, xSchritt = 1;
    double ymin = -8, ymax = 8, ySchritt = 1;
    Farbe tief{}, hoch{};
    // The rows from ymax down to ymin (the wire-frame window's order).
    bool zeilenVonOben = false;
};

// The inputs of a solid of revolution.
struct RotationsEingaben {
    QString term;                 // Text7, "f(x) = ..." or the plain term
    double a0 = 0, a1 = 7;        // x range
    double phi0 = 0, phi1 = 6.28; // angle range
    double grafen = 17;           // meridians - 1
    double ellipsen = 19;         // segments of each meridian
    bool umX = true;              // about the x axis, else about the y axis
    Farbe farbe;
    // When set, the meridians take this colour and only the circles farbe.
    std::optional<Farbe> meridianfarbe;
};

// The number of grid steps: Int(0.0003 + |bis - von| / schritt).
int gitterSchritte(double von, double bis, double schritt);

// True when the x or the y range of the grid takes more steps than the
// shared bound (zuVieleSchritte): the windows then build nothing and show
// gitterZuFeinText(). A grid below the bound that has more segments than
// the model holds is built up to the cap.
bool gitterZuFein(const GitterEingaben& e);
// Its refusal, naming the boxes of the grid in "3D-Grafik".
QString gitterZuFeinText();
// Those boxes as the refusals name them: "Xmin, Xmax, Ymin, Ymax, Xstep, Ystep".
QString gitterFelder();

// Fill the model with at most hoechstzahl segments. A height that cannot be
// evaluated stays not-a-number in its point; the pass goes on. DGRAF
// evaluates the term the window read from e.eingabe (zweiVariablenTermLesen)
// along the grid's lines as a picture's lines put their values in.
void DGRAF(Streckenmodell& m, const GitterEingaben& e, const Hoehenterm& term, int hoechstzahl);
// The grid of |f(x + yi)| of the complex term read from the inputs' text
// (komplexTermLesen); the text itself is not read again.
void DKom(Streckenmodell& m, const GitterEingaben& e, const Komplexterm& term, int hoechstzahl);
// False (the model untouched) when no solid can be built from the inputs:
// fewer than 1 meridian step or segment, an empty range, more segments
// than hoechstzahl, or a term of x that the one check refuses.
bool Rotation(Streckenmodell& m, const RotationsEingaben& e, int hoechstzahl);
// Why Rotation built nothing from the inputs, in the interface language: the
// check's refusal of the term of x, worded as "Zeichnen" of the window words
// it ("sqrt" named), else that no wire model can be built from them.
QString rotationAbgelehntText(const RotationsEingaben& e);

// The grid shape of a model whose segments were read from a file, which
// names none: where the segments lie as the builders above lay out a whole
// grid (R + 1 rows of C segments joined end to start, then C + 1 lines of R
// segments across, each joining the rows' points of one column, upwards or
// downwards), the model takes that shape; otherwise it has no grid (rows,
// columns and cells 0). True when a grid was found; the model then also
// takes the x and y ranges of its points, as a build would have set them.
// Its colour ramp is not touched: a file holds no Zmin and Zmax. Ends that
// lie within a billionth of the model's largest coordinate count as one
// point.
bool gitterErkennen(Streckenmodell& m);

// The adapters: the inputs read from an open window by its controls' names
// (Text1 .. Text9; Form73 also Option1), the colours from the profile.
GitterEingaben gitterEingabenLesen(const QWidget* fenster);
RotationsEingaben rotationsEingabenLesen(const QWidget* fenster);

} // namespace kx
