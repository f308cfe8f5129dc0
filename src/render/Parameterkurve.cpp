#include "render/Parameterkurve.h"

#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "render/Kurventext.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"

#include <QLineF>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kx {

namespace {

// The values of x(t) and y(t) over the steps. They do not depend on the
// view, so a redraw, printout or export takes those worked out before; only
// a curve drawn step by step (which may stop early) works them out a block
// at a time as it goes.
class Parameterwerte {
public:
    Parameterwerte(std::string xTerm, std::string yTerm, double tVon, double tSchritt, long long anzahl,
                   bool behalten)
        : xTerm_(std::move(xTerm)), yTerm_(std::move(yTerm)), tVon_(tVon), schritt_(tSchritt), anzahl_(anzahl),
          behalten_(behalten)
    {
    }

    long long anzahl() const { return anzahl_; }
    double t(long long k) const { return tVon_ + double(k) * schritt_; }
    // The parameter at step k as the window shows it: the grid value of the
    // typed start and step (0.1 + 2·0.1 is 0.3).
    Rechenwert gitterwert(long long k) const { return Rechenwert::exakt(rasterwertAb(tVon_, schritt_, k)); }

    // Calls je(k, t, xv, yv) for every step in order (NaN where a term is
    // not defined); je returns false to stop.
    template <class Je>
    void durchlaufen(Je&& je)
    {
        if (behalten_) {
            const auto xs = behalteneWerte(xTerm_, tVon_, schritt_, anzahl_);
            const auto ys = behalteneWerte(yTerm_, tVon_, schritt_, anzahl_);
            for (long long k = 0; k < anzahl_; ++k)
                if (!je(k, t(k), (*xs)[size_t(k)], (*ys)[size_t(k)]))
                    return;
            return;
        }
        Renderterm x(xTerm_), y(yTerm_);
        constexpr long long block = 256;
        std::vector<double> xs, ys;
        for (long long anfang = 0; anfang < anzahl_; anfang += block) {
            const long long n = std::min(block, anzahl_ - anfang);
            xs.resize(size_t(n));
            for (long long k = 0; k < n; ++k)
                xs[size_t(k)] = t(anfang + k);
            ys = xs;
            x.werte(xs);
            y.werte(ys);
            for (long long k = 0; k < n; ++k)
                if (!je(anfang + k, t(anfang + k), xs[size_t(k)], ys[size_t(k)]))
                    return;
        }
    }

private:
    std::string xTerm_, yTerm_;
    double tVon_, schritt_;
    long long anzahl_;
    bool behalten_;
};

Parameteranzeige* anzeigeFuer(bool polar)
{
    const RenderZustand& rz = renderZustand();
    return polar ? rz.polarkurvenAnzeige : rz.parameterkurvenAnzeige;
}

// Sheets 1 to 4 draw; 5 and 6 only step (t shown, stop possible). Step by
// step only while a window draws the curve it has just entered: a redraw
// draws the whole curve at once.
void aufBild(Parameterwerte& werte, const Kurvenregeln& regeln, double s, double r, double ox, double oy,
             Zeichenziel ziel, bool polar, const QColor& farbe, bool schrittweise)
{
    const bool zeichnen = istBlatt(ziel);
    const Kurvenabbildung abbildung(regeln, s, ox, oy);
    if (!schrittweise) {
        Canvas* c = zeichnen ? zielCanvas(ziel) : nullptr;
        if (!c)
            return;
        // A curve run round many times paints its pixels once.
        Einfarblinien linien(*c, farbe);
        std::optional<QPointF> vorher;
        werte.durchlaufen([&](long long, double, double xv, double yv) {
            const Kurvenpunkt q = abbildung.punkt(xv, r * yv);
            const std::optional<QPointF> p = q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt;
            if (vorher && p && verbunden(regeln, *vorher, *p))
                linien.linie(QLineF(*vorher, *p));
            vorher = p;
            return true;
        });
        linien.zeichnen();
        return;
    }
    Zeichenlauf lauf(ziel);
    if (zeichnen && !lauf.canvas())
        return;
    std::optional<QPointF> vorher;
    long long verbunden_ = 0;
    werte.durchlaufen([&](long long k, double, double xv, double yv) {
        if (Parameteranzeige* a = anzeigeFuer(polar))
            a->parameterZeigen(parameterText(werte.gitterwert(k)));
        const Kurvenpunkt q = abbildung.punkt(xv, r * yv);
        const std::optional<QPointF> p = q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt;
        if (vorher && p && verbunden(regeln, *vorher, *p)) {
            if (zeichnen) {
                Canvas* c = lauf.canvas();
                if (!c)
                    return false;
                c->linie(*vorher, *p, farbe);
            }
            if (++verbunden_ % 5 == 0 && !lauf.durchlassen() && zeichnen)
                return false;
        }
        vorher = p;
        return !Zeichenlauf::abbruchAngefordert();
    });
}

// The printer gets each run of joined segments as one polyline, with the
// samples that land on the device pixel of the last point written left out,
// and the segments between device pixels joined before.
void aufDrucker(Parameterwerte& werte, const Kurvenregeln& regeln, double s, double r, double ox, double oy,
                int ex, int ey, const QColor& farbe)
{
    Canvas* c = zielCanvas(ziel::drucker);
    if (!c)
        return;
    druckerSeiteSetzen(*c, ex, ey, 15);
    const Kurvenabbildung abbildung(regeln, s, ox, oy);
    const QPointF versatz(regeln.versatzX, 0);
    const Pixelzellen zellen = geraetepixel(*c, versatz);
    Punktsieb sieb(regeln, zellen);
    Wegsieb weg(regeln, zellen);
    std::vector<QLineF> linien;
    std::optional<QPointF> vorher;
    auto schreiben = [&](std::optional<QPointF> p) {
        if (vorher && p && verbunden(regeln, *vorher, *p))
            if (const auto k = rundumSchneiden(regeln, *vorher, *p, ex, ey))
                linien.emplace_back(k->von + versatz, k->bis + versatz);
        vorher = p;
    };
    auto weiter = [&](std::optional<QPointF> p) { weg.punkt(p, schreiben); };
    werte.durchlaufen([&](long long, double, double xv, double yv) {
        const Kurvenpunkt q = abbildung.punkt(xv, r * yv);
        sieb.punkt(q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt, weiter);
        return true;
    });
    sieb.beenden(weiter);
    c->linien(linien, farbe);
    druckerSeiteFest(*c);
}

// TeX and SVG leave out the samples that land on the pixel of the last
// point written, and the segments between pixels joined before: the frame
// pixel of the sheet for TeX, the SVG's own pixel for SVG.
void alsText(Parameterwerte& werte, Zielart za, double s, double r, double ox, double oy, int ex, int ey,
             const QColor& farbe)
{
    RenderZustand& rz = renderZustand();
    const Kurvenregeln& regeln = kurvenregeln(Kurvenart::Parameter, za);
    const Objektkommentare km = objektKommentare("PARA");
    const Kurvenabbildung abbildung(regeln, s, ox, oy);
    auto punkt = [&](double xv, double yv) {
        const Kurvenpunkt q = abbildung.punkt(xv, r * yv);
        return q.gueltig ? std::optional<QPointF>(QPointF(q.x, q.y)) : std::nullopt;
    };
    const QPointF rahmenEcke(125 - 30.0 * ex, 30 - 30.0 * ey);
    // The export dialog's bezier settings do not apply to this curve.
    rz.texBezierPunkte = 1;
    if (za == Zielart::TeX) {
        rz.texPuffer.zeile(km.texBeginn);
        TexSegmente segmente(rz.texPuffer, regeln, ex, ey);
        const Pixelzellen zellen{QPointF(1, 1), rahmenEcke};
        Punktsieb sieb(regeln, zellen);
        Wegsieb weg(regeln, zellen);
        auto weiter = [&](std::optional<QPointF> p) {
            weg.punkt(p, [&](std::optional<QPointF> q) { segmente.punkt(q); });
        };
        werte.durchlaufen([&](long long, double, double xv, double yv) {
            sieb.punkt(punkt(xv, yv), weiter);
            return true;
        });
        sieb.beenden(weiter);
        rz.texPuffer.zeile(km.texEnde);
        return;
    }
    Textsenke& svg = rz.svgPuffer;
    svg.zeile(km.svgBeginn);
    svg.zeile("<g style=\"stroke:" + farbText(farbe.red(), farbe.green(), farbe.blue()) +
              "; fill:none; stroke-width:1; stroke-linecap:round\">");
    {
        SvgPolylinie linie(svg, regeln, ex, ey, rz.svgMassstab);
        const Pixelzellen zellen = svgPixel(ex, ey, rz.svgMassstab);
        Punktsieb sieb(regeln, zellen);
        Wegsieb weg(regeln, zellen);
        auto weiter = [&](std::optional<QPointF> p) {
            weg.punkt(p, [&](std::optional<QPointF> q) { linie.punkt(q); });
        };
        werte.durchlaufen([&](long long, double, double xv, double yv) {
            sieb.punkt(punkt(xv, yv), weiter);
            return true;
        });
        sieb.beenden(weiter);
        linie.beenden();
    }
    svg.zeile("</g>");
    svg.zeile(km.svgEnde);
}

} // namespace

