// The reader of VRML scenes: hand-written fixtures, the forms it tolerates,
// and malformed input, which gives an error with its line and a partial
// scene, never a crash or a hang.
#include "testhilfe.h"

#include "graph3d/vrml/VrmlSzene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vrml;

namespace {

// Reads the named file under vrml/data and parses it. An empty read is a non-fatal failure tagged
// with the file name, and parsing still runs so the reader's own error shows up too.
Leseergebnis fixture(const char* name)
{
    const QByteArray text = kxtest::dateiBytes(KX_FIXTURE(QStringLiteral("vrml/data/") + name));
    EXPECT_FALSE(text.isEmpty()) << name;
    return szeneLesen(text);
}

QByteArray szene(const std::string& rumpf)
{
    return QByteArray::fromStdString("#VRML V2.0 utf8\n" + rumpf);
}

// Formats a read error as "line N: reason" for the messages of failed expectations.
std::string fehlerText(const Leseergebnis& e)
{
    return "line " + std::to_string(e.fehler.zeile) + ": " + e.fehler.grund.toStdString();
}

// ---- hand-written fixtures -----------------------------------------------------

TEST(VrmlLeser, KegelUnterGedrehterVerschiebung)
{
    // The ASSERT stops the test when the fixture fails to read, so the indexing below never
    // touches an empty scene.
    const Leseergebnis e = fixture("kegel.wrl");
    ASSERT_TRUE(e.ok) << fehlerText(e);
    // WorldInfo and NavigationInfo are skipped, braces and brackets in their strings too.
    const Szene& s = e.szene;
    EXPECT_FALSE(s.hatHintergrund);
    EXPECT_TRUE(s.blickpunkte.empty());
    EXPECT_TRUE(s.lichter.empty());
    // Group 0 is the root that holds top-level shapes and transforms. Here its single child is the
    // transform at index 1.
    ASSERT_EQ(s.gruppen.size(), 2u);
    EXPECT_EQ(s.gruppen[0].kinder, std::vector<int>{1});
    const Gruppe& g = s.gruppen[1];
    // A transform's parent is an index into gruppen. Here it is 0, the root.
    EXPECT_EQ(g.eltern, 0);
    EXPECT_EQ(g.name, QString());
    EXPECT_EQ(g.verschiebung, QVector3D(1, 2, 3));
    EXPECT_EQ(g.drehung.achse, QVector3D(1, 0, 0));
    EXPECT_FLOAT_EQ(g.drehung.winkel, 1.5708f);
    // A transform that gives no scale keeps 1 1 1.
    EXPECT_EQ(g.skalierung, QVector3D(1, 1, 1));
    ASSERT_EQ(g.formen.size(), 1u);
    const Form& f = g.formen[0];
    EXPECT_TRUE(f.hatAppearance);
    EXPECT_TRUE(f.hatMaterial);
    EXPECT_FLOAT_EQ(f.diffus.g, 0.5f);
    // The material sets no transparency, so it stays 0.
    EXPECT_FLOAT_EQ(f.transparenz, 0);
    EXPECT_EQ(f.geometrie.art, Geometrieart::Kegel);
    EXPECT_FLOAT_EQ(f.geometrie.radius, 0.5f);
    EXPECT_FLOAT_EQ(f.geometrie.hoehe, 1.5f);
}

TEST(VrmlLeser, KoordIndexOhneSchliessendeEins)
{
    // This fixture's face list ends without a closing -1, and the reader does not append one.
    const Leseergebnis e = fixture("ohne_ende.wrl");
    ASSERT_TRUE(e.ok) << fehlerText(e);
    const auto& formen = e.szene.gruppen[0].formen;
    ASSERT_EQ(formen.size(), 2u);
    const Geometrie& flaechen = formen[0].geometrie;
    EXPECT_EQ(flaechen.art, Geometrieart::Flaechen);
    // solid comes out true for this face set.
    EXPECT_TRUE(flaechen.solid);
    EXPECT_EQ(flaechen.punkte.size(), 5u);
    EXPECT_EQ(flaechen.punkte[4], QVector3D(2, 0, 0));
    // Seven entries and one separator describe two faces: 0 1 2 and 1 4 2. The last face is taken
    // without its -1.
    EXPECT_EQ(flaechen.koordIndex, (std::vector<int>{0, 1, 2, -1, 1, 4, 2}));
    EXPECT_FALSE(flaechen.farbeJeEcke);
    ASSERT_EQ(flaechen.farben.size(), 2u);
    EXPECT_FLOAT_EQ(flaechen.farben[1].b, 1);
    EXPECT_EQ(flaechen.farbIndex, std::vector<int>{1}); // shorter than the two faces, kept as written
    EXPECT_FALSE(formen[0].hatAppearance);

    const Geometrie& linien = formen[1].geometrie;
    EXPECT_EQ(linien.art, Geometrieart::Linien);
    EXPECT_EQ(linien.punkte.size(), 3u); // points without commas between them
    EXPECT_EQ(linien.koordIndex, (std::vector<int>{0, 1, 2}));
    // The line set keeps per-vertex colour true and an empty colour index.
    EXPECT_TRUE(linien.farbeJeEcke);
    EXPECT_TRUE(linien.farbIndex.empty());
}

TEST(VrmlLeser, VerschachtelteDefUndRouten)
{
    // This fixture nests Aussen, Innen and Blatt in one chain, with DEF names and routes around
    // them.
    const Leseergebnis e = fixture("verschachtelt.wrl");
    ASSERT_TRUE(e.ok) << fehlerText(e);
    const Szene& s = e.szene;
    ASSERT_EQ(s.gruppen.size(), 4u);
    const QStringList namen{QString(), QStringLiteral("Aussen"), QStringLiteral("Innen"), QStringLiteral("Blatt")};
    // Groups are numbered in reading order, so each one's parent is the group just before it. The
    // root's parent comes out as -1.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.gruppen[i].name, namen[qsizetype(i)]);
        EXPECT_EQ(s.gruppen[i].eltern, int(i) - 1);
    }
    EXPECT_EQ(s.gruppen[1].verschiebung, QVector3D(0, 1, 0));
    EXPECT_EQ(s.gruppen[2].skalierung, QVector3D(2, 2, 2));
    // "children" as a single node; the translation after the children
    EXPECT_EQ(s.gruppen[2].kinder, std::vector<int>{3});
    // Blatt's translation is read even though it stands after its children.
    EXPECT_EQ(s.gruppen[3].verschiebung, QVector3D(0, 0, -1));
    ASSERT_EQ(s.gruppen[3].formen.size(), 1u);
    EXPECT_FLOAT_EQ(s.gruppen[3].formen[0].geometrie.hoehe, 2); // the cone's defaults
    // The route that comes before its DEFs counts; one from a transform does not.
    EXPECT_EQ(s.drehziele, (std::vector<int>{2, 1}));
}

