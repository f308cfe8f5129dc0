#pragma once
// The replay of the drawing-tool records: "GERADE", "LINIE" (handed over as
// "GERADE"), "RECHTECK", "FLÄCHE", "RADIEREN" and "KREIS" go to the shape
// renderer with the arguments of their rows in the argument table.
namespace kx {

class Artregister;

void figurartenEintragen(Artregister& reg);

} // namespace kx
