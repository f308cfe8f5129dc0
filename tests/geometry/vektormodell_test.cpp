// The 3D model of the vector window: the segment plan, "&Zeichnen" with
// boxes, supports and scale, the live update of p and q, and the
// parallelogram of p+q.
#include "vektor_testhilfe.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using namespace kx;
using namespace kxtest;

namespace {

class Vektormodell : public VektorTest {};

using Kante = std::pair<std::tuple<double, double, double>, std::tuple<double, double, double>>;

Kante kante(const Strecke& s)
{
    auto t = [](const Punkt3& p) { return std::tuple{p.x, p.y, p.z}; };
    return std::minmax(t(s.b), t(s.a));
}

// Both ends at the origin (a preview about z keeps an x of 0 as 0.0001).
bool leer(const Strecke& s)
{
    for (const Punkt3& p : {s.a, s.b})
        if (std::abs(p.x) > 0.001 || p.y != 0 || p.z != 0)
            return false;
    return true;
}

TEST(Vektorplan, QuaderSindDieKantenDesQuadersUndStuetzenNurDreiLinien)
{
    std::vector<Strecke> t(vektorKapazitaet);
    vektorGrundmodell(t, {});
    Vektorbau b;
    b.p = {1, 2, 3};
    b.q = {-4, 5, -6};
    b.r = {7, -8, 9};
    EXPECT_EQ(vektormodellBauen(t, b), 8);
    // The nine box lines and the three edges along the axes are the twelve
    // edges of the cuboid between the origin and the vector.
    for (auto [k, v] : {std::pair{20, b.p}, std::pair{30, b.q}, std::pair{40, b.r}}) {
        std::set<Kante> kanten;
        for (int i = k; i <= k + 8; ++i)
            kanten.insert(kante(segment(t, i)));
        Strecke s;
        s.b = {v.x, 0, 0};
        kanten.insert(kante(s));
        s.b = {0, v.y, 0};
        kanten.insert(kante(s));
        s.b = {0, 0, v.z};
        kanten.insert(kante(s));
        std::set<Kante> quader;
        for (int achse = 0; achse < 3; ++achse)
            for (int m = 0; m < 4; ++m) {
                double a[3], e[3];
                const double w[3] = {v.x, v.y, v.z};
                const int u = (achse + 1) % 3, o = (achse + 2) % 3;
                a[achse] = 0;
                e[achse] = w[achse];
                a[u] = e[u] = (m & 1) ? w[u] : 0;
                a[o] = e[o] = (m & 2) ? w[o] : 0;
                Strecke q;
                q.a = {a[0], a[1], a[2]};
                q.b = {e[0], e[1], e[2]};
                quader.insert(kante(q));
            }
        EXPECT_EQ(kanten, quader) << k;
    }
    // Segment 46 of r is its top edge over the x axis.
    EXPECT_EQ(kante(segment(t, 46)), kante(Strecke{{0, 0, 9}, {7, 0, 9}, {}, {}, 0, 0, 0, 0, 0}));

    b.stuetzen = true;
    EXPECT_EQ(vektormodellBauen(t, b), 49);
    for (int k : {20, 30, 40})
        for (int i = k; i <= k + 8; ++i)
            EXPECT_EQ(leer(segment(t, i)), i > k + 2) << i;
    EXPECT_EQ(kante(segment(t, 22)), kante(Strecke{{1, 2, 0}, {1, 2, 3}, {}, {}, 0, 0, 0, 0, 0}));
    b.skale = true;
    EXPECT_EQ(vektormodellBauen(t, b), 140);
    b.stuetzen = false;
    b.quader = true;
    b.skale = false;
    EXPECT_EQ(vektormodellBauen(t, b), 49);
}

TEST(Vektorplan, GrundmodellMitAchsenStrichenUndFarben)
{
    std::vector<Strecke> t(vektorKapazitaet);
    Vektorfarben f;
    f.achseX = {1, 2, 3};
    f.achseY = {4, 5, 6};
    f.p = {7, 8, 9};
    f.q = {10, 11, 12};
    EXPECT_EQ(vektorGrundmodell(t, f), 139);
    EXPECT_EQ(segment(t, 2).bAusgang.y, 15);
    EXPECT_EQ(segment(t, 2).gruen, 5);
    // Ticks from -14 to 14: 51 at x = -14, 95 at z = 0, 139 at y = 14.
    EXPECT_EQ(segment(t, 51).a.x, -14);
    EXPECT_EQ(segment(t, 51).a.y, -0.25);
    EXPECT_EQ(segment(t, 95).b.z, 0);
    EXPECT_EQ(segment(t, 95).b.x, 0.3);
    EXPECT_EQ(segment(t, 139).bAusgang.y, 14);
    EXPECT_TRUE(leer(segment(t, 80)));
    // 7 is q at the end of p, 8 p at the end of q; 9 has no colour, the rest the x axis's.
    EXPECT_EQ(segment(t, 7).blau, 12);
    EXPECT_EQ(segment(t, 8).blau, 9);
    EXPECT_EQ(segment(t, 9).rot, 0);
    EXPECT_EQ(segment(t, 140).blau, 3);
}

TEST_F(Vektormodell, ZeichnenSetztDieAnzahlNachDenOptionen)
{
    Form5* f = oeffnen();
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 8);
    f->check(3)->setChecked(true);
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 140);
    f->check(3)->setChecked(false);
    f->option(5)->setChecked(true);
    vektorenSetzen(f, {"1", "2", "3"}, {"4", "5", "6"});
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 49);
    EXPECT_FALSE(leer(f->strecke(32)));
    EXPECT_TRUE(leer(f->strecke(33)));
    EXPECT_TRUE(leer(f->strecke(28)));
}

