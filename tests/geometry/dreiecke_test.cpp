// Solving right and arbitrary triangles, their table rows and drawings, and
// the right-triangle class.
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "geometry/Dreiecke.h"
#include "geometry/Rdreieck.h"
#include "render/Canvas.h"
#include "testhilfe.h"
#include "zahlpruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

// The lengths and angles as typed: a, b, c, p, q, h, alfa, beta.
Rechtwinkelmasse masse(const std::array<double, 8>& w)
{
    // Every value is wrapped as a typed input, in the field order a, b, c, p, q, h, alfa, beta.
    const auto e = [](double v) { return Rechenwert::eingabe(v); };
    return {e(w[0]), e(w[1]), e(w[2]), e(w[3]), e(w[4]), e(w[5]), e(w[6]), e(w[7])};
}

// The sides and angles as typed: a, b, c, alfa, beta, gamma.
Dreieckteile teile(const std::array<double, 6>& w)
{
    const auto e = [](double v) { return Rechenwert::eingabe(v); };
    return {e(w[0]), e(w[1]), e(w[2]), e(w[3]), e(w[4]), e(w[5])};
}

// The 3-4-5 triangle with its altitude: a, b, c, p, q, h.
const Rechtwinkelmasse kDreiVierFuenf = masse({3, 4, 5, 1.8, 3.2, 2.4, 36.8699, 53.1301});

// Maps a letter to its length field. Any letter other than a, b, c, p or q, 'h' included, gives h.
Rechenwert& laenge(Rechtwinkelmasse& m, char n)
{
    switch (n) {
    case 'a': return m.a;
    case 'b': return m.b;
    case 'c': return m.c;
    case 'p': return m.p;
    case 'q': return m.q;
    default: return m.h;
    }
}

// Lengths are checked to 1e-9 and angles only to 1e-4, since the expected angles have four
// decimals.
void erwarteDreiVierFuenf(const Rechtwinkelmasse& m, const std::string& fall)
{
    EXPECT_NEAR(m.a.mitte(), 3, 1e-9) << fall;
    EXPECT_NEAR(m.b.mitte(), 4, 1e-9) << fall;
    EXPECT_NEAR(m.c.mitte(), 5, 1e-9) << fall;
    EXPECT_NEAR(m.p.mitte(), 1.8, 1e-9) << fall;
    EXPECT_NEAR(m.q.mitte(), 3.2, 1e-9) << fall;
    EXPECT_NEAR(m.h.mitte(), 2.4, 1e-9) << fall;
    EXPECT_NEAR(m.alfa.mitte(), 36.8699, 1e-4) << fall;
    EXPECT_NEAR(m.beta.mitte(), 53.1301, 1e-4) << fall;
}

} // namespace

// Every one of the fifteen pairs, taken from the 3-4-5 triangle, gives back
// the whole triangle: each row of the case table has its formulas right.
TEST(RechtwinkligLoesen, JedesPaarGibtDasGanzeDreieck)
{
    // All fifteen ways of choosing two of the six lengths a, b, c, p, q, h.
    const char* paare[] = {"ab", "ac", "bc", "ap", "aq", "ah", "bh", "bq", "bp", "pq", "cp", "cq", "ch", "ph", "qh"};
    for (const char* paar : paare) {
        // The full triangle only supplies the two given values. m starts with every other value
        // unset.
        Rechtwinkelmasse voll = kDreiVierFuenf;
        Rechtwinkelmasse m;
        laenge(m, paar[0]) = laenge(voll, paar[0]);
        laenge(m, paar[1]) = laenge(voll, paar[1]);
        ASSERT_TRUE(rechtwinkligLoesen(m)) << paar;
        erwarteDreiVierFuenf(m, paar);
    }
}

