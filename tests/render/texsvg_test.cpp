// The TeX and SVG texts of the coordinate system and of the curves.
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Graph.h"
#include "render/Koordinatensystem.h"
#include "render/KoordinatensystemText.h"
#include "render/Kurventext.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include "textpruefung.h"

#include <cmath>
#include <string>
#include <vector>

using namespace kx;
using kxtest::enthaeltZeile;
using kxtest::zeilen;
using kxtest::zeilenendenPruefen;

namespace {

const QColor rot(255, 0, 0);

// The numbers of a text, in order (anything that reads as a decimal number).
std::vector<double> zahlen(const std::string& text)
{
    std::vector<double> v;
    static const QRegularExpression re(QStringLiteral("-?[0-9]*\\.?[0-9]+"));
    for (auto it = re.globalMatch(QString::fromStdString(text)); it.hasNext();)
        v.push_back(it.next().captured().toDouble());
    return v;
}

// The SVG document as the exporter heads and closes it.
std::string svgDokument(const std::string& inhalt, int breite = 341, int hoehe = 281)
{
    return "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(breite) + "\" height=\"" + std::to_string(hoehe) + "\" >\r\n" + inhalt + "</svg>";
}

QImage svgPruefen(const std::string& dokument)
{
    return kxtest::svgPruefen(QByteArray(dokument.data(), qsizetype(dokument.size())));
}

// Compares with a golden file of tests/render/data.
void goldenVergleichen(const std::string& text, const char* name)
{
    kxtest::goldenVergleichen(text, QStringLiteral("render/data/") + QString::fromUtf8(name));
}

int pixelDerFarbe(const QImage& bild, const QColor& farbe)
{
    int n = 0;
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            n += c.alpha() > 200 && std::abs(c.red() - farbe.red()) < 40 && std::abs(c.green() - farbe.green()) < 40 &&
                 std::abs(c.blue() - farbe.blue()) < 40;
        }
    return n;
}

class TexSvg : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        ShellZustand& s = shellZustand();
        s.farbeHintergrund = {255, 255, 204};
        s.farbeRaster = {192, 192, 192};
        s.farbeAbleitung1 = {0, 128, 0};
        s.farbeAbleitung2 = {0, 0, 255};
        s.strichstaerkeGraph = QStringLiteral("1.0");
        s.strichstaerkeAbleitung1 = QStringLiteral("1.0");
        s.strichstaerkeAbleitung2 = QStringLiteral("1.0");
        s.rasterArt = 2;
        RenderZustand& r = renderZustand();
        r.svgMassstab = 20;
        r.texBezierJeLauf = 15; // the export dialog's start values
        r.texDichte = 5;
        r.svgSchrittweite = 1;
    }
    void TearDown() override
    {
        renderZustandZuruecksetzen();
        shellZustandZuruecksetzen();
    }

    static std::string tex(double u = 1, double r = 1, double xo = 0, double yo = 0, int ex = 0, int ey = 0)
    {
        KoordinatensystemZeichnen(u, r, xo, yo, ex, ey, ziel::tex);
        return renderZustand().texPuffer.text();
    }
    static std::string svg(double u = 1, double r = 1, double xo = 0, double yo = 0, int ex = 0, int ey = 0)
    {
        renderZustand().svgPuffer.leeren();
        KoordinatensystemZeichnen(u, r, xo, yo, ex, ey, ziel::svg);
        return renderZustand().svgPuffer.text();
    }

    enum class Kurve { Graph, F1, F2 };
    static std::string kurve(Zeichenziel z, std::string term, Kurve art = Kurve::Graph, double s = 1, int ex = 0,
                             int ey = 0, double xVon = 0, double xBis = 0)
    {
        Textsenke& t = z == ziel::tex ? renderZustand().texPuffer : renderZustand().svgPuffer;
        t.leeren();
        if (art == Kurve::Graph)
            GraphZeichnen(term, s, 1, 0, 0, xVon, xBis, ex, ey, z, 255, 0, 0);
        else if (art == Kurve::F1)
            AbleitungZeichnen(term, s, 1, 0, 0, xVon, xBis, ex, ey, z);
        else
            ZweiteAbleitungZeichnen(term, s, 1, 0, 0, xVon, xBis, ex, ey, z, 1, 2, 3);
        return t.text();
    }
};

// The "\bezier" lines of a TeX text as their nine numbers.
std::vector<std::vector<double>> beziers(const std::string& text)
{
    std::vector<std::vector<double>> b;
    for (const std::string& z : zeilen(text))
        if (z.rfind("\\bezier{", 0) == 0)
            b.push_back(zahlen(z));
    return b;
}

} // namespace

// ---------------------------------------------------------------------------
// Coordinate system

TEST_F(TexSvg, KoordinatensystemTexStandardblatt)
{
    for (const bool deutsch : {true, false}) {
        SCOPED_TRACE(deutsch ? "de" : "C");
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        renderZustand().texPuffer.zeile("alter Inhalt");
        const std::string t = tex();
        zeilenendenPruefen(t);
        const auto z = zeilen(t);
        EXPECT_EQ(z.front(), "\\begin {picture}(17.0,14.0)");
        EXPECT_EQ(z[1], "%Beginn Koordinatensystem");
        EXPECT_EQ(z.back(), "%Ende Koordinatensystem");
        EXPECT_TRUE(enthaeltZeile(t, deutsch ? "\\put(1.17,6.50){-7,0}" : "\\put(1.17,6.50){-7.0}"));
        EXPECT_TRUE(enthaeltZeile(t, "\\multiput(1.5,6.85)(1,0){15}{\\line(0,1){0.3}}"));
        EXPECT_TRUE(enthaeltZeile(t, "\\multiput(8.35,1.0)(0,1){13}{\\line(1,0){0.3}}"));
        EXPECT_TRUE(enthaeltZeile(t, "\\put(0.50,7.00){\\vector(1,0){16.0}}"));
        EXPECT_TRUE(enthaeltZeile(t, "\\put(8.50,0.50){\\vector(0,1){13.0}}"));
        goldenVergleichen(t, deutsch ? "ks_standard_de.tex" : "ks_standard_c.tex");
    }
}

