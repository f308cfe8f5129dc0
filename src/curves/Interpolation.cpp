#include "curves/Interpolation.h"

#include "analysis/Funktionsfenster.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "curves/Druckstrecke.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {

const QColor magenta(255, 0, 255);
const QColor blau(0, 0, 255);

// a / b, or alt where b is 0. A quotient beyond the range of numbers
// stays what it is, so that the curve is refused rather than drawn with a 0
// in its place.
double teilen(double a, double b, double alt)
{
    return b == 0 ? alt : a / b;
}

bool alleEndlich(const std::vector<double>& v)
{
    return std::all_of(v.begin(), v.end(), [](double w) { return std::isfinite(w); });
}

// Draws one curve sample by sample: maps each sample to pixels (or printer
// units), joins it to the previous one by the rule of the curve, and cuts
// printer segments at the frame.
class Kurvenstift {
public:
    Kurvenstift(Canvas& c, bool drucker, bool spline, double s, double ox, double oy, int ey)
        : c_(c), drucker_(drucker), s_(einheitSicher(s)), ox_(ox), oy_(oy), ey_(ey),
          zusatzX_(spline ? 0.2 : 0), zusatzY_(spline ? 0.5 : 0), sprung_(spline ? 3 : 5)
    {
    }

    // The next sample at x with the (stretched) value v.
    void punkt(double x, double v, const QColor& farbe)
    {
        const double f = drucker_ ? 15 : 1;
        const double px = std::floor(zusatzX_ + f * 380 + f * 30 * x / s_) + f * 30 * ox_;
        const double py = std::floor(zusatzY_ + f * 240 - f * 30 * v / s_) - f * 30 * oy_;
        if (!pixelTauglich(px / f) || !pixelTauglich(py / f)) {
            vorher_.reset();
            return;
        }
        const QPointF jetzt(px, py);
        if (vorher_) {
            if (drucker_)
                druckstreckeZeichnen(c_, *vorher_, jetzt, ey_, 6300, 1e300, 1, farbe);
            else if (std::fabs(px - vorher_->x()) < sprung_)
                c_.linie(*vorher_, jetzt, farbe);
        }
        vorher_ = jetzt;
    }
    // The next sample starts a new line.
    void absetzen() { vorher_.reset(); }

private:
    Canvas& c_;
    bool drucker_;
    double s_, ox_, oy_;
    int ey_;
    double zusatzX_, zusatzY_, sprung_;
    std::optional<QPointF> vorher_;
};

// The x values worth sampling: the frame's columns with a margin. Samples
// outside lie beside the picture, so a piece of curve far away (a damaged
// record) is not walked pixel by pixel.
struct Sichtbereich {
    double von = 0;
    double bis = 0;
};

