#pragma once
// The shaded fill of a wire model: every grid cell becomes a quadrilateral,
// shaded by a fixed light, kept in a table sorted from back to front and
// painted in that order over the picture (the painter's method). The screen
// and the printer run the same computation with their own target.
#include "graph3d/Streckenmodell.h"

#include <QLineF>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace kx {

// What one fill reads from its window.
struct Flaecheneinstellung {
    // 1 oblique shaded, 2 top view, 3 front view, 4 white faces (hidden
    // edges), 6 the shadow on the floor below the oblique view.
    int ansichtCode = 1;
    // Code 4 projects obliquely only when an oblique view is chosen.
    bool schraegGewaehlt = true;
    double schattenstaerke = 20;
    double rasterkontrast = 50;
    Punkt3 versatz;   // the shift of the bars
    Punkt3 zentrum;   // the rotation centre
    // The landscape window's fill: faces join segment i and i + n for every
    // i < n² - n (n slots a row), lit from (-2, -1, 1), the last cell column
    // and all edges shaded with the fixed weight 20. 0: the graph window's
    // cells of the model's grid. Only codes 1 to 3 apply to it.
    int landschaftN = 0;
    bool landschaft = false;
    // The surface-model window's faces: in every group of four segments
    // (k = 1, 5, 9, ...) the end points of segments k and k + 1 are the
    // corners P1, P2 and P3, P4 of one face in the colour of segment k. Code
    // 1 shades by the weights (0.8, 3, 0.5) of the normal's parts, the key
    // is mean y - mean z - mean x, code 4 is always oblique and gets no axes,
    // and a face is filled unless its picture has no area.
    bool vierergruppen = false;
    // The pending angles (degrees, by Drehachse) these faces are turned by
    // about the centre: code 2 about x, code 3 about y, the others about z.
    std::array<int, 3> vorschauWinkel{};
    // The picture is cleared first, and the polar angles of the whole model
    // are refreshed afterwards also when the centre is the origin.
    bool neuesBild = false;
    // The surface-model window's printout: the key is mean y - mean x -
    // mean z of the corners as they stand (unturned, without centre and
    // shift), and every face is filled at pen width 2 and edged at 3.
    bool eigenerDruck = false;
};

// The area of the quadrilateral a, b, c, d (in outline order).
double viereckInhalt(QPointF a, QPointF b, QPointF c, QPointF d);
// The hatch of the face with the sides P1-P2 and P3-P4 (and P1-P3, P2-P4):
// n - 1 pairs of lines between each two opposite sides, n = 3 Int(zoom
// 30 / 50 + 0.5). It paints a face whose outline encloses no area. With a
// target, a line whose ends fall on the same device pixels as those of the
// line before it in its row is left out, since it would paint the same
// pixels: a face takes about one line per pixel along its sides, however
// large n is.
std::vector<QLineF> viereckSchraffur(QPointF p1, QPointF p2, QPointF p3, QPointF p4, int zoomWert,
                                     const Canvas* ziel = nullptr);

// One row of the Flaechentabelle.
struct Flaechenzeile {
    double schluessel = 0;            // mean y - mean x, relative to the centre
    double mittelY = 0, mittelZ = 0;
    std::array<QPointF, 4> ecken{};   // projected P1, P2, P3, P4
    std::array<int, 3> farbe{};       // face colour
    std::array<int, 3> kante{};       // edge colour
    int zelle = 0;                    // the grid cell, from 1
};

// The table of one fill, painted from the first row on.
using Flaechentabelle = std::vector<Flaechenzeile>;

// The brightness of a face: the unit normal (P3 - P2) x (P4 - P1) against the
// light (2, 1, -1); 0 for a degenerate face.
double flaechenhelligkeit(const Punkt3& p1, const Punkt3& p2, const Punkt3& p3, const Punkt3& p4);

// The table of the model's cells, largest key first, equal keys in building
// order. The model must stand relative to the centre (ZMINUS done). A cell is
// built only when both its segments exist and hold numbers; cells without a
// projection (code 4 outside the oblique views) are left out. The segments
// bordering a cell get the engine's polar angles (codes 1, 4 and 6).
Flaechentabelle flaechentabelle(Streckenmodell& m, const Flaecheneinstellung& e);

// Where a fill goes.
struct Flaechenziel {
    Canvas* canvas;   // none when the faces go to the sink only
    // The printer page: (X, Y) of the picture at (X + 20 s, 20 s - Y), no
    // axes, the edges with pen width 3.
    bool druck = false;
    bool kreuz = false;   // the grey axes before the faces (screen only)
    // Shows what is painted so far; called at most every 30 ms.
    std::function<void()> auffrischen{};
    // When set, each face goes here in painting order instead of onto the
    // canvas, with its picture corners: no axes, no edges, no refresh.
    std::function<void(const Flaechenzeile&)> senke{};
};

// Paints the cells of the motor's model in the view of the setting over the
// target. The model's end points are as before afterwards (up to the
// engine's 0.0001 rule); the motor's shift is set from the setting. Faces of
// the surface-model window that lie wholly beside the target's box (the
// page, the picture) are left out: they would paint nothing on it.
void ausmalen(Drahtmotor& motor, const Flaecheneinstellung& e, Flaechenziel& ziel);

// The early return of a face: the fill is left out when |X1| + |X2| < 0.01.
inline bool viereckFuellen(const QPointF& p1, const QPointF& p2)
{
    return !(std::abs(p1.x()) + std::abs(p2.x()) < 0.01);
}

// One face for the canvas: the quadrilateral P1, P2, P4, P3 filled in the
// face colour (not when viereckFuellen says no) and its edges. On the
// printer the corners are page coordinates, so the early return tests them.
inline Viereckflaeche Viereck(QPointF p1, QPointF p2, QPointF p3, QPointF p4, const Flaechenzeile& z)
{
    return {{p1, p2, p4, p3},
            qRgb(z.farbe[0], z.farbe[1], z.farbe[2]),
            qRgb(z.kante[0], z.kante[1], z.kante[2]),
            viereckFuellen(p1, p2)};
}

} // namespace kx
