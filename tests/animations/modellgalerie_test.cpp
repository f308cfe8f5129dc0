// The model galleries: their trees, the scenes they show and the pages
// they hand to the system's opener.
#include "animations/AnimationsFenster.h"
#include "animations/Modellgalerie.h"
#include "common/Arbeitsordner.h"
#include "shell/Befehle.h"
#include "shell/Hauptmenue.h"
#include "shell/Fensterregister.h"
#include "testhilfe.h"

#include <QDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kx;

namespace {

// A tetrahedron as VRML: four corner points and four triangles, each index list closed by -1. It
// is the only model file the tests write.
const QByteArray kTetraeder = R"(#VRML V2.0 utf8
Shape {
  geometry IndexedFaceSet {
    coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0, 0 0 1 ] }
    coordIndex [ 0 1 2 -1, 0 1 3 -1, 0 2 3 -1, 1 2 3 -1 ]
  }
}
)";

// Each test gets its own working folder holding just modelle/tetraeder.wrl, so every other model
// entry points at a missing file.
struct Galerie : ::testing::Test {
    kxtest::Arbeitsordner ordner;
    QStringList geoeffnet;
    void SetUp() override
    {
        QDir().mkpath(ordner.datei(QStringLiteral("modelle")));
        kxtest::schreibeSkript(ordner.datei(QStringLiteral("modelle/tetraeder.wrl")), kTetraeder, false);
        // The opener records each path and reports success, so the tests can check which pages
        // would have been opened.
        setzeSeitenOeffner([this](const QString& pfad) {
            geoeffnet << pfad;
            return true;
        });
        // The register is cleared before the animation windows are entered, and cleared again
        // after each test, so no window carries over between tests.
        Fensterregister::instanz().zuruecksetzen();
        animationsFensterEintragen();
    }
    void TearDown() override
    {
        Fensterregister::instanz().zuruecksetzen();
        setzeSeitenOeffner({});
    }
};

} // namespace

TEST_F(Galerie, SzenenUndSeiten)
{
    auto* g = qobject_cast<AnimaSvg*>(Fensterregister::instanz().zeigen(QStringLiteral("AnimaSvg")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->baum()->topLevelItemCount(), 6);
    EXPECT_TRUE(g->baum()->topLevelItem(2)->isExpanded());

    // Choosing an entry with an existing file loads a scene and keeps that file's path relative to
    // the working folder.
    g->gewaehlt(g->eintrag(QStringLiteral("Tetraeder")));
    ASSERT_NE(g->szene(), nullptr);
    EXPECT_EQ(g->datei(), QStringLiteral("modelle/tetraeder.wrl"));

    // "Haus" and a group leave the view as it is.
    for (const char* text : {"Haus", "Platonische Körper", "Beispiel 3"}) {
        g->gewaehlt(g->eintrag(QString::fromUtf8(text)));
        EXPECT_EQ(g->datei(), QStringLiteral("modelle/tetraeder.wrl")) << text;
    }

    // The hexahedron's file was never written, so no scene is shown and the message names the
    // missing path.
    g->gewaehlt(g->eintrag(QStringLiteral("Hexaeder")));
    EXPECT_EQ(g->szene(), nullptr);
    EXPECT_TRUE(g->meldung().contains(QStringLiteral("modelle/hexaeder.wrl"))) << g->meldung().toStdString();

    // A page entry hands the opener one absolute path under the working folder, and the message
    // names the page.
    g->gewaehlt(g->eintrag(QString::fromUtf8("Größen am Dreieck")));
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], arbeitsordner() + QStringLiteral("/modelle/animationdreieckberechnung.htm"));
    EXPECT_TRUE(g->meldung().contains(QStringLiteral("animationdreieckberechnung.htm")));
}

TEST_F(Galerie, BewegbareModelle)
{
    auto* g = qobject_cast<AnimaVrml*>(Fensterregister::instanz().zeigen(QStringLiteral("AnimaVrml")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->baum()->topLevelItemCount(), 4);
    // Its rotation examples and the pages have no file here.
    EXPECT_EQ(g->eintrag(QString::fromUtf8("Größen am Dreieck")), nullptr);
    g->gewaehlt(g->eintrag(QStringLiteral("Beispiel 1")));
    EXPECT_EQ(g->szene(), nullptr);
    EXPECT_TRUE(g->meldung().isEmpty());
    g->gewaehlt(g->eintrag(QStringLiteral("Tetraeder")));
    EXPECT_NE(g->szene(), nullptr);
    EXPECT_TRUE(geoeffnet.isEmpty());
    // The same entry name gives a file only in the Svg gallery.
    EXPECT_EQ(Modellgalerie::dateiVon(Modellgalerie::Art::Vrml, QStringLiteral("sinx x (y-Achse)")), QString());
    EXPECT_EQ(Modellgalerie::dateiVon(Modellgalerie::Art::Svg, QStringLiteral("sinx x (y-Achse)")),
              QStringLiteral("modelle/rotor1.wrl"));
}

// Neither gallery's name is the target of any main menu entry.
TEST(Galeriemenue, KeinMenuepunktOeffnetSie)
{
    for (const Menuepunkt& p : hauptmenue()) {
        const QString ziel = QString::fromUtf8(p.ziel);
        EXPECT_NE(ziel, QStringLiteral("AnimaSvg")) << p.name;
        EXPECT_NE(ziel, QStringLiteral("AnimaVrml")) << p.name;
    }
}
