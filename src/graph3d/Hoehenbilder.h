#pragma once
// The two sheet pictures of a height function z = h(x, y): the oblique
// picture (curves of constant y, then of constant x, coloured by height) of
// the "DDGRAF" records, and the height-colour map of the "HLINIE" records.
// Each renderer takes the height function, so a complex term's modulus
// |f(x + yi)| draws through the same code as a real term of x and y.
#include "analysis/Hoehenfunktion.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Komplexterm.h"
#include "render/Zeichenziel.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <complex>
#include <span>
#include <string>
#include <vector>

namespace kx {

struct Wiedergabe;

// Byte 1 never stands in a term: it marks where the value of a line goes.
constexpr char kWertmarke = '\x01';

// The text of a line of the upper-case term of x and y with the value of the
// fixed variable left as kWertmarke: along a line of constant y (xVariabel)
// y is the value; along a line of constant x, x is the value and y becomes
// x. x and y are read as the window's check reads them (laeufeLesen), and
// the x that y becomes goes in by the rule of zahlEinsetzen: in brackets
// where anything but an operator or a bracket touches it ("YY" is (X)(X),
// as "XX" would be no term; "PIY" is PI*(X)).
std::string linienText(const std::string& term, bool xVariabel);

// z = f(x, y) for a real term of x and y: the value of the fixed variable is
// written into the term (Einsetztext) and the term is evaluated as that
// line's text reads; along a line of constant x every y becomes x.
//
// The text is not prepared again for every line: for each kind of line and
// of value text (positive, or negative in brackets) the term is prepared once
// with the value's literals left open, and each line only sets the number its
// text reads as. Where the value's text would run into a neighbouring number
// of the term (as in "2y"), the line's text is prepared as it stands.
//
// With alleStellen the value is written with every digit it has (as a
// search over the plane needs it, whose steps go below the six decimals of
// a picture's lines).
class TermHoehe : public Hoehenfunktion {
public:
    explicit TermHoehe(std::string term, bool alleStellen = false);
    void linie(bool xVariabel, double wert) override;
    void werte(std::span<double> v) override;
    // The text of the current line as the term reads it.
    const std::string& linienterm() const { return linienterm_; }

private:
    std::string gross_;
    bool alleStellen_ = false;
    std::string linienterm_;
    // The term cut where the fixed variable stands, for lines of constant
    // y ([0]) and of constant x ([1]); the value's text goes between the pieces.
    std::vector<std::string> teile_[2];
    TermMaschine maschine_; // the line's text prepared as it stands
    // The term with the value left open, by kind of line and sign of the value.
    struct Offen {
        bool geprueft = false;
        bool tauglich = false;
        TermMaschine maschine;
    };
    Offen offen_[2][2];
    TermMaschine* aktiv_ = &maschine_;
};

// |f(x + yi)| of a complex term along lines of constant y or x, in an
// evaluator of its own. The term is prepared once: its text is the same for
// every line, and so is what preparing gives.
class KomplexBetragHoehe : public Hoehenfunktion {
public:
    explicit KomplexBetragHoehe(const Komplexterm& term);
    void linie(bool xVariabel, double wert) override;
    void werte(std::span<double> v) override;

private:
    std::string term_;
    KomplexTermMaschine maschine_;
    std::vector<std::complex<double>> z_;
    bool xVariabel_ = true;
    double wert_ = 0;
};

// The colour ramp of a record: the low colour and the change per unit height.
struct Farbrampe {
    Farbe tief;
    Farbschritt schritt;
    double zmin = 0;
};

// The oblique picture. u is the x unit (a zoom applied), sx, sy the origin
// shifts, ex, ey the size steps.
struct Schraegbild {
    double u = 1, sx = 0, sy = 0;
    double xmin = -8, xmax = 8, ymin = -8, ymax = 8;
    double xSchritt = 1, ySchritt = 1;
    int ex = 0, ey = 0;
    Farbrampe farben;
    // False: every sample is evaluated, also those far outside the picture.
    bool beschneiden = true;
};
void schraegbildZeichnen(Hoehenfunktion& h, const Schraegbild& b, Zeichenziel ziel);

// The height-colour map. r is the ratio of y unit to x unit.
struct Hoehenkarte {
    double u = 1, r = 1, sx = 0, sy = 0;
    double xmin = -8, xmax = 8, ymin = -6.5, ymax = 6.5;
    int ex = 0, ey = 0;
    Farbrampe farben;
    bool achsen = false;   // draw the coordinate system over the map
    bool beschneiden = true;
};
void hoehenkarteZeichnen(Hoehenfunktion& h, const Hoehenkarte& k, Zeichenziel ziel);
// The least time in ms between two passes of waiting events while a map or
// an oblique picture is drawn (30). Tests set 0, so that a stop pressed
// during the drawing is seen however fast the machine draws.
int& durchlassAbstandMs();

// The renderers of the record kinds with their arguments in the order of the
// kinds' rows. The term is a term of x and y (any case); empty counts as 0.
void DreiDGrafikZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                         double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                         int tiefB, double schrittR, double schrittG, double schrittB, double xSchritt,
                         double ySchritt, double zmin);
// neu: 0 when a window draws (the sheet's caption shows the input bar's
// text), 1 on a redraw.
void HoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin, double ymax,
                          double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                          int tiefB, double schrittR, double schrittG, double schrittB, double zmin, double zmax,
                          int achsen, int neu);

// The same two drawings for any height function.
void DreiDGrafikZeichnen(Hoehenfunktion& h, double u, double sx, double sy, double xmin, double xmax, double ymin,
                         double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                         double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                         double zmin);
void HoehenlinienZeichnen(Hoehenfunktion& h, double u, double r, double sx, double sy, double ymin, double ymax,
                          double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                          int tiefB, double schrittR, double schrittG, double schrittB, double zmin, int achsen,
                          int neu);

// The replays of "DDGRAF" and "HLINIE" records, and of any kind whose row
// has the same arguments, drawn by the renderer given.
void dreiDGrafikWiedergeben(const Wiedergabe& w);
void hoehenlinienWiedergeben(const Wiedergabe& w);
using HoehenlinienRenderer = void (*)(std::string&, double, double, double, double, double, double, double, double,
                                      int, int, Zeichenziel, int, int, int, double, double, double, double, double,
                                      int, int);
using DreiDRenderer = void (*)(std::string&, double, double, double, double, double, double, double, double, int, int,
                               Zeichenziel, int, int, int, double, double, double, double, double, double);
void dreiDWiedergebenMit(const Wiedergabe& w, DreiDRenderer zeichnen);
void hoehenlinienWiedergebenMit(const Wiedergabe& w, HoehenlinienRenderer zeichnen);

} // namespace kx
