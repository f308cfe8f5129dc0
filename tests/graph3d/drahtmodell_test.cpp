// The wire-model engine and its builders, without windows.
#include "graph3d_testhilfe.h"

#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "graph3d/Streckenmodell.h"
#include "shell/Zahlfeld.h"

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

class Drahtmodell : public Graph3dTest {};

bool gleich(const Punkt3& a, const Punkt3& b, double eps)
{
    return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps;
}

TEST_F(Drahtmodell, DgrafStandardgitterZeilenDannSpalten)
{
    Streckenmodell m;
    GitterEingaben e;
    e.eingabe = QStringLiteral("z = x*y + 2x");
    e.tief = {0, 0, 255};
    e.hoch = {255, 0, 0};
    kxtest::dgrafBauen(m, e, 9999);
    EXPECT_EQ(m.gitterZeilen, 16);
    EXPECT_EQ(m.gitterSpalten, 16);
    EXPECT_EQ(m.gitterZellen, 256);
    EXPECT_EQ(m.modellArt, QStringLiteral("dgraf"));
    ASSERT_EQ(m.anzahlStrecken(), 544);
    EXPECT_TRUE(gleich(m.strecken[0].a, {-8, -8, 64 - 16}, 1e-12));
    EXPECT_TRUE(gleich(m.strecken[0].b, {-7, -8, 56 - 14}, 1e-12));
    EXPECT_TRUE(gleich(m.strecken[0].aAusgang, m.strecken[0].a, 0));
    // Row segments keep y; the first column segment runs along y at x = -8.
    for (int i = 0; i < 272; ++i)
        ASSERT_EQ(m.strecken[size_t(i)].a.y, m.strecken[size_t(i)].b.y) << i;
    EXPECT_TRUE(gleich(m.strecken[272].a, {-8, -8, 48}, 1e-12));
    EXPECT_TRUE(gleich(m.strecken[272].b, {-8, -7, 56 - 16}, 1e-12));
    // Coloured by the height of the second end point: 42 is far above Zmax.
    EXPECT_EQ(m.strecken[0].rot, 255);
    EXPECT_EQ(m.strecken[0].blau, 0);
}

TEST_F(Drahtmodell, DgrafGrossesGitterEndetBeiDerObergrenze)
{
    Streckenmodell m;
    GitterEingaben e;
    e.eingabe = QStringLiteral("sin(x)*cos(y)");
    e.xSchritt = e.ySchritt = 0.16;
    kxtest::dgrafBauen(m, e, 9999);
    EXPECT_EQ(m.gitterZeilen, 100);
    ASSERT_EQ(m.anzahlStrecken(), 9999);
    for (const Strecke& s : m.strecken)
        ASSERT_EQ(s.a.y, s.b.y);   // no column lines
}

TEST_F(Drahtmodell, DgrafUnbestimmteHoehenBleibenNaN)
{
    Streckenmodell m;
    GitterEingaben e;
    e.eingabe = QStringLiteral("1/x");
    kxtest::dgrafBauen(m, e, 9999);
    ASSERT_EQ(m.anzahlStrecken(), 544);
    int nan = 0;
    for (int i = 0; i < 272; ++i) {
        const Strecke& s = m.strecken[size_t(i)];
        // Every row keeps its 16 slots in order.
        EXPECT_EQ(s.a.x, -8 + i % 16);
        EXPECT_EQ(s.a.y, -8 + i / 16);
        nan += std::isnan(s.a.z) + std::isnan(s.b.z);
        EXPECT_EQ(std::isnan(s.a.z), s.a.x == 0);
    }
    EXPECT_EQ(nan, 2 * 17);
    for (const Strecke& s : m.strecken)
        for (double v : {s.a.x, s.a.y, s.b.x, s.b.y})
            ASSERT_NE(v, 1000);
}

TEST_F(Drahtmodell, DgrafSchrittNullUndFalscheRichtungEndenSicher)
{
    for (auto [xs, xmax] : {std::pair{0.0, 8.0}, {1.0, -20.0}, {-1.0, 8.0}}) {
        Streckenmodell m;
        GitterEingaben e;
        e.eingabe = QStringLiteral("x");
        e.xSchritt = xs;
        e.xmax = xmax;
        kxtest::dgrafBauen(m, e, 9999);
        EXPECT_LE(m.anzahlStrecken(), 9999);
    }
}