Sichtbereich sichtbereich(double s, double ox, int ex)
{
    s = einheitSicher(s);
    const double links = 125 - 30.0 * ex - 60, rechts = 635 + 30.0 * ex + 60;
    double a = (links - 380 - 30 * ox) * s / 30, b = (rechts - 380 - 30 * ox) * s / 30;
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

// Samples x = a, a + h, ... up to b (inclusive), limited to the visible range
// on the grid that starts at a.
template <class Je>
void abtasten(double a, double b, double h, const Sichtbereich& sicht, Je&& je)
{
    if (!(h > 0) || !std::isfinite(a) || !std::isfinite(b))
        return;
    double k0 = 0;
    if (a < sicht.von)
        k0 = std::ceil((sicht.von - a) / h);
    const double ende = std::min(b, sicht.bis);
    const double kEnde = std::floor((ende - a) / h + 1e-9);
    if (!(kEnde >= k0) || kEnde - k0 > 1e6)
        return;
    for (double k = k0; k <= kEnde; k += 1)
        je(a + k * h);
}

void austauschSortieren(std::vector<double>& xs, std::vector<double>& ys, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (xs[size_t(j)] < xs[size_t(i)]) {
                std::swap(xs[size_t(i)], xs[size_t(j)]);
                std::swap(ys[size_t(i)], ys[size_t(j)]);
            }
}

// The points a polynomial or a spline passes through, from points sorted by
// x: a point that repeats another counts once; a second y at the same x
// leaves no such curve (the divided differences would divide by 0 and give
// a curve that misses the points).
struct Stuetzstellen {
    std::vector<double> x, y;
    bool gleichesX = false;
};

Stuetzstellen stuetzstellen(const std::vector<double>& xs, const std::vector<double>& ys, int n)
{
    Stuetzstellen st;
    for (int i = 0; i < n; ++i) {
        const double x = xs[size_t(i)], y = ys[size_t(i)];
        // Sorted: points with the same x lie side by side.
        if (!st.x.empty() && st.x.back() == x) {
            st.gleichesX = st.gleichesX || st.y.back() != y;
            continue;
        }
        st.x.push_back(x);
        st.y.push_back(y);
    }
    return st;
}

bool geradeVerlangt(const QString& methode, int n)
{
    return methode == QLatin1String("GERADE") || methode == QLatin1String("GERADENUM")
           || (methode == QLatin1String("SPLINE") && n < 3);
}

double newtonWert(const std::vector<double>& xs, const std::vector<double>& c, double x)
{
    double summe = 0, produkt = 1;
    for (size_t j = 0; j < c.size(); ++j) {
        summe += c[j] * produkt;
        produkt *= x - xs[j];
    }
    return summe;
}

// The least-squares line in the value type, from the points as typed or
// clicked: a coefficient the points make 0 is judged 0. Its middles are the
// line that is drawn.
struct Geradenwerte {
    Rechenwert m;
    Rechenwert n;
};
Geradenwerte ausgleichsgeradeImTyp(const std::vector<double>& xs, const std::vector<double>& ys, int n);

Interpolationstext geradentext(const Geradenwerte& g, bool numerisch)
{
    // The formula is a term the window shows and reads again ("f(x)" of the
    // numeric window): the pattern's digits as they stand.
    const Ergebnismuster muster = Ergebnismuster::festesMuster(numerisch ? "0.00000000" : "0.000000");
    const QString m = ergebnisText(g.m, muster).gezeigt;
    const QString nt = ergebnisText(g.n, muster).gezeigt;
    Interpolationstext t;
    // A shown minus joins n by itself; any other n by " +".
    t.formel = QStringLiteral(" y = ") + m + QStringLiteral("x")
               + (nt.startsWith(QLatin1Char('-')) ? QStringLiteral(" ") : QStringLiteral(" +")) + nt;
    if (!numerisch) {
        t.koeffizienten = {QStringLiteral("m = ") + m, QStringLiteral("n = ") + nt};
        t.angezeigt = 1;
    }
    return t;
}

// The value at x of the polynomial with coefficients r (entry e for x^e).
double polynomwert(const std::vector<double>& r, double x)
{
    double summe = 0, potenz = 1;
    for (double c : r) {
        summe += c * potenz;
        potenz *= x;
    }
    return summe;
}

Interpolationstext newtontext(const std::vector<Rechenwert>& werte, const std::vector<double>& knoten,
                              bool numerisch, bool liste)
{
    const int n = int(werte.size());
    // The coefficients as judged: one the points make 0 is 0.
    std::vector<double> r;
    for (const Rechenwert& w : werte)
        r.push_back(w.wert());
    // The formula is a term the window shows and reads again: the
    // pattern's digits as they stand.
    auto koeff = [&](int e) {
        return ergebnisText(e < n ? werte[size_t(e)] : Rechenwert(), Ergebnismuster::festesMuster("##0.00000000"))
            .gezeigt;
    };
    Interpolationstext t;
    if (liste) {
        for (int i = 0; i < n; ++i)
            t.koeffizienten << QStringLiteral("a(%1) = ")
                                   .arg(i)
                                   + ohneLeerzeichen(
                                       ergebnisText(werte[size_t(n - 1 - i)], Ergebnismuster::muster("##0.00000000"))
                                           .gezeigt);
        t.angezeigt = n - 1;
    }
    // The formula is written with eight decimals. Where these move its value
    // at a node (x far from 0 or a high degree: over the years 2000 to 2004
    // the coefficients reach 6.7E12 while the values are single digits), it
    // carries all the digits of its coefficients instead.
    std::vector<double> gerundet(r.size());
    for (int e = 0; e < n; ++e) {
        QString k = koeff(e);
        k.replace(QLatin1Char(','), QLatin1Char('.'));
        gerundet[size_t(e)] = zahlLesenPunkt(ohneLeerzeichen(k));
    }
    bool achtStellen = true;
    for (double x : knoten) {
        const double voll = polynomwert(r, x);
        const double abweichung = std::fabs(polynomwert(gerundet, x) - voll);
        achtStellen = achtStellen && abweichung <= 1e-6 * std::max(1.0, std::fabs(voll));
    }
    auto formelKoeff = [&](int e) {
        if (achtStellen)
            return koeff(e);
        // Finite here: a coefficient beyond the range of numbers refuses
        // the curve before its text is written.
        const double c = e < n ? r[size_t(e)] : 0.0;
        return QString::fromStdString(termzahl(c, Termstelle::Vorfaktor).value_or("0"));
    };
    QString f;
    for (int e = n - 1; e >= 2; --e)
        f += formelKoeff(e) + QStringLiteral("x^") + ganzText(e) + QStringLiteral("+");
    f += formelKoeff(1) + QStringLiteral("x+") + formelKoeff(0);
    f.remove(QLatin1Char(' '));
    f.replace(QStringLiteral("+-"), QStringLiteral("-"));
    f.replace(QLatin1Char(','), QLatin1Char('.'));
    f.replace(QStringLiteral("-."), QStringLiteral("-0."));
    t.formel = numerisch ? QStringLiteral(" y = ") + f : f;
    return t;
}

// The marks of the points: crosses of 3 pixels around each point.
void markieren(Canvas& c, bool drucker, double s, double r, double ox, double oy, const std::vector<double>& xs,
               const std::vector<double>& ys, int n)
{
    s = einheitSicher(s);
    for (int i = 0; i < n; ++i) {
        double spalte, zeile, f = 1;
        if (drucker) {
            spalte = 380 + 30 * ox + 30 * xs[size_t(i)] / s;
            zeile = 240 - 30 * oy - 30 * r * ys[size_t(i)] / s;
            f = 15;
        } else {
            spalte = std::floor(380 + 30 * xs[size_t(i)] / s) + 30 * ox;
            zeile = std::floor(240 - 30 * r * ys[size_t(i)] / s) - 30 * oy;
        }
        if (!pixelTauglich(spalte) || !pixelTauglich(zeile))
            continue;
        c.linie({f * (spalte - 3), f * (zeile - 3)}, {f * (spalte + 3), f * (zeile + 3)}, Qt::black);
        c.linie({f * (spalte + 3), f * (zeile - 3)}, {f * (spalte - 3), f * (zeile + 3)}, Qt::black);
    }
}

// One parabola a x^2 + b x + c of the spline.
struct Parabel {
    double a = 0, b = 0, c = 0;
    double wert(double x) const { return a * x * x + b * x + c; }
};

// The parabolas of the spline through the n points: the first reaches from
// the left edge to x(2), parabola i (from 1) from x(i + 1) to x(i + 2).
std::vector<Parabel> splineParabeln(const std::vector<double>& xs, const std::vector<double>& ys, int n)
{
    auto x = [&](int i) { return xs[size_t(i - 1)]; };
    auto y = [&](int i) { return ys[size_t(i - 1)]; };
    std::vector<Parabel> parabeln;
    Parabel p;
    const double q13 = teilen(y(1) - y(3), x(1) - x(3), 0);
    p.a = teilen(q13 - teilen(y(2) - y(3), x(2) - x(3), 0), x(1) - x(2), 0);
    p.b = q13 - p.a * (x(1) + x(3));
    p.c = y(1) - p.b * x(1) - p.a * x(1) * x(1);
    parabeln.push_back(p);
    double steigung = p.b + 2 * p.a * x(2);
    for (int i = 2; i <= n - 1; ++i) {
        const double dy = y(i + 1) - y(i), dx = x(i + 1) - x(i);
        const double dq = x(i + 1) * x(i + 1) - x(i) * x(i);
        if (x(i) == 0)
            p.b = steigung;
        else
            p.b = teilen(dy - dq * steigung / (2 * x(i)), dx - dq / (2 * x(i)), p.b);
        // Nodes at -x and x (dq = 0): a follows from the slope at x(i);
        // the a of the parabola before would put a corner into the curve.
        if (dq == 0 && x(i) != 0)
            p.a = (steigung - p.b) / (2 * x(i));
        else
            p.a = teilen(dy - p.b * dx, dq, p.a);
        p.c = y(i) - p.b * x(i) - p.a * x(i) * x(i);
        steigung = p.b + 2 * p.a * x(i + 1);
        parabeln.push_back(p);
    }
    return parabeln;
}

bool parabelnEndlich(const std::vector<Parabel>& parabeln)
{
    return std::all_of(parabeln.begin(), parabeln.end(), [](const Parabel& p) {
        return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c);
    });
}

