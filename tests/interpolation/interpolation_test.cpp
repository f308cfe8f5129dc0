// The interpolation engine: formulas and coefficient lists, the sorting of
// the caller's values, and what it draws on a sheet and on the printer.
#include "statistik_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "common/Cp1252.h"
#include "curves/Interpolation.h"
#include "render/Ausgabeziele.h"
#include "term/TermAuswerten.h"

#include <cmath>
#include <map>

using namespace kx;
using namespace kxtest;

namespace {

const QColor magenta(255, 0, 255);
const QColor blau(0, 0, 255);

// The value of a formula text (as the input bar or Text3 holds it) at x.
double formelWert(const QString& formel, double x)
{
    std::string t = toCp1252(formel);
    TermNormieren(t);
    double v = x;
    const double y = TermAuswerten(t, v, VorbereitenAuswerten);
    EXPECT_EQ(termZustand().fehlerFlag, 0) << formel.toStdString();
    return y;
}

class Interpolation : public StatistikTest {};

TEST_F(Interpolation, NewtonListetKoeffizientenUndSchreibtFormel)
{
    LocaleWahl de(deutsch());
    std::vector<double> xs{2, 1, 0}, ys{7, 3, 1};   // clicked from right to left
    const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, xs, ys, "NEWTON", 3, 0);
    EXPECT_EQ(t.koeffizienten, (QStringList{"a(0) = 1,00000000", "a(1) = 1,00000000", "a(2) = 1,00000000"}));
    EXPECT_EQ(t.angezeigt, 2);
    EXPECT_EQ(t.formel, "1.00000000x^2+1.00000000x+1.00000000");
    EXPECT_EQ(xs, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(ys, (std::vector<double>{1, 3, 7}));
}

// The Newton coefficients are computed from the typed points with their
// rounding: a coefficient the points make 0 (three points on a line, a
// parabola through the origin) is listed as 0, never as -0 or as a leftover.
// The expected lists are the exact coefficients, in hundredths, with eight
// decimals.
TEST_F(Interpolation, NewtonKoeffizientenDerPunkteOhneReste)
{
    const struct {
        std::vector<double> xs, ys;
        std::vector<int> hundertstel; // the coefficients of x^2, x, 1
    } faelle[] = {
        {{1, 2, 3}, {0.3, 0.5, 0.7}, {0, 20, 10}},
        {{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, {0, 100, 0}},
        {{1, 2, 3}, {0.1, 0.3, 0.6}, {5, 5, 0}},
        {{0.5, 1.5, 2.5}, {0.7, 0.7, 0.7}, {0, 0, 70}},
    };
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    unterJederEinstellung([&] {
        for (const auto& fall : faelle) {
            std::vector<double> xs = fall.xs, ys = fall.ys;
            const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, xs, ys, "NEWTON", 3, 0);
            QStringList erwartet;
            for (size_t i = 0; i < 3; ++i) {
                const int h = fall.hundertstel[i];
                erwartet << QStringLiteral("a(") + QString::number(i) + QStringLiteral(") = ")
                                + QString::number(h / 100) + QLocale().decimalPoint()
                                + QString::number(h % 100).rightJustified(2, QLatin1Char('0'))
                                + QStringLiteral("000000");
            }
            EXPECT_EQ(t.koeffizienten, erwartet);
        }
    });
}

TEST_F(Interpolation, GeradeMitSechsStellenUndLesbarerFormel)
{
    LocaleWahl de(deutsch());
    struct Fall {
        std::vector<double> x, y;
        QString m, n;
    };
    const Fall faelle[] = {
        {{0, 1, 2}, {0, 1, 2}, "m = 1,000000", "n = 0,000000"},
        {{0, 1, 2}, {-1, 1, 3}, "m = 2,000000", "n = -1,000000"},
        {{0, 2, 4}, {5, 6, 7}, "m = 0,500000", "n = 5,000000"},
        {{3, 3}, {1, 5}, "m = 0,000000", "n = 3,000000"},   // all x equal: y = mean
    };
    for (Fall f : faelle) {
        const int n = int(f.x.size());
        const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, f.x, f.y, "GERADE", n, 0);
        EXPECT_EQ(t.koeffizienten, (QStringList{f.m, f.n}));
        EXPECT_EQ(t.angezeigt, 1);
        ASSERT_TRUE(t.formel.startsWith(" y = "));
        const Gerade g = ausgleichsgerade(f.x, f.y, n);
        for (double x : {-2.0, 0.0, 1.5})
            EXPECT_NEAR(formelWert(t.formel, x), g.m * x + g.n, 1e-6) << t.formel.toStdString();
    }
    std::vector<double> x{0, 1, 2}, y{0, 1, 2};
    EXPECT_EQ(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "GERADE", 3, 0).formel, " y = 1,000000x +0,000000");
}

