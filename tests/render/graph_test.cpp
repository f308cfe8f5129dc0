#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "term/Termlaeufe.h"
#include "render/Koordinatensystem.h"
#include "render/Kurve.h"
#include "render/Renderterm.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

class Graph : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        shellZustand().farbeAbleitung1 = {0, 128, 0};
        shellZustand().farbeAbleitung2 = {128, 0, 128};
        renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    std::vector<AufzeichnungsCanvas::Eintrag> graph(std::string term, double s = 1, double ox = 0, double oy = 0,
                                                    Zeichenziel z = ziel::blatt1, AufzeichnungsCanvas* c = nullptr)
    {
        c = c ? c : &blatt;
        c->leeren();
        GraphZeichnen(term, s, 1, ox, oy, -2, 2, 0, 0, z, 255, 0, 0);
        return c->nur(Art::Linie);
    }
    std::vector<AufzeichnungsCanvas::Eintrag> ableitung(std::string term, double s, int stufe = 1)
    {
        blatt.leeren();
        if (stufe == 1)
            AbleitungZeichnen(term, s, 1, 0, 0, -2, 2, 0, 0, ziel::blatt1);
        else
            ZweiteAbleitungZeichnen(term, s, 1, 0, 0, -2, 2, 0, 0, ziel::blatt1, 1, 2, 3);
        return blatt.nur(Art::Linie);
    }

    AufzeichnungsCanvas blatt;
};

std::string platzhalter(int i) { return std::string(1, char(210 + i)); }

} // namespace

TEST(Kurvenspalten, ZaehlungUndBereich)
{
    const Spalten standard = kurvenSpalten(1, 0, 0, std::nullopt);
    EXPECT_EQ(standard.letzte + 1, 481);
    EXPECT_DOUBLE_EQ(standard.x(0), -8);
    EXPECT_NEAR(standard.x(standard.letzte), 8, 1e-12);
    EXPECT_EQ(kurvenSpalten(1, 0, 1, std::nullopt).letzte + 1, 541);
    EXPECT_DOUBLE_EQ(kurvenSpalten(0.5, 2, 0, std::nullopt).x(0), -5);
    EXPECT_EQ(kurvenSpalten(0.1, 0, 0, std::nullopt).letzte + 1, 481); // no lost column to rounding

    EXPECT_EQ(kurvenSpalten(1, 0, 0, std::make_pair(-2.0, 2.0)).letzte + 1, 121);
    EXPECT_EQ(kurvenSpalten(1, 0, 0, std::make_pair(2.0, -2.0)).letzte, -1);
    EXPECT_EQ(kurvenSpalten(1, 0, 0, std::make_pair(std::nan(""), 2.0)).letzte, -1);
    EXPECT_EQ(kurvenSpalten(0, 0, 0, std::nullopt).letzte + 1, 481); // scale 0 counts as 1
}

TEST(Kurvenspalten, Rahmenschnitt)
{
    const Kurvenregeln& r = kurvenregeln(Kurvenart::Graph, Zielart::TeX);
    // Leaving upward: cut on the top line, an exit.
    auto k = rahmenSchneiden(r, {200, 41}, {201, 21}, 0);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->austritt);
    EXPECT_DOUBLE_EQ(k->bis.y(), 31);
    EXPECT_DOUBLE_EQ(k->bis.x(), 200.5);
    // Entering from below.
    k = rahmenSchneiden(r, {200, 459}, {201, 439}, 0);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->eintritt);
    EXPECT_EQ(k->von, QPointF(200.5, 449));
    // Wholly outside: dropped.
    EXPECT_FALSE(rahmenSchneiden(r, {200, 10}, {201, 12}, 0));
    EXPECT_FALSE(rahmenSchneiden(r, {200, 455}, {201, 460}, 0));
    // The SVG polyline lets a start lie up to 20 pixels above the band.
    const Kurvenregeln& svg = kurvenregeln(Kurvenart::Graph, Zielart::Svg);
    EXPECT_TRUE(rahmenSchneiden(svg, {200, 15}, {201, 30.5}, 0));
    EXPECT_FALSE(rahmenSchneiden(r, {200, 15}, {201, 30.5}, 0));
}

