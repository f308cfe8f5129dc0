/*
 * Paints a VRML scene model into an image in software. VrmlMaler turns each group's shapes once
 * into a Teil holding points, triangles with a colour and normal per face, coloured line segments
 * and glyph outlines. weltMatrizen places the groups by walking child lists from group 0. malen
 * then projects every part through the camera into a colour buffer and a depth buffer of 1 /
 * distance, where 0 is farthest and larger is nearer. Opaque triangles are filled with fixed-point
 * edge tests and lines and text are drawn; transparent triangles are collected and blended from
 * back to front at the end.
 */
#include "VrmlBild.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vrml {

namespace {

// A point counts as in front only when its camera z is below -0.01; the camera looks along -z.
constexpr float nah = 0.01f;          // the near plane, in scene units before the eye
// Line depths are multiplied by 1.002, so a line on a face at 1 / distance 0.5 draws at 0.501 and
// wins.
constexpr float linienVorzug = 2e-3f; // lines win against faces this much closer (relative)
// malen returns an empty image when either side is larger.
constexpr int groessteSeite = 8192;   // the largest picture side drawn
// Corners farther than this outside the picture are cut off before the
// fixed-point fill, so that its edge values stay within 64 bits.
constexpr float schutzrand = 16384;
// Screen corners are rounded to sixteenths of a pixel before the edge tests.
constexpr int unterpixel = 16; // fixed-point steps per pixel
// The cone's base is a polygon with this many corners.
constexpr int kegelSeiten = 24;
constexpr int schriftPixel = 64; // the font size the glyph outlines are taken in

// Clamps to 0..1: 1.3 becomes 1 and -0.2 becomes 0.
float klemmen(float v)
{
    return v > 0 ? (v < 1 ? v : 1) : 0; // a NaN becomes 0
}

// Packs a colour as 0xffRRGGBB, the layout of QImage::Format_RGB32; each channel is rounded, so
// 0.5 gives 0x80.
uint32_t farbwert(const Farbe& f)
{
    auto k = [](float v) { return uint32_t(klemmen(v) * 255.0f + 0.5f); };
    return 0xff000000u | k(f.r) << 16 | k(f.g) << 8 | k(f.b);
}

bool endlich(const QVector3D& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// The colour at a place of a colour list, or nullptr.
const Farbe* farbeBei(const Geometrie& g, long long i)
{
    // Any index out of range, negative ones included, gives nullptr, so a short colour list leaves
    // the default colour in place.
    return i >= 0 && i < static_cast<long long>(g.farben.size()) ? &g.farben[size_t(i)] : nullptr;
}

// The colour of face or polyline number i when colours go per face: its
// colour index when there is one, else the colour of the same number.
const Farbe* farbeJeTeil(const Geometrie& g, size_t i)
{
    // An entry of the colour index list picks the colour; past its end, the part's own number
    // picks it.
    if (i < g.farbIndex.size())
        return farbeBei(g, g.farbIndex[i]);
    return farbeBei(g, static_cast<long long>(i));
}

// The colour of the corner at place j of the coordinate index list when
// colours go per corner.
const Farbe* farbeJeEcke(const Geometrie& g, size_t j)
{
    // Without a colour index, the corner's coordinate index picks its colour; j must be a place
    // inside koordIndex.
    if (g.farbIndex.empty())
        return farbeBei(g, g.koordIndex[j]);
    return j < g.farbIndex.size() ? farbeBei(g, g.farbIndex[j]) : nullptr;
}

// Averages the colours it is given and skips nullptr; mittel divides by n, so callers check leer
// first.
struct Mittler {
    float r = 0, g = 0, b = 0;
    int n = 0;
    void dazu(const Farbe* f)
    {
        if (!f)
            return;
        r += f->r;
        g += f->g;
        b += f->b;
        ++n;
    }
    bool leer() const { return n == 0; }
    Farbe mittel() const { return {r / float(n), g / float(n), b / float(n)}; }
};

// Calls f(anfang, ende) for each run of the index list between -1 marks; the
// last run needs no closing mark.
template <class F> void laeufe(const std::vector<int>& index, F f)
{
    // For {0, 1, 2, -1, 3, 4, 5} this calls f(0, 3) and f(4, 7); two -1 in a row produce no empty
    // run.
    size_t anfang = 0;
    for (size_t j = 0; j <= index.size(); ++j)
        if (j == index.size() || index[j] == -1) {
            if (j > anfang)
                f(anfang, j);
            anfang = j + 1;
        }
}

// Newell's sum gives a normal twice as long as the polygon's area, pointing by the right-hand rule
// of the corner order, even for corners slightly off a plane. For (0,0,0), (1,0,0), (0,1,0) it
// gives (0,0,1).
QVector3D newell(const std::vector<QVector3D>& p, const std::vector<int>& ecken)
{
    QVector3D n;
    for (size_t i = 0; i < ecken.size(); ++i) {
        const QVector3D& a = p[size_t(ecken[i])];
        const QVector3D& b = p[size_t(ecken[(i + 1) % ecken.size()])];
        n += QVector3D((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                       (a.x() - b.x()) * (a.y() + b.y()));
    }
    return n;
}

void flaechenVorbereiten(VrmlMaler::Teil& t, const Form& f)
{
    const Geometrie& g = f.geometrie;
    // All points of the shape are appended at offset basis, used or not, so its indices shift by
    // basis into the part's list.
    const int basis = int(t.punkte.size());
    const long long anzahl = static_cast<long long>(g.punkte.size());
    t.punkte.insert(t.punkte.end(), g.punkte.begin(), g.punkte.end());
    const bool licht = f.hatAppearance && f.hatMaterial;
    const Farbe ohne = licht ? f.diffus : Farbe{1, 1, 1};
    std::vector<int> ecken;
    size_t nummer = 0;
    laeufe(g.koordIndex, [&](size_t anfang, size_t ende) {
        // The face number is taken before the corners are checked, so a face dropped for too few
        // corners still uses up its colour.
        const size_t fl = nummer++;
        ecken.clear();
        Mittler m;
        for (size_t j = anfang; j < ende; ++j) {
            const int i = g.koordIndex[j];
            // Indices outside the point list, or at non-finite points, are skipped, and the face
            // is built from the rest.
            if (i < 0 || i >= anzahl || !endlich(g.punkte[size_t(i)]))
                continue;
            ecken.push_back(basis + i);
            // Corner colours are averaged into one flat colour for the face.
            if (g.farbeJeEcke && !g.farben.empty())
                m.dazu(farbeJeEcke(g, j));
        }
        if (ecken.size() < 3)
            return;
        VrmlMaler::Flaeche fa;
        fa.normale = newell(t.punkte, ecken);
        fa.beleuchtet = licht;
        fa.zweiseitig = !g.solid;
        fa.transparenz = licht ? klemmen(f.transparenz) : 0;
        // Unlit faces are white unless the colour list gives one; lit faces start from the
        // material's diffuse colour.
        fa.farbe = ohne;
        if (!g.farbeJeEcke) {
            if (const Farbe* c = farbeJeTeil(g, fl))
                fa.farbe = *c;
        } else if (!m.leer()) {
            fa.farbe = m.mittel();
        }
        const int nr = int(t.flaechen.size());
        t.flaechen.push_back(fa);
        // A fan from the first corner: corners e0 to e4 give (e0,e1,e2), (e0,e2,e3) and
        // (e0,e3,e4).
        for (size_t k = 1; k + 1 < ecken.size(); ++k)
            t.dreiecke.push_back({ecken[0], ecken[k], ecken[k + 1], nr});
    });
}

void linienVorbereiten(VrmlMaler::Teil& t, const Form& f)
{
    const Geometrie& g = f.geometrie;
    const int basis = int(t.punkte.size());
    const long long anzahl = static_cast<long long>(g.punkte.size());
    t.punkte.insert(t.punkte.end(), g.punkte.begin(), g.punkte.end());
    // Unlit: without colours a material's emissive colour (black here),
    // without a material white.
    const Farbe ohne = f.hatAppearance && f.hatMaterial ? Farbe{0, 0, 0} : Farbe{1, 1, 1};
    size_t nummer = 0;
    laeufe(g.koordIndex, [&](size_t anfang, size_t ende) {
        // Each run is one polyline, numbered as faces are in flaechenVorbereiten.
        const size_t linie = nummer++;
        Farbe jeLinie = ohne;
        if (!g.farbeJeEcke)
            if (const Farbe* c = farbeJeTeil(g, linie))
                jeLinie = *c;
        int vorige = -1;
        size_t vorigeStelle = 0;
        for (size_t j = anfang; j < ende; ++j) {
            const int i = g.koordIndex[j];
            // A skipped point leaves vorige as it was, so the segment bridges from the last good
            // point to the next one.
            if (i < 0 || i >= anzahl || !endlich(g.punkte[size_t(i)]))
                continue;
            if (vorige >= 0) {
                Farbe c = jeLinie;
                // With colours per corner, a segment takes the mean of its two end colours.
                if (g.farbeJeEcke && !g.farben.empty()) {
                    Mittler m;
                    m.dazu(farbeJeEcke(g, vorigeStelle));
                    m.dazu(farbeJeEcke(g, j));
                    if (!m.leer())
                        c = m.mittel();
                }
                t.segmente.push_back({basis + vorige, basis + i, farbwert(c)});
            }
            vorige = i;
            vorigeStelle = j;
        }
    });
}

void schriftVorbereiten(VrmlMaler::Teil& t, const Form& f)
{
    const Geometrie& g = f.geometrie;
    // Glyph outlines need the font system of a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !(g.groesse > 0) ||
        !std::isfinite(g.groesse))
        return;
    // The font is asked for by name with a serif hint, so another serif font can stand in where
    // this one is missing.
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setStyleHint(QFont::Serif);
    schrift.setPixelSize(schriftPixel); // the em height
    // The outlines are taken at 64 pixels and scaled down: a size of 0.5 gives a factor of
    // 0.0078125.
    const float s = g.groesse / float(schriftPixel);
    VrmlMaler::Schrift sc;
    sc.farbe = farbwert(f.hatAppearance && f.hatMaterial ? f.diffus : Farbe{1, 1, 1});
    for (int z = 0; z < g.zeilen.size(); ++z) {
        QPainterPath pfad;
        pfad.addText(0, 0, schrift, g.zeilen[z]);
        for (const QPolygonF& kontur : pfad.toSubpathPolygons()) {
            if (kontur.size() < 3)
                continue;
            for (const QPointF& p : kontur)
                sc.punkte.emplace_back(float(p.x()) * s, -float(p.y()) * s - float(z) * g.groesse, 0.0f);
            // konturEnde marks where each contour's points end, so schriftMalen can close each
            // contour on itself.
            sc.konturEnde.push_back(int(sc.punkte.size()));
        }
    }
    if (!sc.punkte.empty())
        t.schriften.push_back(std::move(sc));
}

// Builds a cone standing on y, with its tip half the height above the origin and its base circle
// half the height below, all as triangles of lit or white faces.
void kegelVorbereiten(VrmlMaler::Teil& t, const Form& f)
{
    const Geometrie& g = f.geometrie;
    if (!(g.radius > 0) || !(g.hoehe > 0) || !std::isfinite(g.radius) || !std::isfinite(g.hoehe))
        return;
    const bool licht = f.hatAppearance && f.hatMaterial;
    VrmlMaler::Flaeche fa;
    fa.beleuchtet = licht;
    fa.farbe = licht ? f.diffus : Farbe{1, 1, 1};
    fa.transparenz = licht ? klemmen(f.transparenz) : 0;
    const int spitze = int(t.punkte.size());
    t.punkte.emplace_back(0, g.hoehe / 2, 0);
    const int kreis = spitze + 1;
    for (int i = 0; i < kegelSeiten; ++i) {
        const double w = 2 * M_PI * i / kegelSeiten;
        t.punkte.emplace_back(float(g.radius * std::cos(w)), -g.hoehe / 2, float(-g.radius * std::sin(w)));
    }
    // The sides, counter-clockwise seen from outside.
    for (int i = 0; i < kegelSeiten; ++i) {
        const int a = kreis + i, b = kreis + (i + 1) % kegelSeiten;
        fa.normale = newell(t.punkte, {spitze, a, b});
        t.dreiecke.push_back({spitze, a, b, int(t.flaechen.size())});
        t.flaechen.push_back(fa);
    }
    // The bottom, seen from below.
    fa.normale = QVector3D(0, -1, 0);
    const int boden = int(t.flaechen.size());
    t.flaechen.push_back(fa);
    // The bottom is a fan in reverse order, so its face looks down; 24 corners give 22 triangles.
    for (int i = 1; i + 1 < kegelSeiten; ++i)
        t.dreiecke.push_back({kreis, kreis + i + 1, kreis + i, boden});
}

// A point is scaled first, then turned, then shifted, since the product applies from right to
// left.
QMatrix4x4 ortsMatrix(const Gruppe& g)
{
    QMatrix4x4 m;
    m.translate(g.verschiebung);
    m.rotate(quaternion(g.drehung));
    m.scale(g.skalierung);
    return m;
}

// The edge value of p against the edge a -> b, in fixed point.
inline int64_t kante(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    // The cross product of b - a and p - a: it is zero on the line through a and b, and its sign
    // tells which side p lies on.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

} // namespace

QQuaternion quaternion(const Drehung& d)
{
    // An axis of length 0, or anything non-finite, gives the identity turn; the angle is kept in
    // radians and handed to Qt in degrees.
    const float l = d.achse.length();
    if (!(l > 0) || !std::isfinite(l) || !std::isfinite(d.winkel))
        return {};
    return QQuaternion::fromAxisAndAngle(d.achse / l, qRadiansToDegrees(d.winkel));
}

Drehung drehungAus(const QQuaternion& q)
{
    QQuaternion n = q.normalized();
    // q and -q are the same turn, and a non-negative scalar keeps the angle within 0 to pi. A
    // quarter turn about y is (0.7071, 0, 0.7071, 0), which gives s = 0.7071 and 2 atan2(0.7071,
    // 0.7071) = pi/2.
    if (n.scalar() < 0)
        n = -n;
    Drehung d;
    const float s = n.vector().length();
    if (!(s > 1e-7f) || !std::isfinite(s))
        return d; // no turn
    d.achse = n.vector() / s;
    d.winkel = 2 * std::atan2(s, n.scalar());
    return d;
}

Kamera kameraAus(const Blickpunkt& b)
{
    Kamera k;
    // Only position and orientation are taken; the field angle stays at the Kamera's default.
    k.position = b.position;
    k.orientierung = quaternion(b.orientierung);
    return k;
}

VrmlMaler::VrmlMaler(Szene szene) : szene_(std::move(szene))
{
    if (szene_.gruppen.empty())
        szene_.gruppen.resize(1);
    vorbereiten();
}

void VrmlMaler::setzeDrehung(int gruppe, const Drehung& d)
{
    if (gruppe >= 0 && gruppe < int(szene_.gruppen.size()))
        szene_.gruppen[size_t(gruppe)].drehung = d;
}

void VrmlMaler::setzeVerschiebung(int gruppe, const QVector3D& v)
{
    if (gruppe >= 0 && gruppe < int(szene_.gruppen.size()))
        szene_.gruppen[size_t(gruppe)].verschiebung = v;
}

void VrmlMaler::vorbereiten()
{
    teile_.assign(szene_.gruppen.size(), {});
    for (size_t g = 0; g < szene_.gruppen.size(); ++g)
        for (const Form& f : szene_.gruppen[g].formen) {
            switch (f.geometrie.art) {
            case Geometrieart::Flaechen:
                flaechenVorbereiten(teile_[g], f);
                break;
            case Geometrieart::Linien:
                linienVorbereiten(teile_[g], f);
                break;
            case Geometrieart::Text:
                schriftVorbereiten(teile_[g], f);
                break;
            case Geometrieart::Kegel:
                kegelVorbereiten(teile_[g], f);
                break;
            }
        }
    // The box is taken over the placed points; groups not reachable from group 0 are neither
    // counted nor drawn.
    weltMatrizen();
    QVector3D lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (size_t g = 0; g < teile_.size(); ++g) {
        if (!erreicht_[g])
            continue;
        auto dazu = [&](const QVector3D& p) {
            const QVector3D w = welt_[g].map(p);
            if (!endlich(w))
                return;
            lo = QVector3D(std::min(lo.x(), w.x()), std::min(lo.y(), w.y()), std::min(lo.z(), w.z()));
            hi = QVector3D(std::max(hi.x(), w.x()), std::max(hi.y(), w.y()), std::max(hi.z(), w.z()));
        };
        for (const QVector3D& p : teile_[g].punkte)
            dazu(p);
        for (const Schrift& s : teile_[g].schriften)
            for (const QVector3D& p : s.punkte)
                dazu(p);
    }
    // The middle of the box, or the origin when no placed point was finite.
    mitte_ = lo.x() <= hi.x() ? (lo + hi) / 2 : QVector3D();
}

void VrmlMaler::weltMatrizen()
{
    const size_t n = szene_.gruppen.size();
    welt_.assign(n, QMatrix4x4());
    erreicht_.assign(n, 0);
    // Depth-first from group 0 along kinder. A group is placed by the first parent that reaches it
    // and never again, so a cycle or a child listed twice does not loop.
    std::vector<int> stapel{0};
    welt_[0] = ortsMatrix(szene_.gruppen[0]);
    erreicht_[0] = 1;
    while (!stapel.empty()) {
        const int g = stapel.back();
        stapel.pop_back();
        for (int k : szene_.gruppen[size_t(g)].kinder) {
            if (k < 0 || size_t(k) >= n || erreicht_[size_t(k)])
                continue;
            erreicht_[size_t(k)] = 1;
            // Parent matrix times the child's own, so the child's local placement is applied
            // first.
            welt_[size_t(k)] = welt_[size_t(g)] * ortsMatrix(szene_.gruppen[size_t(k)]);
            stapel.push_back(k);
        }
    }
}

QMatrix4x4 VrmlMaler::weltMatrix(int gruppe) const
{
    if (gruppe < 0 || size_t(gruppe) >= szene_.gruppen.size())
        return {};
    // Along the parents, bounded by the number of groups.
    QMatrix4x4 m;
    // Walks eltern up to group 0, multiplying each group's placement in front. A chain that leaves
    // the range, or takes more steps than there are groups as a cycle does, ends in the identity
    // matrix.
    int g = gruppe;
    for (size_t schritt = 0; g >= 0 && size_t(g) < szene_.gruppen.size() && schritt <= szene_.gruppen.size();
         ++schritt) {
        m = ortsMatrix(szene_.gruppen[size_t(g)]) * m;
        if (g == 0)
            return m;
        g = szene_.gruppen[size_t(g)].eltern;
    }
    return {};
}

VrmlMaler::Ecke VrmlMaler::projizieren(float x, float y, float z) const
{
    // In camera space the eye is at the origin, looking along -z with y up; iz is 1 / distance
    // along the view axis, sx grows to the right and sy downward. With focal length 300, the point
    // (1, 0, -2) gets iz 0.5 and sx = mx_ + 150. A corner that is not in front keeps 0 for all
    // three.
    Ecke e{x, y, z, 0, 0, 0, z < -nah};
    if (e.vorne) {
        const float iz = -1.0f / z;
        e.sx = mx_ + brennweite_ * x * iz;
        e.sy = my_ - brennweite_ * y * iz;
        e.iz = iz;
    }
    return e;
}

QImage VrmlMaler::malen(const Kamera& k, QSize groesse)
{
    if (groesse.width() <= 0 || groesse.height() <= 0 || groesse.width() > groessteSeite ||
        groesse.height() > groessteSeite)
        return {};
    breite_ = groesse.width();
    hoehe_ = groesse.height();
    const size_t n = size_t(breite_) * size_t(hoehe_);
    // Every pixel starts as sky colour at depth 0, farther than anything drawn.
    farben_.assign(n, farbwert(szene_.himmel));
    tiefen_.assign(n, 0.0f);

    // A non-finite field angle falls back to pi/4; any other is kept between 0.001 and 3.1
    // radians.
    float winkel = std::isfinite(k.sichtwinkel) ? std::clamp(k.sichtwinkel, 1e-3f, 3.1f) : 0.785398f;
    // The field angle spans the smaller side: 800 by 600 at pi/4 gives 300 / tan(pi/8) = 724.3.
    brennweite_ = float(std::min(breite_, hoehe_)) / 2 / std::tan(winkel / 2);
    mx_ = float(breite_) / 2;
    my_ = float(hoehe_) / 2;

    // The inverse of the camera's turn. With the translation after it in the product, a point is
    // first moved by -position, then turned.
    const QQuaternion blick = k.orientierung.normalized().conjugated();
    QMatrix4x4 ansicht;
    ansicht.rotate(blick);
    ansicht.translate(-k.position);

    lichtInKamera_.clear();
    for (const vrml::Licht& l : szene_.lichter) {
        // Light directions are turned into camera space and negated, so they point toward the
        // light; a zero or non-finite direction is dropped.
        QVector3D r = blick.rotatedVector(l.richtung);
        if (!(r.lengthSquared() > 0) || !endlich(r))
            continue;
        lichtInKamera_.push_back({-r.normalized(), klemmen(l.umgebung), klemmen(l.intensitaet), l.farbe});
    }
    // Only a scene without lights gets this light along the view.
    if (szene_.lichter.empty())
        lichtInKamera_.push_back({QVector3D(0, 0, 1), 0, 1, Farbe{1, 1, 1}});

    // Computed again because setzeDrehung and setzeVerschiebung may have moved groups since
    // vorbereiten.
    weltMatrizen();
    durchsichtig_.clear();
    for (size_t g = 0; g < teile_.size(); ++g)
        if (erreicht_[g])
            teilMalen(teile_[g], ansicht * welt_[g]);

    // Transparent faces from back to front, over everything opaque.
    std::stable_sort(durchsichtig_.begin(), durchsichtig_.end(),
                     [](const Durchsichtig& a, const Durchsichtig& b) { return a.tiefe < b.tiefe; });
    for (const Durchsichtig& d : durchsichtig_)
        dreieckFuellen(d.e[0], d.e[1], d.e[2], d.farbe, d.deckung);

    QImage bild(breite_, hoehe_, QImage::Format_RGB32);
    // Copied row by row, since the image's rows may be longer than breite_ pixels.
    for (int y = 0; y < hoehe_; ++y)
        std::memcpy(bild.scanLine(y), farben_.data() + size_t(y) * size_t(breite_), size_t(breite_) * 4);
    return bild;
}

void VrmlMaler::teilMalen(const Teil& t, const QMatrix4x4& mv)
{
    const float* m = mv.constData(); // column-major
    // ecken_ is reused for every part and holds only the corners of the part being drawn.
    ecken_.resize(t.punkte.size());
    for (size_t i = 0; i < t.punkte.size(); ++i) {
        const float px = t.punkte[i].x(), py = t.punkte[i].y(), pz = t.punkte[i].z();
        // Applies the model-view matrix by hand in column-major order; m[12] to m[14] hold the
        // translation.
        ecken_[i] = projizieren(m[0] * px + m[4] * py + m[8] * pz + m[12], m[1] * px + m[5] * py + m[9] * pz + m[13],
                                m[2] * px + m[6] * py + m[10] * pz + m[14]);
    }
    // Normals go through the inverse transpose, so they stay perpendicular under a non-uniform
    // scale.
    const QMatrix3x3 nm = mv.normalMatrix();
    const float* q = nm.constData(); // column-major as well
    for (const Dreieck& d : t.dreiecke) {
        const Flaeche& f = t.flaechen[size_t(d.flaeche)];
        const Ecke& a = ecken_[size_t(d.a)];
        const float nx = q[0] * f.normale.x() + q[3] * f.normale.y() + q[6] * f.normale.z();
        const float ny = q[1] * f.normale.x() + q[4] * f.normale.y() + q[7] * f.normale.z();
        const float nz = q[2] * f.normale.x() + q[5] * f.normale.y() + q[8] * f.normale.z();
        // Seen from behind: culled on a solid shape, lit from its other side otherwise.
        const float blick = nx * a.x + ny * a.y + nz * a.z;
        // a is the vector from the eye to a corner, so a non-negative dot product with the normal
        // means the face turns away. A two-sided face is then lit with its normal reversed (s =
        // -1).
        float s = 1;
        if (blick >= 0) {
            if (!f.zweiseitig)
                continue;
            s = -1;
        }
        uint32_t farbe;
        if (f.beleuchtet) {
            const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
            const float k = l > 0 ? s / l : 0;
            float r = 0, g = 0, b = 0;
            for (const Licht& li : lichtInKamera_) {
                const float cos = std::max(0.0f, k * (nx * li.richtung.x() + ny * li.richtung.y() + nz * li.richtung.z()));
                // One white light of intensity 1 and ambient 0, at cos 0.5 on a red face, gives
                // (0.5, 0, 0), drawn as 0xff800000.
                const float w = li.umgebung * 0.2f + li.intensitaet * cos; // the material's ambientIntensity is 0.2
                r += li.farbe.r * w;
                g += li.farbe.g * w;
                b += li.farbe.b * w;
            }
            farbe = farbwert({f.farbe.r * r, f.farbe.g * g, f.farbe.b * b});
        } else {
            farbe = farbwert(f.farbe);
        }
        // Set per triangle so dreieckMalen defers the transparent ones; cleared after the loop,
        // since lines and text are drawn at once.
        sammleDurchsichtige_ = f.transparenz > 0;
        dreieckMalen(a, ecken_[size_t(d.b)], ecken_[size_t(d.c)], farbe, 1 - f.transparenz);
    }
    sammleDurchsichtige_ = false;
    for (const Segment& s : t.segmente)
        linieMalen(ecken_[size_t(s.a)], ecken_[size_t(s.b)], s.farbe);
    for (const Schrift& s : t.schriften)
        schriftMalen(s, mv);
}

void VrmlMaler::dreieckMalen(Ecke e0, Ecke e1, Ecke e2, uint32_t farbe, float deckung)
{
    Ecke stueck[4];
    int anzahl = 3;
    stueck[0] = e0;
    stueck[1] = e1;
    stueck[2] = e2;
    if (!(e0.vorne && e1.vorne && e2.vorne)) {
        // Cut at the near plane: what lies before it stays, 3 or 4 corners.
        const Ecke ein[3] = {e0, e1, e2};
        // The near-plane cut keeps each front corner and adds the crossing of each edge that
        // passes the plane: one corner behind gives four corners, two behind give three.
        anzahl = 0;
        for (int i = 0; i < 3; ++i) {
            const Ecke& p = ein[i];
            const Ecke& q = ein[(i + 1) % 3];
            if (p.vorne)
                stueck[anzahl++] = p;
            if (p.vorne != q.vorne) {
                // The edge reaches z = -nah here; its two ends lie on different sides, so q.z -
                // p.z is not 0 in exact numbers.
                const float t = (-nah - p.z) / (q.z - p.z);
                if (!std::isfinite(t))
                    return;
                // Placed a hair beyond the near plane, so the new corner counts as in front.
                stueck[anzahl++] = projizieren(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), -nah * 1.0001f);
            }
        }
        if (anzahl < 3)
            return;
    }
    for (int i = 1; i + 1 < anzahl; ++i) {
        if (sammleDurchsichtige_) {
            // Kept with its mean camera z for the back-to-front sort.
            Durchsichtig d{{stueck[0], stueck[i], stueck[i + 1]}, farbe, deckung,
                           (stueck[0].z + stueck[i].z + stueck[i + 1].z) / 3};
            durchsichtig_.push_back(d);
        } else {
            dreieckFuellen(stueck[0], stueck[i], stueck[i + 1], farbe, 1);
        }
    }
}

void VrmlMaler::dreieckFuellen(const Ecke& a, const Ecke& b, const Ecke& c, uint32_t farbe, float deckung)
{
    // The guard band: a triangle whose corners lie within 16384 pixels outside the picture is
    // rasterised directly, and only rows and columns inside the picture are visited.
    const float lo = -schutzrand, hix = float(breite_) + schutzrand, hiy = float(hoehe_) + schutzrand;
    auto drin = [&](const Ecke& e) { return e.sx >= lo && e.sx <= hix && e.sy >= lo && e.sy <= hiy; };
    if (!(drin(a) && drin(b) && drin(c))) {
        // Rare: cut the triangle at a rectangle well outside the picture
        // (1 / distance is affine on the screen, so it is cut linearly).
        if (!std::isfinite(a.sx + a.sy + b.sx + b.sy + c.sx + c.sy))
            return;
        Ecke puffer[2][9];
        int n = 3;
        puffer[0][0] = a;
        puffer[0][1] = b;
        puffer[0][2] = c;
        int cur = 0;
        // Sutherland-Hodgman against the four sides of the guard rectangle. Each side adds at most
        // one corner, so 3 corners grow to at most 7, within the 9 slots.
        for (int seite = 0; seite < 4 && n >= 3; ++seite) {
            auto wert = [&](const Ecke& e) {
                switch (seite) {
                case 0: return e.sx - lo;
                case 1: return hix - e.sx;
                case 2: return e.sy - lo;
                default: return hiy - e.sy;
                }
            };
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const Ecke& p = puffer[cur][i];
                const Ecke& q = puffer[cur][(i + 1) % n];
                const float wp = wert(p), wq = wert(q);
                if (wp >= 0)
                    puffer[1 - cur][m++] = p;
                if ((wp >= 0) != (wq >= 0)) {
                    // wp and wq differ in sign here, so wp - wq is not zero and t lies in 0..1.
                    const float t = wp / (wp - wq);
                    Ecke e = p;
                    e.sx = p.sx + t * (q.sx - p.sx);
                    e.sy = p.sy + t * (q.sy - p.sy);
                    e.iz = p.iz + t * (q.iz - p.iz);
                    puffer[1 - cur][m++] = e;
                }
            }
            n = m;
            cur = 1 - cur;
        }
        // The cut polygon is convex and is filled as a fan whose triangles now pass the guard
        // test.
        for (int i = 1; i + 1 < n; ++i) {
            Ecke x = puffer[cur][0], y = puffer[cur][i], z = puffer[cur][i + 1];
            // clamp the rounding of the cut onto the rectangle
            for (Ecke* e : {&x, &y, &z}) {
                e->sx = std::clamp(e->sx, lo, hix);
                e->sy = std::clamp(e->sy, lo, hiy);
            }
            dreieckFuellen(x, y, z, farbe, deckung);
        }
        return;
    }