TEST(Ausgleichsgerade, ExaktAuchFernVomUrsprung)
{
    // Points on a line whose x (or y) lie far from 0: the slope must not be
    // lost in the rounding of large sums.
    struct Fall {
        double xVersatz, yVersatz;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1e8, 0}, Fall{1e9, 0}, Fall{-3e10, 0}, Fall{1e8, 5e8}}) {
        std::vector<double> x, y;
        for (double v : {1.0, 2.0, 3.0, 5.0}) {
            x.push_back(f.xVersatz + v);
            y.push_back(f.yVersatz + 2 * v);
        }
        const Gerade g = ausgleichsgerade(x, y, 4);
        EXPECT_NEAR(g.m, 2, 1e-6) << f.xVersatz;
        EXPECT_NEAR(g.m * x[2] + g.n, y[2], 1e-6 * std::max(1.0, std::fabs(f.yVersatz))) << f.xVersatz;
    }
}

// Values so large that their products or squares lie beyond the range of
// numbers (x and y around 1E200): the sums overflowed and the line came out
// flat at the mean of y, so (1E200, 3E200), (2E200, 6E200) gave y = 4.5E200.
TEST(Ausgleichsgerade, GrosseWerteBehaltenIhreSteigung)
{
    struct Fall {
        std::vector<double> x, y;
        double m, n;
    };
    const Fall faelle[] = {
        {{1e200, 2e200, 4e200}, {3e200, 6e200, 12e200}, 3, 0},
        {{1e300, 2e300, 3e300}, {1, 2, 3}, 1e-300, 0},
        {{-1e308, 1e308}, {-1e308, 1e308}, 1, 0},
        {{1e308, 1e308, 1e308}, {1, 2, 3}, 0, 2},   // all x equal: y = mean
        {{1, 2, 3}, {1e308, 1.5e308, 1e308}, 0, 3.5 / 3 * 1e308},
    };
    for (const Fall& f : faelle) {
        const Gerade g = ausgleichsgerade(f.x, f.y, int(f.x.size()));
        EXPECT_NEAR(g.m, f.m, 1e-12 * std::fabs(f.m)) << f.x[0] << " " << f.y[0];
        EXPECT_NEAR(g.n, f.n, 1e-12 * std::max(std::fabs(f.n), f.y[0])) << f.x[0] << " " << f.y[0];
    }
}

TEST_F(Interpolation, NumerischeVariantenSchreibenNurDieFormel)
{
    LocaleWahl de(deutsch());
    std::vector<double> x{2, 0, 1}, y{4, 0, 1};
    const Interpolationstext n = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, "NEWTONNUM", 3, 0);
    EXPECT_TRUE(n.koeffizienten.isEmpty());
    EXPECT_EQ(n.formel, " y = 1.00000000x^2+0.00000000x+0.00000000");
    EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
    const Interpolationstext g = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, "GERADENUM", 3, 0);
    EXPECT_TRUE(g.koeffizienten.isEmpty());
    EXPECT_EQ(g.formel, " y = 2,00000000x -0,33333333");
}

// Values over the years 2000 to 2004: the polynomial's coefficients reach
// 6.7E12 while its values are single digits, so eight decimals lost them
// and "&f(x) =" at 2000 gave -53355 instead of 5. Such a formula carries all
// digits of its coefficients and gives the values back; where eight
// decimals are enough they stay.
TEST_F(Interpolation, NewtonFormelTrifftDieWerteAuchFernVomUrsprung)
{
    LocaleWahl de(deutsch());
    struct Fall {
        std::vector<double> x, y;
        double toleranz;
    };
    const Fall faelle[] = {
        {{2000, 2001, 2002, 2003, 2004}, {5, 7, 6, 8, 9}, 0.01},
        {{1000, 1010, 1030}, {1, 4, 2}, 1e-6},
        {{0, 5, 10, 15, 20, 25}, {0, 1, 3, 2, 5, 4}, 1e-4},
        {{0, 1, 3}, {0, 1, 2}, 1e-7},
        // Twenty points on the line y = 1 + x: the coefficients of the high
        // powers are rounding noise that cancels only with all its digits
        // (with eight decimals the formula missed the last values).
        {{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9},
         {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9},
         1e-6},
    };
    for (const Fall& f : faelle) {
        for (const char* methode : {"NEWTON", "NEWTONNUM"}) {
            std::vector<double> x = f.x, y = f.y;
            const Interpolationstext t =
                InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, methode, int(x.size()), 0);
            for (size_t i = 0; i < x.size(); ++i)
                EXPECT_NEAR(formelWert(t.formel, x[i]), y[i], f.toleranz) << methode << " " << t.formel.toStdString();
        }
    }
    // Eight decimals are enough here, and are kept.
    std::vector<double> x{0, 1, 3}, y{0, 1, 2};
    EXPECT_EQ(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, "NEWTONNUM", 3, 0).formel,
              " y = -0.16666667x^2+1.16666667x+0.00000000");
}