void splineZeichnen(Kurvenstift& stift, const std::vector<Parabel>& parabeln, const std::vector<double>& xs, int n,
                    double s, double r, double ox, const Sichtbereich& sicht)
{
    const double h = einheitSicher(s) / 30;
    auto x = [&](int i) { return xs[size_t(i - 1)]; };
    const Parabel& erste = parabeln[0];
    abtasten(s * (-8 - ox), x(2), h, sicht,
             [&](double t) { stift.punkt(t, r * erste.wert(t), t < x(1) ? blau : magenta); });
    for (int i = 2; i <= n - 1; ++i) {
        const Parabel& p = parabeln[size_t(i - 1)];
        const bool letzte = i == n - 1;
        const double bis = letzte ? s * (8 - ox) : x(i + 1);
        const double xn = x(n);
        abtasten(x(i), bis, h, sicht,
                 [&](double t) { stift.punkt(t, r * p.wert(t), t > xn ? blau : magenta); });
    }
}

} // namespace

bool kurveMoeglich(const QString& methode, const std::vector<double>& xs, const std::vector<double>& ys, int anzahl)
{
    const int n = std::clamp(anzahl, 0, int(std::min(xs.size(), ys.size())));
    if (geradeVerlangt(methode, n))
        return true;
    std::vector<double> x(xs.begin(), xs.begin() + n), y(ys.begin(), ys.begin() + n);
    austauschSortieren(x, y, n);
    return !stuetzstellen(x, y, n).gleichesX;
}