    // Twice the signed screen area; a triangle with no area is skipped.
    const float flaeche = (b.sx - a.sx) * (c.sy - a.sy) - (c.sx - a.sx) * (b.sy - a.sy);
    if (!(std::abs(flaeche) > 1e-12f))
        return;
    // Depth (1 / distance) over the screen.
    const float dzdx = ((b.iz - a.iz) * (c.sy - a.sy) - (c.iz - a.iz) * (b.sy - a.sy)) / flaeche;
    // The gradients of the plane through the three points (sx, sy, iz), by Cramer's rule over the
    // screen triangle.
    const float dzdy = ((c.iz - a.iz) * (b.sx - a.sx) - (b.iz - a.iz) * (c.sx - a.sx)) / flaeche;

    int64_t x0 = std::lrint(a.sx * unterpixel), y0 = std::lrint(a.sy * unterpixel);
    int64_t x1 = std::lrint(b.sx * unterpixel), y1 = std::lrint(b.sy * unterpixel);
    int64_t x2 = std::lrint(c.sx * unterpixel), y2 = std::lrint(c.sy * unterpixel);
    // After rounding to sixteenths, a sliver can have no area and is skipped.
    int64_t doppelt = kante(x0, y0, x1, y1, x2, y2);
    if (doppelt == 0)
        return;
    // Puts the corners in one winding, so points inside give non-negative values for all three
    // edges.
    if (doppelt < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Integer division rounds toward zero, so one pixel is added on each side before the box is
    // cut to the picture.
    const int minX = std::max<int64_t>(0, (std::min({x0, x1, x2})) / unterpixel - 1);
    const int maxX = int(std::min<int64_t>(breite_ - 1, (std::max({x0, x1, x2})) / unterpixel + 1));
    const int minY = std::max<int64_t>(0, (std::min({y0, y1, y2})) / unterpixel - 1);
    const int maxY = int(std::min<int64_t>(hoehe_ - 1, (std::max({y0, y1, y2})) / unterpixel + 1));
    if (minX > maxX || minY > maxY)
        return;

    // Top-left rule: a pixel centre on an edge belongs to the triangle only
    // when the edge is a top or a left one, so shared edges are drawn once.
    auto vorzug = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) -> int64_t {
        const bool oben = ay == by && bx > ax;
        const bool links = by < ay;
        return oben || links ? 0 : -1;
    };
    // The centre of pixel (minX, minY) in sixteenths: pixel x has its centre at 16 x + 8.
    const int64_t px = int64_t(minX) * unterpixel + unterpixel / 2, py = int64_t(minY) * unterpixel + unterpixel / 2;
    int64_t w0z = kante(x1, y1, x2, y2, px, py) + vorzug(x1, y1, x2, y2);
    int64_t w1z = kante(x2, y2, x0, y0, px, py) + vorzug(x2, y2, x0, y0);
    int64_t w2z = kante(x0, y0, x1, y1, px, py) + vorzug(x0, y0, x1, y1);
    // Moving one pixel right changes each edge value by a fixed step, and moving one pixel down by
    // another; the loops add these steps instead of calling kante again.
    const int64_t a0 = -(y2 - y1) * unterpixel, b0 = (x2 - x1) * unterpixel;
    const int64_t a1 = -(y0 - y2) * unterpixel, b1 = (x0 - x2) * unterpixel;
    const int64_t a2 = -(y1 - y0) * unterpixel, b2 = (x1 - x0) * unterpixel;
    float zZeile = a.iz + dzdx * (float(minX) + 0.5f - a.sx) + dzdy * (float(minY) + 0.5f - a.sy);