TEST_F(TexSvg, KoordinatensystemSvgStandardblatt)
{
    for (const bool deutsch : {true, false}) {
        SCOPED_TRACE(deutsch ? "de" : "C");
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        const std::string t = svg();
        zeilenendenPruefen(t);
        EXPECT_TRUE(enthaeltZeile(t, "<rect x=\"0\" y=\"0\" width=\"341.0\" height=\"281.0\" "
                                     "style=\"stroke:none; fill:#FFFFCC\"/>"));
        EXPECT_TRUE(enthaeltZeile(t, deutsch ? "<text x=\"23.333\" y=\"150.000\" style=\"font-size:6\">-7,0</text>"
                                             : "<text x=\"23.333\" y=\"150.000\" style=\"font-size:6\">-7.0</text>"));
        EXPECT_TRUE(enthaeltZeile(t, "M 10.000 , 140.000 H 330.000"));
        EXPECT_TRUE(enthaeltZeile(t, "M 170.000 , 10.000 V 270.00"));
        // The letter y 0.1 S above the last tick at 20.000.
        EXPECT_TRUE(enthaeltZeile(t, "M 167.000 , 20.000 H 173.000"));
        EXPECT_TRUE(enthaeltZeile(t, "<text x=\"159.000\" y=\"18.000\" style=\"font-size:8\">y</text>"));
        goldenVergleichen(t, deutsch ? "ks_standard_de.svg" : "ks_standard_c.svg");
        svgPruefen(svgDokument(t));
    }
}

