// Fractal landscapes without a window: seeds, the refinements with the last
// one rounded to even, the running extremes, the slot layout and colours.
#include "common/Zufall.h"
#include "complex/Landschaft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace kx;

namespace {

struct FesteQuelle {
    explicit FesteQuelle(double r) { setzeZufallsquelle([r] { return r; }); }
    ~FesteQuelle() { setzeZufallsquelle({}); }
};

const Fraktalfarbenpaar graublau{{0, 0, 100}, {200, 100, 100}};

} // namespace

TEST(Landschaft, LetzteVerfeinerungRundetZurGeradenStelle)
{
    FesteQuelle q(0.5);  // no displacement
    Landschaftsgitter g(4);
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            g.H(a, b) = b;
    g.durchgang(1, 1);
    for (int a = 0; a <= 4; ++a) {
        EXPECT_DOUBLE_EQ(g.H(a, 0), 0.5);
        EXPECT_DOUBLE_EQ(g.H(a, 1), 1);
        EXPECT_DOUBLE_EQ(g.H(a, 2), 2.25);  // 1.5 from (1, 2), then from (2, 3)
        EXPECT_DOUBLE_EQ(g.H(a, 3), 3);
        EXPECT_DOUBLE_EQ(g.H(a, 4), 3.5);   // 3.5 rounds to 4
    }
}

TEST(Landschaft, ZellmitteZaehltDenPunktSelbstDoppelt)
{
    FesteQuelle q(0.5);
    Landschaftsgitter g(2);
    // (A, B) = (0, 0) from the cell centre (0.5, 0.5): (2 H(0,0) + H(0,1) + H(1,0)) / 4.
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 2; ++b)
            g.H(a, b) = 0;
    g.H(0, 0) = 8;
    g.H(0, 1) = 4;
    g.H(1, 0) = 0;
    g.H(1, 1) = 1000;  // the cell corner takes no part
    g.durchgang(3, 1);
    EXPECT_DOUBLE_EQ(g.H(0, 0), (2 * 8 + 4 + 0) / 4.0);
    EXPECT_DOUBLE_EQ(g.H(1, 1), 1000);
}

TEST(Landschaft, GroessenSaatenUndLeereSlots)
{
    struct Fall {
        int groesse, n, strecken;
    } faelle[] = {{1, 4, 32}, {2, 8, 128}, {3, 16, 512}, {4, 32, 2048}, {5, 64, 8192}};
    for (const Fall& f : faelle) {
        Streckenmodell m;
        EXPECT_EQ(landschaftBauen(m, f.groesse, 120, graublau), f.n);
        ASSERT_EQ(m.anzahlStrecken(), f.strecken);
        int leer = 0;
        for (const Strecke& s : m.strecken)
            leer += s.a.x == 0 && s.a.y == 0 && s.a.z == 0 && s.b.x == 0 && s.b.y == 0 && s.b.z == 0;
        EXPECT_EQ(leer, 2 * f.n) << f.groesse;
        // The last slot of every row and column is empty.
        for (int r = 1; r <= 2 * f.n; ++r) {
            const Strecke& s = m.strecken[size_t(r * f.n - 1)];
            EXPECT_EQ(s.a.x, 0);
            EXPECT_EQ(s.b.z, 0);
        }
    }
}

