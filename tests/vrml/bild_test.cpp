// The viewer's painter and view: the program's graph scene offscreen at
// 600 x 600 (background, top view, viewpoints, dragging the routed group),
// and small hand-written scenes that pin down placement, colours, text,
// transparency and the near plane.
#include "testhilfe.h"

#include "graph3d/DreiDExport.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "graph3d/vrml/VrmlAnsicht.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>

#include <cmath>
#include <set>

namespace {

const QSize feld(600, 600);

vrml::Szene lesen(const QByteArray& text)
{
    const vrml::Leseergebnis r = vrml::szeneLesen(text);
    EXPECT_TRUE(r.ok) << "line " << r.fehler.zeile << ": " << r.fehler.grund.toStdString();
    return r.szene;
}

// The default graph z = sin(x)*cos(y) through the program's own writer, its
// colour ramp from blue to red over the heights -1 to 1.
vrml::Szene grafSzene()
{
    const kxtest::LocaleWahl deutsch(kxtest::deutsch());
    kx::GitterEingaben g;
    g.eingabe = QStringLiteral("z = sin(x)*cos(y)");
    g.zmin = -1;
    g.zmax = 1;
    kx::Streckenmodell m;
    kxtest::dgrafBauen(m, g, 99999);
    kx::VrmlGrafEinstellung e;
    e.tief = {0, 0, 255};
    e.hoch = {255, 0, 0};
    kx::Textsenke t;
    kx::VRMLGrafSzene(t, m, e);
    return lesen(QByteArray::fromStdString(t.text()));
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xffffff;
}

QRgb pixel(const QImage& b, int x, int y)
{
    return b.pixel(x, y) & 0xffffff;
}

std::string text(QRgb c)
{
    return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " + std::to_string(qBlue(c)) + ")";
}

int anzahlIn(const QImage& b, QRgb c)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += pixel(b, x, y) == (c & 0xffffff);
    return n;
}

vrml::Kamera vonVorn(float abstand = 10)
{
    vrml::Kamera k;
    k.position = QVector3D(0, 0, abstand);
    return k;
}

void maus(QWidget& w, QEvent::Type art, QPoint p)
{
    const Qt::MouseButtons knoepfe = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

// ---- the program's graph scene -------------------------------------------------

TEST(VrmlBild, GrafszeneHintergrundInDenEcken)
{
    vrml::VrmlSicht s(grafSzene());
    ASSERT_EQ(s.blickpunkt(), 0);
    const QImage b = s.bild(feld);
    ASSERT_EQ(b.size(), feld);
    for (const QPoint p : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 599), QPoint(599, 599)})
        EXPECT_EQ(pixel(b, p.x(), p.y()), rgb(255, 255, 242)) << p.x() << "," << p.y();
    // and the scene in the middle
    EXPECT_NE(pixel(b, 300, 300), rgb(255, 255, 242));
}

TEST(VrmlBild, DraufsichtFuelltDieMitteMitDenZellfarben)
{
    vrml::VrmlSicht s(grafSzene());
    ASSERT_EQ(s.blickpunkte().at(1), QStringLiteral("Draufsicht"));
    ASSERT_TRUE(s.blickpunktWaehlen(1));
    const QImage b = s.bild(feld);
    // The middle 200 x 200 pixels: mostly cells, whose ramp from blue to red
    // (lit from above) has no green, unlike the background, the grey grid
    // lines and the yellowish box; both ends of the ramp show.
    int zellen = 0, roetlich = 0, blaeulich = 0;
    for (int y = 200; y < 400; ++y)
        for (int x = 200; x < 400; ++x) {
            const QRgb c = pixel(b, x, y);
            if (qGreen(c) != 0 || qRed(c) + qBlue(c) < 128)
                continue;
            ++zellen;
            roetlich += qRed(c) > qBlue(c) + 64;
            blaeulich += qBlue(c) > qRed(c) + 64;
        }
    EXPECT_GT(zellen, 200 * 200 * 7 / 10);
    EXPECT_GT(roetlich, 200 * 200 / 10);
    EXPECT_GT(blaeulich, 200 * 200 / 10);
}

