/*
 * Checks the TeX, SVG and VRML writers of the 3D export directly on models built in code, without
 * the window. The fixture sets a German default locale for each test and restores the previous one
 * afterwards. Three helpers build the models: strecken makes single segments, koerper makes a
 * solid of revolution of x/2+1, and graf makes the grid of z = sin(x)*cos(y). Each writer fills a
 * Textsenke, and the tests then check its lines exactly, count them with patterns, or compare them
 * with golden files.
 */
#include "graph3d_testhilfe.h"
#include "textpruefung.h"

#include "graph3d/DreiDExport.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

// Under the German default locale set here, the expected texts still use a decimal point, so the
// writers are checked not to take the decimal sign from the locale.
class DreiDExport : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        // The previous default is kept so TearDown can restore it for later tests.
        alt_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(alt_);
        Graph3dTest::TearDown();
    }
    // Appends the pairs in order, all with the same colour arguments.
    static Streckenmodell strecken(std::initializer_list<std::pair<Punkt3, Punkt3>> liste)
    {
        Streckenmodell m;
        for (const auto& [a, b] : liste)
            m.anhaengen(a, b, 255, 0, 16);
        return m;
    }
    // EXPECT and not ASSERT is used, because the function returns a value.
    static Streckenmodell koerper(double phi1 = 6.28, double grafen = 17, double ellipsen = 19)
    {
        RotationsEingaben e;
        e.term = QStringLiteral("x/2+1");
        e.phi1 = phi1;
        e.grafen = grafen;
        e.ellipsen = ellipsen;
        e.farbe = {255, 128, 0};
        Streckenmodell m;
        EXPECT_TRUE(Rotation(m, e, 99999));
        return m;
    }
    // Each matching line adds 1 to the count, since the bool from hasMatch counts as 0 or 1.
    static int zaehlen(const std::string& text, const QRegularExpression& r)
    {
        int n = 0;
        for (const std::string& z : zeilen(text))
            n += r.match(QString::fromStdString(z)).hasMatch();
        return n;
    }
    QLocale alt_;
};

// ---- TeX ---------------------------------------------------------------------

TEST_F(DreiDExport, TexEineStreckeUndLeeresModell)
{
    Ansicht a;
    Textsenke t;
    texDrahtbild(t, strecken({{{0, 0, 0}, {1, 0, 0}}}), a);
    // At zoom 50 the picture is 40 units wide with the model origin at (20, 20). The segment from
    // x 0 to x 1 becomes a bezier with its midpoint, 20.5, as the control point.
    EXPECT_EQ(t.text() + std::string(texDrahtbildEnde),
              "\\begin {picture}(40.0,40.0)\r\n"
              "\\bezier{51}(20.000,20.000)(20.500,20.000)(21.000,20.000)\r\n"
              "\\end{picture}\r\n");
    // Each call starts the sink over, and the end line is never part of the writer's output, so an
    // empty model leaves only the begin line.
    texDrahtbild(t, Streckenmodell{}, a);
    EXPECT_EQ(t.text(), "\\begin {picture}(40.0,40.0)\r\n");
}

TEST_F(DreiDExport, TexBildbreiteJeZoom)
{
    struct Fall {
        int zoom;
        const char* zeile;
    };
    // The picture width is 2000 divided by the zoom: 50 gives 40, 3 gives 666.67, 1 gives 2000 and
    // 100 gives 20.
    for (const Fall& f : {Fall{50, "\\begin {picture}(40.0,40.0)"}, Fall{3, "\\begin {picture}(666.67,666.67)"},
                          Fall{1, "\\begin {picture}(2000.0,2000.0)"}, Fall{100, "\\begin {picture}(20.0,20.0)"}}) {
        Ansicht a;
        a.zoomWert = f.zoom;
        Textsenke t;
        texDrahtbild(t, Streckenmodell{}, a);
        EXPECT_EQ(zeilen(t.text()).at(0), f.zeile) << f.zoom;
    }
}

