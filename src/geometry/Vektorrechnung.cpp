#include "geometry/Vektorrechnung.h"

#include "common/Zahlformat.h"
#include "analysis/Werkzeugflaechen.h"
#include "geometry/Raumvektor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx {

Rechenwert vektorwinkel(const Punkt3& pEin, const Punkt3& qEin)
{
    const Rechenwert keinWinkel = Rechenwert::exakt(std::numeric_limits<double>::quiet_NaN());
    // A coordinate beyond the range leaves no direction to compare.
    for (const Punkt3& v : {pEin, qEin})
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return keinWinkel;
    // The angle does not change when a vector is scaled: both are taken with
    // their largest coordinate 1, so the products below are of the size 1.
    const Raumwert p = handlich(Raumwert::eingabe(pEin)), q = handlich(Raumwert::eingabe(qEin));
    // A zero vector has no direction, so there is no angle to it.
    if (groessteKoordinate(pEin) == 0 || groessteKoordinate(qEin) == 0)
        return keinWinkel;
    const Rechenwert nenner = sqrt(skalarprodukt(q, q) * skalarprodukt(p, p));
    const Rechenwert c = skalarprodukt(p, q) / nenner;
    // A quotient that is no number is no cosine: there is no angle.
    if (!c.endlich())
        return keinWinkel;
    // A cosine of 1 or -1 (within its rounding): the vectors are parallel.
    if ((c - 1).istNull() || c.mitte() > 1)
        return Rechenwert::exakt(0);
    if ((c + 1).istNull() || c.mitte() < -1)
        return Rechenwert::exakt(180);
    const Rechenwert s = sqrt(1 - c * c);
    const Rechenwert a = atan(c / s);
    // The formula's two constants stand for π/2 and π: the angle carries the
    // error they leave (about 2E-4 degrees).
    const Rechenwert halbPi = Rechenwert::naeherung(1.5708, Rechenwert::pi() / 2);
    const Rechenwert pi = Rechenwert::naeherung(3.14159265, Rechenwert::pi());
    return -180 * (a + halbPi) / pi + 180;
}

