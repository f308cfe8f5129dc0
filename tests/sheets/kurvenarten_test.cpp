// A sheet file with one record of each of the six kinds of parametric
// curves, integral areas, envelopes, tangents and inverse functions,
// replayed on the sheet, on the printer (recorded and as a PDF) and into the
// TeX and SVG texts; the stop request of a parametric curve on a sheet; the
// step bound's message.
#include "blatt_testhilfe.h"
#include "testhilfe.h"
#include "textpruefung.h"

#include "render/Canvas.h"
#include "render/Parameterkurve.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

const QColor ober(220, 0, 0), unter(255, 200, 0), huelleAlt(128, 128, 128);

class Kurvenarten : public kxtest::PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        ShellZustand& sh = shellZustand();
        sh.farbeObersumme = Farbe::aus(ober);
        sh.farbeUntersumme = Farbe::aus(unter);
        sh.farbeUmrandung = Farbe::aus(QColor(0, 0, 0));
        sh.farbeHuelleAlt = Farbe::aus(huelleAlt);
        sh.farbeHuelleNeu = Farbe::aus(QColor(255, 0, 0));
    }

    // Sheet 1 open, holding the records of the fixture file.
    void sechsArtenLaden()
    {
        ASSERT_TRUE(BlattFenster::oeffnen(1));
        Blattliste liste;
        QString grund;
        ASSERT_TRUE(blattdateiLesen(KX_FIXTURE("sheets/data/sechs_arten.fkt"), liste, &grund))
            << grund.toStdString();
        blattlisteAnwenden(liste, 1, blattZustand());
        ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 7);
    }

    static int pixel(const QImage& bild, const QColor& farbe)
    {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += QColor(bild.pixel(x, y)) == farbe;
        return n;
    }
};

class Mitschrift : public Parameteranzeige {
public:
    std::function<void(int)> beiSchritt;
    int schritte = 0;
    bool laeuft = true;
    void parameterZeigen(const QString&) override
    {
        laeuft = laeuft && zeichnungLaeuft();
        if (beiSchritt)
            beiSchritt(++schritte);
        else
            ++schritte;
    }
};

} // namespace

TEST_F(Kurvenarten, SechsArtenAufDemBlatt)
{
    sechsArtenLaden();
    // The replay of the envelope shows no slopes.
    struct : Anstiegsanzeige {
        int n = 0;
        void anstiegZeigen(const QString&) override { ++n; }
    } steigungen;
    renderZustand().huellenAnzeige = &steigungen;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    renderZustand().huellenAnzeige = nullptr;
    EXPECT_EQ(steigungen.n, 0);
    const QImage bild = BlattFenster::offen(1)->canvas()->bild();
    // Upper-sum rectangles under lower-sum ones, the trapezoids, the curve,
    // the tangents, the tangent and the inverse function each show.
    EXPECT_GT(pixel(bild, ober), 50);
    EXPECT_GT(pixel(bild, unter), 500);
    EXPECT_GT(pixel(bild, QColor(0, 128, 0)), 300);  // the circle of radius 3
    EXPECT_GT(pixel(bild, huelleAlt), 1000);
    EXPECT_GT(pixel(bild, QColor(200, 0, 200)), 300); // two pixels wide
    EXPECT_GT(pixel(bild, QColor(0, 0, 255)), 200);   // ln x
    EXPECT_FALSE(zeichnungLaeuft());
}