// The short way of the first derivative's picture mapping gives exactly the
// general mapping's pixels, signs of zero included, and refuses the same
// points: negative fractions, -0, whole numbers, the edge of the usable
// range, values beyond it and values that are not numbers.
TEST(Kurvenspalten, GanzzahligeAbbildungWieDieAllgemeine)
{
    const Kurvenregeln& r = kurvenregeln(Kurvenart::Ableitung1, Zielart::Bild);
    const Kurvenabbildung a(r, 1, 0, 0);
    ASSERT_TRUE(a.ganzSchlicht());
    EXPECT_FALSE(Kurvenabbildung(r, 2, 0, 0).ganzSchlicht());
    EXPECT_FALSE(Kurvenabbildung(r, 1, 1, 0).ganzSchlicht());
    const double inf = std::numeric_limits<double>::infinity();
    const double werte[] = {0, -0.0, 0.3, -0.3, -12.6833333333, -12.68333333333333, -12.67, 7.99, -8,
                            8.0 / 3, -1.0 / 30, 333333, -333346, 333346.7, 1e9, -1e9, inf, -inf, NAN};
    for (double x : werte)
        for (double y : werte) {
            double gx = 1, gy = 1, ax = 2, ay = 2;
            const bool allgemein = a.abbilden<false>(x, y, gx, gy);
            ASSERT_EQ(a.abbildenGanz(x, y, ax, ay), allgemein) << x << " " << y;
            if (!allgemein)
                continue;
            EXPECT_EQ(std::bit_cast<quint64>(ax), std::bit_cast<quint64>(gx)) << x;
            EXPECT_EQ(std::bit_cast<quint64>(ay), std::bit_cast<quint64>(gy)) << y;
        }
}

TEST_F(Graph, LeererTermIstDieXAchse)
{
    const auto l = graph("");
    ASSERT_EQ(l.size(), 480u);
    for (const auto& e : l) {
        EXPECT_EQ(e.a.y(), 240);
        EXPECT_EQ(e.b.y(), 240);
        EXPECT_EQ(e.farbe, QColor(255, 0, 0));
    }
    // One pixel right of the mapping: columns 140..620 become 141..621.
    EXPECT_NEAR(l.front().a.x(), 141, 1e-9);
    EXPECT_NEAR(l.back().b.x(), 621, 1e-9);
}

TEST_F(Graph, PolWirdNichtUeberbrueckt)
{
    const auto l = graph("1/x");
    ASSERT_GT(l.size(), 400u);
    for (const auto& e : l)
        EXPECT_EQ(e.a.y() < 240, e.b.y() < 240) << e.a.x() << " " << e.a.y() << " -> " << e.b.x() << " " << e.b.y();
    // Near the pole the branches are cut off instead of drawn as a wall.
    for (const auto& e : l)
        EXPECT_LT(std::fabs(e.b.y() - e.a.y()), 400);
}

TEST_F(Graph, LueckeWoDerTermNichtDefiniertIst)
{
    const auto l = graph("sqr(x^2-1)");
    bool links = false, rechts = false;
    for (const auto& e : l) {
        // x in (-1, 1) is pixels (350, 410), drawn one pixel right.
        EXPECT_FALSE(e.a.x() > 351.5 && e.a.x() < 410.5) << e.a.x();
        EXPECT_FALSE(e.b.x() > 351.5 && e.b.x() < 410.5) << e.b.x();
        links |= e.b.x() < 351.5;
        rechts |= e.a.x() > 410.5;
    }
    EXPECT_TRUE(links && rechts);
}

TEST_F(Graph, UrsprungUndMassstab)
{
    // y = x with s = 2 and origin (1, -1): the value 0 lies at pixel (410, 270).
    const auto l = graph("x", 2, 1, -1);
    bool getroffen = false;
    for (const auto& e : l)
        if (std::fabs(e.a.x() - 411) < 1e-6) {
            EXPECT_NEAR(e.a.y(), 270, 1e-6);
            getroffen = true;
        }
    EXPECT_TRUE(getroffen);
}

