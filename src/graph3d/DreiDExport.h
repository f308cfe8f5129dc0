#pragma once
// The text exports of the 3D graph window: the wire frame as a TeX picture,
// the shaded surface as an SVG drawing and the model as a VRML scene.
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Streckenmodell.h"
#include "render/Ausgabeziele.h"
#include "shell/ShellZustand.h"

#include <string>
#include <string_view>
#include <vector>

namespace kx {

// Cuts a projected wire segment to the picture square |X| < rand for the
// wire printout and the TeX picture: false when it lies wholly outside, only
// touches a border or has a coordinate that is no number; a crossing of the
// left border moves that end onto it, a crossing of the right one is kept
// whole (moved onto it too with rechtsSchneiden).
bool drahtSchnitt(double& x1, double& y1, double& x2, double& y2, double rand, bool rechtsSchneiden = false);

// How the windows' TeX pictures differ: the model windows cut at the right
// border too, and the wire-frame window counts Int(50 L) + 1 points on a
// curve where the others count Int(50 L) / s + 1.
struct TexDrahtOptionen {
    bool rechtsSchneiden = false;
    bool punkteDurchS = true;
};

// The wire frame in the oblique view (shift of the view, no centre, no turn)
// as a TeX picture: texPuffer gets the first line and one curve per kept
// segment, without the closing line.
void texDrahtbild(Textsenke& puffer, const Streckenmodell& m, const Ansicht& a, const TexDrahtOptionen& o = {});
// The closing line that the viewer shows after the buffer.
inline constexpr std::string_view texDrahtbildEnde = "\\end{picture}\r\n";

// ---- SVG ----------------------------------------------------------------

struct SvgBildEinstellung {
    double massstab = 10;          // svgMassstab: size 1 + 40 x massstab
    bool transformGruppe = true;
    std::string strichbreite = "0.5";
    std::string deckkraft = "1.00"; // opacity text of the faces
    Farbe hintergrund{255, 255, 255};
    // The surface picture ends "</svg>" with a line end (its file adds one
    // more); the wire drawing ends without, so its file has one.
    bool schlussZeilenende = true;
};

// Appends the polygon line of one face (corners in picture coordinates).
// Nothing for a face with |X1| + |X2| < 0.01 or a corner that is no number.
void SVGViereck(Textsenke& puffer, const Flaechenzeile& z, const Ansicht& a, double massstab,
                std::string_view deckkraft);
// The fill of one view with the SVG polygons as its sink.
void SVGausmalen(Drahtmotor& motor, const Flaecheneinstellung& e, Textsenke& puffer, double massstab,
                 std::string_view deckkraft);
// The frame of the picture: declaration, comment, svg element, background
// and the group with the default style; then its end.
void svgBildKopf(Textsenke& puffer, const SvgBildEinstellung& s);
void svgBildSchluss(Textsenke& puffer, const SvgBildEinstellung& s);
// The whole picture: the views in order (1, 2, 3, or 1 and 6) in one group.
void SVGFlaechenbildErzeugen(Textsenke& puffer, Drahtmotor& motor, const std::vector<Flaecheneinstellung>& ansichten,
                             const SvgBildEinstellung& s);
// The opacity text of a transparency bar value 0..100.
std::string svgDeckkraft(int transparenz);

// ---- VRML ---------------------------------------------------------------

// An index as the scenes write it: a blank before a number that is not negative.
std::string vrmlIndex(long long i);
// A model point (x, y, z) as a point line: 16 blanks, f x, f z, -f y, ",".
std::string vrmlPunkt(const Punkt3& p, double f);

// Whether every number of a scene fits a VRML float (single precision, at
// most about 3.4E38 in size); a viewer refuses a scene with a larger one.
bool vrmlZahlenPassen(std::string_view szene);

// What the head of a scene holds besides the views: the light (the
// wire-frame window's scene has none, and no empty line before it) and the
// two lines that open the turnable root node.
struct VrmlKopfart {
    bool licht = true;
    bool gruppe = true;
};
// Starts the buffer with the head of a scene (views, light, root node).
void VRMLKopf(Textsenke& puffer, VrmlKopfart art = {});
// Closes the root node and adds the sensor; the file and the viewer are the
// window's part.
void VRMLAbschluss(Textsenke& puffer);

struct VrmlEinstellung {
    bool gitterAussen = true;
    bool gitterInnen = true;
    int transparenz = 0;   // 0..100
    int zoomWert = 50;
};

struct VrmlGrafEinstellung : VrmlEinstellung {
    bool flaecheHinten = true;
    bool flaecheRechts = true;
    bool draufsicht = false;
    double zUnten = -2, zOben = 2, zBoden = -2;
    Farbe tief, hoch;   // the height colours of the ramp
};

// The whole scene of a graph with its coordinate box, head and end included.
void VRMLGrafSzene(Textsenke& puffer, const Streckenmodell& m, const VrmlGrafEinstellung& e);

// The messages of a scene or picture that is written and shown in the
// viewer: the file could not be written (with the reason), the viewer could
// not be started.
QString dateiNichtGeschriebenText(const QString& datei, const QString& grund);
QString betrachterFehltText();
// A scene with a coordinate that a VRML float cannot hold is not written.
QString vrmlZuGrossText();

// The whole scene of a solid of revolution, head and end included.
void VRMLRotationSzene(Textsenke& puffer, const Streckenmodell& m, const VrmlEinstellung& e);

} // namespace kx