    const bool mischen = deckung < 1;
    const uint32_t qr = farbe >> 16 & 0xff, qg = farbe >> 8 & 0xff, qb = farbe & 0xff;
    // Opacity as a weight out of 256: deckung 0.25 gives 64, and 192 for the old colour, so full
    // red over full blue gives (63, 0, 191).
    const uint32_t al = uint32_t(klemmen(deckung) * 256.0f + 0.5f), be = 256 - al;
    for (int y = minY; y <= maxY; ++y) {
        int64_t w0 = w0z, w1 = w1z, w2 = w2z;
        float z = zZeile;
        uint32_t* zf = farben_.data() + size_t(y) * size_t(breite_);
        float* zt = tiefen_.data() + size_t(y) * size_t(breite_);
        bool warDrin = false;
        for (int x = minX; x <= maxX; ++x) {
            // The OR of three signed values is negative exactly when one of them is, so this tests
            // all three at once.
            if ((w0 | w1 | w2) >= 0) {
                warDrin = true;
                if (z > zt[x]) {
                    // Blended pixels keep their depth, so later triangles are still tested against
                    // the opaque depth.
                    if (!mischen) {
                        zt[x] = z;
                        zf[x] = farbe;
                    } else {
                        const uint32_t d = zf[x];
                        const uint32_t r = (qr * al + (d >> 16 & 0xff) * be) >> 8;
                        const uint32_t g = (qg * al + (d >> 8 & 0xff) * be) >> 8;
                        const uint32_t bl = (qb * al + (d & 0xff) * be) >> 8;
                        zf[x] = 0xff000000u | r << 16 | g << 8 | bl;
                    }
                }
            } else if (warDrin) {
                break; // a triangle is convex: past its right edge in this row
            }
            w0 += a0;
            w1 += a1;
            w2 += a2;
            z += dzdx;
        }
        w0z += b0;
        w1z += b1;
        w2z += b2;
        zZeile += dzdy;
    }
}