TEST(VrmlBild, BlickpunktWahlSetztDieKamera)
{
    const vrml::Szene szene = grafSzene();
    vrml::VrmlAnsicht a(szene);
    a.resize(feld);
    EXPECT_EQ(a.blickpunkte(), (QStringList{QStringLiteral("Vorderanischt"), QStringLiteral("Draufsicht"),
                                            QStringLiteral("Seitenansicht links"), QStringLiteral("Seitenansicht rechts")}));
    std::vector<QImage> bilder;
    for (int i = 0; i < 4; ++i) {
        a.blickpunktWaehlen(i);
        EXPECT_EQ(a.blickpunkt(), i);
        const vrml::Blickpunkt& bp = szene.blickpunkte[size_t(i)];
        EXPECT_EQ(a.sicht().kamera().position, bp.position) << i;
        // The camera looks along the viewpoint's turned -z.
        const QVector3D blick = a.sicht().kamera().orientierung.rotatedVector(QVector3D(0, 0, -1));
        const QVector3D soll = vrml::quaternion(bp.orientierung).rotatedVector(QVector3D(0, 0, -1));
        EXPECT_LT((blick - soll).length(), 1e-5f) << i;
        bilder.push_back(a.bild());
    }
    // From the right (the last one) the camera looks along -x at the centre.
    EXPECT_LT((a.sicht().kamera().orientierung.rotatedVector(QVector3D(0, 0, -1)) - QVector3D(-1, 0, 0)).length(), 0.02f);
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(bilder[size_t(i)], bilder[0]) << i;
    // An index out of range changes nothing.
    a.blickpunktWaehlen(7);
    EXPECT_EQ(a.blickpunkt(), 3);
    EXPECT_EQ(a.sicht().kamera().position, szene.blickpunkte[3].position);
}

TEST(VrmlBild, ZiehenDrehtWurfelUndZurueckStelltAllesWiederHer)
{
    vrml::VrmlAnsicht a(grafSzene());
    a.resize(feld);
    ASSERT_EQ(a.sicht().drehziel(), 1);
    const vrml::Drehung vorher = *a.sicht().drehungVon(QStringLiteral("Wurfel"));
    const QImage bildVorher = a.bild();

    maus(a, QEvent::MouseButtonPress, QPoint(300, 300));
    maus(a, QEvent::MouseMove, QPoint(350, 300));
    maus(a, QEvent::MouseMove, QPoint(400, 300));
    const vrml::Drehung gedreht = *a.sicht().drehungVon(QStringLiteral("Wurfel"));
    // To the right on the trackball of radius 300 about the group's origin:
    // a turn about the up axis by asin(100 / 300).
    EXPECT_NEAR(gedreht.winkel, std::asin(100.0f / 300), 0.01f);
    EXPECT_LT((gedreht.achse.normalized() - QVector3D(0, 1, 0)).length(), 0.01f);
    EXPECT_NE(a.bild(), bildVorher);

    maus(a, QEvent::MouseMove, QPoint(300, 300));
    maus(a, QEvent::MouseButtonRelease, QPoint(300, 300));
    const vrml::Drehung zurueck = *a.sicht().drehungVon(QStringLiteral("Wurfel"));
    EXPECT_NEAR(zurueck.winkel, vorher.winkel, 1e-5f);
    EXPECT_LT((zurueck.achse - vorher.achse).length(), 1e-5f);
    EXPECT_EQ(a.bild(), bildVorher);

    // A second drag goes on from where the first one left the group.
    maus(a, QEvent::MouseButtonPress, QPoint(300, 300));
    maus(a, QEvent::MouseButtonRelease, QPoint(300, 200));
    maus(a, QEvent::MouseButtonPress, QPoint(300, 300));
    maus(a, QEvent::MouseMove, QPoint(300, 400));
    EXPECT_NEAR(a.sicht().drehungVon(QStringLiteral("Wurfel"))->winkel, 0, 1e-3f);
    maus(a, QEvent::MouseButtonRelease, QPoint(300, 400));
    EXPECT_FALSE(a.sicht().drehungVon(QStringLiteral("Keine")).has_value());
}

// ---- hand-written scenes -------------------------------------------------------

const QByteArray kegel = R"(#VRML V2.0 utf8
Viewpoint { position 0 0 13 }
Transform {
  translation  1 , 2 , 3
  rotation 0 0 1 3.14159
  children [
    Shape { appearance Appearance { material Material { diffuseColor 1 0 0 } }
            geometry Cone { bottomRadius 0.5 height 2 } }
  ]
}
)";

