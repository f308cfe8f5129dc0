/*
 * Stores a parametric or polar curve as a "PARA" record on each sheet ticked in the sheet panel
 * and draws it at once. For each sheet it first sets the shared output target. It then adds the
 * record within the sheet's budget, filling it with the terms, the range of t, the colour and that
 * sheet's view fields. Finally it draws the record and repaints the sheet's window if that window
 * is open.
 */
#include "curves/Parameterkurven.h"

#include "common/Cp1252.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "term/TermAuswerten.h"

namespace kx {

void ParameterkurveEintragen(const GeleseneKurve& kurve, double tVon, double tBis, double tSchritt, int rot, int gruen,
                             int blau, Budgeteintrag& eintrag)
{
    // Without the sheet panel, nothing is registered or drawn.
    Form59* tafel = Form59::laden();
    if (!tafel)
        return;
    const QString& xText = kurve.xText;
    const QString& yText = kurve.yText;
    std::string xTerm = kurve.x, yTerm = kurve.y;
    BlattZustand& z = blattZustand();
    // The sheets as ticked when drawing starts: the drawing lets events through.
    for (int s : tafel->angehakteBlaetter()) {
        // The shared output target is set before the record is added and drawn, so the drawing
        // goes to sheet s.
        z.ausgabeZiel = s;
        const Blattansicht& a = z.ansicht;
        const size_t i = size_t(s);
        // The lambda fills the fields of the record at index k. When the returned k is 0, nothing
        // is drawn or shown for this sheet.
        const int k = eintrag.anhaengenWennImBudget(
            s, Objektart::PARA,
            [&](int k) {
                auto setze = [&](int f, const Zelle& w) { z.blattObjekte.setzen(s, k, f, w); };
                setze(3, Zelle(fromCp1252(xTerm)));
                // The view fields are read from this sheet's entries by index s, at the moment the
                // record is filled.
                setze(4, Zelle(a.blattEinheit[i]));
                setze(5, Zelle(a.blattVerschiebungX[i]));
                setze(6, Zelle(a.blattVerschiebungY[i]));
                setze(7, Zelle(s));
                setze(8, Zelle(tVon));
                setze(9, Zelle(tBis));
                setze(10, Zelle(tSchritt));
                setze(11, Zelle(a.blattErweiterungX[i]));
                setze(12, Zelle(a.blattErweiterungY[i]));
                setze(13, Zelle(a.blattStreckungY[i]));
                setze(15, Zelle(rot));
                setze(16, Zelle(gruen));
                setze(17, Zelle(blau));
                setze(19, Zelle(fromCp1252(yTerm)));
            },
            {QStringLiteral("(%1) x(t) = ").arg(s) + xText + QStringLiteral("  y(t) = ") + yText});
        // The window of the sheet is shown and its picture repainted only if it is already open.
        if (k != 0) {
            ObjektZeichnen(s, k);
            if (BlattFenster* fenster = BlattFenster::offen(s)) {
                fenster->show();
                fenster->bild1()->update();
            }
        }
        // The terms are reset from the curve and then have the "\xB7" byte replaced. The first
        // sheet's record was filled before this, so only the following sheets get the replaced
        // terms.
        xTerm = kurve.x;
        yTerm = kurve.y;
        replac("\xB7", "*", xTerm);
        replac("\xB7", "*", yTerm);
    }
}

} // namespace kx
