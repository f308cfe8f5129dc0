// The 3D view of the vector window: projections, zoom and shift, the
// preview of a turn while a bar moves and its commit on focus out, and the
// model and view state that outlive the window.
#include "vektor_testhilfe.h"

#include "render/Canvas.h"

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

class Raumsichtfenster : public VektorTest {};

// One segment from the origin to p, drawn by the engine of these windows.
QLineF gezeichnet(const Punkt3& p, Projektion proj, double versatzX = 0)
{
    Drahtmotor m(raumsichtOptionen(vektorKapazitaet));
    m.modell().anhaengen({}, p, 1, 2, 3);
    m.ansicht().projektion = proj;
    m.ansicht().versatzX = versatzX;
    AufzeichnungsCanvas c;
    m.drehen(Drehachse::Z, c);
    const auto linien = c.nur(AufzeichnungsCanvas::Art::Linie);
    if (linien.size() != 1)
        return {};
    return {linien[0].a, linien[0].b};
}

TEST(Raumsicht, ProjektionenOhneKreuzUndVerschiebung)
{
    struct Fall {
        Punkt3 p;
        Projektion proj;
        QPointF bild;
    };
    const std::array<Fall, 5> faelle{{
        {{0, 25, 0}, Projektion::Schraegbild, {9, 9}},
        {{2, 0, 3}, Projektion::Schraegbild, {2, 3}},
        {{1, 2, 3}, Projektion::Draufsicht, {1, 2}},
        {{1, 2, 3}, Projektion::Vorderansicht, {1, 3}},
        {{0, 0, 7}, Projektion::Draufsicht, {0, 0}},
    }};
    for (const Fall& f : faelle) {
        const QLineF l = gezeichnet(f.p, f.proj);
        EXPECT_NEAR(l.p2().x(), f.bild.x(), 1e-3) << int(f.proj);
        EXPECT_NEAR(l.p2().y(), f.bild.y(), 1e-3) << int(f.proj);
    }
    // The shift bar at -200 moves the model 25 units.
    EXPECT_NEAR(gezeichnet({0, 0, 0}, Projektion::Draufsicht, -200 / 8.0).p2().x(), -25, 1e-9);
}

TEST_F(Raumsichtfenster, ZoomUndVerschiebungMitIhrenLabels)
{
    Form5* f = oeffnen();
    QScrollBar* zoom = f->hScroll(2);
    EXPECT_EQ(zoom->value(), 50);
    zoom->setValue(1);
    EXPECT_EQ(f->label(18)->text(), QStringLiteral("Zoom: 0,02"));
    EXPECT_DOUBLE_EQ(f->canvas()->massstab().links, -1000);
    EXPECT_DOUBLE_EQ(f->canvas()->massstab().rechts, 1000);
    EXPECT_DOUBLE_EQ(f->canvas()->massstab().oben, 1000);
    EXPECT_DOUBLE_EQ(f->canvas()->massstab().unten, -1000);
    zoom->setValue(500);
    EXPECT_EQ(f->label(18)->text(), QStringLiteral("Zoom: 10,00"));
    EXPECT_DOUBLE_EQ(f->canvas()->massstab().rechts, 2);

    f->hScroll(5)->setValue(-200);
    EXPECT_EQ(f->label(16)->text(), QStringLiteral("Y: -25,0"));
    EXPECT_EQ(f->motor().ansicht().versatzY, -25);
    // The view reset.
    f->command(15)->click();
    EXPECT_EQ(zoom->value(), 50);
    EXPECT_EQ(f->motor().ansicht().versatzY, 0);
    EXPECT_EQ(f->label(18)->text(), QStringLiteral("Zoom: 1,00"));
}

