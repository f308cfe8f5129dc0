/*
 * Tests whether a term approaches a straight line far out to the right and to the left, writes
 * each line found as text and draws it on the chosen target. AsymptotenTest prepares the term once
 * (unless it holds constant placeholders) and evaluates it through wertAn; for each side it fits a
 * line through two neighbouring points and checks it against a third point twice as far out. A
 * line that fits goes to linieZeichnen, which maps it to sheet pixels and draws it on a sheet
 * canvas, prints it after clipping with asymptoteSchneiden, or appends it to the SVG buffer
 * through svgLinienblock. Errors are read from the shared term state after each evaluation.
 */
#include "analysis/Asymptoten.h"

#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {

// How far the line through f(±1000) and f(±1001) may miss f(±2000) and
// still be the asymptote: the offset is known to within it, the slope to
// within it over the 1000 units between.
constexpr double asymptotenToleranz = 0.05;

// One evaluation: the value, and whether the shared term state reported an error for it.
struct Wert {
    double y = 0;
    bool fehler = false;
};

// f at x: the machine's current term, or with konstanten > 0 the term with
// the values of the user constants it holds, as its graph has them.
Wert wertAn(std::string& term, double x, int konstanten)
{
    Wert w;
    if (konstanten > 0) {
        // The evaluation with constants works on a copy, so the caller's term is passed on
        // unchanged.
        std::string kopie = term;
        TermMitKonstantenAuswerten(w.y, kopie, x, konstanten);
    } else {
        w.y = TermAuswerten(term, x, Auswerten);
    }
    // A fehlerFlag of -1 marks a failed evaluation; it is read straight after the call, so it
    // belongs to this x.
    w.fehler = termZustand().fehlerFlag == -1;
    return w;
}

// The line of one side as a term, "y = 2,0x + 003,0": the slope in
// "##0.0", the offset's size in "000.0", each as the pattern writes it.
QString zeilentext(const char* seite, const Rechenwert& m, const Rechenwert& b)
{
    // A slope or offset within its error of zero shows no minus ("-0,0x"
    // is 0,0x), nor a "-" before an offset of 0.
    QString steigung = ergebnisText(m, Ergebnismuster::festesMuster("##0.0")).gezeigt;
    // The offset is formatted by its size only; its sign is chosen separately below.
    QString achse = ergebnisText(abs(b), Ergebnismuster::festesMuster("000.0")).gezeigt;
    steigung.remove(QLatin1Char(' '));
    achse.remove(QLatin1Char(' '));
    const auto ziffer = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); };
    // The minus is written only when the shown offset has a nonzero digit: b = -3 gives "003,0"
    // and " - ", while a tiny negative offset that shows as "000,0" gets " + ".
    const bool minus = b.negativ() && std::any_of(achse.cbegin(), achse.cend(), ziffer);
    return QString::fromLatin1(seite) + QStringLiteral(" :  y = ") + steigung + QStringLiteral("x") +
           (minus ? QStringLiteral(" - ") : QStringLiteral(" + ")) + achse;
}

// "Int": the next lower whole number.
std::optional<double> ganz(double v)
{
    // A value that pixelTauglich refuses yields no pixel, and the caller then draws nothing.
    if (!pixelTauglich(v))
        return std::nullopt;
    return std::floor(v);
}

