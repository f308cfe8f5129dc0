/*
 * Builds and paints the shaded faces of a wire model. flaechentabelle joins pairs of segments into
 * rows that hold the projected corners, a sort key and the face and edge colours. It uses one of
 * three builders (graph-window grid cells, landscape rows of n slots, or four-segment groups) and
 * sorts the rows by descending key, so the back faces paint first. ausmalen sets the motor's
 * shift, calls ZMINUS before the table is built and ZPLUS after painting, then hands the rows to a
 * sink or paints them on a canvas in batches. The builders also write polar angles into the
 * segments they read.
 */
#include "graph3d/Flaechenmaler.h"

#include "render/Pixelmaler.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

bool definiert(const Punkt3& p)
{
    // Only NaN makes a point undefined; infinite coordinates still pass.
    return !(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

int klemmen(double v)
{
    // NaN is caught first because std::clamp passes NaN through, and converting NaN to int is
    // undefined.
    if (std::isnan(v))
        return 0;
    // The cast truncates, so 254.9 becomes 254.
    return int(std::clamp(v, 0.0, 255.0));
}

} // namespace

// The normal is the cross product of the diagonals u = P3 - P2 and v = P4 - P1, scaled to unit
// length and dotted with (2, 1, -1), so the result lies within ±sqrt(6). Example: P1 (0,0,0), P2
// (1,0,0), P3 (0,1,0), P4 (1,1,0) give u = (-1,1,0), v = (1,1,0), n = (0,0,-2), unit (0,0,-1),
// brightness 1.
double flaechenhelligkeit(const Punkt3& p1, const Punkt3& p2, const Punkt3& p3, const Punkt3& p4)
{
    const double ux = p3.x - p2.x, uy = p3.y - p2.y, uz = p3.z - p2.z;
    const double vx = p4.x - p1.x, vy = p4.y - p1.y, vz = p4.z - p1.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double laenge = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Written as a negation so that a NaN length also returns 0.
    if (!(laenge > 0))
        return 0;
    nx /= laenge;
    ny /= laenge;
    nz /= laenge;
    return 2 * nx + 1 * ny - 1 * nz;
}

namespace {

// The landscape window's faces: segment i and i + n, n slots a row.
void landschaftsflaechen(Streckenmodell& m, const Flaecheneinstellung& e, Flaechentabelle& tabelle,
                         const std::function<QPointF(const Punkt3&)>& projiziert)
{
    const int n = e.landschaftN, anzahl = m.anzahlStrecken();
    // Any other view code, or no slots per row, builds no faces.
    if (n <= 0 || e.ansichtCode < 1 || e.ansichtCode > 3)
        return;
    const double vx = e.versatz.x + e.zentrum.x, vy = e.versatz.y + e.zentrum.y, vz = e.versatz.z + e.zentrum.z;
    // Out-of-range segment numbers read as black, so neighbours past the model's end darken the
    // mean instead of reading outside the vector.
    auto kanal = [&m, anzahl](int k, int c) {
        if (k < 1 || k > anzahl)
            return 0.0;
        const Strecke& s = m.strecken[size_t(k - 1)];
        return double(c == 0 ? s.rot : c == 1 ? s.gruen : s.blau);
    };
    // Computed in long long so that n * n cannot overflow int for large n.
    const long long grenze = (long long)n * n - n;
    // Example n = 3: grenze is 6, so i runs 1 to 5 while segment i + 3 exists.
    for (int i = 1; i < grenze && i + n <= anzahl; ++i) {
        Strecke& s1 = m.strecken[size_t(i - 1)];
        Strecke& s2 = m.strecken[size_t(i + n - 1)];
        if (!(definiert(s1.a) && definiert(s1.b) && definiert(s2.a) && definiert(s2.b)))
            continue;
        if (e.ansichtCode == 1)
            for (Strecke* s : {&s1, &s2}) {
                s->winkel1 = polarwinkel(s->a.x, s->a.y, 0.0001);
                s->winkel2 = polarwinkel(s->b.x, s->b.y, 0.0001);
            }
        const std::array<Punkt3, 4> p{s1.a, s1.b, s2.a, s2.b};
        Flaechenzeile z;
        z.zelle = i;
        double mx = 0, my = 0, mz = 0;
        for (size_t k = 0; k < 4; ++k) {
            const Punkt3 v{p[k].x + vx, p[k].y + vy, p[k].z + vz};
            z.ecken[k] = projiziert(v);
            // x and y means use the unshifted corners, while the z mean uses the shifted ones.
            mx += p[k].x / 4;
            my += p[k].y / 4;
            mz += v.z / 4;
        }
        z.schluessel = my - mx;
        z.mittelY = my;
        z.mittelZ = mz;
        // The light (-2, -1, 1) is the graph window's light turned round.
        const double b = e.ansichtCode == 1 ? -flaechenhelligkeit(p[0], p[1], p[2], p[3]) : 0;
        // Example n = 3: cells 2 and 5 are the last column. They take segment i's own colour with
        // weight 20, while the other cells average segments i, i + 1, i + n and i + n + 1.
        const bool letzteSpalte = i % n == n - 1;
        for (int c = 0; c < 3; ++c) {
            const double farbe = letzteSpalte ? b * 20 + kanal(i, c)
                                              : b * e.schattenstaerke + (kanal(i, c) + kanal(i + 1, c) +
                                                                         kanal(i + n, c) + kanal(i + n + 1, c)) / 4;
            z.farbe[size_t(c)] = klemmen(farbe);
            // The edge colour always uses weight 20 and segment i alone, whatever schattenstaerke
            // is.
            z.kante[size_t(c)] = klemmen(b * 20 + kanal(i, c) - e.rasterkontrast);
        }
        tabelle.push_back(z);
    }
}

// The surface-model window's faces, one per group of four segments.
void vierergruppenflaechen(Streckenmodell& m, const Flaecheneinstellung& e, Flaechentabelle& tabelle,
                           const std::function<QPointF(const Punkt3&)>& projiziert)
{
    constexpr double kPi = 3.141592653;
    const int code = e.ansichtCode, anzahl = m.anzahlStrecken();
    // Code 2 turns about x, code 3 about y, and every other code about z.
    const Drehachse achse = code == 2 ? Drehachse::X : code == 3 ? Drehachse::Y : Drehachse::Z;
    const double theta = e.vorschauWinkel[size_t(achse)] * 2 * kPi / 360;
    const double co = std::cos(theta), si = std::sin(theta);
    const double vx = e.versatz.x + e.zentrum.x, vy = e.versatz.y + e.zentrum.y, vz = e.versatz.z + e.zentrum.z;
    // A negative contrast is treated as 0, so edges are never lighter than the face colour before
    // clamping.
    const double staerke = e.schattenstaerke, kontrast = std::max(0.0, e.rasterkontrast);
    // Halves go to the even neighbour.
    auto kanal = [](double v) { return int(std::nearbyint(std::clamp(v, 0.0, 255.0))); };
    tabelle.reserve(size_t(anzahl / 4 + 1));
    // k runs 1, 5, 9, ... and needs only k + 1 to exist. Segments k + 2 and k + 3 are never read.
    // Example: 6 segments give k = 1 and 5.
    for (int k = 1; k + 1 <= anzahl; k += 4) {
        Strecke& s1 = m.strecken[size_t(k - 1)];
        Strecke& s2 = m.strecken[size_t(k)];
        if (!(definiert(s1.a) && definiert(s1.b) && definiert(s2.a) && definiert(s2.b)))
            continue;
        // Polar angles are refreshed only for the z turn, from the unturned end points.
        if (achse == Drehachse::Z)
            for (Strecke* s : {&s1, &s2}) {
                s->winkel1 = polarwinkel(s->a.x, s->a.y, 0.0001);
                s->winkel2 = polarwinkel(s->b.x, s->b.y, 0.0001);
            }
        const std::array<Punkt3, 4> p{s1.a, s1.b, s2.a, s2.b};
        Flaechenzeile z;
        z.zelle = k;
        double mx = 0, my = 0, mz = 0;
        for (size_t i = 0; i < 4; ++i) {
            // Each corner is turned about the axis, then shifted by centre plus offset and
            // projected. The x and y means come from these points, but the z mean comes from the
            // unturned corner.
            const Punkt3 g = Drahtmotor::gedreht(p[i], achse, co, si);
            const Punkt3 v{g.x + vx, g.y + vy, g.z + vz};
            z.ecken[i] = projiziert(v);
            mx += v.x / 4;
            my += v.y / 4;
            mz += p[i].z / 4;
        }
        z.schluessel = my - mz - mx;
        // The printout keys by the unturned, unshifted corners, with z from the same mean.
        if (e.eigenerDruck) {
            double ux = 0, uy = 0;
            for (const Punkt3& q : p) {
                ux += q.x / 4;
                uy += q.y / 4;
            }
            z.schluessel = uy - ux - mz;
        }
        z.mittelY = my;
        z.mittelZ = mz;
        // The diagonals P4 - P1 and P3 - P2 of the unturned face.
        double b = 0;
        // Only code 1 shades; the other codes keep b = 0 and show the plain segment colour.
        if (code == 1) {
            const double ax = p[3].x - p[0].x, ay = p[3].y - p[0].y, az = p[3].z - p[0].z;
            const double bx = p[2].x - p[1].x, by = p[2].y - p[1].y, bz = p[2].z - p[1].z;
            const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
            const double laenge = std::sqrt(nx * nx + ny * ny + nz * nz);
            // Guards against zero, NaN or infinite normals, which leave b at 0.
            if (laenge > 0 && std::isfinite(laenge)) {
                // In these steps, so that the halves of the colours come out
                // as they always did.
                const double m1 = -std::abs(nx) / laenge + 0.75, m2 = -std::abs(ny) / laenge + 0.75,
                             m3 = -std::abs(nz) / laenge + 0.75;
                // Each m lies in [-0.25, 0.75]. A normal along z gives m = (0.75, 0.75, -0.25), so
                // b = -2.725. A normal along y gives b = -0.225, which makes faces that face y
                // brighter.
                b = -0.8 * m1 - 3 * m2 - 0.5 * m3;
            }
        }
        // The face takes only segment k's colour; segment k + 1's colour is not used.
        const std::array<int, 3> farbe{s1.rot, s1.gruen, s1.blau};
        for (size_t c = 0; c < 3; ++c) {
            // Code 4 fills white but keeps shaded edges.
            z.farbe[c] = code == 4 ? 255 : kanal(b * staerke + farbe[c]);
            z.kante[c] = kanal(b * staerke + farbe[c] - kontrast);
        }
        tabelle.push_back(z);
    }
}

} // namespace

// Shoelace sum over the outline, halved and taken absolute so orientation does not matter. The
// parts of a self-crossing outline cancel. Example: (0,0), (1,0), (1,1), (0,1) sum to 2, giving
// area 1.
double viereckInhalt(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QPointF e[4] = {a, b, c, d};
    double summe = 0;
    for (int i = 0; i < 4; ++i)
        summe += e[i].x() * e[(i + 1) % 4].y() - e[(i + 1) % 4].x() * e[i].y();
    return std::abs(summe) / 2;
}

namespace {
// Whether the four corners do not all lie on one line.
bool spanntFlaeche(QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    // Half the absolute cross product gives the area of triangle a, b, c. The largest of the four
    // corner triangles is zero only when all corners are collinear or coincide.
    auto dreieck = [](QPointF a, QPointF b, QPointF c) {
        return std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
    };
    return std::max({dreieck(p1, p2, p3), dreieck(p1, p2, p4), dreieck(p1, p3, p4), dreieck(p2, p3, p4)}) >= 1e-9;
}

// Whether the corners lie wholly on one side of the canvas's box, further
// out than lines of the pen width (and a pixel for rounding) reach. Corners
// that are not numbers are left to the canvas.
bool nebenDemBild(const Canvas& c, const std::array<QPointF, 4>& ecken, int breite)
{
    const Massstab& m = c.massstab();
    const QPointF pixel = c.pixelJeEinheit();
    // The margin in model units is the pen width plus one pixel, divided by pixels per unit.
    // Example: width 3 at 10 px per unit gives 0.4.
    const double rx = (breite + 1) / std::abs(pixel.x()), ry = (breite + 1) / std::abs(pixel.y());
    const double links = std::min(m.links, m.rechts) - rx, rechts = std::max(m.links, m.rechts) + rx;
    const double oben = std::min(m.oben, m.unten) - ry, unten = std::max(m.oben, m.unten) + ry;
    // A zero pixel scale makes the bounds infinite or NaN; then nothing is culled.
    if (!(std::isfinite(links) && std::isfinite(rechts) && std::isfinite(oben) && std::isfinite(unten)))
        return false;
    auto alle = [&ecken](auto bedingung) {
        return std::all_of(ecken.begin(), ecken.end(), bedingung);
    };
    // NaN corners fail every comparison, so all_of is false and such faces are kept.
    return alle([&](QPointF p) { return p.x() < links; }) || alle([&](QPointF p) { return p.x() > rechts; }) ||
           alle([&](QPointF p) { return p.y() < oben; }) || alle([&](QPointF p) { return p.y() > unten; });
}
} // namespace

std::vector<QLineF> viereckSchraffur(QPointF p1, QPointF p2, QPointF p3, QPointF p4, int zoomWert,
                                     const Canvas* ziel)
{
    // Example: zoom 50 gives floor(30.5) = 30, so n = 90. Zoom 1 gives floor(1.1) = 1, so n = 3.
    // Zoom 0 or below gives n = 0 and no lines.
    const int n = 3 * int(std::floor(zoomWert * 30 / 50.0 + 0.5));
    std::vector<QLineF> r;
    if (n < 2)
        return r;
    // The device pixel of a point, rounded as a picture rounds the ends of a
    // thin line before it draws it. Only near the target's box: a line that
    // reaches far out is cut first, and such lines are all kept.
    Massstab m;
    QPointF skala;
    double breite = 0, hoehe = 0;
    if (ziel) {
        m = ziel->massstab();
        skala = ziel->pixelJeEinheit();
        // The target box size in device pixels, used only by the nearness test below.
        breite = std::abs(m.breite() * skala.x());
        hoehe = std::abs(m.hoehe() * skala.y());
    }
    struct Enden {
        bool gilt = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Enden&) const = default;
    };
    auto enden = [&](QPointF a, QPointF b) {
        Enden e;
        if (!ziel)
            return e;
        // Device coordinates are measured from the box's left and top edges.
        const double ax = (a.x() - m.links) * skala.x(), ay = (a.y() - m.oben) * skala.y();
        const double bx = (b.x() - m.links) * skala.x(), by = (b.y() - m.oben) * skala.y();
        auto nah = [&](double x, double y) {
            return x >= -1000 && x <= breite + 1000 && y >= -1000 && y <= hoehe + 1000;
        };
        if (nah(ax, ay) && nah(bx, by))
            e = {true, runden(ax), runden(ay), runden(bx), runden(by)};
        return e;
    };
    // A line whose ends fall on the pixels of the line kept before it in
    // its row paints the same pixels and is left out.
    auto aufnehmen = [&](QPointF a, QPointF b, Enden& vorige) {
        const Enden e = enden(a, b);
        // Lines without valid ends never match, so they are always kept. Each series keeps its own
        // previous line, and it is updated only when a line is kept.
        if (e.gilt && e == vorige)
            return;
        vorige = e;
        r.emplace_back(a, b);
    };
    auto auf = [](QPointF a, QPointF b, double t) { return a + t * (b - a); };
    // Between the sides a-b and c-d, each line twice: the second one a step
    // behind in x at its start and a step ahead in y at its end.
    auto schar = [&](QPointF a, QPointF b, QPointF c, QPointF d) {
        Enden gerade, versetzt;
        // i runs from 1 to n - 1, so the sides themselves get no line. Example n = 3: t = 1/3 and
        // 2/3 give up to four lines per call.
        for (int i = 1; i < n; ++i) {
            const double t = double(i) / n, vor = double(i - 1) / n, nach = double(i + 1) / n;
            aufnehmen(auf(a, b, t), auf(c, d, t), gerade);
            aufnehmen(QPointF(a.x() + vor * (b.x() - a.x()), a.y() + t * (b.y() - a.y())),
                      QPointF(c.x() + t * (d.x() - c.x()), c.y() + nach * (d.y() - c.y())), versetzt);
        }
    };
    // The two calls draw the lines across P1-P2 / P3-P4 and across P1-P3 / P2-P4, crossing each
    // other.
    schar(p1, p2, p3, p4);
    schar(p1, p3, p2, p4);
    return r;
}