TEST_F(DreiDExport, TexSchnittAmRandUndVersatz)
{
    Ansicht a;
    Textsenke t;
    // wholly left, ends on the right border, ends on the left border, not a
    // number: all left out. Crossing the left border: cut onto it.
    const double nan = std::nan("");
    texDrahtbild(t,
                 strecken({{{-30, 0, 0}, {-25, 0, 0}},
                           {{10, 0, 0}, {20, 0, 0}},
                           {{-20, 0, 1}, {0, 0, 1}},
                           {{nan, 0, 0}, {1, 0, 0}},
                           {{-30, 0, 0}, {-10, 0, 2}}}),
                 a);
    // The border lies at x = ±20. The last segment, from x -30 to x -10, is cut at x = -20, where
    // z = 1, so it runs from picture point (0, 21) to (10, 22) with (5, 21.5) as its control
    // point.
    const auto z = zeilen(t.text());
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1], "\\bezier{503}(0.000,21.000)(5.000,21.500)(10.000,22.000)");
    // the shift of the view and the oblique y
    a.versatzX = 1;
    a.versatzZ = -1;
    texDrahtbild(t, strecken({{{0, 1, 0}, {0, 1, 1}}}), a);
    // y = 1 adds 0.36 to both picture coordinates. So x = 20 + 1 + 0.36 = 21.36, and the start y =
    // 20 - 1 + 0.36 = 19.36, ending at 20.36 for z = 1.
    EXPECT_EQ(zeilen(t.text()).at(1), "\\bezier{51}(21.360,19.360)(21.360,19.860)(21.360,20.360)");
}

TEST_F(DreiDExport, TexGoldenZweiStrecken)
{
    Ansicht a;
    a.zoomWert = 75;
    Textsenke t;
    texDrahtbild(t, strecken({{{0, 0, 0}, {2, 1, 1}}, {{-3, 2.5, 1}, {4, -1, -2}}}), a);
    goldenVergleichen(t.text() + std::string(texDrahtbildEnde), QStringLiteral("graph3d/data/zwei_strecken.tex"));
}

// ---- SVG ---------------------------------------------------------------------

TEST_F(DreiDExport, SvgViereckAbbildungUndFarben)
{
    Ansicht a;
    Flaechenzeile z;
    z.ecken = {QPointF(-20, 20), QPointF(20, 20), QPointF(-20, -20), QPointF(20, -20)};
    z.farbe = {255, 0, 16};
    z.kante = {0, 0, 0};
    Textsenke t;
    // At scale 10, corner (-20, 20) maps to (0, 0) and (20, -20) maps to (400, 400). The points
    // run through corners 0, 2, 3, 1 and repeat corner 0 to close the polygon.
    SVGViereck(t, z, a, 10, "0.75");
    EXPECT_EQ(t.text(), "<polygon style=\"opacity:0.75;stroke: #000000;fill: #FF0010\" points=\" 0.0, 0.0, 0.0, "
                        "400.0, 400.0, 400.0, 400.0, 0.0, 0.0, 0.0 \" />\r\n");
    // zoom 100 halves the square (20 picture units onto 40 x 15); a face with |X1| + |X2| < 0.01 has no polygon
    a.zoomWert = 100;
    t.leeren();
    z.ecken = {QPointF(0.25, 0.5), QPointF(-1.25, 0), QPointF(10, -10), QPointF(0, 0)};
    // At zoom 100 the picture spans -10 to 10, and 600 pixels across 20 units gives 30 per unit.
    // Corner (0.25, 0.5) thus becomes (10.25 × 30, 9.5 × 30) = (307.5, 285).
    SVGViereck(t, z, a, 15, "1.00");
    EXPECT_EQ(t.text(), "<polygon style=\"opacity:1.00;stroke: #000000;fill: #FF0010\" points=\" 307.5, 285.0, "
                        "600.0, 600.0, 300.0, 300.0, 262.5, 300.0, 307.5, 285.0 \" />\r\n");
    t.leeren();
    z.ecken[0] = QPointF(0.004, 1);
    z.ecken[1] = QPointF(-0.005, 3);
    // |0.004| + |-0.005| = 0.009 is below 0.01, so nothing is written.
    SVGViereck(t, z, a, 10, "1.00");
    EXPECT_TRUE(t.leer());
    // The opacity is (100 - value) / 100 with two decimals, so 35 gives 0.65.
    EXPECT_EQ(svgDeckkraft(0), "1.00");
    EXPECT_EQ(svgDeckkraft(35), "0.65");
    EXPECT_EQ(svgDeckkraft(100), "0.00");
}