// Cell i of the fill joins segment i with segment i + gitterSpalten, so the
// shape must name as many segments per row as the row pass builds: the two
// segments of a cell lie one row apart over the same x step, and the cells
// of the last row reach the last row segment.
TEST_F(Drahtmodell, DgrafGitterformZaehltDieGebautenStrecken)
{
    struct Fall {
        double xmin, xmax, xSchritt, ymin, ymax, ySchritt;
        int spalten, zeilen;
    };
    const Fall faelle[] = {
        {-8, 8, 1, -8, 8, 1, 16, 16},         // whole multiples
        {-8, 8, 3, -8, 8, 1, 5, 16},          // a rest below a tenth of a step is cut off
        {-8, 8, 1.61, -8, 8, 1, 10, 16},      // 16 / 1.61 = 9.94: the row reaches 8.1
        {-8, 8, 1, 0, 1, 0.52, 16, 2},        // 1 / 0.52 = 1.92: the column reaches 1.04
    };
    for (const Fall& f : faelle) {
        Streckenmodell m;
        GitterEingaben e;
        e.eingabe = QStringLiteral("x*y");
        e.xmin = f.xmin, e.xmax = f.xmax, e.xSchritt = f.xSchritt;
        e.ymin = f.ymin, e.ymax = f.ymax, e.ySchritt = f.ySchritt;
        kxtest::dgrafBauen(m, e, 9999);
        SCOPED_TRACE(f.xSchritt);
        EXPECT_EQ(m.gitterSpalten, f.spalten);
        EXPECT_EQ(m.gitterZeilen, f.zeilen);
        EXPECT_EQ(m.gitterZellen, (long long)f.spalten * f.zeilen);
        ASSERT_EQ(m.anzahlStrecken(), (f.zeilen + 1) * f.spalten + (f.spalten + 1) * f.zeilen);
        for (long long i = 0; i < m.gitterZellen; ++i) {
            const Strecke& s1 = m.strecken[size_t(i)];
            const Strecke& s2 = m.strecken[size_t(i + m.gitterSpalten)];
            ASSERT_EQ(s1.a.x, s2.a.x) << i;
            ASSERT_EQ(s1.b.x, s2.b.x) << i;
            ASSERT_NEAR(s2.a.y - s1.a.y, f.ySchritt, 1e-9) << i;
        }
    }
}

TEST_F(Drahtmodell, DkomBetragDesKomplexenWerts)
{
    Streckenmodell m;
    GitterEingaben e;
    e.eingabe = QStringLiteral("w = 2z");
    DKom(m, e, *komplexTermLesen(e.eingabe), 9999);
    EXPECT_EQ(m.modellArt, QStringLiteral("komplex"));
    ASSERT_EQ(m.anzahlStrecken(), 544);
    // |2(-7 - 8i)| and, on the first column, |2(-8 - 7i)|.
    EXPECT_NEAR(m.strecken[0].b.z, 2 * std::hypot(7, 8), 1e-9);
    EXPECT_NEAR(m.strecken[272].b.z, 2 * std::hypot(8, 7), 1e-9);
}

