// The colour and substitution rules, and the two renderers of functions of
// two variables on a recording canvas, a picture and the printer.
#include "graph3d_testhilfe.h"

#include "druckzaehler.h"

#include "graph3d/Hoehenfarbe.h"
#include "render/Ausgabeziele.h"
#include "render/Graph.h"
#include "render/Zeichenlauf.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Stoppknopf.h"

#include <cmath>
#include <memory>
#include <set>

using namespace kx;
using namespace kxtest;

namespace {

TEST(Hoehenregeln, HoehenfarbeRundetUndBegrenzt)
{
    const Farbe tief{0, 0, 255}, hoch{255, 0, 0};
    const Farbschritt s = farbSchritt(tief, hoch, 1, 10);
    struct Fall {
        double z;
        Farbe erwartet;
    };
    const Fall faelle[] = {
        {5.5, {128, 0, 128}}, {1, {0, 0, 255}}, {-50, {0, 0, 255}}, {10, {255, 0, 0}}, {1e300, {255, 0, 0}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Hoehenfarbe(f.z, 1, tief, s), f.erwartet) << f.z;
    // Equal ends of the ramp: every height gets the low colour.
    const Farbschritt null = farbSchritt(tief, hoch, 3, 3);
    EXPECT_EQ(Hoehenfarbe(99, 3, tief, null), tief);
}

// A picture's line puts in its value rounded to six decimals as the pattern
// "####0.0#####" rounds (halves away from 0), 0 below 0.000001; a search
// puts in the value as it is.
TEST(Hoehenregeln, LinienwerteEinesBildes)
{
    const std::pair<double, double> werte[] = {
        {3, 3},           {-8, -8},         {1.25, 1.25},     {-0.5, -0.5},   {0.0000001, 0},
        {-0.0000001, 0},  {0.1234567, 0.123457}, {-0.1234567, -0.123457}, {2.0000004, 2},
        {0.000001, 0.000001}, {1e22, 1e22},
    };
    for (const auto& [v, soll] : werte)
        EXPECT_EQ(bildLinienwert(v), soll) << v;

    // "y" along a line of constant y is that line's value: rounded on a
    // picture, exact in a search.
    for (const double y : {0.1234567, -0.0000001, 1.0 / 3, 1e22, -2.5e30}) {
        SCOPED_TRACE(y);
        TermHoehe bild(hoehenterm("y"), Linienwerte::Bild);
        TermHoehe genau(hoehenterm("y"), Linienwerte::Genau);
        double a = 1, b = 1;
        bild.linie(true, y);
        bild.werte(std::span<double>(&a, 1));
        genau.linie(true, y);
        genau.werte(std::span<double>(&b, 1));
        EXPECT_EQ(a, bildLinienwert(y));
        EXPECT_EQ(b, y);
    }
}

TEST(Hoehenregeln, LinienDesGelesenenTerms)
{
    // A line of constant x puts the value in for x and the evaluator's X in
    // for y; one of constant y the value for y and X for x. Both into the
    // term as read: exp keeps its x.
    TermHoehe h = bildhoehe("exp(x/4)*y");
    h.linie(false, 2);
    EXPECT_EQ(h.linienterm(), "exp(2/4)*X");
    h.linie(true, -0.5);
    EXPECT_EQ(h.linienterm(), "exp(X/4)*(-0.5)");
    double v = 4;
    h.werte(std::span<double>(&v, 1));
    EXPECT_NEAR(v, -0.5 * std::exp(1.0), 1e-12);
}

// ---------------------------------------------------------------------------

class Schraegbilder : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        aufzeichnung.massstabSetzen(bildMassstab(0, 0));
        renderZustand().ziele.anmelden(3, &aufzeichnung);
    }
    AufzeichnungsCanvas aufzeichnung;

    // The picture of the full pass and of the clipped one, each drawn on a
    // fresh sheet picture of the size steps as target 4.
    static std::pair<QImage, QImage> beideDurchlaeufe(int ex, int ey, const std::function<void(bool)>& zeichnen)
    {
        QImage bilder[2];
        for (bool beschneiden : {false, true}) {
            BildCanvas c(QSize(511 + 60 * ex, 421 + 60 * ey));
            c.massstabSetzen(bildMassstab(ex, ey));
            renderZustand().ziele.anmelden(4, &c);
            zeichnen(beschneiden);
            bilder[beschneiden] = c.bild();
            renderZustand().ziele.abmelden(4);
        }
        return {bilder[0], bilder[1]};
    }

public:
    // Blue at -1 to red at 1.
    static Farbrampe rampe() { return {Farbe{0, 0, 255}, farbSchritt({0, 0, 255}, {255, 0, 0}, -1, 1), -1}; }
};