Vektorergebnis vektorRechnen(Vektoroperation op, const Punkt3& pEin, const Punkt3& qEin, Punkt3& r,
                             const QString& skalarTitel, const QString& winkelTitel)
{
    Vektorergebnis e;
    const Raumwert p = Raumwert::eingabe(pEin), q = Raumwert::eingabe(qEin);
    // A coordinate whose computation overflows keeps its old value in r, and
    // its box says that it has none rather than show the old one as the
    // result.
    std::array<bool, 3> endlich{true, true, true};
    std::array<Rechenwert, 3> werte{};
    double* const ziel[] = {&r.x, &r.y, &r.z};
    auto setzen = [&](int i, const Rechenwert& wert) {
        if (std::isfinite(wert.mitte()) && std::isfinite(wert.radius())) {
            *ziel[i] = wert.gerundet();
            werte[size_t(i)] = wert;
        } else {
            endlich[size_t(i)] = false;
        }
    };
    auto vektorSetzen = [&](const Raumwert& v) {
        setzen(0, v.x);
        setzen(1, v.y);
        setzen(2, v.z);
    };
    const Ergebnistext keinWert{nichtDefiniertText(), {}};
    auto zeigen = [&](int i, Ergebnismuster form) {
        e.felder[size_t(i)] = endlich[size_t(i)] ? ergebnisText(werte[size_t(i)], form) : keinWert;
    };
    const Ergebnismuster muster = Ergebnismuster::muster("####0.0###");
    auto vektorZeigen = [&](Ergebnismuster form) {
        zeigen(0, form);
        zeigen(1, form);
        zeigen(2, form);
    };
    switch (op) {
    case Vektoroperation::Summe:
        e.rahmen = QStringLiteral("Ergebnis p+q");
        vektorSetzen(p + q);
        vektorZeigen(muster);
        break;
    case Vektoroperation::Differenz:
        e.rahmen = QStringLiteral("Ergebnis p-q");
        vektorSetzen(p - q);
        vektorZeigen(muster);
        break;
    case Vektoroperation::Kreuzprodukt:
        e.rahmen = QStringLiteral("Ergebnis pxq");
        vektorSetzen(kreuzprodukt(p, q));
        vektorZeigen(muster);
        break;
    case Vektoroperation::Skalarprodukt:
        e.rahmen = skalarTitel;
        setzen(0, skalarprodukt(p, q));
        zeigen(0, muster);
        break;
    case Vektoroperation::Winkel:
        e.rahmen = winkelTitel;
        setzen(0, vektorwinkel(pEin, qEin));
        // The pattern's two decimals where they hold the angle's digits; an
        // angle below 0,1° shows the digits its formula holds.
        zeigen(0, Ergebnismuster::muster("####0.0#"));
        if (endlich[0])
            e.felder[0] = {e.felder[0].gezeigt + QChar(0xB0), {}};
        break;
    case Vektoroperation::LaengeP:
    case Vektoroperation::LaengeQ: {
        const bool vonP = op == Vektoroperation::LaengeP;
        e.rahmen = vonP ? QStringLiteral("Ergebnis N(p)") : QStringLiteral("Ergebnis N(q)");
        setzen(0, vektorlaenge(vonP ? p : q));
        zeigen(0, Ergebnismuster::schlicht());
        break;
    }
    case Vektoroperation::EinheitP:
    case Vektoroperation::EinheitQ: {
        // Scaled by a power of two first: the same direction, whose length
        // neither overflows nor vanishes.
        const Raumwert v = handlich(op == Vektoroperation::EinheitP ? p : q);
        const Rechenwert l = vektorlaenge(v);
        if (l.positiv() && std::isfinite(l.mitte()) && std::isfinite(l.radius()))
            vektorSetzen(v / l);
        else
            // A zero vector has no direction, and one with a coordinate
            // beyond the range has none to be read.
            endlich = {false, false, false};
        vektorZeigen(Ergebnismuster::schlicht());
        break;
    }
    }
    e.endlich = endlich[0] && endlich[1] && endlich[2];
    return e;
}

// ---- the 3D model ----------------------------------------------------------

Vektorfarben vektorfarbenAusProfil()
{
    const ShellZustand& z = shellZustand();
    return {z.farbeVektorP, z.farbeVektorQ, z.farbeVektorR, z.farbeVektorAchseX, z.farbeVektorAchseY,
            z.farbeVektorAchseZ};
}

namespace {

void beideSetzen(Strecke& s, const Punkt3& a, const Punkt3& b)
{
    s.a = s.aAusgang = a;
    s.b = s.bAusgang = b;
}

void farbeSetzen(Strecke& s, const Farbe& f)
{
    s.rot = f.r;
    s.gruen = f.g;
    s.blau = f.b;
}

// The ticks 51..79 (x), 81..109 (z) and 111..139 (y), current and as built.
void strichmarkenBauen(std::vector<Strecke>& t)
{
    for (int k = 51; k <= 79; ++k)
        beideSetzen(segment(t, k), {double(k - 65), -0.25, 0}, {double(k - 65), 0.3, 0});
    for (int k = 81; k <= 109; ++k)
        beideSetzen(segment(t, k), {-0.25, 0, double(k - 95)}, {0.3, 0, double(k - 95)});
    for (int k = 111; k <= 139; ++k)
        beideSetzen(segment(t, k), {-0.25, double(k - 125), 0}, {0.3, double(k - 125), 0});
    for (int k : {50, 80, 110})
        beideSetzen(segment(t, k), {}, {});
}

// The lines of a vector's box from index k; only the base lines and the
// support with supports alone. r keeps its last three lines in another order.
void quaderBauen(std::vector<Strecke>& t, int k, const Punkt3& v, bool nurStuetzen)
{
    const double a = v.x, b = v.y, c = v.z;
    beideSetzen(segment(t, k), {a, 0, 0}, {a, b, 0});
    beideSetzen(segment(t, k + 1), {0, b, 0}, {a, b, 0});
    beideSetzen(segment(t, k + 2), {a, b, 0}, {a, b, c});
    if (nurStuetzen)
        return;
    beideSetzen(segment(t, k + 3), {a, 0, c}, {a, b, c});
    beideSetzen(segment(t, k + 4), {0, b, c}, {a, b, c});
    beideSetzen(segment(t, k + 5), {a, 0, 0}, {a, 0, c});
    const bool istR = k == 40;
    beideSetzen(segment(t, istR ? k + 7 : k + 6), {0, b, 0}, {0, b, c});
    beideSetzen(segment(t, istR ? k + 8 : k + 7), {0, 0, c}, {0, b, c});
    beideSetzen(segment(t, istR ? k + 6 : k + 8), {0, 0, c}, {a, 0, c});
}

} // namespace

