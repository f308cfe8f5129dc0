#include "sheets/Plotprozeduren.h"

#include "render/Koordinatensystem.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"

namespace kx {

double einheitAusBalken(int v)
{
    if (v <= 0)
        return 1;
    return v < 101 ? v / 100.0 : 1 + (v - 100) / 10.0;
}

void KoordinatensystemAnlegen(int s)
{
    if (s < 1 || s > 4)
        return;
    BlattZustand& z = blattZustand();
    Form59* tafel = Form59::laden();
    const double ux = tafel ? tafel->einheitX() : 1;
    const double uy = tafel ? tafel->einheitY() : 1;

    z.einheit = ux;
    if (ux * uy > 0)
        z.streckungY = ux / uy;
    z.verschiebungX = tafel ? tafel->balkenwert(2) : 0;
    z.verschiebungY = tafel ? tafel->balkenwert(3) : 0;
    z.ausgabeZiel = s;

    Blattansicht& a = z.ansicht;
    const size_t i = size_t(s);
    a.blattVerschiebungX[i] = z.verschiebungX;
    a.blattVerschiebungY[i] = z.verschiebungY;
    a.blattEinheit[i] = z.einheit;
    a.blattStreckungY[i] = z.streckungY;
    a.blattErweiterungX[i] = z.erweiterungX;
    a.blattErweiterungY[i] = z.erweiterungY;

    // The list starts afresh with the coordinate system as object 1.
    BlattObjekte& t = z.blattObjekte;
    t.setzeAnzahl(s, 1);
    t.setzen(s, 1, 2, Zelle(Objektart::KS));
    t.setzen(s, 1, 4, Zelle(a.blattEinheit[i]));
    t.setzen(s, 1, 5, Zelle(a.blattVerschiebungX[i]));
    t.setzen(s, 1, 6, Zelle(a.blattVerschiebungY[i]));
    t.setzen(s, 1, 7, Zelle(a.blattErweiterungX[i]));
    t.setzen(s, 1, 8, Zelle(a.blattErweiterungY[i]));
    t.setzen(s, 1, 9, Zelle(a.blattStreckungY[i]));

    // Drawing on the sheet opens its window; zoom, zoom shift and offset of
    // the sheet stay as they are.
    BlattFenster* fenster = BlattFenster::oeffnen(s);
    double u = a.blattEinheit[i] * a.blattZoom[i];
    double r = a.blattStreckungY[i];
    KoordinatensystemZeichnen(u, r, a.blattVerschiebungX[i] + a.blattZoomVerschiebungX[i] + a.blattVersatzX[i],
                              a.blattVerschiebungY[i] + a.blattZoomVerschiebungY[i] + a.blattVersatzY[i],
                              a.blattErweiterungX[i], a.blattErweiterungY[i], s);
    a.blattKsVorhanden[i] = 1;

    if (fenster) {
        fenster->bild1()->update();
        fenster->setWindowTitle(QStringLiteral("(%1)").arg(s));
    }
    Ablesekopie& k = z.kopie[i];
    k.verschiebungX = a.blattVerschiebungX[i];
    k.verschiebungY = a.blattVerschiebungY[i];
    k.streckungY = a.blattStreckungY[i];
    k.einheit = a.blattEinheit[i];
    k.erweiterungX = a.blattErweiterungX[i];
    k.erweiterungY = a.blattErweiterungY[i];
    k.ksVorhanden = 1;
}

void KoordinatensystemeZeichnen(int, int, int)
{
    BlattZustand& z = blattZustand();
    Form59* tafel = Form59::laden();
    if (!tafel)
        return;
    z.verschiebungX = tafel->balkenwert(2);
    z.verschiebungY = tafel->balkenwert(3);
    const double ux = tafel->einheitX();
    const double uy = tafel->einheitY();
    z.einheit = ux;
    if (ux * uy > 0)
        z.streckungY = ux / uy;
    for (int s = 1; s <= 4; ++s)
        if (tafel->angehakt(s))
            KoordinatensystemAnlegen(s);
}

void BlattfensterPosition(int& links, int& oben)
{
    const BlattZustand& z = blattZustand();
    int n = 0;
    for (const char* m : {"1", "2", "3", "4"})
        if (z.offen(QString::fromLatin1(m)))
            ++n;
    oben = 616 + 360 * n;
    links = 2465 + 360 * n;
}

int BlattObjektAnhaengen(int s, const QString& art)
{
    if (s < 1 || s > 4)
        return 0;
    BlattZustand& z = blattZustand();
    if (z.ansicht.blattKsVorhanden[size_t(s)] == 0)
        KoordinatensystemAnlegen(s);
    return z.blattObjekte.anhaengen(s, art);
}

} // namespace kx

// ---------------------------------------------------------------------------
// Plot procedures (to be completed).

namespace kx {
void GraphEintragen(std::string&, const QString&, int, int, int) {}
void AbleitungEintragen(std::string&, const QString&, int, int, int) {}
void ZweiteAbleitungEintragen(std::string&, const QString&, int, int, int) {}
void UmkehrfunktionEintragen(std::string&, const QString&, int, int, int) {}
void FolgeEintragen(std::string&, const QString&, int, int, int, int, int, const QString&) {}
} // namespace kx