TEST_F(Schraegbilder, KurvenReihenfolgeUndAbbildung)
{
    Mitschreiber h("x+y");
    Schraegbild b;
    schraegbildZeichnen(h, b, 3);
    ASSERT_EQ(h.linien.size(), 34u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_TRUE(h.linien[size_t(i)].xVariabel);
        EXPECT_EQ(h.linien[size_t(i)].wert, 8 - i);
        EXPECT_FALSE(h.linien[size_t(17 + i)].xVariabel);
        EXPECT_EQ(h.linien[size_t(17 + i)].wert, 8 - i);
    }

    // The point (0, 0, 0): z = 0 everywhere; lines end one pixel right of
    // their sample. y + 1 moves a point 15/u right and up.
    for (double u : {1.0, 2.0}) {
        aufzeichnung.leeren();
        TermHoehe null = bildhoehe("0");
        Schraegbild c;
        c.u = u, c.sx = 1, c.sy = -2;
        c.xmin = -1, c.xmax = 1, c.ymin = 0, c.ymax = 1;
        schraegbildZeichnen(null, c, 3);
        auto endetBei = [&](QPointF p) {
            for (const auto& e : aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie))
                if (std::abs(e.b.x() - p.x()) < 1e-9 && std::abs(e.b.y() - p.y()) < 1e-9)
                    return true;
            return false;
        };
        const QPointF ursprung(380 + 30 * 1 + 1, 240 + 30 * 2);
        EXPECT_TRUE(endetBei(ursprung)) << u;
        EXPECT_TRUE(endetBei(ursprung + QPointF(15 / u, -15 / u))) << u;
    }

    // A step of 0 draws nothing and evaluates nothing.
    for (auto schritt : {&Schraegbild::xSchritt, &Schraegbild::ySchritt}) {
        aufzeichnung.leeren();
        Mitschreiber m("x");
        Schraegbild c;
        c.*schritt = 0;
        schraegbildZeichnen(m, c, 3);
        EXPECT_TRUE(m.linien.empty());
        EXPECT_TRUE(aufzeichnung.eintraege().empty());
    }
}

TEST_F(Schraegbilder, LueckenUndFarben)
{
    // sqr(x) has no value left of 0: no line reaches into that half, and
    // the heights carry their colours.
    TermHoehe h = bildhoehe("sqr(x)");
    Schraegbild b;
    b.farben = {Farbe{0, 0, 255}, farbSchritt({0, 0, 255}, {255, 0, 0}, 0, 2), 0};
    b.ymin = 0, b.ymax = 0;
    b.xSchritt = 16;
    schraegbildZeichnen(h, b, 3);
    bool rot = false;
    int n = 0;
    for (const auto& e : aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie)) {
        // The row y = 0: the first sample with a value (x = 0) starts no line.
        EXPECT_GE(std::min(e.a.x(), e.b.x()), 381.0);
        rot = rot || e.farbe == QColor(255, 0, 0);
        ++n;
    }
    EXPECT_GE(n, 240);
    EXPECT_TRUE(rot);
}

TEST_F(Schraegbilder, StopNachDerErstenKurveNurWennErNeuIst)
{
    Mitschreiber h("x*y");
    Stoppknopf stopp(QStringLiteral("&Stop"), nullptr);
    // A stale stop is voided when the drawing starts.
    stopp.click();
    schraegbildZeichnen(h, Schraegbild{}, 3);
    EXPECT_EQ(h.linien.size(), 34u);
    // Pressed during the third curve: the drawing ends after it, and the
    // drawing tool that waits on the sheets still waits.
    blattZustand().modus = QStringLiteral("GERADE");
    h.linien.clear();
    h.beiLinie = [&stopp](int n) {
        if (n == 3)
            stopp.click();
    };
    schraegbildZeichnen(h, Schraegbild{}, 3);
    EXPECT_EQ(h.linien.size(), 3u);
    EXPECT_EQ(blattZustand().modus, QStringLiteral("GERADE"));
    blattZustand().modus = QStringLiteral("LEER");
    EXPECT_FALSE(zeichnungLaeuft());
    // The next drawing is whole.
    h.linien.clear();
    h.beiLinie = {};
    schraegbildZeichnen(h, Schraegbild{}, 3);
    EXPECT_EQ(h.linien.size(), 34u);

    // Closing the sheet ends the drawing (oblique picture and map alike).
    for (bool karte : {false, true}) {
        KoordinatensystemAnlegen(2);
        Mitschreiber m("x*y");
        m.beiLinie = [](int n) {
            if (n == 3)
                Fensterregister::instanz().schliessen(QStringLiteral("Form17"));
        };
        if (karte)
            hoehenkarteZeichnen(m, Hoehenkarte{}, 2);
        else
            schraegbildZeichnen(m, Schraegbild{}, 2);
        EXPECT_LE(m.linien.size(), 4u) << karte;
        EXPECT_EQ(BlattFenster::offen(2), nullptr);
        EXPECT_FALSE(zeichnungLaeuft());
    }
}

// An oblique picture of a term at a scale, shift and enlargement, from -20
// to 20 in rows 2 apart, with or without cutting its curves to the picture.
struct Schraegfall {
    const char* term;
    double u, sx, sy;
    int ex, ey;

    Schraegbild bild(bool beschneiden) const
    {
        Schraegbild b;
        b.u = u, b.sx = sx, b.sy = sy, b.ex = ex, b.ey = ey;
        b.xmin = -20, b.xmax = 20, b.ySchritt = 2;
        b.farben = Schraegbilder::rampe();
        b.beschneiden = beschneiden;
        return b;
    }
};