bool kurveEndlich(const QString& methode, const std::vector<double>& xs, const std::vector<double>& ys, int anzahl)
{
    std::vector<double> x = xs, y = ys;
    return !InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, methode, anzahl, 1).ueberlauf;
}

QString gleichesXText()
{
    if (englischeOberflaeche())
        return QStringLiteral("Two points have the same x and different y: no such curve passes through all "
                              "points.");
    return QString::fromUtf8("Zwei Punkte haben dasselbe x und verschiedene y: Keine solche Kurve geht durch alle "
                             "Punkte.");
}

namespace {

// The mean of the first n values as typed; values near the largest number
// overflow their sum, not their mean.
Rechenwert mittelwert(const std::vector<double>& v, int n)
{
    Rechenwert summe;
    for (int i = 0; i < n; ++i)
        summe += Rechenwert::eingabe(v[size_t(i)]);
    if (std::isfinite(summe.mitte()))
        return summe / n;
    Rechenwert m;
    for (int i = 0; i < n; ++i)
        m += Rechenwert::eingabe(v[size_t(i)]) / n;
    return m;
}

// The largest distance of the first n values from m (1 when it is 0).
double groessterAbstand(const std::vector<double>& v, int n, double m)
{
    double a = 0;
    for (int i = 0; i < n; ++i)
        a = std::max(a, std::fabs(v[size_t(i)] - m));
    return a > 0 && std::isfinite(a) ? a : 1;
}

Geradenwerte ausgleichsgeradeImTyp(const std::vector<double>& xs, const std::vector<double>& ys, int n)
{
    Geradenwerte g;
    if (n <= 0)
        return g;
    const Rechenwert mx = mittelwert(xs, n), my = mittelwert(ys, n);
    // The sums of x y - mean x mean y and of x^2 - mean x^2, taken about the
    // means: the plain sums lose every digit of the slope once the x values
    // lie far from 0 (x around 1E8 gave a flat line). The distances are
    // scaled to at most 1, so their products stay in range for values
    // around 1E200 as well; the scales are the program's own, exact.
    const Rechenwert ax = Rechenwert::exakt(groessterAbstand(xs, n, mx.mitte()));
    const Rechenwert ay = Rechenwert::exakt(groessterAbstand(ys, n, my.mitte()));
    Rechenwert sxy, sxx;
    for (int i = 0; i < n; ++i) {
        const Rechenwert dx = (Rechenwert::eingabe(xs[size_t(i)]) - mx) / ax;
        sxy += dx * ((Rechenwert::eingabe(ys[size_t(i)]) - my) / ay);
        sxx += dx * dx;
    }
    // A slope beyond the range of numbers stays so: no line is drawn or
    // written with another in its place. No spread of x leaves the slope 0.
    g.m = sxx.mitte() == 0 ? Rechenwert() : sxy / sxx * (ay / ax);
    // All x equal up to rounding: the line is y = mean.
    bool gleich = true;
    for (int i = 1; i < n; ++i)
        gleich = gleich && xs[size_t(i)] == xs[0];
    if (gleich)
        g.m = Rechenwert();
    g.n = my - g.m * mx;
    return g;
}

} // namespace