// With c and h the larger section is q.
TEST(RechtwinkligLoesen, HypotenuseUndHoeheNehmenDasGroessereQ)
{
    // With c = 5 and h = 2.4, the sections satisfy p + q = 5 and p·q = 2.4² = 5.76, giving 1.8 and
    // 3.2. The solver puts the larger one in q.
    Rechtwinkelmasse m;
    m.c = Rechenwert::eingabe(5);
    m.h = Rechenwert::eingabe(2.4);
    ASSERT_TRUE(rechtwinkligLoesen(m));
    EXPECT_NEAR(m.q.mitte(), 3.2, 1e-9);
    EXPECT_NEAR(m.p.mitte(), 1.8, 1e-9);
}

// Lengths that allow no right triangle are refused and change nothing.
TEST(RechtwinkligLoesen, UnmoeglicheLaengenAendernNichts)
{
    // Each case breaks one rule of the right triangle: leg ≥ hypotenuse, h > leg, h > c/2 (3 >
    // 2.5), a section ≥ its leg or the hypotenuse, or squares that overflow.
    struct Fall {
        const char* name;
        std::array<double, 8> m;
    };
    const Fall faelle[] = {
        {"leg longer than hypotenuse", {5, 0, 3, 0, 0, 0, 0, 0}},
        {"leg as long as hypotenuse", {0, 4, 4, 0, 0, 0, 0, 0}},
        {"altitude above the leg", {3, 0, 0, 0, 0, 4, 0, 0}},
        {"altitude above half the hypotenuse", {0, 0, 5, 0, 0, 3, 0, 0}},
        {"section longer than the leg", {3, 0, 0, 5, 0, 0, 0, 0}},
        {"section as long as the hypotenuse", {0, 0, 5, 5, 0, 0, 0, 0}},
        {"section b q", {0, 3, 0, 0, 4, 0, 0, 0}},
        {"overflow", {1e200, 1e200, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        Rechtwinkelmasse m = masse(f.m);
        m.alfa = Rechenwert::exakt(7);  // an angle from before stays as well
        EXPECT_FALSE(rechtwinkligLoesen(m)) << f.name;
        EXPECT_EQ(m.a.mitte(), f.m[0]) << f.name;
        EXPECT_EQ(m.b.mitte(), f.m[1]) << f.name;
        EXPECT_EQ(m.c.mitte(), f.m[2]) << f.name;
        EXPECT_EQ(m.p.mitte(), f.m[3]) << f.name;
        EXPECT_EQ(m.h.mitte(), f.m[5]) << f.name;
        EXPECT_EQ(m.alfa.mitte(), 7) << f.name;
    }
}

// The first fitting pair wins; the other values, a negative one too, are
// overwritten.
TEST(RechtwinkligLoesen, ErstesPaarGewinntUndUeberschreibt)
{
    // a and b come first, so c = 99 and the negative h are replaced by 5 and 2.4.
    Rechtwinkelmasse m = masse({3, 4, 99, 0, 0, -2, 0, 0});
    ASSERT_TRUE(rechtwinkligLoesen(m));
    erwarteDreiVierFuenf(m, "a, b first");

    Rechtwinkelmasse n = masse({3, 4, -1, 0, 0, 0, 0, 0});
    // A negative value does not count as given, which leaves two lengths.
    EXPECT_EQ(gegebeneLaengen(n), 2);
    ASSERT_TRUE(rechtwinkligLoesen(n));
    EXPECT_NEAR(n.c.mitte(), 5, 1e-9);
}

TEST(RechtwinkligTabelle, ZeileMitDenSpalten)
{
    // German locale, so decimals use a comma.
    kxtest::LocaleWahl de(kxtest::deutsch());
    Rechtwinkelmasse m = kDreiVierFuenf;
    ASSERT_TRUE(rechtwinkligLoesen(m));
    const QString z = rechtwinkligZeile(m);
    // Six columns of 8 characters, then "36,87   ", then "53,13" padded to 10 characters: 66 in
    // all, with beta starting at index 56.
    EXPECT_EQ(z, QStringLiteral("3,00    4,00    5,00    1,80    3,20    2,40    36,87   53,13     "));
    EXPECT_EQ(z.size(), 66);
    EXPECT_EQ(z.mid(0, 4), "3,00");
    EXPECT_EQ(z.mid(56, 5), "53,13");

    // A value wider than its column is written in fewer digits, with a
    // blank before the next (it was cut to 9 characters and overwritten by
    // the next value: "12345674,00").
    const Rechtwinkelmasse gross = masse({123456789, 4, 0, 0, 0, 0, 0, 0});
    const QStringList g = rechtwinkligZeile(gross).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(g.size(), 8) << rechtwinkligZeile(gross).toStdString();
    EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(g[0], 123456789)) << g[0].toStdString();
    EXPECT_EQ(g[1], QStringLiteral("4,00"));

    // The first column has the room of the others: two equal legs show the
    // same digits.
    Rechtwinkelmasse gleich = masse({987654321, 987654321, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(rechtwinkligLoesen(gleich));
    const QStringList s = rechtwinkligZeile(gleich).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(s.size(), 8) << rechtwinkligZeile(gleich).toStdString();
    EXPECT_EQ(s[0], s[1]);
    EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(s[0], 987654321)) << s[0].toStdString();
    EXPECT_EQ(s[0].size(), 7) << s[0].toStdString();
}

// The drawing starts with a clear entry, and x runs from links = 7 down to rechts = 0. B sits at
// (1,1) and A at (6,1), so c = 5. C sits above the foot of the altitude at x = 1 + p = 2.8, y = 1
// + h = 3.4.
TEST(RechtwinkligZeichnen, DreiVierFuenfImMassstab)
{
    AufzeichnungsCanvas c;
    rechtwinkligZeichnen(c, kDreiVierFuenf);
    ASSERT_FALSE(c.eintraege().empty());
    EXPECT_EQ(c.eintraege().front().art, Art::Loeschen);
    const auto massstab = c.nur(Art::Massstab);
    ASSERT_EQ(massstab.size(), 1u);
    EXPECT_NEAR(massstab[0].massstab.links, 7, 1e-9);
    EXPECT_NEAR(massstab[0].massstab.oben, 4.5, 1e-9);
    EXPECT_NEAR(massstab[0].massstab.rechts, 0, 1e-9);
    EXPECT_NEAR(massstab[0].massstab.unten, 0, 1e-9);

    const auto linien = c.nur(Art::Linie);
    ASSERT_EQ(linien.size(), 5u);
    const auto gleich = [](QPointF p, double x, double y) { return std::abs(p.x() - x) < 1e-9 && std::abs(p.y() - y) < 1e-9; };
    // The bar, the hypotenuse, the legs a and b, the altitude.
    EXPECT_TRUE(gleich(linien[0].a, 0.5, 4) && gleich(linien[0].b, 1.5, 4));
    EXPECT_TRUE(gleich(linien[1].a, 1, 1) && gleich(linien[1].b, 6, 1));
    EXPECT_TRUE(gleich(linien[2].a, 1, 1) && gleich(linien[2].b, 2.8, 3.4));
    EXPECT_TRUE(gleich(linien[3].a, 6, 1) && gleich(linien[3].b, 2.8, 3.4));
    EXPECT_TRUE(gleich(linien[4].a, 2.8, 1) && gleich(linien[4].b, 2.8, 3.4));

    const auto texte = c.nur(Art::Text);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0].text, " 1 cm");
    // Each letter stands 0.3 outside its point along one or both axes, e.g. C at (2.8,3.4) is
    // labelled at (3.1,3.7).
    EXPECT_TRUE(gleich(texte[0].a, 1.5, 4.3));
    EXPECT_EQ(texte[1].text, "B");
    EXPECT_TRUE(gleich(texte[1].a, 0.9, 0.9));
    EXPECT_EQ(texte[2].text, "A");
    EXPECT_TRUE(gleich(texte[2].a, 6.3, 0.9));
    EXPECT_EQ(texte[3].text, "C");
    EXPECT_TRUE(gleich(texte[3].a, 3.1, 3.7));
}

