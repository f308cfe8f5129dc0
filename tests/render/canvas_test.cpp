#include "render/Ausgabeziele.h"
#include "render/Canvas.h"

#include "druckzaehler.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace kx;

namespace {

// The set of pixels in the picture that differ from the background.
std::set<std::pair<int, int>> gemalt(const QImage& bild, QColor hintergrund = Qt::white)
{
    std::set<std::pair<int, int>> r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (QColor(bild.pixel(x, y)) != hintergrund)
                r.insert({x, y});
    return r;
}

} // namespace

TEST(BildCanvas, LinieLaesstIhrEndeUngemalt)
{
    BildCanvas c(QSize(20, 20));
    struct Fall {
        QPointF von, bis;
        std::set<std::pair<int, int>> pixel;
    };
    const Fall faelle[] = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{3, 9}, {3, 6}, {{3, 9}, {3, 8}, {3, 7}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{7, 7}, {7, 7}, {}}, // a line to its own start paints nothing
    };
    for (const Fall& f : faelle) {
        c.loeschen();
        c.linie(f.von, f.bis, Qt::black);
        EXPECT_EQ(gemalt(c.bild()), f.pixel) << f.von.x() << "," << f.von.y();
    }
}

TEST(BildCanvas, MassstabBildetNutzerkoordinatenAufPixelAb)
{
    BildCanvas c(QSize(511, 421));
    c.massstabSetzen(bildMassstab(0, 0));
    c.punkt({125, 30}, Qt::red);
    c.punkt({380, 240}, Qt::blue);
    EXPECT_EQ(c.bild().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(c.bild().pixelColor(255, 210), QColor(Qt::blue));
    EXPECT_EQ(c.pixelLesen({380, 240}), QColor(Qt::blue));
    EXPECT_FALSE(c.pixelLesen({1000, 240}).has_value());

    // Twice the pixels for the same scale: every user unit is two pixels.
    c.groesseSetzen(QSize(1022, 842));
    c.loeschen();
    c.punkt({380, 240}, Qt::blue);
    EXPECT_EQ(c.bild().pixelColor(510, 420), QColor(Qt::blue));
}

TEST(BildCanvas, HintergrundbildUeberstehtDasLoeschen)
{
    BildCanvas c(QSize(10, 10));
    QImage unten(10, 10, QImage::Format_RGB32);
    unten.fill(Qt::yellow);
    unten.setPixelColor(4, 4, Qt::green);
    c.hintergrundbildSetzen(unten);
    c.loeschen();
    c.linie({0, 0}, {9, 0}, Qt::black);
    EXPECT_EQ(c.bild().pixelColor(3, 0), QColor(Qt::black));
    c.loeschen();
    EXPECT_EQ(c.bild().pixelColor(3, 0), QColor(Qt::yellow));
    EXPECT_EQ(c.bild().pixelColor(4, 4), QColor(Qt::green));

    c.hintergrundbildSetzen(QImage());
    c.hintergrundfarbeSetzen(Qt::cyan);
    c.loeschen();
    EXPECT_EQ(c.bild().pixelColor(4, 4), QColor(Qt::cyan));
}

TEST(BildCanvas, UnbrauchbareKoordinatenMalenNichts)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    BildCanvas c(QSize(20, 20));
    c.linie({nan, 3}, {5, 5}, Qt::black);
    c.linie({2, 3}, {5, inf}, Qt::black);
    c.linie({2, 3}, {1e300, 3}, Qt::black);
    c.punkt({nan, nan}, Qt::black);
    c.rechteck({0, 0}, {inf, 5}, Qt::black, true);
    c.kreis({5, 5}, nan, Qt::black);
    c.flaeche({{0, 0}, {5, nan}, {5, 5}}, Qt::black);
    c.text({nan, 0}, "x", Schrift{}, Qt::black);
    EXPECT_TRUE(gemalt(c.bild()).empty());

    AufzeichnungsCanvas a;
    a.linie({nan, 3}, {5, 5}, Qt::black);
    a.linie({0, 3}, {-1e8, 5}, Qt::black);
    EXPECT_TRUE(a.eintraege().empty());
}

TEST(BildCanvas, SehrLangeLinieWirdAmBildGeschnitten)
{
    // A line whose ends lie millions of pixels away still shows its visible
    // part exactly on its row.
    BildCanvas c(QSize(30, 10));
    c.linie({-5e6, 4}, {5e6, 4}, Qt::black);
    const auto p = gemalt(c.bild());
    EXPECT_EQ(p.size(), 30u);
    for (const auto& [x, y] : p)
        EXPECT_EQ(y, 4);
}