TEST(VrmlLeser, TextMitGroesseUndZeilen)
{
    // The text shapes sit in the transform at index 1. at() throws instead of reading past a short
    // vector.
    const Leseergebnis e = fixture("text.wrl");
    ASSERT_TRUE(e.ok) << fehlerText(e);
    const Gruppe& g = e.szene.gruppen.at(1);
    EXPECT_EQ(g.verschiebung, QVector3D(-1.7f, 0.5f, -1.6f));
    ASSERT_EQ(g.formen.size(), 2u);
    EXPECT_EQ(g.formen[0].geometrie.art, Geometrieart::Text);
    EXPECT_EQ(g.formen[0].geometrie.zeilen, QStringList{QStringLiteral("x-Achse")});
    EXPECT_FLOAT_EQ(g.formen[0].geometrie.groesse, 0.25f);
    EXPECT_FLOAT_EQ(g.formen[0].diffus.r, 0.2f);
    EXPECT_EQ(g.formen[1].geometrie.zeilen,
              (QStringList{QStringLiteral("erste \"Zeile\""), QStringLiteral("zweite \\ Zeile")}));
    // The second text shape's size comes out as 1.
    EXPECT_FLOAT_EQ(g.formen[1].geometrie.groesse, 1);
}

// ---- forms the reader accepts --------------------------------------------------