Gerade ausgleichsgerade(const std::vector<double>& xs, const std::vector<double>& ys, int n)
{
    const Geradenwerte g = ausgleichsgeradeImTyp(xs, ys, n);
    return {g.m.mitte(), g.n.mitte()};
}

namespace {

// The Newton coefficients and the polynomial in powers of x, computed from
// the typed points with the rounding of every step, so that a coefficient
// the points make 0 (three points on a line) is shown as 0.
std::vector<Rechenwert> newtonKoeffizientenGerechnet(const std::vector<double>& xs, const std::vector<double>& ys,
                                                     int n)
{
    // d holds column j of the divided differences.
    std::vector<Rechenwert> d;
    for (int k = 0; k < n; ++k)
        d.push_back(Rechenwert::eingabe(ys[size_t(k)]));
    std::vector<Rechenwert> c(size_t(std::max(n, 0)));
    if (n > 0)
        c[0] = d[0];
    for (int j = 1; j < n; ++j) {
        for (int k = 0; k <= n - 1 - j; ++k) {
            // Two equal x leave the entry 0.
            const double xa = xs[size_t(k + j)], xb = xs[size_t(k)];
            d[size_t(k)] = xa == xb ? Rechenwert()
                                    : (d[size_t(k + 1)] - d[size_t(k)])
                                          / (Rechenwert::eingabe(xa) - Rechenwert::eingabe(xb));
        }
        c[size_t(j)] = d[0];
    }
    return c;
}

std::vector<Rechenwert> newtonAusmultipliziertGerechnet(const std::vector<double>& xs,
                                                        const std::vector<Rechenwert>& c)
{
    const size_t n = c.size();
    std::vector<Rechenwert> r(std::max<size_t>(n, 1));
    if (n == 0)
        return r;
    const Rechenwert c1 = n > 1 ? c[1] : Rechenwert();
    r[0] = c[0] - c1 * Rechenwert::eingabe(xs[0]);
    if (n > 1)
        r[1] = c1;
    // P = (x - x0)(x - x1)...: coefficients of x^0 upwards.
    std::vector<Rechenwert> p(n + 1);
    p[0] = -Rechenwert::eingabe(xs[0]);
    p[1] = Rechenwert::exakt(1);
    for (size_t j = 2; j < n; ++j) {
        const Rechenwert xj = Rechenwert::eingabe(xs[j - 1]);
        for (size_t e = j; e >= 1; --e)
            p[e] = p[e - 1] - xj * p[e];
        p[0] = -xj * p[0];
        for (size_t e = 0; e <= j && e < n; ++e)
            r[e] += c[j] * p[e];
    }
    return r;
}

std::vector<double> mittenDerKoeffizienten(const std::vector<Rechenwert>& w)
{
    std::vector<double> m;
    m.reserve(w.size());
    for (const Rechenwert& v : w)
        m.push_back(v.mitte());
    return m;
}

} // namespace

std::vector<double> newtonKoeffizienten(const std::vector<double>& xs, const std::vector<double>& ys, int n)
{
    return mittenDerKoeffizienten(newtonKoeffizientenGerechnet(xs, ys, n));
}

std::vector<double> newtonAusmultipliziert(const std::vector<double>& xs, const std::vector<double>& c)
{
    std::vector<Rechenwert> w;
    for (double v : c)
        w.push_back(Rechenwert::eingabe(v));
    return mittenDerKoeffizienten(newtonAusmultipliziertGerechnet(xs, w));
}