TEST_F(TexSvg, KoordinatensystemTexRasterUndGroessenstufen)
{
    struct Fall {
        int raster, ex, ey;
        std::vector<std::string> rasterzeilen;
    };
    const Fall faelle[] = {
        {1, 0, 0, {"\\multiput(0,0)(0,0.5){29}{\\line(1,0){17}}", "\\multiput(0,0)(0.5,0){35}{\\line(0,1){14}}"}},
        {1, 2, 1, {"\\multiput(0,0)(0,0.5){33}{\\line(1,0){17}}", "\\multiput(0,0)(0.5,0){43}{\\line(0,1){14}}"}},
        {5, 1, 1, {"\\multiput(0,0)(0,0.1){141}{\\line(1,0){17}}", "\\multiput(0,0)(0.1,0){171}{\\line(0,1){14}}"}},
        {2, 1, 0,
         {"\\multiput(0,0)(0,1){15}{\\line(1,0){17}}", "\\multiput(0.5,0)(1,0){17}{\\line(0,1){14}}",
          "\\put(0,0){\\line(0,1){14}}", "\\put(17,0){\\line(0,1){14}}"}},
        {3, 1, 2,
         {"\\multiput(0,0)(0,0.5){37}{\\begin{picture}(0,0)\\multiput(0,0)(0.5,0){39}{\\circle*{0.05}}"
          "\\end{picture}}"}},
        {4, 0, 0,
         {"\\multiput(0,0)(0,1.0){15}{\\begin{picture}(0,0)\\multiput(0.5,0)(1.0,0){17}{\\circle*{0.05}}"
          "\\end{picture}}"}},
        {6, 0, 0, {}},
        // A sheet smaller than the base sheet (9 cm wide: ex = -4) gets its
        // grid only as far as it reaches; a larger side keeps the base length.
        {1, -4, -4, {"\\multiput(0,0)(0,0.5){13}{\\line(1,0){9}}", "\\multiput(0,0)(0.5,0){19}{\\line(0,1){6}}"}},
        {5, -1, -2, {"\\multiput(0,0)(0,0.1){101}{\\line(1,0){15}}", "\\multiput(0,0)(0.1,0){151}{\\line(0,1){10}}"}},
        {2, -4, -1,
         {"\\multiput(0,0)(0,1){13}{\\line(1,0){9}}", "\\multiput(0.5,0)(1,0){9}{\\line(0,1){12}}",
          "\\put(0,0){\\line(0,1){12}}", "\\put(9,0){\\line(0,1){12}}"}},
        {2, 1, -2,
         {"\\multiput(0,0)(0,1){11}{\\line(1,0){17}}", "\\multiput(0.5,0)(1,0){17}{\\line(0,1){10}}",
          "\\put(0,0){\\line(0,1){10}}", "\\put(17,0){\\line(0,1){10}}"}},
        {4, -2, -3,
         {"\\multiput(0,0)(0,1.0){9}{\\begin{picture}(0,0)\\multiput(0.5,0)(1.0,0){13}{\\circle*{0.05}}"
          "\\end{picture}}"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "grid " << f.raster << " ex " << f.ex << " ey " << f.ey);
        shellZustand().rasterArt = f.raster;
        const auto z = zeilen(tex(1, 1, 0, 0, f.ex, f.ey));
        // The grid follows the head and the begin comment, before the numbers.
        ASSERT_GT(z.size(), f.rasterzeilen.size() + 2);
        const std::vector<std::string> raster(z.begin() + 2, z.begin() + 2 + long(f.rasterzeilen.size()));
        EXPECT_EQ(raster, f.rasterzeilen);
        EXPECT_EQ(z[2 + f.rasterzeilen.size()].rfind("\\put(", 0), 0u);
    }
}

TEST_F(TexSvg, KoordinatensystemTexMitGroessenstufenUndUrsprung)
{
    // ex 1, ey 1: picture 19 by 16; the numbers at the columns -8..8 and rows
    // -7..5 (the odd ey leaves the top row without a number).
    std::string t = tex(2, 0.5, 0, 0, 1, 1);
    EXPECT_EQ(zeilen(t).front(), "\\begin {picture}(19.0,16.0)");
    EXPECT_TRUE(enthaeltZeile(t, "\\multiput(1.5,7.85)(1,0){17}{\\line(0,1){0.3}}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\multiput(9.35,1.0)(0,1){15}{\\line(1,0){0.3}}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\put(18.30,7.50){x}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\put(9.05,15.3){y}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\put(2.17,7.50){-14.0}"));  // column -7: -7 u
    EXPECT_TRUE(enthaeltZeile(t, "\\put(8.77,1.07){-28.0}"));  // row -7: -7 u/r
    EXPECT_TRUE(enthaeltZeile(t, "\\put(8.77,13.07){20.0}"));  // row 5, the highest with a number
    EXPECT_EQ(t.find("{28.0}"), std::string::npos);
    EXPECT_TRUE(enthaeltZeile(t, "\\put(0.50,8.00){\\vector(1,0){18.0}}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\put(9.50,0.50){\\vector(0,1){15.0}}"));

    // Origin (20, 0): the y axis on column 8, the numbers show i - 20.
    t = tex(1, 1, 20, 0);
    EXPECT_TRUE(enthaeltZeile(t, "\\put(16.50,0.50){\\vector(0,1){13.0}}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\put(1.17,6.50){-27.0}"));
    EXPECT_TRUE(enthaeltZeile(t, "\\multiput(16.35,1.0)(0,1){13}{\\line(1,0){0.3}}"));

    // A value that rounds to zero gets no number; here every x and y number
    // (at most 7 u = 0.00035).
    t = tex(0.00005);
    for (const std::string& z : zeilen(t))
        if (z.rfind("\\put(", 0) == 0) {
            EXPECT_TRUE(z.find("\\line") != std::string::npos || z.find("\\vector") != std::string::npos ||
                        z.find("){x}") != std::string::npos || z.find("){y}") != std::string::npos)
                << z;
        }
    EXPECT_TRUE(enthaeltZeile(t, "\\put(0.50,7.00){\\vector(1,0){16.0}}"));
}

TEST_F(TexSvg, KoordinatensystemSvgRasterarten)
{
    // Every grid type, with and without size steps, is a drawing that XML
    // readers, Qt and librsvg accept; the grid lies where its type puts it.
    struct Fall {
        int raster, ex, ey;
        std::vector<std::string> zeilen; // lines that must appear
        int gruppen;                      // grid groups
    };
    const Fall faelle[] = {
        {1, 0, 0, {"M 0,280.000 H 340.000", "M 340.000,0 V 280.000"}, 1},
        {5, 0, 0, {"M 0,2.000 H 340.000", "M 2.000,0 V 280.000", "M 0,280.000 H 340.000"}, 2},
        // Lines every unit: rows 0..H, the unit columns 0.5 .. W - 0.5 and both edges.
        {2, 0, 0, {"M 0,0.000 H 340.000", "M 0,280.000 H 340.000", "M 0.000,0 V 280.000", "M 10.000,0 V 280.000",
                   "M 330.000,0 V 280.000", "M 340.000,0 V 280.000"}, 1},
        {2, 1, 1, {"M 0,320.000 H 380.000", "M 370.000,0 V 320.000", "M 380.000,0 V 320.000"}, 1},
        {3, 0, 0, {"<path d=\"M 0, 1.000  C 170.000 ,  1.000 , 200, 1.000 , 340.000 , 1.000\" "
                   "style=\"stroke-linecap:butt; stroke-dasharray:0.8 9.200\" />",
                   "<path d=\"M 0,100.000  C 170.000 , 100.000 , 200,100.000 , 340.000 ,100.000\" "
                   "style=\"stroke-linecap:butt; stroke-dasharray:0.8 9.200\" />"}, 1},
        {4, 1, 2, {"<path d=\"M 10.000 ,  1.000 C 190.000 ,  1.000 , 200, 1.000 , 380.000 , 1.000\" "
                   "style=\"stroke-linecap:butt; stroke-dasharray:0.8 19.200\" />"}, 1},
        {6, 0, 0, {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "grid " << f.raster << " ex " << f.ex << " ey " << f.ey);
        shellZustand().rasterArt = f.raster;
        const std::string t = svg(1, 1, 0, 0, f.ex, f.ey);
        for (const std::string& z : f.zeilen)
            EXPECT_TRUE(enthaeltZeile(t, z)) << z;
        int gruppen = 0;
        for (const std::string& z : zeilen(t))
            gruppen += z.find("stroke-width:0.2;") != std::string::npos ||
                       z.find("stroke-width:0.25;") != std::string::npos ||
                       z.find("stroke-width:1; stroke-linecap:round") != std::string::npos;
        EXPECT_EQ(gruppen, f.gruppen);
        const int breite = 20 * (17 + 2 * f.ex) + 1, hoehe = 20 * (14 + 2 * f.ey) + 1;
        const QImage bild = svgPruefen(svgDokument(t, breite, hoehe));
        if (!bild.isNull() && f.raster == 2) {
            // The grid shows: compared with no grid, the picture differs
            // along its 31 or 35 lines.
            shellZustand().rasterArt = 6;
            const QImage ohne = svgPruefen(svgDokument(svg(1, 1, 0, 0, f.ex, f.ey), breite, hoehe));
            int anders = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    anders += bild.pixel(x, y) != ohne.pixel(x, y);
            EXPECT_GT(anders, 25 * breite);
        }
    }
}

TEST_F(TexSvg, KoordinatensystemSvgUrsprungUndMassstab)
{
    // Origin (20, 0): the y axis on column 8, at x 16.5 S.
    std::string t = svg(1, 1, 20, 0);
    EXPECT_TRUE(enthaeltZeile(t, "M 330.000 , 10.000 V 270.00"));
    EXPECT_TRUE(t.find(">-27.0</text>") != std::string::npos);

    // S = 40 (a picture 680 wide): font sizes 12 and 16, arrow heads of 8 units.
    renderZustand().svgMassstab = 40;
    t = svg();
    EXPECT_TRUE(enthaeltZeile(t, "<text x=\"46.667\" y=\"300.000\" style=\"font-size:12\">-7.0</text>"));
    EXPECT_TRUE(enthaeltZeile(t, "M 660.000 , 280.000L 652.000 , 283.000"));
    EXPECT_TRUE(enthaeltZeile(t, "<text x=\"652.0\" y=\"300.0\" style=\"font-size:16\">x</text>"));

    // A value that rounds to zero gets no number.
    renderZustand().svgMassstab = 20;
    t = svg(0.00005);
    EXPECT_EQ(t.find("font-size:6"), std::string::npos);
    EXPECT_NE(t.find(">x</text>"), std::string::npos);
}

TEST_F(TexSvg, UnbrauchbareWerteErreichenDenTextNicht)
{
    // A scale S that is not usable counts as 20 (S = 0 would loop for ever
    // over the ticks); an origin that is not a number leaves out its axis.
    const double nan = std::nan("");
    for (const double S : {0.0, -5.0, nan, double(INFINITY)}) {
        SCOPED_TRACE(S);
        renderZustand().svgMassstab = S;
        const std::string t = svg();
        EXPECT_TRUE(enthaeltZeile(t, "M 10.000 , 140.000 H 330.000"));
    }
    renderZustand().svgMassstab = 20;
    for (const auto& [xo, yo] : std::vector<std::pair<double, double>>{{nan, 0}, {0, nan}, {INFINITY, -INFINITY}}) {
        SCOPED_TRACE(testing::Message() << xo << " " << yo);
        for (const std::string& t : {tex(1, 1, xo, yo), svg(1, 1, xo, yo)}) {
            for (const char* schlecht : {"nan", "NaN", "inf", "Inf"})
                EXPECT_EQ(t.find(schlecht), std::string::npos) << t;
        }
        svgPruefen(svgDokument(svg(1, 1, xo, yo)));
    }
    // An infinite origin is clamped for the axes; only the numbers drop out.
    const std::string t = tex(1, 1, INFINITY, 0);
    EXPECT_TRUE(enthaeltZeile(t, "\\put(16.50,0.50){\\vector(0,1){13.0}}"));
    EXPECT_EQ(t.find("\\put(1.17"), std::string::npos);
}

TEST_F(TexSvg, TextzieleMalenNichtUndSetzenDenUrsprung)
{
    AufzeichnungsCanvas druck;
    renderZustand().ziele.anmelden(ziel::drucker, &druck);
    druck.strichbreiteSetzen(3);
    renderZustand().svgPuffer.zeile("<!-- Kopf -->");
    for (Zeichenziel z : {ziel::tex, ziel::svg}) {
        double u = 1, r = 1;
        KoordinatensystemZeichnen(u, r, 3, 4, 0, 0, z);
        EXPECT_EQ(renderZustand().ursprungX, 3);
        EXPECT_EQ(renderZustand().ursprungY, 4);
    }
    EXPECT_TRUE(druck.eintraege().empty());
    EXPECT_EQ(druck.strichbreite(), 3);
    // TeX replaces its text, SVG appends.
    EXPECT_EQ(zeilen(renderZustand().texPuffer.text()).front(), "\\begin {picture}(17.0,14.0)");
    const std::string s = renderZustand().svgPuffer.text();
    EXPECT_EQ(s.find("<!-- Kopf -->\r\n<!-- Beginn Koordinatensystem -->\r\n"), 0u);
}

// ---------------------------------------------------------------------------
// Curves

namespace {

// The point lists of the polyline elements of an SVG text: each element's
// lines between its opening and its closing line.
std::vector<std::vector<std::string>> polylinien(const std::string& text)
{
    std::vector<std::vector<std::string>> p;
    bool offen = false;
    for (const std::string& z : zeilen(text)) {
        if (z == "<polyline points = \"") {
            EXPECT_FALSE(offen) << "element opened twice";
            p.emplace_back();
            offen = true;
        } else if (z == "\"/>") {
            offen = false;
        } else if (offen) {
            p.back().push_back(z);
        }
    }
    EXPECT_FALSE(offen) << "element left open";
    return p;
}

size_t paareDerZeile(const std::string& z) { return zahlen(z).size() / 2; }

// The "M x , y Q cx ,cy , x2 , y2" lines of a path.
std::vector<std::vector<double>> pfadstuecke(const std::string& text)
{
    std::vector<std::vector<double>> s;
    for (const std::string& z : zeilen(text))
        if (z.rfind("M ", 0) == 0) {
            EXPECT_EQ(z.find('Q'), z.rfind('Q'));
            s.push_back(zahlen(z));
        }
    return s;
}

} // namespace

TEST_F(TexSvg, GraphXQuadratAlsTeXBezierlaeufe)
{
    // The dialog's start values: 15 points per bezier, density 5. The parabola
    // leaves the frame at the top; nothing is written beside the picture.
    for (const bool deutsch : {true, false}) {
        SCOPED_TRACE(deutsch ? "de" : "C");
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        const std::string t = kurve(ziel::tex, "x^2");
        zeilenendenPruefen(t);
        EXPECT_EQ(renderZustand().texBezierPunkte, 15);
        const auto z = zeilen(t);
        EXPECT_EQ(z.front(), "%Beginn Graph von f(x)");
        EXPECT_EQ(z.back(), "%Ende Graph von f(x)");
        const auto b = beziers(t);
        ASSERT_FALSE(b.empty());
        int laeufe = 0, strecken = 0;
        for (const auto& n : b) {
            ASSERT_EQ(n.size(), 7u);
            for (size_t i = 1; i < 7; i += 2) {
                EXPECT_GE(n[i], 0);
                EXPECT_LE(n[i], 17);
                EXPECT_GE(n[i + 1], 0);
                EXPECT_LE(n[i + 1], 14);
            }
            // Runs of 15 columns (half a unit) with density 5; the clipped
            // columns where the curve leaves are single segments.
            if (std::fabs(n[5] - n[1] - 0.5) < 1e-9) {
                ++laeufe;
                EXPECT_EQ(int(n[0] - 1) % 5, 0);
            } else {
                ++strecken;
                EXPECT_LE(n[5] - n[1], 1.0 / 30 + 1e-3);
            }
        }
        EXPECT_EQ(laeufe, 10); // the arc inside the frame: columns 305 to 455
        EXPECT_GT(strecken, 5);
        // The curve reaches the frame's top (Y 14 less one pixel) on both sides.
        int amRand = 0;
        for (const auto& n : b)
            amRand += std::fabs(n[6] - 13.967) < 1e-9 || std::fabs(n[2] - 13.967) < 1e-9;
        EXPECT_EQ(amRand, 2);
        goldenVergleichen(t, "graph_xquadrat.tex");
    }
}

TEST_F(TexSvg, GraphXQuadratAlsSvg)
{
    for (const bool deutsch : {true, false}) {
        SCOPED_TRACE(deutsch ? "de" : "C");
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        for (const int schritt : {1, 15}) {
            SCOPED_TRACE(schritt);
            renderZustand().svgSchrittweite = schritt;
            const std::string t = kurve(ziel::svg, "x^2");
            zeilenendenPruefen(t);
            EXPECT_EQ(renderZustand().texBezierPunkte, schritt);
            const auto z = zeilen(t);
            ASSERT_GE(z.size(), 5u);
            EXPECT_EQ(z[0], "<!-- Beginn Graph von f(x) -->");
            EXPECT_EQ(z[1], "<g style=\"stroke:#FF0000; fill:none; stroke-width:1.0; stroke-linecap:round\">");
            EXPECT_EQ(z[z.size() - 2], "</g>");
            EXPECT_EQ(z.back(), "<!-- Ende Graph von f(x) -->");
            goldenVergleichen(t, schritt == 1 ? "graph_xquadrat_polylinie.svg" : "graph_xquadrat_pfad.svg");
            const QImage bild = svgPruefen(svgDokument(t));
            if (!bild.isNull()) {
                EXPECT_GT(pixelDerFarbe(bild, rot), 50);
            }
        }
    }
}

TEST_F(TexSvg, PolylinieInZeilenVonZweiNeunUndZehnPaaren)
{
    // y = x/4 stays inside the frame: one element of 480 segments.
    const std::string t = kurve(ziel::svg, "x/4");
    const auto p = polylinien(t);
    ASSERT_EQ(p.size(), 1u);
    const auto& l = p[0];
    ASSERT_EQ(l.size(), 49u); // 2 + 9 + 47 * 10 = 481 pairs
    EXPECT_EQ(paareDerZeile(l[0]), 2u);
    EXPECT_EQ(paareDerZeile(l[1]), 9u);
    for (size_t i = 2; i < l.size(); ++i)
        EXPECT_EQ(paareDerZeile(l[i]), 10u) << i;
    EXPECT_EQ(l[0], "010.00, 180.00, 010.67, 179.83, ");
    for (size_t i = 0; i + 1 < l.size(); ++i)
        EXPECT_EQ(l[i].substr(l[i].size() - 2), ", ");
    // The list ends with its last number.
    ASSERT_GE(l.back().size(), 16u);
    EXPECT_EQ(l.back().substr(l.back().size() - 16), ", 330.00, 100.00");
}

TEST_F(TexSvg, PolylinienEndenNieMitTrenner)
{
    // Lists of every length and end: a last line of ten pairs, a short last
    // line, an element closed by a gap, by leaving the frame, by the end.
    struct Fall {
        const char* term;
        size_t elemente;
    };
    const Fall faelle[] = {{"x/4", 1}, {"sqr(x^2-1)", 2}, {"x^2", 1}, {"x^2-4", 1}, {"tan(x)", 7}, {"1/x", 2},
                           {"0.2*x^3", 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const std::string t = kurve(ziel::svg, f.term);
        const auto p = polylinien(t);
        EXPECT_EQ(p.size(), f.elemente);
        for (const auto& l : p) {
            ASSERT_FALSE(l.empty());
            EXPECT_NE(l.back().back(), ' ');
            EXPECT_NE(l.back().back(), ',');
        }
        const QImage bild = svgPruefen(svgDokument(t));
        if (!bild.isNull()) {
            EXPECT_GT(pixelDerFarbe(bild, rot), 50);
        }
    }
}

TEST_F(TexSvg, PfadEinStueckJeLauf)
{
    renderZustand().svgSchrittweite = 15;
    std::string t = kurve(ziel::svg, "");
    const auto z = zeilen(t);
    EXPECT_EQ(z[2], "<path d=\"");
    EXPECT_EQ(z[3], "M 010.00 , 140.00 Q 015.00 ,140.00 , 020.00 , 140.00");
    EXPECT_EQ(pfadstuecke(t).size(), 32u); // 480 columns in runs of 15
    EXPECT_EQ(z[z.size() - 3], "\"/>");

    // Pieces wholly above the picture are left out, those of the arc inside
    // are written with their tangent crossing as control point.
    t = kurve(ziel::svg, "x^2");
    const auto s = pfadstuecke(t);
    ASSERT_FALSE(s.empty());
    for (const auto& n : s) {
        ASSERT_EQ(n.size(), 6u);
        EXPECT_TRUE(n[1] > 0 || n[5] > 0);
    }
    // The piece from x = 0 to 0.5: ends (170, 140) and (180, 135); the end
    // slopes of its first and last column cross at (175, 139.83).
    EXPECT_TRUE(enthaeltZeile(t, "M 170.00 , 140.00 Q 175.00 ,139.83 , 180.00 , 135.00"));

    // A picture taller than 2000 user units (1000 pixels wide, 12 size steps
    // down: 38 units of about 58.8) keeps the pieces of its lower part; the
    // line y = -17 lies at 2117.6, inside it.
    renderZustand().svgMassstab = 1000.0 / 340 * 20;
    t = kurve(ziel::svg, "-17", Kurve::Graph, 1, 0, 12);
    EXPECT_EQ(pfadstuecke(t).size(), 32u);
    EXPECT_TRUE(enthaeltZeile(t, "M 588.24 , 2117.65 Q 602.94 ,2117.65 , 617.65 , 2117.65")) << t;
}

TEST_F(TexSvg, TexStreckenregel)
{
    renderZustand().texBezierJeLauf = 1;
    // A horizontal column step of 1/30 unit gets c = 2.
    std::string t = kurve(ziel::tex, "1");
    auto b = beziers(t);
    ASSERT_EQ(b.size(), 480u);
    EXPECT_EQ(zeilen(t)[1], "\\bezier{2}(0.500,8.000)(0.517,8.000)(0.533,8.000)");
    EXPECT_EQ(renderZustand().texBezierPunkte, 1);

    // 1/x: the left branch ends on the bottom clip line, the right one
    // starts on the top clip line; nothing joins them.
    t = kurve(ziel::tex, "1/x");
    b = beziers(t);
    ASSERT_FALSE(b.empty());
    const double unten = texY(449, 0), oben = texY(31, 0);
    int linksEnde = 0, rechtsAnfang = 0;
    for (const auto& n : b) {
        EXPECT_EQ((n[1] < 8.5), (n[5] < 8.5)) << "joined across the pole";
        linksEnde += n[5] < 8.5 && std::fabs(n[6] - unten) < 1e-3;
        rechtsAnfang += n[1] > 8.5 && std::fabs(n[2] - oben) < 1e-3;
        for (size_t i = 2; i < 7; i += 2) {
            EXPECT_GE(n[i], unten - 1e-3);
            EXPECT_LE(n[i], oben + 1e-3);
        }
    }
    EXPECT_EQ(linksEnde, 1);
    EXPECT_EQ(rechtsAnfang, 1);
}

TEST_F(TexSvg, TexLaeufeUeberFesteSpalten)
{
    // 7 points per bezier: runs over the columns 0..7, 7..14, ...; the four
    // columns after the last run end (476) are not written.
    renderZustand().texBezierJeLauf = 7;
    renderZustand().texDichte = 1;
    const auto b = beziers(kurve(ziel::tex, "x/4"));
    ASSERT_EQ(b.size(), 68u);
    EXPECT_NEAR(b.front()[1], 0.5, 1e-9);
    EXPECT_NEAR(b.front()[5], texX(147, 0), 5e-4);
    EXPECT_NEAR(b.back()[5], texX(140 + 476, 0), 5e-4);
    for (size_t i = 1; i < b.size(); ++i)
        EXPECT_EQ(b[i][1], b[i - 1][5]); // shared ends
    // A straight line: the control point is the midpoint; c = Int(50 L) + 1.
    const double L = std::hypot(7.0 / 30, 7.0 / 120);
    EXPECT_EQ(b.front()[0], std::floor(50 * L) + 1);
}

TEST_F(TexSvg, LueckenUndPoleBeendenLaeufe)
{
    // sqr(x^2-1) is undefined for |x| < 1 (columns 351..409): no run or
    // piece reaches into the gap, and each branch is written up to its
    // last column, which a fixed run would have missed.
    renderZustand().svgSchrittweite = 15;
    const std::string tx = kurve(ziel::tex, "sqr(x^2-1)");
    const std::string sv = kurve(ziel::svg, "sqr(x^2-1)");
    double linksTex = 0, rechtsTex = 17, linksSvg = 0, rechtsSvg = 340;
    for (const auto& n : beziers(tx)) {
        EXPECT_FALSE(n[1] > texX(350.5, 0) && n[1] < texX(409.5, 0)) << n[1];
        EXPECT_FALSE(n[5] > texX(350.5, 0) && n[5] < texX(409.5, 0)) << n[5];
        EXPECT_FALSE(n[1] < 7.5 && n[5] > 9.5) << "bridged the gap";
        if (n[5] < 8.5)
            linksTex = std::max(linksTex, n[5]);
        if (n[1] > 8.5)
            rechtsTex = std::min(rechtsTex, n[1]);
    }
    for (const auto& n : pfadstuecke(sv)) {
        EXPECT_FALSE(n[0] < 150 && n[4] > 190) << "bridged the gap";
        if (n[4] < 170)
            linksSvg = std::max(linksSvg, n[4]);
        if (n[0] > 170)
            rechtsSvg = std::min(rechtsSvg, n[0]);
    }
    EXPECT_NEAR(linksTex, texX(350, 0), 1e-3);
    EXPECT_NEAR(rechtsTex, texX(410, 0), 1e-3);
    EXPECT_NEAR(linksSvg, svgX(350, 0, 20), 1e-2);
    EXPECT_NEAR(rechtsSvg, svgX(410, 0, 20), 1e-2);

    // A pole between two columns (x = 0.01): the path does not jump across it.
    const std::string pol = kurve(ziel::svg, "1/(x-0.01)");
    for (const auto& n : pfadstuecke(pol))
        EXPECT_FALSE(n[0] < 170.2 && n[4] > 170.2) << n[0] << " " << n[4];
    svgPruefen(svgDokument(pol));
}

TEST_F(TexSvg, TexBleibtImBildAuchMitDefinitionsbereich)
{
    // With the domain window open the range may reach beyond the frame;
    // LaTeX would draw those parts beside the picture.
    renderZustand().fensterOffen = [](std::string_view m) { return m == "DB"; };
    for (const int nb : {1, 15}) {
        SCOPED_TRACE(nb);
        renderZustand().texBezierJeLauf = nb;
        const auto b = beziers(kurve(ziel::tex, "x/4", Kurve::Graph, 1, 0, 0, -20, 20));
        ASSERT_FALSE(b.empty());
        double links = 17, rechts = 0;
        for (const auto& n : b) {
            for (size_t i = 1; i < 7; i += 2) {
                EXPECT_GE(n[i], 0);
                EXPECT_LE(n[i], 17);
            }
            links = std::min(links, n[1]);
            rechts = std::max(rechts, n[5]);
        }
        EXPECT_LT(links, 0.5);
        EXPECT_GT(rechts, 16.5);
    }
}

TEST_F(TexSvg, AbleitungenAlsText)
{
    // f' in TeX: framed by its comments, always segment by segment, written
    // from the fourth column on.
    std::string t = kurve(ziel::tex, "x^2/8", Kurve::F1);
    auto z = zeilen(t);
    EXPECT_EQ(z.front(), "%Beginn 1. Ableitung von f(x)");
    EXPECT_EQ(z.back(), "%Ende 1. Ableitung von f(x)");
    auto b = beziers(t);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(b.front()[5], texX(143.2, 0), 1e-3);
    for (const auto& n : b)
        EXPECT_NEAR(n[5] - n[1], 1.0 / 30, 1.1e-3);
    // f'' in TeX has no comment lines.
    t = kurve(ziel::tex, "x^3", Kurve::F2);
    EXPECT_EQ(zeilen(t).front().rfind("\\bezier{", 0), 0u);
    EXPECT_EQ(zeilen(t).back().rfind("\\bezier{", 0), 0u);

    // SVG: f' starts each element with a pair of three decimals, f'' writes
    // the other pairs without leading zeros.
    t = kurve(ziel::svg, "x^2/4", Kurve::F1);
    z = zeilen(t);
    EXPECT_EQ(z[0], "<!-- Beginn Graph von f'(x) -->");
    EXPECT_EQ(z[1], "<g style=\"stroke:#008000; fill:none; stroke-width:1.0; stroke-linecap:round\">");
    EXPECT_EQ(z.back(), "<!-- Ende Graph von f'(x) -->");
    auto p = polylinien(t);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0][0], "011.467, 219.833, 012.13, 219.50, "); // columns 2 and 3

    t = kurve(ziel::svg, "x^3/30", Kurve::F2);
    z = zeilen(t);
    EXPECT_EQ(z[0], "<!-- Beginn Graph von f''(x) -->");
    EXPECT_EQ(z[1], "<g style=\"stroke:#0000FF; fill:none; stroke-width:1.0; stroke-linecap:round\">");
    p = polylinien(t);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0][0], "011.33, 171.87, 12.00, 171.73, ");
    EXPECT_EQ(p[0][1].rfind("12.67, 171.60, 13.33, ", 0), 0u) << p[0][1];

    // With the domain window open from -2, the first written point lies
    // within the first four columns after x = -2.
    renderZustand().fensterOffen = [](std::string_view m) { return m == "DB"; };
    b = beziers(kurve(ziel::tex, "x^2", Kurve::F1, 1, 0, 0, -2, 2));
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.front()[1], texX(320, 0));
    EXPECT_LE(b.front()[1], texX(324.5, 0));
}

