#pragma once
// The wire-frame window's own export texts: its segments as SVG lines, each
// in a group of its own, and its model as a VRML scene of one indexed line
// set without a light.
#include "graph3d/Streckenmodell.h"
#include "render/Ausgabeziele.h"

namespace kx {

// The segments in the projection of a view code (1 oblique, 2 top, 3 front,
// 6 the floor below the oblique view), with the shift of the view, no centre
// and no turn. An end beyond the left or right border of a segment that
// crosses it is moved onto that border; no other segment is left out, but
// one with a point that is no number is.
void SVGStrecken(Textsenke& puffer, const Streckenmodell& m, const Ansicht& a, int ansichtCode, double massstab);

// The scene of the model as built, scaled by 0.25, head and end included.
void VRMLStreckenSzene(Textsenke& puffer, const Streckenmodell& m);

} // namespace kx