TEST_F(Graph, DefinitionsbereichNurBeiOffenemFenster)
{
    renderZustand().fensterOffen = [](std::string_view m) { return m == "DB"; };
    auto l = graph("x");
    ASSERT_EQ(l.size(), 120u);
    EXPECT_NEAR(l.front().a.x(), 321, 1e-9);
    EXPECT_NEAR(l.back().b.x(), 441, 1e-9);

    // A huge range is not walked column by column beyond the frame.
    std::string t = "x";
    blatt.leeren();
    GraphZeichnen(t, 1, 1, 0, 0, -1e12, 1e12, 0, 0, ziel::blatt1, 0, 0, 0);
    EXPECT_LT(blatt.nur(Art::Linie).size(), 5000u);
}

TEST_F(Graph, RiesigeWerteErreichenKeinePixel)
{
    BildCanvas bild(QSize(511, 421));
    bild.massstabSetzen(bildMassstab(0, 0));
    renderZustand().ziele.anmelden(ziel::blatt2, &bild);
    std::string t = "10^(100*x)";
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::blatt2, 0, 0, 0);
    const auto l = graph("10^(100*x)");
    for (const auto& e : l) {
        EXPECT_TRUE(std::isfinite(e.a.y()) && std::isfinite(e.b.y()));
        EXPECT_LE(std::fabs(e.b.y()), pixelGrenze);
    }
}

TEST_F(Graph, ZieleOhneGraph)
{
    AufzeichnungsCanvas trig;
    renderZustand().ziele.anmelden(ziel::trigAnimation, &trig);
    std::string t = "x";
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::trigAnimation, 0, 0, 0);
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::blatt3, 0, 0, 0); // not open
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0);
    EXPECT_TRUE(trig.eintraege().empty());

    AufzeichnungsCanvas animation;
    renderZustand().ziele.anmelden(ziel::ableitungsAnimation, &animation);
    t = "x^2";
    AbleitungZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::ableitungsAnimation);
    ZweiteAbleitungZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::ableitungsAnimation, 0, 0, 0);
    EXPECT_TRUE(animation.eintraege().empty());
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::ableitungsAnimation, 0, 0, 0);
    EXPECT_FALSE(animation.eintraege().empty());
}

TEST_F(Graph, DruckerSeiteInFuenfzehntelPixeln)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    renderZustand().druck = {1, 1, 2, 1.5};
    const auto l = graph("x^2", 1, 0, 0, ziel::drucker, &drucker);
    const auto m = drucker.nur(Art::Massstab);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_DOUBLE_EQ(m[0].massstab.links, 15 * 65.0);
    EXPECT_DOUBLE_EQ(m[0].massstab.oben, 15 * -15.0);
    EXPECT_DOUBLE_EQ(m[0].massstab.rechts, 15 * 695.0);
    EXPECT_NEAR(m[0].massstab.unten, 15 * 876.0, 1e-9);
    // Afterwards the printer is back in the fixed mapping.
    EXPECT_EQ(m[1].massstab.links, 65);
    EXPECT_NEAR(m[1].massstab.unten, 876, 1e-9);

    // The parabola leaves the frame: every printed line lies inside the band,
    // cut at the top line 15 * 31.
    ASSERT_FALSE(l.empty());
    bool amRand = false;
    for (const auto& e : l) {
        EXPECT_GT(e.a.y(), 15 * 30.0);
        EXPECT_GT(e.b.y(), 15 * 30.0);
        EXPECT_LT(e.b.y(), 15 * 450.0);
        amRand |= e.a.y() == 15 * 31.0 || e.b.y() == 15 * 31.0;
    }
    EXPECT_TRUE(amRand);
    // The vertex: x = 0 at 15 * 380 + 1, y = 0 at 15 * 240.
    bool scheitel = false;
    for (const auto& e : l)
        scheitel |= e.b == QPointF(5701, 3600);
    EXPECT_TRUE(scheitel);
}