// A figure drawn in user units: the picture is judged by where its points
// land, so the same figure at any scale, with the scale to match, paints the
// same pixels on the picture and on the page, whether its values are
// thousandths or billions.
TEST(Canvas, GrosseNutzerwerteMalenWieDieKleinen)
{
    const QSize groesse(160, 120);
    // Lines of one and of a wide pen, a chain, a shaded face of a model, a
    // dot, boxes, a circle, a polygon and a text, all in units of s.
    auto figur = [](Canvas& c, double s) {
        c.loeschen();
        // Off the whole pixels, so that no end lies on a tie of the rounding.
        c.massstabSetzen({-20.1 * s, 15.1 * s, 19.9 * s, -14.9 * s});
        const auto p = [s](double x, double y) { return QPointF(x * s, y * s); };
        c.linie(p(-15, -10), p(12, -10), Qt::black);
        c.linie(p(12, -10), p(-3, 11), Qt::black);
        c.linie(p(-3, 11), p(-15, -10), Qt::black);
        const std::vector<QLineF> draht{{p(-18, 0), p(-9, 4)}, {p(-9, 4), p(0, -2)}, {p(0, -2), p(17, 13)}};
        c.linien(draht, Qt::blue);
        const std::vector<QPointF> zug{p(-17, -13), p(-5, -6), p(6, -12), p(18, -4)};
        const std::vector<unsigned char> verbunden{0, 1, 1, 1};
        c.streckenzug(zug, verbunden, Qt::darkGreen);
        const std::vector<Viereckflaeche> flaeche{
            {{p(2, 2), p(9, 3), p(10, 9), p(3, 8)}, qRgb(200, 120, 40), qRgb(90, 40, 10), true}};
        c.vierecke(flaeche);
        c.rechteck(p(-12, 5), p(-7, 9), Qt::magenta, true);
        c.rechteck(p(13, -14), p(18, -8), Qt::darkCyan, false);
        c.kreis(p(-14, 12), 2 * s, Qt::red);
        c.flaeche({p(6, -4), p(10, -8), p(13, -3)}, Qt::darkYellow);
        c.punkt(p(15, 10), Qt::black);
        c.text(p(-19, 14), QStringLiteral("A"), Schrift{}, Qt::black);
        c.strichbreiteSetzen(5);
        c.linie(p(-16, 3), p(-6, -1), Qt::darkRed);
        c.strichbreiteSetzen(1);
    };
    auto bild = [&](double s) {
        BildCanvas c(groesse);
        figur(c, s);
        return c.bild().copy();
    };
    auto seite = [&](double s) {
        QImage b(groesse, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter m(&b);
        DruckerCanvas d(&m, QRectF(QPointF(0, 0), groesse));
        figur(d, s);
        m.end();
        return b;
    };
    const QImage bildEins = bild(1), seiteEins = seite(1);
    ASSERT_GT(gemalt(bildEins).size(), 500u);
    ASSERT_GT(gemalt(seiteEins).size(), 500u);
    for (double s : {1e-3, 1e4, 2e6, 1e9}) {
        EXPECT_EQ(bild(s), bildEins) << s;
        EXPECT_EQ(seite(s), seiteEins) << s;
    }
}

// A line with an end beyond the bound of pixels is cut to the picture and
// shows its visible part, as one with its end just beside the picture does;
// an end beyond all measure is no line.
TEST(Canvas, LinieWeitHinausWirdAmBildGeschnitten)
{
    const QSize groesse(40, 20);
    struct Fall {
        QPointF von, bis;      // ends far out
        QPointF nahVon, nahBis; // the same line with its ends near the picture
    };
    const Fall faelle[] = {
        {{5, 7}, {3e7, 7}, {5, 7}, {300, 7}},
        {{-8e12, 12}, {8e12, 12}, {-100, 12}, {100, 12}},
        {{20, -5e9}, {20, 5e9}, {20, -50}, {20, 50}},
        {{-1e8, -1e8}, {1e8, 1e8}, {-100, -100}, {100, 100}},
    };
    for (const int breite : {1, 4}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << breite << ": " << f.bis.x() << ", " << f.bis.y());
            BildCanvas weit(groesse), nah(groesse);
            for (BildCanvas* c : {&weit, &nah})
                c->strichbreiteSetzen(breite);
            weit.linie(f.von, f.bis, Qt::black);
            nah.linie(f.nahVon, f.nahBis, Qt::black);
            EXPECT_FALSE(gemalt(nah.bild()).empty());
            EXPECT_EQ(weit.bild(), nah.bild());
            // A chain of lines draws them as single lines do.
            BildCanvas kette(groesse);
            kette.strichbreiteSetzen(breite);
            const std::vector<QLineF> l{{f.von, f.bis}};
            kette.linien(l, Qt::black);
            EXPECT_EQ(kette.bild(), weit.bild());

            QImage seiteWeit(groesse, QImage::Format_RGB32), seiteNah(groesse, QImage::Format_RGB32);
            for (auto [b, von, bis] : {std::tuple{&seiteWeit, f.von, f.bis}, std::tuple{&seiteNah, f.nahVon, f.nahBis}}) {
                b->fill(Qt::white);
                QPainter m(b);
                DruckerCanvas d(&m, QRectF(QPointF(0, 0), groesse));
                d.strichbreiteSetzen(breite);
                d.linie(von, bis, Qt::black);
            }
            EXPECT_EQ(seiteWeit, seiteNah);
        }
    }
    BildCanvas c(groesse);
    c.linie({5, 5}, {1e300, 5}, Qt::black);
    c.linie({5, 5}, {5, -1e17}, Qt::black);
    EXPECT_TRUE(gemalt(c.bild()).empty());
}

