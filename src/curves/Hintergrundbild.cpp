#include "curves/Hintergrundbild.h"

#include "analysis/Werkzeugfenster.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"

namespace kx {

namespace {

BildCanvas* blattCanvas(int s)
{
    return qobject_cast<BildCanvas*>(zielCanvas(s));
}

} // namespace

QImage hintergrundbildHolen(int s)
{
    const BildCanvas* c = blattCanvas(s);
    return c ? c->bild() : QImage();
}

bool hintergrundbildZurueck(int s, const QImage& hintergrund)
{
    BildCanvas* c = blattCanvas(s);
    if (!c)
        return false;
    // The picture goes back through the background layer, which is left
    // empty again, so that a later redraw of the sheet shows its records only.
    c->hintergrundbildSetzen(hintergrund);
    c->loeschen();
    c->hintergrundbildSetzen(QImage());
    if (BlattFenster* f = BlattFenster::offen(s))
        f->bild1()->update();
    return true;
}

bool rahmenZeichnen(int s, const QImage& hintergrund, std::string term, const QColor& farbe)
{
    if (!hintergrundbildZurueck(s, hintergrund))
        return false;
    const BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const Blattsicht b = blattsicht(s);
    const size_t i = size_t(s);
    GraphZeichnen(term, b.E, a.blattStreckungY[i], b.X0, b.Y0, z.bereichVon, z.bereichBis, a.blattErweiterungX[i],
                  a.blattErweiterungY[i], s, farbe.red(), farbe.green(), farbe.blue());
    if (BlattFenster* f = BlattFenster::offen(s))
        f->bild1()->update();
    return true;
}

void blattVorbereiten(int s)
{
    BlattZustand& z = blattZustand();
    z.ausgabeZiel = s;
    if (Form59* tafel = Form59::laden())
        tafel->setzeAngehakt(s, true);
    if (!z.offen(QString::number(s)))
        KoordinatensystemAnlegen(s);
}

} // namespace kx