Flaechentabelle flaechentabelle(Streckenmodell& m, const Flaecheneinstellung& e)
{
    Flaechentabelle tabelle;
    const int spalten = m.gitterSpalten, n = m.anzahlStrecken();
    const int code = e.ansichtCode;
    // Code 4 without an oblique choice has no projection here, so the table stays empty.
    if (code == 4 && !e.schraegGewaehlt && !e.vierergruppen)
        return tabelle;
    const double vx = e.versatz.x + e.zentrum.x, vy = e.versatz.y + e.zentrum.y, vz = e.versatz.z + e.zentrum.z;
    auto projiziert = [code](const Punkt3& p) -> QPointF {
        switch (code) {
        case 2:
            return {p.x, p.y};
        case 3:
            return {p.x, p.z};
        case 6:
            // The shadow drops z and places the point 8 units below the oblique floor line.
            return {p.x + 0.36 * p.y, 0.36 * p.y - 8};
        default:
            // Example: (10, 10, 0) projects to (13.6, 3.6).
            return {p.x + 0.36 * p.y, p.z + 0.36 * p.y};
        }
    };
    // The four-segment groups take precedence when both flags are set.
    if (e.vierergruppen || e.landschaft) {
        if (e.vierergruppen)
            vierergruppenflaechen(m, e, tabelle, projiziert);
        else
            landschaftsflaechen(m, e, tabelle, projiziert);
        // stable_sort keeps equal keys in building order, so ties paint in cell order.
        std::stable_sort(tabelle.begin(), tabelle.end(),
                         [](const Flaechenzeile& a, const Flaechenzeile& b) { return a.schluessel > b.schluessel; });
        return tabelle;
    }
    // No range check here: the bound on zellen keeps every index within the model.
    auto kanal = [&m](int k, int c) {
        const Strecke& s = m.strecken[size_t(k - 1)];
        return double(c == 0 ? s.rot : c == 1 ? s.gruen : s.blau);
    };
    // Cell i joins segment i and segment i + spalten: only the cells whose
    // segments were built count, however many the grid shape names (a fine
    // grid names billions, the model holds a few thousand segments).
    const int zellen =
        spalten > 0 ? int(std::clamp<long long>(std::min<long long>(m.gitterZellen, n - spalten), 0, n)) : 0;
    tabelle.reserve(size_t(zellen));
    for (int i = 1; i <= zellen; ++i) {
        Strecke& s1 = m.strecken[size_t(i - 1)];
        Strecke& s2 = m.strecken[size_t(i + spalten - 1)];
        if (!(definiert(s1.a) && definiert(s1.b) && definiert(s2.a) && definiert(s2.b)))
            continue;
        if (code == 1 || code == 4 || code == 6)
            for (Strecke* s : {&s1, &s2}) {
                s->winkel1 = polarwinkel(s->a.x, s->a.y, 0.0001);
                s->winkel2 = polarwinkel(s->b.x, s->b.y, 0.0001);
            }
        const std::array<Punkt3, 4> p{s1.a, s1.b, s2.a, s2.b};
        Flaechenzeile z;
        z.zelle = i;
        double mx = 0, my = 0, mz = 0;
        for (size_t k = 0; k < 4; ++k) {
            const Punkt3 v{p[k].x + vx, p[k].y + vy, p[k].z + vz};
            z.ecken[k] = projiziert(v);
            mx += p[k].x / 4;
            my += p[k].y / 4;
            mz += v.z / 4;
        }
        z.schluessel = my - mx;
        z.mittelY = my;
        z.mittelZ = mz;
        const double b = code == 1 ? flaechenhelligkeit(p[0], p[1], p[2], p[3]) : 0;
        for (int c = 0; c < 3; ++c) {
            // The first cell has no predecessor, so it averages only segments 1 and 1 + spalten.
            const double mittel = i == 1 ? (kanal(1, c) + kanal(1 + spalten, c)) / 2
                                         : (kanal(i, c) + kanal(i - 1, c) + kanal(i + spalten, c) +
                                            kanal(i + spalten - 1, c)) / 4;
            // The first cell's shading uses weight 20 instead of schattenstaerke.
            z.farbe[size_t(c)] = code == 4 ? 255 : klemmen(b * (i == 1 ? 20 : e.schattenstaerke) + mittel);
            // The edge colour comes from segment i + spalten - 1 rather than from the face mean.
            z.kante[size_t(c)] = klemmen(b * e.schattenstaerke + kanal(i + spalten - 1, c) - e.rasterkontrast);
        }
        tabelle.push_back(z);
    }
    std::stable_sort(tabelle.begin(), tabelle.end(),
                     [](const Flaechenzeile& a, const Flaechenzeile& b) { return a.schluessel > b.schluessel; });
    return tabelle;
}