TEST_F(Schraegbilder, BeschnittenGleichVollerDurchlauf)
{
    const Schraegfall faelle[] = {
        {"sin(x)*cos(y)", 0.5, 2, -3, 0, 0}, {"(x^2-y^2)/5", 0.25, -4, 1, 1, 2}, {"ln(x)+y", 4, 0.5, 0, 0, 0},
        {"x*y", 1, 9, 0, 2, 0},
    };
    for (const Schraegfall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto [voll, beschnitten] = beideDurchlaeufe(f.ex, f.ey, [&](bool beschneiden) {
            TermHoehe h = bildhoehe(f.term);
            schraegbildZeichnen(h, f.bild(beschneiden), 4);
        });
        EXPECT_TRUE(voll == beschnitten);
        EXPECT_GT(pixelIn(voll, QColor(255, 255, 255)), 0);
    }
}

TEST_F(Schraegbilder, DruckerBehaeltVergroesserteBlaetter)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    TermHoehe h = bildhoehe("0");
    Schraegbild b;
    b.ex = 2, b.ey = 1;
    b.xmin = -14, b.xmax = 14;
    schraegbildZeichnen(h, b, ziel::drucker);
    const auto linien = drucker.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_FALSE(linien.empty());
    double links = 1e9, rechts = -1e9;
    for (const auto& e : linien) {
        links = std::min(links, e.b.x());
        rechts = std::max(rechts, e.b.x());
        // Between the top and bottom print lines, in units of 1/15 pixel.
        EXPECT_GT(e.a.y(), 15 * (30 - 30.0));
        EXPECT_LT(e.a.y(), 15 * (450 + 30.0));
    }
    // Beyond the fixed band of an unenlarged sheet, within the enlarged one.
    EXPECT_GT(rechts, 15 * 635.0);
    EXPECT_LT(links, 15 * 125.0);
    EXPECT_LT(rechts, 15 * (635 + 60.0) + 15);
    // The printer ends in the fixed mapping between objects.
    EXPECT_EQ(drucker.massstab().links, 65);
}

// The printer evaluates only the samples between its left and right print
// lines: the same lines as the full pass, and a sheet zoomed in far is
// printed with its part of the range.
TEST_F(Schraegbilder, DruckerBeschnittenGleichVollerDurchlauf)
{
    const Schraegfall faelle[] = {
        {"sin(x)*cos(y)", 0.5, 2, -3, 0, 0}, {"(x^2-y^2)/5", 0.25, -4, 1, 1, 2}, {"ln(x)+y", 4, 0.5, 0, 0, 0},
        {"x*y", 1, 9, 0, 2, 0}, {"x", 1.0 / 64, 0, 0, 0, 0},
    };
    auto linien = [](const Schraegfall& f, bool beschneiden) {
        AufzeichnungsCanvas drucker;
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        TermHoehe h = bildhoehe(f.term);
        schraegbildZeichnen(h, f.bild(beschneiden), ziel::drucker);
        renderZustand().ziele.abmelden(ziel::drucker);
        std::vector<std::tuple<double, double, double, double, QRgb>> l;
        for (const auto& e : drucker.nur(AufzeichnungsCanvas::Art::Linie))
            l.emplace_back(e.a.x(), e.a.y(), e.b.x(), e.b.y(), e.farbe.rgb());
        return l;
    };
    for (const Schraegfall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto voll = linien(f, false);
        EXPECT_FALSE(voll.empty());
        EXPECT_TRUE(voll == linien(f, true));
    }
    // Ten zoom clicks: 1228800 samples a curve, of which the page holds a
    // few hundred; z = x at y = 0 is the diagonal through the origin, and
    // the page shows it from its left print line to its right one.
    const auto gezoomt = linien({"x", 1.0 / 1024, 0, 0, 0, 0}, true);
    ASSERT_FALSE(gezoomt.empty());
    double breite = 0;
    for (const auto& [ax, ay, bx, by, farbe] : gezoomt) {
        EXPECT_NEAR(ax - 1 - 5700, 3600 - ay, 15) << ax << " " << ay;
        EXPECT_NEAR(bx - 1 - 5700, 3600 - by, 15) << bx << " " << by;
        breite += bx - ax;
    }
    EXPECT_GT(breite, 0.9 * 15 * (635 - 125));
}