TEST_F(Drahtmodell, RotationUmDieXAchse)
{
    Streckenmodell m;
    RotationsEingaben e;
    e.term = QStringLiteral("f(x) = 0,5*x");
    e.phi1 = 6.28;
    kxtest::dgrafBauen(m, GitterEingaben{}, 9999);
    ASSERT_TRUE(Rotation(m, e, 9999));
    EXPECT_EQ(m.anzahlStrecken(), 682);
    EXPECT_EQ(m.gitterZeilen, 17);
    EXPECT_EQ(m.gitterSpalten, 19);
    EXPECT_EQ(m.modellArt, QStringLiteral("rotation"));
    ASSERT_EQ(m.versatzpunkte.size(), 682u);
    // A meridian point keeps its distance to the axis, the offsets lie 0.01 out and in.
    const Strecke& s = m.strecken[5];
    EXPECT_NEAR(std::hypot(s.b.y, s.b.z), 0.5 * s.b.x, 1e-12);
    const auto& v = m.versatzpunkte[5];
    EXPECT_NEAR(std::hypot(v.punkt2Aussen.y, v.punkt2Aussen.z), 0.5 * s.b.x + 0.01, 1e-12);
    EXPECT_NEAR(std::hypot(v.punkt2Innen.y, v.punkt2Innen.z), 0.5 * s.b.x - 0.01, 1e-12);

    e.umX = false;
    ASSERT_TRUE(Rotation(m, e, 9999));
    EXPECT_EQ(m.modellArt, QStringLiteral("rotation"));
    EXPECT_NEAR(m.strecken[5].b.z, 0.5 * std::hypot(m.strecken[5].b.x, m.strecken[5].b.y), 1e-12);

    // The term as the check reads it: with a decimal comma or point, a
    // number glued to x, or a quotient, the same solid.
    for (const char* term : {"0.5x", "y = x/2", "0,5x"}) {
        SCOPED_TRACE(term);
        e.term = QString::fromLatin1(term);
        e.umX = true;
        ASSERT_TRUE(Rotation(m, e, 9999));
        const Strecke& t = m.strecken[5];
        EXPECT_NEAR(std::hypot(t.b.y, t.b.z), 0.5 * t.b.x, 1e-12);
    }
}

TEST_F(Drahtmodell, RotationLehntUnbaubaresAbUndLaesstDasModell)
{
    Streckenmodell m;
    kxtest::dgrafBauen(m, GitterEingaben{}, 9999);
    struct Fall {
        double grafen, ellipsen, a0, a1, phi1;
    };
    for (const Fall& f : {Fall{0, 19, 0, 7, 6.28}, Fall{17, 0.5, 0, 7, 6.28}, Fall{17, 19, 7, 7, 6.28},
                          Fall{17, 19, 0, 7, -1}, Fall{200, 200, 0, 7, 6.28}, Fall{1e12, 19, 0, 7, 6.28}}) {
        RotationsEingaben e;
        e.term = QStringLiteral("x");
        e.grafen = f.grafen;
        e.ellipsen = f.ellipsen;
        e.a0 = f.a0;
        e.a1 = f.a1;
        e.phi1 = f.phi1;
        EXPECT_FALSE(Rotation(m, e, 9999)) << f.grafen << " " << f.ellipsen;
        EXPECT_EQ(m.anzahlStrecken(), 544);
        EXPECT_EQ(m.modellArt, QStringLiteral("dgraf"));
    }
    // A term the check refuses builds no solid of empty points: a word the
    // language does not know, operators, two runs with no operator between,
    // a user constant (the solid computes without constants).
    shellZustand().nutzerNamen[1] = QStringLiteral("k");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    for (const char* term : {"sqrt(x)", "x+*2", "x sin(x)", "k*x"}) {
        RotationsEingaben e;
        e.term = QString::fromLatin1(term);
        EXPECT_FALSE(Rotation(m, e, 9999)) << term;
        EXPECT_EQ(m.anzahlStrecken(), 544);
    }
    EXPECT_EQ(rotationAbgelehntText(RotationsEingaben{}), QStringLiteral("Mit diesen Eingaben kann kein Drahtmodell gebaut werden."));
}

// The rows of options by which the windows that show a model differ.
struct Zeile {
    const char* name;
    Motoroptionen o;
};
std::vector<Zeile> optionszeilen()
{
    Motoroptionen dreiD;
    Motoroptionen berg;
    Motoroptionen geomet;
    geomet.kapazitaet = 140;
    geomet.kreuz = false;
    geomet.piFest = 3.141592653;
    geomet.labelMitBlank = false;
    // The two model windows: one capacity of 10,000 segments, pi of the
    // commit to nine places, an unmoved bar commits, the polar angles follow
    // every preview, the centre comes from its fields.
    Motoroptionen dreiF;
    dreiF.kapazitaet = 10001;
    dreiF.piFest = 3.141592653;
    dreiF.unbewegtUeberspringen = false;
    dreiF.winkelNachVorschau = true;
    // "immer ausmalen" ticked: the y bar turns about the origin.
    Motoroptionen dreiFAusgemalt = dreiF;
    dreiFAusgemalt.yBalkenSofortUmUrsprung = true;
    Motoroptionen form18 = dreiF;
    form18.schraegachsenImKombi = false;
    return {{"DreiD", dreiD},
            {"Berg", berg},
            {"Geomet", geomet},
            {"DreiF", dreiF},
            {"DreiF immer ausmalen", dreiFAusgemalt},
            {"form18", form18}};
}

