#include "geometry/Raumgeometrie.h"

#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "geometry/Raumvektor.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kx {

namespace {

constexpr std::array<std::pair<Raumfall, const char*>, 6> faelle{{
    {Raumfall::PunktPunkt, "Punkt-Punkt"},
    {Raumfall::PunktGerade, "Punkt-Gerade"},
    {Raumfall::PunktEbene, "Punkt-Ebene"},
    {Raumfall::GeradeGerade, "Gerade-Gerade"},
    {Raumfall::GeradeEbene, "Gerade-Ebene"},
    {Raumfall::EbeneEbene, "Ebene-Ebene"},
}};

Punkt3 plus(const Punkt3& a, const Punkt3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Punkt3 minus(const Punkt3& a, const Punkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Punkt3 mal(double k, const Punkt3& a) { return {k * a.x, k * a.y, k * a.z}; }
double skalar(const Punkt3& a, const Punkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// a divided by its length; a zero vector (or one that is no number) stays.
Punkt3 einheit(const Punkt3& a)
{
    const double l = vektorlaenge(a);
    return l > 0 && std::isfinite(l) ? mal(1 / l, a) : a;
}

// The foot of p on the flat q + span(a, b), computed with its rounding: a
// direction whose ball holds 0 adds nothing, and neither does one that the
// other already spans (a x b holds 0).
Raumwert fusspunkt(const Raumwert& p, const Raumwert& q, const Raumwert& aEin, const Raumwert& bEin)
{
    const Raumwert a = handlich(aEin), b = handlich(bEin);
    const Raumwert w = p - q;
    const Raumwert n = kreuzprodukt(a, b);
    if (!a.istNull() && !b.istNull() && !n.istNull())
        return p - (skalarprodukt(w, n) / skalarprodukt(n, n)) * n;
    const Raumwert& u = a.istNull() ? b : a;
    if (u.istNull())
        return q;
    return q + (skalarprodukt(w, u) / skalarprodukt(u, u)) * u;
}

} // namespace

const char* raumfallWort(Raumfall f)
{
    for (const auto& [fall, wort] : faelle)
        if (fall == f)
            return wort;
    return "";
}

std::optional<Raumfall> raumfallAusWort(std::string_view wort)
{
    for (const auto& [fall, w] : faelle)
        if (wort == w)
            return fall;
    return std::nullopt;
}

// ---- distances ----------------------------------------------------------------

Abstand punktEbeneAbstand(const Punkt3& p, const Punkt3& q, const Punkt3& a, const Punkt3& b)
{
    Abstand r;
    r.fuss1 = Raumwert::eingabe(p);
    r.fuss2 = fusspunkt(r.fuss1, Raumwert::eingabe(q), Raumwert::eingabe(a), Raumwert::eingabe(b));
    r.abstand = vektorlaenge(r.fuss1 - r.fuss2);
    return r;
}

Abstand geradenAbstand(const Punkt3& p1Ein, const Punkt3& a1Ein, const Punkt3& p2Ein, const Punkt3& a2Ein)
{
    const Raumwert p1 = Raumwert::eingabe(p1Ein), p2 = Raumwert::eingabe(p2Ein);
    const Raumwert a1 = handlich(Raumwert::eingabe(a1Ein)), a2 = handlich(Raumwert::eingabe(a2Ein));
    const Raumwert kein{};
    Abstand r;
    const Rechenwert A = skalarprodukt(a1, a1), B = skalarprodukt(a1, a2), C = skalarprodukt(a2, a2);
    const Raumwert w0 = p1 - p2;
    const Rechenwert nenner = A * C - B * B;
    if (a1.istNull()) {
        r.fuss1 = p1;
        r.fuss2 = fusspunkt(p1, p2, a2, kein);
    } else if (a2.istNull()) {
        r.fuss1 = fusspunkt(p2, p1, a1, kein);
        r.fuss2 = p2;
    } else if (nenner.istNull()) {
        // Parallel: every point of the first line has the same distance.
        r.fuss1 = p1;
        r.fuss2 = fusspunkt(p1, p2, a2, kein);
    } else {
        const Rechenwert D = skalarprodukt(a1, w0), E = skalarprodukt(a2, w0);
        const Rechenwert s = (B * E - C * D) / nenner, t = (A * E - B * D) / nenner;
        r.fuss1 = p1 + s * a1;
        r.fuss2 = p2 + t * a2;
    }
    r.abstand = vektorlaenge(r.fuss1 - r.fuss2);
    return r;
}

void abstandssucheZeigen(const std::function<double(double s, double t)>& d2,
                         const std::function<void(double s, double t)>& zeigen)
{
    double s = 1, t = 1, h = 1, best = 1e7;
    for (;;) {
        bool beendet = false;
        double m = 0;
        for (int lauf = 0; lauf < 100; ++lauf) {
            const double d1 = d2(s + h, t + h), dz = d2(s - h, t + h), d3 = d2(s + h, t - h), d4 = d2(s - h, t - h);
            m = std::min({d1, dz, d3, d4});
            if (d1 == m)
                zeigen(s + h, t + h);
            else if (dz == m)
                zeigen(s - h, t + h);
            else if (d3 == m)
                zeigen(s + h, t - h);
            else
                zeigen(s - h, t - h);
            if (d1 == m) {
                s += h;
                t += h;
            }
            if (dz == m) {
                s -= h;
                t += h;
            }
            if (d3 == m) {
                s += h;
                t -= h;
            }
            if (d4 == m) {
                s -= h;
                t -= h;
            }
            if (!(m < best)) {
                beendet = true;
                break;
            }
            best = m;
        }
        if (!beendet)
            return;
        best = m;
        h /= 2;
        if (h < 1e-7)
            return;
    }
}

// ---- intersections -------------------------------------------------------------

namespace {

// The line p1 + x*d with the plane p2 + y*a2 + z*b2 by Cramer's rule: x is
// the determinant of (p1 - p2, a2, b2) over that of (-d, a2, b2). A
// determinant whose ball holds 0 is a line parallel to the plane (or a
// plane whose directions are parallel): no point.
std::optional<Raumwert> schnittpunkt(const Raumwert& p1, const Raumwert& dEin, const Raumwert& p2,
                                     const Raumwert& a2Ein, const Raumwert& b2Ein)
{
    const Raumwert d = handlich(dEin);
    const Raumwert n = kreuzprodukt(handlich(a2Ein), handlich(b2Ein));
    const Rechenwert det = skalarprodukt(-d, n);
    if (det.istNull() || !det.endlich())
        return std::nullopt;
    const Rechenwert x = skalarprodukt(p1 - p2, n) / det;
    const Raumwert s = p1 + x * d;
    if (!s.endlich())
        return std::nullopt;
    return s;
}

} // namespace

std::optional<Raumwert> geradeEbeneSchnitt(const Punkt3& p1, const Punkt3& d, const Punkt3& p2, const Punkt3& a2,
                                           const Punkt3& b2)
{
    return schnittpunkt(Raumwert::eingabe(p1), Raumwert::eingabe(d), Raumwert::eingabe(p2), Raumwert::eingabe(a2),
                        Raumwert::eingabe(b2));
}

Ebenenschnitt ebenenSchnitt(const Punkt3& p1Ein, const Punkt3& a1Ein, const Punkt3& b1Ein, const Punkt3& p2Ein,
                            const Punkt3& a2Ein, const Punkt3& b2Ein)
{
    Raumwert p1 = Raumwert::eingabe(p1Ein);
    const Raumwert p2 = Raumwert::eingabe(p2Ein), a2 = Raumwert::eingabe(a2Ein), b2 = Raumwert::eingabe(b2Ein);
    const Raumwert a1 = handlich(Raumwert::eingabe(a1Ein)), b1 = handlich(Raumwert::eingabe(b1Ein));
    Ebenenschnitt e;
    auto versuch = [&](const Raumwert& d) {
        std::optional<Raumwert> s = schnittpunkt(p1, d, p2, a2, b2);
        e.parallelMeldung = !s;
        return s;
    };
    Raumwert ausgang;
    for (int runde = 0;; ++runde) {
        if ((p1 - p2).istNull()) {
            e.piepen = true;
            p1 = p1 + a1;
        }
        std::optional<Raumwert> s1 = versuch(a1);
        if (!s1)
            s1 = versuch(a1 + b1);
        std::optional<Raumwert> s2 = versuch(b1);
        if (!s2)
            s2 = versuch(a1 + b1);
        e.s1 = s1;
        if (s1 && s2) {
            // Two points equal but for rounding give no direction.
            const Raumwert d = *s2 - *s1;
            if (!d.istNull()) {
                e.richtung = d;
                return e;
            }
        }
        if (runde == 2) {
            e.richtung = {};
            return e;
        }
        // Both lines met plane 2 in one point (P1 lies on it): once more from
        // another point of plane 1. When a1 + b1 runs along plane 2 that point
        // lies on it as well; a1 - b1 then does not, unless the planes are
        // parallel.
        if (runde == 0)
            ausgang = p1;
        p1 = ausgang + (runde == 0 ? a1 + b1 : a1 - b1);
    }
}

// ---- the two forms of a plane ---------------------------------------------------

std::optional<std::array<Rechenwert, 4>> hesseform(const Punkt3& p, const Punkt3& a, const Punkt3& b)
{
    // Each coordinate of a x b is a difference of two products and d a sum
    // of three, with their rounding: a coordinate of a plane parallel to an
    // axis and d of a plane through the origin are 0.
    const Raumwert c = kreuzprodukt(handlich(Raumwert::eingabe(a)), handlich(Raumwert::eingabe(b)));
    if (c.istNull() || !c.endlich())
        return std::nullopt;
    const Rechenwert l = vektorlaenge(c);
    const Raumwert n = c / l;
    return std::array<Rechenwert, 4>{n.x, n.y, n.z, -skalarprodukt(n, Raumwert::eingabe(p))};
}

namespace {

// a / b with both scaled by the power of two that brings b between 1 and 2:
// the same quotient, whose rounding bound neither overflows nor vanishes
// for a divisor of 1E-300.
Rechenwert quotient(const Rechenwert& a, const Rechenwert& b)
{
    const double g = std::fabs(b.mitte());
    if (!(g > 0) || !std::isfinite(g))
        return a / b;
    const int n = -std::ilogb(g);
    return malZweiHoch(a, n) / malZweiHoch(b, n);
}

} // namespace

Parameterform parameterform(double Ae, double Be, double Ce, double De)
{
    const Rechenwert A = Rechenwert::eingabe(Ae), B = Rechenwert::eingabe(Be), D = Rechenwert::eingabe(De);
    const Rechenwert C = Rechenwert::eingabe(Ce);
    const auto fest = [](const char* t) { return Parameterzahl{std::nullopt, t}; };
    const auto wert = [](const Rechenwert& w) { return Parameterzahl{w, ""}; };
    Parameterform t;
    if (Ce != 0) {
        t.punkt = {fest("0"), fest("0"), wert(quotient(-D, C))};
        t.a = {fest("1"), fest("0"), wert(quotient(-A, C))};
        t.b = {fest("0"), fest("1"), wert(quotient(-B, C))};
        return t;
    }
    t.b = {fest("0"), fest("0"), fest("1")};
    if (Be == 0) {
        t.a = {fest("0"), fest("1"), fest("0")};
        if (Ae == 0)
            t.punktGesetzt = false;
        else
            t.punkt = {wert(quotient(-D, A)), fest("0"), fest("0")};
    } else {
        t.punkt = {fest("1"), wert(quotient(-D - A, B)), fest("0")};
        t.a = {fest("1"), wert(quotient(-A, B)), fest("0")};
    }
    return t;
}

// ---- the task file ----------------------------------------------------------------

std::vector<std::string> raumgeometrieZeilenBauen(Raumfall f, const std::array<QString, 18>& texte)
{
    std::vector<std::string> z;
    z.reserve(raumgeometrieZeilen);
    z.emplace_back(raumfallWort(f));
    for (const QString& t : texte)
        z.push_back(toCp1252(t));
    return z;
}

// ---- the 3D model -------------------------------------------------------------------

Geometfarben geometfarbenAusProfil()
{
    const ShellZustand& z = shellZustand();
    return {z.farbeVektorP,      z.farbeVektorQ,      z.farbeVektorR,          z.farbeVektorAchseX,
            z.farbeVektorAchseY, z.farbeVektorAchseZ, z.farbeVektorHilfslinien};
}

namespace {

Strecke& slot(std::vector<Strecke>& t, int i) { return t[size_t(i - 1)]; }

void beide(Strecke& s, const Punkt3& a, const Punkt3& b)
{
    s.a = s.aAusgang = a;
    s.b = s.bAusgang = b;
}

void aktuell(Strecke& s, const Punkt3& a, const Punkt3& b)
{
    s.a = a;
    s.b = b;
}

void faerben(Strecke& s, const Farbe& f)
{
    s.rot = f.r;
    s.gruen = f.g;
    s.blau = f.b;
}

// The piece of the line p + s*a from s = -50 to 50.
void linienstueck(Strecke& s, const Punkt3& p, const Punkt3& a)
{
    aktuell(s, minus(p, mal(50, a)), plus(p, mal(50, a)));
}

// Three axis-parallel segments of length 1 centred at q.
void punktkreuz(std::vector<Strecke>& t, int erster, const Punkt3& q, const Farbe& f)
{
    const std::array<Punkt3, 3> halb{{{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}}};
    for (int i = 0; i < 3; ++i) {
        Strecke& s = slot(t, erster + i);
        aktuell(s, minus(q, halb[size_t(i)]), plus(q, halb[size_t(i)]));
        faerben(s, f);
    }
}

// How q stands over the x-y plane.
Strecke yLinie(const Punkt3& q)
{
    Strecke s;
    aktuell(s, {q.x, 0, 0}, {q.x, q.y, 0});
    return s;
}
Strecke xLinie(const Punkt3& q)
{
    Strecke s;
    aktuell(s, {0, q.y, 0}, {q.x, q.y, 0});
    return s;
}
Strecke senkrechte(const Punkt3& q)
{
    Strecke s;
    aktuell(s, {q.x, q.y, 0}, q);
    return s;
}

void stuetzeSetzen(Strecke& s, const Strecke& form) { aktuell(s, form.a, form.b); }

// Support lines in the order x-line, y-line, riser.
void stuetzenXY(std::vector<Strecke>& t, int erster, const Punkt3& q)
{
    stuetzeSetzen(slot(t, erster), xLinie(q));
    stuetzeSetzen(slot(t, erster + 1), yLinie(q));
    stuetzeSetzen(slot(t, erster + 2), senkrechte(q));
}

// Support lines in the order y-line, x-line, riser.
void stuetzenYX(std::vector<Strecke>& t, int erster, const Punkt3& q)
{
    stuetzeSetzen(slot(t, erster), yLinie(q));
    stuetzeSetzen(slot(t, erster + 1), xLinie(q));
    stuetzeSetzen(slot(t, erster + 2), senkrechte(q));
}

// Where the line p + s*a pierces the coordinate planes, six segments.
void spurlinien(std::vector<Strecke>& t, int erster, const Punkt3& p, const Punkt3& a)
{
    const double tx = a.x != 0 ? -p.x / a.x : 0;
    const double ty = a.y != 0 ? -p.y / a.y : 0;
    const double tz = a.z != 0 ? -p.z / a.z : 0;
    const Punkt3 xy = plus(p, mal(tz, a)), xz = plus(p, mal(ty, a)), yz = plus(p, mal(tx, a));
    aktuell(slot(t, erster), {xy.x, 0, 0}, {xy.x, xy.y, 0});
    aktuell(slot(t, erster + 1), {0, xy.y, 0}, {xy.x, xy.y, 0});
    aktuell(slot(t, erster + 2), {xz.x, 0, xz.z}, {xz.x, 0, 0});
    aktuell(slot(t, erster + 3), {xz.x, 0, xz.z}, {0, 0, xz.z});
    aktuell(slot(t, erster + 4), {0, yz.y, yz.z}, {0, 0, yz.z});
    aktuell(slot(t, erster + 5), {0, yz.y, 0}, {0, yz.y, yz.z});
}

// Two orthonormal directions of the plane spanned by a and b, the first
// one horizontal. A plane whose directions are parallel or zero leaves a
// first direction of length 0.
std::pair<Punkt3, Punkt3> ebenenrichtungen(const Punkt3& a, const Punkt3& b)
{
    if (a.z == 0 && b.z == 0)
        return {{1, 0, 0}, {0, 1, 0}};
    Punkt3 w1 = a.z != 0 ? minus(b, mal(b.z / a.z, a)) : minus(a, mal(a.z / b.z, b));
    w1 = einheit(w1);
    const double nenner = a.x * w1.x + a.y * w1.y;
    // a already stands square on w1 (an upright a of an upright plane, such
    // as a = (0, 0, 1) and b = (1, 0, 0)); b + r*a would need an endless r,
    // and b itself runs along w1, which left the square a line.
    if (nenner == 0 && vektorlaenge(a) > 0)
        return {w1, einheit(a)};
    double r = 0;
    if (nenner != 0) {
        r = -(b.x * w1.x + b.y * w1.y) / nenner;
        if (!std::isfinite(r))
            r = 0;
    }
    return {w1, einheit(plus(b, mal(r, a)))};
}

void ebenenquadrat(std::vector<Strecke>& t, const Punkt3& m, const Punkt3& w1, const Punkt3& w2, const Farbe& q)
{
    const Punkt3 e1 = plus(m, plus(mal(5, w1), mal(5, w2)));
    const Punkt3 e2 = plus(m, minus(mal(5, w2), mal(5, w1)));
    const Punkt3 e3 = plus(m, minus(mal(5, w1), mal(5, w2)));
    const Punkt3 e4 = minus(m, plus(mal(5, w1), mal(5, w2)));
    const std::array<std::tuple<int, Punkt3, Punkt3>, 4> kanten{{{40, e1, e2}, {41, e3, e4}, {30, e1, e3}, {31, e2, e4}}};
    for (const auto& [n, von, bis] : kanten) {
        aktuell(slot(t, n), von, bis);
        faerben(slot(t, n), q);
    }
    stuetzenYX(t, 32, e1);
    stuetzenYX(t, 35, e2);
    stuetzenYX(t, 42, e3);
    stuetzenYX(t, 45, e4);
}

void geradeGeradeBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    const bool punkt = b.fall == Raumfall::PunktGerade;
    if (punkt) {
        beide(slot(t, 4), b.p1, b.p1);
        punktkreuz(t, 10, b.p1, f.p);
        stuetzenXY(t, 26, b.p1);
    } else {
        linienstueck(slot(t, 4), b.p1, b.a1);
        slot(t, 4).aAusgang = slot(t, 4).a;
        slot(t, 4).bAusgang = slot(t, 4).b;
        spurlinien(t, 20, b.p1, b.a1);
    }
    linienstueck(slot(t, 5), b.p2, b.a2);
    slot(t, 5).aAusgang = slot(t, 5).a;
    slot(t, 5).bAusgang = slot(t, 5).b;
    spurlinien(t, 30, b.p2, b.a2);
}

void punktPunktBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    aktuell(slot(t, 6), b.p1, b.p2);
    punktkreuz(t, 10, b.p1, f.p);
    punktkreuz(t, 13, b.p2, f.q);
    stuetzenXY(t, 20, b.p1);
    stuetzenXY(t, 23, b.p2);
}

void punktEbeneBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    const Punkt3& fuss = b.ergebnis2;
    beide(slot(t, 4), b.p1, b.p1);
    punktkreuz(t, 10, b.p1, f.p);
    const auto [w1, w2] = ebenenrichtungen(b.a2, b.b2);
    aktuell(slot(t, 25), plus(fuss, mal(0.5, w1)), minus(fuss, mal(0.5, w1)));
    aktuell(slot(t, 26), plus(fuss, mal(0.5, w2)), minus(fuss, mal(0.5, w2)));
    faerben(slot(t, 25), f.q);
    faerben(slot(t, 26), f.q);
    ebenenquadrat(t, fuss, w1, w2, f.q);
}

void geradeEbeneBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    linienstueck(slot(t, 4), b.p1, b.a1);
    slot(t, 4).aAusgang = slot(t, 4).a;
    slot(t, 4).bAusgang = slot(t, 4).b;
    const auto [w1, w2] = ebenenrichtungen(b.a2, b.b2);
    // Without an intersection point the plane is shown around its base
    // point, without a mark.
    const Punkt3 mitte = b.geradeEbeneParallel ? b.p2 : b.ergebnis1;
    if (!b.geradeEbeneParallel) {
        beide(slot(t, 6), plus(mitte, mal(0.5, w1)), minus(mitte, mal(0.5, w1)));
        beide(slot(t, 7), plus(mitte, mal(0.5, w2)), minus(mitte, mal(0.5, w2)));
        faerben(slot(t, 6), f.q);
        faerben(slot(t, 7), f.q);
    }
    if (b.mitHilfslinien)
        spurlinien(t, 20, b.p1, b.a1);
    ebenenquadrat(t, mitte, w1, w2, f.q);
}

