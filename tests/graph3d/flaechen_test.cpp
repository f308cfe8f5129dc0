// The shaded fill: the face table's colours, order and guards, and the
// picture's batch fill against the plain polygon fill.
#include "graph3d_testhilfe.h"

#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <random>

using namespace kx;
using namespace kxtest;

namespace {

class Flaechen : public Graph3dTest {
protected:
    // The default grid of a term, low blue, high red.
    static void gitter(Streckenmodell& m, const char* term)
    {
        GitterEingaben e;
        e.eingabe = QString::fromLatin1(term);
        e.tief = {0, 0, 255};
        e.hoch = {255, 0, 0};
        kxtest::dgrafBauen(m, e, 9999);
    }
};

TEST_F(Flaechen, EbenesGitterSchattiertJedeZelleGleich)
{
    Streckenmodell m;
    gitter(m, "z = 5");
    ASSERT_GT(m.gitterZellen, 0);
    for (const Strecke& s : m.strecken)
        ASSERT_EQ(std::tuple(s.rot, s.gruen, s.blau), std::tuple(113, 0, 142));
    Flaecheneinstellung e;
    const auto tabelle = flaechentabelle(m, e);
    ASSERT_EQ(int(tabelle.size()), m.gitterZellen);
    for (const Flaechenzeile& z : tabelle) {
        EXPECT_EQ(z.farbe, (std::array<int, 3>{133, 20, 162})) << z.zelle;
        EXPECT_EQ(z.kante, (std::array<int, 3>{83, 0, 112})) << z.zelle;
    }
    // Keys never rise along the table.
    for (size_t r = 1; r < tabelle.size(); ++r)
        EXPECT_GE(tabelle[r - 1].schluessel, tabelle[r].schluessel);

    // The top and front views carry the plain mean colour.
    for (int code : {2, 3, 6}) {
        e.ansichtCode = code;
        for (const Flaechenzeile& z : flaechentabelle(m, e))
            ASSERT_EQ(z.farbe, (std::array<int, 3>{113, 0, 142})) << code;
    }
}

TEST_F(Flaechen, VerdeckteKantenNurImSchraegbild)
{
    Streckenmodell m;
    gitter(m, "z = sin(x)*cos(y)");
    Flaecheneinstellung e;
    e.ansichtCode = 4;
    e.schraegGewaehlt = false;
    EXPECT_TRUE(flaechentabelle(m, e).empty());
    e.schraegGewaehlt = true;
    const auto tabelle = flaechentabelle(m, e);
    ASSERT_EQ(int(tabelle.size()), m.gitterZellen);
    for (const Flaechenzeile& z : tabelle)
        ASSERT_EQ(z.farbe, (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Flaechen, HelligkeitNachDemLicht)
{
    // A horizontal cell built with rising x and y: normal (0, 0, -1), b = 1.
    EXPECT_DOUBLE_EQ(flaechenhelligkeit({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1.0);
    // Degenerate: no normal, no light.
    EXPECT_DOUBLE_EQ(flaechenhelligkeit({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}), 0.0);
}

TEST_F(Flaechen, GleicheSchluesselInBaureihenfolge)
{
    // Three cells in one row along a line where y - x is the same for all.
    Streckenmodell m;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            const double t = i + 1;   // no x of exactly 0
            m.anhaengen({t + k, t + k, 0}, {t + 1 + k, t + 1 + k, 1}, 10 * i, 0, 0);
        }
    m.gitterSpalten = 3;
    m.gitterZeilen = 1;
    m.gitterZellen = 3;
    Flaecheneinstellung e;
    const auto tabelle = flaechentabelle(m, e);
    ASSERT_EQ(tabelle.size(), 3u);
    EXPECT_EQ(tabelle[0].zelle, 1);
    EXPECT_EQ(tabelle[1].zelle, 2);
    EXPECT_EQ(tabelle[2].zelle, 3);
}

TEST_F(Flaechen, ZellenOhneIhreStreckenEntfallen)
{
    Streckenmodell m;
    gitter(m, "z = 5");
    // A two-segment file loaded over the grid keeps its shape.
    m.strecken.resize(2);
    EXPECT_TRUE(flaechentabelle(m, Flaecheneinstellung{}).empty());

    Streckenmodell n;
    gitter(n, "z = 5");
    const int vorher = int(flaechentabelle(n, Flaecheneinstellung{}).size());
    n.strecken[0].a.x = std::nan("");
    EXPECT_EQ(int(flaechentabelle(n, Flaecheneinstellung{}).size()), vorher - 1);
}

TEST_F(Flaechen, AusmalenLaesstDasModellWieEsWar)
{
    Drahtmotor motor;
    gitter(motor.modell(), "z = sin(x)*cos(y)");
    const std::vector<Strecke> vorher = motor.modell().strecken;
    BildCanvas c(QSize(200, 200));
    c.loeschen();
    Flaecheneinstellung e;
    e.zentrum = {1.5, -2, 0.5};
    int auffrischungen = 0;
    Flaechenziel ziel{&c, false, false, [&] { ++auffrischungen; }};
    ausmalen(motor, e, ziel);
    EXPECT_GE(auffrischungen, 1);
    for (size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_NEAR(motor.modell().strecken[i].a.y, vorher[i].a.y, 1e-9);
        EXPECT_NEAR(motor.modell().strecken[i].b.z, vorher[i].b.z, 1e-9);
    }
    // The same picture as with the centre at the origin.
    BildCanvas d(QSize(200, 200));
    d.loeschen();
    Flaechenziel ziel2{&d, false, false, {}};
    e.zentrum = {};
    ausmalen(motor, e, ziel2);
    int anders = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            anders += c.bild().pixel(x, y) != d.bild().pixel(x, y);
    EXPECT_LT(anders, 40);
    EXPECT_GT(pixelIn(c.bild(), Qt::white), 0);
    EXPECT_LT(pixelIn(c.bild(), Qt::white), 200 * 200);
}

// Distance of a point to a segment.
double abstand(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

TEST(Viereckfuellung, StapelUndEinzelfuellungStimmenUeberein)
{
    struct Fall {
        const char* name;
        std::array<QPointF, 4> ecken;
    };
    const Fall faelle[] = {
        {"konvex", {QPointF(10, 10), QPointF(80, 20), QPointF(70, 90), QPointF(15, 70)}},
        {"gefaltet", {QPointF(10, 10), QPointF(90, 90), QPointF(90, 10), QPointF(10, 90)}},
        {"entartet", {QPointF(20, 20), QPointF(60, 60), QPointF(60, 60), QPointF(20, 20)}},
        {"teilweise draussen", {QPointF(-40, 30), QPointF(60, -30), QPointF(130, 50), QPointF(40, 140)}},
        {"nicht konvex", {QPointF(10, 10), QPointF(90, 10), QPointF(30, 30), QPointF(10, 90)}},
    };
    for (const Fall& f : faelle) {
        BildCanvas stapel(QSize(100, 100)), einzeln(QSize(100, 100));
        stapel.loeschen();
        einzeln.loeschen();
        const Viereckflaeche v{f.ecken, qRgb(200, 10, 10), qRgb(0, 0, 200), true};
        stapel.vierecke(std::span(&v, 1));
        einzeln.Canvas::vierecke(std::span(&v, 1));
        int gefuellt = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const QRgb a = stapel.bild().pixel(x, y), b = einzeln.bild().pixel(x, y);
                gefuellt += a == qRgb(200, 10, 10);
                if (a == b)
                    continue;
                double naechste = 1e9;
                for (size_t k = 0; k < 4; ++k)
                    naechste = std::min(naechste, abstand(QPointF(x, y), f.ecken[k], f.ecken[(k + 1) % 4]));
                EXPECT_LE(naechste, 1.5) << f.name << " at " << x << "," << y;
            }
        if (std::string(f.name) != "entartet") {
            EXPECT_GT(gefuellt, 500) << f.name;
        }
    }
    // Without the fill only the edges are drawn.
    BildCanvas c(QSize(100, 100));
    c.loeschen();
    const Viereckflaeche v{faelle[0].ecken, qRgb(200, 10, 10), qRgb(0, 0, 200), false};
    c.vierecke(std::span(&v, 1));
    int rot = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            rot += c.bild().pixel(x, y) == qRgb(200, 10, 10);
    EXPECT_EQ(rot, 0);
    EXPECT_TRUE(viereckFuellen({0.5, 0}, {0, 0}));
    EXPECT_FALSE(viereckFuellen({0.004, 3}, {-0.005, 1}));
}

} // namespace

namespace {

// A quadrilateral as the surface-model editor stores it: P1->P2, P3->P4,
// P1->P3, P2->P4.
void viereckAnhaengen(Streckenmodell& m, Punkt3 p1, Punkt3 p2, Punkt3 p3, Punkt3 p4, int r, int g, int b)
{
    m.anhaengen(p1, p2, r, g, b);
    m.anhaengen(p3, p4, r, g, b);
    m.anhaengen(p1, p3, r, g, b);
    m.anhaengen(p2, p4, r, g, b);
}

Flaecheneinstellung vierer(int code)
{
    Flaecheneinstellung e;
    e.vierergruppen = true;
    e.ansichtCode = code;
    e.schattenstaerke = 20;
    e.rasterkontrast = 50;
    return e;
}

struct Gemalt {
    std::vector<QColor> flaechen;
    std::vector<QColor> kanten;
    std::vector<QVector<QPointF>> umrisse;
};

Gemalt malen(Drahtmotor& m, const Flaecheneinstellung& e)
{
    AufzeichnungsCanvas c;
    Flaechenziel ziel{&c, false, false, {}};
    ausmalen(m, e, ziel);
    Gemalt g;
    for (const auto& x : c.eintraege()) {
        if (x.art == AufzeichnungsCanvas::Art::Flaeche) {
            g.flaechen.push_back(x.farbe);
            g.umrisse.push_back(x.punkte);
        } else if (x.art == AufzeichnungsCanvas::Art::Linie) {
            g.kanten.push_back(x.farbe);
        }
    }
    return g;
}

} // namespace

TEST_F(Flaechen, VierergruppenFarbenNachLageUndCode)
{
    struct Fall {
        const char* was;
        std::array<Punkt3, 4> ecken;
        int code;
        QColor flaeche, kante;
    };
    const std::array<Punkt3, 4> stehend{Punkt3{0, 2, 0}, {1, 2, 0}, {0, 2, 1}, {1, 2, 1}};
    const std::array<Punkt3, 4> liegend{Punkt3{0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {1, 1, 3}};
    for (const Fall& f : {Fall{"y = const", stehend, 1, {196, 96, 46}, {146, 46, 0}},
                          Fall{"z = const", liegend, 1, {146, 46, 0}, {96, 0, 0}},
                          Fall{"code 4", stehend, 4, {255, 255, 255}, {150, 50, 0}},
                          Fall{"top view unshaded", liegend, 2, {200, 100, 50}, {150, 50, 0}}}) {
        SCOPED_TRACE(f.was);
        Drahtmotor m;
        viereckAnhaengen(m.modell(), f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3], 200, 100, 50);
        const Gemalt g = malen(m, vierer(f.code));
        ASSERT_EQ(g.flaechen.size(), 1u);
        EXPECT_EQ(g.flaechen[0], f.flaeche);
        ASSERT_EQ(g.kanten.size(), 4u);
        for (const QColor& k : g.kanten)
            EXPECT_EQ(k, f.kante);
    }
}

TEST_F(Flaechen, VierergruppenReihenfolgeUndUnvollstaendigeGruppen)
{
    // Keys y - z - x: the faces 1 and 3 share one, face 2 lies further back.
    Drahtmotor m;
    viereckAnhaengen(m.modell(), {5, 3, 0}, {6, 3, 0}, {5, 3, 1}, {6, 3, 1}, 10, 0, 0);
    viereckAnhaengen(m.modell(), {1, 5, 0}, {2, 5, 0}, {1, 5, 1}, {2, 5, 1}, 20, 0, 0);
    viereckAnhaengen(m.modell(), {7, 5, 0}, {8, 5, 0}, {7, 5, 1}, {8, 5, 1}, 30, 0, 0);
    // A face standing on the z axis: filled, though its first edge lies on
    // the picture's centre line.
    viereckAnhaengen(m.modell(), {0, 0, -5}, {0, 0, -4}, {0, 1, -5}, {0, 1, -4}, 40, 0, 0);
    // A face without area, one holding no number, and a group cut short
    // after its first segment.
    viereckAnhaengen(m.modell(), {}, {}, {}, {}, 50, 0, 0);
    viereckAnhaengen(m.modell(), {std::nan(""), 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, 60, 0, 0);
    m.modell().anhaengen({0, 9, 0}, {1, 9, 0}, 70, 0, 0);
    Flaecheneinstellung e = vierer(1);
    e.schattenstaerke = 0;
    const Gemalt g = malen(m, e);
    std::vector<int> rot;
    for (const QColor& f : g.flaechen)
        rot.push_back(f.red());
    EXPECT_EQ(rot, (std::vector<int>{40, 20, 10, 30}));
    // Five faces outlined: the one without area too.
    EXPECT_EQ(g.kanten.size(), 20u);
}

// A face whose outline P1, P2, P4, P3 encloses no area although its corners
// span one: a triangle typed with its fourth corner on its first, or with
// P2 and P3 on one point, and a square whose corners were typed going round
// it, so that its sides cross. Their outline once went unfilled; they are
// hatched between their opposite sides, in the face colour, before the edges.
TEST_F(Flaechen, VierergruppenOhneUmrissflaecheWerdenSchraffiert)
{
    struct Fall {
        const char* was;
        std::array<Punkt3, 4> ecken;
    };
    for (const Fall& f : {Fall{"P4 = P1", {Punkt3{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {0, 0, 0}}},
                          Fall{"P2 = P3", {Punkt3{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}}},
                          Fall{"typed round", {Punkt3{6, 0, 0}, {10, 0, 0}, {10, 0, 4}, {6, 0, 4}}}}) {
        SCOPED_TRACE(f.was);
        Drahtmotor m;
        viereckAnhaengen(m.modell(), f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3], 200, 100, 50);
        AufzeichnungsCanvas c;
        Flaechenziel ziel{&c, false, false, {}};
        // The front view, unshaded: x and z as they are.
        ausmalen(m, vierer(3), ziel);
        std::vector<QColor> linien;
        for (const auto& x : c.eintraege()) {
            EXPECT_NE(x.art, AufzeichnungsCanvas::Art::Flaeche);
            if (x.art == AufzeichnungsCanvas::Art::Linie)
                linien.push_back(x.farbe);
        }
        // Zoom 50: n = 90, two lines per step between each pair of sides;
        // on the recording canvas a unit is a pixel, so the lines that fall
        // on the pixels of the one before are left out: a few per unit of
        // the sides of 4 units.
        const size_t schraffur = linien.size() - 4;
        ASSERT_GE(linien.size(), 4u + 8);
        EXPECT_LE(schraffur, 4u * 2 * 5);
        for (size_t i = 0; i < schraffur; ++i)
            ASSERT_EQ(linien[i], QColor(200, 100, 50)) << i;
        for (size_t i = schraffur; i < linien.size(); ++i)
            EXPECT_EQ(linien[i], QColor(150, 50, 0)) << i;
    }
    // Zoom 1 on a face many pixels wide: n = 3, two steps, 8 lines.
    EXPECT_EQ(viereckSchraffur({0, 0}, {1, 0}, {0, 1}, {1, 1}, 1).size(), 8u);
}

namespace {

// Faces whose outline crosses (corners typed going round them, or the
// fourth on the first), from a hundredth of a unit to many units, some
// partly or wholly beside the picture at the larger zooms, in the front
// view's plane y = 0.
Drahtmotor gekreuzteFlaechen()
{
    Drahtmotor m;
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(-30, 30), mass(-1.2, 1.2);
    auto anhaengen = [&m](double x, double z, double b, double h, bool dreieck, int r) {
        const Punkt3 p1{x, 0, z}, p2{x + b, 0, z}, p3{x + b, 0, z + h};
        viereckAnhaengen(m.modell(), p1, p2, p3, dreieck ? p1 : Punkt3{x, 0, z + h}, r, 255 - r, 90);
    };
    for (double seite : {0.01, 0.05, 0.3, 1.5, 6.0})
        anhaengen(-seite / 2, -seite / 3, seite, seite * 0.7, false, int(seite * 40));
    for (int i = 0; i < 40; ++i)
        anhaengen(ort(zufall) / (1 + i % 4 * 4), ort(zufall) / (1 + i % 4 * 4), std::pow(10, mass(zufall)),
                  std::pow(10, mass(zufall)), i % 3 == 0, 6 * i);
    return m;
}

// The picture as the hatch of the zoom alone paints it, n lines between
// each two sides whatever the face's size, with every face's edges.
void dichtMalen(Canvas& c, Drahtmotor& m, const Flaecheneinstellung& e, std::function<QPointF(QPointF)> seite)
{
    const Flaechentabelle tabelle = flaechentabelle(m.modell(), e);
    for (const Flaechenzeile& z : tabelle) {
        const QPointF p1 = seite(z.ecken[0]), p2 = seite(z.ecken[1]), p3 = seite(z.ecken[2]), p4 = seite(z.ecken[3]);
        Viereckflaeche v = Viereck(p1, p2, p3, p4, z);
        ASSERT_LT(viereckInhalt(p1, p2, p4, p3), 1e-9);
        if (e.eigenerDruck)
            c.strichbreiteSetzen(2);
        c.linien(viereckSchraffur(p1, p2, p3, p4, m.ansicht().zoomWert), QColor::fromRgb(v.flaeche));
        if (e.eigenerDruck) {
            c.strichbreiteSetzen(3);
            for (size_t k = 0; k < 4; ++k)
                c.linie(v.ecken[k], v.ecken[(k + 1) % 4], QColor::fromRgb(v.kante));
        } else {
            v.fuellen = false;
            c.vierecke(std::span(&v, 1));
        }
    }
}

int verschiedenePixel(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// The hatch follows the face's size in pixels: on the picture the faces
// without area look as they did with n lines between each two sides at
// every zoom, with far fewer lines where the faces are small on the
// picture, and none for a face wholly beside it.
TEST_F(Flaechen, SchraffurNachGeraetepixelnGleichesBild)
{
    for (int zoom : {1, 7, 50, 180, 500}) {
        SCOPED_TRACE(zoom);
        Drahtmotor m = gekreuzteFlaechen();
        m.ansicht().zoomWert = zoom;
        const Flaecheneinstellung e = vierer(3);
        BildCanvas neu, dicht;
        neu.loeschen();
        dicht.loeschen();
        Flaechenziel ziel{&neu, false, false, {}};
        ausmalen(m, e, ziel);
        dicht.massstabSetzen(drahtMassstab(zoom));
        dichtMalen(dicht, m, e, [](QPointF p) { return p; });
        EXPECT_EQ(verschiedenePixel(neu.bild(), dicht.bild()), 0);

        AufzeichnungsCanvas gezaehlt, alle;
        Flaechenziel zaehlen{&gezaehlt, false, false, {}};
        // The recording canvas has the picture's box but one pixel a unit:
        // each face's hatch lines number at most four per unit of its
        // longer sides, plus eight.
        ausmalen(m, e, zaehlen);
        alle.massstabSetzen(drahtMassstab(zoom));
        dichtMalen(alle, m, e, [](QPointF p) { return p; });
        EXPECT_LT(gezaehlt.nur(AufzeichnungsCanvas::Art::Linie).size(),
                  zoom >= 50 ? alle.nur(AufzeichnungsCanvas::Art::Linie).size() / 10 : size_t(-1));
    }
}

// On the printer page the same: the picture of the page is the one the
// dense hatch prints (hatch at pen width 2, edges at 3), while the faces
// beside the page print nothing and each face's hatch keeps to one line
// per device pixel along its sides.
TEST_F(Flaechen, DruckSchraffurNachGeraetepixelnOhneFlaechenNebenDerSeite)
{
    for (int zoom : {50, 500}) {
        SCOPED_TRACE(zoom);
        Drahtmotor m = gekreuzteFlaechen();
        m.ansicht().zoomWert = zoom;
        Flaecheneinstellung e = vierer(3);
        e.eigenerDruck = true;
        const double s = 50.0 / zoom;
        // A page of 21 by 29.7 cm at 60 pixels a centimetre.
        QImage neu(1260, 1782, QImage::Format_RGB32), dicht(neu.size(), QImage::Format_RGB32);
        neu.fill(Qt::white);
        dicht.fill(Qt::white);
        Massstab seite;
        {
            QPainter maler(&neu);
            DruckerCanvas c(&maler, QRectF(0, 0, neu.width(), neu.height()));
            Flaechenziel ziel{&c, true, false, {}};
            ausmalen(m, e, ziel);
            seite = c.massstab();
        }
        EXPECT_NEAR(seite.rechts, 40 * s, 1e-12);
        EXPECT_NEAR(seite.unten, 40 * s * 1782 / 1260, 1e-12);
        {
            QPainter maler(&dicht);
            DruckerCanvas c(&maler, QRectF(0, 0, dicht.width(), dicht.height()));
            c.massstabSetzen(seite);
            dichtMalen(c, m, e, [s](QPointF p) { return QPointF(p.x() + 20 * s, 20 * s - p.y()); });
        }
        // The printer draws lines that join end to start as one run, whose
        // mitred joins differ from the square ends of single lines by a pixel
        // here and there; where the thinned hatch leaves out a line, a run
        // can begin or end elsewhere than in the dense one.
        EXPECT_LE(verschiedenePixel(neu, dicht), 16);
    }

    // What reaches the page: at zoom 500 it is 4 units wide, about 2480
    // pixels a unit at 1200 dpi.
    class Seite1200 : public AufzeichnungsCanvas {
    public:
        QPointF pixelJeEinheit() const override
        {
            return {9921 / massstab().breite(), 14031 / massstab().hoehe()};
        }
    };
    Drahtmotor m;
    // Beside the page to the right, below it, and one face on it of a
    // tenth of a unit (248 pixels).
    viereckAnhaengen(m.modell(), {5, 0, 0}, {6, 0, 0}, {6, 0, 1}, {5, 0, 1}, 10, 0, 0);
    viereckAnhaengen(m.modell(), {0, 0, 30}, {1, 0, 30}, {1, 0, 31}, {0, 0, 31}, 20, 0, 0);
    viereckAnhaengen(m.modell(), {0, 0, 0}, {0.1, 0, 0}, {0.1, 0, 0.1}, {0, 0, 0.1}, 30, 0, 0);
    m.ansicht().zoomWert = 500;
    Flaecheneinstellung e = vierer(3);
    e.eigenerDruck = true;
    e.rasterkontrast = 0;
    Seite1200 seite;
    Flaechenziel ziel{&seite, true, false, {}};
    ausmalen(m, e, ziel);
    const auto linien = seite.nur(AufzeichnungsCanvas::Art::Linie);
    for (const auto& l : linien)
        ASSERT_EQ(l.farbe, QColor(30, 0, 0));
    // Of the 900 steps between each two sides, about one for every pixel of
    // the sides is kept (at most two, as the two ends reach the next pixel
    // one after the other), in each of the four rows of lines; and the four
    // edges.
    EXPECT_GT(linien.size(), 4u * 248 + 4);
    EXPECT_LE(linien.size(), 4u * 2 * 249 + 4);
}


TEST_F(Flaechen, VierergruppenDrehenUmDasZentrumUndLassenDasModell)
{
    Drahtmotor m;
    viereckAnhaengen(m.modell(), {2, 1, 1}, {3, 1, 1}, {2, 1, 2}, {3, 1, 2}, 0, 0, 255);
    m.modell().anhaengen({0, 3, 0}, {0, 4, 0}, 0, 0, 0);
    const auto vorher = m.modell().strecken;
    Flaecheneinstellung e = vierer(1);
    e.zentrum = {1, 1, 1};
    // No pending angle: the faces lie over the lines of the model.
    Gemalt g = malen(m, e);
    ASSERT_EQ(g.umrisse.size(), 1u);
    ASSERT_EQ(g.umrisse[0].size(), 4);
    m.ansicht().versatzX = m.ansicht().versatzY = m.ansicht().versatzZ = 0;
    AufzeichnungsCanvas linien;
    m.ModellZeichnen(linien);
    const auto l = linien.nur(AufzeichnungsCanvas::Art::Linie);
    EXPECT_NEAR(g.umrisse[0][0].x(), l[0].a.x(), 1e-12);
    EXPECT_NEAR(g.umrisse[0][0].y(), l[0].a.y(), 1e-12);
    EXPECT_NEAR(g.umrisse[0][1].x(), l[0].b.x(), 1e-12);
    EXPECT_NEAR(g.umrisse[0][2].y(), l[1].b.y(), 1e-12);
    for (size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_NEAR(m.modell().strecken[i].a.x, vorher[i].a.x, 1e-12);
        EXPECT_NEAR(m.modell().strecken[i].b.z, vorher[i].b.z, 1e-12);
    }

    // 90 degrees pending about z (the permanent fill): P1 = (2, 1, 1) turns
    // about (1, 1, 1) to (1, 2, 1).
    e.vorschauWinkel[size_t(Drehachse::Z)] = 90;
    g = malen(m, e);
    ASSERT_EQ(g.umrisse.size(), 1u);
    EXPECT_NEAR(g.umrisse[0][0].x(), 1 + 0.36 * 2, 1e-8);
    EXPECT_NEAR(g.umrisse[0][0].y(), 1 + 0.36 * 2, 1e-8);
    // Code 3 turns about y by its own angle only: P1 = (2, 1, 1) and
    // P2 = (3, 1, 1) go to (0, 1, 1) and (-1, 1, 1), seen from the front.
    e.ansichtCode = 3;
    e.vorschauWinkel[size_t(Drehachse::Y)] = 180;
    g = malen(m, e);
    ASSERT_EQ(g.umrisse.size(), 1u);
    EXPECT_NEAR(g.umrisse[0][0].x(), 0, 1e-8);
    EXPECT_NEAR(g.umrisse[0][0].y(), 1, 1e-8);
    EXPECT_NEAR(g.umrisse[0][1].x(), -1, 1e-8);

    // A fresh picture at the origin: cleared first, and every exact zero x
    // of the model taken off the axis.
    Flaecheneinstellung frisch = vierer(1);
    frisch.neuesBild = true;
    AufzeichnungsCanvas c;
    c.linie({0, 0}, {1, 1}, Qt::black);
    Flaechenziel ziel{&c, false, false, {}};
    ausmalen(m, frisch, ziel);
    EXPECT_EQ(c.eintraege().front().art, AufzeichnungsCanvas::Art::Linie);
    EXPECT_EQ(c.eintraege()[1].art, AufzeichnungsCanvas::Art::Loeschen);
    EXPECT_NEAR(m.modell().strecken[4].a.x, 0.0001, 1e-12);
}
