// Every VRML scene the program writes reads back without an error, with the
// shapes, points and coordIndex entries its writer put in.
#include "../../fuzz/vrml_pruefung.h"
#include "korpus.h"
#include "testhilfe.h"

#include "graph3d/DreiDExport.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "graph3d/vrml/VrmlSzene.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

struct Korpusfall {
    const char* name;
    std::string text;
    // Expected from the writers' layout, see the cases below.
    size_t formen, punkte, indizes, texte;
    // Arrows: each a line set of two colours (the arrow's and its supports')
    // in a transform, with a cone in a transform of its own.
    size_t pfeile = 0;
    // Shapes of two colours beyond the arrows: the kit's points, segments,
    // faces and borders carry a second colour for their supports.
    size_t zweifarbigeFormen = 0;
    // The wire-frame window's scene: no light, a colour per segment.
    size_t lichter = 1;
    bool farbeJeStrecke = false;
};

// A scene the vector window wrote, kept as a golden file of its tests.
std::string vektorSzene(const char* name)
{
    return kxtest::dateiBytes(kxtest::quelle() + QStringLiteral("/tests/geometry/data/") + QString::fromLatin1(name))
        .toStdString();
}

// A scene the wire-frame window or the construction kit wrote, kept as a
// golden file of their tests.
std::string modellSzene(const char* name)
{
    return kxtest::dateiBytes(kxtest::quelle() + QStringLiteral("/tests/models3d/data/") + QString::fromLatin1(name))
        .toStdString();
}

// z = sin(x)*cos(y) on x, y from -8 to 8 in steps of 1: 16 x 16 cells, 17 rows of points.
Streckenmodell graf()
{
    GitterEingaben g;
    g.eingabe = QStringLiteral("z = sin(x)*cos(y)");
    g.tief = {0, 0, 255};
    g.hoch = {255, 0, 0};
    Streckenmodell m;
    kxtest::dgrafBauen(m, g, 99999);
    return m;
}

// The solid of y = x/2 + 1 with 17 meridian steps of 19 segments over the angle phi1.
Streckenmodell koerper(double phi1)
{
    RotationsEingaben e;
    e.term = QStringLiteral("x/2+1");
    e.phi1 = phi1;
    e.farbe = {255, 128, 0};
    Streckenmodell m;
    EXPECT_TRUE(Rotation(m, e, 99999));
    return m;
}

std::string grafSzeneText(bool draufsicht)
{
    VrmlGrafEinstellung e;
    e.draufsicht = draufsicht;
    Textsenke t;
    VRMLGrafSzene(t, graf(), e);
    return t.text();
}

std::string rotationsSzene(const Streckenmodell& m)
{
    Textsenke t;
    VRMLRotationSzene(t, m, {});
    return t.text();
}

// The graph scene of 16 x 16 cells with both surface grids:
// - a cell is a shape of 4 points and the 4 indices "0, 1, 2, 3,";
// - a surface grid holds 17 rows of the 16 segments' 2 end points, 544 points;
//   it joins neighbours in a row except at every 16th joint (543 - 33 = 510
//   lines) and each point to the one a row further (544 - 32 = 512 lines),
//   each line "p, q, -1": 1022 x 3 = 3066 indices;
// - a box face is 4 points and "0, 1, 2, 3, -1"; its grid has 9 vertical
//   lines (x or y from -1.6 to 1.6 in steps of 0.4) and 3 horizontal ones
//   (-0.4 to 0.4), 24 points and 12 x 3 indices;
// - the labels: 5 numbers along x, "x" and one height on the back face,
//   4 numbers along y, "y" and one height on the right face.
constexpr size_t zellen = 256, gitterPunkte = 544, gitterIndizes = 3 * (510 + 512);
constexpr size_t kastenFormen = 4, kastenPunkte = 2 * (4 + 24), kastenIndizes = 2 * (5 + 3 * 12), beschriftungen = 13;