TEST(DruckerCanvas, UnterstrichenerText)
{
    // The same text with and without underline: the underlined one paints a
    // row across most of its width below the letters.
    auto zeile = [](bool unterstrichen) {
        QImage seite(200, 60, QImage::Format_RGB32);
        seite.fill(Qt::white);
        {
            QPainter m(&seite);
            DruckerCanvas d(&m, QRectF(0, 0, 200, 60));
            Schrift s;
            s.groesse = 14;
            s.unterstrichen = unterstrichen;
            d.text({5, 5}, QStringLiteral("i i i i i i"), s, Qt::black);
        }
        int laengste = 0;
        for (int y = 0; y < seite.height(); ++y) {
            int n = 0;
            for (int x = 0; x < seite.width(); ++x)
                if (qGray(seite.pixel(x, y)) < 128)
                    ++n;
            laengste = std::max(laengste, n);
        }
        return laengste;
    };
    const int ohne = zeile(false), mit = zeile(true);
    EXPECT_GT(mit, 2 * ohne) << ohne << " / " << mit;
}

TEST(DruckerCanvas, LinieMaltIhrEnde)
{
    QImage seite(20, 20, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        QPainter m(&seite);
        DruckerCanvas d(&m, QRectF(0, 0, 20, 20));
        d.massstabSetzen({0, 0, 20, 20});
        d.linie({2, 5}, {6, 5}, Qt::black);
        d.linie({9, 9}, {9, 9}, Qt::black);
    }
    const auto p = gemalt(seite);
    EXPECT_TRUE(p.count({6, 5})) << "end point";
    EXPECT_TRUE(p.count({2, 5}));
    EXPECT_TRUE(p.count({9, 9})) << "a line to itself is a dot";
}