TEST_F(TexSvg, SvgKurvenMitGroessenstufenSindZeichnungen)
{
    // Graph, f' and f'' with size steps, under German settings, together with
    // the coordinate system: XML, Qt and librsvg accept the drawing, and each
    // curve shows in its colour.
    kxtest::LocaleWahl l(kxtest::deutsch());
    for (const int schritt : {1, 15}) {
        SCOPED_TRACE(schritt);
        renderZustand().svgSchrittweite = schritt;
        std::string t = svg(1, 1, 0, 0, 1, 2);
        t += kurve(ziel::svg, "sin(x)*3", Kurve::Graph, 1, 1, 2);
        t += kurve(ziel::svg, "x^2/4", Kurve::F1, 1, 1, 2);
        t += kurve(ziel::svg, "x^3/20", Kurve::F2, 1, 1, 2);
        const QImage bild = svgPruefen(svgDokument(t, 381, 361));
        if (bild.isNull())
            continue;
        EXPECT_GT(pixelDerFarbe(bild, rot), 50);
        EXPECT_GT(pixelDerFarbe(bild, QColor(0, 128, 0)), 50);
        EXPECT_GT(pixelDerFarbe(bild, QColor(0, 0, 255)), 50);
    }
}

TEST_F(TexSvg, RiesigeUndFehlendeWerteErreichenDenTextNicht)
{
    const char* const terme[] = {"10^(100*x)", "tan(x)", "1/x", "ln(x)", "sqr(-1)", "1/(x-x)", "x^2"};
    for (const char* term : terme) {
        SCOPED_TRACE(term);
        for (const int nb : {1, 15}) {
            renderZustand().texBezierJeLauf = nb;
            renderZustand().svgSchrittweite = nb;
            for (const Zeichenziel z : {ziel::tex, ziel::svg})
                for (const Kurve k : {Kurve::Graph, Kurve::F1, Kurve::F2}) {
                    const std::string t = kurve(z, term, k, 0.5, 1, 1);
                    for (const char* schlecht : {"nan", "NaN", "inf", "Inf"})
                        EXPECT_EQ(t.find(schlecht), std::string::npos) << t;
                    if (z == ziel::svg)
                        polylinien(t); // balanced elements
                }
        }
    }
    // An unusable SVG scale counts as 20.
    renderZustand().svgSchrittweite = 1;
    renderZustand().svgMassstab = std::nan("");
    EXPECT_TRUE(enthaeltZeile(kurve(ziel::svg, "x/4"), "010.00, 180.00, 010.67, 179.83, "));
}