TEST_F(Interpolation, MehrAlsEinundzwanzigPunkteGebenDieGanzeFormel)
{
    std::vector<double> x, y;
    for (int i = 0; i < 25; ++i) {
        x.push_back(i * 0.1);
        y.push_back(1 + i * 0.1);   // on the line y = 1 + x
    }
    const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "NEWTON", 25, 0);
    EXPECT_EQ(t.koeffizienten.size(), 25);
    EXPECT_TRUE(t.formel.contains("x^24")) << t.formel.toStdString();
    EXPECT_EQ(t.formel.count("x"), 24);
    EXPECT_TRUE(t.formel.endsWith("1.00000000x+1.00000000")) << t.formel.toStdString();
}

// Two points with the same x: with different y no polynomial or spline
// passes through both (the divided differences gave a curve that missed the
// points, under a formula as if it were theirs); only the marks are drawn
// and no text is made. A point that repeats another counts once.
TEST_F(Interpolation, GleicheXBeiNewtonUndSpline)
{
    aufzeichnen(1);
    struct Fall {
        const char* methode;
        std::vector<double> x, y;
        bool moeglich;
        const char* formel;   // nullptr: any formula
    };
    const char* parabel = "1.00000000x^2+1.00000000x+1.00000000";
    const Fall faelle[] = {
        {"NEWTON", {1, 1, 2}, {1, 2, 3}, false, ""},
        {"NEWTONNUM", {2, 1, 1}, {3, 1, 2}, false, ""},
        {"SPLINE", {0, 1, 1, 2}, {0, 1, 2, 0}, false, ""},
        {"SPLINE", {0, 1, 2, 3, 3}, {0, 1, 2, 3, 0}, false, ""},
        {"GERADE", {1, 1, 2}, {1, 2, 3}, true, nullptr},
        {"SPLINE", {1, 1}, {1, 2}, true, nullptr},   // two points: the line
        {"NEWTON", {0, 1, 1, 2}, {1, 3, 3, 7}, true, parabel},
        {"SPLINE", {2, 0, 0, 1}, {7, 1, 1, 3}, true, parabel},   // three points left: the parabola
    };
    for (Fall f : faelle) {
        const int n = int(f.x.size());
        const std::string name = std::string(f.methode) + " " + std::to_string(n);
        EXPECT_EQ(kurveMoeglich(f.methode, f.x, f.y, n), f.moeglich) << name;
        aufzeichnung.leeren();
        const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, f.x, f.y, f.methode, n, 0);
        EXPECT_EQ(t.gleichesX, !f.moeglich) << name;
        if (f.formel)
            EXPECT_EQ(t.formel, QString::fromLatin1(f.formel)) << name;
        else
            EXPECT_FALSE(t.formel.isEmpty()) << name;
        EXPECT_EQ(linien(magenta).empty() && linien(blau).empty(), !f.moeglich) << name;
        EXPECT_EQ(linien(QColor(0, 0, 0)).size(), 2u * size_t(n)) << name;
    }
    // Four points with one repeated: the spline of the three others passes
    // through each of them.
    aufzeichnung.leeren();
    std::vector<double> x{0, 1, 1, 2, 3}, y{0, 1, 1, -1, 2};
    EXPECT_EQ(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", 5, 0).formel, " Spline - Interpolation");
    std::vector<AufzeichnungsCanvas::Eintrag> kurve = linien(magenta);
    for (const auto& e : linien(blau))
        kurve.push_back(e);
    for (size_t i = 0; i < x.size(); ++i) {
        const double px = 380 + 30 * x[i], py = 240 - 30 * y[i];
        bool getroffen = false;
        for (const auto& e : kurve)
            getroffen = getroffen || (std::fabs(e.b.x() - px) <= 1 && std::fabs(e.b.y() - py) <= 2);
        EXPECT_TRUE(getroffen) << "point " << i;
    }
}