TEST_F(DreiDExport, SvgBildDerDreiVarianten)
{
    GitterEingaben g;
    g.eingabe = QStringLiteral("z = sin(x)*cos(y)");
    g.tief = {0, 0, 255};
    g.hoch = {255, 0, 0};
    struct Fall {
        double massstab;
        bool transform;
        const char* strich;
        const char* groesse;
    };
    // The picture size follows 40 units times the scale plus one: 401 at scale 10 and 601 at scale
    // 15. The stroke width and the transform group vary independently of it.
    for (const Fall& f : {Fall{10, true, "0.5", "401"}, Fall{15, false, "0.25", "601"}, Fall{10, false, "0.5", "401"}}) {
        Drahtmotor motor;
        kxtest::dgrafBauen(motor.modell(), g, motor.hoechstzahl());
        const int zellen = motor.modell().gitterZellen;
        ASSERT_GT(zellen, 0);
        SvgBildEinstellung s;
        s.massstab = f.massstab;
        s.transformGruppe = f.transform;
        s.strichbreite = f.strich;
        s.deckkraft = svgDeckkraft(100);
        s.hintergrund = {255, 255, 224};
        Textsenke t;
        SVGFlaechenbildErzeugen(t, motor, {Flaecheneinstellung{}}, s);
        const auto z = zeilen(t.text());
        const std::string gr = f.groesse;
        size_t i = 0;
        EXPECT_EQ(z.at(i++), "<?xml version=\"1.0\" standalone=\"no\"?>");
        EXPECT_EQ(z.at(i++), "<!-- generated by Kurvanix Version 5 2 -->");
        EXPECT_EQ(z.at(i++), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + gr + "\" height=\"" + gr + "\" >");
        if (f.transform) {
            EXPECT_EQ(z.at(i++), "<g transform = \"matrix(1.0 0 0 1.0 0 0)\">");
        }
        EXPECT_EQ(z.at(i++), "<rect x=\"0\" y=\"0\" width=\"" + gr + "\" height=\"" + gr +
                                 "\" style=\"stroke:none; fill:#FFFFE0\"/>");
        EXPECT_EQ(z.at(i++),
                  std::string("<g style=\"stroke:black; fill:red; shape-rendering:auto; stroke-width:") + f.strich + "\" >");
        // Each polygon has five points with one decimal each.
        const QRegularExpression poly(
            "^<polygon style=\"opacity:0\\.00;stroke: #[0-9A-F]{6};fill: #[0-9A-F]{6}\" points=\" (-?\\d+\\.\\d, ){9}-?\\d+\\.\\d \" />$");
        int polygone = 0;
        while (i < z.size() && z[i].rfind("<polygon", 0) == 0) {
            const QString zeile = QString::fromStdString(z[i]);
            EXPECT_TRUE(poly.match(zeile).hasMatch()) << z[i];
            // The text between the third and fourth quote is the point list; its last pair must
            // repeat the first, so each polygon is closed.
            const QStringList zahlen = zeile.section('"', 3, 3).split(QStringLiteral(", "));
            ASSERT_EQ(zahlen.size(), 10);
            EXPECT_EQ(zahlen[0].trimmed(), zahlen[8]);
            EXPECT_EQ(zahlen[1], zahlen[9].trimmed());
            ++polygone;
            ++i;
        }
        // Not every grid cell has to give a polygon, but more than half of them must.
        EXPECT_GT(polygone, zellen / 2);
        EXPECT_LE(polygone, zellen);
        EXPECT_EQ(z.at(i++), "</g>");
        if (f.transform) {
            EXPECT_EQ(z.at(i++), "</g>");
        }
        EXPECT_EQ(z.at(i++), "</svg>");
        EXPECT_EQ(i, z.size());
        zeilenendenPruefen(t.text());
        // The text is checked with the single CRLF that the file writer appends after the buffer.
        svgPruefen(QByteArray::fromStdString(t.text() + "\r\n"));
    }
}

