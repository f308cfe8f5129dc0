/*
 * Turns mouse positions on the four sheet pictures into sheet values and number texts, and changes
 * a sheet's zoom and offsets. Every function first checks the sheet number, then works on the
 * shared state from blattZustand. That state holds the view's per-sheet unit, zoom and offsets,
 * and the read-out copy kopie[n] with its shift, y stretch and unit. The read-out functions only
 * read it. zoomKlick, verschiebeKlick and ansichtWiederherstellen write the view and leave the
 * redraw to the caller.
 */
#include "sheets/Blattsicht.h"

#include "common/Zahlformat.h"
#include "render/Zeichenziel.h"
#include "sheets/BlattZustand.h"

#include <cmath>

namespace kx {

namespace {

// Sheet numbers are 1 to 4; for any other n, each function below returns an empty value, false or
// nothing before it touches the state.
bool blattNummer(int n) { return n >= 1 && n <= 4; }

const BlattFensterDaten tabelle[] = {
    {1, "Form4", "1", true, false, false, false, "##0.00", "##0.0"},
    {2, "Form17", "2", false, true, true, true, "##0.00", "##0.0"},
    {3, "Form33", "3", false, true, true, true, "###.##", "###.#"},
    {4, "Form34", "4", false, true, true, true, "###.##", "###.#"},
};

} // namespace

const BlattFensterDaten& blattFensterDaten(int n)
{
    return tabelle[blattNummer(n) ? n - 1 : 0];
}

QPointF blattAblesung(int n, double X, double Y)
{
    if (!blattNummer(n))
        return {};
    const BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const Ablesekopie& k = z.kopie[size_t(n)];
    const double u = a.blattEinheit[size_t(n)] * a.blattZoom[size_t(n)];
    // Worked example: X = 410 with no shift or offset and u = 1 gives x = (410 - 380) · 1 / 30 =
    // 1. y is built from 240 - Y, so it rises as Y falls.
    const double x = (X - 30 * (k.verschiebungX + a.blattVersatzX[size_t(n)]) - 380) * u / 30;
    const double y = (240 - Y - 30 * (k.verschiebungY + a.blattVersatzY[size_t(n)])) * u
                     / (30 * einheitSicher(k.streckungY));
    return {x, y};
}

Ablesewerte ablesewerte(int n, QPointF punkt, QPointF halbesPixel)
{
    if (!blattNummer(n))
        return {};
    const BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const double u = a.blattEinheit[size_t(n)] * a.blattZoom[size_t(n)];
    const double r = einheitSicher(z.kopie[size_t(n)].streckungY);
    const QPointF w = blattAblesung(n, punkt.x(), punkt.y());
    // Each error is half a device pixel scaled like its coordinate: times u / 30 in x, and in y
    // also divided by the y stretch r. fabs keeps a negative half pixel from giving a negative
    // error.
    return {Rechenwert::mitFehler(w.x(), std::fabs(halbesPixel.x() * u / 30)),
            Rechenwert::mitFehler(w.y(), std::fabs(halbesPixel.y() * u / (30 * r)))};
}

QString ableseZahl(int n, const Rechenwert& v)
{
    if (!blattNummer(n))
        return {};
    const BlattZustand& z = blattZustand();
    const double u = z.kopie[size_t(n)].einheit;
    const auto text = [&v](std::string_view muster) {
        return ergebnisText(v, Ergebnismuster::festesMuster(muster)).gezeigt;
    };
    // Sheet 1 picks its decimals by the unit copy alone, the others by unit copy times zoom; unit
    // 0.05 at zoom 2 gives 0.1, which takes three decimals.
    if (!blattFensterDaten(n).ablesungNachZoom)
        return text(u < 1 ? "##0.00" : "##0.0");
    const double uz = u * z.ansicht.blattZoom[size_t(n)];
    if (uz <= 0.1)
        return text("##0.000");
    if (uz < 1)
        return text("##0.00");
    return text("##0.0");
}

QString ableseText(const QString& achse, const QString& zahl)
{
    // Only texts of at most four characters get the axis prefix: "12.5" becomes "x = 12.5", while
    // "123.45" stands alone.
    return zahl.size() > 4 ? zahl : achse + QStringLiteral(" = ") + zahl;
}

QString punktZahl(int n, const Rechenwert& v)
{
    if (!blattNummer(n))
        return {};
    const BlattFensterDaten& d = blattFensterDaten(n);
    const char* muster = blattZustand().kopie[size_t(n)].einheit < 1 ? d.punktKlein : d.punktGross;
    return ergebnisText(v, Ergebnismuster::festesMuster(muster)).gezeigt;
}

bool zoomKlick(int n, int knopf, double X, double Y)
{
    if (!blattNummer(n))
        return false;
    BlattZustand& z = blattZustand();
    Blattansicht& a = z.ansicht;
    const Ablesekopie& k = z.kopie[size_t(n)];
    const size_t i = size_t(n);

    // The clicked point with the unit as last drawn (unit times zoom).
    const double u = einheitSicher(k.einheit);
    const double r = einheitSicher(k.streckungY);
    const double x = (X - 30 * (k.verschiebungX + a.blattVersatzX[i]) - 380) * u / 30;
    const double y = (240 - Y - 30 * (k.verschiebungY + a.blattVersatzY[i])) * u / (30 * r);

    double faktor = 0;
    if (knopf == knopfLinks) {
        a.blattZoom[i] /= 2;
        if (a.blattZoom[i] < zoomMin) {
            a.blattZoom[i] = zoomMin;
            // At a limit the zoom is clamped, the zoom shift keeps its old value, and false tells
            // the caller not to redraw.
            return false;
        }
        faktor = 0.5;
    } else if (knopf == knopfRechts) {
        a.blattZoom[i] *= 2;
        if (a.blattZoom[i] > zoomMax) {
            a.blattZoom[i] = zoomMax;
            return false;
        }
        faktor = 2;
    } else {
        return true; // another button: redraw the view as it is
    }

    const double uNeu = u * faktor;
    // The new origin keeps the clicked point under the mouse at the new unit, rounded to a whole
    // step. With X = 410, no shifts, u = 1 and x = 1, a left click gives uNeu = 0.5 and zx =
    // floor(0.5 + 1 - 2) = -1.
    const double zx = std::floor(0.5 + (X - 380) / 30 - x / uNeu) - a.blattVersatzX[i]
                      - a.blattVerschiebungX[i];
    const double zy = std::floor(0.5 + (240 - Y) / 30 - r * y / uNeu) - a.blattVersatzY[i]
                      - a.blattVerschiebungY[i];
    // A point far outside keeps the old shift rather than a broken one.
    if (std::isfinite(zx) && std::abs(zx) < pixelGrenze)
        a.blattZoomVerschiebungX[i] = zx;
    if (std::isfinite(zy) && std::abs(zy) < pixelGrenze)
        a.blattZoomVerschiebungY[i] = zy;
    return true;
}

void verschiebeKlick(int n, int knopf, Mauszeiger zeiger)
{
    if (!blattNummer(n))
        return;
    Blattansicht& a = blattZustand().ansicht;
    // Any button other than left or right gives a step of 0, and any other pointer changes
    // nothing.
    const double schritt = knopf == knopfLinks ? -1 : knopf == knopfRechts ? 1 : 0;
    if (zeiger == Mauszeiger::VerschiebungX)
        a.blattVersatzX[size_t(n)] += schritt;
    else if (zeiger == Mauszeiger::VerschiebungY)
        a.blattVersatzY[size_t(n)] += schritt;
}

void ansichtWiederherstellen(int n)
{
    if (!blattNummer(n))
        return;
    Blattansicht& a = blattZustand().ansicht;
    const size_t i = size_t(n);
    a.blattZoom[i] = 1;
    a.blattZoomVerschiebungX[i] = 0;
    a.blattZoomVerschiebungY[i] = 0;
    a.blattVersatzX[i] = 0;
    a.blattVersatzY[i] = 0;
}

} // namespace kx
