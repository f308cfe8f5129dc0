// Whole exported files of a sheet: the TeX picture and the SVG drawing of the
// default sheet and of a graph, byte for byte against golden files under a
// German and a C locale; every SVG read as XML and drawn by Qt and librsvg;
// typed characters replayed on the sheet, the printer and into the SVG.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include "textpruefung.h"

#include <string>
#include <vector>

using namespace kx;
using kxtest::enthaeltZeile;
using kxtest::zeilen;
using kxtest::zeilenendenPruefen;

namespace {

// The dialog's start values: picture width 340, step width 15.
constexpr int bildbreite = 340;
constexpr int schrittweite = 15;

std::string dateiText(const QString& pfad)
{
    const QByteArray d = kxtest::dateiBytes(pfad);
    return std::string(d.constData(), size_t(d.size()));
}

// Compares with a golden file of tests/sheets/data.
void goldenVergleichen(const std::string& text, const std::string& name)
{
    kxtest::goldenVergleichen(text, QStringLiteral("sheets/data/") + QString::fromStdString(name));
}

// Reads an SVG file as XML and draws it with Qt and with librsvg.
QImage svgPruefen(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return kxtest::svgPruefen(f.readAll());
}

// Counts the opaque pixels of a picture (within a box) that a test accepts.
// Thin strokes and small characters are blended into the background, so
// the tests look for a tint rather than an exact colour.
template <typename Test>
int pixelZaehlen(const QImage& bild, Test test, QRect bereich = {})
{
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    if (bereich.isNull())
        bereich = b.rect();
    bereich &= b.rect();
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = b.pixelColor(x, y);
            n += c.alpha() > 200 && test(c.red(), c.green(), c.blue());
        }
    return n;
}

const auto dunkel = [](int r, int g, int b) { return r < 140 && g < 140 && b < 140; };
const auto rotstichig = [](int r, int g, int b) { return r - g > 80 && r - b > 80; };
// Tinted towards fuchsia, the palette's entry 13.
const auto fuchsiastichig = [](int r, int g, int b) {
    return r - g > 60 && b - g > 60 && std::abs(r - b) < 60;
};

class ExportGolden : public kxtest::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        shellZustand().strichstaerkeGraph = QStringLiteral("1.0");
    }

    // The default sheet on sheet 1: unit 1, ratio 1, origin (0, 0), no size
    // steps, grid type 2.
    void standardblatt()
    {
        KoordinatensystemAnlegen(1);
        const BlattObjekte& t = blattZustand().blattObjekte;
        ASSERT_EQ(t.anzahl(1), 1);
        ASSERT_EQ(t.art(1, 1), Objektart::KS);
        for (const auto& [feld, wert] : std::vector<std::pair<int, double>>{
                 {4, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 1}})
            ASSERT_EQ(t.feld(1, 1, feld).zahl(), wert) << "field " << feld;
        ASSERT_EQ(shellZustand().rasterArt, 2);
    }

    // The default sheet with the graph of x^2, plotted as a topic window does.
    void standardblattMitXQuadrat()
    {
        standardblatt();
        tafel->setzeAngehakt(1, true);
        std::string term = "x^2";
        GraphEintragen(term, QStringLiteral("x^2"), 255, 0, 0);
        ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
        ASSERT_EQ(blattZustand().blattObjekte.art(1, 2), Objektart::FX);
    }

    // A typed character as the text tool records it.
    static void textzeichenEintragen(int s, int x, int y, int code, int farbe, double groesse, int fett = 0)
    {
        BlattObjekte& t = blattZustand().blattObjekte;
        const int k = t.anhaengen(s, Objektart::TEXT);
        ASSERT_GT(k, 0);
        t.setzen(s, k, 4, Zelle(x));
        t.setzen(s, k, 5, Zelle(y));
        t.setzen(s, k, 6, Zelle(code));
        t.setzen(s, k, 7, Zelle(1));
        t.setzen(s, k, 8, Zelle(farbe));
        t.setzen(s, k, 9, Zelle(groesse));
        t.setzen(s, k, 10, Zelle(fett));
        t.setzen(s, k, 11, Zelle(0));
        t.setzen(s, k, 12, Zelle(0));
        t.setzen(s, k, 13, Zelle(0));
    }

    // The TeX and SVG files of sheet 1, written as the dialog writes them.
    std::string texDatei()
    {
        const QString pfad = ordner.datei(QStringLiteral("blatt.tex"));
        QString fehler;
        EXPECT_TRUE(texDateiSchreiben(pfad, blattTexAufbauen(1), &fehler)) << fehler.toStdString();
        return dateiText(pfad);
    }
    QString svgDatei(const QString& name = QStringLiteral("blatt.svg"))
    {
        const QString pfad = ordner.datei(name);
        QString fehler;
        EXPECT_TRUE(svgDateiSchreiben(pfad, blattSvgAufbauen(1, bildbreite, schrittweite), &fehler))
            << fehler.toStdString();
        return pfad;
    }

    kxtest::Arbeitsordner ordner;
};