TEST(Landschaft, LageDerStreckenUndFarbenNachDenExtremen)
{
    Streckenmodell m;
    const int n = landschaftBauen(m, 2, 120, graublau);
    ASSERT_EQ(n, 8);
    double lo = 1e9, hi = -1e9;
    for (const Strecke& s : m.strecken)
        if (s.a.x != 0 || s.a.y != 0 || s.a.z != 0) {
            lo = std::min(lo, s.a.z);
            hi = std::max(hi, s.a.z);
        }
    // Slot n(b-1)+a joins (a, b) and (a+1, b); slot n² + n(a-1) + b joins (a, b) and (a, b+1).
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a < n; ++a) {
            const Strecke& s = m.strecken[size_t(n * (b - 1) + a - 1)];
            EXPECT_DOUBLE_EQ(s.a.x, a - n / 2.0);
            EXPECT_DOUBLE_EQ(s.a.y, n / 2.0 - b);
            EXPECT_DOUBLE_EQ(s.b.x, a + 1 - n / 2.0);
            EXPECT_DOUBLE_EQ(s.b.y, n / 2.0 - b);
            EXPECT_DOUBLE_EQ(s.aAusgang.z, s.a.z);
            const Strecke& t = m.strecken[size_t(n * n + n * (a - 1) + b - 1)];
            if (b < n) {
                EXPECT_DOUBLE_EQ(t.a.x, a - n / 2.0);
                EXPECT_DOUBLE_EQ(t.b.y, n / 2.0 - b - 1);
                EXPECT_DOUBLE_EQ(t.a.z, m.strecken[size_t(n * (b - 1) + a - 1)].a.z);
            }
            // Colours follow the running extremes: red 0..200, green 0..100, blue 100.
            EXPECT_GE(s.rot, 0);
            EXPECT_LE(s.rot, 200);
            EXPECT_EQ(s.blau, 100);
        }
    // The extremes are those of every value ever written, so the shown
    // heights lie inside them and no colour leaves its range.
    EXPECT_GE(lo, -100.0);
    EXPECT_LT(hi, 100.0);
}

TEST(Landschaft, OhneVerschiebungUndFarbenDerExtreme)
{
    // With no displacement and the centre at 160 every height stays 160.
    FesteQuelle q(0.5);
    Landschaftsgitter g(8);
    g.saeen(160);
    g.verfeinern();
    for (int a = 0; a <= 8; ++a)
        for (int b = 0; b <= 8; ++b)
            ASSERT_DOUBLE_EQ(g.H(a, b), 160);
    EXPECT_DOUBLE_EQ(g.minimum(), 160);
    EXPECT_DOUBLE_EQ(g.maximum(), 160);

    // The lowest source: every write goes down by a quarter of the step.
    FesteQuelle tief(0.0);
    Landschaftsgitter t(4);
    t.saeen(60);
    EXPECT_DOUBLE_EQ(t.minimum(), 200);  // the seeds do not count
    t.durchgang(1, 2);
    // (0, 1) from (0, 0) and (0, 2): 160 - 0.5.
    EXPECT_DOUBLE_EQ(t.H(0, 1), 159.5);
    // (2, 1) from (2, 0) = 160 and the centre 60.
    EXPECT_DOUBLE_EQ(t.H(2, 1), 110 - 0.5);
    EXPECT_DOUBLE_EQ(t.minimum(), 109.5);
    EXPECT_DOUBLE_EQ(t.maximum(), 159.5);
}

TEST(Landschaft, ZweiLandschaftenNacheinanderUnterscheidenSich)
{
    Streckenmodell m1, m2;
    landschaftBauen(m1, 4, 120, graublau);
    landschaftBauen(m2, 4, 120, graublau);
    int anders = 0;
    for (size_t i = 0; i < m1.strecken.size(); ++i)
        anders += m1.strecken[i].a.z != m2.strecken[i].a.z;
    EXPECT_GT(anders, 1000);
}

TEST(Landschaft, ZentrumsbalkenGibtDieSaat)
{
    FesteQuelle q(0.5);
    for (auto [balken, saat] : {std::pair{0, 60.0}, {120, 180.0}, {200, 260.0}}) {
        Landschaftsgitter g(8);
        g.saeen(balken + 60.0);
        EXPECT_DOUBLE_EQ(g.H(4, 4), saat);
        for (auto [a, b] : {std::pair{0, 0}, {0, 8}, {8, 0}, {8, 8}, {0, 4}, {4, 0}, {8, 4}, {4, 8}})
            EXPECT_DOUBLE_EQ(g.H(a, b), 160);
    }
}

// ---------------------------------------------------------------------------
// The landscape window's shaded fill rules.

#include "graph3d/Flaechenmaler.h"