TEST_F(DreiDExport, SvgLeeresModellUndZweiAnsichten)
{
    Drahtmotor motor;
    SvgBildEinstellung s;
    Textsenke t;
    SVGFlaechenbildErzeugen(t, motor, {Flaecheneinstellung{}}, s);
    // An empty model still gives the full frame of nine lines with no polygon, and it is valid
    // SVG.
    EXPECT_EQ(zeilen(t.text()).size(), 9u);
    svgPruefen(QByteArray::fromStdString(t.text()));
    // oblique and shadow: both sets of faces in the one group
    GitterEingaben g;
    g.eingabe = QStringLiteral("z = x*y/10");
    kxtest::dgrafBauen(motor.modell(), g, motor.hoechstzahl());
    Flaecheneinstellung schatten;
    // View code 6 adds a second set of faces. Both sets go into one style group, and the second
    // "<g" line is the transform group.
    schatten.ansichtCode = 6;
    SVGFlaechenbildErzeugen(t, motor, {Flaecheneinstellung{}}, s);
    const int eine = zaehlen(t.text(), QRegularExpression("^<polygon"));
    SVGFlaechenbildErzeugen(t, motor, {Flaecheneinstellung{}, schatten}, s);
    EXPECT_GT(zaehlen(t.text(), QRegularExpression("^<polygon")), eine);
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^<g ")), 2);
}

// ---- VRML --------------------------------------------------------------------

TEST_F(DreiDExport, VrmlKopfUndAbschluss)
{
    Textsenke t;
    // The "alt" line is missing from the result, so VRMLKopf starts the sink over and
    // VRMLAbschluss appends to it.
    t.zeile("alt");
    VRMLKopf(t);
    VRMLAbschluss(t);
    const std::string soll =
        "#VRML V2.0 utf8\r\nBackground { skyColor 1.0 1.0 0.95 }\r\n\r\n"
        "Viewpoint {\r\n position 0.0 0.0 10.0\r\n orientation 0.0 0.0 1.0 0\r\n description \"Vorderanischt\"\r\n          }\r\n"
        "Viewpoint {\r\n position 0.0 10.0 0.0\r\n orientation 1.0 0.0 0.0 4.721\r\n description \"Draufsicht\"\r\n          }\r\n"
        "Viewpoint {\r\n position -10.0 0.0 0.0\r\n orientation 0.0 1.0 0.0 4.721\r\n description \"Seitenansicht links\"\r\n          }\r\n"
        "Viewpoint {\r\n position 10.0 0.0 0.0\r\n orientation 0.0 1.0 0.0 1.577\r\n description \"Seitenansicht rechts\"\r\n          }\r\n"
        "\r\nDirectionalLight {\r\ndirection 0.2 -1.0 -0.2\r\nambientIntensity 0.8\r\ncolor 1.0 1.0 1.0\r\n                 }\r\n"
        "DEF Wurfel Transform {\r\nchildren [\r\n\r\n"
        "]\r\n}\r\nDEF Sensor SphereSensor{}\r\nROUTE Sensor.rotation_changed TO Wurfel.set_rotation\r\n";
    EXPECT_EQ(t.text(), soll);
}

TEST_F(DreiDExport, VrmlZahlenformen)
{
    // Each point is written as x, z, -y times the factor, with at most three decimals: (1, 2, 3) ×
    // 0.2 gives 0.2 0.6 -0.4.
    EXPECT_EQ(vrmlPunkt({1, 2, 3}, 0.2), "                0.2 0.6 -0.4,");
    EXPECT_EQ(vrmlPunkt({0.12345, -1, 0}, 1), "                0.123 0.0 1.0,");
    // A non-negative index gets a leading blank, so " 12" and "-1" both start with one character
    // before the digits.
    EXPECT_EQ(vrmlIndex(12), " 12");
    EXPECT_EQ(vrmlIndex(0), " 0");
    EXPECT_EQ(vrmlIndex(-1), "-1");

    // What a VRML float holds: up to about 3.4E38.
    const std::string riesig = vrmlPunkt({5.5e112, 0, 0}, 1);
    // Every number in the text counts, even one inside a string: 3.4e38 fits and 3.5e38 does not,
    // 400 nines fail, a long small fraction passes, and an empty text passes.
    const std::pair<std::string, bool> szenen[] = {
        {"#VRML V2.0 utf8\r\n" + vrmlPunkt({1, 2, 3}, 0.2), true},
        {vrmlPunkt({3.4e38, -3.4e38, 0}, 1), true},
        {vrmlPunkt({0, 0, -3.5e38}, 1), false},
        {"point [\r\n" + riesig + "\r\n]", false},
        {"string \"" + std::string(400, '9') + "\"", false},
        {"0." + std::string(60, '1'), true},
        {"", true},
    };
    for (const auto& [szene, passt] : szenen)
        EXPECT_EQ(vrmlZahlenPassen(szene), passt) << szene.substr(0, 80);
}

