#pragma once
// Formula typesetting for the formula view: the TeX text and the MathML
// markup that the program writes are read into a tree of boxes (rows,
// characters, fractions, roots, scripts), laid out with the four font sizes
// of a formula page, and painted.
#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace kx::formelsatz {

enum class Art { Reihe, Zeichen, Bruch, Wurzel, Hoch, Tief, Abstand };

// How a character is set: letters in italics, numbers and function names
// upright, operators and relations with space around them, the integral
// sign large.
enum class Schnitt { Kursiv, Aufrecht, Operator, Relation, Gross };

struct Knoten {
    Art art = Art::Reihe;
    QString text;                        // Zeichen
    Schnitt schnitt = Schnitt::Aufrecht; // Zeichen
    double em = 0;                       // Abstand: its width in em
    // Reihe: the items; Bruch: numerator, denominator; Wurzel: the radicand;
    // Hoch and Tief: the base and the script.
    std::vector<Knoten> kinder;

    // Set by the layout, in the coordinates of the picture.
    QRectF rahmen;          // the box
    double grundlinie = 0;  // y of the baseline
    int stufe = 0;          // the size (0 to 3: the page's font sizes 1 to 4)
    QLineF strich;          // Bruch: the bar; Wurzel: the stroke over the radicand
    QPolygonF zeichen;      // Wurzel: the radical sign
    double links = 0;       // space before and after the glyphs (operators)
    double rechts = 0;
};

// The four font sizes (pixels) of the levels: the formula, scripts, and
// scripts of scripts.
using Groessen = std::array<double, 4>;
inline constexpr Groessen standardGroessen{14, 10, 8, 8};

// Reads TeX text: \frac, \sqrt, function names, \cdot, \pi, \int, \, and the
// other small spaces, "^" and "_" with one token or a group, braces,
// brackets, letters and digits. An unknown command shows its name. False in
// ok when the text nests deeper than the view follows; the tree then holds
// what was read up to there.
Knoten ausTex(const QString& tex, bool* ok = nullptr);

// Reads MathML markup (with or without a prefix): math, mrow, msup, msub,
// msqrt, mfrac, mi, mn, mo, and character references. Tags that do not match
// are read as a browser would: a closing tag without its opening one is left
// out, an element still open ends with the one around it.
Knoten ausMathML(const QString& markup, bool* ok = nullptr);

// Lays out the tree with its baseline starting at (x, grundlinie).
void setzen(Knoten& k, const Groessen& groessen, double x, double grundlinie);
// The size of the tree as setzen lays it out: width, height above and below
// the baseline.
struct Mass {
    double breite = 0;
    double oben = 0;
    double unten = 0;
};
Mass messen(Knoten& k, const Groessen& groessen);

// Paints a laid-out tree.
void malen(QPainter& p, const Knoten& k, const Groessen& groessen, const QColor& farbe);

// Decodes the character references of HTML and MathML text ("&#960;",
// "&#x3C0;", "&nbsp;", "&lt;", "&gt;", "&amp;", "&quot;").
QString zeichenreferenzenAufloesen(const QString& text);

// ---- formula pages ----

// One piece of a page's text flow: a formula or a run of text, in a colour.
struct Stueck {
    Knoten formel;
    QColor farbe = Qt::black;
};

// What the view shows of a page: the formula page of the TeX formula applet
// (a box of its width, height, background and alignment) or a page of MathML
// formulas and text.
struct Seite {
    QColor hintergrund = Qt::white;
    bool applet = false;
    QRectF kasten;                 // applet: the box on the page
    QColor kastenFarbe = Qt::white;
    Qt::Alignment ausrichtung = Qt::AlignCenter;
    Groessen groessen = standardGroessen;
    std::vector<std::vector<Stueck>> zeilen;  // the lines of the flow (applet: one formula)
    bool darstellbar = true;       // false: "Formel nicht darstellbar"
};

// Reads a page and lays it out: the applet's box and the flow start at the
// page margin.
Seite seiteLesen(const QString& html);

// What a view shows in place of a formula it cannot typeset, in the
// interface language (German in a program that does not tell it).
QString nichtDarstellbarText();

// The page margin, pixels.
inline constexpr double seitenRand = 8;

} // namespace kx::formelsatz
