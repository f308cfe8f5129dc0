/*
 * Draws the wire model and turns it. Each segment is shifted by the view, clipped to a box around
 * the picture and projected onto the Canvas in one of four ways. A preview turns copies of the
 * points about the centre and leaves the model as it is. A commit writes the turn into the current
 * end points: ZMINUS moves the centre to the origin, each point is turned in the axis's plane by
 * its polar angle plus the change, and ZPLUS moves it back. The polar angles kept in winkel1 and
 * winkel2 are refreshed by ZMINUS, and by ZPLUS and after a preview only when winkelNachVorschau
 * is set. The bar labels are formatted here too.
 */
#include "graph3d/Streckenmodell.h"

#include "common/Zahlformat.h"
#include "shell/Zahlfeld.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {
constexpr double kPi = 3.141592653;
constexpr double kGradZuRad = 2 * kPi / 360;

// The part of the segment from p to q inside the square from -grenze to
// grenze on both axes, or nothing when it misses the square.
std::optional<QLineF> streckeImKasten(QPointF p, QPointF q, double grenze)
{
    // Liang and Barsky: the part of p + t (q - p), t in [0, 1], inside the box.
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    // Each edge test is one inequality richtung * t <= abstand. A negative direction raises the
    // entry t0 and a positive one lowers the exit t1. A parallel segment (direction 0) passes only
    // when it lies on the inner side. Example: p = (0,0), q = (300,0) and grenze 100 give t0 = 0
    // and t1 = 1/3, so the part kept runs from (0,0) to (100,0).
    auto kante = [&](double richtung, double abstand) {
        if (richtung == 0)
            return abstand >= 0;
        const double t = abstand / richtung;
        if (richtung < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    // The && stops at the first edge that empties the window [t0, t1], so the later edges are not
    // tested.
    if (!(kante(-dx, p.x() + grenze) && kante(dx, grenze - p.x()) && kante(-dy, p.y() + grenze) &&
          kante(dy, grenze - p.y())))
        return std::nullopt;
    // An end that no edge moved is kept exactly, so a segment wholly inside comes back unchanged,
    // without rounding.
    const QPointF von = t0 > 0 ? QPointF(p.x() + t0 * dx, p.y() + t0 * dy) : p;
    const QPointF bis = t1 < 1 ? QPointF(p.x() + t1 * dx, p.y() + t1 * dy) : q;
    return QLineF(von, bis);
}
} // namespace

Massstab drahtMassstab(int zoomWert)
{
    // Zoom 50 gives s = 1 (x and y from -20 to 20), and zoom 100 gives s = 0.5 (from -10 to 10). A
    // zero or negative zoom counts as 1, which gives s = 50.
    const double s = 1.0 / (double(zoomWert <= 0 ? 1 : zoomWert) / 50.0);
    return {-20 * s, 20 * s, 20 * s, -20 * s};
}

double polarwinkel(double& a, double b, double ersatz)
{
    if (a == 0)
        a = ersatz;
    // atan alone gives a value in (-pi/2, pi/2), and adding pi for a < 0 covers the left half.
    // Example: (-1, 1) gives -pi/4 + pi = 3pi/4. Because a is a reference, a zero x becomes ersatz
    // in the caller's point.
    double w = std::atan(b / a);
    if (a < 0)
        w += kPi;
    return w;
}

QString drehLabel(Drehachse achse, int winkel, bool mitBlank)
{
    // Indexed by the Drehachse value: Z = 0, X = 1, Y = 2.
    static const char* const namen[] = {"Z:", "X:", "Y:"};
    QString t = QString::fromLatin1(namen[int(achse)]);
    // The blank goes only before a non-negative angle, so a minus sign sits directly after the
    // colon.
    if (winkel >= 0 && mitBlank)
        t += QLatin1Char(' ');
    return t + ganzText(winkel) + QChar(0xB0);
}

QString versatzLabel(char achse, int stellung)
{
    const Rechenwert versatz = Rechenwert::exakt(rasterwertAb(0, 0.125, stellung));
    return QString(QLatin1Char(achse)) + QStringLiteral(": ") +
           ergebnisText(versatz, Ergebnismuster::muster("##0.0")).gezeigt;
}

QString anfangsVersatzLabel(char achse)
{
    return QString(QLatin1Char(achse)) + QStringLiteral(": 0");
}

QString zoomLabel(int zoomWert)
{
    const Rechenwert faktor = Rechenwert::exakt(rasterwertAb(0, 0.02, zoomWert));
    return QStringLiteral("Zoom: ") + ergebnisText(faktor, Ergebnismuster::muster("##0.00")).gezeigt;
}

Punkt3 Drahtmotor::gedreht(const Punkt3& p, Drehachse achse, double c, double s)
{
    // These are the same turns, in the same planes and with the same signs, that festschreiben
    // applies, so a committed turn matches its preview. Z leaves the switch and uses the last
    // return.
    switch (achse) {
    case Drehachse::X:
        return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
    case Drehachse::Y:
        return {p.x * c - p.z * s, p.y, p.x * s + p.z * c};
    case Drehachse::Z:
        break;
    }
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

Punkt3 Drahtmotor::zentrum() const
{
    return optionen_.zentrumAusFeldern ? ansicht_.zentrum : Punkt3{};
}

bool Drahtmotor::zentrumGesetzt() const
{
    const Punkt3 z = zentrum();
    // Any non-zero centre counts as set. At the origin, ZMINUS and ZPLUS do nothing.
    return z.x * z.x + z.y * z.y + z.z * z.z > 0;
}

void Drahtmotor::streckeZeichnen(Canvas& c, const Punkt3& a, const Punkt3& b, const QColor& farbe) const
{
    const double ax = a.x + ansicht_.versatzX, ay = a.y + ansicht_.versatzY, az = a.z + ansicht_.versatzZ;
    const double bx = b.x + ansicht_.versatzX, by = b.y + ansicht_.versatzY, bz = b.z + ansicht_.versatzZ;
    // The sum is not finite when any coordinate is infinite or not a number, such as a height that
    // could not be evaluated, so such a segment is dropped whole.
    if (!std::isfinite(ax + ay + az + bx + by + bz))
        return;
    // A segment that reaches far beyond the picture (a corner at 2000000) is
    // cut to a box a hundred times the picture, so that the canvas, which
    // drops a line whose end lies beyond its pixel range, still draws the
    // part in sight.
    const double grenze = 100 * drahtMassstab(ansicht_.zoomWert).rechts;
    auto linie = [&](QPointF p, QPointF q) {
        if (const auto s = streckeImKasten(p, q, grenze))
            c.linie(s->p1(), s->p2(), farbe);
    };
    // The oblique view moves x and z each by 0.36 y. The combined view also draws the top view 8
    // units lower, with z left out.
    switch (ansicht_.projektion) {
    case Projektion::Draufsicht:
        linie({ax, ay}, {bx, by});
        return;
    case Projektion::Vorderansicht:
        linie({ax, az}, {bx, bz});
        return;
    case Projektion::Schraegbild:
    case Projektion::SchraegUndDraufsicht:
        linie({ax + 0.36 * ay, az + 0.36 * ay}, {bx + 0.36 * by, bz + 0.36 * by});
        if (ansicht_.projektion == Projektion::SchraegUndDraufsicht)
            linie({ax + 0.36 * ay, 0.36 * ay - 8}, {bx + 0.36 * by, 0.36 * by - 8});
        return;
    }
}

void Drahtmotor::kreuzZeichnen(Canvas& c) const
{
    // The cross needs both the window's option and the view's switch.
    if (!ansicht_.kreuz || !optionen_.kreuz)
        return;
    const QColor grau(127, 127, 127);
    const double vx = ansicht_.versatzX, vy = ansicht_.versatzY, vz = ansicht_.versatzZ;
    switch (ansicht_.projektion) {
    case Projektion::Draufsicht:
    case Projektion::Vorderansicht: {
        const double v2 = ansicht_.projektion == Projektion::Draufsicht ? vy : vz;
        c.linie({vx - 15, v2}, {vx + 15, v2}, grau);
        c.linie({vx, v2 - 15}, {vx, v2 + 15}, grau);
        return;
    }
    case Projektion::SchraegUndDraufsicht:
        // When this option is off, the combined view draws no cross at all.
        if (!optionen_.schraegachsenImKombi)
            return;
        [[fallthrough]];
    case Projektion::Schraegbild: {
        auto schraeg = [&](double x, double y, double z) {
            x += vx;
            y += vy;
            z += vz;
            return QPointF(x + 0.36 * y, z + 0.36 * y);
        };
        c.linie(schraeg(-15, 0, 0), schraeg(15, 0, 0), grau);
        c.linie(schraeg(0, -25, 0), schraeg(0, 25, 0), grau);
        c.linie(schraeg(0, 0, -15), schraeg(0, 0, 15), grau);
        return;
    }
    }
}

void Drahtmotor::ModellZeichnen(Canvas& c) const
{
    c.loeschen();
    c.massstabSetzen(drahtMassstab(ansicht_.zoomWert));
    kreuzZeichnen(c);
    for (const Strecke& s : modell_.strecken)
        streckeZeichnen(c, s.a, s.b, QColor(s.rot, s.gruen, s.blau));
}

void Drahtmotor::drehen(Drehachse achse, Canvas& c)
{
    c.loeschen();
    c.massstabSetzen(drahtMassstab(ansicht_.zoomWert));
    kreuzZeichnen(c);
    // The preview converts degrees with kGradZuRad, while the commit uses optionen_.piFest.
    const double theta = ansicht_.vorschauWinkel[size_t(achse)] * kGradZuRad;
    const double co = std::cos(theta), si = std::sin(theta);
    const Punkt3 m = zentrum();
    auto drehe = [&](const Punkt3& p) {
        // Subtracting the centre, turning and adding it back turns the point about the centre
        // rather than about the origin.
        Punkt3 q = gedreht({p.x - m.x, p.y - m.y, p.z - m.z}, achse, co, si);
        return Punkt3{q.x + m.x, q.y + m.y, q.z + m.z};
    };
    if (optionen_.flaechen) {
        // The hook gets turned copies, so the model is not changed by the preview.
        std::vector<Strecke> gedrehteStrecken = modell_.strecken;
        for (Strecke& s : gedrehteStrecken) {
            s.a = drehe(s.a);
            s.b = drehe(s.b);
        }
        optionen_.flaechen(gedrehteStrecken, c);
    } else {
        for (const Strecke& s : modell_.strecken)
            streckeZeichnen(c, drehe(s.a), drehe(s.b), QColor(s.rot, s.gruen, s.blau));
    }
    // ZMINUS refreshes the angles only for a set centre, so the origin case computes them here.
    // ZPLUS then refreshes them again after the shift back.
    if (optionen_.winkelNachVorschau) {
        ZMINUS();
        if (!zentrumGesetzt())
            polarwinkelRechnen();
        ZPLUS();
    }
}

void Drahtmotor::polarwinkelRechnen()
{
    for (Strecke& s : modell_.strecken) {
        // An exact zero x is written back into the model as 0.0001.
        s.winkel1 = polarwinkel(s.a.x, s.a.y, 0.0001);
        s.winkel2 = polarwinkel(s.b.x, s.b.y, 0.0001);
    }
}

void Drahtmotor::ZMINUS()
{
    if (!zentrumGesetzt())
        return;
    const Punkt3 m = zentrum();
    for (Strecke& s : modell_.strecken)
        for (Punkt3* p : {&s.a, &s.b}) {
            p->x -= m.x;
            p->y -= m.y;
            p->z -= m.z;
        }
    // The angles are taken after the shift, so they are measured about the centre.
    polarwinkelRechnen();
}

void Drahtmotor::ZPLUS()
{
    if (!zentrumGesetzt())
        return;
    const Punkt3 m = zentrum();
    for (Strecke& s : modell_.strecken)
        for (Punkt3* p : {&s.a, &s.b}) {
            p->x += m.x;
            p->y += m.y;
            p->z += m.z;
        }
    if (optionen_.winkelNachVorschau)
        polarwinkelRechnen();
}

void Drahtmotor::festschreiben(Drehachse achse, int balkenWert)
{
    const size_t i = size_t(achse);
    // The turn is the change since the last commit. Example: a committed value of 10 and a bar at
    // 40 turn by 30 degrees, and theta is about 0.5236.
    const int delta = balkenWert - ansicht_.festWert[i];
    if (delta == 0 && optionen_.unbewegtUeberspringen)
        return;
    // The y bar of a filled view turns about the origin.
    const bool umUrsprung = achse == Drehachse::Y && optionen_.yBalkenSofortUmUrsprung;
    const Punkt3 gemerkt = ansicht_.zentrum;
    // With the centre cleared for the moment, ZMINUS and ZPLUS leave the points where they are, so
    // the turn is about the origin. The centre is restored afterwards.
    if (umUrsprung)
        ansicht_.zentrum = {};
    ZMINUS();
    const double theta = delta * 2 * optionen_.piFest / 360;
    for (Strecke& s : modell_.strecken) {
        for (Punkt3* p : {&s.a, &s.b}) {
            // The plane of the turn: (x, y) about z, (y, z) about x, (x, z) about y.
            double& u = achse == Drehachse::X ? p->y : p->x;
            double& v = achse == Drehachse::Z ? p->y : p->z;
            // A zero u is replaced in the model by 0.0001 for Z and by 0.001 for the other axes.
            const double w = polarwinkel(u, v, achse == Drehachse::Z ? 0.0001 : 0.001);
            const double r = std::sqrt(u * u + v * v);
            u = r * std::cos(w + theta);
            v = r * std::sin(w + theta);
        }
    }
    // The turn is now in the model, so the bar's value becomes the committed one and its pending
    // preview angle is cleared.
    ansicht_.festWert[i] = balkenWert;
    ansicht_.vorschauWinkel[i] = 0;
    ZPLUS();
    if (umUrsprung)
        ansicht_.zentrum = gemerkt;
}

void Drahtmotor::drehungZuruecksetzen()
{
    // winkel1 and winkel2 are not recomputed here.
    winkelNullen();
    for (Strecke& s : modell_.strecken) {
        s.a = s.aAusgang;
        s.b = s.bAusgang;
    }
}

} // namespace kx