struct Annahmefall {
    // Named in the trace of each case.
    const char* name;
    // The scene body after the header that szene() prepends.
    std::string rumpf;
    // Checks the parsed scene. It runs only when the read succeeded.
    std::function<void(const Szene&)> pruefen;
};

TEST(VrmlLeser, AngenommeneFormen)
{
    // Each case is one short scene that must read without error, plus a lambda that checks what
    // the reader kept.
    const std::vector<Annahmefall> faelle{
        {"numbers in C forms", "Transform { translation .5 -1.6 1e-3 scale +2 1E1 2. rotation 0 1 0 -.25 }",
         [](const Szene& s) {
             // A leading dot, a sign and an exponent all parse: .5, -1.6 and 1e-3 give 0.5, -1.6
             // and 0.001.
             EXPECT_EQ(s.gruppen[1].verschiebung, QVector3D(0.5f, -1.6f, 0.001f));
             // "+2 1E1 2." gives 2, 10, 2: a plus sign, a capital E and a trailing dot are
             // accepted.
             EXPECT_EQ(s.gruppen[1].skalierung, QVector3D(2, 10, 2));
             EXPECT_FLOAT_EQ(s.gruppen[1].drehung.winkel, -0.25f);
         }},
        {"a group places nothing", "Group { children [ Shape { geometry Cone { } } ] bboxSize 1 1 1 }",
         [](const Szene& s) {
             // Group adds one group with no translation or rotation, and its bboxSize is ignored.
             ASSERT_EQ(s.gruppen.size(), 2u);
             EXPECT_EQ(s.gruppen[1].verschiebung, QVector3D());
             EXPECT_FLOAT_EQ(s.gruppen[1].drehung.winkel, 0);
             EXPECT_EQ(s.gruppen[1].formen.size(), 1u);
         }},
        {"background, views and lights",
         "Background { skyColor [ 0.1 0.2 0.3, 1 1 1 ] groundColor [ 0 0 0 ] }\n"
         "Background { skyColor 1 0 0 }\n"
         "Viewpoint { fieldOfView 0.8 description \"oben \\\"A\\\"\" position 0 5 0 orientation 1 0 0 -1.57 }\n"
         "Viewpoint { }\n"
         "DirectionalLight { on FALSE }\n"
         "DirectionalLight { intensity 0.5 color 1 0 0 direction 0 0 1 ambientIntensity 0.1 }",
         [](const Szene& s) {
             EXPECT_TRUE(s.hatHintergrund);
             EXPECT_FLOAT_EQ(s.himmel.g, 0.2f); // the first sky colour of the first background
             ASSERT_EQ(s.blickpunkte.size(), 2u);
             EXPECT_EQ(s.blickpunkte[0].beschreibung, QStringLiteral("oben \"A\""));
             EXPECT_EQ(s.blickpunkte[0].position, QVector3D(0, 5, 0));
             EXPECT_FLOAT_EQ(s.blickpunkte[0].orientierung.winkel, -1.57f);
             // An empty Viewpoint gets position 0 0 10.
             EXPECT_EQ(s.blickpunkte[1].position, QVector3D(0, 0, 10));
             ASSERT_EQ(s.lichter.size(), 1u); // the one switched off is left out
             EXPECT_FLOAT_EQ(s.lichter[0].intensitaet, 0.5f);
             EXPECT_FLOAT_EQ(s.lichter[0].umgebung, 0.1f);
             // "color 1 0 0" leaves the green part at 0.
             EXPECT_FLOAT_EQ(s.lichter[0].farbe.g, 0);
             EXPECT_EQ(s.lichter[0].richtung, QVector3D(0, 0, 1));
         }},
        {"unknown nodes with nested braces, later nodes read",
         "Script { url \"javascript: function f() { return [1]; }\" field SFNode n Group { children [ Box { } ] } }\n"
         "PROTO Teil [ field SFFloat r 1 ] { Transform { children [ Shape { geometry Sphere { radius IS r } } ] } }\n"
         "EXTERNPROTO Fern [ field SFFloat r ] [ \"fern.wrl#Fern\" \"x.wrl\" ]\n"
         "Transform { children [ Anchor { children [ Shape { geometry Cone { } } ] } "
         "Shape { geometry Box { size 1 1 1 } } Shape { geometry Cone { } } ] }",
         [](const Szene& s) {
             // Only the root and the final Transform become groups. Script, PROTO and EXTERNPROTO
             // are skipped whole, even with braces and brackets inside their strings, and Anchor
             // adds no group.
             ASSERT_EQ(s.gruppen.size(), 2u);
             ASSERT_EQ(s.gruppen[1].formen.size(), 1u); // the box shows nothing, the cone in Anchor is skipped
             EXPECT_EQ(s.gruppen[1].formen[0].geometrie.art, Geometrieart::Kegel);
         }},
        {"unknown fields of known nodes",
         "Shape { appearance Appearance { texture ImageTexture { url \"a.png\" } "
         "material DEF M Material { emissiveColor 1 1 1 transparency 0.5 } } "
         "geometry IndexedFaceSet { creaseAngle 0.5 ccw TRUE normal Normal { vector [ 0 0 1 ] } texCoord NULL "
         "coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } convex FALSE coordIndex [ 0 1 2 -1 ] } }",
         [](const Szene& s) {
             ASSERT_EQ(s.gruppen[0].formen.size(), 1u);
             const Form& f = s.gruppen[0].formen[0];
             // Texture, normals and the other unknown fields are skipped, while the material is
             // still read.
             EXPECT_TRUE(f.hatMaterial);
             EXPECT_FLOAT_EQ(f.transparenz, 0.5f);
             // The material gives no diffuseColor, so diffuse red stays 0.8.
             EXPECT_FLOAT_EQ(f.diffus.r, 0.8f);
             EXPECT_EQ(f.geometrie.punkte.size(), 3u);
             // Four index entries: the three corners and the closing -1.
             EXPECT_EQ(f.geometrie.koordIndex.size(), 4u);
         }},
        {"USE and NULL are skipped",
         "DEF K Shape { appearance NULL geometry DEF G Cone { } }\n"
         "Transform { children [ USE K ] } Shape { geometry USE G }",
         [](const Szene& s) {
             // Only the DEF'd shape at top level is kept. The shape whose geometry is USE G adds
             // no form.
             EXPECT_EQ(s.gruppen[0].formen.size(), 1u);
             // "appearance NULL" leaves the shape without an appearance.
             EXPECT_FALSE(s.gruppen[0].formen[0].hatAppearance);
             // USE K inside the transform gives the transform no shape.
             EXPECT_TRUE(s.gruppen[1].formen.empty());
         }},
        {"routes only from a sensor to a transform",
         "DEF T Transform { ROUTE S.rotation_changed TO T.set_rotation } DEF S SphereSensor { offset 0 1 0 0 }\n"
         "DEF N Shape { } DEF U Transform { } DEF G Group { }\n"
         "ROUTE S.rotation_changed TO N.set_rotation ROUTE S.isActive TO U.set_rotation\n"
         "ROUTE S.rotation_changed TO G.set_rotation\n"
         "ROUTE S.rotation_changed TO U.rotation ROUTE S.rotation_changed TO T.set_rotation",
         [](const Szene& s) { EXPECT_EQ(s.drehziele, (std::vector<int>{1, 2})); }},
        {"a comment after the header, none before the end", "# nothing\nShape{geometry Cone{}}#",
         [](const Szene& s) { EXPECT_EQ(s.gruppen[0].formen.size(), 1u); }},
    };
    // SCOPED_TRACE names the failing case. An ASSERT inside the loop returns from the whole test,
    // so cases after a rejected one do not run.
    for (const Annahmefall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Leseergebnis e = szeneLesen(szene(f.rumpf));
        ASSERT_TRUE(e.ok) << fehlerText(e);
        f.pruefen(e.szene);
    }
    // A header followed by more text after a space and a CR LF line end is accepted. The run-on
    // "utf8x" in the error table is refused.
    EXPECT_TRUE(szeneLesen("#VRML V2.0 utf8 written by hand\r\n").ok);
}