TEST(VrmlBild, KegelUnterGedrehterVerschobenerGruppe)
{
    // The axis at x = 1 and 10 units before the eye (72.4 pixels per unit at
    // 600 x 600): turned half about z, the apex points down to y = 1 (pixel
    // row 227.6), the base lies at y = 3 (row 82.7) with a radius of 36 pixels.
    vrml::VrmlSicht s(lesen(kegel));
    const QImage b = s.bild(feld);
    auto rot = [&](int x, int y) {
        const QRgb c = pixel(b, x, y);
        return qRed(c) > 60 && qGreen(c) == 0 && qBlue(c) == 0;
    };
    EXPECT_TRUE(rot(372, 100)) << text(pixel(b, 372, 100));
    EXPECT_TRUE(rot(372 + 25, 95));
    EXPECT_TRUE(rot(372, 220));
    EXPECT_FALSE(rot(372 + 25, 215)); // near the apex the cone is narrow
    EXPECT_FALSE(rot(372, 240));      // below the apex
    EXPECT_FALSE(rot(300, 300));
    EXPECT_FALSE(rot(372 + 45, 95)); // beside the base
    EXPECT_EQ(pixel(b, 300, 300), rgb(0, 0, 0)); // no background: black
}

TEST(VrmlBild, VerschachtelteGruppenUndDasErsteDrehziel)
{
    // Aussen (shifted by y = 1) holds Innen (scaled by 2), which holds Blatt
    // (shifted by z = -1) with the default cone: the cone stands at
    // (0, 1, -2), 4 high with a radius of 2, its apex at y = 3 and its base
    // at y = -1. 12 units before the eye, 60.4 pixels per unit: the apex at
    // row 119, the base's front at row 372, 121 pixels to either side.
    vrml::VrmlSicht s(lesen(kxtest::dateiBytes(KX_FIXTURE(QStringLiteral("vrml/data/verschachtelt.wrl")))));
    const QImage b = s.bild(feld);
    auto gemalt = [&](int x, int y) { return pixel(b, x, y) != rgb(0, 0, 0); };
    EXPECT_TRUE(gemalt(300, 130));
    EXPECT_TRUE(gemalt(300, 365));
    EXPECT_TRUE(gemalt(300 + 105, 355));
    EXPECT_FALSE(gemalt(300, 110));
    EXPECT_FALSE(gemalt(300, 380));
    EXPECT_FALSE(gemalt(300 + 130, 355));

    // The first route names Innen: a drag turns it, about its origin, and
    // leaves Aussen as it was.
    const vrml::Szene& szene = s.szene();
    ASSERT_GE(s.drehziel(), 0);
    EXPECT_EQ(szene.gruppen[size_t(s.drehziel())].name, QStringLiteral("Innen"));
    s.ziehenBeginnen(QPoint(300, 300), feld);
    s.ziehen(QPoint(300, 350));
    s.ziehenBeenden();
    EXPECT_GT(s.drehungVon(QStringLiteral("Innen"))->winkel, 0.1f);
    EXPECT_EQ(s.drehungVon(QStringLiteral("Aussen"))->winkel, 0.0f);
    EXPECT_NE(s.bild(feld), b);
}

// Three unit squares side by side at x = -3, 0, 3 facing the eye, lit head on
// by the headlight, so that a lit face shows its colour exactly.
QByteArray dreiFlaechen(const char* geometrie)
{
    return QByteArray(R"(#VRML V2.0 utf8
Background { skyColor 0 0 0 }
Viewpoint { position 0 0 10 }
Shape { appearance Appearance { material Material { diffuseColor 0 1 0 } }
  geometry IndexedFaceSet { solid FALSE
    coord Coordinate { point [ -3.5 -0.5 0, -2.5 -0.5 0, -2.5 0.5 0, -3.5 0.5 0,
                               -0.5 -0.5 0,  0.5 -0.5 0,  0.5 0.5 0, -0.5 0.5 0,
                                2.5 -0.5 0,  3.5 -0.5 0,  3.5 0.5 0,  2.5 0.5 0 ] }
)") + geometrie + "} }\n";
}