// Counts found in a scene: the point lines of each point list, the lines of each index block, and
// the largest index.
struct Szenenzahlen {
    std::vector<int> punkte;   // per point list
    std::vector<int> indexzeilen;
    int groessterIndex = -1;
};

// The scan switches modes on the exact bracket lines. A point list ends when its index block
// starts, and the index block ends at its closing bracket, which is not counted. Each index line
// is split at commas; the -1 separators never raise the maximum, since it starts at -1.
Szenenzahlen auszaehlen(const std::string& text)
{
    Szenenzahlen s;
    bool inPunkten = false, inIndizes = false;
    const QRegularExpression punkt("^ {16}-?\\d+\\.\\d{1,3} -?\\d+\\.\\d{1,3} -?\\d+\\.\\d{1,3},$");
    for (const std::string& z : zeilen(text)) {
        if (z == "               point [") {
            inPunkten = true;
            s.punkte.push_back(0);
            continue;
        }
        if (z == "coordIndex  [") {
            inPunkten = false;
            inIndizes = true;
            s.indexzeilen.push_back(0);
            continue;
        }
        if (z == "            ]")
            inIndizes = false;
        if (inPunkten && !z.empty() && z != "                     ]" && z != "                    }") {
            EXPECT_TRUE(punkt.match(QString::fromStdString(z)).hasMatch()) << z;
            ++s.punkte.back();
        }
        if (inIndizes) {
            ++s.indexzeilen.back();
            for (const QString& teil : QString::fromStdString(z).split(','))
                if (!teil.trimmed().isEmpty())
                    s.groessterIndex = std::max(s.groessterIndex, teil.trimmed().toInt());
        }
    }
    return s;
}

TEST_F(DreiDExport, VrmlKoerperZahlen)
{
    struct Fall {
        double phi1, grafen, ellipsen;
        int zeilen, jeZeile, flaechen, laengs, quer;
    };
    // Each row has ellipsen + 1 points. A full turn gives grafen rows, while phi1 = 3 leaves the
    // surface open with 13 rows: 13 × 20 = 260 points, 13 × 19 = 247 laengs lines and 12 × 20 =
    // 240 quer lines.
    for (const Fall& f : {Fall{6.28, 17, 19, 17, 20, 323, 323, 340}, Fall{3, 12, 19, 13, 20, 228, 247, 240},
                          Fall{6.28, 17, 18, 17, 19, 306, 306, 323}}) {
        const Streckenmodell m = koerper(f.phi1, f.grafen, f.ellipsen);
        Textsenke t;
        VRMLRotationSzene(t, m, {});
        const Szenenzahlen s = auszaehlen(t.text());
        const int n = f.zeilen * f.jeZeile;
        // All three point lists hold the same n points. The first index block holds the faces;
        // each of the other two holds both sets of lines.
        ASSERT_EQ(s.punkte.size(), 3u);
        for (int p : s.punkte)
            EXPECT_EQ(p, n) << f.ellipsen;
        ASSERT_EQ(s.indexzeilen.size(), 3u);
        EXPECT_EQ(s.indexzeilen[0], f.flaechen);
        EXPECT_EQ(s.indexzeilen[1], f.laengs + f.quer);
        EXPECT_EQ(s.indexzeilen[2], f.laengs + f.quer);
        EXPECT_LT(s.groessterIndex, n);
        // Every face uses colour 0.
        const std::string farbindex = "         colorIndex [";
        std::string soll = farbindex;
        for (int i = 0; i < f.flaechen; ++i)
            soll += "0, ";
        EXPECT_TRUE(enthaeltZeile(t.text(), soll + "]"));
    }
}