// ---- malformed input ---------------------------------------------------------

struct Fehlerfall {
    const char* name;
    // The whole input, header included. Each case writes its own header or none.
    QByteArray text;
    int zeile;
    const char* grund; // a part of the reason
};

TEST(VrmlLeser, FehlerMitZeile)
{
    // Because 7 and 256 share no factor, i * 7 % 256 runs through all 256 byte values, starting
    // with 0, before repeating. The 1024 bytes hold four such runs.
    QByteArray binaer;
    for (int i = 0; i < 1024; ++i)
        binaer.append(char(i * 7 % 256));
    const std::vector<Fehlerfall> faelle{
        {"empty file", "", 1, "#VRML V2.0 utf8"},
        {"binary file", binaer, 1, "#VRML V2.0 utf8"},
        {"other version", "#VRML V1.0 ascii\nSeparator { }", 1, "#VRML V2.0 utf8"},
        {"header run on", "#VRML V2.0 utf8x\n", 1, "#VRML V2.0 utf8"},
        {"unclosed list", szene("Shape { geometry IndexedFaceSet { coord Coordinate {\n point [ 0 0 0,\n 1 1 1,\n"), 4,
         "'[' opened in line 3"},
        {"unclosed node", szene("Transform {\n children [ ]\n"), 3, "'{' opened in line 2"},
        {"unclosed skipped node", szene("WorldInfo { info [ \"a\" ]\n# end\n"), 2, "'{' opened in line 2"},
        {"unclosed string", szene("Viewpoint { description \"abc\n }\n"), 2, "string that begins in line 2"},
        {"crossed brackets in a skipped node", szene("WorldInfo {\n info [ }\n"), 3, "'}' does not close the '['"},
        {"stray brace", szene("Shape { }\n}\n"), 3, "expected a node, found '}'"},
        {"node without braces", szene("Shape Cone\n"), 2, "expected '{' after the node type 'Shape'"},
        {"a word for a number", szene("Transform {\n translation 1 x 3 }"), 3, "'translation' expects a number, found 'x'"},
        {"a point cut short", szene("Shape { geometry IndexedLineSet { coord Coordinate {\n point [ 0 0 0 1 ] } } }"), 3,
         "expects a number, found ']'"},
        {"a fraction as index", szene("Shape { geometry IndexedLineSet {\n coordIndex [ 0 1.5 ] } }"), 3, "whole number"},
        {"an index too large", szene("Shape { geometry IndexedLineSet { coordIndex [ 99999999999 ] } }"), 2, "whole number"},
        {"a number too large", szene("Cone { height 1e999 }\nShape { geometry Cone { height 1e39 } }"), 3,
         "expects a number"},
        {"not a boolean", szene("\n\nShape { geometry IndexedFaceSet { solid yes } }"), 4, "TRUE or FALSE"},
        {"route without TO", szene("ROUTE A.b C.d\n"), 2, "expected TO"},
        {"route without fields", szene("ROUTE A TO B\n"), 2, "node.field"},
    };
    // Each case checks the reported line and that the reason contains the fragment.
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Leseergebnis e = szeneLesen(f.text);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler.zeile, f.zeile) << fehlerText(e);
        EXPECT_TRUE(e.fehler.grund.contains(QLatin1String(f.grund))) << fehlerText(e);
        // Even a failed read returns a scene with at least the root group.
        EXPECT_FALSE(e.szene.gruppen.empty());
    }
    // Binary bytes after a good header: an error past the header line.
    const Leseergebnis e = szeneLesen(szene(binaer.toStdString()));
    EXPECT_FALSE(e.ok);
    EXPECT_GE(e.fehler.zeile, 2) << fehlerText(e);
}