// ---- Arbitrary triangles --------------------------------------------------

namespace {

// Both sides of a comparison become two-decimal text, so the solver is checked as exactly as the
// result is shown.
QString zwei(double v) { return formatMuster(v, "0.00"); }
QString zwei(const Rechenwert& v) { return dreieckText(v).gezeigt; }

} // namespace

TEST(BeliebigLoesen, DieFaelleDerFalltabelle)
{
    // The C locale gives a point in both the pattern and the result text.
    kxtest::LocaleWahl punkt(QLocale::c());
    struct Fall {
        const char* name;
        std::array<double, 6> gegeben;
        std::array<double, 6> erwartet;
    };
    const Fall faelle[] = {
        {"sss right", {3, 4, 5, 0, 0, 0}, {3, 4, 5, 36.87, 53.13, 90}},
        {"sws obtuse alfa", {10, 3, 0, 0, 0, 30}, {10, 3, 7.55, 138.54, 11.46, 30}},
        {"sss obtuse alfa", {10, 3, 8, 0, 0, 0}, {10, 3, 8, 124.23, 14.36, 41.41}},
        {"ssw a b alfa", {5, 3, 0, 60, 0, 0}, {5, 3, 5.77, 60, 31.31, 88.69}},
        {"wsw after completing gamma", {0, 0, 5, 40, 60, 0}, {3.26, 4.40, 5, 40, 60, 80}},
        {"ssw a b beta", {3, 5, 0, 0, 60, 0}, {3, 5, 5.77, 31.31, 60, 88.69}},
        {"ssw a c alfa", {5, 0, 3, 60, 0, 0}, {5, 5.77, 3, 60, 88.69, 31.31}},
        {"ssw a c gamma", {3, 0, 5, 0, 0, 60}, {3, 5.77, 5, 31.31, 88.69, 60}},
        {"ssw b c gamma", {0, 3, 5, 0, 0, 60}, {5.77, 3, 5, 88.69, 31.31, 60}},
        {"ssw b c beta", {0, 5, 3, 0, 60, 0}, {5.77, 5, 3, 88.69, 60, 31.31}},
        {"sws a c beta", {3, 0, 4, 0, 90, 0}, {3, 5, 4, 36.87, 90, 53.13}},
        {"sws b c alfa", {0, 4, 3, 90, 0, 0}, {5, 4, 3, 90, 53.13, 36.87}},
        {"wsw b alfa gamma", {0, 5, 0, 40, 0, 80}, {3.71, 5, 5.69, 40, 60, 80}},
        {"wsw a beta gamma", {5, 0, 0, 0, 60, 80}, {5, 6.74, 7.66, 40, 60, 80}},
        {"sss obtuse gamma", {3, 4, 6, 0, 0, 0}, {3, 4, 6, 26.38, 36.34, 117.28}},
        {"sss right alfa, sine rounded above 1", {25, 24, 7, 0, 0, 0}, {25, 24, 7, 90, 73.74, 16.26}},
        {"sss right alfa, larger sides", {41, 40, 9, 0, 0, 0}, {41, 40, 9, 90, 77.32, 12.68}},
    };
    for (const Fall& f : faelle) {
        // fall says whether the triangle was solved; teile holds all six values when it was.
        const Dreiecksloesung l = beliebigLoesen(teile(f.gegeben));
        ASSERT_EQ(l.fall, Dreiecksfall::Geloest) << f.name;
        const Dreieckteile& t = l.teile;
        const std::array<double, 6>& e = f.erwartet;
        EXPECT_EQ(zwei(t.a), zwei(e[0])) << f.name;
        EXPECT_EQ(zwei(t.b), zwei(e[1])) << f.name;
        EXPECT_EQ(zwei(t.c), zwei(e[2])) << f.name;
        EXPECT_EQ(zwei(t.alfa), zwei(e[3])) << f.name;
        EXPECT_EQ(zwei(t.beta), zwei(e[4])) << f.name;
        EXPECT_EQ(zwei(t.gamma), zwei(e[5])) << f.name;
    }
}

