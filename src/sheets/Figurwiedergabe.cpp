#include "sheets/Figurwiedergabe.h"

#include "render/Figur.h"
#include "sheets/BlattNeuZeichnen.h"

namespace kx {

namespace {

void figurWiedergeben(const Wiedergabe& w)
{
    FigurZeichnen(w.argZahl(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argGanz(5),
                  w.argGanz(6), w.argGanz(7), w.ziel, w.argText(9));
}

} // namespace

void figurartenEintragen(Artregister& reg)
{
    for (const QString& art : {Objektart::GERADE, Objektart::LINIE, Objektart::RECHTECK, Objektart::FLAECHE,
                               Objektart::RADIEREN, Objektart::KREIS})
        // One shape, with the line width the reader bounds; an eraser box, a
        // circle and its arcs cut to the picture or page.
        reg.artEintragen(art, figurWiedergeben, Artkosten::fest());
}

} // namespace kx