// The edge direction of a plane along its intersection line d.
Punkt3 kantenrichtung(const Punkt3& d, const Punkt3& a, const Punkt3& b)
{
    Punkt3 w;
    if (skalar(d, b) == 0)
        w = b;
    else if (skalar(d, a) == 0)
        w = a;
    else
        w = plus(mal(-skalar(d, b) / skalar(d, a), a), b);
    return einheit(w);
}

void ebeneEbeneBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    const Punkt3& s1 = b.ergebnis1;
    const Punkt3& d = b.ergebnis2;
    // The first sampled point of the line nearest to the origin.
    Punkt3 n = s1;
    for (double k = -55; k <= 50; k += 0.1) {
        const Punkt3 p = plus(s1, mal(k, d));
        if (skalar(p, p) < skalar(n, n))
            n = p;
    }
    const Punkt3 e = mal(1 / vektorlaenge(d), d);
    Strecke& s7 = slot(t, 7);
    beide(s7, minus(n, mal(5, e)), plus(n, mal(5, e)));
    auto rechteck = [&](int erster, const Punkt3& w, const Farbe& farbe) {
        aktuell(slot(t, erster), plus(s7.a, mal(4, w)), plus(s7.b, mal(4, w)));
        aktuell(slot(t, erster + 1), minus(s7.a, mal(4, w)), minus(s7.b, mal(4, w)));
        aktuell(slot(t, erster + 2), slot(t, erster).a, slot(t, erster + 1).a);
        aktuell(slot(t, erster + 3), slot(t, erster).b, slot(t, erster + 1).b);
        for (int i = 0; i < 4; ++i)
            faerben(slot(t, erster + i), farbe);
    };
    rechteck(20, kantenrichtung(d, b.a1, b.b1), f.p);
    rechteck(40, kantenrichtung(d, b.a2, b.b2), f.q);
    stuetzenYX(t, 10, s7.a);
    stuetzenYX(t, 13, s7.b);
    for (int i = 10; i <= 15; ++i)
        faerben(slot(t, i), f.hilfslinien);
}

} // namespace