TEST(VrmlBild, FlaechenfarbenUndIndexlisten)
{
    // Pixel columns of the three squares' centres: 300 + 724.3 * x / 10.
    struct Fall {
        const char* name;
        const char* geometrie;
        QRgb links, mitte, rechts;
    };
    const QRgb rot = rgb(255, 0, 0), blau = rgb(0, 0, 255), gruen = rgb(0, 255, 0), schwarz = rgb(0, 0, 0);
    const Fall faelle[] = {
        {"closing -1 missing", "coordIndex [ 0 1 2 3 -1 4 5 6 7 -1 8 9 10 11 ]", gruen, gruen, gruen},
        {"colour index shorter than the faces",
         "coordIndex [ 0 1 2 3 -1 4 5 6 7 -1 8 9 10 11 ] colorPerVertex FALSE color Color { color [ 1 0 0, 0 0 1 ] } "
         "colorIndex [ 1 ]",
         blau, blau, gruen},
        {"colours by face number", "coordIndex [ 0 1 2 3 -1 4 5 6 7 -1 8 9 10 11 -1 ] colorPerVertex FALSE "
                                   "color Color { color [ 1 0 0, 0 0 1 ] }",
         rot, blau, gruen},
        {"colour index out of range", "coordIndex [ 0 1 2 3 -1 4 5 6 7 -1 8 9 10 11 ] colorPerVertex FALSE "
                                      "color Color { color [ 1 0 0 ] } colorIndex [ 0 5 -3 ]",
         rot, gruen, gruen},
        {"colours per corner", "coordIndex [ 0 1 2 3 -1 8 9 10 11 ] color Color { color [ 1 0 0, 0 0 1 ] } "
                               "colorIndex [ 0 0 1 1 -1 1 1 1 1 ]",
         rgb(128, 0, 128), schwarz, blau},
        {"indices out of range are left out", "coordIndex [ 0 1 99 2 3 -1 4 -7 5 -1 8 9 10 11 12 ]", gruen, schwarz,
         gruen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QImage b = vrml::szeneMalen(lesen(dreiFlaechen(f.geometrie)), vonVorn(), feld);
        EXPECT_EQ(pixel(b, 83, 300), f.links) << text(pixel(b, 83, 300));
        EXPECT_EQ(pixel(b, 300, 300), f.mitte) << text(pixel(b, 300, 300));
        EXPECT_EQ(pixel(b, 517, 300), f.rechts) << text(pixel(b, 517, 300));
    }
}

TEST(VrmlBild, LichterUndRueckseiten)
{
    // A white square facing the eye (counter-clockwise), or its back.
    struct Fall {
        const char* name;
        const char* licht;
        const char* loesung;
        const char* ecken;
        QRgb farbe;
    };
    const Fall faelle[] = {
        {"headlight", "", "TRUE", "0 1 2 3", rgb(255, 255, 255)},
        {"light from the eye's side: ambient 0.5 x 0.2 + 0.5",
         "DirectionalLight { direction 0 0 -1 intensity 0.5 ambientIntensity 0.5 }", "TRUE", "0 1 2 3",
         rgb(153, 153, 153)},
        {"light across the face: ambient only", "DirectionalLight { direction 1 0 0 ambientIntensity 1 color 1 0.5 0 }",
         "TRUE", "0 1 2 3", rgb(51, 26, 0)},
        {"solid back face culled", "", "TRUE", "3 2 1 0", rgb(0, 0, 0)},
        {"two-sided back face lit from its other side", "", "FALSE", "3 2 1 0", rgb(255, 255, 255)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray t = QByteArray("#VRML V2.0 utf8\n") + f.licht +
                             "\nShape { appearance Appearance { material Material { diffuseColor 1 1 1 } }\n"
                             "geometry IndexedFaceSet { solid " +
                             f.loesung + " coord Coordinate { point [ -1 -1 0, 1 -1 0, 1 1 0, -1 1 0 ] } coordIndex [ " +
                             f.ecken + " ] } }\n";
        const QImage b = vrml::szeneMalen(lesen(t), vonVorn(), feld);
        EXPECT_EQ(pixel(b, 300, 300), f.farbe) << text(pixel(b, 300, 300));
    }
    // Without an appearance a face is unlit white, whatever the lights.
    const QImage b = vrml::szeneMalen(
        lesen("#VRML V2.0 utf8\nDirectionalLight { direction 1 0 0 }\nShape { geometry IndexedFaceSet { coord "
              "Coordinate { point [ -1 -1 0, 1 -1 0, 1 1 0, -1 1 0 ] } coordIndex [ 0 1 2 3 ] } }\n"),
        vonVorn(), feld);
    EXPECT_EQ(pixel(b, 300, 300), rgb(255, 255, 255));
}

TEST(VrmlBild, LinienAufFlaechenBleibenSichtbar)
{
    // A grey square with lines lying on it: a coloured one, one with a
    // material (emissive black) and one without an appearance (white); and
    // a line behind the square, hidden.
    const QByteArray t = R"(#VRML V2.0 utf8
Shape { appearance Appearance { material Material { diffuseColor 0.5 0.5 0.5 } }
  geometry IndexedFaceSet { coord Coordinate { point [ -2 -2 0, 2 -2 0, 2 2 0, -2 2 0 ] } coordIndex [ 0 1 2 3 ] } }
Shape { geometry IndexedLineSet { coord Coordinate { point [ -1.5 1 0, 1.5 1 0, -1.5 0 -1, 1.5 0 -1 ] }
  coordIndex [ 0 1 -1 2 3 ] colorPerVertex FALSE color Color { color [ 1 0 0 ] } colorIndex [ 0 0 ] } }
Shape { appearance Appearance { material Material { } }
  geometry IndexedLineSet { coord Coordinate { point [ -1.5 -1 0, 1.5 -1 0 ] } coordIndex [ 0 1 ] } }
Shape { geometry IndexedLineSet { coord Coordinate { point [ 1 -1.5 0, 1 1.5 0 ] } coordIndex [ 0 1 ] } }
)";
    const QImage b = vrml::szeneMalen(lesen(t), vonVorn(), feld);
    // 72.43 pixels per unit at distance 10: lines at the rows 227.6 and
    // 372.4 and the column 372.4.
    const int oben = 227, unten = 372, rechts = 372;
    EXPECT_EQ(pixel(b, 250, oben), rgb(255, 0, 0)) << text(pixel(b, 250, oben));
    EXPECT_EQ(pixel(b, 250, unten), rgb(0, 0, 0)) << text(pixel(b, 250, unten));
    EXPECT_EQ(pixel(b, rechts, 320), rgb(255, 255, 255)) << text(pixel(b, rechts, 320));
    EXPECT_EQ(pixel(b, 250, 300), rgb(128, 128, 128)); // the hidden line
    EXPECT_EQ(anzahlIn(b, rgb(255, 0, 0)), anzahlIn(b.copy(0, oben - 1, 600, 3), rgb(255, 0, 0)));
}

TEST(VrmlBild, TextInSeinerFarbeAbDemUrsprung)
{
    // Two lines, one unit high, from the origin (pixel 300, 300): the first
    // above the base line, the second one line lower.
    const QByteArray t = R"(#VRML V2.0 utf8
Shape { appearance Appearance { material Material { diffuseColor 0 0.5 1 } }
  geometry Text { string [ "Hallo" "Welt" ] fontStyle FontStyle { size 1 } } }
)";
    const QImage b = vrml::szeneMalen(lesen(t), vonVorn(), feld);
    const QRgb farbe = rgb(0, 128, 255);
    int ueber = 0, unter = 0, links = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if (pixel(b, x, y) == farbe) {
                (y < 300 ? ueber : unter) += 1;
                links += x < 298;
            }
    EXPECT_GT(ueber, 300);
    EXPECT_GT(unter, 300);
    EXPECT_EQ(links, 0);
    // nothing above the first line's capitals (about 0.75 units, 54 pixels)
    for (int x = 0; x < 600; ++x)
        EXPECT_NE(pixel(b, x, 300 - 72), farbe) << x;
    EXPECT_EQ(anzahlIn(b, farbe) + anzahlIn(b, rgb(0, 0, 0)), 600 * 600);
}