// For 3-4-5: area 6 and perimeter 12. Each altitude is 2·area/side: ha = 12/3 = 4, hb = 12/4 = 3,
// hc = 12/5 = 2.4.
TEST(BeliebigLoesen, FlaecheUmfangUndHoehen)
{
    kxtest::LocaleWahl punkt(QLocale::c());
    const Dreiecksloesung l = beliebigLoesen(teile({3, 4, 5, 0, 0, 0}));
    ASSERT_EQ(l.fall, Dreiecksfall::Geloest);
    EXPECT_EQ(zwei(l.flaeche), "6.00");
    EXPECT_EQ(zwei(l.umfang), "12.00");
    EXPECT_EQ(zwei(l.ha), "4.00");
    EXPECT_EQ(zwei(l.hb), "3.00");
    EXPECT_EQ(zwei(l.hc), "2.40");
}

// Anything other than exactly three positive values gives NichtDreiWerte. Three values that no
// triangle fits give Unloesbar.
TEST(BeliebigLoesen, VerweigerteAufgaben)
{
    struct Fall {
        const char* name;
        std::array<double, 6> gegeben;
        Dreiecksfall fall;
    };
    const Fall faelle[] = {
        {"two values", {3, 4, 0, 0, 0, 0}, Dreiecksfall::NichtDreiWerte},
        {"four values", {3, 4, 5, 30, 0, 0}, Dreiecksfall::NichtDreiWerte},
        {"negative counts as not given", {3, 4, -5, 0, 0, 0}, Dreiecksfall::NichtDreiWerte},
        {"ssw with the angle opposite the shorter side", {3, 5, 0, 30, 0, 0}, Dreiecksfall::Unloesbar},
        {"three angles", {0, 0, 0, 50, 60, 70}, Dreiecksfall::Unloesbar},
        {"two angles above 180", {0, 0, 5, 100, 90, 0}, Dreiecksfall::Unloesbar},
        {"two angles of exactly 180", {0, 0, 5, 100.1, 79.9, 0}, Dreiecksfall::Unloesbar},
        {"two angles above 180 with side b", {0, 5, 0, 120, 0, 70}, Dreiecksfall::Unloesbar},
        {"an angle above 180", {3, 4, 0, 0, 0, 200}, Dreiecksfall::Unloesbar},
        {"an angle of 180", {3, 4, 0, 0, 0, 180}, Dreiecksfall::Unloesbar},
        {"triangle inequality", {1, 2, 5, 0, 0, 0}, Dreiecksfall::Unloesbar},
        {"flat triangle", {1, 2, 3, 0, 0, 0}, Dreiecksfall::Unloesbar},
        {"isosceles with an obtuse base angle", {3, 3, 0, 100, 0, 0}, Dreiecksfall::Unloesbar},
    };
    // The cases cover angle sums of 180 or more, one angle of 180 or more, three angles only, and
    // sides whose sum only reaches the third (1+2=3). They also cover two equal sides, which force
    // the two base angles to be equal, so two angles of 100 are impossible.
    for (const Fall& f : faelle)
        EXPECT_EQ(beliebigLoesen(teile(f.gegeben)).fall, f.fall) << f.name;
}