TEST_F(Interpolation, WiedergabeUndFremdeZieleSchreibenKeinenText)
{
    aufzeichnen(1);
    std::vector<double> x{0, 1, 2}, y{1, 3, 7};
    for (const char* m : {"GERADE", "NEWTON", "SPLINE"}) {
        EXPECT_TRUE(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, m, 3, 1).formel.isEmpty()) << m;
        EXPECT_TRUE(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 7, x, y, m, 3, 0).formel.isEmpty()) << m;
    }
    // Target 0 (the numeric window) draws nothing.
    aufzeichnung.leeren();
    InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, y, "NEWTON", 3, 0);
    EXPECT_TRUE(aufzeichnung.eintraege().empty());
}

TEST_F(Interpolation, MarkenUndKurveAufDemBlatt)
{
    aufzeichnen(1);
    std::vector<double> x{1, -1}, y{1, -1};
    InterpolationZeichnen(1, 2, 0, 0, 0, 0, 1, x, y, "GERADE", 2, 1);
    // The crosses, at the doubled height of ratio 2.
    const auto marken = linien(QColor(0, 0, 0));
    ASSERT_EQ(marken.size(), 4u);
    EXPECT_EQ(marken[0].a, QPointF(407, 177));
    EXPECT_EQ(marken[0].b, QPointF(413, 183));
    // y = 2x (ratio 2): magenta between the points, blue outside.
    const auto innen = linien(magenta), aussen = linien(blau);
    ASSERT_FALSE(innen.empty());
    ASSERT_FALSE(aussen.empty());
    for (const auto& e : innen) {
        EXPECT_GE(e.b.x(), 350);
        EXPECT_LE(e.b.x(), 410);
        EXPECT_NEAR(e.b.y(), 240 - 2 * (e.b.x() - 380), 1.01);
    }
    for (const auto& e : aussen)
        EXPECT_TRUE(e.b.x() < 351 || e.b.x() > 409) << e.b.x();
}

TEST_F(Interpolation, SplineNachAnzahlDerPunkte)
{
    LocaleWahl de(deutsch());
    aufzeichnen(1);
    // Two points: the line, its formula without a coefficient list.
    std::vector<double> x{0, 1}, y{0, 2};
    Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", 2, 0);
    EXPECT_EQ(t.formel, " y = 2,000000x +0,000000");
    EXPECT_TRUE(t.koeffizienten.isEmpty());
    // Three points: the parabola as by Newton.
    x = {0, 1, 2};
    y = {1, 3, 7};
    t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", 3, 0);
    EXPECT_EQ(t.formel, "1.00000000x^2+1.00000000x+1.00000000");
    EXPECT_EQ(t.koeffizienten.size(), 3);
    // Four points: the spline passes through each point.
    aufzeichnung.leeren();
    x = {3, 1, 2, 4};
    y = {0, 1, -1, 2};
    t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", 4, 0);
    EXPECT_EQ(t.formel, " Spline - Interpolation");
    EXPECT_TRUE(t.koeffizienten.isEmpty());
    std::vector<AufzeichnungsCanvas::Eintrag> kurve = linien(magenta);
    for (const auto& e : linien(blau))
        kurve.push_back(e);
    for (int i = 0; i < 4; ++i) {
        const double px = 380 + 30 * x[size_t(i)], py = 240 - 30 * y[size_t(i)];
        bool getroffen = false;
        for (const auto& e : kurve)
            getroffen = getroffen || (std::fabs(e.b.x() - px) <= 1 && std::fabs(e.b.y() - py) <= 2);
        EXPECT_TRUE(getroffen) << "point " << i;
    }
}