TEST(VrmlBild, DuenneStricheKleinerBeschriftungenFehlenNicht)
{
    // The minus of a label 10 pixels high is under a pixel thick; wherever
    // it falls between the pixel rows (steps of an eighth pixel), it shows.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const QByteArray y = QByteArray::number(k / 8.0 / 72.43, 'f', 6);
        const QImage b = vrml::szeneMalen(
            lesen("#VRML V2.0 utf8\nTransform { translation 0 " + y +
                  " 0 children Shape { appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
                  "geometry Text { string \"-\" fontStyle FontStyle { size 0.14 } } } }\n"),
            vonVorn(), feld);
        EXPECT_GE(anzahlIn(b, rgb(255, 0, 0)), 3);
    }
}

TEST(VrmlBild, DurchsichtigeFlaechenVonHintenNachVorn)
{
    // Black background. An opaque blue square at z = 0; a red one at z = 1
    // and a green one at z = -1 or at z = 0.5, each half transparent, the
    // nearer one first in the file; all lit head on by the headlight.
    auto szene = [](const char* gruenZ, const char* rotTransparenz) {
        auto quadrat = [](const char* farbe, const char* z, const char* transparenz, const char* breite) {
            const QByteArray b(breite), zz(z);
            return QByteArray("Shape { appearance Appearance { material Material { diffuseColor ") + farbe +
                   " transparency " + transparenz + " } } geometry IndexedFaceSet { coord Coordinate { point [ -" + b +
                   " -1 " + zz + ", " + b + " -1 " + zz + ", " + b + " 1 " + zz + ", -" + b + " 1 " + zz +
                   " ] } coordIndex [ 0 1 2 3 ] } }\n";
        };
        return QByteArray("#VRML V2.0 utf8\n") + quadrat("1 0 0", "1", rotTransparenz, "0.5") +
               quadrat("0 1 0", gruenZ, "0.5", "1") + quadrat("0 0 1", "0", "0", "2");
    };
    struct Fall {
        const char* name;
        const char* gruenZ;
        const char* rotTransparenz;
        QRgb mitte;
    };
    for (const Fall& f : {Fall{"green behind blue is hidden", "-1", "0.25", rgb(191, 0, 64)},
                          Fall{"green over blue under red", "0.5", "0.5", rgb(128, 64, 64)},
                          Fall{"fully transparent red", "0.5", "1", rgb(0, 128, 128)}}) {
        SCOPED_TRACE(f.name);
        const QImage b = vrml::szeneMalen(lesen(szene(f.gruenZ, f.rotTransparenz)), vonVorn(), feld);
        const QRgb c = pixel(b, 300, 300);
        EXPECT_NEAR(qRed(c), qRed(f.mitte), 1) << text(c);
        EXPECT_NEAR(qGreen(c), qGreen(f.mitte), 1) << text(c);
        EXPECT_NEAR(qBlue(c), qBlue(f.mitte), 1) << text(c);
    }
}