TEST(BeliebigTabelle, ZeileMitDenSpalten)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    const Dreiecksloesung l = beliebigLoesen(teile({3, 4, 5, 0, 0, 0}));
    // Five columns of 8 characters plus the last value "90,00" make 45 characters, padded with 23
    // blanks to 68.
    const QString z = beliebigZeile(l.teile);
    EXPECT_EQ(z.size(), 68);
    EXPECT_EQ(z, QStringLiteral("3,00    4,00    5,00    36,87   53,13   90,00") + QString(23, QLatin1Char(' ')));
}

// Here the largest measure is c = 5. The width is links − rechts = 9.1 − (−2.1) = 11.2 =
// 1.6·1.4·5, and the height is 8 = 1.6·5.
TEST(BeliebigZeichnen, DreiVierFuenfImMassstab)
{
    AufzeichnungsCanvas c;
    const Dreiecksloesung l = beliebigLoesen(teile({3, 4, 5, 0, 0, 0}));
    beliebigZeichnen(c, l.teile);
    const auto massstab = c.nur(Art::Massstab);
    ASSERT_EQ(massstab.size(), 1u);
    EXPECT_NEAR(massstab[0].massstab.links, 9.1, 1e-6);
    EXPECT_NEAR(massstab[0].massstab.oben, 8, 1e-6);
    EXPECT_NEAR(massstab[0].massstab.rechts, -2.1, 1e-6);
    EXPECT_NEAR(massstab[0].massstab.unten, 0, 1e-6);
    const auto linien = c.nur(Art::Linie);
    // The bar, side c and two sides to C. The start of the third line is not checked.
    ASSERT_EQ(linien.size(), 4u);
    const auto gleich = [](QPointF p, double x, double y) { return std::abs(p.x() - x) < 1e-4 && std::abs(p.y() - y) < 1e-4; };
    EXPECT_TRUE(gleich(linien[0].a, 0.5, 7.5) && gleich(linien[0].b, 1.5, 7.5));
    EXPECT_TRUE(gleich(linien[1].a, 1, 1) && gleich(linien[1].b, 6, 1));
    EXPECT_TRUE(gleich(linien[2].b, 2.8, 3.4));
    EXPECT_TRUE(gleich(linien[3].a, 6, 1) && gleich(linien[3].b, 2.8, 3.4));
    const auto texte = c.nur(Art::Text);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0].text, " 1 cm");
    EXPECT_TRUE(gleich(texte[0].a, 1.5, 7.96));
    EXPECT_EQ(texte[3].text, "C");
    EXPECT_TRUE(gleich(texte[3].a, 3.1, 3.7));
}

