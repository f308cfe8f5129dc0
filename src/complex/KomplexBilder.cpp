/*
 * Reads a stored complex term text again, wraps it in a KomplexBetragHoehe and hands it to the
 * shared contour or 3D height drawers. The two replay functions pass these drawers to the general
 * replay routines.
 */
#include "complex/KomplexBilder.h"

#include "graph3d/Hoehenbilder.h"
#include "graph3d/Komplexterm.h"
#include "term/TermAuswerten.h"

namespace kx {

// The unnamed double after zmin is taken but not used. An unreadable term text returns before
// anything is drawn.
void KomplexHoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin,
                                 double ymax, double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR,
                                 int tiefG, int tiefB, double schrittR, double schrittG, double schrittB,
                                 double zmin, double, int achsen, int neu)
{
    // The record keeps the text the window stored of the term it read; it
    // is read again as the window read it. A text that does not read draws
    // nothing.
    const std::optional<Komplexterm> gelesen = komplexTextLesen(term);
    if (!gelesen)
        return;
    KomplexBetragHoehe h(*gelesen);
    HoehenlinienZeichnen(h, u, r, sx, sy, ymin, ymax, xmin, xmax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR,
                         schrittG, schrittB, zmin, achsen, neu);
}

// The unnamed double after u is not used. Unlike the contour drawer, this one takes the x range
// before the y range.
void KomplexDreiDZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                          double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                          double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                          double zmin)
{
    const std::optional<Komplexterm> gelesen = komplexTextLesen(term);
    if (!gelesen)
        return;
    // h exists only for this call, so the drawer must not keep it.
    KomplexBetragHoehe h(*gelesen);
    DreiDGrafikZeichnen(h, u, sx, sy, xmin, xmax, ymin, ymax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR, schrittG,
                        schrittB, xSchritt, ySchritt, zmin);
}

void komplexHoehenlinienWiedergeben(const Wiedergabe& w)
{
    // A replay reads the term text through the same path as a fresh drawing.
    hoehenlinienWiedergebenMit(w, &KomplexHoehenlinienZeichnen);
}

void komplexDreiDWiedergeben(const Wiedergabe& w)
{
    dreiDWiedergebenMit(w, &KomplexDreiDZeichnen);
}

} // namespace kx
