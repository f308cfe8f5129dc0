/*
 * Keeps the calculator's three complex numbers as the sheet record KOMPLEX and draws them as
 * arrows from the origin. KomplexeZahlenEintragen writes the record. In a redraw,
 * komplexeZahlenWiedergeben reads its six numbers back and passes them to KomplexeZahlenZeichnen,
 * which fits the unit with komplexEinheit, draws the coordinate system and then one arrow per
 * number through pfeil.
 */
#include "complex/Komplexpfeile.h"

#include "render/Ausgabeziele.h"
#include "render/Koordinatensystem.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <cmath>

namespace kx {

double komplexEinheit(double m)
{
    // For m = 14, 14/7 = 2 gives 1 + floor(2.5) = 3; m = 3.5 stays in tenths, giving (1 +
    // floor(5.5))/10 = 0.6.
    if (m / 7 > 1)
        return 1 + std::floor(m / 7 + 0.5);
    return (1 + std::floor(10 * m / 7 + 0.5)) / 10;
}

void KomplexeZahlenEintragen(double re1, double re2, double re, double im1, double im2, double im, int blatt)
{
    if (blatt < 1 || blatt > 4)
        return;
    BlattObjekte& t = blattZustand().blattObjekte;
    t.neuAnfangen(blatt);
    t.setzeAnzahl(blatt, 1);
    t.setzen(blatt, 1, 2, Zelle(Objektart::KOMPLEX));
    const double werte[] = {re1, re2, re, im1, im2, im};
    for (int i = 0; i < 6; ++i)
        t.setzen(blatt, 1, 4 + i, Zelle(werte[i]));
}

int KomplexeZahlenVerdraengen(int blatt)
{
    const BlattObjekte& t = blattZustand().blattObjekte;
    const int n = t.anzahl(blatt);
    if (n == 0)
        return 0;
    const QString art = t.art(blatt, 1);
    if (n == 1 && (art == Objektart::KS || art == Objektart::KOMPLEX))
        return 0;
    return n;
}

namespace {

// One arrow from the origin (380, 240) to the number, k drawing units per
// unit of value, with a head of two lines of 10 units, half-opening 0.26.
void pfeil(Canvas& c, double re, double im, double k, const QColor& farbe)
{
    const double x = 380 + re * k;
    const double y = 240 - im * k;
    // The angle folded into [0, π/2]; sx and sy turn the head back into the arrow's quadrant.
    const double alpha = re != 0 ? std::fabs(std::atan(im / re)) : 1.5707;
    double sx = 1, sy = 1;
    if (re >= 0 && im >= 0) {
        sx = 1;
        sy = 1;
    }
    if (re <= 0 && im <= 0) {
        sx = -1;
        sy = -1;
    }
    if (re >= 0 && im <= 0) {
        sx = 1;
        sy = -1;
    }
    // On an axis several tests hold and the last one wins: re = 0, im > 0 ends with sx = -1, sy =
    // 1.
    if (re <= 0 && im >= 0) {
        sx = -1;
        sy = 1;
    }
    // The surface takes single-precision coordinates.
    auto p = [](double a, double b) { return QPointF(float(a), float(b)); };
    const QPointF spitze = p(x, y);
    c.linie(p(380, 240), spitze, farbe);
    // Each head line goes 10 units back from the tip, 0.26 to one side of the shaft.
    c.linie(spitze, p(x - 10 * sx * std::cos(alpha + 0.26), y + 10 * sy * std::sin(alpha + 0.26)), farbe);
    c.linie(spitze, p(x - 10 * sx * std::cos(alpha - 0.26), y + 10 * sy * std::sin(alpha - 0.26)), farbe);
}

} // namespace

void KomplexeZahlenZeichnen(double re1, double re2, double re, double im1, double im2, double im,
                            Zeichenziel ziel)
{
    const bool blatt = ziel >= 1 && ziel <= 4;
    if (!blatt && ziel != 7)
        return;
    const double m = std::max({std::hypot(re1, im1), std::hypot(re2, im2), std::hypot(re, im)});
    // With an infinite or NaN largest modulus nothing is drawn, not even the coordinate system.
    if (!std::isfinite(m))
        return;
    double e = komplexEinheit(m);

    BlattFenster* fenster = blatt ? BlattFenster::oeffnen(ziel) : nullptr;
    if (blatt) {
        Ablesekopie& k = blattZustand().kopie[size_t(ziel)];
        k.einheit = e;
        k.streckungY = 1;
    }
    double r = 1;
    KoordinatensystemZeichnen(e, r, 0, 0, 0, 0, ziel);
    if (fenster)
        fenster->setWindowTitle(QStringLiteral("(%1) Komplexe Zahlen").arg(ziel));

    Canvas* c = zielCanvas(ziel);
    if (!c)
        return;
    if (ziel == 7)
        c->strichbreiteSetzen(3);
    const ShellZustand& sh = shellZustand();
    // m = 14 gives e = 3 and k = 10, so the longest arrow ends 140 units from the origin.
    const double k = 30 / e;
    pfeil(*c, re1, im1, k, sh.farbeZahlZ1.farbe());
    pfeil(*c, re2, im2, k, sh.farbeZahlZ2.farbe());
    pfeil(*c, re, im, k, sh.farbeErgebnisZ.farbe());
    if (fenster)
        fenster->bild1()->update();
}

void komplexeZahlenWiedergeben(const Wiedergabe& w)
{
    // The arguments come in the record's order: the three real parts, then the three imaginary
    // parts.
    KomplexeZahlenZeichnen(w.argZahl(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5),
                           w.ziel);
}

} // namespace kx
