/*
 * Keeps a copy of the picture of each sheet 1 to 4, together with the view and the content stand
 * it was taken under, and puts a kept picture back on a sheet. fuer reuses the kept copy while the
 * canvas, its size, the view and the content stand are unchanged; otherwise it takes a fresh copy
 * through nehmen. rahmenZeichnen first restores the picture through hintergrundbildZurueck, then
 * draws the term over it with the sheet's view. blattVorbereiten makes s the output target and
 * ticks it on the Form59 board.
 */
#include "curves/Hintergrundbild.h"
#include "common/Zahlformat.h"

#include "analysis/Werkzeugfenster.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"

#include <cmath>

namespace kx {

namespace {

BildCanvas* blattCanvas(int s)
{
    return renderZustand().ziele.bild(s);
}

} // namespace

// Gathers what the picture depends on: the unit and origin from blattsicht, and the y stretch and
// size steps from the sheet's arrays at index s.
Blatthintergrund::Ansicht Blatthintergrund::ansichtVon(int s)
{
    const Blattansicht& a = blattZustand().ansicht;
    const Blattsicht b = blattsicht(s);
    const size_t i = size_t(s);
    return {b.E, b.X0, b.Y0, a.blattStreckungY[i], a.blattErweiterungX[i], a.blattErweiterungY[i]};
}

bool Blatthintergrund::Ansicht::gleich(const Ansicht& b) const
{
    // NaN never equals itself, so two NaNs count as equal here; without this, a view holding NaN
    // would retake the picture on every call.
    auto eins = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return eins(E, b.E) && eins(X0, b.X0) && eins(Y0, b.Y0) && eins(streckungY, b.streckungY)
           && erweiterungX == b.erweiterungX && erweiterungY == b.erweiterungY;
}

void Blatthintergrund::nehmen(int s)
{
    // Sheets outside 1 to 4 leave every entry unchanged.
    if (s < 1 || s > 4)
        return;
    Eintrag& e = eintraege_[size_t(s)];
    e.canvas = blattCanvas(s);
    // Without a canvas, the entry keeps an empty image.
    e.bild = e.canvas ? e.canvas->bild() : QImage();
    e.ansicht = ansichtVon(s);
    e.inhalt = blattZustand().blattObjekte.inhaltsstand(s);
    genommen_ = true;
}

const QImage& Blatthintergrund::fuer(int s)
{
    static const QImage keins;
    if (s < 1 || s > 4)
        return keins;
    const Eintrag& e = eintraege_[size_t(s)];
    const BildCanvas* c = blattCanvas(s);
    // A different canvas object counts as a change even when its size is the same.
    if (!c || e.canvas != c || e.bild.size() != c->groesse() || !e.ansicht.gleich(ansichtVon(s))
        || e.inhalt != blattZustand().blattObjekte.inhaltsstand(s))
        nehmen(s);
    return e.bild;
}

const QImage& Blatthintergrund::bild(int s) const
{
    static const QImage keins;
    // Unlike fuer, this returns the kept copy without checking whether it is still current.
    return s >= 1 && s <= 4 ? eintraege_[size_t(s)].bild : keins;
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
    // Returns false without drawing when sheet s has no canvas.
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
    // The coordinate system is only created when no sheet is open under the text of s.
    if (!z.offen(ganzText(s)))
        KoordinatensystemAnlegen(s);
}

} // namespace kx