TEST_F(Drahtmodell, MotorUeberAlleOptionszeilen)
{
    for (const Zeile& z : optionszeilen()) {
        SCOPED_TRACE(z.name);
        const bool blank = z.o.labelMitBlank;
        EXPECT_EQ(drehLabel(Drehachse::Z, 30, blank), blank ? QStringLiteral("Z: 30°") : QStringLiteral("Z:30°"));
        EXPECT_EQ(drehLabel(Drehachse::Z, -30, blank), QStringLiteral("Z:-30°"));

        // (1, 0, 0) committed 90 degrees about z.
        Drahtmotor m(z.o);
        m.modell().anhaengen({1, 0, 0}, {0, 2, 3}, 0, 0, 0);
        m.festschreiben(Drehachse::Z, 90);
        EXPECT_TRUE(gleich(m.modell().strecken[0].a, {0, 1, 0}, 1e-6));
        EXPECT_EQ(m.ansicht().festWert[0], 90);
        // A point with x exactly 0 is taken at 0.0001: after a turn back by
        // -90 it lies where (0.0001, 2) turned by -90 lies.
        m.festschreiben(Drehachse::Z, 0);
        const double t = -90 * 2 * z.o.piFest / 360;
        const Punkt3 p = m.modell().strecken[0].b;
        const Punkt3 erwartet = Drahtmotor::gedreht(
            Drahtmotor::gedreht({0.0001, 2, 3}, Drehachse::Z, std::cos(90 * 2 * z.o.piFest / 360),
                                std::sin(90 * 2 * z.o.piFest / 360)),
            Drehachse::Z, std::cos(t), std::sin(t));
        // The polar angle of a point left of the axis adds pi as 3.141592653.
        EXPECT_TRUE(gleich(p, erwartet, 1e-8));

        // A centre with a comma turns as the same centre with a point.
        if (z.o.zentrumAusFeldern) {
            Drahtmotor komma(z.o), punkt(z.o);
            for (Drahtmotor* d : {&komma, &punkt}) {
                d->modell().anhaengen({3, 1, 2}, {-1, 4, 0.5}, 0, 0, 0);
                d->ansicht().zentrum = {1.5, 0, 0};
                d->festschreiben(Drehachse::X, 40);
            }
            EXPECT_TRUE(gleich(komma.modell().strecken[0].a, punkt.modell().strecken[0].a, 0));
            EXPECT_EQ(komma.ansicht().zentrum.x, 1.5);
            // Points keep their distance to the axis through the centre.
            const Punkt3 a = komma.modell().strecken[0].a;
            EXPECT_NEAR(std::hypot(a.y, a.z), std::hypot(1, 2), 1e-9);
        }

        if (z.o.zentrumAusFeldern) {
            // Centre (1, 0, 0), 90 degrees pending about z: (2, 0, 0) is drawn
            // where (1, 1, 0) lies obliquely, and the model stays.
            Drahtmotor v(z.o);
            v.modell().anhaengen({2, 0, 0}, {2, 0, 0}, 0, 0, 0);
            v.ansicht().zentrum = {1, 0, 0};
            v.ansicht().vorschauWinkel[size_t(Drehachse::Z)] = 90;
            AufzeichnungsCanvas c;
            v.drehen(Drehachse::Z, c);
            const auto linien = c.nur(AufzeichnungsCanvas::Art::Linie);
            ASSERT_EQ(linien.size(), 1u);
            EXPECT_NEAR(linien[0].a.x(), 1.36, 1e-9);
            EXPECT_NEAR(linien[0].a.y(), 0.36, 1e-9);
            EXPECT_TRUE(gleich(v.modell().strecken[0].a, {2, 0, 0}, 0));
            // Committing 180 degrees about that centre takes (2, 0, 0) to the
            // origin: pi to nine places leaves 5.9e-10 in y, 3.141592 6.5e-7
            // (x, exactly 0 there, is taken off the axis by 0.0001 where the
            // polar angles follow the commit).
            v.ansicht().vorschauWinkel = {};
            v.festschreiben(Drehachse::Z, 180);
            const Punkt3 p180 = v.modell().strecken[0].a;
            EXPECT_NEAR(p180.x, 0, z.o.winkelNachVorschau ? 0.0001 + 1e-12 : 1e-9);
            if (z.o.piFest == 3.141592653)
                EXPECT_NEAR(p180.y, 0, 1e-9);
            else
                EXPECT_GT(std::abs(p180.y), 1e-7);

            // The y bar: about the centre, or at once about the origin.
            Drahtmotor y(z.o);
            y.modell().anhaengen({2, 0, 0}, {2, 0, 0}, 0, 0, 0);
            y.ansicht().zentrum = {1, 0, 0};
            y.festschreiben(Drehachse::Y, 90);
            EXPECT_TRUE(gleich(y.modell().strecken[0].a,
                               z.o.yBalkenSofortUmUrsprung ? Punkt3{0, 0, 2} : Punkt3{1, 0, 1}, 1e-6));
            EXPECT_EQ(y.ansicht().zentrum.x, 1);
        }

        // A bar left unmoved commits a turn by 0, which takes an exact zero
        // x off the axis, or commits nothing.
        Drahtmotor unbewegt(z.o);
        unbewegt.modell().anhaengen({0, 2, 1}, {1, 1, 1}, 0, 0, 0);
        unbewegt.festschreiben(Drehachse::Z, 0);
        EXPECT_NEAR(unbewegt.modell().strecken[0].a.x, z.o.unbewegtUeberspringen ? 0 : 0.0001, 1e-12);

        // The polar angles follow a preview, or wait for the commit.
        Drahtmotor vorschau(z.o);
        vorschau.modell().anhaengen({0, 2, 1}, {1, 1, 1}, 0, 0, 0);
        AufzeichnungsCanvas leer;
        vorschau.drehen(Drehachse::X, leer);
        EXPECT_NEAR(vorschau.modell().strecken[0].a.x, z.o.winkelNachVorschau ? 0.0001 : 0, 1e-12);

        // The oblique axes of the combined view.
        Drahtmotor kombi(z.o);
        kombi.ansicht().projektion = Projektion::SchraegUndDraufsicht;
        kombi.ansicht().kreuz = true;
        AufzeichnungsCanvas kc;
        kombi.ModellZeichnen(kc);
        EXPECT_EQ(kc.nur(AufzeichnungsCanvas::Art::Linie).size(),
                  z.o.kreuz && z.o.schraegachsenImKombi ? 3u : 0u);

        // The picture spans +-1000 at zoom 1 and +-2 at 500.
        EXPECT_EQ(drahtMassstab(1), (Massstab{-1000, 1000, 1000, -1000}));
        EXPECT_EQ(drahtMassstab(500), (Massstab{-2, 2, 2, -2}));

        // Tabbing in and out: the bar commits its own value.
        Drahtmotor tab(z.o);
        tab.modell().anhaengen({3, 1, 2}, {-1, 4, 0.5}, 0, 0, 0);
        tab.festschreiben(Drehachse::Y, 0);
        EXPECT_TRUE(gleich(tab.modell().strecken[0].a, {3, 1, 2}, 1e-8));
        EXPECT_TRUE(gleich(tab.modell().strecken[0].b, {-1, 4, 0.5}, 1e-8));

        // The reset brings back the as-built points.
        tab.festschreiben(Drehachse::X, 33);
        tab.drehungZuruecksetzen();
        EXPECT_TRUE(gleich(tab.modell().strecken[0].a, {3, 1, 2}, 0));
        EXPECT_EQ(tab.ansicht().festWert, (std::array<int, 3>{}));
    }
}