// The same broken scene with LF, CR LF and lone CR line ends: the same line.
TEST(VrmlLeser, ZeilenZaehlenJeZeilenende)
{
    const std::string rumpf = "#VRML V2.0 utf8|# comment|Viewpoint { description \"a|b\" }|Shape {|  geometry Cone { height h }|}|";
    for (const char* ende : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (char c : rumpf)
            text += c == '|' ? std::string(ende) : std::string(1, c);
        const Leseergebnis e = szeneLesen(QByteArray::fromStdString(text));
        EXPECT_FALSE(e.ok);
        // A failure trace shows the line end as hex, since the raw characters would not print.
        EXPECT_EQ(e.fehler.zeile, 6) << QByteArray(ende).toHex().toStdString();
        ASSERT_EQ(e.szene.blickpunkte.size(), 1u);
        // The line end inside the string is kept exactly as written, not normalised to LF.
        EXPECT_EQ(e.szene.blickpunkte[0].beschreibung, QString::fromStdString("a" + std::string(ende) + "b"));
    }
}

// A scene that breaks off keeps what was read before.
TEST(VrmlLeser, TeilszeneNachFehler)
{
    // The point list that never closes swallows the sensor and the route, so the read fails there.
    const Leseergebnis e = szeneLesen(szene("Background { skyColor 0 0 1 }\n"
                                            "DEF W Transform { children [ Shape { geometry Cone { } }\n"
                                            "  Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0\n"
                                            "DEF S SphereSensor { }\n ROUTE S.rotation_changed TO W.set_rotation\n"));
    EXPECT_FALSE(e.ok);
    // The background read before the break stays in the result.
    EXPECT_TRUE(e.szene.hatHintergrund);
    // The root and W. W keeps the cone read before the break; the face set being read when input
    // ended is not added.
    ASSERT_EQ(e.szene.gruppen.size(), 2u);
    EXPECT_EQ(e.szene.gruppen[1].formen.size(), 1u);
}