TEST_F(Graph, ErsteAbleitungVonXQuadrat)
{
    const double h = 1.0 / 30;
    const auto l = ableitung("x^2", 1);
    ASSERT_EQ(l.size(), 481u);
    EXPECT_EQ(l.front().b.x(), 140); // drawn from the range's first column
    EXPECT_EQ(l.back().b.x(), 620);
    for (const auto& e : l) {
        const double x = (e.b.x() - 380) / 30;
        EXPECT_EQ(e.b.y(), std::floor(240 - 30 * (2 * x - h) + 0.5)) << x;
        EXPECT_EQ(e.farbe, QColor(0, 128, 0));
    }
}

TEST_F(Graph, ZweiteAbleitungVonXHochDrei)
{
    const double h = 1.0 / 30;
    const auto l = ableitung("x^3", 1, 2);
    ASSERT_FALSE(l.empty());
    EXPECT_NEAR(l.front().b.x(), 140, 1e-9);
    for (const auto& e : l) {
        const double x = (e.b.x() - 380) / 30;
        EXPECT_NEAR(e.b.y(), 240 - 30 * (6 * x - 6 * h), 1e-6) << x;
        EXPECT_EQ(e.farbe, QColor(128, 0, 128));
    }
}

TEST_F(Graph, SprungDerAbleitungVonAbs)
{
    auto ueberbrueckt = [](const std::vector<AufzeichnungsCanvas::Eintrag>& l) {
        for (const auto& e : l)
            if ((e.a.y() - 240) * (e.b.y() - 240) < 0)
                return true;
        return false;
    };
    EXPECT_TRUE(ueberbrueckt(ableitung("abs(x)", 1)));    // 60 pixels: joined
    EXPECT_FALSE(ueberbrueckt(ableitung("abs(x)", 0.5))); // 120 pixels: not
}

TEST_F(Graph, AbleitungHatLueckeWoDerTermFehlt)
{
    const auto l = ableitung("sqr(x^2-1)", 1);
    ASSERT_FALSE(l.empty());
    for (const auto& e : l) {
        EXPECT_FALSE(e.b.x() > 351 && e.b.x() < 410) << e.b.x();
        EXPECT_FALSE(e.a.x() > 351 && e.a.x() < 410) << e.a.x();
    }
}

// A definition reads the earlier constants' names as a typed term reads
// them: whole, in exactly their case, never inside a function word or a
// longer name, with a "*" after pi, and before the "e" of "e^".
TEST(Konstanten, NamenWieImGetipptenTerm)
{
    struct Fall {
        std::string text;
        std::vector<std::string> namen;
        std::string ergebnis;
    };
    const Fall faelle[] = {
        {"2*A+ABS(A)", {"A"}, "2*[0]+ABS([0])"},
        {"tan(t)+t", {"t"}, "tan([0])+[0]"},
        {"sin(a)*pi", {"a"}, "sin([0])*pi"},
        {"AB+A", {"A", "AB"}, "[1]+[0]"},
        {"R+r", {"R", "r"}, "[0]+[1]"},
        {"pi r^2", {"r"}, "pi *[0]^2"},
        {"pir^2", {"r"}, "pi*[0]^2"},
        {"2pir", {"r"}, "2pi*[0]"},
        {"Kante^2", {"Kante"}, "[0]^2"},
        {"v0*x+v", {"v0", "v"}, "[0]*x+[1]"},
        {"x", {}, "x"},
    };
    for (const Fall& f : faelle) {
        const std::string t = namenErsetzen(f.text, Variablenlesart(kx::lesarten::definition, f.namen),
                                            [](size_t k) { return "[" + std::to_string(k) + "]"; });
        EXPECT_EQ(t, f.ergebnis) << f.text;
    }
}