const char* const svgKopf = "<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                            "<!-- generated by Kurvanix Version 5 2 -->\r\n"
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\" >\r\n";

} // namespace

TEST_F(ExportGolden, StandardblattUndXQuadrat)
{
    for (const bool mitGraph : {false, true}) {
        for (const bool deutsch : {true, false}) {
            SCOPED_TRACE(testing::Message() << (mitGraph ? "x^2" : "default sheet") << (deutsch ? ", de" : ", C"));
            kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
            if (mitGraph)
                standardblattMitXQuadrat();
            else
                standardblatt();
            const std::string name =
                std::string(mitGraph ? "blatt_xquadrat_" : "blatt_standard_") + (deutsch ? "de" : "c");

            const std::string tex = texDatei();
            zeilenendenPruefen(tex);
            const auto z = zeilen(tex);
            ASSERT_GE(z.size(), 3u);
            EXPECT_EQ(z.front(), "\\begin {picture}(17.0,14.0)");
            EXPECT_TRUE(enthaeltZeile(tex, deutsch ? "\\put(1.17,6.50){-7,0}" : "\\put(1.17,6.50){-7.0}"));
            EXPECT_TRUE(enthaeltZeile(tex, "\\multiput(1.5,6.85)(1,0){15}{\\line(0,1){0.3}}"));
            EXPECT_TRUE(enthaeltZeile(tex, "\\put(0.50,7.00){\\vector(1,0){16.0}}"));
            EXPECT_TRUE(enthaeltZeile(tex, "\\put(8.50,0.50){\\vector(0,1){13.0}}"));
            EXPECT_EQ(z[z.size() - 2], "\\end{picture}");
            EXPECT_EQ(z.back(), "");
            EXPECT_EQ(tex.substr(tex.size() - 17), "\\end{picture}\r\n\r\n");
            EXPECT_EQ(tex.find("%Beginn Graph von f(x)") != std::string::npos, mitGraph);
            goldenVergleichen(tex, name + ".tex");

            const QString svgPfad = svgDatei();
            const std::string svg = dateiText(svgPfad);
            zeilenendenPruefen(svg);
            EXPECT_EQ(svg.rfind(svgKopf, 0), 0u);
            EXPECT_EQ(svg.substr(svg.size() - 8), "</svg>\r\n");
            EXPECT_EQ(svg.find("<!-- Beginn Graph von f(x) -->") != std::string::npos, mitGraph);
            goldenVergleichen(svg, name + ".svg");

            const QImage bild = svgPruefen(svgPfad);
            if (!bild.isNull()) {
                EXPECT_EQ(bild.size(), QSize(341, 281));
                // The black axes; the red graph only where there is one: its
                // arms well above the x axis, left and right of the y axis
                // (y = 4 at x = -2 and 2, 80 units up).
                EXPECT_GT(pixelZaehlen(bild, dunkel), 500);
                const QRect links(120, 50, 20, 40), rechts(200, 50, 20, 40);
                if (mitGraph) {
                    EXPECT_GT(pixelZaehlen(bild, rotstichig), 300);
                    EXPECT_GT(pixelZaehlen(bild, rotstichig, links), 10);
                    EXPECT_GT(pixelZaehlen(bild, rotstichig, rechts), 10);
                } else {
                    EXPECT_EQ(pixelZaehlen(bild, rotstichig), 0);
                }
            }
        }
    }
}

