// The shaded fill: the face table's colours, order and guards, and the
// picture's batch fill against the plain polygon fill.
#include "graph3d_testhilfe.h"

#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Modellbauer.h"

#include <cmath>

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
        DGRAF(m, e, 9999);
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
        if (std::string(f.name) != "entartet")
            EXPECT_GT(gefuellt, 500) << f.name;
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