TEST(Konstanten, AuswertenMitFrueherenSlots)
{
    shellZustandZuruecksetzen();
    termZustandZuruecksetzen();
    ShellZustand& s = shellZustand();
    s.nutzerNamen[1] = "a";
    s.nutzerDefinitionen[1] = "1/3";
    s.nutzerNamen[2] = "b";
    s.nutzerDefinitionen[2] = "3*a*x";
    s.nutzerNamen[3] = "c";
    s.nutzerDefinitionen[3] = "b+abs(a)+tan(a)";

    double ergebnis = 0, x = 2;
    std::string term = "x+" + platzhalter(3);
    int n = platzhalterIndex(term);
    EXPECT_EQ(n, 3);
    TermMitKonstantenAuswerten(ergebnis, term, x, n);
    EXPECT_EQ(termZustand().fehlerFlag, 0);
    EXPECT_EQ(x, 2);
    EXPECT_NEAR(ergebnis, 2 + 2 + 1.0 / 3 + std::tan(1.0 / 3), 1e-14);

    // Full precision: 3 * (1/3) is exactly 1, not 0.999999.
    term = "3*" + platzhalter(1);
    n = 1;
    TermMitKonstantenAuswerten(ergebnis, term, x, n);
    EXPECT_DOUBLE_EQ(ergebnis, 1.0);

    // A slot that cannot be evaluated makes the sample fail.
    s.nutzerDefinitionen[1] = "sqr(-1)";
    term = "x+" + platzhalter(1);
    x = 2;
    TermMitKonstantenAuswerten(ergebnis, term, x, n);
    EXPECT_EQ(termZustand().fehlerFlag, -1);
    EXPECT_EQ(x, 1000);
    shellZustandZuruecksetzen();
}

TEST_F(Graph, GraphMitNutzerkonstante)
{
    shellZustand().nutzerNamen[1] = "m";
    shellZustand().nutzerDefinitionen[1] = "x/2";
    const auto l = graph(platzhalter(1) + "+1");
    ASSERT_EQ(l.size(), 480u);
    for (const auto& e : l) {
        const double x = (e.b.x() - 381) / 30;
        EXPECT_NEAR(e.b.y(), 240 - 30 * (x / 2 + 1), 1e-6);
    }
}

// Drawing keeps prepared terms; a changed user constant must still change
// the graph, whether its definition reads x or not.
TEST_F(Graph, GraphFolgtDerGeaendertenKonstante)
{
    struct Fall {
        const char* definition;
        double (*y)(double);
    };
    const Fall faelle[] = {
        {"2", [](double) { return 3.0; }},
        {"x/2", [](double x) { return x / 2 + 1; }},
        {"3", [](double) { return 4.0; }},
        {"2", [](double) { return 3.0; }},
    };
    shellZustand().nutzerNamen[1] = "m";
    for (const Fall& f : faelle) {
        shellZustand().nutzerDefinitionen[1] = f.definition;
        for (int mal = 0; mal < 2; ++mal) {
            const auto l = graph(platzhalter(1) + "+1");
            ASSERT_EQ(l.size(), 480u) << f.definition;
            for (const auto& e : l) {
                const double x = (e.b.x() - 381) / 30;
                ASSERT_NEAR(e.b.y(), 240 - 30 * f.y(x), 1e-6) << f.definition << " at x = " << x;
            }
        }
    }
}