TEST(VrmlBild, GeometrieHinterDemAugeUndEntartetes)
{
    // A floor through the eye's plane, reaching far behind it, with a line
    // along it and a triangle wholly behind the eye: the floor fills the
    // lower half up to the horizon, nothing reaches the upper half.
    const QByteArray t = R"(#VRML V2.0 utf8
Shape { geometry IndexedFaceSet { solid FALSE coord Coordinate { point [ -50 -1 -50, 50 -1 -50, 50 -1 50, -50 -1 50 ] }
  coordIndex [ 0 1 2 3 ] } }
Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 -0.5 -40, 0 -0.5 40 ] } coordIndex [ 0 1 ]
  color Color { color [ 1 0 0 ] } colorPerVertex FALSE } }
Shape { geometry IndexedFaceSet { solid FALSE coord Coordinate { point [ -1 -1 20, 1 -1 20, 0 1 20 ] } coordIndex [ 0 1 2 ] } }
)";
    const QImage b = vrml::szeneMalen(lesen(t), vonVorn(), feld);
    EXPECT_EQ(pixel(b, 0, 599), rgb(255, 255, 255));
    EXPECT_EQ(pixel(b, 100, 420), rgb(255, 255, 255));
    EXPECT_EQ(pixel(b, 300, 590), rgb(255, 0, 0)); // the line reaches the bottom
    for (int y = 0; y < 290; ++y)
        for (int x = 0; x < 600; x += 7)
            ASSERT_EQ(pixel(b, x, y), rgb(0, 0, 0)) << x << "," << y;

    // Points that are no numbers or huge, sizes that are nothing or too
    // large: no crash, no garbage.
    vrml::Szene s;
    s.gruppen.resize(1);
    vrml::Form f;
    f.geometrie.solid = false;
    f.geometrie.punkte = {{-1, -1, 0}, {1e30f, -1, 0}, {NAN, 1, 0}, {-1, 1, 1e-30f}, {0, 0, 9.999f}};
    f.geometrie.koordIndex = {0, 1, 3, -1, 0, 2, 3, -1, 0, 4, 3, -1, 4, 4, 4};
    s.gruppen[0].formen.push_back(f);
    f.geometrie.art = vrml::Geometrieart::Linien;
    s.gruppen[0].formen.push_back(f);
    f.geometrie.art = vrml::Geometrieart::Kegel;
    f.geometrie.radius = NAN;
    s.gruppen[0].formen.push_back(f);
    f.geometrie.art = vrml::Geometrieart::Text;
    f.geometrie.zeilen = QStringList{QStringLiteral("x")};
    f.geometrie.groesse = 1e30f;
    s.gruppen[0].formen.push_back(f);
    s.gruppen[0].kinder = {0, 5, -2};
    vrml::VrmlMaler m(s);
    for (const QSize g : {QSize(1, 1), QSize(37, 600), QSize(600, 600)})
        EXPECT_EQ(m.malen(vonVorn(), g).size(), g);
    EXPECT_TRUE(m.malen(vonVorn(), QSize(0, 10)).isNull());
    EXPECT_TRUE(m.malen(vonVorn(), QSize(100000, 100000)).isNull());
    vrml::Kamera schraeg = vonVorn(0.001f);
    schraeg.sichtwinkel = NAN;
    EXPECT_EQ(m.malen(schraeg, feld).size(), feld);
}