// Nodes at -1 and 1 (x² the same at both ends of a piece): the parabola
// took the curvature of the one before and met its neighbour at -1 with a
// corner (slope -2.5 coming in, 4 going on). The spline has no corner at any
// node, whether or not two nodes lie symmetric about the y axis.
TEST_F(Interpolation, SplineOhneKnickAnDenKnoten)
{
    const std::vector<std::vector<double>> faelle[] = {
        {{-3, -2, -1, 1, 2}, {0, 2, 1, 3, 1}},
        {{-5, -4, -2, 2, 3}, {1, -1, 2, 0, 1}},
        {{-3, -1, 0, 1, 2}, {2, 0, 1, -1, 1}},
    };
    for (const auto& fall : faelle) {
        aufzeichnung.leeren();
        aufzeichnen(1);
        std::vector<double> x = fall[0], y = fall[1];
        InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", int(x.size()), 1);
        // The row of the curve at each pixel column it reaches.
        std::map<int, double> zeile;
        for (const QColor& f : {magenta, blau})
            for (const auto& e : linien(f))
                zeile[int(e.b.x())] = e.b.y();
        for (size_t k = 1; k + 1 < fall[0].size(); ++k) {
            const int c = int(380 + 30 * fall[0][k]);
            ASSERT_TRUE(zeile.count(c - 3) && zeile.count(c) && zeile.count(c + 3)) << fall[0][k];
            const double links = zeile[c] - zeile[c - 3], rechts = zeile[c + 3] - zeile[c];
            EXPECT_NEAR(links, rechts, 2.5) << "node " << fall[0][k];
        }
    }
}

TEST_F(Interpolation, DruckerMitFeinemRasterUndFesterSeiteDanach)
{
    aufzeichnen(7);
    std::vector<double> x{0, 2}, y{0, 2};
    InterpolationZeichnen(1, 1, 0, 0, 0, 0, 7, x, y, "GERADE", 2, 1);
    const auto massstaebe = aufzeichnung.nur(AufzeichnungsCanvas::Art::Massstab);
    ASSERT_EQ(massstaebe.size(), 2u);
    EXPECT_NEAR(massstaebe[0].massstab.links, 15 * 125, 1e-9);   // no margins, scale 1
    EXPECT_EQ(massstaebe[1].massstab.links, 65);
    // Marks on the 15-times finer grid with pen width 2, the line with 3.
    const auto marken = linien(QColor(0, 0, 0));
    ASSERT_EQ(marken.size(), 4u);
    EXPECT_EQ(marken[0].a, QPointF(15 * 377, 15 * 237));
    EXPECT_EQ(marken[0].strichbreite, 2);
    const auto kurve = linien(magenta);
    ASSERT_FALSE(kurve.empty());
    for (const auto& e : kurve) {
        EXPECT_EQ(e.strichbreite, 3);
        EXPECT_GT(e.a.y(), 15 * 30);
        EXPECT_LT(e.a.y(), 15 * 450);
    }
}

TEST_F(Interpolation, KurveJenseitsDesZahlbereichsWirdAbgewiesen)
{
    // Values at the edge of the range a ten-billionth apart: the line's
    // slope, the divided differences and the spline's parabolas pass the
    // range. Each kind refuses its curve (the marks stay) instead of drawing
    // and writing a 0 in place of the number.
    const std::vector<double> xs{0, 1e-10, 2e-10, 3e-10}, ys{1e308, -1e308, 1e308, -1e308};
    const QColor kreuz(0, 0, 0);
    for (const char* methode : {"GERADE", "GERADENUM", "NEWTON", "NEWTONNUM", "SPLINE"}) {
        aufzeichnung.leeren();
        aufzeichnen(1);
        std::vector<double> x = xs, y = ys;
        const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, methode, 4, 0);
        EXPECT_TRUE(t.ueberlauf) << methode;
        EXPECT_TRUE(t.formel.isEmpty()) << methode << ": " << t.formel.toStdString();
        EXPECT_TRUE(t.koeffizienten.isEmpty()) << methode;
        EXPECT_FALSE(kurveEndlich(methode, xs, ys, 4)) << methode;
        const auto alle = aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie);
        EXPECT_EQ(alle.size(), linien(kreuz).size()) << methode << ": only the crosses are drawn";
        // The same points far closer to 0 in y have a curve.
        std::vector<double> klein = ys;
        for (double& v : klein)
            v *= 1e-40;
        x = xs;
        EXPECT_TRUE(kurveEndlich(methode, x, klein, 4)) << methode;
        EXPECT_FALSE(InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, x, klein, methode, 4, 0).ueberlauf) << methode;
    }
}

TEST_F(Interpolation, FerneUndKaputtePunkteHaltenNichtAuf)
{
    aufzeichnen(1);
    std::vector<double> x{-1e300, 0, 1, 1e300}, y{1, 2, 3, 4};
    InterpolationZeichnen(1, 1, 0, 0, 0, 0, 1, x, y, "SPLINE", 4, 1);
    x = {0, 1e-300, 2e-300, 3};
    y = {1e300, -1e300, 1e300, 0};
    InterpolationZeichnen(0, 0, 1e9, 0, 1000000, 5, 1, x, y, "NEWTON", 4, 1);
    SUCCEED();
}

} // namespace
