#include "geometry/Dreiecke.h"

#include "common/Zahlformat.h"
#include "render/Canvas.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/Rueckfrage.h"

#include <array>
#include <cmath>

namespace kx {

namespace {

// The two values of pi of the triangle formulas: the solving steps take
// their sines and cosines with the first, the conversion of arc tangents into
// degrees and the area and heights with the second. Each is given to seven
// digits and stands for π within the distance between them, which the
// results carry (a side of 0,1 computed with them is 0,1 within 2E-8).
const Rechenwert& piLoesen()
{
    static const Rechenwert p = Rechenwert::naeherung(3.141592, Rechenwert::pi());
    return p;
}
const Rechenwert& piGrad()
{
    static const Rechenwert p = Rechenwert::naeherung(3.141593, Rechenwert::pi());
    return p;
}

Rechenwert sinL(const Rechenwert& grad) { return sin(grad * piLoesen() / 180); }
Rechenwert cosL(const Rechenwert& grad) { return cos(grad * piLoesen() / 180); }
Rechenwert sinG(const Rechenwert& grad) { return sin(grad * piGrad() / 180); }
double sinG(double grad) { return std::sin(grad * 3.141593 / 180); }
double cosG(double grad) { return std::cos(grad * 3.141593 / 180); }
Rechenwert atanGrad(const Rechenwert& v) { return atan(v) * 180 / piGrad(); }

// The angle in degrees whose sine is s, between 0 and 90, as the arc tangent
// of s / √(1 - s²) gives it; 90 where the ball of s holds 1 (a right angle
// found from the sides 0,3, 0,4 and 0,5), no number for s beyond 1.
Rechenwert arcsinGrad(const Rechenwert& s)
{
    return asin(s) * 180 / piGrad();
}

// A side, an angle or a measure: a number above 0 as judged.
bool brauchbar(const Rechenwert& v) { return v.endlich() && v.positiv(); }

// One row of the table: each value as its box shows it (two decimals, or
// the digits its ball holds where they drop them) from its column
// (1-based), fitted to the column with a blank before the next (fewer
// decimals or the exponent form), never cut; a value that fits in no form
// pushes the rest of the row to the right.
QString tabellenzeile(int breite, const Rechenwert* werte, const int* spalten, int anzahl)
{
    QString zeile(breite, QLatin1Char(' '));
    for (int i = 0; i < anzahl; ++i) {
        const int raum = (i + 1 < anzahl ? spalten[i + 1] : breite + 1) - spalten[i] - 1;
        inSpalteSchreiben(zeile, spalten[i], spaltenzahl(dreieckText(werte[i]).gezeigt.trimmed(), raum));
    }
    return zeile;
}

Schrift bildSchrift()
{
    Schrift s;
    s.name = QString::fromLatin1(kOberflaechenFamilie);
    s.groesse = 8;
    return s;
}

} // namespace

Ergebnistext dreieckText(const Rechenwert& v)
{
    return ergebnisText(v, Ergebnismuster::muster("0.00"));
}

// ---- Right triangles ------------------------------------------------------

int gegebeneLaengen(const Rechtwinkelmasse& m)
{
    int n = 0;
    for (const Rechenwert* v : {&m.a, &m.b, &m.c, &m.p, &m.q, &m.h})
        if (v->mitte() > 0)
            ++n;
    return n;
}

bool rechtwinkligLoesen(Rechtwinkelmasse& m)
{
    Rechtwinkelmasse r = m;
    Rechenwert &a = r.a, &b = r.b, &c = r.c, &p = r.p, &q = r.q, &h = r.h;
    // The given lengths are typed: above 0 as typed.
    const auto gibt = [](const Rechenwert& x, const Rechenwert& y) { return x.mitte() > 0 && y.mitte() > 0; };
    if (gibt(a, b)) {
        c = sqrt(a * a + b * b);
        p = a * a / c;
        q = b * b / c;
        h = sqrt(p * q);
    } else if (gibt(a, c)) {
        b = sqrt(c * c - a * a);
        p = a * a / c;
        q = b * b / c;
        h = sqrt(p * q);
    } else if (gibt(b, c)) {
        a = sqrt(c * c - b * b);
        p = a * a / c;
        q = b * b / c;
        h = sqrt(p * q);
    } else if (gibt(a, p)) {
        c = a * a / p;
        q = c - p;
        h = sqrt(q * p);
        b = sqrt(c * q);
    } else if (gibt(a, q)) {
        c = q / 2 + sqrt(a * a + q * q / 4);
        p = c - q;
        b = sqrt(c * c - a * a);
        h = sqrt(q * p);
    } else if (gibt(a, h)) {
        p = sqrt(a * a - h * h);
        q = h * h / p;
        c = p + q;
        b = sqrt(c * c - a * a);
    } else if (gibt(b, h)) {
        q = sqrt(b * b - h * h);
        p = h * h / q;
        c = q + p;
        a = sqrt(c * c - b * b);
    } else if (gibt(b, q)) {
        c = b * b / q;
        p = c - q;
        a = sqrt(c * c - b * b);
        h = sqrt(q * p);
    } else if (gibt(b, p)) {
        c = p / 2 + sqrt(b * b + p * p / 4);
        q = c - p;
        a = sqrt(c * c - b * b);
        h = sqrt(q * p);
    } else if (gibt(p, q)) {
        h = sqrt(q * p);
        c = q + p;
        a = sqrt(p * c);
        b = sqrt(q * c);
    } else if (gibt(c, p)) {
        q = c - p;
        a = sqrt(p * c);
        b = sqrt(q * c);
        h = sqrt(q * p);
    } else if (gibt(c, q)) {
        p = c - q;
        a = sqrt(p * c);
        b = sqrt(q * c);
        h = sqrt(q * p);
    } else if (gibt(c, h)) {
        // Of the two mirror images, the one with q >= p.
        q = c / 2 + sqrt(c * c / 4 - h * h);
        p = c - q;
        a = sqrt(p * c);
        b = sqrt(q * c);
    } else if (gibt(p, h)) {
        a = sqrt(p * p + h * h);
        c = a * a / p;
        q = c - p;
        b = sqrt(q * q + h * h);
    } else if (gibt(q, h)) {
        b = sqrt(q * q + h * h);
        c = b * b / q;
        a = sqrt(c * c - b * b);
        p = c - q;
    } else {
        return false;
    }
    r.alfa = atanGrad(h / q);
    r.beta = atanGrad(h / p);
    // A root of a negative number or a division by 0 leaves a value that is
    // not a number or infinite; a length of 0 is no triangle either.
    for (const Rechenwert* v : {&a, &b, &c, &p, &q, &h, &r.alfa, &r.beta})
        if (!brauchbar(*v))
            return false;
    m = r;
    return true;
}

QString rechtwinkligKopf()
{
    return QStringLiteral(" a      b       c       p       q       h       alfa   beta");
}

QString rechtwinkligZeile(const Rechtwinkelmasse& m)
{
    const Rechenwert werte[] = {m.a, m.b, m.c, m.p, m.q, m.h, m.alfa, m.beta};
    // Every column has eight places, the first one as well.
    static const int spalten[] = {1, 9, 17, 25, 33, 41, 49, 57};
    return tabellenzeile(66, werte, spalten, 8);
}

void rechtwinkligZeichnen(Canvas& bild, const Rechtwinkelmasse& m)
{
    const double c = m.c.wert(), p = m.p.wert(), h = m.h.wert();
    const double r = c / 5;
    const QColor farbe = Qt::black;
    const Schrift s = bildSchrift();
    bild.loeschen();
    // x grows from right to left, y upwards.
    bild.massstabSetzen(Massstab{c + 2 * r, c / 2 + 2 * r, 0, 0});
    bild.linie({0.5 * r, 1.5 * r + c / 2}, {0.5 * r + 1, 1.5 * r + c / 2}, farbe);
    bild.text({1.5 * r, 1.8 * r + c / 2}, QStringLiteral(" 1 cm"), s, farbe);
    const QPointF C(p + r, h + r);
    bild.linie({r, r}, {c + r, r}, farbe);
    bild.linie({r, r}, C, farbe);
    bild.linie({c + r, r}, C, farbe);
    bild.linie({p + r, r}, C, farbe);
    bild.text({0.9 * r, 0.9 * r}, QStringLiteral("B"), s, farbe);
    bild.text({c + 1.3 * r, 0.9 * r}, QStringLiteral("A"), s, farbe);
    bild.text({p + 1.3 * r, h + 1.3 * r}, QStringLiteral("C"), s, farbe);
}

// ---- Arbitrary triangles --------------------------------------------------

namespace {

// Two sides x, y (typed) and the angle phi opposite x: w the angle opposite
// y, v the third angle, z the third side. False when x is shorter than y
// (two solutions or none), and when x and y are equal and phi is not acute
// (an isosceles triangle has no obtuse or right base angle).
bool ssw(const Rechenwert& x, const Rechenwert& y, const Rechenwert& phi, Rechenwert& z, Rechenwert& w,
         Rechenwert& v)
{
    if (x.mitte() < y.mitte() || (x.mitte() == y.mitte() && !(90 - phi).positiv()))
        return false;
    w = arcsinGrad(y * sinL(phi) / x);
    v = 180 - phi - w;
    z = x * sinL(v) / sinL(phi);
    return true;
}

// Two sides x, y with the included angle phi: z the third side, w the angle
// opposite x, v the third angle.
void sws(const Rechenwert& x, const Rechenwert& y, const Rechenwert& phi, Rechenwert& z, Rechenwert& w,
         Rechenwert& v)
{
    z = sqrt(x * x + y * y - 2 * x * y * cosL(phi));
    w = arcsinGrad(x * sinL(phi) / z);
    if ((x * x - y * y - z * z).positiv())
        w = 180 - w;
    v = 180 - phi - w;
}

} // namespace

Dreiecksloesung beliebigLoesen(const Dreieckteile& gegeben)
{
    Dreiecksloesung l;
    Dreieckteile t = gegeben;
    Rechenwert &a = t.a, &b = t.b, &c = t.c, &alfa = t.alfa, &beta = t.beta, &gamma = t.gamma;
    // The given parts are typed: above 0 as typed.
    const auto da = [](const Rechenwert& x) { return x.mitte() > 0; };
    int n = 0;
    for (const Rechenwert* v : {&a, &b, &c, &alfa, &beta, &gamma})
        if (da(*v))
            ++n;
    if (n != 3) {
        l.fall = Dreiecksfall::NichtDreiWerte;
        return l;
    }
    l.fall = Dreiecksfall::Unloesbar;
    // No angle of a triangle reaches 180, and two given angles must leave
    // room for the third: a completed angle whose ball holds 0 (60,2 and
    // 119,8) or lies below it is no triangle.
    for (const Rechenwert* w : {&alfa, &beta, &gamma})
        if (w->mitte() >= 180)
            return l;
    if (da(alfa) && da(beta)) {
        gamma = 180 - alfa - beta;
        if (!gamma.positiv())
            return l;
    }
    if (da(alfa) && da(gamma)) {
        beta = 180 - alfa - gamma;
        if (!beta.positiv())
            return l;
    }
    if (da(gamma) && da(beta)) {
        alfa = 180 - gamma - beta;
        if (!alfa.positiv())
            return l;
    }
    const auto gibt = [&](const Rechenwert& x, const Rechenwert& y, const Rechenwert& z) {
        return da(x) && da(y) && da(z);
    };
    bool ok = true;
    if (gibt(a, b, alfa))
        ok = ssw(a, b, alfa, c, beta, gamma);
    else if (gibt(a, b, beta))
        ok = ssw(b, a, beta, c, alfa, gamma);
    else if (gibt(a, c, alfa))
        ok = ssw(a, c, alfa, b, gamma, beta);
    else if (gibt(a, c, gamma))
        ok = ssw(c, a, gamma, b, alfa, beta);
    else if (gibt(b, c, gamma))
        ok = ssw(c, b, gamma, a, beta, alfa);
    else if (gibt(b, c, beta))
        ok = ssw(b, c, beta, a, gamma, alfa);
    else if (gibt(a, b, gamma))
        sws(a, b, gamma, c, alfa, beta);
    else if (gibt(a, c, beta))
        sws(a, c, beta, b, alfa, gamma);
    else if (gibt(b, c, alfa))
        sws(b, c, alfa, a, beta, gamma);
    else if (gibt(c, alfa, beta)) {
        a = c * sinL(alfa) / sinL(gamma);
        b = c * sinL(beta) / sinL(gamma);
    } else if (gibt(b, alfa, gamma)) {
        c = b * sinL(gamma) / sinL(beta);
        a = b * sinL(alfa) / sinL(beta);
    } else if (gibt(a, beta, gamma)) {
        b = a * sinL(beta) / sinL(alfa);
        c = a * sinL(gamma) / sinL(alfa);
    } else if (gibt(a, b, c)) {
        // Each side shorter than the other two together, as judged: where
        // they are equal (0,1 + 0,2 against 0,3, or 1 + 2 against 3) the
        // triangle is flat, no triangle.
        if (!(a + b - c).positiv() || !(a + c - b).positiv() || !(b + c - a).positiv())
            return l;
        const Rechenwert cosGamma = (a * a + b * b - c * c) / (2 * a * b);
        const Rechenwert s = sqrt(1 - cosGamma * cosGamma);
        gamma = arcsinGrad(s);
        if ((c * c - a * a - b * b).positiv())
            gamma = 180 - gamma;
        alfa = arcsinGrad(a * s / c);
        if ((a * a - b * b - c * c).positiv())
            alfa = 180 - alfa;
        beta = 180 - gamma - alfa;
    } else {
        ok = false;
    }
    if (!ok)
        return l;
    // A failing step leaves a value that is not a number or infinite; a part
    // of 0 or below is no triangle.
    for (const Rechenwert* v : {&a, &b, &c, &alfa, &beta, &gamma})
        if (!brauchbar(*v))
            return l;
    l.teile = t;
    l.umfang = a + b + c;
    l.flaeche = a * b * sinG(gamma) / 2;
    l.ha = b * sinG(gamma);
    l.hb = c * sinG(alfa);
    l.hc = b * sinG(alfa);
    for (const Rechenwert* v : {&l.umfang, &l.flaeche, &l.ha, &l.hb, &l.hc})
        if (!v->endlich())
            return l;
    l.fall = Dreiecksfall::Geloest;
    return l;
}

QString beliebigKopf()
{
    return QStringLiteral(" a      b       c      alfa    beta    gamma ");
}

QString beliebigZeile(const Dreieckteile& t)
{
    const Rechenwert werte[] = {t.a, t.b, t.c, t.alfa, t.beta, t.gamma};
    static const int spalten[] = {1, 9, 17, 25, 33, 41};
    return tabellenzeile(68, werte, spalten, 6);
}

void beliebigZeichnen(Canvas& bild, const Dreieckteile& t)
{
    const double a = t.a.wert(), b = t.b.wert(), c = t.c.wert();
    const double bSin = b * sinG(t.alfa.wert()), bCos = b * cosG(t.alfa.wert());
    double M = c;
    for (double v : {bSin, a, b})
        if (v > M)
            M = v;
    const double r = M / 5;
    const QColor farbe = Qt::black;
    const Schrift s = bildSchrift();
    const QPointF C(c - bCos + r, bSin + r);
    bild.loeschen();
    // x grows from right to left, y upwards. An obtuse angle at B puts C
    // beyond B, where it and its letter could leave the picture on the right
    // (an angle of 150 at B with a short c); the picture then moves over at
    // the same scale, so far that C keeps a margin of r. Its width of
    // 1.6 (M + 2r) holds any triangle, whose corners lie at most M apart
    // across.
    double links = 1.3 * (M + 2 * r), rechts = -0.3 * (M + 2 * r);
    if (const double noetig = C.x() - r; noetig < rechts) {
        links -= rechts - noetig;
        rechts = noetig;
    }
    bild.massstabSetzen(Massstab{links, M + 3 * r, rechts, 0});
    bild.linie({0.5 * r, M + 2.5 * r}, {0.5 * r + 1, M + 2.5 * r}, farbe);
    bild.text({1.5 * r, M + 2.96 * r}, QStringLiteral(" 1 cm"), s, farbe);
    bild.linie({r, r}, {c + r, r}, farbe);
    bild.linie({r, r}, C, farbe);
    bild.linie({c + r, r}, C, farbe);
    bild.text({0.9 * r, 0.9 * r}, QStringLiteral("B"), s, farbe);
    bild.text({c + 1.3 * r, 0.9 * r}, QStringLiteral("A"), s, farbe);
    bild.text({c - bCos + 1.3 * r, bSin + 1.3 * r}, QStringLiteral("C"), s, farbe);
}

// ---- Texts and pages ------------------------------------------------------

QString meldungZweiWerte()
{
    if (englischeOberflaeche())
        return QStringLiteral("Please enter exactly 2 values. Otherwise the problem cannot be solved, or not uniquely.");
    return QString::fromUtf8(
        "Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig lösbar.");
}

QString meldungDreiWerte()
{
    if (englischeOberflaeche())
        return QStringLiteral(
            "Please enter exactly 3 values. Otherwise the problem may not be solvable, or not uniquely.");
    return QString::fromUtf8(
        "Bitte geben Sie genau 3 Werte ein. Sonst ist die Aufgabe u.U. nicht bzw. nicht eindeutig lösbar.");
}

QString meldungUnloesbar()
{
    if (englischeOberflaeche())
        return QStringLiteral("The problem cannot be solved, or not uniquely.");
    return QString::fromUtf8("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.");
}

QString animationRechtwinklig()
{
    return QStringLiteral("animation/animationdreieckberechnungrecht.htm");
}

QString animationBeliebig()
{
    return QStringLiteral("animation/animationdreieckberechnung.htm");
}

} // namespace kx