TEST_F(Kurvenarten, SechsArtenAufDemDrucker)
{
    sechsArtenLaden();
    AufzeichnungsCanvas papier;
    renderZustand().ziele.anmelden(ziel::drucker, &papier);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    std::map<QColor, int, bool (*)(const QColor&, const QColor&)> je(
        [](const QColor& a, const QColor& b) { return a.rgb() < b.rgb(); });
    for (const auto& e : papier.eintraege())
        if (e.art == Art::Linie || e.art == Art::Flaeche || (e.art == Art::Rechteck && e.gefuellt))
            ++je[e.farbe];
    EXPECT_GT(je[ober], 0);
    EXPECT_GT(je[unter], 0);
    EXPECT_GT(je[QColor(0, 128, 0)], 100);
    EXPECT_GT(je[huelleAlt], 5);
    EXPECT_GT(je[QColor(200, 0, 200)], 0);
    EXPECT_GT(je[QColor(0, 0, 255)], 50);
    renderZustand().ziele.abmelden(ziel::drucker);

    // A real printout into a PDF file.
    kxtest::Arbeitsordner ordner;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.datei(QStringLiteral("blatt.pdf")));
    {
        DruckerCanvas d(&drucker);
        renderZustand().ziele.anmelden(ziel::drucker, &d);
        BlattNeuZeichnen(1, Ausgabeart::Drucker);
        d.beenden();
        renderZustand().ziele.abmelden(ziel::drucker);
    }
    const QByteArray pdf = kxtest::dateiBytes(ordner.datei(QStringLiteral("blatt.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 2000);
}

TEST_F(Kurvenarten, SechsArtenAlsSvgUndTex)
{
    sechsArtenLaden();
    const std::string svg = blattSvgAufbauen(1, 340, 15);
    for (const char* z : {"<!-- Beginn Integral -->", "<!-- Beginn Parameterkurve -->", "<!-- Ende Paramterkurve -->",
                          "<!-- Beginn Tangenten -->", "<!-- Ende Tangenten -->"})
        EXPECT_TRUE(kxtest::enthaeltZeile(svg, z)) << z;
    // Mode 2 gives two blocks, mode 9 between two graphs one.
    size_t integrale = 0;
    for (const std::string& z : kxtest::zeilen(svg))
        integrale += z == "<!-- Ende Integral -->";
    EXPECT_EQ(integrale, 3u);
    const QImage bild = kxtest::svgPruefen(QByteArray::fromStdString(svg));
    if (!bild.isNull()) {
        // librsvg shows the rectangles of both sums and the trapezoids.
        EXPECT_GT(pixel(bild, ober), 20);
        EXPECT_GT(pixel(bild, unter), 400);
    }

    const std::string tex = blattTexAufbauen(1);
    EXPECT_TRUE(kxtest::enthaeltZeile(tex, "%Beginn Parameterkurve"));
    EXPECT_EQ(tex.find("Integral"), std::string::npos);
}

TEST_F(Kurvenarten, AbbruchWaehrendDerParameterkurve)
{
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    f->setzeMauszeiger(Mauszeiger::Zoom);
    Mitschrift anzeige;
    renderZustand().parameterkurvenAnzeige = &anzeige;
    // The stop button is pressed while step 20 is drawn: the request
    // arrives with the next events let through. A zoom click on the sheet
    // meanwhile changes the view at once and redraws the sheet only after
    // the drawing has ended.
    anzeige.beiSchritt = [f](int schritt) {
        if (schritt == 10)
            QTimer::singleShot(0, [f] {
                const QPointF g = f->bild1()->nachGeraet(QPointF(400, 200));
                QMouseEvent e(QEvent::MouseButtonPress, g, f->bild1()->mapToGlobal(g), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
                QApplication::sendEvent(f->bild1(), &e);
            });
        if (schritt == 20)
            QTimer::singleShot(0, [] { blattZustand().modus = QStringLiteral("ABBRUCH"); });
    };
    ParameterkurveZeichnen("3*cos(x)", "3*sin(x)", 1, 1, 0, 0, 0, 0, ziel::blatt1, 0, 6.28, 0.01, 0, 0, 0, true);
    EXPECT_GE(anzeige.schritte, 20);
    EXPECT_LE(anzeige.schritte, 20 + 5);
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
    EXPECT_TRUE(anzeige.laeuft);
    EXPECT_EQ(blattZustand().ansicht.blattZoom[1], 2);
    EXPECT_FALSE(zeichnungLaeuft());
    int neuGezeichnet = 0;
    renderZustand().parameterkurvenAnzeige = nullptr;
    Artregister::instanz().eintragen(Objektart::KS, [&](const Wiedergabe&) { ++neuGezeichnet; });
    blattZustand().blattObjekte.setzeAnzahl(1, 1);
    blattZustand().blattObjekte.setzen(1, 1, 2, Zelle(Objektart::KS));
    QApplication::processEvents();
    EXPECT_EQ(neuGezeichnet, 1);
    Artregister::instanz().zuruecksetzen();
    renderZustand().parameterkurvenAnzeige = &anzeige;

    // Closing the sheet ends the drawing as well.
    anzeige.schritte = 0;
    anzeige.beiSchritt = [](int schritt) {
        if (schritt == 20)
            QTimer::singleShot(0, [] { BlattFenster::offen(1)->close(); });
    };
    ParameterkurveZeichnen("3*cos(x)", "3*sin(x)", 1, 1, 0, 0, 0, 0, ziel::blatt1, 0, 6.28, 0.01, 0, 0, 0, true);
    EXPECT_LE(anzeige.schritte, 20 + 5);
    renderZustand().parameterkurvenAnzeige = nullptr;
}

TEST_F(Kurvenarten, ZuVieleSchritte)
{
    EXPECT_FALSE(zuVieleSchritte(0, 40, 0.03));
    EXPECT_TRUE(zuVieleSchritte(0, 1, 1e-7));
    // An endless interval: a loop "while x <= bis" would never end.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(zuVieleSchritte(inf, inf, 0.1));
    EXPECT_TRUE(zuVieleSchritte(-inf, 3, 0.1));
    EXPECT_TRUE(zuVieleSchritte(0, inf, 1));
    EXPECT_TRUE(zuVieleSchritte(0, 6.28, inf));
    EXPECT_EQ(zuVieleSchritteText(),
              QStringLiteral("Zu viele Schritte: Das Intervall ist zu groß oder die Schrittweite zu klein."));
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(zuVieleSchritteText(), QStringLiteral("Too many steps: the interval is too large or the step too small."));

    // A record with too many strips is passed over by the replay.
    sechsArtenLaden();
    blattZustand().blattObjekte.setzen(1, 2, 9, Zelle(1e-9));
    blattZustand().blattObjekte.setzen(1, 4, 10, Zelle(1e-9));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const QImage bild = BlattFenster::offen(1)->canvas()->bild();
    EXPECT_EQ(pixel(bild, ober), 0);
    EXPECT_EQ(pixel(bild, QColor(0, 128, 0)), 0);
    EXPECT_GT(pixel(bild, QColor(0, 0, 255)), 200);
}