// A curve's lines in one call: each run that joins end to start is one
// polyline with one pen, and the page shows the same as single lines.
TEST(DruckerCanvas, LinienLaufenAlsEinZug)
{
    // A wave of 600 joined lines, a gap, 100 more joined ones, and a line to
    // itself away from both.
    std::vector<QLineF> strecken;
    auto welle = [&](double von, double bis) {
        for (double x = von; x < bis - 1e-9; x += 0.5)
            strecken.emplace_back(QPointF(x, 40 + 20 * std::sin(x / 7)), QPointF(x + 0.5, 40 + 20 * std::sin((x + 0.5) / 7)));
    };
    welle(10, 310);
    welle(320, 370);
    strecken.emplace_back(QPointF(380, 80), QPointF(380, 80));
    const Massstab m{0, 0, 400, 100};

    kxtest::Druckzaehler zaehler;
    {
        QPainter maler(&zaehler);
        DruckerCanvas d(&maler, zaehler.seite());
        d.massstabSetzen(m);
        d.strichbreiteSetzen(3);
        d.linien(strecken, Qt::red);
    }
    EXPECT_EQ(zaehler.zuege, 2);
    EXPECT_EQ(zaehler.zugpunkte, 601 + 101);
    EXPECT_EQ(zaehler.punkte, 1);
    EXPECT_EQ(zaehler.linien, 0);
    EXPECT_LE(zaehler.stifte, 1);

    // Every pixel painted one way lies within a pixel of one painted the
    // other way, with a thin and a wide pen.
    for (int breite : {1, 3}) {
        auto seite = [&](bool einzeln) {
            QImage bild(800, 200, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            DruckerCanvas d(&maler, QRectF(0, 0, 800, 200));
            d.massstabSetzen(m);
            d.strichbreiteSetzen(breite);
            if (einzeln)
                for (const QLineF& l : strecken)
                    d.linie(l.p1(), l.p2(), Qt::red);
            else
                d.linien(strecken, Qt::red);
            return gemalt(bild);
        };
        const auto zug = seite(false), einzeln = seite(true);
        ASSERT_GT(zug.size(), 1000u) << breite;
        auto nahe = [](const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
            for (const auto& [x, y] : a) {
                bool gefunden = false;
                for (int dx = -1; dx <= 1 && !gefunden; ++dx)
                    for (int dy = -1; dy <= 1 && !gefunden; ++dy)
                        gefunden = b.count({x + dx, y + dy}) > 0;
                if (!gefunden)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(nahe(zug, einzeln)) << breite;
        EXPECT_TRUE(nahe(einzeln, zug)) << breite;
        EXPECT_TRUE(zug.count({760, 160}) && einzeln.count({760, 160})) << "the dot, " << breite;
    }
}

TEST(DruckerCanvas, PdfDruckSeitengroesse)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("seite.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    {
        DruckerCanvas d(&drucker);
        ASSERT_NE(d.maler(), nullptr);
        EXPECT_NEAR(d.seiteBreiteCm(), 21.0, 0.05);
        EXPECT_NEAR(d.seiteHoeheCm(), 29.7, 0.05);
        d.massstabSetzen(druckerMassstab(0, 0, d.seiteBreiteCm(), d.seiteHoeheCm(), {1, 1, 2, 1.5}));
        d.linie({125, 30}, {635, 450}, Qt::black);
        d.beenden();
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(Canvas, BogenIstAuchBeiGrossemMassstabRund)
{
    // A circle of radius 3 units at 80 pixels a unit, as two half arcs: cut
    // into pieces by its length in units it would be a 16-gon, its sides
    // 4.6 pixels inside the circle at their middle.
    const QRectF geraet(0, 0, 800, 800);
    const Massstab m{0, 10, 10, 0};
    auto halbkreise = [](Canvas& c) {
        c.bogen({5, 5}, 3, 3, 0, 3.14, Qt::black);
        c.bogen({5, 5}, 3, 3, 3.14, 6.28, Qt::black);
    };
    BildCanvas bild(geraet.size().toSize());
    bild.massstabSetzen(m);
    halbkreise(bild);
    QImage seite(geraet.size().toSize(), QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        QPainter maler(&seite);
        DruckerCanvas drucker(&maler, geraet);
        drucker.massstabSetzen(m);
        halbkreise(drucker);
    }
    for (const auto& [name, b] : {std::pair{"Bild", bild.bild()}, std::pair{"Drucker", seite}}) {
        const auto p = gemalt(b);
        ASSERT_GT(p.size(), 1000u) << name;
        double abweichung = 0;
        for (const auto& [x, y] : p)
            abweichung = std::max(abweichung, std::fabs(std::hypot(x - 400, y - 400) - 240));
        EXPECT_LT(abweichung, 1.5) << name;
    }
}

TEST(Zielregister, NurOffeneZieleHabenEinenCanvas)
{
    renderZustandZuruecksetzen();
    Zielregister& reg = renderZustand().ziele;
    EXPECT_EQ(reg.canvas(1), nullptr);
    auto c = std::make_unique<AufzeichnungsCanvas>();
    int aufrufe = 0;
    reg.anmelden(ziel::blatt3, c.get(), [&](int, int, bool) { ++aufrufe; });
    EXPECT_EQ(reg.canvas(3), c.get());
    EXPECT_EQ(reg.canvas(ziel::tex), nullptr);
    EXPECT_EQ(reg.canvas(0), nullptr);
    EXPECT_EQ(reg.canvas(11), nullptr);
    ASSERT_TRUE(reg.vorbereitung(3));
    reg.vorbereitung(3)(0, 0, false);
    EXPECT_EQ(aufrufe, 1);

    reg.anmelden(ziel::tex, c.get()); // text targets have no canvas
    EXPECT_EQ(reg.canvas(ziel::tex), nullptr);

    // A window that closes without signing off leaves no dangling canvas.
    c.reset();
    EXPECT_EQ(reg.canvas(3), nullptr);
    EXPECT_FALSE(reg.vorbereitung(3));
}

TEST(Textsenke, ZeilenEndenMitCrLf)
{
    Textsenke t;
    t.zeile("\\begin {picture}(17.0,14.0)");
    t.anhaengen("a");
    t.zeile("b");
    EXPECT_EQ(t.text(), "\\begin {picture}(17.0,14.0)\r\nab\r\n");
    t.leeren();
    EXPECT_TRUE(t.leer());
}