std::string verschachtelt(int n, const char* auf)
{
    // Each copy goes on its own line, so in a scene copy k stands on line k + 1.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(auf) + "\n";
    return s;
}

TEST(VrmlLeser, TiefeIstBegrenzt)
{
    // Each transform opens two levels: 128 fit into the bound, closed or not.
    const Leseergebnis passt =
        szeneLesen(szene(verschachtelt(maxTiefe / 2, "Transform { children [") + verschachtelt(maxTiefe / 2, "] }")));
    EXPECT_TRUE(passt.ok) << fehlerText(passt);
    // One group per transform plus the root.
    EXPECT_EQ(passt.szene.gruppen.size(), size_t(maxTiefe / 2 + 1));
    const Leseergebnis offen = szeneLesen(szene(verschachtelt(maxTiefe / 2, "Transform { children [")));
    EXPECT_FALSE(offen.ok);
    // Reaching the end of input inside the deepest allowed nesting reports the unclosed bracket,
    // not the depth.
    EXPECT_TRUE(offen.fehler.grund.contains(QLatin1String("opened in line"))) << fehlerText(offen);

    // The transform one deeper stops the reader in its line (the header is line 1).
    const Leseergebnis tief = szeneLesen(szene(verschachtelt(5000, "Transform { children [")));
    EXPECT_FALSE(tief.ok);
    // The groups read before the overflow are kept, and the transform that would go too deep adds
    // none.
    EXPECT_EQ(tief.fehler.zeile, maxTiefe / 2 + 2);
    EXPECT_TRUE(tief.fehler.grund.contains(QLatin1String("nesting"))) << fehlerText(tief);
    EXPECT_EQ(tief.szene.gruppen.size(), size_t(maxTiefe / 2 + 1));

    // The same bound inside a skipped node and a skipped value.
    for (const char* auf : {"WorldInfo {", "Transform { bboxSize ["}) {
        // 5000 levels are well past the bound, so a skipped node or value that nests this deep
        // also stops with the nesting error.
        const Leseergebnis e = szeneLesen(szene(verschachtelt(5000, auf)));
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.fehler.grund.contains(QLatin1String("nesting"))) << fehlerText(e);
    }
}

TEST(VrmlLeser, ListenlaengeIstBegrenzt)
{
    std::string liste;
    liste.reserve(size_t(maxListe) * 2 + 100);
    // One entry more than maxListe. The reserve allows two characters per entry plus some to
    // spare.
    for (int i = 0; i <= maxListe; ++i)
        liste += "0 ";
    const Leseergebnis e = szeneLesen(szene("Shape { geometry IndexedLineSet { coordIndex [\n" + liste + "] } }"));
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehler.zeile, 3);
    EXPECT_TRUE(e.fehler.grund.contains(QLatin1String("longer than"))) << fehlerText(e);
}

} // namespace