// The curve renderers prepare their terms from a store and evaluate them in
// blocks on the one shared machine, which keeps the block plans of the terms
// it switches between. Terms drawn in turn must evaluate exactly as on a
// fresh machine, also after the user constants changed (which empties the
// store), after the shared state was reset, and after the shared machine was
// given other terms by the other ways.
TEST(Kurventerme, WechselnWieFrischVorbereitet)
{
    shellZustandZuruecksetzen();
    termZustandZuruecksetzen();
    const char* const texte[] = {
        "x^3-3*x^2+2", "(x^2-1)/(x-2)", "1/x",    "sin(x)*cos(2*x)", "exp(-x^2)", "ln(abs(x))",
        "sqr(x+4)",    "2^x-3",         "7",      "x",               "tan(x)",    "(x^2+1)*exp(-0.5*x)",
        "x mod 3",     "2+*3",          "sgn(x)", "int(x)*2-1",
    };
    std::vector<double> stellen;
    for (int i = -250; i <= 250; ++i)
        stellen.push_back(i / 30.0);
    struct Soll {
        std::string token;
        std::vector<std::uint64_t> werte;
    };
    auto abdruck = [&](const std::vector<double>& ys) {
        std::vector<std::uint64_t> w;
        for (double y : ys)
            w.push_back(std::isnan(y) ? 1 : std::bit_cast<std::uint64_t>(y));
        return w;
    };
    std::vector<Soll> soll;
    for (const char* t : texte) {
        TermMaschine frisch;
        Soll s{frisch.vorbereiten(t), {}};
        std::vector<double> xy = stellen;
        frisch.werte(xy);
        s.werte = abdruck(xy);
        soll.push_back(s);
    }

    struct Zwischenschritt {
        const char* name;
        void (*machen)();
    };
    const Zwischenschritt zwischen[] = {
        {"nothing", [] {}},
        {"constant named", [] { shellZustand().nutzerNamen[1] = "a"; }},
        {"constant defined", [] { shellZustand().nutzerDefinitionen[1] = "2*x"; }},
        {"constant defined again", [] { shellZustand().nutzerDefinitionen[1] = "3"; }},
        {"constants reset", [] { shellZustandZuruecksetzen(); }},
        {"shared state reset", [] { termZustandZuruecksetzen(); }},
        {"evaluated in mode 2", [] {
             std::string t = "x^2+5";
             double x = 1;
             TermAuswerten(t, x, VorbereitenAuswerten);
         }},
        {"shared machine prepared directly", [] { gemeinsameTermMaschine().vorbereiten("cos(x)+1"); }},
    };
    for (const Zwischenschritt& z : zwischen) {
        for (int runde = 0; runde < 2; ++runde) {
            for (std::size_t i = 0; i < std::size(texte); ++i) {
                std::string t = texte[i];
                kurvenTermVorbereiten(t);
                EXPECT_EQ(t, soll[i].token) << texte[i];
                EXPECT_EQ(termZustand().fehlerFlag, 0);
                std::vector<double> xy = stellen;
                TermAuswertenReihe(xy);
                EXPECT_EQ(abdruck(xy), soll[i].werte) << texte[i] << " after " << z.name << ", round " << runde;
                // Point by point, as the analysis evaluates a curve's term.
                std::vector<double> einzeln;
                for (double x : stellen) {
                    double xx = x;
                    const double v = TermAuswerten(t, xx, Auswerten);
                    einzeln.push_back(termZustand().fehlerFlag ? std::nan("") : v);
                }
                EXPECT_EQ(abdruck(einzeln), soll[i].werte) << texte[i] << " point by point after " << z.name;
                if (i % 5 == 2)
                    z.machen();
            }
        }
    }
    shellZustandZuruecksetzen();
}

TEST_F(Graph, GraphAufDemBild)
{
    shellZustand().farbeHintergrund = {255, 255, 255};
    shellZustand().farbeRaster = {200, 200, 200};
    shellZustand().farbeKoordinatensystem = {0, 0, 128};
    shellZustand().rasterArt = 2;
    BildCanvas bild(QSize(511, 421));
    renderZustand().ziele.anmelden(ziel::blatt2, &bild);
    double u = 1, r = 1;
    KoordinatensystemZeichnen(u, r, 0, 0, 0, 0, ziel::blatt2);
    std::string t = "x";
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::blatt2, 255, 0, 0);
    t = "1/x";
    GraphZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::blatt2, 0, 160, 0);
    t = "x^2/4-3";
    AbleitungZeichnen(t, 1, 1, 0, 0, 0, 0, 0, 0, ziel::blatt2);
    // y = x at x = 2: pixel (440, 180), drawn one column right.
    EXPECT_EQ(bild.pixelLesen({441, 180}), QColor(255, 0, 0));
    // 1/x at x = 2: (440, 225).
    EXPECT_EQ(bild.pixelLesen({441, 225}), QColor(0, 160, 0));
    // Its branches are not joined: nothing green on the y axis' far side rows.
    EXPECT_NE(bild.pixelLesen({381, 100}), QColor(0, 160, 0));
}

