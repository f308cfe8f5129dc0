#include "analysis/Rotationskoerper.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kx {

namespace {

constexpr double zweiPi = 6.28;

QColor rgb(int rot, int gruen, int blau)
{
    return QColor(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
}

double sgn(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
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

// Cuts the line to the rectangle; false when nothing of it lies inside.
bool zuschneiden(QLineF& l, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF a = l.pointAt(t0), b = l.pointAt(t1);
    l = QLineF(a, b);
    return true;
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
    std::vector<double> xs, ys;
    if (const auto n = schrittAnzahl(xmin, xmax, s / 30); n && *n > 0) {
        xs.resize(size_t(*n));
        for (long long i = 0; i < *n; ++i)
            xs[size_t(i)] = xmin + double(i) * s / 30;
        ys = xs;
        f.werte(ys);
    }

    if (drucker)
        druckerSeiteSetzen(*c, ex, ey, k);
    const QRectF rahmen(QPointF(k * (125 - 30.0 * ex), k * (31 - 30.0 * ey)),
                        QPointF(k * (635 + 30.0 * ex), k * (449 + 30.0 * ey)));

    const QColor grafFarbe = rgb(grafRot, grafGruen, grafBlau);
    const double dPhi = std::fabs(fimax - fimin) / grafen;
    const long long linien = teilungen(fimin, fimax, dPhi);
    std::vector<QLineF> strecken;
    for (long long j = 0; j < linien; ++j) {
        const double phi = fimin + double(j) * dPhi;
        const double cs = std::cos(phi), sn = std::sin(phi);
        strecken.clear();
        bool vorherDa = false;
        double vx = 0, vy = 0;
        for (size_t i = 0; i < xs.size(); ++i) {
            const double x = xs[i], y = ys[i] * ry;
            if (!std::isfinite(y)) {
                vorherDa = false;
                continue;
            }
            double px, py;
            if (achse == AchseY) {
                px = std::floor(k * 380 + 30 * k * x0 + 30 * k * x * cs / s);
                py = std::floor(k * 240 - 30 * k * y / s) - 30 * k * y0 + std::floor(-15 * k * x * sn / s);
            } else {
                px = std::floor(k * 380 + 30 * k * x0 + 30 * k * (x + 0.25 * y * cs) / s);
                py = std::floor(k * 240 - 30 * k * y * sn / s) - 30 * k * y0;
            }
            if (!pixelTauglich(px) || !pixelTauglich(py)) {
                vorherDa = false;
                continue;
            }
            if (vorherDa && std::fabs(px - vx) < 8 * k && std::fabs(py - vy) < 400 * k) {
                QLineF l(vx + k, vy, px + k, py);
                if (!drucker || zuschneiden(l, rahmen))
                    strecken.push_back(l);
            }
            vx = px;
            vy = py;
            vorherDa = true;
        }
        c->linien(strecken, grafFarbe);
    }

    const QColor ellFarbe = rgb(ellRot, ellGruen, ellBlau);
    const double dX = std::fabs(xmax - xmin) / ellipsen;
    const long long anzahl = teilungen(xmin, xmax, dX);
    const double phiE = drucker ? fimax : std::min(fimax, zweiPi);
    for (long long i = 0; i < anzahl; ++i) {
        const double X = std::min(xmin + double(i) * dX, xmax);
        const double y = f.wert(X);
        if (!std::isfinite(y))
            continue;
        const double r = std::fabs(y) * ry;
        if (achse == AchseY) {
            const double m = (fimin + phiE) / 2;
            const double halbX = 30 * k * std::fabs(X) / s, halbY = 15 * k * std::fabs(X) / s;
            const QPointF mitte(k * (380 + 30 * x0), k * (240 - 30 * y0) - 30 * k * y * ry / s);
            if (!(halbX < 5000 * k) || !pixelTauglich(mitte.y()))
                continue;
            if (drucker && mitte.y() - halbY < 30 * k && mitte.y() + halbY > 450 * k)
                continue;
            c->bogen(mitte, halbX, halbY, fimin, m, ellFarbe);
            c->bogen(mitte, halbX, halbY, m, phiE, ellFarbe);
        } else {
            const double basis = (1 - sgn(y)) / 2 * 3.14;
            double a1 = basis + fimin, a2 = basis + phiE;
            if (a1 > zweiPi)
                a1 -= zweiPi;
            if (a2 > zweiPi)
                a2 -= zweiPi;
            if (a2 < a1)
                std::swap(a1, a2);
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
    const double h = (b - a) / n;
    // The terms counted as the sums run: x = a + i*h while x <= b + 0.000001.
    const long long letzter = std::min<long long>(static_cast<long long>(std::floor((b + 0.000001 - a) / h)),
                                                  static_cast<long long>(rotationsAnzahlMax) + 1);
    Renderterm f(term);
    double v = 0;
    if (achse == AchseY) {
        double vorher = f.wert(a);
        for (long long i = 1; i <= letzter; ++i) {
            const double x = a + double(i) * h;
            const double w = f.wert(x);
            if (!std::isfinite(w) || !std::isfinite(vorher))
                return std::nullopt;
            v += 3.141592 * x * x * std::fabs(w - vorher);
            vorher = w;
        }
    } else {
        for (long long i = 0; i <= letzter; ++i) {
            const double w = f.wert(a + double(i) * h);
            if (!std::isfinite(w))
                return std::nullopt;
            v += h * 3.141592 * w * w;
        }
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace kx

#include "sheets/BlattNeuZeichnen.h"

namespace kx {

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