TEST_F(DreiDExport, VrmlKoerperGoldenUndEinstellungen)
{
    const Streckenmodell m = koerper();
    Textsenke t;
    VRMLRotationSzene(t, m, {});
    goldenVergleichen(t.text(), QStringLiteral("graph3d/data/koerper.wrl"));
    // The colour {255, 128, 0} is written as 1.0 0.5 0.0.
    EXPECT_TRUE(enthaeltZeile(t.text(), "          1.0 0.5 0.0,"));
    VrmlEinstellung e;
    // Leaving out the inner grid drops one point list, and leaving out the outer grid too leaves
    // one list.
    e.gitterInnen = false;
    e.transparenz = 35;
    VRMLRotationSzene(t, m, e);
    EXPECT_TRUE(enthaeltZeile(t.text(), "    transparency 0.35"));
    EXPECT_EQ(auszaehlen(t.text()).punkte.size(), 2u);
    e.gitterAussen = false;
    VRMLRotationSzene(t, m, e);
    EXPECT_EQ(auszaehlen(t.text()).punkte.size(), 1u);
}

TEST_F(DreiDExport, VrmlLeeresModell)
{
    Textsenke t;
    // An empty model gives three empty lists and still writes a colour line of zeros.
    VRMLRotationSzene(t, Streckenmodell{}, {});
    goldenVergleichen(t.text(), QStringLiteral("graph3d/data/leer.wrl"));
    const Szenenzahlen s = auszaehlen(t.text());
    EXPECT_EQ(s.punkte, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(s.indexzeilen, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(enthaeltZeile(t.text(), "          0.0 0.0 0.0,"));
}

// The default range of -8 to 8 gives 16 grid columns.
Streckenmodell graf(double xmin = -8, double xmax = 8, double ymin = -8, double ymax = 8)
{
    GitterEingaben g;
    g.eingabe = QStringLiteral("z = sin(x)*cos(y)");
    g.xmin = xmin;
    g.xmax = xmax;
    g.ymin = ymin;
    g.ymax = ymax;
    g.tief = {0, 0, 255};
    g.hoch = {255, 0, 0};
    Streckenmodell m;
    kxtest::dgrafBauen(m, g, 99999);
    return m;
}

// Returns the line that lies abstand lines after each line starting with anfang; an abstand of 0
// returns the matching lines themselves.
std::vector<std::string> folgendeZeilen(const std::string& text, const std::string& anfang, size_t abstand)
{
    std::vector<std::string> r;
    const auto z = zeilen(text);
    for (size_t i = 0; i + abstand < z.size(); ++i)
        if (z[i].rfind(anfang, 0) == 0)
            r.push_back(z[i + abstand]);
    return r;
}

TEST_F(DreiDExport, VrmlGrafStandard)
{
    const Streckenmodell m = graf();
    ASSERT_EQ(m.gitterSpalten, 16);
    VrmlGrafEinstellung e;
    Textsenke t;
    VRMLGrafSzene(t, m, e);
    const std::string& s = t.text();
    // One quad per cell: 16 × 16 = 256.
    EXPECT_EQ(zaehlen(s, QRegularExpression("^coordIndex  \\[0, 1, 2, 3,\\]$")), 256);
    // the labels in order, with the translation of each
    std::vector<std::string> texte;
    for (const std::string& z : zeilen(s))
        if (z.rfind("string ", 0) == 0)
            texte.push_back(z);
    const std::vector<std::string> sollTexte{
        "string \"-8.0\"", "string \"-4.0\"", "string \"0.0\"", "string \"4.0\"", "string \"8.0\"",
        "string \"x\"",    "string \"-2.0\"", "string \"-4.0\"", "string \"0.0\"", "string \"4.0\"",
        "string \"8.0\"",  "string \"y\"",    "string \"-2.0\""};
    EXPECT_EQ(texte, sollTexte);
    // One translation per label, in the same order as the 13 texts.
    const auto versetzt = folgendeZeilen(s, "translation ", 0);
    ASSERT_EQ(versetzt.size(), 13u);
    EXPECT_EQ(versetzt[0], "translation -1.7  0.5 -1.6");
    EXPECT_EQ(versetzt[6], "translation -2.0  -0.42 -1.6");
    EXPECT_EQ(versetzt[10], "translation 1.6  0.5 -1.7");
    EXPECT_EQ(versetzt[12], "translation 1.6  -0.42 1.7");
    // back face: 9 vertical and 3 horizontal grid lines
    EXPECT_TRUE(enthaeltZeile(s, "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                        ]"));
    EXPECT_TRUE(enthaeltZeile(s, "-1.6 -0.4 -1.6,"));
    EXPECT_TRUE(enthaeltZeile(s, "1.6 0.4 1.6,"));
    // the surface grids: 544 points, 510 lines along and 512 across each
    EXPECT_EQ(zaehlen(s, QRegularExpression("^ {16}-?\\d+\\.\\d{1,3} -?\\d+\\.\\d{1,3} -?\\d+\\.\\d{1,3},$")), 2 * 544);
    EXPECT_EQ(zaehlen(s, QRegularExpression("^ \\d+,   \\d+, -1,$")), 2 * (510 + 512));
    zeilenendenPruefen(s);
    goldenVergleichen(s, QStringLiteral("graph3d/data/graf.wrl"));
}

TEST_F(DreiDExport, VrmlGrafLageUndUngeradeZeilen)
{
    VrmlGrafEinstellung e;
    e.gitterInnen = false;
    Textsenke t;
    VRMLGrafSzene(t, graf(-8, 8, 0, 8), e);
    // the back face at -1.6 like the far edge of the surface, the right face from 0 to -1.6
    EXPECT_TRUE(enthaeltZeile(t.text(), "-1.6 -0.4 -1.6,"));
    EXPECT_TRUE(enthaeltZeile(t.text(), "1.6 -0.4 0.0,"));
    EXPECT_TRUE(enthaeltZeile(t.text(), "1.6 0.4 -1.6,"));
    EXPECT_FALSE(enthaeltZeile(t.text(), "-1.6 -0.4 1.6,"));
    // odd C = 15: only the joint between rows is left out
    const Streckenmodell m = graf(-7, 8, -8, 8);
    ASSERT_EQ(m.gitterSpalten, 15);
    VRMLGrafSzene(t, m, e);
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^ \\d+,   \\d+, -1,$")), 17 * 29 + 16 * 30);
    // the floor map doubles the cells and adds its grid
    e.draufsicht = true;
    e.flaecheHinten = e.flaecheRechts = false;
    VRMLGrafSzene(t, graf(), e);
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^coordIndex  \\[0, 1, 2, 3,\\]$")), 512);
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^ \\d+,   \\d+, -1,$")), 2 * (510 + 512));
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^string ")), 0);
}

TEST_F(DreiDExport, VrmlGrafZellfarben)
{
    Streckenmodell m = graf(0, 1, 0, 1);
    // All heights are 1 on a colour range of 0 to 2, so each cell gets the middle of black to
    // white, 0.50.
    m.farbZmin = 0;
    m.farbZmax = 2;
    for (Strecke& s : m.strecken)
        s.aAusgang.z = s.bAusgang.z = 1;
    VrmlGrafEinstellung e;
    e.tief = {0, 0, 0};
    e.hoch = {255, 255, 255};
    e.flaecheHinten = e.flaecheRechts = e.gitterAussen = e.gitterInnen = false;
    Textsenke t;
    VRMLGrafSzene(t, m, e);
    EXPECT_TRUE(enthaeltZeile(t.text(), "          0.50, 0.50, 0.50"));
    // With an empty colour range of 0 to 0, the cells take the low colour.
    m.farbZmax = 0;
    VRMLGrafSzene(t, m, e);
    EXPECT_TRUE(enthaeltZeile(t.text(), "          0.00, 0.00, 0.00"));
    for (Strecke& s : m.strecken)
        s.aAusgang.z = std::nan("");
    VRMLGrafSzene(t, m, e);
    EXPECT_EQ(zaehlen(t.text(), QRegularExpression("^coordIndex  \\[0, 1, 2, 3,\\]$")), 0);
    // An empty model still ends with the sensor route.
    VRMLGrafSzene(t, Streckenmodell{}, e);
    EXPECT_TRUE(enthaeltZeile(t.text(), "ROUTE Sensor.rotation_changed TO Wurfel.set_rotation"));
}

} // namespace