int vektorGrundmodell(std::vector<Strecke>& t, const Vektorfarben& f)
{
    if (t.size() < size_t(vektorKapazitaet))
        t.resize(size_t(vektorKapazitaet));
    beideSetzen(segment(t, 1), {-15, 0, 0}, {15, 0, 0});
    beideSetzen(segment(t, 2), {0, -15, 0}, {0, 15, 0});
    beideSetzen(segment(t, 3), {0, 0, -15}, {0, 0, 15});
    strichmarkenBauen(t);
    // The parallelogram sides belong to a sum in the result boxes, which a
    // window opens empty; those of a sum before it was closed would join
    // points that none of the new vectors has.
    beideSetzen(segment(t, 7), {}, {});
    beideSetzen(segment(t, 8), {}, {});
    farbeSetzen(segment(t, 1), f.achseX);
    farbeSetzen(segment(t, 2), f.achseY);
    farbeSetzen(segment(t, 3), f.achseZ);
    farbeSetzen(segment(t, 4), f.p);
    farbeSetzen(segment(t, 5), f.q);
    farbeSetzen(segment(t, 6), f.r);
    farbeSetzen(segment(t, 7), f.q);
    farbeSetzen(segment(t, 8), f.p);
    farbeSetzen(segment(t, 9), {});
    for (int i = 10; i <= vektorKapazitaet; ++i)
        farbeSetzen(segment(t, i), f.achseX);
    return 139;
}

int vektormodellBauen(std::vector<Strecke>& t, const Vektorbau& b)
{
    if (t.size() < size_t(vektorKapazitaet))
        t.resize(size_t(vektorKapazitaet));
    int anzahl = b.quader || b.stuetzen ? 49 : 8;
    if (b.skale)
        anzahl = 140;
    for (int i = 9; i <= 49; ++i)
        beideSetzen(segment(t, i), {}, {});
    strichmarkenBauen(t);
    for (int i = 1; i <= 8; ++i) {
        Strecke& s = segment(t, i);
        s.a = s.aAusgang;
        s.b = s.bAusgang;
    }
    beideSetzen(segment(t, 4), {}, b.p);
    beideSetzen(segment(t, 5), {}, b.q);
    beideSetzen(segment(t, 6), {}, b.r);
    quaderBauen(t, 20, b.p, b.stuetzen);
    quaderBauen(t, 30, b.q, b.stuetzen);
    quaderBauen(t, 40, b.r, b.stuetzen);
    return anzahl;
}

void parallelogrammSetzen(Strecke& s7, Strecke& s8, const Punkt3& endeP, const Punkt3& endeQ, bool summe,
                          const Punkt3& r)
{
    if (summe) {
        beideSetzen(s7, endeP, r);
        beideSetzen(s8, endeQ, r);
    } else {
        beideSetzen(s7, {}, {});
        beideSetzen(s8, {}, {});
    }
}

} // namespace kx
