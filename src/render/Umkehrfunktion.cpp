/*
 * Draws the inverse relation by walking the frame's pixel columns. At each column it takes r·f,
 * maps it to a curve point and joins consecutive valid points after mirroring each one. The mirror
 * swaps a point's offsets from the origin pixel. Pictures use factor 1. The printer uses factor
 * 15, is framed by its page mapping, drops wide segments, cuts each segment at the frame and
 * shifts it by versatzX.
 */
#include "render/Umkehrfunktion.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "render/Renderterm.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {

//                          F   zX zY ganz  vor erste dX  dY   versatz schnitt zulage kanten
//                          svgSprung musterStart muster texWaagerecht entlang seiten sprung
const Kurvenregeln umkehrBild    {1,  0, 0, true, 0, 0, 3,  400, 0, false, 0, false,
                                  keineGrenze, "#000.00", "#000.00", false, true};
// In the printer rules the first field, the factor F, is 15 against 1 for pictures.
const Kurvenregeln umkehrDrucker {15, 0, 0, true, 0, 0, 45, keineGrenze, 1, true, 0, false,
                                  keineGrenze, "#000.00", "#000.00", false, true, true, 6300};

} // namespace

void UmkehrfunktionZeichnen(const std::string& term, double s, double r, double ox, double oy, int ex, int ey,
                            Zeichenziel ziel, int rot, int gruen, int blau)
{
    const bool drucker = ziel == ziel::drucker;
    // Only the printer and the targets from blatt1 through bericht draw.
    if (!(drucker || (ziel >= ziel::blatt1 && ziel <= ziel::bericht)))
        return;
    Canvas* c = zielCanvas(ziel);
    if (!c)
        return;
    s = einheitSicher(s);
    r = einheitSicher(r);
    const Kurvenregeln& regeln = drucker ? umkehrDrucker : umkehrBild;
    const double F = regeln.faktor;
    const QColor farbe = rgbFarbe(rot, gruen, blau);
    const Spalten sp = kurvenSpalten(s, ox, ex, std::nullopt);
    const Kurvenabbildung abbildung(regeln, s, ox, oy);
    // The mirror image of a graph point: its offsets from the origin pixel
    // swapped.
    const double mx = F * 380 + F * 30 * ox, my = F * 240 - F * 30 * oy;
    // With F = 1 and ox = oy = 0, the point (410, 240), one unit right of the origin, maps to
    // (380, 210), one unit up.
    auto spiegeln = [&](QPointF p) { return QPointF(mx - (p.y() - my), my - (p.x() - mx)); };
    const QPointF versatz(regeln.versatzX, 0);

    if (drucker)
        druckerSeiteSetzen(*c, ex, ey, 15);
    Renderterm f(term);
    std::optional<QPointF> vorher;
    // Values are multiplied by r before mapping, so the ratio stretches the graph before it is
    // mirrored.
    const Spaltenwerte werte = [&](long long, std::span<double> xy) {
        f.werte(xy);
        for (double& v : xy)
            v *= r;
    };
    spaltenDurchlaufen(sp, 0, sp.letzte, werte, [&](long long, double x, double v) {
        const Kurvenpunkt q = abbildung.punkt(x, v);
        const std::optional<QPointF> p = q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt;
        if (vorher && p && verbunden(regeln, *vorher, *p)) {
            const QPointF p1 = spiegeln(*vorher), p2 = spiegeln(*p);
            if (!drucker) {
                c->linie(p1, p2, farbe);
            } else if (std::fabs(p2.x() - p1.x()) < 750) {
                if (const auto k = rundumSchneiden(regeln, p1, p2, ex, ey);
                    k && std::fabs(k->bis.x() - k->von.x()) < 300)
                    c->linie(k->von + versatz, k->bis + versatz, farbe);
            }
        }
        // An invalid point clears vorher, so the curve has a gap there instead of a line across
        // it.
        vorher = p;
    });
    if (drucker)
        druckerSeiteFest(*c);
}

} // namespace kx