TEST_F(Vektormodell, TippenBewegtPSofortUndZeichnenLiestDasKomma)
{
    Form5* f = oeffnen();
    f->text(1)->setText(QStringLiteral("1,5"));
    EXPECT_EQ(f->strecke(4).b.x, 1.5);
    EXPECT_EQ(f->strecke(4).a.x, 0);
    f->text(6)->setText(QStringLiteral("-2.5"));
    EXPECT_EQ(f->strecke(5).b.z, -2.5);
    f->command(16)->click();
    EXPECT_EQ(f->strecke(4).b.x, 1.5);
    EXPECT_EQ(f->strecke(4).bAusgang.x, 1.5);
    f->text(2)->setText(QStringLiteral("12"));
    f->command(16)->click();
    EXPECT_EQ(f->strecke(4).b.y, 12);
    // A blank between digits that parts no group of three is no number: p's
    // end stays where it was.
    f->text(2)->setText(QStringLiteral("1 2"));
    EXPECT_EQ(f->strecke(4).b.y, 12);
    // While a term is being typed, p's end stays where it was.
    f->text(2)->setText(QStringLiteral("pi/"));
    EXPECT_EQ(f->strecke(4).b.y, 12);
    f->text(2)->setText(QStringLiteral("pi/2"));
    EXPECT_DOUBLE_EQ(f->strecke(4).b.y, 3.14159 / 2);
    // "CE" empties the boxes and with them the ends of p and q.
    f->command(17)->click();
    EXPECT_EQ(f->strecke(4).b.x, 0);
    EXPECT_EQ(f->strecke(5).b.z, 0);
}

TEST_F(Vektormodell, ParallelogrammNurNachSumme)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"1", "2", "3"}, {"4", "5", "6"});
    f->command(1)->click();
    EXPECT_EQ(f->strecke(7).a.x, 1);
    EXPECT_EQ(f->strecke(7).b.z, 9);
    EXPECT_EQ(f->strecke(8).a.y, 5);
    EXPECT_EQ(f->strecke(8).bAusgang.y, 7);
    f->command(16)->click();
    EXPECT_EQ(f->strecke(7).b.z, 9);
    EXPECT_EQ(f->strecke(6).b.y, 7);
    f->command(2)->click();
    f->command(16)->click();
    EXPECT_TRUE(leer(f->strecke(7)));
    EXPECT_TRUE(leer(f->strecke(8)));
    // r of the dot product lies along x: (32, 0, 0).
    f->command(4)->click();
    f->command(16)->click();
    EXPECT_EQ(f->strecke(6).b.x, 32);
    EXPECT_EQ(f->strecke(6).b.y, 0);
}

// A window opened anew shows no sum, and its first drawing no
// parallelogram: the sides of a p+q from before the window was closed were
// drawn beside the new p and q, joining points that none of them has.
TEST_F(Vektormodell, NeuGeoeffnetOhneParallelogrammVonFrueher)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"1,5", "2", "3"}, {"4", "5", "-6"});
    f->command(1)->click();
    f->command(16)->click();
    ASSERT_FALSE(leer(f->strecke(7)));
    schliessen();

    f = oeffnen();
    vektorenSetzen(f, {"5", "0", "0"}, {"0", "5", "0"});
    f->command(16)->click();
    for (int i : {7, 8}) {
        EXPECT_TRUE(leer(f->strecke(i))) << i;
        Strecke gebaut;
        gebaut.a = f->strecke(i).aAusgang;
        gebaut.b = f->strecke(i).bAusgang;
        EXPECT_TRUE(leer(gebaut)) << i;
    }
    // The sum of this window draws its parallelogram as ever.
    f->command(1)->click();
    f->command(16)->click();
    EXPECT_EQ(f->strecke(7).b.x, 5);
    EXPECT_EQ(f->strecke(7).b.y, 5);
}

// The two sides of p+q close the parallelogram of the vectors drawn: the
// picture of p ends where the typed p ends, also for a p typed with a
// decimal comma (which the live picture read as 1) and after a turn of the
// view (which moved the live end of p).
TEST_F(Vektormodell, ParallelogrammSchliesstAnDieGezeichnetenVektoren)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"1,5", "0", "0"}, {"0", "2", "0"});
    f->command(1)->click();
    f->command(16)->click();
    EXPECT_EQ(f->strecke(4).b.x, 1.5);
    EXPECT_EQ(f->strecke(7).a.x, 1.5);
    EXPECT_EQ(f->strecke(7).b.x, 1.5);
    EXPECT_EQ(f->strecke(7).b.y, 2);
    EXPECT_EQ(f->strecke(8).a.y, 2);

    vektorenSetzen(f, {"3", "0", "0"}, {"0", "1", "0"});
    f->command(16)->click();
    balkenZiehen(f->drehbalken(Drehachse::Z), 90);
    f->command(1)->click();
    f->command(16)->click();
    EXPECT_NEAR(f->strecke(7).a.x, 3, 1e-12);
    EXPECT_NEAR(f->strecke(7).a.y, 0, 1e-12);
    // The view keeps an x of 0 as 0.0001.
    EXPECT_NEAR(f->strecke(8).a.x, 0, 1e-3);
    EXPECT_NEAR(f->strecke(8).a.y, 1, 1e-12);
    EXPECT_EQ(f->strecke(7).b.x, 3);
    EXPECT_EQ(f->strecke(7).b.y, 1);
}

} // namespace