// The solid's face list has 17 rows of 20 points (a full turn wraps the last
// row onto the first); a face joins p, p+1 and the next row, except from the
// row's last point: 340 - 17 = 323 faces of 5 indices. Each grid has the same
// points, 323 lines along and 340 across. The part turn by 3 does not wrap
// and keeps an 18th row: 360 points, again 323 faces (none from the last
// row), 359 - 17 = 342 lines along and 340 across.
std::vector<Korpusfall> korpus()
{
    const kxtest::LocaleWahl deutsch(kxtest::deutsch());
    return {
        {"default graph", grafSzeneText(false), zellen + 2 + kastenFormen + beschriftungen,
         zellen * 4 + 2 * gitterPunkte + kastenPunkte, zellen * 4 + 2 * gitterIndizes + kastenIndizes, beschriftungen},
        {"graph with floor map and four grids", grafSzeneText(true), 2 * zellen + 4 + kastenFormen + beschriftungen,
         2 * zellen * 4 + 4 * gitterPunkte + kastenPunkte, 2 * zellen * 4 + 4 * gitterIndizes + kastenIndizes,
         beschriftungen},
        {"default solid", rotationsSzene(koerper(6.28)), 3, 3 * 340, 323 * 5 + 2 * 3 * (323 + 340), 0},
        {"part turn", rotationsSzene(koerper(3)), 3, 3 * 360, 323 * 5 + 2 * 3 * (342 + 340), 0},
        {"empty model", rotationsSzene(Streckenmodell{}), 3, 0, 0, 0},
        // The vector scenes: five arrows of 8 points and 7 lines with supports;
        // the axes with 2 x 9 points and 9 lines, and 2 x 3 (2 KsMax - 1)
        // points and 3 (2 KsMax - 1) lines of ticks; three labels. With KsMax
        // 3 also the three faces of 4 points and 6 indices, and the grid of
        // 6 x 7 lines.
        {"vectors", vektorSzene("vektoren_start.wrl"), 1 + 3 + 5 * 2, (18 + 66) + 5 * 8, (9 + 33) * 3 + 5 * 21, 3, 5},
        {"vectors with faces and grids", vektorSzene("vektoren_ks3_alles.wrl"), 3 + 3 + 5 * 2,
         12 + 84 + (18 + 30) + 5 * 8, 18 + 42 * 3 + (9 + 15) * 3 + 5 * 21, 3, 5},
        // The wire frame of two segments: one line set of their 4 end points
        // and "p, q, -1" per segment; the empty model's lists are empty.
        {"wire frame", modellSzene("drahtmodell.wrl"), 1, 4, 2 * 3, 0, 0, 0, 0, true},
        {"empty wire frame", modellSzene("drahtmodell_leer.wrl"), 1, 0, 0, 0, 0, 0, 0, true},
        // The construction kit: a face is 4 points and "0, 1, 2, 3, 0, -1";
        // its border 8 points and 4 lines, 8 with supports. Three faces:
        // border with supports, border without, no border.
        {"kit faces", modellSzene("kasten_flaechen.wrl"), 5, 4 + 8 + 4 + 8 + 4, 6 + 24 + 6 + 12 + 6, 0, 0, 5},
        // A support face with its border under the arrow and one under the
        // line; the arrow of 8 points and 7 lines; the line as a segment of
        // 4 points with its two supports.
        {"kit arrow and line", modellSzene("kasten_vektor_gerade.wrl"), 2 + 2 + 2 + 1, 12 + 8 + 12 + 4,
         18 + 21 + 18 + 9, 0, 1, 5},
        // KsMax 3 with all faces and grids as in the vector scene, then
        // KsMax 2 with the axes only: 18 + 18 points, 9 + 9 lines.
        {"kit coordinate systems", modellSzene("kasten_ks.wrl"), 3 + 3 + 1 + 3, 12 + 84 + 48 + 36, 18 + 126 + 72 + 54,
         6},
        {"kit label", modellSzene("kasten_text.wrl"), 1, 0, 0, 1},
    };
}

TEST(VrmlKorpus, JedeSzeneDerSchreiberWirdGelesen)
{
    for (const Korpusfall& f : korpus()) {
        SCOPED_TRACE(f.name);
        const vrml::Leseergebnis e = vrml::szeneLesen(QByteArray::fromStdString(f.text));
        ASSERT_TRUE(e.ok) << "line " << e.fehler.zeile << ": " << e.fehler.grund.toStdString();
        const vrml::Umfang u = vrml::umfang(e.szene);
        EXPECT_EQ(u.formen, f.formen);
        EXPECT_EQ(u.punkte, f.punkte);
        EXPECT_EQ(u.indizes, f.indizes);

        // The head and end every scene shares: the background, four views,
        // one light, and the sensor turning "Wurfel", which holds every shape.
        const vrml::Szene& s = e.szene;
        EXPECT_TRUE(s.hatHintergrund);
        EXPECT_FLOAT_EQ(s.himmel.b, 0.95f);
        ASSERT_EQ(s.blickpunkte.size(), 4u);
        EXPECT_EQ(s.blickpunkte[1].beschreibung, QStringLiteral("Draufsicht"));
        EXPECT_EQ(s.blickpunkte[1].position, QVector3D(0, 10, 0));
        EXPECT_FLOAT_EQ(s.blickpunkte[2].orientierung.winkel, 4.721f);
        ASSERT_EQ(s.lichter.size(), f.lichter);
        if (f.lichter) {
            EXPECT_EQ(s.lichter[0].richtung, QVector3D(0.2f, -1, -0.2f));
            EXPECT_FLOAT_EQ(s.lichter[0].umgebung, 0.8f);
        }
        ASSERT_GE(s.gruppen.size(), 2u);
        EXPECT_EQ(s.gruppen[1].name, QStringLiteral("Wurfel"));
        EXPECT_EQ(s.drehziele, std::vector<int>{1});
        EXPECT_TRUE(s.gruppen[0].formen.empty());
        // Each label in a transform of its own, each arrow in two.
        EXPECT_EQ(s.gruppen.size(), 2 + f.texte + 2 * f.pfeile);

        size_t texte = 0, kegel = 0, zweifarbig = 0;
        for (size_t g = 1; g < s.gruppen.size(); ++g)
            for (const vrml::Form& form : s.gruppen[g].formen) {
                const vrml::Geometrie& geo = form.geometrie;
                if (geo.art == vrml::Geometrieart::Text) {
                    ++texte;
                    EXPECT_EQ(s.gruppen[g].eltern, 1);
                    EXPECT_EQ(geo.zeilen.size(), 1);
                    continue;
                }
                if (geo.art == vrml::Geometrieart::Kegel) {
                    ++kegel;
                    continue;
                }
                // Every index names a point of its own shape.
                for (int i : geo.koordIndex)
                    EXPECT_TRUE(i == -1 || (i >= 0 && size_t(i) < geo.punkte.size())) << i;
                if (geo.art == vrml::Geometrieart::Flaechen) {
                    EXPECT_FALSE(geo.solid);
                }
                EXPECT_FALSE(geo.farbeJeEcke);
                for (int i : geo.farbIndex)
                    EXPECT_TRUE(i >= 0 && size_t(i) < geo.farben.size()) << i;
                if (f.farbeJeStrecke) {
                    EXPECT_EQ(geo.farbIndex.size(), geo.farben.size());
                    continue;
                }
                zweifarbig += geo.farben.size() == 2;
                if (geo.farben.size() != 2) {
                    EXPECT_EQ(geo.farben.size(), 1u);
                }
            }
        EXPECT_EQ(texte, f.texte);
        EXPECT_EQ(kegel, f.pfeile);
        EXPECT_EQ(zweifarbig, f.pfeile + f.zweifarbigeFormen);
    }
}

