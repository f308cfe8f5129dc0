#pragma once
// The two sheet pictures of a height function z = h(x, y): the oblique
// picture (curves of constant y, then of constant x, coloured by height) of
// the "DDGRAF" records, and the height-colour map of the "HLINIE" records.
// Each renderer takes the height function, so a complex term's modulus
// |f(x + yi)| draws through the same code as a real term of x and y.
#include "analysis/Hoehenfunktion.h"
#include "graph3d/Hoehenfarbe.h"
#include "render/Zeichenziel.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <complex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kx {

struct Wiedergabe;

// What a line of a height function puts in for its fixed variable.
enum class Linienwerte : unsigned char {
    // The lines of a picture or a wire model: the value rounded to six
    // decimals, 0 within 0.000001 of 0 (bildLinienwert), so that a picture
    // does not change with the last digits of its steps.
    Bild,
    // A search over the plane, whose steps go below six decimals: the value
    // as it is.
    Genau,
};
// The value a picture's line of value v puts in: v rounded to six decimals
// as the pattern "####0.0#####" rounds it, 0 where |v| < 0.000001.
double bildLinienwert(double v);

// z = f(x, y) for a read term of x and y: along a line of constant y the
// line's value goes in for y and the evaluator's X for x, along one of
// constant x the value for x and X for y, both into the read term by the
// one function that puts a window's values in (GelesenerTerm::eingesetzt),
// so that each line evaluates the term the check read.
//
// The text is not prepared again for every line: for each kind of line and
// sign of the value the term is prepared once with the value's literals left
// open, and each line only sets the number its text reads as. Where the
// value's text is no plain decimal ("0", "6022*10^20") or a positive value
// stands beside a number of the term, the line's text is prepared as it
// stands.
class TermHoehe : public Hoehenfunktion {
public:
    TermHoehe(const Hoehenterm& term, Linienwerte werte);
    // The evaluator in use points into the object itself.
    TermHoehe(const TermHoehe&) = delete;
    TermHoehe& operator=(const TermHoehe&) = delete;
    void linie(bool xVariabel, double wert) override;
    void werte(std::span<double> v) override;
    // The text of the current line as the evaluator is given it.
    const std::string& linienterm() const { return linienterm_; }

private:
    // The text of a line of the kind (0: constant y, 1: constant x) with
    // the value v put in; nothing where v is no finite value.
    std::optional<std::string> linientext(int art, double v) const;
    bool offenVorbereiten(int art, bool negativ, TermMaschine& m) const;

    GelesenerTerm term_;
    Linienwerte werte_;
    std::string linienterm_;
    TermMaschine maschine_; // the line's text prepared as it stands
    // The term with the value left open, by kind of line and sign of the value.
    struct Offen {
        bool geprueft = false;
        bool tauglich = false;
        TermMaschine maschine;
    };
    Offen offen_[2][2];
    TermMaschine* aktiv_ = &maschine_; // nothing: the line has no value
};

// |f(x + yi)| of a complex term (as the complex evaluator reads it) along
// lines of constant y or x, in an evaluator of its own. The term is prepared
// once: its text is the same for every line, and so is what preparing gives.
class KomplexBetragHoehe : public Hoehenfunktion {
public:
    explicit KomplexBetragHoehe(std::string term);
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
// kinds' rows. The term is the text of x and y the window read and kept in
// the record, read again by the same check (zweiVariablenTextLesen); empty
// counts as 0, and a text that does not read draws nothing.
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