void linieZeichnen(double m, double b, double E, double R, double X0, double Y0, int ex, int ey,
                   Zeichenziel ziel, const QColor& farbe)
{
    if (ziel == 0 || ziel == ziel::bericht)
        return;
    // The line runs across the sheet's full pixel width, 140 to 620 at ex 0, growing by 30 pixels
    // on each side per size step; u1 and u2 are the x values at those edges. With E 1, R 1, X0 0,
    // Y0 0 and m 1, b 0, u1 is -8 and y1 is 240 + 240 = 480.
    double x1 = 140 - 30.0 * ex;
    double x2 = 620 + 30.0 * ex;
    const double u1 = E * (-8 - ex - X0);
    const double u2 = E * (8 + ex - X0);
    const auto y1o = ganz(240 - 30 * (R * (m * u1 + b) + E * Y0) / E);
    const auto y2o = ganz(240 - 30 * (R * (m * u2 + b) + E * Y0) / E);
    if (!y1o || !y2o)
        return;
    double y1 = *y1o, y2 = *y2o;

    // On a sheet the line is drawn twice, one pixel apart, without clipping.
    if (istBlatt(ziel)) {
        if (Canvas* c = zielCanvas(ziel)) {
            c->linie({x1, y1}, {x2, y2}, farbe);
            c->linie({x1 - 1, y1}, {x2 - 1, y2}, farbe);
        }
        return;
    }
    if (ziel == ziel::drucker) {
        Canvas* c = zielCanvas(ziel);
        if (!c)
            return;
        // The page is set up before drawing and fixed after it; the line is clipped to the frame
        // first and drawn three units wide.
        druckerSeiteSetzen(*c, ex, ey);
        c->strichbreiteSetzen(3);
        asymptoteSchneiden(x1, y1, x2, y2, ex, ey);
        c->linie({x1, y1}, {x2, y2}, farbe);
        druckerSeiteFest(*c);
        return;
    }
    // The SVG line is clipped like the printed one and drawn with the asymptote stroke width from
    // the shell state.
    if (ziel == ziel::svg) {
        asymptoteSchneiden(x1, y1, x2, y2, ex, ey);
        svgLinienblock("ASYM", farbe, shellZustand().strichstaerkeAsymptote, x1, y1, x2, y2, ex, ey);
    }
}

} // namespace

void svgLinienblock(const char* art, const QColor& farbe, const QString& strichstaerke, double x1, double y1,
                    double x2, double y2, int ex, int ey)
{
    RenderZustand& rz = renderZustand();
    const double S = rz.svgMassstab;
    auto zahl = [](double v) { return exportZahl(v, "#000.00"); };
    const Objektkommentare k = objektKommentare(art);
    Textsenke& svg = rz.svgPuffer;
    svg.zeile(k.svgBeginn);
    svg.zeile("<g style=\"stroke:" + farbText(farbe.red(), farbe.green(), farbe.blue()) +
              "; fill:none; stroke-width:" + svgText(strichstaerke) + "; stroke-linecap:round\">");
    svg.zeile("<polyline points = \"");
    // The ends are converted from sheet pixels to SVG coordinates with the size steps and the SVG
    // scale.
    svg.zeile(zahl(svgX(x1, ex, S)) + ", " + zahl(svgY(y1, ey, S)) + ", " + zahl(svgX(x2, ex, S)) + ", " +
              zahl(svgY(y2, ey, S)));
    svg.zeile("\"/>");
    svg.zeile("</g>");
    svg.zeile(k.svgEnde);
}

void asymptoteSchneiden(double& x1, double& y1, double& x2, double& y2, int ex, int ey)
{
    // With ey 0 the frame runs from 30 down to 450; each size step adds 30 pixels at each edge.
    const double oben = 30 - 30.0 * ey;
    const double unten = 450 + 30.0 * ey;
    if ((y1 < oben && y2 < oben) || (y1 > unten && y2 > unten))
        return;
    const double breite = 480 + 60.0 * ex;
    const double links = 140 - 30.0 * ex;
    // End 2 is moved first, using the full sheet width between the ends, so x1 must be the left
    // sheet edge. Example with ex, ey 0: from (140,480) to (620,0), end 2 becomes (140 + 450, 30)
    // = (590, 30).
    if (y2 > unten) {
        x2 = x1 + std::floor((unten - y1) * breite / (y2 - y1));
        y2 = unten;
    }
    if (y2 < oben) {
        x2 = x1 + std::floor((oben - y1) * breite / (y2 - y1));
        y2 = oben;
    }
    // End 1 is moved along the line to the already moved end 2: continuing the example, x1 = 590 -
    // 450·420/450 = 170 and y1 = 450, a point on the original line.
    if (y1 > unten) {
        x1 = x2 - (x2 - links) * (unten - y2) / (y1 - y2);
        y1 = unten;
    }
    if (y1 < oben) {
        x1 = x2 - (x2 - links) * (y2 - oben) / (y2 - y1);
        y1 = oben;
    }
}