TEST(VrmlBild, OhneSensorDrehtDasZiehenDieKamera)
{
    vrml::VrmlSicht s(lesen(kegel));
    ASSERT_EQ(s.drehziel(), -1);
    const vrml::Kamera vorher = s.kamera();
    const QImage bildVorher = s.bild(feld);
    s.ziehenBeginnen(QPoint(300, 300), feld);
    s.ziehen(QPoint(300, 380));
    // The camera circles the scene's centre (the cone's box around (1, 2, 3)):
    // its distance from it stays, and it keeps looking at it.
    const QVector3D mitte(1, 2, 3);
    EXPECT_NEAR((s.kamera().position - mitte).length(), (vorher.position - mitte).length(), 1e-3f);
    EXPECT_NE(s.kamera().position, vorher.position);
    EXPECT_NE(s.bild(feld), bildVorher);
    s.ziehen(QPoint(300, 300));
    s.ziehenBeenden();
    EXPECT_EQ(s.kamera().position, vorher.position);
    EXPECT_EQ(s.bild(feld), bildVorher);
}

} // namespace

// On screen the frames are drawn off the GUI thread: the widget shows the
// finished frame once it is there, and a drag that comes while one is being
// drawn is applied after it, not lost.
TEST(VrmlBild, AnsichtMaltNebenherUndVerliertKeinZiehen)
{
    vrml::VrmlAnsicht a(grafSzene());
    a.resize(feld);
    a.show();
    auto zeigt = [&](const QImage& soll) {
        for (int i = 0; i < 400; ++i) {
            QCoreApplication::processEvents();
            const QImage g = a.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (g.size() == soll.size() && g == soll)
                return true;
            QThread::msleep(5);
        }
        return false;
    };
    const QImage vorher = vrml::VrmlSicht(grafSzene()).bild(feld);
    EXPECT_TRUE(zeigt(vorher));

    a.update();
    a.repaint(); // starts a frame if one is due
    maus(a, QEvent::MouseButtonPress, QPoint(300, 300));
    maus(a, QEvent::MouseMove, QPoint(400, 300));
    maus(a, QEvent::MouseButtonRelease, QPoint(400, 300));
    const vrml::Drehung gedreht = *a.sicht().drehungVon(QStringLiteral("Wurfel"));
    EXPECT_NEAR(gedreht.winkel, std::asin(100.0f / 300), 0.01f);
    const QImage nachher = a.bild();
    EXPECT_NE(nachher, vorher);
    EXPECT_TRUE(zeigt(nachher));
}