void VrmlMaler::linieMalen(Ecke a, Ecke b, uint32_t farbe)
{
    if (!a.vorne && !b.vorne)
        return;
    // When one end lies behind the eye, that end is moved along the line onto the near plane.
    if (!a.vorne || !b.vorne) {
        Ecke& hinten = a.vorne ? b : a;
        const Ecke& vorn = a.vorne ? a : b;
        const float t = (-nah - vorn.z) / (hinten.z - vorn.z);
        if (!std::isfinite(t))
            return;
        hinten = projizieren(vorn.x + t * (hinten.x - vorn.x), vorn.y + t * (hinten.y - vorn.y), -nah * 1.0001f);
    }
    // Cut to the picture (Liang-Barsky); 1 / distance runs linearly along it.
    float t0 = 0, t1 = 1;
    const float dx = b.sx - a.sx, dy = b.sy - a.sy;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // One side of the Liang-Barsky cut. p = 0 means the line runs parallel to that side and is
    // kept only inside it; p < 0 raises the entry t0, and p > 0 lowers the exit t1.
    auto schneiden = [&](float p, float q) {
        if (p == 0)
            return q >= 0;
        const float r = q / p;
        if (p < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!schneiden(-dx, a.sx) || !schneiden(dx, float(breite_) - a.sx) || !schneiden(-dy, a.sy) ||
        !schneiden(dy, float(hoehe_) - a.sy))
        return;
    const float xa = a.sx + t0 * dx, ya = a.sy + t0 * dy, za = a.iz + t0 * (b.iz - a.iz);
    const float xb = a.sx + t1 * dx, yb = a.sy + t1 * dy, zb = a.iz + t1 * (b.iz - a.iz);
    // One step per pixel along the longer axis: (10,10) to (14,12) takes 4 steps of (1, 0.5) and
    // sets 5 pixels.
    const int schritte = int(std::ceil(std::max(std::abs(xb - xa), std::abs(yb - ya))));
    const float n = float(std::max(schritte, 1));
    const float sx = (xb - xa) / n, sy = (yb - ya) / n, sz = (zb - za) / n * (1 + linienVorzug);
    float x = xa, y = ya, z = za * (1 + linienVorzug);
    for (int i = 0; i <= schritte; ++i, x += sx, y += sy, z += sz) {
        const int ix = int(x), iy = int(y);
        // A negative index wraps to a large unsigned value, so one compare rejects both sides; an
        // x equal to breite_ after the cut is rejected here as well.
        if (unsigned(ix) >= unsigned(breite_) || unsigned(iy) >= unsigned(hoehe_))
            continue;
        const size_t k = size_t(iy) * size_t(breite_) + size_t(ix);
        if (z > tiefen_[k]) {
            tiefen_[k] = z;
            farben_[k] = farbe;
        }
    }
}

void VrmlMaler::schriftMalen(const Schrift& s, const QMatrix4x4& mv)
{
    // The text's plane: 1 / distance = A sx + B sy + C over the screen.
    const QVector3D o = mv.map(QVector3D());
    // The text lies in its local z = 0 plane: o is a point of it, nrm its direction in camera
    // space and d their dot product.
    const QVector3D nrm = mv.mapVector(QVector3D(0, 0, 1));
    const float d = QVector3D::dotProduct(nrm, o);
    if (!(std::abs(d) > 1e-9f))
        return; // seen edge-on
    // From the plane nrm · p = d and the projection, 1 / distance comes out as A sx + B sy + C
    // with these coefficients.
    const float A = nrm.x() / brennweite_ / d, B = -nrm.y() / brennweite_ / d;
    const float C = (-nrm.z() - nrm.x() * mx_ / brennweite_ + nrm.y() * my_ / brennweite_) / d;

    // The outline on the screen; a text reaching behind the eye is left out.
    kanten_.clear();
    float yMin = INFINITY, yMax = -INFINITY;
    for (const QVector3D& p : s.punkte) {
        const QVector3D c = mv.map(p);
        // A single point that is not in front drops the whole text.
        if (!(c.z() < -nah))
            return;
        const Ecke e = projizieren(c.x(), c.y(), c.z());
        if (!std::isfinite(e.sx) || !std::isfinite(e.sy))
            return;
        kanten_.push_back(e.sx);
        kanten_.push_back(e.sy);
        yMin = std::min(yMin, e.sy);
        yMax = std::max(yMax, e.sy);
    }
    // Each row is sampled at a quarter and three quarters of its height, and
    // a pixel is filled when a span covers the middle half of it, so that
    // strokes of half a pixel (the bar of a minus in a small label) show.
    // The rows are cut to the picture before they become whole numbers: a
    // text right in front of the eye reaches far beyond any int.
    const int zeileA = int(std::clamp(std::floor(yMin), 0.0f, float(hoehe_)));
    const int zeileB = int(std::clamp(std::ceil(yMax), -1.0f, float(hoehe_ - 1)));
    std::vector<float>& schnitte = schnitte_;
    for (int y = zeileA; y <= zeileB; ++y) {
        uint32_t* zf = farben_.data() + size_t(y) * size_t(breite_);
        float* zt = tiefen_.data() + size_t(y) * size_t(breite_);
        for (const float yc : {float(y) + 0.25f, float(y) + 0.75f}) {
            schnitte.clear();
            int anfang = 0;
            for (int ende : s.konturEnde) {
                for (int i = anfang; i < ende; ++i) {
                    // Each contour is closed back to its first point.
                    const int j = i + 1 < ende ? i + 1 : anfang;
                    const float xa = kanten_[size_t(2 * i)], ya = kanten_[size_t(2 * i + 1)];
                    const float xb = kanten_[size_t(2 * j)], yb = kanten_[size_t(2 * j + 1)];
                    // The half-open test counts a corner lying exactly on the sample row once, not
                    // twice.
                    if ((ya <= yc) != (yb <= yc)) {
                        const float x = xa + (yc - ya) * (xb - xa) / (yb - ya);
                        // Crossings are held within -1 .. breite_ + 1, so one far outside still
                        // converts to an int below.
                        schnitte.push_back(x > -1 ? (x < float(breite_) + 1 ? x : float(breite_) + 1) : -1);
                    }
                }
                anfang = ende;
            }
            // The sorted crossings pair up into spans inside the outlines, by the even-odd rule.
            std::sort(schnitte.begin(), schnitte.end());
            for (size_t k = 0; k + 1 < schnitte.size(); k += 2) {
                // Pixel x is filled when the span reaches into x + 0.25 .. x + 0.75: the span 3.6
                // to 4.1 fills pixel 3 but not pixel 4.
                const int xa = std::max(0, int(std::ceil(schnitte[k] - 0.75f)));
                const int xb = std::min(breite_, int(std::ceil(schnitte[k + 1] - 0.25f)));
                for (int x = xa; x < xb; ++x) {
                    // Depth comes from the text's plane at the pixel centre, with no line bias.
                    const float z = A * (float(x) + 0.5f) + B * (float(y) + 0.5f) + C;
                    if (z > zt[x]) {
                        zt[x] = z;
                        zf[x] = s.farbe;
                    }
                }
            }
        }
    }
}

QImage szeneMalen(const Szene& s, const Kamera& k, QSize groesse)
{
    // Prepares the whole scene anew for this one picture.
    VrmlMaler m(s);
    return m.malen(k, groesse);
}

} // namespace vrml