// On the printer every run of a curve in one colour is one polyline with
// one pen; the recording canvas keeps the single lines (see above).
TEST_F(Schraegbilder, DruckerZiehtJedenFarblaufAlsEinenZug)
{
    // z = 0: one colour, each of the 34 curves one straight line.
    // sin(x)*cos(y) from blue at -1 to red at 1 changes its colour along
    // the curves.
    for (const char* term : {"0", "sin(x)*cos(y)"}) {
        SCOPED_TRACE(term);
        AufzeichnungsCanvas aufzeichnung;
        renderZustand().ziele.anmelden(ziel::drucker, &aufzeichnung);
        Schraegbild b;
        b.farben = rampe();
        TermHoehe h = bildhoehe(term);
        schraegbildZeichnen(h, b, ziel::drucker);
        renderZustand().ziele.abmelden(ziel::drucker);
        const auto linien = aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie);
        if (std::string(term) == "0")
            EXPECT_EQ(linien.size(), 34u);
        else
            ASSERT_GT(linien.size(), 34u * 10);
        size_t farbwechsel = 0, punkte = 0;
        for (size_t k = 0; k < linien.size(); ++k) {
            farbwechsel += k > 0 && linien[k].farbe != linien[k - 1].farbe;
            punkte += linien[k].a == linien[k].b;
        }

        kxtest::Druckzaehler zaehler;
        {
            QPainter maler(&zaehler);
            DruckerCanvas d(&maler, zaehler.seite());
            renderZustand().ziele.anmelden(ziel::drucker, &d);
            TermHoehe h2 = bildhoehe(term);
            schraegbildZeichnen(h2, b, ziel::drucker);
            renderZustand().ziele.abmelden(ziel::drucker);
        }
        EXPECT_EQ(zaehler.linien, 0);
        EXPECT_GE(zaehler.zuege, 34);
        EXPECT_LE(size_t(zaehler.zuege), farbwechsel + 34);
        // Every line is a piece of a polyline (a line to itself a dot at
        // most); a pen for each change of colour.
        EXPECT_LE(size_t(zaehler.zugpunkte - zaehler.zuege), linien.size());
        EXPECT_GE(size_t(zaehler.zugpunkte - zaehler.zuege), linien.size() - punkte);
        EXPECT_LE(size_t(zaehler.stifte), farbwechsel + 1);
    }
}

// A curve samples every pixel of the sheet; the page gets only the samples
// where it bends: every sample lies within a step of the page (a fifteenth
// of a pixel) of the polyline printed, which joins end to start from the
// curve's first sample to its last, with far fewer points where the curve
// is nearly straight. One curve: the row y = 0 of x from -8 to 8.
TEST_F(Schraegbilder, DruckerBekommtNurDieKnickeDerKurve)
{
    // Above the colour ramp's top (x^2/50+5) a curve is one colour and its
    // lines follow its bends alone; within the ramp a new colour begins a
    // new line wherever the colour changes (sin(3*x) at every sample).
    struct Fall {
        const char* term;
        double u;
        size_t hoechstens; // lines printed at most, of 480 samples
    };
    const Fall faelle[] = {
        {"0", 1, 1}, {"x^2/50+5", 1, 40}, {"x/3", 1, 200}, {"x^2/20", 1, 240}, {"2*sin(x)", 2, 170},
        {"sin(3*x)", 1, 481},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        Schraegbild b;
        b.u = f.u;
        b.ymin = b.ymax = 0;
        b.farben = rampe();
        AufzeichnungsCanvas drucker;
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        TermHoehe h = bildhoehe(f.term);
        schraegbildZeichnen(h, b, ziel::drucker);
        renderZustand().ziele.abmelden(ziel::drucker);
        // The first column (x = 8) starts where the row ends: a dot there.
        std::vector<AufzeichnungsCanvas::Eintrag> linien;
        for (const auto& e : drucker.nur(AufzeichnungsCanvas::Art::Linie))
            if (e.a != e.b)
                linien.push_back(e);
        ASSERT_FALSE(linien.empty());
        EXPECT_LE(linien.size(), f.hoechstens);
        for (size_t k = 1; k < linien.size(); ++k)
            EXPECT_EQ(linien[k].a, linien[k - 1].b) << k;
        // The samples as the page places them: a pixel is fifteen steps.
        TermHoehe werte = bildhoehe(f.term);
        const double schritt = b.u / 30;
        const long long n = std::llround((b.xmax - b.xmin) / schritt) + 1;
        std::vector<QPointF> proben;
        for (long long j = 0; j < n; ++j) {
            double z = b.xmin + double(j) * schritt;
            werte.linie(true, 0);
            werte.werte(std::span<double>(&z, 1));
            const double x = b.xmin + double(j) * schritt;
            proben.emplace_back(std::floor(5700 + 450 * x / b.u) + 1, std::floor(3600 - 450 * z / b.u));
        }
        EXPECT_EQ(linien.front().a, proben.front());
        EXPECT_EQ(linien.back().b, proben.back());
        size_t k = 0;
        for (const QPointF& p : proben) {
            // The printed line over the sample's column.
            while (k + 1 < linien.size() && linien[k].b.x() < p.x())
                ++k;
            const QLineF& l = QLineF(linien[k].a, linien[k].b);
            const QPointF d = l.p2() - l.p1();
            const double laenge = std::hypot(d.x(), d.y());
            const double abstand =
                laenge == 0 ? QLineF(l.p1(), p).length()
                            : std::fabs(d.x() * (p.y() - l.p1().y()) - d.y() * (p.x() - l.p1().x())) / laenge;
            EXPECT_LE(abstand, 1 + 1e-9) << p.x() << " " << p.y();
        }
    }
}