// The largest of c, the height of C, a and b sets the scale: an obtuse
// triangle whose C lies beyond A still fits, and so does one whose C lies
// beyond B (an angle of 150 at B put C and its letter past the right edge
// of the picture), at the same scale as any other triangle.
TEST(BeliebigZeichnen, StumpferWinkelPasstInDenMassstab)
{
    const struct {
        std::array<double, 6> gegeben;
        const char* was;
    } faelle[] = {
        {{10, 3, 0, 0, 0, 30}, "alfa obtuse"},
        {{10, 0, 2, 0, 150, 0}, "beta 150"},
        {{10, 0, 1, 0, 170, 0}, "beta 170"},
        {{4, 0, 2, 0, 120, 0}, "beta 120"},
    };
    for (const auto& f : faelle) {
        AufzeichnungsCanvas c;
        const Dreiecksloesung l = beliebigLoesen(teile(f.gegeben));
        ASSERT_EQ(l.fall, Dreiecksfall::Geloest) << f.was;
        beliebigZeichnen(c, l.teile);
        const Massstab m = c.nur(Art::Massstab).at(0).massstab;
        const double a = l.teile.a.mitte(), b = l.teile.b.mitte(), cc = l.teile.c.mitte();
        // M is the largest of c, b·sin(alfa) (the height of C over c), a and b. The picture's
        // width must be 1.6·1.4·M and its height 1.6·M.
        const double M = std::max({cc, b * std::sin(l.teile.alfa.mitte() * 3.141593 / 180), a, b});
        EXPECT_NEAR(m.links - m.rechts, 1.6 * 1.4 * M, 1e-9) << f.was;
        EXPECT_NEAR(m.oben - m.unten, 1.6 * M, 1e-9) << f.was;
        auto drin = [&](QPointF p, const char* teil) {
            EXPECT_LE(p.x(), m.links) << f.was << " " << teil;
            EXPECT_GE(p.x(), m.rechts) << f.was << " " << teil;
            EXPECT_LE(p.y(), m.oben) << f.was << " " << teil;
            EXPECT_GE(p.y(), m.unten) << f.was << " " << teil;
        };
        // Every line end must lie within the scale's bounds. links is the largest x and rechts the
        // smallest.
        for (const auto& e : c.nur(Art::Linie)) {
            drin(e.a, "line");
            drin(e.b, "line");
        }
        // The letters start at their point and run to the right, towards
        // smaller x: a tenth of the width is left for them.
        for (const auto& e : c.nur(Art::Text))
            drin(e.a - QPointF(0.1 * (m.links - m.rechts), 0), qPrintable(e.text));
    }
}