// The drawing engine must put exactly the lines on the canvas that the
// sampling rules give when every column is taken on its own: the point of
// the column (kurvenPunkt), the join rule with the column before, the frame
// clip and the shift. Cases cover the plain picture mapping (unit 1, origin
// 0) as well as units, origins, size steps, gaps, poles and the printer.
TEST(Kurvenzeichnen, WieSpalteFuerSpalte)
{
    struct Fall {
        const char* name;
        Kurvenart art;
        Zielart ziel;
        double s, ox, oy;
        int ex, ey;
        std::function<double(double)> f; // NaN: no value
    };
    const auto pol = [](double x) { return 1 / (x - 0.5); };
    const auto luecke = [](double x) { return std::fabs(x) < 1 ? std::nan("") : std::sqrt(x * x - 1); };
    const auto steil = [](double x) { return std::tan(x); };
    const auto riesig = [](double x) { return x > 3 ? 1e300 : x * x * x; };
    const std::vector<Fall> faelle = {
        {"schlicht", Kurvenart::Graph, Zielart::Bild, 1, 0, 0, 0, 0, pol},
        {"schlicht mit Luecke", Kurvenart::Graph, Zielart::Bild, 1, 0, 0, 0, 0, luecke},
        {"schlicht steil", Kurvenart::Graph, Zielart::Bild, 1, 0, 0, 1, 1, steil},
        {"schlicht riesig", Kurvenart::Graph, Zielart::Bild, 1, 0, 0, 0, 0, riesig},
        {"Einheit", Kurvenart::Graph, Zielart::Bild, 0.3, 0, 0, 0, 0, steil},
        {"Ursprung", Kurvenart::Graph, Zielart::Bild, 1, 1.5, -2, 0, 0, pol},
        {"Einheit und Ursprung", Kurvenart::Graph, Zielart::Bild, 2.5, -3, 1, 2, 1, luecke},
        {"Ableitung", Kurvenart::Ableitung1, Zielart::Bild, 1, 0, 0, 0, 0, steil},
        {"zweite Ableitung", Kurvenart::Ableitung2, Zielart::Bild, 0.5, 0.5, 0, 0, 0, riesig},
        {"Drucker", Kurvenart::Graph, Zielart::Drucker, 1, 0, 0, 0, 0, steil},
        {"Drucker Ursprung", Kurvenart::Graph, Zielart::Drucker, 2, 1, 1, 1, 0, pol},
        {"Drucker Ableitung", Kurvenart::Ableitung1, Zielart::Drucker, 1, 0, 0, 0, 0, luecke},
    };
    const QColor farbe(10, 20, 30);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Spalten sp = kurvenSpalten(f.s, f.ox, f.ex, std::nullopt);
        std::vector<long long> gefragt;
        const Spaltenwert wert = [&](long long i, double x) -> std::optional<double> {
            gefragt.push_back(i);
            const double y = f.f(x);
            if (std::isnan(y))
                return std::nullopt;
            return y;
        };
        AufzeichnungsCanvas gezeichnet;
        kurveZeichnen(gezeichnet, f.art, f.ziel, sp, f.s, f.ox, f.oy, f.ex, f.ey, wert, farbe);

        const Kurvenregeln& r = kurvenregeln(f.art, f.ziel);
        const auto bereich = sichtbareSpalten(r, sp, f.s, f.ox, f.ex);
        ASSERT_TRUE(bereich);
        AufzeichnungsCanvas erwartet;
        std::optional<QPointF> vorher;
        for (long long i = bereich->first; i <= bereich->second; ++i) {
            const double x = sp.x(i);
            const double y = f.f(x);
            const std::optional<QPointF> p = std::isnan(y) ? std::nullopt : kurvenPunkt(r, f.s, f.ox, f.oy, x, y);
            if (p && vorher && i >= r.ersteEndspalte && verbunden(r, *vorher, *p)) {
                std::optional<Kurvenstueck> k = Kurvenstueck{*vorher, *p};
                if (r.rahmenSchnitt)
                    k = rahmenSchneiden(r, *vorher, *p, f.ey);
                if (k)
                    erwartet.linie(k->von + QPointF(r.versatzX, 0), k->bis + QPointF(r.versatzX, 0), farbe);
            }
            vorher = p;
        }

        // Every column once, in order.
        ASSERT_EQ(gefragt.size(), size_t(bereich->second - bereich->first + 1));
        for (size_t k = 0; k < gefragt.size(); ++k)
            ASSERT_EQ(gefragt[k], bereich->first + (long long)k);
        const auto& g = gezeichnet.eintraege();
        const auto& e = erwartet.eintraege();
        ASSERT_GT(e.size(), 50u);
        ASSERT_EQ(g.size(), e.size());
        for (size_t k = 0; k < e.size(); ++k) {
            // Exact: QPointF's == would let a rounding slip through.
            ASSERT_EQ(g[k].a.x(), e[k].a.x()) << k;
            ASSERT_EQ(g[k].a.y(), e[k].a.y()) << k;
            ASSERT_EQ(g[k].b.x(), e[k].b.x()) << k;
            ASSERT_EQ(g[k].b.y(), e[k].b.y()) << k;
            ASSERT_EQ(g[k].farbe, e[k].farbe) << k;
        }
    }
}

