#pragma once
// The scene of the 3D construction kit as VRML 2.0 text: one function per
// element, each returning the element's lines (CR LF ended). A model point
// (x, y, z) is written as the VRML point (x f, z f, -y f), f the kit's scale
// factor. The frame of the scene is the one of the 3D windows (VRMLKopf,
// VRMLAbschluss); the coordinate system and the arrow are the vector
// window's pieces.
#include "graph3d/Streckenmodell.h"
#include "shell/ShellZustand.h"

#include <QString>
#include <optional>
#include <string>

namespace kx::kasten {

struct Punkt {
    double x = 0, y = 0, z = 0;
};

// Head of the scene up to the opening of the turnable group; without gruppe
// the group's two opening lines are left out.
std::string VRMLStart(bool gruppe);
// Closes the group and adds its sphere sensor; nothing without gruppe.
std::string VRMLEnde(bool gruppe);

// The coordinate system: axis planes in the colour farbe with the given
// transparency where their flag is above 0, grids where theirs is, axes
// from -ksMax to ksMax with ticks and labels.
struct KsAngaben {
    Farbe farbe;
    double transparenz = 0.8;
    double ksMax = 6;
    double flaecheXY = 0, flaecheXZ = 0, flaecheYZ = 0;
    double rasterXY = 0, rasterXZ = 0, rasterYZ = 0;
};
std::string VRMLKS(const KsAngaben& ks, double faktor);
// The coordinate system's text, or nothing when it would take more than
// hoechstens bytes (its writing stops there).
std::optional<std::string> VRMLKS(const KsAngaben& ks, double faktor, size_t hoechstens);
// The steps VRMLKS would take for these settings (bounded before writing).
long long ksSchritte(const KsAngaben& ks);

// A point marker of three lines of the given length; stuetze 1 adds the
// line down to the x-y plane.
std::string VRMLPunkt(const Punkt& p, double faktor, double laenge, double stuetze, const Farbe& farbe);
// A segment from a to b; stuetze 1 adds the drop lines of both ends.
std::string VRMLStrecke(const Punkt& a, const Punkt& b, double faktor, const Farbe& farbe, double stuetze);
// The arrow v from start; nothing for a vector of length 0.
std::string VRMLVektor(const Punkt& v, const Punkt& start, double faktor, const Farbe& farbe, double stuetze);
// A quadrilateral a b c d, two-sided, with its transparency; umrandung 1
// adds the border in randfarbe, and with it stuetze 1 the drop lines.
std::string VRMLFlaeche(const Punkt& a, const Punkt& b, const Punkt& c, const Punkt& d, const Farbe& farbe,
                        const Farbe& randfarbe, double transparenz, double umrandung, double stuetze,
                        double faktor);
// A label at p of size 0.1 f groesse; the text is written as UTF-8 with its
// double quotes and backslashes escaped.
std::string VRMLTEXT(const Punkt& p, const Farbe& farbe, double groesse, double faktor, const QString& text);

} // namespace kx::kasten