// ---------------------------------------------------------------------------
// Text helpers

TEST(SvgText, EscapesUndSteuerzeichen)
{
    struct Fall {
        QString ein;
        std::string aus;
    };
    const Fall faelle[] = {
        {QStringLiteral("-7,0"), "-7,0"},
        {QStringLiteral("a<b & c>d"), "a&lt;b &amp; c&gt;d"},
        {QStringLiteral("1.0\"; fill:red"), "1.0&quot;; fill:red"},
        {QStringLiteral("f'(x)"), "f'(x)"},
        {QStringLiteral("Fläche ∫"), "Fl\xC3\xA4" "che \xE2\x88\xAB"},
        {QString::fromUtf8("a\tb\r\nc\x01" "d\x7F" "e"), "abcde"},
        {QString(QChar(0x85)) + QStringLiteral("x") + QChar(0xFFFF), "x"},
        {QString(), ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(svgText(f.ein), f.aus) << f.ein.toStdString();
}

TEST_F(TexSvg, StrichstaerkeAusDemProfilWirdEscaped)
{
    shellZustand().strichstaerkeGraph = QStringLiteral("2\"/><script>x</script><g a=\"");
    const std::string t = kurve(ziel::svg, "x/4");
    EXPECT_EQ(zeilen(t)[1], "<g style=\"stroke:#FF0000; fill:none; stroke-width:2&quot;/&gt;&lt;script&gt;x&lt;/"
                            "script&gt;&lt;g a=&quot;; stroke-linecap:round\">");
    svgPruefen(svgDokument(t));
}

TEST(Exportzahl, PunktUnterJederZahleneinstellung)
{
    for (const QLocale& l : {QLocale(QLocale::C), kxtest::deutsch(), QLocale(QLocale::Arabic, QLocale::Egypt),
                             QLocale(QLocale::French, QLocale::Switzerland)}) {
        SCOPED_TRACE(l.name().toStdString());
        kxtest::LocaleWahl w(l);
        EXPECT_EQ(exportZahl(2.5, "##0.00"), "2.50");
        EXPECT_EQ(exportZahl(-3.2, "#000.00"), "-003.20");
        EXPECT_EQ(exportZahl(0.5, "####.00"), ".50");
        EXPECT_EQ(exportZahl(1234.5, "###0.0#"), "1234.5");
    }
}

TEST(Laufkontrollpunkt, TangentenkreuzungOderMitte)
{
    struct Fall {
        std::vector<QPointF> lauf;
        QPointF kontrolle;
    };
    const Fall faelle[] = {
        // A parabola arc: the end slopes (per column) cross between the ends.
        {{{0, 0}, {1, 1}, {2, 4}, {3, 9}}, {1.5, 1.5}},
        // A straight line, or slopes closer than 0.05: the midpoint.
        {{{0, 0}, {1, 2}, {2, 4}}, {1, 2}},
        {{{0, 0}, {1, 1}, {2, 2.04}}, {1, 1.02}},
        // One segment.
        {{{0, 0}, {1, 5}}, {0.5, 2.5}},
        // A turn of curvature: the crossing lies beside the run; the midpoint.
        {{{0, 0}, {1, 1}, {2, 1.5}, {3, 1.4}, {4, 3}}, {2, 1.5}},
    };
    for (const Fall& f : faelle) {
        const QPointF k = laufKontrollpunkt(f.lauf);
        EXPECT_NEAR(k.x(), f.kontrolle.x(), 1e-12) << f.lauf.size();
        EXPECT_NEAR(k.y(), f.kontrolle.y(), 1e-12) << f.lauf.size();
    }
}

TEST(Rahmenschnitt, EntlangDerStrecke)
{
    // Curves that run in any direction cut along the segment, not by one
    // column step.
    Kurvenregeln r = kurvenregeln(Kurvenart::Graph, Zielart::TeX);
    r.schnittEntlang = true;
    const auto k = rahmenSchneiden(r, {200, 41}, {210, 21}, 0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bis, QPointF(205, 31));
    const auto l = rahmenSchneiden(r, {200, 439}, {190, 459}, 0);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->bis, QPointF(195, 449));
}