void ausmalen(Drahtmotor& motor, const Flaecheneinstellung& e, Flaechenziel& ziel)
{
    Ansicht& a = motor.ansicht();
    // The view's shift and centre must be set before ZMINUS, which moves the model relative to
    // them.
    a.versatzX = e.versatz.x;
    a.versatzY = e.versatz.y;
    a.versatzZ = e.versatz.z;
    a.zentrum = e.zentrum;
    // The sink path only builds and hands over the rows. ZMINUS and ZPLUS still bracket it, so the
    // model is restored.
    if (ziel.senke) {
        motor.ZMINUS();
        const Flaechentabelle tabelle = flaechentabelle(motor.modell(), e);
        for (const Flaechenzeile& z : tabelle)
            ziel.senke(z);
        motor.ZPLUS();
        return;
    }
    if (!ziel.canvas)
        return;
    Canvas& c = *ziel.canvas;
    // s = 50 / zoom, with zoom raised to at least 1. Example: zoom 100 gives s = 0.5.
    const double s = 1.0 / (double(std::max(1, a.zoomWert)) / 50.0);
    if (ziel.druck) {
        // A page with no width falls back to a square box.
        const double verhaeltnis = c.seiteBreiteCm() > 0 ? c.seiteHoeheCm() / c.seiteBreiteCm() : 1;
        c.massstabSetzen({0, 0, 40 * s, 40 * s * verhaeltnis});
        c.strichbreiteSetzen(2);
    } else {
        if (e.neuesBild)
            c.loeschen();
        c.massstabSetzen(drahtMassstab(a.zoomWert));
    }
    // Every path from here reaches ZPLUS below; the loop only uses continue.
    motor.ZMINUS();
    const double sx = e.versatz.x, sy = e.versatz.y, sz = e.versatz.z;
    if (ziel.kreuz && !ziel.druck) {
        const QColor grau(127, 127, 127);
        auto kreuz = [&](double x, double y) {
            c.linie({x - 15, y}, {x + 15, y}, grau);
            c.linie({x, y - 15}, {x, y + 15}, grau);
        };
        if (e.ansichtCode == 1 || (e.ansichtCode == 4 && e.schraegGewaehlt && !e.vierergruppen)) {
            // The axes' origin is projected like the oblique default: x + 0.36 y and z + 0.36 y.
            // The diagonal stands for the y axis.
            const double ox = sx + 0.36 * sy, oy = sz + 0.36 * sy;
            c.linie({ox - 15, oy}, {ox + 15, oy}, grau);
            c.linie({ox - 9, oy - 9}, {ox + 9, oy + 9}, grau);
            c.linie({ox, oy - 15}, {ox, oy + 15}, grau);
        } else if (e.ansichtCode == 2) {
            kreuz(sx, sy);
        } else if (e.ansichtCode == 3) {
            kreuz(sx, sz);
        } else if (e.ansichtCode == 6) {
            kreuz(sx, 0.36 * sy);
        }
    }
    const Flaechentabelle tabelle = flaechentabelle(motor.modell(), e);
    // On the page y is flipped and the picture shifted by 20 s, centring it in the 40 s box.
    auto seite = [&](QPointF p) { return ziel.druck ? QPointF(p.x() + 20 * s, 20 * s - p.y()) : p; };
    std::vector<Viereckflaeche> stapel;
    constexpr size_t kStapel = 256;
    stapel.reserve(std::min(tabelle.size(), kStapel));
    QElapsedTimer uhr;
    uhr.start();
    // Paints the batch, then refreshes at most every 30 ms, measured from the last refresh.
    auto abgeben = [&] {
        c.vierecke(stapel);
        stapel.clear();
        if (ziel.auffrischen && uhr.elapsed() >= 30) {
            ziel.auffrischen();
            uhr.restart();
        }
    };
    for (const Flaechenzeile& z : tabelle) {
        const QPointF p1 = seite(z.ecken[0]), p2 = seite(z.ecken[1]), p3 = seite(z.ecken[2]), p4 = seite(z.ecken[3]);
        // A face wholly beside the page or the picture, its edges included,
        // paints nothing there.
        if (e.vierergruppen && nebenDemBild(c, {p1, p2, p3, p4}, ziel.druck ? 3 : c.strichbreite()))
            continue;
        // The own printout paints each face directly: a fill at width 2, a hatch when the outline
        // has no area, and edges at width 3.
        if (ziel.druck && e.eigenerDruck) {
            const Viereckflaeche v = Viereck(p1, p2, p3, p4, z);
            c.strichbreiteSetzen(2);
            if (v.fuellen && viereckInhalt(p1, p2, p4, p3) >= 1e-9)
                c.flaeche({v.ecken[0], v.ecken[1], v.ecken[2], v.ecken[3]}, QColor::fromRgb(v.flaeche));
            else if (v.fuellen && spanntFlaeche(p1, p2, p3, p4))
                c.linien(viereckSchraffur(p1, p2, p3, p4, a.zoomWert, &c), QColor::fromRgb(v.flaeche));
            c.strichbreiteSetzen(3);
            const QColor kante = QColor::fromRgb(v.kante);
            for (size_t k = 0; k < 4; ++k)
                c.linie(v.ecken[k], v.ecken[(k + 1) % 4], kante);
            continue;
        }
        stapel.push_back(Viereck(p1, p2, p3, p4, z));
        if (e.vierergruppen)
            stapel.back().fuellen = viereckInhalt(p1, p2, p4, p3) >= 1e-9;
        if (e.vierergruppen && !stapel.back().fuellen && spanntFlaeche(p1, p2, p3, p4)) {
            // An outline whose parts cancel (two diagonal corners on one
            // point, or the corners typed round the face so that its sides
            // cross) encloses nothing a polygon fill could paint; the hatch
            // between its opposite sides still covers what the face spans.
            const Viereckflaeche v = stapel.back();
            stapel.pop_back();
            // Earlier faces are flushed first, so the hatch lands over them in back-to-front
            // order. The face is then pushed back so that its edges still paint in the batch.
            if (!stapel.empty())
                abgeben();
            c.linien(viereckSchraffur(p1, p2, p3, p4, a.zoomWert, &c), QColor::fromRgb(v.flaeche));
            stapel.push_back(v);
        }
        // Only the very first row of a printout goes this way, painted alone.
        if (ziel.druck && stapel.size() == 1 && &z == &tabelle.front()) {
            // The edges of the page are drawn with the wider pen, which then
            // fills every face after the first.
            c.strichbreiteSetzen(2);
            c.vierecke(stapel);
            stapel.clear();
            c.strichbreiteSetzen(3);
            continue;
        }
        // Batches are capped at 256 faces, so refreshes can happen during long fills.
        if (stapel.size() == kStapel)
            abgeben();
    }
    if (!stapel.empty())
        abgeben();
    // A final refresh, whatever time has passed, shows the last batch.
    if (ziel.auffrischen)
        ziel.auffrischen();
    motor.ZPLUS();
    // The squared length is not above 0 when the centre is the origin (or NaN); only then are the
    // polar angles refreshed for a new picture.
    if (e.neuesBild && !(e.zentrum.x * e.zentrum.x + e.zentrum.y * e.zentrum.y + e.zentrum.z * e.zentrum.z > 0))
        motor.polarwinkelRechnen();
}

} // namespace kx