// The page shows every height in the colour the sheet gives it, to within
// one of the 64 steps of a ramp (4 of a channel's 256 levels): a sparse net
// as lines, a net denser than the page's pixels as one picture. The window's
// ramp first, then a steep, a slow and a falling one, each at heights on,
// within and beyond it.
TEST_F(Schraegbilder, DruckfarbenLiegenEineStufeBeiDenFarbenDesBlatts)
{
    struct Rampe {
        const char* name;
        Farbrampe farben;
    };
    const Rampe rampen[] = {
        {"Fenster", {Farbe{0, 0, 255}, farbSchritt({0, 0, 255}, {255, 0, 0}, 1, 10), 1}},
        {"steil", rampe()},
        {"langsam", {Farbe{100, 100, 100}, farbSchritt({100, 100, 100}, {110, 140, 90}, 0, 100), 0}},
        {"fallend", {Farbe{255, 255, 0}, farbSchritt({255, 255, 0}, {0, 128, 255}, 5, 6), 5}},
    };
    const char* hoehen[] = {"1", "10", "11/2", "37/100", "-3", "12", "503/100"};
    const auto farbenVon = [](const AufzeichnungsCanvas& c, bool& alsBild) {
        std::set<QRgb> f;
        for (const auto& e : c.eintraege()) {
            if (e.art == AufzeichnungsCanvas::Art::Linie)
                f.insert(e.farbe.rgb());
            if (e.art != AufzeichnungsCanvas::Art::Bild)
                continue;
            alsBild = true;
            const QImage b = e.bild.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    if (qAlpha(b.pixel(x, y)) == 255)
                        f.insert(b.pixel(x, y));
        }
        return f;
    };
    for (const Rampe& r : rampen) {
        for (const char* z : hoehen) {
            SCOPED_TRACE(std::string(r.name) + ", z = " + z);
            // At unit 3 every height of the table lies on the page.
            Schraegbild b;
            b.u = 3;
            b.farben = r.farben;
            aufzeichnung.leeren();
            TermHoehe blattHoehe = bildhoehe(z);
            schraegbildZeichnen(blattHoehe, b, 3);
            bool bild = false;
            const std::set<QRgb> blatt = farbenVon(aufzeichnung, bild);
            ASSERT_EQ(blatt.size(), 1u);
            for (const double schritt : {1.0, 0.005}) {
                SCOPED_TRACE(schritt);
                Schraegbild d = b;
                d.xmin = d.ymin = -5, d.xmax = d.ymax = 5;
                d.xSchritt = d.ySchritt = schritt;
                AufzeichnungsCanvas drucker;
                renderZustand().ziele.anmelden(ziel::drucker, &drucker);
                TermHoehe h = bildhoehe(z);
                schraegbildZeichnen(h, d, ziel::drucker);
                renderZustand().ziele.abmelden(ziel::drucker);
                bool alsBild = false;
                const std::set<QRgb> papier = farbenVon(drucker, alsBild);
                EXPECT_EQ(alsBild, schritt < 1);
                ASSERT_FALSE(papier.empty());
                const QRgb soll = *blatt.begin();
                for (const QRgb f : papier) {
                    EXPECT_LE(std::abs(qRed(f) - qRed(soll)), 4) << std::hex << f << " " << soll;
                    EXPECT_LE(std::abs(qGreen(f) - qGreen(soll)), 4) << std::hex << f << " " << soll;
                    EXPECT_LE(std::abs(qBlue(f) - qBlue(soll)), 4) << std::hex << f << " " << soll;
                }
            }
        }
    }
}

// More curves and samples than the bound allows even on a sheet zoomed in:
// nothing is drawn or evaluated, on the sheet and on the printer; up to
// twice the bound is drawn.
TEST_F(Schraegbilder, ZuDichtesSchraegbildZeichnetNichts)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    struct Fall {
        double schritt;
        long long kurven; // 0: too many
    };
    // [-5, 5]: 302 samples a curve counted; 1539 curves each way make
    // 929,556 samples, 2001 make 1,208,604.
    for (const Fall& f : {Fall{0.0065, 2 * 1539}, Fall{0.005, 0}, Fall{1e-6, 0}}) {
        for (Zeichenziel z : {Zeichenziel(3), ziel::drucker}) {
            SCOPED_TRACE(std::to_string(f.schritt) + " target " + std::to_string(z));
            // A term without a value: the curves are prepared, nothing is painted.
            Mitschreiber h("sqr(-1-x*x)");
            Schraegbild b;
            b.xmin = b.ymin = -5, b.xmax = b.ymax = 5;
            b.xSchritt = b.ySchritt = f.schritt;
            schraegbildZeichnen(h, b, z);
            EXPECT_EQ((long long)h.linien.size(), f.kurven);
        }
    }
    EXPECT_EQ(schraegbildProben(-5, 5, -5, 5, 0.0065, 0.0065, 1, 511), 929556);
    EXPECT_EQ(schraegbildProben(-5, 5, -5, 5, 0.005, 0.005, 1, 511), 1208604);
    // Zoomed in four times a curve has 1201 samples, of which a sheet shows
    // 523 along x and 1046 along y.
    EXPECT_EQ(schraegbildProben(-5, 5, -5, 5, 1, 1, 0.25, 511), 11 * (523 + 1) + 11 * (1046 + 1));
    EXPECT_FALSE(schraegbildProben(-5, 5, -5, 5, 1e-7, 1e-7, 1, 511));
}

// ---------------------------------------------------------------------------

