#include "analysis/Rotationskoerper.h"

#include "analysis/Vorzeichen.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <tuple>
#include <utility>
#include <cmath>
#include <limits>
#include <vector>

namespace kx {

namespace {

constexpr double zweiPi = 6.28;

QColor rgb(int rot, int gruen, int blau)
{
    return QColor(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
}

// Values of pixels are kept below this, so that the rounding below holds.
constexpr double grenze = 1e8;

// v rounded down, for |v| < 2^30: the truncation of v + 2^30 (positive)
// less 2^30, without the branches of std::floor.
inline int abrunden(double v)
{
    return static_cast<int>(v + 1073741824.0) - 1073741824;
}

// The number of values von, von + d, ... up to bis + d/10: one for d = 0
// (von = bis), none when bis lies below von.
long long teilungen(double von, double bis, double d)
{
    if (bis < von)
        return 0;
    if (d == 0)
        return 1;
    return schrittAnzahl(von, bis + d / 10, d).value_or(0);
}

// The arc of an ellipse from von to bis as every output draws it: a span of
// a whole turn or more draws the whole ellipse, so it is one turn from its
// start; more turns would only draw the same outline again.
std::pair<double, double> einUmlauf(double von, double bis)
{
    if (std::fabs(bis - von) >= vollkreis)
        bis = von + (bis > von ? vollkreis : -vollkreis);
    return {von, bis};
}

} // namespace

bool rotationsAnzahlGueltig(double n)
{
    return n >= rotationsAnzahlMin && n <= rotationsAnzahlMax;
}

void RotationskoerperZeichnen(std::string term, double s, double x0, double y0, double xmin, double xmax,
                              double grafen, double fimin, double fimax, double ellipsen, int ex, int ey,
                              Zeichenziel ziel, int grafRot, int grafGruen, int grafBlau, int ellRot, int ellGruen,
                              int ellBlau, int achse)
{
    const bool drucker = ziel == ziel::drucker;
    if (!(istBlatt(ziel) || drucker) || !rotationsAnzahlGueltig(grafen) || !rotationsAnzahlGueltig(ellipsen))
        return;
    for (double v : {s, x0, y0, xmin, xmax, fimin, fimax})
        if (!std::isfinite(v))
            return;
    Canvas* c = zielCanvas(ziel);
    if (!c)
        return;
    BlattZustand& z = blattZustand();
    if (istBlatt(ziel))
        z.streckungY = z.ansicht.blattStreckungY[size_t(ziel)];
    const double ry = einheitSicher(z.streckungY);
    s = einheitSicher(s);
    const double k = drucker ? 15 : 1;
    Renderterm f(std::move(term));

    // The pixel columns of the graph, evaluated once for every line of the fan.
    // More than the bound: the solid is not drawn, neither its lines nor its
    // ellipses (the window refuses such a range; a zoom names the record).
    const auto spalten = schrittAnzahl(xmin, xmax, s / 30);
    if (!spalten)
        return;
    std::vector<double> xs(static_cast<size_t>(*spalten)), ys;
    if (!xs.empty()) {
        for (size_t i = 0; i < xs.size(); ++i)
            xs[i] = xmin + double(i) * s / 30;
        ys = xs;
        f.werte(ys);
    }

    if (drucker)
        druckerSeiteSetzen(*c, ex, ey, k);
    const QRectF rahmen(QPointF(k * (125 - 30.0 * ex), k * (31 - 30.0 * ey)),
                        QPointF(k * (635 + 30.0 * ex), k * (449 + 30.0 * ey)));

    // Per column the parts of the pixel that do not depend on the angle:
    // 30k*x/s and 30k*y/s; a column where f is not defined or a value lies
    // far off any picture joins nothing.
    const size_t n = xs.size();
    std::vector<double> gx(n), gy(n);
    std::vector<char> da(n);
    for (size_t i = 0; i < n; ++i) {
        gx[i] = 30 * k * xs[i] / s;
        gy[i] = 30 * k * ys[i] * ry / s;
        da[i] = std::fabs(gx[i]) < grenze && std::fabs(gy[i]) < grenze;
        if (!da[i])
            gx[i] = gy[i] = 0;
    }
    const double cx = k * 380 + 30 * k * x0, cy = k * 240, dy = 30 * k * y0;
    const bool mitteTauglich = std::fabs(cx) < grenze && std::fabs(dy) < grenze;

    const QColor grafFarbe = rgb(grafRot, grafGruen, grafBlau);
    const double dPhi = std::fabs(fimax - fimin) / grafen;
    const long long linien = mitteTauglich ? teilungen(fimin, fimax, dPhi) : 0;
    std::vector<QLineF> strecken;
    strecken.reserve(n);
    // The pixel rows without the origin's shift dy, which the joins do not
    // depend on; it is added where a line is made.
    std::vector<int> spx(n), spy(n);
    const int sprungX = 8 * int(k), sprungY = 400 * int(k);
    for (long long j = 0; j < linien; ++j) {
        const double phi = fimin + double(j) * dPhi;
        const double cs = std::cos(phi), sn = std::sin(phi);
        // The pixels of the line in one pass without branches (rounding down
        // as a truncation of the value shifted into the positive range).
        if (achse == AchseY) {
            for (size_t i = 0; i < n; ++i) {
                spx[i] = abrunden(cx + gx[i] * cs);
                spy[i] = abrunden(cy - gy[i]) + abrunden(-0.5 * gx[i] * sn);
            }
        } else {
            for (size_t i = 0; i < n; ++i) {
                spx[i] = abrunden(cx + gx[i] + 0.25 * gy[i] * cs);
                spy[i] = abrunden(cy - gy[i] * sn);
            }
        }
        strecken.clear();
        for (size_t i = 1; i < n; ++i) {
            if (!da[i] || !da[i - 1] || std::abs(spx[i] - spx[i - 1]) >= sprungX
                || std::abs(spy[i] - spy[i - 1]) >= sprungY)
                continue;
            QPointF a(spx[i - 1] + k, spy[i - 1] - dy), b(spx[i] + k, spy[i] - dy);
            if (drucker && !schneideZu(a, b, rahmen))
                continue;
            const QLineF l(a, b);
            // A horizontal line that goes on in the same direction from where
            // the last one ended lengthens it: the same pixels, one line less.
            if (!strecken.empty()) {
                QLineF& z = strecken.back();
                if (z.x2() == l.x1() && z.y2() == l.y1() && z.y1() == z.y2() && l.y1() == l.y2()
                    && (z.x2() - z.x1()) * (l.x2() - l.x1()) > 0) {
                    z.setP2(l.p2());
                    continue;
                }
            }
            strecken.push_back(l);
        }
        c->linien(strecken, grafFarbe);
    }

    const QColor ellFarbe = rgb(ellRot, ellGruen, ellBlau);
    const double dX = std::fabs(xmax - xmin) / ellipsen;
    const long long anzahl = teilungen(xmin, xmax, dX);
    // The last angle of the ellipses, on the sheet and on the printer alike:
    // at most the window's full turn.
    const double phiE = std::min(fimax, zweiPi);
    for (long long i = 0; i < anzahl; ++i) {
        const double X = std::min(xmin + double(i) * dX, xmax);
        const double y = f.wert(X);
        if (!std::isfinite(y))
            continue;
        const double r = std::fabs(y) * ry;
        if (achse == AchseY) {
            const auto [a1, a2] = einUmlauf(fimin, phiE);
            const double m = (a1 + a2) / 2;
            const double halbX = 30 * k * std::fabs(X) / s, halbY = 15 * k * std::fabs(X) / s;
            const QPointF mitte(k * (380 + 30 * x0), k * (240 - 30 * y0) - 30 * k * y * ry / s);
            if (!(halbX < 5000 * k) || !pixelTauglich(mitte.y()))
                continue;
            if (drucker && mitte.y() - halbY < 30 * k && mitte.y() + halbY > 450 * k)
                continue;
            c->bogen(mitte, halbX, halbY, a1, m, ellFarbe);
            c->bogen(mitte, halbX, halbY, m, a2, ellFarbe);
        } else {
            const double basis = (1 - vorzeichen(y)) / 2.0 * 3.14;
            double a1 = basis + fimin, a2 = basis + phiE;
            if (a1 > zweiPi)
                a1 -= zweiPi;
            if (a2 > zweiPi)
                a2 -= zweiPi;
            if (a2 < a1)
                std::swap(a1, a2);
            std::tie(a1, a2) = einUmlauf(a1, a2);
            const double m = (a1 + a2) / 2;
            const double halbY = 30 * k * r / s, halbX = 7.5 * k * r / s;
            const QPointF mitte(k * (380 + 30 * x0) + 30 * k * X / s, k * (240 - 30 * y0));
            if (!(halbY < 5000 * k) || !pixelTauglich(mitte.x()))
                continue;
            if (drucker && !(mitte.x() > 125 * k))
                continue;
            c->bogen(mitte, halbX, halbY, a1, m, ellFarbe);
            c->bogen(mitte, halbX, halbY, m, a2, ellFarbe);
        }
    }
    if (drucker)
        druckerSeiteFest(*c);
}

std::optional<double> Rotationsvolumen(const std::string& term, double a, double b, double n, int achse)
{
    if (!rotationsAnzahlGueltig(n) || !std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    if (a >= b)
        return 0.0;
    // Halves, so that an interval wider than the largest number (-1E308 to
    // 1E308) has discs as well.
    const double h = (b / 2 - a / 2) / n * 2;
    if (!std::isfinite(h) || !(h > 0))
        return std::nullopt;
    const double unendlich = std::numeric_limits<double>::infinity();
    // The terms counted as the sums run: x = a + i*h while x <= b + 0.000001.
    const long long letzter = std::min<long long>(
        static_cast<long long>(std::floor(((b + 0.000001) / 2 - a / 2) / (h / 2))),
        static_cast<long long>(rotationsAnzahlMax) + 1);
    Renderterm f(term);
    // A value of the term that fails only because it lies beyond the range
    // of numbers makes the volume one beyond it; one that does not exist
    // leaves no volume.
    auto wert = [&f, unendlich](double x) {
        const double w = f.wert(x);
        return std::isnan(w) && f.jenseitsDesZahlbereichs(x) ? unendlich : w;
    };
    // The cross-sections, in halves as well (the halving changes no digit).
    auto stelle = [a, h](long long i) { return (a / 2 + double(i) * (h / 2)) * 2; };
    double v = 0;
    if (achse == AchseY) {
        double vorher = wert(a);
        for (long long i = 1; i <= letzter; ++i) {
            const double x = stelle(i);
            const double w = wert(x);
            if (std::isnan(w) || std::isnan(vorher))
                return std::nullopt;
            if (std::isinf(w) || std::isinf(vorher))
                return unendlich;
            v += 3.141592 * std::fabs(w - vorher) * x * x;
            vorher = w;
        }
    } else {
        // The n discs of width h between the n + 1 cross-sections: each
        // takes the mean of the circles at its two ends, so the end circles
        // count half. (Every circle counted whole gave one disc too many: the
        // cylinder of radius 1 and length 7 came to 23.15 instead of 21.99.)
        for (long long i = 0; i <= letzter; ++i) {
            const double w = wert(stelle(i));
            if (std::isnan(w))
                return std::nullopt;
            if (std::isinf(w))
                return unendlich;
            const double gewicht = (i == 0 || i == letzter) ? 0.5 : 1.0;
            v += gewicht * h * 3.141592 * w * w;
        }
    }
    // A sum of discs that passes the largest number exists but no number
    // holds it.
    if (std::isnan(v))
        return std::nullopt;
    return std::isinf(v) ? unendlich : v;
}

} // namespace kx

#include "sheets/BlattNeuZeichnen.h"

namespace kx {

Objektkosten rotationObjektKosten(const Objektfelder& o, double zoom)
{
    namespace R = Rotationsfeld;
    auto zahl = [&](int f) -> std::optional<double> {
        const Zelle& z = o[size_t(f)];
        if (z.istLeer())
            return 0.0;
        bool ok = false;
        const double v = z.zahl(&ok);
        return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    };
    const auto e = zahl(R::einheit), xmin = zahl(R::xmin), xmax = zahl(R::xmax), grafen = zahl(R::grafen),
               fimin = zahl(R::fimin), fimax = zahl(R::fimax), ellipsen = zahl(R::ellipsen);
    if (!e || !xmin || !xmax || !grafen || !fimin || !fimax || !ellipsen)
        return Objektkosten::unlesbar();
    // More meridians or circles than the window takes are past their bound;
    // fewer than one leave nothing to draw.
    if (*grafen > rotationsAnzahlMax || *ellipsen > rotationsAnzahlMax)
        return Objektkosten::ueberGrenze();
    if (!rotationsAnzahlGueltig(*grafen) || !rotationsAnzahlGueltig(*ellipsen))
        return Objektkosten::unlesbar();
    // The loops of the drawing above, at the sheet's scale.
    const double s = einheitSicher(einheitSicher(*e) * zoom);
    // Beyond the bound of its columns the fan is not drawn: the record is
    // more than a sheet can draw, not a solid without its lines.
    const auto spalten = schrittAnzahl(*xmin, *xmax, s / 30);
    if (!spalten)
        return Objektkosten::ueberGrenze();
    const long long linien = teilungen(*fimin, *fimax, std::fabs(*fimax - *fimin) / *grafen);
    const long long ringe = teilungen(*xmin, *xmax, std::fabs(*xmax - *xmin) / *ellipsen);
    return linien * *spalten + ringe * 2 * (long long)bogenLinienGrenze;
}

// The row of the kind also passes the current y stretch (argument 2) and a
// trailing flag; the renderer reads its stretch itself and takes neither.
void rotationWiedergeben(const Wiedergabe& w)
{
    RotationskoerperZeichnen(w.argTerm(0), w.argZahl(1), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argZahl(6),
                             w.argZahl(7), w.argZahl(8), w.argZahl(9), w.argZahl(10), w.argGanz(11), w.argGanz(12),
                             w.ziel, w.argGanz(14), w.argGanz(15), w.argGanz(16), w.argGanz(17), w.argGanz(18),
                             w.argGanz(19), w.argGanz(20));
}

} // namespace kx