TEST_F(Raumsichtfenster, DrehbalkenZeigtVorschauUndSchreibtBeimVerlassenFest)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"4", "0", "0"}, {"", "", ""});
    f->command(16)->click();
    QScrollBar* z = f->drehbalken(Drehachse::Z);
    fokus(z, true);
    z->setValue(90);
    EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QString::fromUtf8("Z:90°"));
    // The preview leaves the model as it is.
    EXPECT_DOUBLE_EQ(f->strecke(4).b.x, 4);
    EXPECT_DOUBLE_EQ(f->strecke(4).b.y, 0);
    // Focus out turns the end points.
    fokus(z, false);
    EXPECT_NEAR(f->strecke(4).b.x, 0, 1e-6);
    EXPECT_NEAR(f->strecke(4).b.y, 4, 1e-6);
    EXPECT_NEAR(f->strecke(1).b.y, 15, 1e-6);
    // Going on to 100 previews the 10 degrees from the committed 90.
    fokus(z, true);
    EXPECT_EQ(z->value(), 90);
    z->setValue(100);
    EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QString::fromUtf8("Z:10°"));
    EXPECT_NEAR(f->strecke(4).b.y, 4, 1e-6);
    fokus(z, false);
    EXPECT_NEAR(f->strecke(4).b.x, 4 * std::cos(100 * M_PI / 180), 1e-6);

    // A turn about x from there; the picture is the preview's.
    QScrollBar* x = f->drehbalken(Drehachse::X);
    fokus(x, true);
    x->setValue(30);
    EXPECT_EQ(f->drehlabel(Drehachse::X)->text(), QString::fromUtf8("X:30°"));
    const QImage vorschau = f->canvas()->bild();
    fokus(x, false);
    EXPECT_NEAR(f->strecke(4).b.z, 4 * std::sin(100 * M_PI / 180) * 0.5, 1e-6);
    EXPECT_TRUE(f->canvas()->bild() == vorschau);

    // "Zurücksetzen" brings the model back as built.
    f->command(14)->click();
    EXPECT_DOUBLE_EQ(f->strecke(4).b.x, 4);
    EXPECT_DOUBLE_EQ(f->strecke(4).b.z, 0);
    EXPECT_EQ(f->drehlabel(Drehachse::X)->text(), QStringLiteral("X: 0"));
    EXPECT_EQ(f->drehlabel(Drehachse::Y)->text(), QStringLiteral("Y: 0"));
    EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 0"));
    EXPECT_EQ(z->value(), 0);
}

TEST_F(Raumsichtfenster, UnbewegterBalkenAendertNichts)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"1", "2", "3"}, {"0", "0", "5"});
    f->command(16)->click();
    std::vector<Strecke> vorher = f->motor().modell().strecken;
    auto gleich = [&] {
        const std::vector<Strecke>& jetzt = f->motor().modell().strecken;
        for (size_t i = 0; i < jetzt.size(); ++i)
            for (auto [a, b] : {std::pair{jetzt[i].a, vorher[i].a}, std::pair{jetzt[i].b, vorher[i].b}})
                if (std::abs(a.x - b.x) > 1e-3 || std::abs(a.y - b.y) > 1e-3 || std::abs(a.z - b.z) > 1e-3)
                    return false;
        return true;
    };
    // The x and y bars start at 1; getting the focus sets them to 0.
    for (Drehachse a : {Drehachse::X, Drehachse::Y, Drehachse::Z}) {
        fokus(f->drehbalken(a), true);
        fokus(f->drehbalken(a), false);
        EXPECT_TRUE(gleich()) << int(a);
    }
    // Moved away and back.
    QScrollBar* y = f->drehbalken(Drehachse::Y);
    fokus(y, true);
    y->setValue(40);
    y->setValue(0);
    fokus(y, false);
    EXPECT_TRUE(gleich());
    // Zoom and shift never change the model.
    balkenZiehen(f->hScroll(2), 120);
    balkenZiehen(f->hScroll(6), 33);
    EXPECT_TRUE(gleich());
}

TEST_F(Raumsichtfenster, ModellUndAnsichtUeberlebenDasFenster)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"3", "0", "0"}, {"", "", ""});
    f->command(16)->click();
    balkenZiehen(f->drehbalken(Drehachse::Z), 90);
    ASSERT_NEAR(f->strecke(4).b.y, 3, 1e-6);
    schliessen();

    f = oeffnen();
    // The boxes are new; the model keeps its turned p, the load rebuilds the axes.
    EXPECT_TRUE(f->text(1)->text().isEmpty());
    EXPECT_NEAR(f->strecke(4).b.y, 3, 1e-6);
    EXPECT_DOUBLE_EQ(f->strecke(1).b.x, 15);
    EXPECT_EQ(f->streckenAnzahl(), 139);
    // The committed position is still 90: the bar goes there on focus.
    QScrollBar* z = f->drehbalken(Drehachse::Z);
    fokus(z, true);
    EXPECT_EQ(z->value(), 90);
}

} // namespace