Interpolationstext InterpolationZeichnen(double s, double r, double ox, double oy, int ex, int ey, Zeichenziel ziel,
                                         std::vector<double>& xs, std::vector<double>& ys, const QString& methode,
                                         int anzahl, int ohneAnzeige)
{
    Interpolationstext text;
    const int n = std::clamp(anzahl, 0, int(std::min(xs.size(), ys.size())));
    if (n < 1)
        return text;
    Canvas* c = (istBlatt(ziel) || ziel == ziel::drucker) ? zielCanvas(ziel) : nullptr;
    const bool drucker = ziel == ziel::drucker;
    const bool spline = methode == QLatin1String("SPLINE");
    const bool numerisch = methode.endsWith(QLatin1String("NUM"));
    const bool texte = ziel < 6 && ohneAnzeige == 0;
    ex = std::clamp(ex, -8, 100);

    if (c && drucker)
        druckerSeiteSetzen(*c, ex, ey, 15);
    if (c && (!drucker || !spline)) {
        if (drucker)
            c->strichbreiteSetzen(2);
        markieren(*c, drucker, s, r, ox, oy, xs, ys, n);
    }
    austauschSortieren(xs, ys, n);
    const bool nurGerade = geradeVerlangt(methode, n);
    const Stuetzstellen st = nurGerade ? Stuetzstellen{} : stuetzstellen(xs, ys, n);
    if (st.gleichesX) {
        if (c && drucker)
            druckerSeiteFest(*c);
        text.gleichesX = true;
        return text;
    }
    // The spline's kind of curve follows the points left.
    const int m = nurGerade ? n : int(st.x.size());
    const bool gerade = nurGerade || (spline && m < 3);
    const bool newton = methode == QLatin1String("NEWTON") || methode == QLatin1String("NEWTONNUM")
                        || (spline && m == 3);
    const double xmin = xs[0], xmax = xs[size_t(n - 1)];
    const Sichtbereich sicht = sichtbereich(s, ox, ex);
    const double h = einheitSicher(s) / 30;
    auto farbe = [&](double x) { return x >= xmin && x <= xmax ? magenta : blau; };
    std::optional<Kurvenstift> stift;
    if (c) {
        if (drucker)
            c->strichbreiteSetzen(spline && !gerade && !newton ? 2 : 3);
        stift.emplace(*c, drucker, spline && !gerade && !newton, s, ox, oy, ey);
    }
    auto fegen = [&](auto&& wert) {
        abtasten(s * (-8 - ex - ox), s * (8 + ex - ox), h, sicht,
                 [&](double x) { stift->punkt(x, r * wert(x), farbe(x)); });
    };

    // The curve's numbers first: one beyond the range of numbers refuses the
    // curve, its formula and its drawing alike (the marks stay).
    Geradenwerte g;
    std::vector<double> koeff;
    std::vector<Rechenwert> ausmultipliziert;
    std::vector<Parabel> parabeln;
    if (gerade) {
        g = ausgleichsgeradeImTyp(xs, ys, n);
        text.ueberlauf = !std::isfinite(g.m.mitte()) || !std::isfinite(g.n.mitte());
    } else if (newton) {
        const std::vector<Rechenwert> c = newtonKoeffizientenGerechnet(st.x, st.y, m);
        koeff = mittenDerKoeffizienten(c);
        ausmultipliziert = newtonAusmultipliziertGerechnet(st.x, c);
        text.ueberlauf = !alleEndlich(koeff) || !alleEndlich(mittenDerKoeffizienten(ausmultipliziert));
    } else if (spline) {
        parabeln = splineParabeln(st.x, st.y, m);
        text.ueberlauf = !parabelnEndlich(parabeln);
    }
    if (text.ueberlauf) {
        if (c && drucker)
            druckerSeiteFest(*c);
        return text;
    }

    if (gerade) {
        if (stift)
            fegen([&](double x) { return g.m.mitte() * x + g.n.mitte(); });
        if (texte) {
            text = geradentext(g, numerisch);
            if (spline) {
                text.koeffizienten.clear();
                text.angezeigt = -1;
            }
        }
    } else if (newton) {
        if (stift)
            fegen([&](double x) { return newtonWert(st.x, koeff, x); });
        if (texte)
            text = newtontext(ausmultipliziert, st.x, numerisch, !numerisch);
    } else if (spline) {
        if (stift)
            splineZeichnen(*stift, parabeln, st.x, m, s, r, ox, sicht);
        if (texte)
            text.formel = QStringLiteral(" Spline - Interpolation");
    }
    if (c && drucker)
        druckerSeiteFest(*c);
    return text;
}

void interpolationWiedergeben(const Wiedergabe& w)
{
    Punktfeld p = w.punkte();
    std::vector<double> xs(p.x.begin() + 1, p.x.begin() + 1 + p.n);
    std::vector<double> ys(p.y.begin() + 1, p.y.begin() + 1 + p.n);
    InterpolationZeichnen(w.argZahl(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argGanz(4), w.argGanz(5), w.ziel,
                          xs, ys, w.argText(9), w.argGanz(10), 1);
}

} // namespace kx