TEST_F(Drahtmodell, VorschauDrehtWieDiePolarform)
{
    const double pi = 3.141592653;
    for (Drehachse achse : {Drehachse::Z, Drehachse::X, Drehachse::Y})
        for (int grad : {1, 37, 90, 181, 359})
            // Within a unit of the axis, where the polar form's pi
            // (3.141592653) keeps the difference below 1e-9.
            for (Punkt3 p : {Punkt3{0.6, 0.7, 0.3}, Punkt3{-0.4, 0.5, -0.2}, Punkt3{0.3, -0.7, 0.9}}) {
                const double th = grad * 2 * pi / 360;
                const Punkt3 matrix = Drahtmotor::gedreht(p, achse, std::cos(th), std::sin(th));
                // The polar form of the engine's steps.
                Punkt3 q = p;
                double* a = achse == Drehachse::X ? &q.y : &q.x;
                double* b = achse == Drehachse::Z ? &q.y : &q.z;
                const double r = std::hypot(*a, *b);
                const double w = polarwinkel(*a, *b, 0.0001);
                *a = r * std::cos(w + th);
                *b = r * std::sin(w + th);
                EXPECT_TRUE(gleich(matrix, q, 1e-9)) << int(achse) << " " << grad;
            }
}

TEST_F(Drahtmodell, ProjektionenUndKreuz)
{
    Drahtmotor m;
    m.modell().anhaengen({1, 2, 3}, {4, 5, 6}, 10, 20, 30);
    m.modell().anhaengen({std::nan(""), 0, 0}, {1, 1, 1}, 0, 0, 0);
    m.ansicht().versatzX = 1;
    struct Fall {
        Projektion p;
        std::vector<QLineF> linien;
    };
    const double a = 0.36 * 2, b = 0.36 * 5;
    for (const Fall& f : {Fall{Projektion::Draufsicht, {{2, 2, 5, 5}}}, Fall{Projektion::Vorderansicht, {{2, 3, 5, 6}}},
                          Fall{Projektion::Schraegbild, {{2 + a, 3 + a, 5 + b, 6 + b}}},
                          Fall{Projektion::SchraegUndDraufsicht,
                               {{2 + a, 3 + a, 5 + b, 6 + b}, {2 + a, a - 8, 5 + b, b - 8}}}}) {
        for (bool kreuz : {false, true}) {
            m.ansicht().projektion = f.p;
            m.ansicht().kreuz = kreuz;
            AufzeichnungsCanvas c;
            m.ModellZeichnen(c);
            std::vector<QLineF> linien;
            int grau = 0;
            for (const auto& e : c.eintraege())
                if (e.art == AufzeichnungsCanvas::Art::Linie) {
                    if (e.farbe == QColor(127, 127, 127))
                        ++grau;
                    else
                        linien.push_back({e.a, e.b});
                }
            const int kreuzlinien = f.p == Projektion::Draufsicht || f.p == Projektion::Vorderansicht ? 2 : 3;
            EXPECT_EQ(grau, kreuz ? kreuzlinien : 0);
            ASSERT_EQ(linien.size(), f.linien.size());
            for (size_t i = 0; i < linien.size(); ++i) {
                EXPECT_NEAR(linien[i].x1(), f.linien[i].x1(), 1e-12);
                EXPECT_NEAR(linien[i].y1(), f.linien[i].y1(), 1e-12);
                EXPECT_NEAR(linien[i].x2(), f.linien[i].x2(), 1e-12);
                EXPECT_NEAR(linien[i].y2(), f.linien[i].y2(), 1e-12);
            }
        }
    }
}

} // namespace

// A centre box is read whole: a number or a constant term its value, an
// empty box the origin, a plain number beyond the range infinite (refused as
// too large), any other text no number (refused naming the box).
TEST(Drehzentrum, WirdGanzGelesen)
{
    // Read as the wire windows read their centre boxes.
    const auto zentrumLesen = [](const QString& text) {
        const Feldzahl f = feldzahl(QStringLiteral("Zentrum"), text, politik::leerIstNullBisUnendlich);
        return f.gelesen() ? f.wert() : std::nan("");
    };
    EXPECT_EQ(zentrumLesen(QStringLiteral("1/2")), 0.5);
    EXPECT_EQ(zentrumLesen(QStringLiteral("1,5")), 1.5);
    EXPECT_NEAR(zentrumLesen(QStringLiteral("pi/2")), 3.14159 / 2, 1e-12);
    EXPECT_EQ(zentrumLesen(QStringLiteral(" ")), 0);
    EXPECT_TRUE(std::isinf(zentrumLesen(QStringLiteral("1E999"))));
    for (const char* text : {"abc", "3x", "pi x", "2,5cm"})
        EXPECT_TRUE(std::isnan(zentrumLesen(QString::fromLatin1(text)))) << text;
}
