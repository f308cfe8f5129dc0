/*
 * Writes the wire-frame model in two export formats. SVGStrecken skips every segment with a
 * non-finite end and projects the rest by the view code. It clips them at the left and right
 * borders ±20·s and maps them to page coordinates, one SVG group per segment. VRMLStreckenSzene
 * writes the finite segments' aAusgang and bAusgang points into one IndexedLineSet, with one
 * colour per line and head and end around it. The list gezeigt keeps the indices of points, lines
 * and colours in step.
 */
#include "models3d/Drahtexport.h"

#include "graph3d/DreiDExport.h"
#include "render/Zeichenziel.h"

#include <cmath>

namespace kx {

namespace {

bool endlich(const Punkt3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The view shift is added first. Code 2 gives x-y and code 3 gives x-z. Any other code is the
// oblique view, where 0.36·y is added to both axes. Code 6 replaces the height by -8. Example: p =
// (1, 10, 2) with no shift under code 1 gives (4.6, 5.6).
QPointF projiziert(const Punkt3& p, const Ansicht& a, int code)
{
    const double x = p.x + a.versatzX, y = p.y + a.versatzY, z = p.z + a.versatzZ;
    switch (code) {
    case 2:
        return {x, y};
    case 3:
        return {x, z};
    case 6:
        return {x + 0.36 * y, 0.36 * y - 8};
    default:
        return {x + 0.36 * y, z + 0.36 * y};
    }
}

// Moves the end beyond grenze (on the side "links" or right of it) onto it
// when the segment crosses it.
void aufRand(QPointF& p, QPointF& q, double grenze, bool links)
{
    const bool pDraussen = links ? p.x() < grenze : p.x() > grenze;
    const bool qDraussen = links ? q.x() < grenze : q.x() > grenze;
    const bool pDrinnen = links ? p.x() > grenze : p.x() < grenze;
    const bool qDrinnen = links ? q.x() > grenze : q.x() < grenze;
    if (pDraussen && qDrinnen) {
        p.setY(p.y() + (grenze - p.x()) * (q.y() - p.y()) / (q.x() - p.x()));
        p.setX(grenze);
    } else if (qDraussen && pDrinnen) {
        q.setY(q.y() + (grenze - q.x()) * (p.y() - q.y()) / (p.x() - q.x()));
        q.setX(grenze);
    }
}

} // namespace

void SVGStrecken(Textsenke& puffer, const Streckenmodell& m, const Ansicht& a, int ansichtCode, double massstab)
{
    // zoomWert is raised to at least 1. A zoom of 50 gives s = 1 and 100 gives s = 0.5, so the
    // clipping window of ±20·s narrows as the zoom grows.
    const double s = 1.0 / (double(std::max(1, a.zoomWert)) / 50.0);
    auto k = [](double v) { return exportZahl(v, "#0.0"); };
    for (const Strecke& st : m.strecken) {
        if (!endlich(st.a) || !endlich(st.b))
            continue;
        QPointF p = projiziert(st.a, a, ansichtCode), q = projiziert(st.b, a, ansichtCode);
        aufRand(p, q, -20 * s, true);
        aufRand(p, q, 20 * s, false);
        // Shifts x from [-20·s, 20·s] to [0, 40·massstab] and flips y so up is smaller. With s = 1
        // and massstab = 10, the model origin lands at (200, 200).
        const double x1 = massstab * (p.x() + 20 * s) / s, y1 = massstab * (20 * s - p.y()) / s;
        const double x2 = massstab * (q.x() + 20 * s) / s, y2 = massstab * (20 * s - q.y()) / s;
        // A segment whose page coordinates came out non-finite writes nothing.
        if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
            continue;
        puffer.zeile("<g style=\"shape-rendering:auto; stroke: " + farbText(st.rot, st.gruen, st.blau) +
                     " ; stroke-width: 1 ; fill:none ; stroke-linecap:round\">");
        puffer.zeile("<line x1=\"" + k(x1) + "\" y1 =\"" + k(y1) + "\" x2 =\"" + k(x2) + "\" y2 =\"" + k(y2) +
                     "\"  />");
        puffer.zeile("</g>");
    }
}

// Uses the segments' aAusgang and bAusgang points, not the a and b points the SVG export projects,
// scaled by 0.25 and mapped to "x z -y".
void VRMLStreckenSzene(Textsenke& puffer, const Streckenmodell& m)
{
    constexpr double f = 0.25;
    VRMLKopf(puffer, {.licht = false, .gruppe = true});
    for (const char* z : {"Shape {", "geometry IndexedLineSet {", "   coord Coordinate {", "               point ["})
        puffer.zeile(z);
    auto punkt = [](const Punkt3& p) {
        return std::string(16, ' ') + exportZahl(f * p.x, "#0.0##") + " " + exportZahl(f * p.z, "#0.0##") + " " +
               exportZahl(-f * p.y, "#0.0##");
    };
    // Holds only the segments whose points were written, so line k's indices and its colour k
    // refer to the same segment.
    std::vector<const Strecke*> gezeigt;
    gezeigt.reserve(m.strecken.size());
    for (const Strecke& st : m.strecken) {
        // A segment with a point that is no number is left out.
        if (!endlich(st.aAusgang) || !endlich(st.bAusgang))
            continue;
        gezeigt.push_back(&st);
        puffer.zeile(punkt(st.aAusgang));
        puffer.zeile(punkt(st.bAusgang));
    }
    for (const char* z : {"", "                     ]", "                    }", "coordIndex  ["})
        puffer.zeile(z);
    const long long n = static_cast<long long>(gezeigt.size());
    // Segment k owns points 2k and 2k+1, in the order they were written above.
    for (long long k = 0; k < 2 * n; k += 2)
        puffer.zeile(vrmlIndex(k) + ",  " + vrmlIndex(k + 1) + ", -1,");
    for (const char* z : {"            ]", "colorPerVertex FALSE", "color Color {", "  color ["})
        puffer.zeile(z);
    for (const Strecke* st : gezeigt)
        puffer.zeile(std::string(10, ' ') + exportZahl(st->rot / 255.0, "0.0#") + " " +
                     exportZahl(st->gruen / 255.0, "0.0#") + " " + exportZahl(st->blau / 255.0, "0.0#") + ",");
    puffer.zeile("        ]");
    puffer.zeile("            }");
    // colorIndex i picks colour i, one colour per line because colorPerVertex is FALSE.
    puffer.anhaengen("         colorIndex[");
    for (long long i = 0; i < n; ++i)
        puffer.anhaengen(vrmlIndex(i) + ", ");
    puffer.zeile("]");
    for (const char* z : {"", "                        }", "      }"})
        puffer.zeile(z);
    VRMLAbschluss(puffer);
}

} // namespace kx