class Hoehenkarten : public Schraegbilder {};

TEST_F(Hoehenkarten, DieKarteDecktDenBereich)
{
    struct Fall {
        int ey;
        double oben, unten;  // the top and bottom pixel rows painted
    };
    for (const Fall& f : {Fall{0, 44, 435}, Fall{1, 14, 465}}) {
        aufzeichnung.leeren();
        aufzeichnung.massstabSetzen(bildMassstab(0, f.ey));
        TermHoehe h = bildhoehe("x*y");
        Hoehenkarte k;
        k.ey = f.ey;
        hoehenkarteZeichnen(h, k, 3);
        double l = 1e9, r = -1e9, o = 1e9, u = -1e9;
        for (const auto& e : aufzeichnung.nur(AufzeichnungsCanvas::Art::Rechteck)) {
            EXPECT_TRUE(e.gefuellt);
            l = std::min(l, e.a.x()), r = std::max(r, e.a.x());
            o = std::min(o, e.b.y()), u = std::max(u, e.a.y());
        }
        EXPECT_EQ(l, 140);  // x = -8
        EXPECT_EQ(r, 620);  // x = 8
        EXPECT_EQ(o, f.oben);
        EXPECT_EQ(u, f.unten);
    }
}

TEST_F(Hoehenkarten, KastenreiheWieRechtecke)
{
    BildCanvas a, b;
    for (BildCanvas* c : {&a, &b})
        c->massstabSetzen(bildMassstab(0, 0));
    const std::vector<Kasten> kaesten = {
        {{200, 100}, {201, 99}, qRgb(10, 20, 30)},   {{201, 100}, {202, 99}, qRgb(40, 50, 60)},
        {{124, 31}, {125, 30}, qRgb(1, 2, 3)},       {{635, 450}, {640, 460}, qRgb(7, 8, 9)},
        {{300, 300}, {290, 280}, qRgb(70, 80, 90)},  {{1e12, 3}, {4, 5}, qRgb(9, 9, 9)},
    };
    a.kastenreihe(kaesten);
    for (const Kasten& k : kaesten)
        b.rechteck(k.a, k.b, QColor(k.farbe), true);
    EXPECT_TRUE(a.bild() == b.bild());
    // A box one pixel high, corners upside down, covers both rows.
    EXPECT_EQ(QColor(a.bild().pixel(75, 69)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(a.bild().pixel(75, 70)), QColor(10, 20, 30));
}

TEST_F(Hoehenkarten, BeschnittenGleichVollerDurchlauf)
{
    struct Fall {
        const char* term;
        double u, r, sx, sy;
        int ex, ey;
        double xmin, xmax;
    };
    const Fall faelle[] = {
        {"sin(x)*cos(y)", 0.5, 1, 2, -3, 0, 0, -8, 8}, {"sqr(x*y)", 4, 2, -1, 1, 1, 1, -8, 8},
        {"x", 1, 1, 0, 0, 0, 0, 0, 0.03},               {"y-x", 0.25, 0.5, 7, 0, 2, 0, -30, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto [voll, beschnitten] = beideDurchlaeufe(f.ex, f.ey, [&](bool beschneiden) {
            TermHoehe h = bildhoehe(f.term);
            Hoehenkarte k;
            k.u = f.u, k.r = f.r, k.sx = f.sx, k.sy = f.sy, k.ex = f.ex, k.ey = f.ey;
            k.xmin = f.xmin, k.xmax = f.xmax;
            k.farben = rampe();
            k.beschneiden = beschneiden;
            hoehenkarteZeichnen(h, k, 4);
        });
        EXPECT_TRUE(voll == beschnitten);
    }
}

// The height of a term with the line's text prepared afresh for every line:
// the picture's value put into the read term, the text as it stands.
class TexthoeheJeLinie : public Hoehenfunktion {
public:
    explicit TexthoeheJeLinie(const std::string& term) : term_(hoehenterm(term)) {}
    void linie(bool xVariabel, double wert) override
    {
        const Einsetzwert v = Einsetzwert::zahl(bildLinienwert(wert)), lauf = Einsetzwert::variable('X');
        const std::optional<std::string> t =
            xVariabel ? term_.gelesen().eingesetzt({{'y', v}, {'x', lauf}})
                      : term_.gelesen().eingesetzt({{'x', v}, {'y', lauf}});
        ASSERT_TRUE(t.has_value());
        m_.vorbereiten(*t);
    }
    void werte(std::span<double> v) override { m_.werte(v); }

private:
    Hoehenterm term_;
    TermMaschine m_;
};

// Both pictures of a term prepared once with the line's value set are those
// of the term prepared afresh from each line's text, pixel for pixel: for
// values whose text is "0", negative in brackets, or rounded to six places,
// for values beside a number or another value ("2y", "2.5y", "yy"), and for
// terms that fail for some lines only.
TEST_F(Hoehenkarten, OffenerWertWieEingesetzterText)
{
    const char* const terme[] = {
        "sin(x)*cos(y)", "(x^2-y^2)/(x^2+y^2+1)", "sqr(abs(x*y))+x/3", "x^y", "y^x", "y^2-x^3", "-y^2+x",
        "2y+x", "2.5y-x", "yy+x", "xy", "yx", "sqr(y)+ln(x)", "1/y+x", "exp(x/4)*y", "y mod 3+x",
        "int(y)*x", "tan(y)+x", "sgn(y)*x", "(y)*(x)", "exp(-1/y^2)", "arcsin(y/9)+x", "3", "y", "x-y-(y)",
    };
    struct Bereich {
        double u, sx, sy, xmin, xmax, ymin, ymax;
    };
    const Bereich bereiche[] = {
        {1, 0, 0, -8, 8, -6.5, 6.5},
        {64, 0, 0, -0.125, 0.125, -0.1, 0.1},      // rows near 0 and values rounded to "0"
        {0.004, 0, 0, -2000, 2000, -1625, 1625},   // long value texts
        {3, 1.3, -0.7, -2.7, 3.1, -2.2, 1.9},
    };
    for (const char* term : terme)
        for (const Bereich& b : bereiche) {
            SCOPED_TRACE(std::string(term) + " u=" + std::to_string(b.u));
            QImage bilder[2][2];
            for (int weg = 0; weg < 2; ++weg) {
                std::unique_ptr<Hoehenfunktion> h;
                if (weg == 0)
                    h = std::make_unique<TermHoehe>(hoehenterm(term), Linienwerte::Bild);
                else
                    h = std::make_unique<TexthoeheJeLinie>(term);
                BildCanvas c;
                c.massstabSetzen(bildMassstab(0, 0));
                renderZustand().ziele.anmelden(4, &c);
                Hoehenkarte k;
                k.u = b.u, k.sx = b.sx, k.sy = b.sy;
                k.xmin = b.xmin, k.xmax = b.xmax, k.ymin = b.ymin, k.ymax = b.ymax;
                k.farben = rampe();
                hoehenkarteZeichnen(*h, k, 4);
                bilder[weg][0] = c.bild();
                c.loeschen();
                Schraegbild s;
                s.u = b.u, s.sx = b.sx, s.sy = b.sy;
                s.xmin = b.xmin, s.xmax = b.xmax, s.ymin = b.ymin, s.ymax = b.ymax;
                s.xSchritt = (b.xmax - b.xmin) / 40, s.ySchritt = (b.ymax - b.ymin) / 17;
                s.farben = rampe();
                schraegbildZeichnen(*h, s, 4);
                bilder[weg][1] = c.bild();
                renderZustand().ziele.abmelden(4);
            }
            EXPECT_TRUE(bilder[0][0] == bilder[1][0]) << "map";
            EXPECT_TRUE(bilder[0][1] == bilder[1][1]) << "oblique picture";
        }
}

// A range of 2.4 million columns is drawn as far as the sheet shows it: the
// bound on the steps applies to the samples painted, not to the range.
TEST_F(Hoehenkarten, RiesigerBereichZeigtDenSichtbarenTeil)
{
    BildCanvas c;
    c.massstabSetzen(bildMassstab(0, 0));
    renderZustand().ziele.anmelden(4, &c);
    TermHoehe h = bildhoehe("x^2-y");
    Hoehenkarte k;
    k.xmin = -40000, k.xmax = 40000;
    k.farben = {Farbe{0, 0, 255}, farbSchritt({0, 0, 255}, {255, 0, 0}, -10, 70), -10};
    hoehenkarteZeichnen(h, k, 4);
    const QImage b = c.bild();
    // Sheet pixel (p, q) shows x = (p - 380)/30, y = (240 - q)/30; the image
    // starts at sheet pixel (125, 30).
    for (const QPoint p : {QPoint(380, 240), QPoint(200, 100), QPoint(560, 400), QPoint(140, 240), QPoint(620, 60)}) {
        SCOPED_TRACE(p.x());
        const double x = (p.x() - 380) / 30.0, y = (240 - p.y()) / 30.0;
        const Farbe soll = Hoehenfarbe(x * x - y, k.farben.zmin, k.farben.tief, k.farben.schritt);
        const QColor ist(b.pixel(p.x() - 125, p.y() - 30));
        EXPECT_NEAR(ist.red(), soll.r, 4);
        EXPECT_NEAR(ist.green(), soll.g, 4);
        EXPECT_NEAR(ist.blue(), soll.b, 4);
    }
    renderZustand().ziele.abmelden(4);
}

TEST_F(Hoehenkarten, StopEndetNachDerLetztenVollenZeile)
{
    BildCanvas c;
    c.massstabSetzen(bildMassstab(0, 0));
    renderZustand().ziele.anmelden(4, &c);
    Stoppknopf stopp(QStringLiteral("&Stop"), nullptr);
    Hoehenkarte k;
    k.achsen = true;
    k.farben = {Farbe{0, 0, 255}, Farbschritt{}, 0};

    // A stale stop is voided: the whole map, then the axes over it.
    stopp.click();
    Mitschreiber voll("1");
    hoehenkarteZeichnen(voll, k, 4);
    EXPECT_EQ(voll.linien.size(), 391u);
    EXPECT_GT(pixelIn(c.bild(), ksFarbe), 0);

    // Pressed while row 100 is computed: that row is drawn, no further one,
    // and no axes.
    c.hintergrundfarbeSetzen(Qt::white);
    c.loeschen();
    Mitschreiber h("1");
    h.beiLinie = [&](int n) {
        if (n == 100)
            stopp.click();
    };
    hoehenkarteZeichnen(h, k, 4);
    EXPECT_EQ(h.linien.size(), 100u);
    EXPECT_EQ(pixelIn(c.bild(), ksFarbe), 0);
    const QImage b = c.bild();
    // Row y = -6.5 + 99 pixels is painted, the one above it is not.
    const int zeile = 435 - 99 - 30;
    EXPECT_EQ(QColor(b.pixel(255, zeile)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(b.pixel(255, zeile - 2)), QColor(Qt::white));
    EXPECT_FALSE(zeichnungLaeuft());
}

TEST_F(Hoehenkarten, DruckerFaktor15)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    TermHoehe h = bildhoehe("x");
    Hoehenkarte k;
    k.xmin = 0, k.xmax = 1, k.ymin = 0, k.ymax = 0;
    hoehenkarteZeichnen(h, k, ziel::drucker);
    EXPECT_TRUE(drucker.nur(AufzeichnungsCanvas::Art::Rechteck).empty());
    const auto bilder = drucker.nur(AufzeichnungsCanvas::Art::Bild);
    ASSERT_EQ(bilder.size(), 1u);
    // x = 0 .. 1 in the row y = 0: the sample at -1/30 paints nothing, the
    // others the pixels 380 .. 411 of the rows 239 and 240, each 15 units
    // of the page; painted throughout, the picture has no transparency.
    const auto& e = bilder[0];
    EXPECT_EQ(e.a, QPointF(15 * 380, 15 * 239));
    EXPECT_EQ(e.bild.size(), QSize(32, 2));
    EXPECT_EQ(e.b, e.a + 15 * QPointF(32, 2));
    EXPECT_FALSE(e.bild.hasAlphaChannel());
}

// The page gets a map as the sheet's picture shows it: one picture, pixel
// for pixel the sheet's where both show it, drawn scaled onto the page; a
// pixel the map leaves unpainted is transparent.
TEST_F(Hoehenkarten, DruckerBekommtDasBildDesBlatts)
{
    struct Fall {
        const char* term;
        double xmin, xmax, ymin, ymax;
        int ex, ey;
    };
    const Fall faelle[] = {
        {"x*y", -99, 99, -99, 99, 3, 2}, // wider than sheet and page
        {"x", 0, 1, 0, 0, 0, 0},         // one row
        {"sqr(x*y)", -3, 3, -2, 2, 1, 1}, // unpainted where x*y < 0
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        Hoehenkarte k;
        k.xmin = f.xmin, k.xmax = f.xmax, k.ymin = f.ymin, k.ymax = f.ymax;
        k.ex = f.ex, k.ey = f.ey;
        k.farben = {Farbe{0, 0, 255}, farbSchritt({0, 0, 255}, {255, 0, 0}, -10, 10), -10};
        const Massstab m = bildMassstab(f.ex, f.ey);
        BildCanvas blatt(QSize(511 + 60 * f.ex, 421 + 60 * f.ey));
        blatt.massstabSetzen(m);
        renderZustand().ziele.anmelden(4, &blatt);
        TermHoehe h = bildhoehe(f.term);
        hoehenkarteZeichnen(h, k, 4);
        renderZustand().ziele.abmelden(4);

        AufzeichnungsCanvas drucker;
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        TermHoehe h2 = bildhoehe(f.term);
        hoehenkarteZeichnen(h2, k, ziel::drucker);
        renderZustand().ziele.abmelden(ziel::drucker);
        EXPECT_TRUE(drucker.nur(AufzeichnungsCanvas::Art::Rechteck).empty());
        const auto bilder = drucker.nur(AufzeichnungsCanvas::Art::Bild);
        ASSERT_EQ(bilder.size(), 1u);
        const auto& e = bilder[0];
        EXPECT_EQ(e.b - e.a, 15 * QPointF(e.bild.width(), e.bild.height()));
        // The sheet pixel of the picture's first pixel, and where it lies on
        // the sheet's picture.
        const QPoint ursprung = (e.a / 15).toPoint() - QPointF(m.links, m.oben).toPoint();
        const QImage& b = blatt.bild();
        long long gleich = 0, anders = 0, leer = 0;
        for (int y = 0; y < e.bild.height(); ++y)
            for (int x = 0; x < e.bild.width(); ++x) {
                const QPoint q = ursprung + QPoint(x, y);
                if (!b.rect().contains(q))
                    continue;
                const QRgb seite = e.bild.pixel(x, y);
                const QRgb soll = qAlpha(seite) == 0 ? QColor(Qt::white).rgb() : seite | 0xFF000000u;
                leer += qAlpha(seite) == 0;
                (b.pixel(q) == soll ? gleich : anders)++;
            }
        EXPECT_EQ(anders, 0);
        EXPECT_GT(gleich, 60);
        if (std::string(f.term) == "sqr(x*y)") {
            EXPECT_GT(leer, 1000);
        }
    }
}

} // namespace
