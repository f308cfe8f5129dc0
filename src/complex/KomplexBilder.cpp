#include "complex/KomplexBilder.h"

#include "graph3d/Hoehenbilder.h"
#include "graph3d/Komplexterm.h"
#include "term/TermAuswerten.h"

namespace kx {

void KomplexHoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin,
                                 double ymax, double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR,
                                 int tiefG, int tiefB, double schrittR, double schrittG, double schrittB,
                                 double zmin, double, int achsen, int neu)
{
    if (term.empty())
        term = "0";
    KomplexBetragHoehe h(Komplexterm::gespeichert(term));
    HoehenlinienZeichnen(h, u, r, sx, sy, ymin, ymax, xmin, xmax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR,
                         schrittG, schrittB, zmin, achsen, neu);
}

void KomplexDreiDZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                          double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                          double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                          double zmin)
{
    if (term.empty())
        term = "0";
    std::string gross = term;
    grossSchreiben(gross);
    KomplexBetragHoehe h(Komplexterm::gespeichert(gross));
    DreiDGrafikZeichnen(h, u, sx, sy, xmin, xmax, ymin, ymax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR, schrittG,
                        schrittB, xSchritt, ySchritt, zmin);
}

void komplexHoehenlinienWiedergeben(const Wiedergabe& w)
{
    hoehenlinienWiedergebenMit(w, &KomplexHoehenlinienZeichnen);
}

void komplexDreiDWiedergeben(const Wiedergabe& w)
{
    dreiDWiedergebenMit(w, &KomplexDreiDZeichnen);
}

} // namespace kx