// ---- The right-triangle class ---------------------------------------------

TEST(Rdreieck, LoestAusZweiSeiten)
{
    // From a = 12 and b = 18: c = √(144 + 324) = √468.
    rdreieck d;
    d.seitea(12);
    d.seiteb(18);
    EXPECT_TRUE(d.berechnen());
    EXPECT_DOUBLE_EQ(d.seitec().mitte(), std::sqrt(468.0));
    // The plain form holds the digits of the root, no digit beyond.
    EXPECT_NEAR(zahlLesenPunkt(ergebnisText(d.seitec(), Ergebnismuster::schlicht()).gezeigt), std::sqrt(468.0), 1e-13);

    // A second call works on the completed values and keeps them.
    rdreieck e;
    e.seitea(3);
    e.seiteb(4);
    ASSERT_TRUE(e.berechnen());
    // After the first call all values are given. The second call must reproduce the same c, h and
    // alfa from them.
    const Rechtwinkelmasse vorher = e.werte();
    ASSERT_TRUE(e.berechnen());
    EXPECT_DOUBLE_EQ(e.seitec().mitte(), 5);
    EXPECT_DOUBLE_EQ(e.werte().h.mitte(), vorher.h.mitte());
    EXPECT_DOUBLE_EQ(e.werte().alfa.mitte(), vorher.alfa.mitte());

    // From a = 3 and c = 5, the class finds b = 4 and the rest of the 3-4-5 triangle.
    rdreieck f;
    f.seitea(3);
    f.seitec(5);
    ASSERT_TRUE(f.berechnen());
    erwarteDreiVierFuenf(f.werte(), "seitea 3, seitec 5");
    EXPECT_DOUBLE_EQ(f.seiteb().mitte(), 4);
}

TEST(Rdreieck, OhneLoesungBleibtAllesStehen)
{
    // A single side cannot be solved: berechnen fails and the unset sides stay 0.
    rdreieck nurC;
    nurC.seitec(5);
    EXPECT_FALSE(nurC.berechnen());
    EXPECT_EQ(nurC.seitea().mitte(), 0);
    EXPECT_EQ(nurC.seiteb().mitte(), 0);
    EXPECT_EQ(nurC.seitec().mitte(), 5);

    // A leg longer than the hypotenuse fails, and every value, the unset angle included, stays as
    // it was.
    rdreieck falsch;
    falsch.seitea(5);
    falsch.seitec(3);
    EXPECT_FALSE(falsch.berechnen());
    EXPECT_EQ(falsch.seitea().mitte(), 5);
    EXPECT_EQ(falsch.seiteb().mitte(), 0);
    EXPECT_EQ(falsch.seitec().mitte(), 3);
    EXPECT_EQ(falsch.werte().alfa.mitte(), 0);
}

TEST(Rdreieck, TabellenzeileWieImFenster)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    rdreieck d;
    d.seitea(3);
    d.seiteb(4);
    ASSERT_TRUE(d.berechnen());
    // The class's row is the free function's row for its values.
    EXPECT_EQ(d.tabellenzeile(), rechtwinkligZeile(d.werte()));
    EXPECT_TRUE(d.tabellenzeile().startsWith(QStringLiteral("3,00    4,00    5,00")));
}