QString AsymptotenTest(std::string& term, double E, double R, double X0, double Y0, int ex, int ey,
                       Zeichenziel ziel, int rot, int gruen, int blau, int neuZeichnen)
{
    (void)neuZeichnen;
    // Colour parts outside 0 to 255 are clamped into that range.
    const QColor farbe(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
    // A term with placeholders of user constants is evaluated with their
    // values and stays as it is.
    const int konstanten = konstantenIndex(term);
    double eins = 1;
    // Without constants the term is prepared once, in place, by an evaluation at x 1; later
    // evaluations use the prepared text.
    if (konstanten == 0)
        TermAuswerten(term, eins, Vorbereiten);
    auto f = [&](std::string& t, double x) { return wertAn(t, x, konstanten); };

    QString plus, minus;
    {
        // Right side: m is the rise from x 1000 to 1001, and the line through f(1000) predicts
        // f(2000). For f(x) = 2x + 3 + 1/x, the prediction is about 4003.000001 and f(2000) is
        // 4003.0005, so the line is taken; for x², f(2000) misses by about 999000.
        const double a = f(term, 1000).y;
        const double b = f(term, 1001).y;
        const double m = b - a;
        const double erwartet = a + 1000 * m;
        const Wert c = f(term, 2000);
        if (!c.fehler && std::fabs(c.y - erwartet) <= asymptotenToleranz) {
            // The offset is f(1000) - 1000·m; in the example it is about 3.002, shown as "y = 2,0x
            // + 003,0".
            const double achse = f(term, 1000).y - 1000 * m;
            // The slope is only known to within the tolerance spread over the 1000 units, and the
            // offset to within the tolerance; these errors decide whether a near-zero value loses
            // its minus.
            plus = zeilentext("+", Rechenwert::mitFehler(m, asymptotenToleranz / 1000),
                              Rechenwert::mitFehler(achse, asymptotenToleranz));
            linieZeichnen(m, achse, E, R, X0, Y0, ex, ey, ziel, farbe);
        }
    }
    {
        // The left side mirrors the right: the slope from -1001 to -1000, a prediction of f(-2000)
        // back from f(-1000), and a limit of 0.051.
        const double a = f(term, -1001).y;
        const double b = f(term, -1000).y;
        const double m = b - a;
        const double erwartet = b - 1000 * m;
        const Wert c = f(term, -2000);
        if (!c.fehler && std::fabs(c.y - erwartet) <= 0.051) {
            const double achse = f(term, -1000).y + 1000 * m;
            minus = zeilentext("-", Rechenwert::mitFehler(m, asymptotenToleranz / 1000),
                               Rechenwert::mitFehler(achse, asymptotenToleranz));
            linieZeichnen(m, achse, E, R, X0, Y0, ex, ey, ziel, farbe);
        }
    }
    const QString crlf = QStringLiteral("\r\n");
    // The texts: no line at all gives one blank and the not-found text; a missing side gives its
    // sign, " : " and the not-found text on its own CR LF line.
    const QString nicht = englischeOberflaeche() ? QStringLiteral("not found") : QStringLiteral("nicht gefunden");
    if (plus.isEmpty() && minus.isEmpty())
        return QStringLiteral(" ") + nicht;
    if (minus.isEmpty())
        return plus + crlf + QStringLiteral("- : ") + nicht;
    if (plus.isEmpty())
        return QStringLiteral("+ : ") + nicht + crlf + minus;
    return plus + crlf + minus;
}

void asymptoteWiedergeben(const Wiedergabe& w)
{
    std::string term = w.argTerm(0);
    // The stored arguments are read at positions 0 to 6 and 8 to 10; the target comes from the
    // Wiedergabe itself, and the call is marked as a redraw.
    AsymptotenTest(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argGanz(5), w.argGanz(6),
                   w.ziel, w.argGanz(8), w.argGanz(9), w.argGanz(10), 1);
}

} // namespace kx