// What the graph scene says about its first cell, its labels and its box.
TEST(VrmlKorpus, GrafSzeneImEinzelnen)
{
    const kxtest::LocaleWahl deutsch(kxtest::deutsch());
    VrmlGrafEinstellung e;
    e.transparenz = 35;
    Textsenke t;
    VRMLGrafSzene(t, graf(), e);
    const vrml::Leseergebnis r = vrml::szeneLesen(QByteArray::fromStdString(t.text()));
    ASSERT_TRUE(r.ok) << r.fehler.grund.toStdString();
    const vrml::Gruppe& wurfel = r.szene.gruppen[1];

    // The back face of the box comes first: white, 40 % transparent, at z = -1.6.
    ASSERT_GE(wurfel.formen.size(), 3u);
    const vrml::Form& kasten = wurfel.formen[0];
    EXPECT_TRUE(kasten.hatMaterial);
    EXPECT_FLOAT_EQ(kasten.transparenz, 0.4f);
    EXPECT_EQ(kasten.geometrie.punkte.front(), QVector3D(-1.6f, -0.4f, -1.6f));
    EXPECT_EQ(kasten.geometrie.farbIndex, std::vector<int>{0});
    EXPECT_EQ(wurfel.formen[1].geometrie.art, vrml::Geometrieart::Linien);

    // The cells follow the box's two faces and grids; each takes the transparency.
    const vrml::Form& zelle = wurfel.formen[4];
    EXPECT_EQ(zelle.geometrie.art, vrml::Geometrieart::Flaechen);
    EXPECT_FLOAT_EQ(zelle.transparenz, 0.35f);
    EXPECT_EQ(zelle.geometrie.koordIndex, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(zelle.geometrie.punkte.size(), 4u);

    // The first label "-8.0", 0.2 high, at the back face's top left; the first
    // label of the right face turned about y.
    const vrml::Gruppe& erste = r.szene.gruppen[2];
    ASSERT_EQ(erste.formen.size(), 1u);
    EXPECT_EQ(erste.formen[0].geometrie.zeilen, QStringList{QStringLiteral("-8.0")});
    EXPECT_FLOAT_EQ(erste.formen[0].geometrie.groesse, 0.2f);
    EXPECT_FLOAT_EQ(erste.formen[0].diffus.r, 0.2f);
    EXPECT_EQ(erste.verschiebung, QVector3D(-1.7f, 0.5f, -1.6f));
    EXPECT_FLOAT_EQ(erste.drehung.winkel, 0);
    const vrml::Gruppe& rechts = r.szene.gruppen[2 + 7];
    EXPECT_EQ(rechts.formen[0].geometrie.zeilen, QStringList{QStringLiteral("-4.0")});
    EXPECT_EQ(rechts.drehung.achse, QVector3D(0, 1, 0));
    EXPECT_FLOAT_EQ(rechts.drehung.winkel, 4.72f);
}

// The scenes kept for the fuzz harness (the sample files here) keep its rules.
TEST(VrmlKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusAbspielen("vrml", "", kxfuzz::vrmlEingabePruefen);
}

} // namespace