QString parameterText(const Rechenwert& t)
{
    // Two decimals at most, filled up to two where the pattern ends at the
    // separator: the pattern's digits as they stand.
    QString z = ergebnisText(t, Ergebnismuster::festesMuster("###.##")).gezeigt;
    const QString komma = QLocale().decimalPoint();
    if (z.endsWith(komma))
        z += QStringLiteral("00");
    if (z.startsWith(komma))
        z.prepend(QLatin1Char('0'));
    z.replace(QStringLiteral("-") + komma, QStringLiteral("-0") + komma);
    return QStringLiteral("t = ") + z;
}

void ParameterkurveZeichnen(std::string xTerm, std::string yTerm, double s, double r, double ox, double oy,
                            int ex, int ey, Zeichenziel ziel, double tVon, double tBis, double tSchritt, int rot,
                            int gruen, int blau, bool schrittweise)
{
    const auto za = zielartVon(ziel);
    if (!za || ziel == ziel::trigAnimation)
        return;
    const bool polar = !xTerm.empty() && xTerm.back() == '#';
    std::erase(xTerm, '#');
    if (!(tSchritt > 0))
        return;
    const auto anzahl = schrittAnzahl(tVon, tBis, tSchritt);
    if (!anzahl || *anzahl == 0)
        return;
    s = einheitSicher(s);
    r = einheitSicher(r);
    const QColor farbe = rgbFarbe(rot, gruen, blau);
    Parameterwerte werte(std::move(xTerm), std::move(yTerm), tVon, tSchritt, *anzahl,
                         !(schrittweise && *za == Zielart::Bild));
    const Kurvenregeln& regeln = kurvenregeln(Kurvenart::Parameter, *za);
    switch (*za) {
    case Zielart::Bild: aufBild(werte, regeln, s, r, ox, oy, ziel, polar, farbe, schrittweise); break;
    case Zielart::Drucker: aufDrucker(werte, regeln, s, r, ox, oy, ex, ey, farbe); break;
    case Zielart::TeX:
    case Zielart::Svg: alsText(werte, *za, s, r, ox, oy, ex, ey, farbe); break;
    }
}

} // namespace kx