int geometGrundmodell(std::vector<Strecke>& t, const Geometfarben& f)
{
    if (t.size() < size_t(geometKapazitaet))
        t.resize(size_t(geometKapazitaet));
    beide(slot(t, 1), {-15, 0, 0}, {15, 0, 0});
    beide(slot(t, 2), {0, -15, 0}, {0, 15, 0});
    beide(slot(t, 3), {0, 0, -15}, {0, 0, 15});
    for (int i = -14; i <= 14; ++i) {
        const double k = i;
        beide(slot(t, i + 65), {k, -0.25, 0}, {k, 0.3, 0});
        beide(slot(t, i + 95), {-0.25, 0, k}, {0.3, 0, k});
        beide(slot(t, i + 125), {-0.25, k, 0}, {0.3, k, 0});
    }
    for (int i : {50, 80, 110, 140})
        beide(slot(t, i), {}, {});
    // The figures of a task drawn before the window was closed; its boxes
    // open empty, and a turn or zoom would show them beside them.
    for (int i = 4; i <= 49; ++i) {
        beide(slot(t, i), {}, {});
        slot(t, i).winkel1 = slot(t, i).winkel2 = 0;
    }
    faerben(slot(t, 1), f.achseX);
    faerben(slot(t, 2), f.achseY);
    faerben(slot(t, 3), f.achseZ);
    for (int i : {4, 8})
        faerben(slot(t, i), f.p);
    for (int i : {5, 7})
        faerben(slot(t, i), f.q);
    faerben(slot(t, 6), f.r);
    for (int i = 10; i <= 49; ++i)
        faerben(slot(t, i), f.hilfslinien);
    for (int i = 50; i <= 140; ++i)
        faerben(slot(t, i), f.achseX);
    return 139;
}

