// The small tools of the window for arbitrary functions: asymptotes, poles,
// symmetry, the value at a point, the drawing domain and the file test.
#include "analyse_testhilfe.h"
#include "dezimalerwartung.h"
#include "analysis/Asymptoten.h"
#include "analysis/Form27.h"
#include "analysis/Form55.h"
#include "analysis/Form58.h"
#include "analysis/Form71.h"
#include "analysis/Form85.h"
#include "analysis/Polstellen.h"
#include "analysis/Symmetrie.h"
#include "common/Arbeitsordner.h"
#include "common/Zufall.h"
#include "render/Ausgabeziele.h"
#include "sheets/Blattdatei.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Piepser.h"
#include "termui/Eingabeleiste.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace kx;
using namespace kxtest;

namespace {

class WerkzeugTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        Form10::setzePlotprozeduren(Form10::standardPlotprozeduren());
        piepser = 0;
        setzePiepser([this] { ++piepser; });
        shellZustand().farbeAsymptote = {0, 0, 200};
        shellZustand().farbePolstelle = {200, 0, 0};
        shellZustand().strichstaerkeAsymptote = QStringLiteral("1");
        shellZustand().strichstaerkePol = QStringLiteral("1");
    }
    void TearDown() override
    {
        setzePiepser({});
        setzeZufallsquelle({});
        AnalyseTest::TearDown();
    }

    // Sheet 1 open with its coordinate system and ticked in the panel.
    void blatt1()
    {
        Form59* tafel = Form59::laden();
        tafel->setzeAngehakt(1, true);
        KoordinatensystemAnlegen(1);
    }

    int piepser = 0;
    LocaleWahl deutschGewaehlt{deutsch()};
};

TEST_F(WerkzeugTest, AsymptotenTexte)
{
    const struct {
        const char* term;
        const char* text;
    } faelle[] = {
        {"2x+3", "+ :  y = 2,0x + 003,0\r\n- :  y = 2,0x + 003,0"},
        {"2x-3", "+ :  y = 2,0x - 003,0\r\n- :  y = 2,0x - 003,0"},
        {"exp(x)", "+ : nicht gefunden\r\n- :  y = 0,0x + 000,0"},
        {"x^2", " nicht gefunden"},
        {"12.34x+1234.5", "+ :  y = 12,3x + 1234,5\r\n- :  y = 12,3x + 1234,5"},
        // Slope and offset that round to zero from below show no minus.
        {"1/(x^2-1)", "+ :  y = 0,0x + 000,0\r\n- :  y = 0,0x + 000,0"},
        {"-0.04x-0.04", "+ :  y = 0,0x + 000,0\r\n- :  y = 0,0x + 000,0"},
    };
    for (const auto& f : faelle) {
        std::string term = f.term;
        EXPECT_EQ(AsymptotenTest(term, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), QString::fromUtf8(f.text)) << f.term;
    }
}

TEST_F(WerkzeugTest, AsymptoteInSvgAmRahmenGeschnitten)
{
    blatt1();
    eingabeTextSetzen(QStringLiteral(" y = x+1"));
    Fensterregister::instanz().aktivieren(QStringLiteral("Form27"));
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    EXPECT_EQ(blattZustand().blattObjekte.art(1, 2), "ASYM");

    const std::string svg = blattSvgAufbauen(1, 340, 1);
    const std::string block = "<!-- Beginn Asymptote von f(x) -->\r\n"
                              "<g style=\"stroke:#0000C8; fill:none; stroke-width:1; stroke-linecap:round\">\r\n"
                              "<polyline points = \"\r\n"
                              "010.00, 280.00, 290.00, 000.00\r\n"
                              "\"/>\r\n"
                              "</g>\r\n"
                              "<!-- Ende Asymptote von f(x) -->\r\n";
    const size_t erster = svg.find(block);
    ASSERT_NE(erster, std::string::npos) << svg;
    EXPECT_NE(svg.find(block, erster + block.size()), std::string::npos);
}