TEST_F(ExportGolden, TextzeichenInDerSvgDatei)
{
    // Characters that XML reserves and one beyond ASCII, as typed with the
    // text tool; the SVG stays a drawing that every reader accepts, and the
    // TeX picture has no typed characters.
    standardblatt();
    const std::string ohneText = texDatei();
    textzeichenEintragen(1, 200, 100, '<', 13, 14.4);
    textzeichenEintragen(1, 215, 100, '&', 13, 14.4, -1);
    textzeichenEintragen(1, 230, 100, 0xE4, 13, 14.4);

    EXPECT_EQ(texDatei(), ohneText);

    const QString pfad = svgDatei(QStringLiteral("text.svg"));
    const std::string svg = dateiText(pfad);
    zeilenendenPruefen(svg);
    const std::string stil =
        " style=\"stroke: #FF00FF ; stroke-width: 0.1 ; fill: #FF00FF ; font-family:Courier New ; font-size:12\" >";
    const auto z = zeilen(svg);
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[z.size() - 4], "<text x=\"50.00\" y=\"44.67\"" + stil + "&lt;</text>");
    EXPECT_EQ(z[z.size() - 3], "<text x=\"60.00\" y=\"44.67\"" + stil + "&amp;</text>");
    EXPECT_EQ(z[z.size() - 2], "<text x=\"70.00\" y=\"44.67\"" + stil + "\xC3\xA4</text>");
    EXPECT_EQ(z.back(), "</svg>");
    goldenVergleichen(svg, "blatt_textzeichen.svg");

    const QImage bild = svgPruefen(pfad);
    if (!bild.isNull()) {
        // The three small characters show, in their colour blended into the
        // white, from their line up, and nowhere else.
        const QRect zeichen(48, 32, 32, 16);
        EXPECT_GT(pixelZaehlen(bild, fuchsiastichig, zeichen), 20);
        EXPECT_EQ(pixelZaehlen(bild, fuchsiastichig), pixelZaehlen(bild, fuchsiastichig, zeichen));
    }
}

TEST_F(ExportGolden, TextzeichenWirdWiedergegeben)
{
    // "TEXT" is among the kinds the redraw knows from the start, and comes
    // back with them.
    Artregister& reg = Artregister::instanz();
    EXPECT_TRUE(reg.eingetragen(Objektart::TEXT));
    for (const auto art : {Ausgabeart::Drucker, Ausgabeart::Bildschirm, Ausgabeart::Svg})
        EXPECT_NE(reg.zeichner(Objektart::TEXT, art), nullptr) << int(art);
    EXPECT_EQ(reg.zeichner(Objektart::TEXT, Ausgabeart::TeX), nullptr);
    reg.austragen(Objektart::TEXT);
    EXPECT_FALSE(reg.eingetragen(Objektart::TEXT));
    reg.zuruecksetzen();
    EXPECT_TRUE(reg.eingetragen(Objektart::TEXT));

    // On the sheet's picture, after a redraw: the character in its colour
    // at its place, nowhere else. Fields read back from a file are texts.
    standardblatt();
    textzeichenEintragen(1, 200, 100, 'W', 13, 14.4, -1);
    BlattObjekte& t = blattZustand().blattObjekte;
    for (int f = 4; f <= 13; ++f)
        t.setzen(1, 2, f, Zelle(t.feld(1, 2, f).text()));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    BlattFenster* fenster = BlattFenster::offen(1);
    ASSERT_NE(fenster, nullptr);
    const QImage& bild = fenster->canvas()->bild();
    // The box from the character's top, 14.4 above its line, to a little
    // below the line (the face's line height exceeds its size), and from a
    // little left of x for the anti-aliased edge.
    const QRect zeichen(200 - 125 - 3, 100 - 30 - 15, 30, 30);
    EXPECT_GT(pixelZaehlen(bild, fuchsiastichig, zeichen), 10);
    EXPECT_EQ(pixelZaehlen(bild, fuchsiastichig), pixelZaehlen(bild, fuchsiastichig, zeichen));

    // On the printer: in the page mapping of the record's size steps, then
    // back in the fixed mapping.
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    const auto texte = drucker.nur(AufzeichnungsCanvas::Art::Text);
    std::vector<AufzeichnungsCanvas::Eintrag> zeichenTexte;
    for (const auto& e : texte)
        if (e.text == "W")
            zeichenTexte.push_back(e);
    ASSERT_EQ(zeichenTexte.size(), 1u);
    EXPECT_EQ(zeichenTexte[0].a, QPointF(200, 100 - 14.4));
    EXPECT_EQ(zeichenTexte[0].schrift, (Schrift{QStringLiteral("Courier NEW"), 14.4, true, false}));
    EXPECT_EQ(drucker.eintraege().back().art, AufzeichnungsCanvas::Art::Massstab);
    EXPECT_EQ(drucker.eintraege().back().massstab, (Massstab{65, -15, 65 + 30 * 21, -15 + 30 * 29.7}));
    renderZustand().ziele.abmelden(ziel::drucker);
}