// A term whose placeholders have no named constant is prepared once for the
// whole graph; each point keeps the value and the failure that preparing it
// there again would give.
TEST_F(Graph, PlatzhalterOhneNamenGebenDieselbenPunkte)
{
    std::string junk;
    for (int i = 0; i < 300; ++i)
        junk += char("\xFF\x0C\xF3\xD4(^"[i % 6]);
    const std::string terme[] = {"x^2+" + platzhalter(2), "x*" + platzhalter(1) + "+1", junk, platzhalter(3)};
    for (const std::string& t : terme) {
        const int n = platzhalterIndex(t);
        ASSERT_GT(n, 0);
        // Every point prepared afresh, as the constants' evaluation does.
        std::vector<std::optional<double>> einzeln;
        for (double x = -2; x <= 2; x += 0.25) {
            std::string kopie = t;
            double ergebnis = 0, xx = x;
            TermMitKonstantenAuswerten(ergebnis, kopie, xx, n);
            einzeln.push_back(termZustand().fehlerFlag == 0 ? std::optional<double>(ergebnis) : std::nullopt);
        }
        // The graph samples the same points through one preparation.
        std::vector<std::optional<double>> gezeichnet;
        renderZustand().ziele.abmelden(ziel::blatt1);
        std::string g = t;
        double x0 = -1000;
        TermAuswerten(g, x0, Vorbereiten);
        for (double x = -2; x <= 2; x += 0.25) {
            double xx = x;
            const double v = TermAuswerten(g, xx, Auswerten);
            gezeichnet.push_back(termZustand().fehlerFlag == 0 ? std::optional<double>(v) : std::nullopt);
        }
        EXPECT_EQ(gezeichnet, einzeln);
        // The renderers' own terms (parametric curves, areas, tables) too:
        // prepared once in their own evaluator, the shared one keeps its term.
        std::string anderer = "x+100";
        double x1 = 1;
        TermAuswerten(anderer, x1, Vorbereiten);
        Renderterm eigener(t);
        std::vector<std::optional<double>> eigene;
        for (double x = -2; x <= 2; x += 0.25) {
            const double v = eigener.wert(x);
            eigene.push_back(std::isnan(v) ? std::nullopt : std::optional<double>(v));
        }
        EXPECT_EQ(eigene, einzeln);
        x1 = 1;
        EXPECT_EQ(TermAuswerten(anderer, x1, Auswerten), 101);
        // And the graph itself draws what those points give.
        renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
        const auto linien = graph(t);
        EXPECT_EQ(linien.empty(), std::none_of(einzeln.begin(), einzeln.end(), [](auto v) { return v.has_value(); }));
    }
}