TEST_F(WerkzeugTest, AsymptoteAufDemBlattUndImZoom)
{
    blatt1();
    eingabeTextSetzen(QStringLiteral(" y = 2x + 3"));
    auto* f = qobject_cast<Form27*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form27")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text1()->toPlainText(), "+ :  y = 2,0x + 003,0\n- :  y = 2,0x + 003,0");
    // The line y = 2x + 3 passes (0, 3): column 380, row 150 of the frame.
    auto farbeBei = [](int px, int py) {
        return BlattFenster::offen(1)->canvas()->bild().pixelColor(px - 125, py - 30);
    };
    EXPECT_EQ(farbeBei(380, 150), QColor(0, 0, 200));
    blattZustand().ansicht.blattZoom[1] = 2;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    // At zoom 2 one grid step is 2 units: (0, 3) lies at row 240 - 45.
    EXPECT_EQ(farbeBei(380, 195), QColor(0, 0, 200));
}

TEST_F(WerkzeugTest, PolstellenListe)
{
    const struct {
        const char* term;
        const char* liste;
    } faelle[] = {
        {"1/((x-1.03)*(x+2.97))", "1,0\r\n-3,0\r\n"},
        {"1/(x-2.03)", "2,0\r\n"},
        {"x^2", ""},
    };
    for (const auto& f : faelle) {
        std::string term = f.term;
        const Polstellenergebnis e = PolstellenSuche(term, 1, 0, 0, -8, 8, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(e.liste, QString::fromUtf8(f.liste)) << f.term;
    }
    EXPECT_EQ(piepser, 3);

    // At most 119 poles are listed.
    std::string tangens = "tan(x)";
    const Polstellenergebnis viele = PolstellenSuche(tangens, 1, 0, 0, -200, 200, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(viele.pole.size(), 119u);
    EXPECT_NEAR(viele.pole.front(), -199.491, 0.01);  // pi/2 - 64 pi
    for (double p : viele.pole)
        EXPECT_NEAR(std::remainder(p - 1.5707963, 3.14159265), 0, 0.002) << p;
    EXPECT_TRUE(std::is_sorted(viele.pole.begin(), viele.pole.end()));

    // Bounds where adding 0.1 does not move x, or that have no end: the
    // search ends (an endless one is refused as too many steps).
    const struct {
        double von, bis;
        bool zuViele;
    } grenzen[] = {{-1e308, -1e308, false}, {1e300, 1e300, false}, {-INFINITY, 8, true}, {INFINITY, INFINITY, true}};
    for (const auto& g : grenzen) {
        std::string bruch = "1/x";
        const Polstellenergebnis e = PolstellenSuche(bruch, 1, 0, 0, g.von, g.bis, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(e.zuVieleSchritte, g.zuViele) << g.von;
        EXPECT_TRUE(e.pole.empty()) << g.von;
    }
}

TEST_F(WerkzeugTest, PolstellenfensterUndNeuzeichnen)
{
    blatt1();
    eingabeTextSetzen(QStringLiteral(" y = 1/((x-1.03)*(x+2.97))"));
    auto* f = qobject_cast<Form58*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form58")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->liste(), "1,0\r\n-3,0\r\n");
    EXPECT_EQ(f->text3()->toPlainText(), "1,0\n-3,0\n");
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 2);
    EXPECT_EQ(t.art(1, 2), "POL");

    // A line through the pole at 1.03: columns 411 and 412, the frame's height.
    auto rot = [](int px) {
        const QImage& b = BlattFenster::offen(1)->canvas()->bild();
        return b.pixelColor(px - 125, 100 - 30) == QColor(200, 0, 0);
    };
    EXPECT_TRUE(rot(411));
    EXPECT_TRUE(rot(412));
    EXPECT_FALSE(rot(413));

    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    f->text(4)->setText(QStringLiteral("x^2"));
    f->berechnen();
    EXPECT_EQ(f->liste(), QString::fromUtf8("Es wurden im Suchintervall keine Polstellen gefunden."));
    ASSERT_EQ(t.anzahl(1), 3);

    // The redraw draws the poles found when the records were entered: it
    // searches no more, and does not beep.
    piepser = 0;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(piepser, 0);
    // One grid step to the right: the pole line moves 30 pixels with the graph.
    blattZustand().ansicht.blattVersatzX[1] = 1;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(rot(441));
    EXPECT_FALSE(rot(411));

    // An interval the scan cannot walk: the message and no record.
    piepser = 0;
    f->text(4)->setText(QStringLiteral("1/x"));
    f->text(2)->setText(QStringLiteral("200000"));
    f->berechnen();
    EXPECT_EQ(f->liste(), zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax")));
    EXPECT_EQ(t.anzahl(1), 3);
    EXPECT_EQ(piepser, 0);

    // A scan the step bound admits whose every step starts a refinement
    // (a local extremum each 0.1 that is no pole): the refinements count in
    // the bound, so the window refuses it as too many steps, enters nothing,
    // and a sheet file with such a record is refused as well.
    f->text(4)->setText(QStringLiteral("sin(31.4159265358979*x)"));
    f->text(1)->setText(QStringLiteral("-49999"));
    f->text(2)->setText(QStringLiteral("49999"));
    f->berechnen();
    EXPECT_EQ(f->liste(), zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax")));
    EXPECT_EQ(t.anzahl(1), 3);
    EXPECT_EQ(piepser, 0);
    std::string welle = "sin(31.4159265358979*x)";
    EXPECT_FALSE(polstellenKosten(welle, -49999, 49999));
    // The whole width the step bound admits, for a term without that many
    // extrema, stays within the bound of the evaluations.
    EXPECT_TRUE(polstellenKosten("1/x", -49999, 49999));
    {
        std::vector<QString> zeilen = {QStringLiteral("2"), QStringLiteral("KS"), QString(), QStringLiteral("1"),
                                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("1")};
        zeilen.resize(21);
        std::vector<QString> pol(21);
        pol[1] = QStringLiteral("POL");
        pol[2] = QStringLiteral("sin(31.4159265358979*x)");
        pol[3] = QStringLiteral("1");
        pol[6] = QStringLiteral("-49999");
        pol[7] = QStringLiteral("49999");
        pol[8] = QStringLiteral("1");
        zeilen.insert(zeilen.end(), pol.begin(), pol.end());
        Blattliste liste;
        QString grund;
        EXPECT_FALSE(blattdateiPruefen(zeilen, liste, &grund));
        EXPECT_EQ(grund, blattdateiGrenzeText(2));
        zeilen[21 + 2] = QStringLiteral("1/x");
        EXPECT_TRUE(blattdateiPruefen(zeilen, liste, &grund)) << grund.toStdString();
    }
    f->text(1)->setText(QStringLiteral("-8"));
    f->text(4)->setText(QStringLiteral("1/x"));

    // The pole of 1/x, reached from below, is 0,0 without a sign.
    f->text(2)->setText(QStringLiteral("8"));
    f->berechnen();
    EXPECT_EQ(f->liste(), "0,0\r\n");
}

TEST_F(WerkzeugTest, PolInSvg)
{
    std::string term = "1/(x-2.03)";
    renderZustand().svgPuffer.leeren();
    renderZustand().svgMassstab = 20;
    PolstellenSuche(term, 1, 0, 0, -8, 8, 0, 0, ziel::svg, 255, 0, 0, 1);
    const std::string svg = renderZustand().svgPuffer.text();
    // Column 441: 20 · 316 / 30 = 210.67; rows 31 and 449.
    EXPECT_NE(svg.find("<polyline points = \"\r\n210.67, 000.67, 210.67, 279.33\r\n\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke:#FF0000"), std::string::npos);
}

TEST_F(WerkzeugTest, SymmetrieMitFestemGenerator)
{
    double r = 0;
    setzeZufallsquelle([&r] {
        r += 0.173;
        if (r >= 1)
            r -= 1;
        return r;
    });
    const struct {
        const char* term;
        const char* urteil;
    } faelle[] = {
        {"x^2", "axial"},      {"x^3", "zentral"},   {"0", "axial & zentral"},
        {"x+1", "not found"}, {"x^2+0.01x", "not found"},
        // Not defined at the samples, on one side or on both: no symmetry shown.
        {"ln(-1-x^2)", "not found"}, {"ln(x-20)", "not found"}, {"ln(x)", "not found"},
    };
    for (const auto& f : faelle) {
        std::string term = f.term;
        EXPECT_EQ(SymmetrieTest(term), f.urteil) << f.term;
    }

    // The button of the window for arbitrary functions writes into Form55.
    eingabeTextSetzen(QStringLiteral(" y = x^3"));
    Form10* f10 = form10Oeffnen();
    f10->command(4)->click();
    auto* f55 = Fensterregister::instanz().offenAls<Form55>(QStringLiteral("Form55"));
    ASSERT_NE(f55, nullptr);
    EXPECT_EQ(f55->gleichung()->text(), " y = x^3");
    EXPECT_EQ(f55->urteil()->text(), "zentral");
}

TEST_F(WerkzeugTest, WertAnEinerStelle)
{
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    auto* f = qobject_cast<Form85*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form85")));
    ASSERT_NE(f, nullptr);
    f->text1()->setText(QStringLiteral("2"));
    f->berechnen();
    EXPECT_EQ(f->text2()->text(), "4,000");
    f->text1()->setText(QStringLiteral("1,5"));
    f->berechnen();
    EXPECT_EQ(f->text2()->text(), "2,250");
    f->upDown1()->setValue(5);
    EXPECT_EQ(f->label4()->text(), "5");
    f->berechnen();
    EXPECT_EQ(f->text2()->text(), "2,25000");
    eingabeTextSetzen(QStringLiteral(" y = ln(x)"));
    f->text1()->setText(QStringLiteral("-1"));
    f->berechnen();
    EXPECT_EQ(f->text2()->text(), "Error");
}

// The value of a term of decimals at a typed x, worked out exactly, as the
// one writer shows it with the chosen decimals: a value within the rounding
// of its terms is 0, a small real one keeps its digits.
TEST_F(WerkzeugTest, WertAnEinerStelleMitDenZiffernSeinesWerts)
{
    using kxtest::dez;
    const struct {
        const char* term;
        const char* x;
        int stellen;
        kxtest::Dezimal wert;
    } faelle[] = {
        {" y = x^2", "1,5", 3, dez("1,5") * dez("1,5")},
        {" y = x^2-x", "0,3", 4, dez("0,3") * dez("0,3") - dez("0,3")},
        {" y = x-1", "1,00001", 3, dez("1,00001") - dez("1")},
        {" y = x^2-0,01", "0,1", 3, dez("0,1") * dez("0,1") - dez("0,01")},
        {" y = 0,1*x-0,3", "3", 2, dez("0,1") * dez("3") - dez("0,3")},
        {" y = 1-x", "1,0002", 3, dez("1") - dez("1,0002")},
    };
    auto* f = qobject_cast<Form85*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form85")));
    ASSERT_NE(f, nullptr);
    auto* knopf = f->findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_NE(knopf, nullptr);
    kxtest::inJederEinstellung([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.term) + " at " + fall.x);
            eingabeTextSetzen(QString::fromLatin1(fall.term));
            f->text1()->setText(kxtest::getippt(fall.x));
            f->upDown1()->setValue(fall.stellen);
            knopf->click();
            EXPECT_EQ(f->text2()->text(), kxtest::erwartetesErgebnis(fall.wert, fall.stellen, fall.stellen));
        }
    });
}

TEST_F(WerkzeugTest, Definitionsbereich)
{
    blattZustand().bereichVon = -8;
    blattZustand().bereichBis = 8;
    auto* f = qobject_cast<Form71*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form71")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text1()->text(), "-8");
    EXPECT_EQ(f->text2()->text(), " 8");
    EXPECT_TRUE(blattZustand().offen(QStringLiteral("DB")));
    // A sign typed alone is no number yet: the bound read last stays.
    f->text1()->setText(QStringLiteral("-"));
    EXPECT_EQ(blattZustand().bereichVon, -8);
    f->text1()->setText(QStringLiteral("-8,5"));
    EXPECT_EQ(blattZustand().bereichVon, -8.5);
    f->text1()->setText(QStringLiteral("1"));
    f->text2()->setText(QStringLiteral("2"));

    // While the window is open a new graph is drawn only over 1 .. 2.
    blatt1();
    shellZustand().farbeGraph = {0, 120, 0};
    Form10* f10 = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = 0"));
    mausKlick(f10->command(9), Qt::LeftButton);
    const QImage& bild = BlattFenster::offen(1)->canvas()->bild();
    EXPECT_EQ(bild.pixelColor(380 + 45 - 125, 240 - 30), QColor(0, 120, 0));
    EXPECT_NE(bild.pixelColor(380 - 60 - 125, 240 - 30), QColor(0, 120, 0));

    Fensterregister::instanz().schliessen(QStringLiteral("Form71"));
    EXPECT_FALSE(blattZustand().offen(QStringLiteral("DB")));
    EXPECT_EQ(blattZustand().bereichVon, 1);
}

TEST(DateiVorhanden, NurLesbareDateien)
{
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("a.txt"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_EQ(DateiVorhanden(datei), 1);
    EXPECT_EQ(DateiVorhanden(datei + QStringLiteral("x")), 0);
    EXPECT_EQ(DateiVorhanden(QString()), 0);
    EXPECT_EQ(DateiVorhanden(ordner.path()), 0);
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral("x")));
}

} // namespace