int geometAnzahl(Raumfall f, bool mitHilfslinien, bool mitSkale)
{
    if (mitSkale)
        return 140;
    if ((f == Raumfall::PunktGerade || f == Raumfall::GeradeGerade) && !mitHilfslinien)
        return 15;
    return 49;
}

void geometLeeren(std::vector<Strecke>& t, Raumfall f, const Farbe& hilfslinien)
{
    int ab = 0;
    if (f == Raumfall::PunktPunkt || f == Raumfall::PunktEbene || f == Raumfall::GeradeEbene)
        ab = 9;
    else if (f == Raumfall::PunktGerade || f == Raumfall::GeradeGerade)
        ab = 19;
    for (int i = 4; i <= 49; ++i) {
        Strecke& s = slot(t, i);
        beide(s, {}, {});
        s.winkel1 = s.winkel2 = 0;
        if (ab > 0 && i > ab)
            faerben(s, hilfslinien);
    }
}

bool geometBauen(std::vector<Strecke>& t, const Geometbau& b, const Geometfarben& f)
{
    if (b.fall == Raumfall::EbeneEbene && vektorlaenge(b.ergebnis2) == 0)
        return false;
    for (int i = 1; i <= 8; ++i) {
        slot(t, i).a = slot(t, i).aAusgang;
        slot(t, i).b = slot(t, i).bAusgang;
    }
    switch (b.fall) {
    case Raumfall::PunktPunkt:
        punktPunktBauen(t, b, f);
        break;
    case Raumfall::PunktGerade:
    case Raumfall::GeradeGerade:
        geradeGeradeBauen(t, b, f);
        break;
    case Raumfall::PunktEbene:
        punktEbeneBauen(t, b, f);
        break;
    case Raumfall::GeradeEbene:
        geradeEbeneBauen(t, b, f);
        break;
    case Raumfall::EbeneEbene:
        ebeneEbeneBauen(t, b, f);
        break;
    }
    for (int i = 9; i <= 140; ++i) {
        slot(t, i).aAusgang = slot(t, i).a;
        slot(t, i).bAusgang = slot(t, i).b;
    }
    return true;
}

} // namespace kx
