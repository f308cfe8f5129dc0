#pragma once
// Output targets, the sheet frame and the coordinate mappings shared by every
// renderer: values to frame pixels, frame pixels to the user scale of a
// picture or the printer page, to TeX picture units and to SVG user units.
//
// All renderers compute in one pixel frame: 30 pixels make one sheet unit,
// grid column i lies at x = 380 + 30*i, grid row j at y = 240 - 30*j, and the
// frame runs from (125 - 30*ex, 30 - 30*ey) to (635 + 30*ex, 450 + 30*ey) for
// the size steps ex and ey.
#include <QPoint>
#include <QString>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

struct Farbe;

// The target code every renderer takes.
using Zeichenziel = int;

namespace ziel {
inline constexpr Zeichenziel blatt1 = 1;              // sheet window 1 (Form4)
inline constexpr Zeichenziel blatt2 = 2;              // sheet window 2 (Form17)
inline constexpr Zeichenziel blatt3 = 3;              // sheet window 3 (Form33)
inline constexpr Zeichenziel blatt4 = 4;              // sheet window 4 (Form34)
inline constexpr Zeichenziel bericht = 5;             // analysis report picture (Form20)
inline constexpr Zeichenziel ableitungsAnimation = 6; // derivative animation (Form57)
inline constexpr Zeichenziel drucker = 7;             // the printer
inline constexpr Zeichenziel trigAnimation = 8;       // trigonometry animation (anisin)
inline constexpr Zeichenziel tex = 9;                 // TeX text, texPuffer
inline constexpr Zeichenziel svg = 10;                // SVG text, svgPuffer
} // namespace ziel

inline bool istBlatt(Zeichenziel z) { return z >= 1 && z <= 4; }
// The targets drawn through a Canvas: pictures 1 to 6 and 8, the printer 7.
inline bool istPixelziel(Zeichenziel z) { return z >= 1 && z <= 8; }
inline bool istBildziel(Zeichenziel z) { return istPixelziel(z) && z != ziel::drucker; }

// ---------------------------------------------------------------------------
// Guarded pixel conversion. Every conversion of a computed value to an
// integer pixel goes through here: a value that is not finite or lies beyond
// +-pixelGrenze is refused, and the caller skips that point or segment.

inline constexpr double pixelGrenze = 1e7;

// The largest size step of a sheet (the size dialog's 98 cm side). The text
// targets have no pixels that would bound their loops, so they and the
// sampling of curves take no larger step: a damaged value cannot make an
// export run away.
inline constexpr int erweiterungGrenze = 42;

// True when v may be turned into a pixel.
bool pixelTauglich(double v);
// The nearest whole pixel of v, or nothing when v is not usable.
std::optional<int> pixelGanz(double v);
// Both coordinates, or nothing when either is not usable.
std::optional<QPoint> pixelPunkt(double x, double y);

// A unit or ratio of 0 (or a non-finite one) counts as 1, so that a broken
// record never divides by zero.
inline double einheitSicher(double v)
{
    return (v == 0 || !std::isfinite(v)) ? 1.0 : v;
}

// ---------------------------------------------------------------------------
// A user scale: the coordinates of a picture's or page's top left and bottom
// right corners.
struct Massstab {
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;

    double breite() const { return rechts - links; }
    double hoehe() const { return unten - oben; }
    bool operator==(const Massstab&) const = default;
};

// The frame in pixels: (125 - 30*ex, 30 - 30*ey) to (635 + 30*ex, 450 + 30*ey).
Massstab blattRahmen(int ex, int ey);
// The user scale of a picture target: the frame plus one pixel to the right
// and below, (125 - 30*ex, 30 - 30*ey) to (636 + 30*ex, 451 + 30*ey).
Massstab bildMassstab(int ex, int ey);
// The width of that picture in pixels, 511 + 60*ex, for a size step as a
// sheet file or a record holds it.
double bildBreite(double ex);
// Its height, 421 + 60*ey.
double bildHoehe(double ey);

// The values of a sheet's coordinate system that the mapping needs.
struct Blattabbildung {
    double u = 1;  // value of one grid step along x
    double r = 1;  // x unit divided by y unit
    double xo = 0; // origin in grid units
    double yo = 0;

    // Value to frame pixel (doubles; convert with pixelGanz when needed).
    double px(double x) const;
    double py(double y) const;
    // Frame pixel to value.
    double wertX(double px) const;
    double wertY(double py) const;
};

// The printer settings of a printout.
struct Druckeinstellung {
    double massstabX = 1; // druckMassstabX
    double massstabY = 1; // druckMassstabY
    double randX = 0;     // druckRandX, cm
    double randY = 0;     // druckRandY, cm
};

// The printer's user scale for size steps ex, ey on a page of W x H cm
// (the printer's size in twips divided by 567): it puts the frame's top left
// corner randX cm right of and randY cm below the page's corner, and prints
// the frame 17/massstabX cm wide and 14/massstabY cm high.
Massstab druckerMassstab(int ex, int ey, double seiteBreiteCm, double seiteHoeheCm,
                         const Druckeinstellung& d);

// ---------------------------------------------------------------------------
// TeX picture (TeXDialekt): one picture unit per sheet unit, origin at the
// frame's lower left corner.
double texX(double px, int ex);
double texY(double py, int ey);

// SVG (SvgDialekt): S user units per sheet unit, (0, 0) at the frame's top
// left corner, y downward.
double svgX(double px, int ex, double S);
double svgY(double py, int ey, double S);

// The rows where curves are cut on an SVG text, one pixel inside the frame.
inline double svgSchnittOben(int ey) { return 31 - 30.0 * ey; }
inline double svgSchnittUnten(int ey) { return 449 + 30.0 * ey; }

// "#RRGGBB" of a colour triple: upper-case hexadecimal, red first.
std::string farbText(int rot, int gruen, int blau);
std::string farbText(const Farbe& f);

// A number of an export text: formatted with the pattern (such as "##0.00")
// and always written with a decimal point, whatever the user's number
// settings. Callers pass finite values; a non-finite one gives "NaN" or "Inf".
std::string exportZahl(double v, std::string_view muster);

// Text or attribute content of an SVG element taken from data (numbers in
// the user's format, terms, typed labels, settings): "&", "<", ">" and '"'
// become entities, control characters (C0, DEL, C1) and code points that XML
// forbids are dropped. The result is UTF-8.
std::string svgText(const QString& text);

// ---------------------------------------------------------------------------
// Begin and end comments of an object kind in TeX and SVG texts. An empty
// text means that the writer writes no such line.
struct Objektkommentare {
    std::string texBeginn;
    std::string texEnde;
    std::string svgBeginn;
    std::string svgEnde;
};
// For the kinds "KS", "FX", "FX1", "FX2", "PARA", "INTEGRAL", "INTEGRALFG",
// "HULLE", "ASYM", "POL"; any other kind has none.
Objektkommentare objektKommentare(std::string_view art);

} // namespace kx