namespace {

// A level landscape of n = 4 whose segment k has the colour (k, 2k, 3k) + 50.
Streckenmodell ebeneLandschaft()
{
    FesteQuelle q(0.5);
    Landschaftsgitter g(4);
    g.saeen(160);
    g.verfeinern();
    Streckenmodell m;
    m.strecken.resize(32);
    landschaftEintragen(m, g, graublau);
    for (int k = 1; k <= 32; ++k) {
        Strecke& s = m.strecken[size_t(k - 1)];
        s.rot = 50 + k;
        s.gruen = 50 + 2 * k;
        s.blau = 50 + 3 * k;
    }
    return m;
}

const Flaechenzeile* zelle(const Flaechentabelle& t, int i)
{
    for (const Flaechenzeile& z : t)
        if (z.zelle == i)
            return &z;
    return nullptr;
}

} // namespace

TEST(Landschaftsflaechen, EbeneZelleSchrägUndLetzteSpalte)
{
    Streckenmodell m = ebeneLandschaft();
    Flaecheneinstellung e;
    e.landschaft = true;
    e.landschaftN = 4;
    e.ansichtCode = 1;
    e.schattenstaerke = 30;
    e.rasterkontrast = 40;
    const Flaechentabelle t = flaechentabelle(m, e);
    ASSERT_EQ(t.size(), 11u);  // faces 1 .. n² - n - 1
    auto c = [](int k) { return std::array<int, 3>{50 + k, 50 + 2 * k, 50 + 3 * k}; };
    struct Fall {
        int i;
        bool letzte;
    } faelle[] = {{1, false}, {2, false}, {3, true}, {5, false}, {7, true}, {10, false}, {11, true}};
    for (const Fall& f : faelle) {
        const Flaechenzeile* z = zelle(t, f.i);
        ASSERT_NE(z, nullptr) << f.i;
        for (size_t k = 0; k < 3; ++k) {
            const int erwartet = f.letzte ? 20 + c(f.i)[k]
                                          : 30 + (c(f.i)[k] + c(f.i + 1)[k] + c(f.i + 4)[k] + c(f.i + 5)[k]) / 4;
            EXPECT_EQ(z->farbe[k], std::min(255, erwartet)) << f.i << " " << k;
            // Edges: the segment's colour less 20 at Rasterkontrast 40.
            EXPECT_EQ(z->kante[k], c(f.i)[k] - 20) << f.i << " " << k;
        }
    }

    // With "Schatten" 0 a cell outside the last column takes the plain mean.
    e.schattenstaerke = 0;
    const Flaechentabelle ohneSchatten = flaechentabelle(m, e);
    const Flaechenzeile* z = zelle(ohneSchatten, 1);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->farbe[0], (51 + 52 + 55 + 56) / 4);
    ASSERT_NE(zelle(ohneSchatten, 3), nullptr);
    EXPECT_EQ(zelle(ohneSchatten, 3)->farbe[0], 20 + 53);
}

TEST(Landschaftsflaechen, AndereAnsichtenOhneLichtUndVorDerErstenLandschaftNichts)
{
    Streckenmodell m = ebeneLandschaft();
    Flaecheneinstellung e;
    e.landschaft = true;
    e.landschaftN = 4;
    e.schattenstaerke = 30;
    e.rasterkontrast = 40;
    for (int code : {2, 3}) {
        e.ansichtCode = code;
        const Flaechentabelle t = flaechentabelle(m, e);
        ASSERT_EQ(t.size(), 11u);
        EXPECT_EQ(zelle(t, 1)->farbe[0], (51 + 52 + 55 + 56) / 4);
        EXPECT_EQ(zelle(t, 3)->farbe[0], 53);
        EXPECT_EQ(zelle(t, 1)->kante[0], 51 - 40);
    }
    // No codes 4 and 6, and no faces before the first landscape.
    for (int code : {4, 6}) {
        e.ansichtCode = code;
        EXPECT_TRUE(flaechentabelle(m, e).empty());
    }
    e.ansichtCode = 1;
    e.landschaftN = 0;
    EXPECT_TRUE(flaechentabelle(m, e).empty());
    // A model shorter than the layout: only the faces whose segments exist.
    e.landschaftN = 8;
    EXPECT_EQ(flaechentabelle(m, e).size(), 24u);
}
