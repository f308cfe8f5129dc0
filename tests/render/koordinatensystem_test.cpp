#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Koordinatensystem.h"
#include "render/Strichschrift.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QDir>
#include <gtest/gtest.h>
#include <functional>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

const QColor hintergrund(255, 255, 255);
const QColor raster(200, 200, 200);
const QColor achsen(0, 0, 128);

struct Strich {
    QPointF a, b;
    bool operator==(const Strich&) const = default;
};

std::vector<Strich> striche(const std::vector<AufzeichnungsCanvas::Eintrag>& e, const QColor& farbe)
{
    std::vector<Strich> r;
    for (const auto& x : e)
        if (x.art == Art::Linie && x.farbe == farbe)
            r.push_back({x.a, x.b});
    return r;
}

// The strokes of a number text drawn from a pen, as the stroke font draws them.
std::vector<Strich> zahlStriche(const std::string& text, double x, double y, bool drucker = false)
{
    AufzeichnungsCanvas c;
    for (char ch : text)
        ZifferZeichnen(std::string_view(&ch, 1), &c, drucker, x, y);
    return striche(c.eintraege(), achsen);
}

// True when the strokes occur as one run in the drawing.
bool enthaelt(const std::vector<Strich>& alle, const std::vector<Strich>& teil)
{
    return std::search(alle.begin(), alle.end(), teil.begin(), teil.end()) != alle.end();
}

class Koordinatensystem : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        ShellZustand& s = shellZustand();
        s.farbeHintergrund = Farbe::aus(hintergrund);
        s.farbeRaster = Farbe::aus(raster);
        s.farbeKoordinatensystem = Farbe::aus(achsen);
        s.rasterArt = 2;
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    void zeichnen(double u, double r, double xo, double yo, int ex, int ey, Zeichenziel z)
    {
        KoordinatensystemZeichnen(u, r, xo, yo, ex, ey, z);
    }

    AufzeichnungsCanvas blatt;
};

} // namespace

TEST(Achsenzahl, Texte)
{
    struct Fall {
        double wert;
        const char* text;
    };
    const Fall faelle[] = {
        {2, "2.0"},   {0.5, "0.5"},      {-0.25, "-0.25"}, {2.0 / 3, "0.667"}, {0, "0.0"},
        {-7, "-7.0"}, {0.0001, "0.0"},   {-0.0004, "0.0"}, {1234.5, "1234.5"}, {-1.0 / 3, "-0.333"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(achsenZahlText(Rechenwert::exakt(f.wert)), f.text) << f.wert;
    // The user's decimal comma does not reach the stroke font.
    kxtest::LocaleWahl de(kxtest::deutsch());
    EXPECT_EQ(achsenZahlText(Rechenwert::exakt(2.5)), "2.5");
}

TEST_F(Koordinatensystem, StandardblattAufBlatt1)
{
    int vorbereitet = 0;
    renderZustand().ziele.anmelden(ziel::blatt1, &blatt, [&](int ex, int ey, bool ueber) {
        ++vorbereitet;
        EXPECT_EQ(ex, 0);
        EXPECT_EQ(ey, 0);
        EXPECT_FALSE(ueber);
    });
    zeichnen(1, 1, 0, 0, 0, 0, ziel::blatt1);
    EXPECT_EQ(vorbereitet, 1);
    EXPECT_EQ(blatt.massstab(), (Massstab{125, 30, 636, 451}));
    EXPECT_EQ(blatt.hintergrundfarbe(), hintergrund);
    ASSERT_FALSE(blatt.nur(Art::Loeschen).empty());
    const auto kaesten = blatt.nur(Art::Rechteck);
    ASSERT_EQ(kaesten.size(), 1u);
    EXPECT_TRUE(kaesten[0].gefuellt);
    EXPECT_EQ(kaesten[0].a, QPointF(125, 30));
    EXPECT_EQ(kaesten[0].b, QPointF(635, 451));

    const auto gitter = striche(blatt.eintraege(), raster);
    std::vector<Strich> erwartet;
    for (int x = 140; x <= 620; x += 30)
        erwartet.push_back({{double(x), 30}, {double(x), 450}});
    for (int y = 60; y <= 450; y += 30)
        erwartet.push_back({{125, double(y)}, {635, double(y)}});
    EXPECT_EQ(gitter, erwartet);

    const auto ks = striche(blatt.eintraege(), achsen);
    size_t zahlStrecken = 0;
    for (int i = -7; i <= 7; i += 2) {
        const auto z = zahlStriche(achsenZahlText(Rechenwert::exakt(i)), 370 + 30 * i, 252);
        EXPECT_TRUE(enthaelt(ks, z)) << "x number " << i;
        zahlStrecken += z.size();
    }
    for (int k = -5; k <= 5; k += 2) {
        const auto z = zahlStriche(achsenZahlText(Rechenwert::exakt(k)), 358, 238 - 30 * k);
        EXPECT_TRUE(enthaelt(ks, z)) << "y number at row " << k;
        zahlStrecken += z.size();
    }
    EXPECT_EQ(achsenZahlText(Rechenwert::exakt(-5)), "-5.0");
    // 15 x ticks, 13 y ticks, 11 axis strokes and the numbers, nothing else:
    // in particular no number 0.
    EXPECT_EQ(ks.size(), 15 + 13 + 11 + zahlStrecken);

    const std::vector<Strich> achsenStriche(ks.end() - 11, ks.end());
    EXPECT_EQ(achsenStriche[0], (Strich{{140, 240}, {620, 240}}));
    EXPECT_EQ(achsenStriche[1], (Strich{{380, 46}, {380, 434}}));
    EXPECT_EQ(achsenStriche[2], (Strich{{610, 237}, {620, 240}}));
    EXPECT_EQ(achsenStriche[6], (Strich{{377, 54}, {380, 46}}));
    EXPECT_EQ(achsenStriche[8], (Strich{{370, 54}, {373, 49}}));
    EXPECT_EQ(renderZustand().ursprungX, 0);
}

TEST_F(Koordinatensystem, UrsprungAusserhalbWirdGeklemmt)
{
    renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
    zeichnen(1, 1, 20, -10, 0, 0, ziel::blatt1);
    const auto ks = striche(blatt.eintraege(), achsen);
    const std::vector<Strich> achsenStriche(ks.end() - 11, ks.end());
    EXPECT_EQ(achsenStriche[0], (Strich{{140, 420}, {620, 420}}));
    EXPECT_EQ(achsenStriche[1], (Strich{{620, 46}, {620, 434}}));
    // The numbers show the true origin: column -7 is -27, row 5 is 15.
    EXPECT_TRUE(enthaelt(ks, zahlStriche("-27.0", 160, 432)));
    EXPECT_TRUE(enthaelt(ks, zahlStriche("15.0", 598, 88)));
    EXPECT_EQ(renderZustand().ursprungX, 20);
    EXPECT_EQ(renderZustand().ursprungY, -10);
}

TEST_F(Koordinatensystem, NullAnUngeraderSpalte)
{
    renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
    zeichnen(1, 1, 1, 0, 0, 0, ziel::blatt1);
    const auto ks = striche(blatt.eintraege(), achsen);
    EXPECT_EQ(ks[ks.size() - 10], (Strich{{410, 46}, {410, 434}}));
    EXPECT_TRUE(enthaelt(ks, zahlStriche("0.0", 400, 252)));
}

TEST_F(Koordinatensystem, GroessenstufeUndStreckung)
{
    renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
    zeichnen(2, 0.5, 0, 0, 0, 1, ziel::blatt1);
    EXPECT_EQ(blatt.massstab(), (Massstab{125, 0, 636, 481}));
    const auto ks = striche(blatt.eintraege(), achsen);
    // y numbers at rows -7, -5, ..., 5 worth k*u/r = 4k; row 7 gets none.
    for (int k = -7; k <= 5; k += 2)
        EXPECT_TRUE(enthaelt(ks, zahlStriche(achsenZahlText(Rechenwert::exakt(4.0 * k)), 358, 238 - 30 * k))) << k;
    EXPECT_FALSE(enthaelt(ks, zahlStriche("28.0", 358, 28)));
    // Ticks at rows 240 + 30k for k = -7..6: the lowest inner row 450 has none.
    int yTicks = 0;
    for (const auto& s : ks)
        if (s.a.x() == 377 && s.b.x() == 383 && s.a.y() == s.b.y())
            ++yTicks;
    EXPECT_EQ(yTicks, 14);
}

TEST_F(Koordinatensystem, UeberzeichnenLaesstDasBildStehen)
{
    bool ueber = false;
    renderZustand().ziele.anmelden(ziel::blatt2, &blatt, [&](int, int, bool u) { ueber = u; });
    double u = 1, r = 1;
    KoordinatensystemUeberzeichnen(u, r, 0, 0, 0, 0, ziel::blatt2);
    EXPECT_TRUE(ueber);
    EXPECT_TRUE(blatt.nur(Art::Loeschen).empty());
    EXPECT_TRUE(blatt.nur(Art::Rechteck).empty());
    EXPECT_TRUE(blatt.nur(Art::Massstab).empty());
    EXPECT_FALSE(striche(blatt.eintraege(), raster).empty());
    EXPECT_FALSE(striche(blatt.eintraege(), achsen).empty());
    // Drawn anew, the picture is cleared and scaled again.
    blatt.leeren();
    KoordinatensystemZeichnen(u, r, 0, 0, 0, 0, ziel::blatt2);
    EXPECT_FALSE(ueber);
    EXPECT_EQ(blatt.nur(Art::Loeschen).size(), 1u);
}

TEST_F(Koordinatensystem, Rasterarten)
{
    struct Fall {
        int art;
        size_t linien;
        size_t punkte;
    };
    const Fall faelle[] = {
        {1, 35 + 29, 0},   // every 15 pixels: 125..635, 30..450
        {2, 17 + 14, 0},
        {3, 0, 35 * 29},
        {4, 0, 17 * 15},    // columns 140..620, rows 30..450
        {5, 85 + 71, 0},   // every 6 pixels: 128..632, 30..450
        {6, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        AufzeichnungsCanvas c;
        renderZustand().ziele.anmelden(ziel::blatt1, &c);
        shellZustand().rasterArt = f.art;
        zeichnen(1, 1, 0, 0, 0, 0, ziel::blatt1);
        size_t punkte = 0;
        for (const auto& e : c.eintraege())
            if (e.art == Art::Punkt && e.farbe == raster)
                ++punkte;
        EXPECT_EQ(punkte, f.punkte);
        EXPECT_EQ(striche(c.eintraege(), raster).size(), f.linien);
        // Ticks, numbers and axes whatever the grid.
        EXPECT_GT(striche(c.eintraege(), achsen).size(), 39u);
    }
}

TEST_F(Koordinatensystem, DruckerUnterschiede)
{
    renderZustand().ziele.anmelden(ziel::drucker, &blatt);
    blatt.strichbreiteSetzen(1);
    shellZustand().rasterArt = 4;
    zeichnen(1, 1, 0, 0, 0, 0, ziel::drucker);
    // The caller prepared the page: nothing cleared, no scale set.
    EXPECT_TRUE(blatt.nur(Art::Massstab).empty());
    EXPECT_TRUE(blatt.nur(Art::Loeschen).empty());
    // Dots are lines from the point to itself, in the caller's width.
    const auto gitter = striche(blatt.eintraege(), raster);
    ASSERT_EQ(gitter.size(), 17u * 15u);
    EXPECT_EQ(gitter[0], (Strich{{140, 30}, {140, 30}}));
    for (const auto& e : blatt.eintraege()) {
        if (e.art == Art::Linie && e.farbe == achsen) {
            EXPECT_EQ(e.strichbreite, 3);
        }
        if (e.art == Art::Linie && e.farbe == raster) {
            EXPECT_EQ(e.strichbreite, 1);
        }
    }
    EXPECT_EQ(blatt.strichbreite(), 1);

    const auto ks = striche(blatt.eintraege(), achsen);
    const std::vector<Strich> a(ks.end() - 11, ks.end());
    EXPECT_EQ(a[2], (Strich{{610, 236}, {620, 240}}));
    EXPECT_EQ(a[4], (Strich{{609, 252}, {615, 246}}));
    EXPECT_EQ(a[6], (Strich{{376, 53}, {380, 46}}));
    EXPECT_EQ(a[8], (Strich{{370, 54}, {373, 50}}));
    // Numbers use the printer's end points.
    EXPECT_TRUE(enthaelt(ks, zahlStriche("-7.0", 160, 252, true)));

    // Grid type 2 on the printer gets an outline in the axes' colour.
    blatt.leeren();
    shellZustand().rasterArt = 2;
    zeichnen(1, 1, 0, 0, 0, 0, ziel::drucker);
    const auto box = blatt.nur(Art::Rechteck);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FALSE(box[0].gefuellt);
    EXPECT_EQ(box[0].farbe, achsen);
    EXPECT_EQ(box[0].b, QPointF(635, 450));
}

TEST_F(Koordinatensystem, BerichtsbildWirdGeloeschtUndSkaliert)
{
    renderZustand().ziele.anmelden(ziel::bericht, &blatt);
    shellZustand().rasterArt = 5;
    double u = 1, r = 1;
    KoordinatensystemUeberzeichnen(u, r, 0, 0, 0, 0, ziel::bericht); // the report picture is cleared anyway
    EXPECT_EQ(blatt.massstab(), bildMassstab(0, 0));
    EXPECT_EQ(blatt.nur(Art::Loeschen).size(), 1u);
    const auto gitter = striche(blatt.eintraege(), raster);
    EXPECT_EQ(gitter.front(), (Strich{{128, -60}, {128, 540}}));
    EXPECT_EQ(gitter.back(), (Strich{{20, 450}, {740, 450}}));
}

// The report keeps the picture it drew last and puts it back when nothing it
// depends on changed. After each change below, the picture must be exactly the
// one a canvas that never drew before gets; the canvas's scale and background
// colour are set as by drawing, and the printer is left at width 1.
TEST_F(Koordinatensystem, BerichtsbildWieFrischGezeichnet)
{
    BildCanvas bild(QSize(330, 272));
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    ShellZustand& s = shellZustand();
    double u = 1, r = 1, xo = 0, yo = 0;
    int ex = 0, ey = 0;
    QImage muster(330, 272, QImage::Format_RGB32);
    muster.fill(QColor(200, 220, 240));
    // Each case changes one thing more.
    const std::vector<std::pair<const char*, std::function<void()>>> faelle = {
        {"unverändert", [] {}},
        {"Einheit", [&] { u = 0.5; }},
        {"Verhältnis", [&] { r = 2; }},
        {"Ursprung x", [&] { xo = 2; }},
        {"Ursprung y", [&] { yo = -1; }},
        {"Erweiterung x", [&] { ex = 1; }},
        {"Erweiterung y", [&] { ey = 1; }},
        {"Rasterfarbe", [&] { s.farbeRaster = Farbe{10, 200, 10}; }},
        {"Achsenfarbe", [&] { s.farbeKoordinatensystem = Farbe{200, 10, 10}; }},
        {"Hintergrundfarbe", [&] { s.farbeHintergrund = Farbe{250, 250, 200}; }},
        {"Rasterart", [&] { s.rasterArt = 3; }},
        {"Hintergrundbild", [&] { bild.hintergrundbildSetzen(muster); }},
        {"Strichbreite", [&] { bild.strichbreiteSetzen(2); }},
        {"Größe", [&] { bild.groesseSetzen(QSize(200, 150)); }},
    };
    for (const auto& [was, aendern] : faelle) {
        SCOPED_TRACE(was);
        aendern();
        // The first drawing finds the picture kept for the case before, the
        // second the one kept for this case.
        for (int mal = 0; mal < 2; ++mal) {
            renderZustand().ziele.anmelden(ziel::bericht, &bild);
            bild.massstabSetzen({1, 2, 3, 4});
            drucker.strichbreiteSetzen(5);
            zeichnen(u, r, xo, yo, ex, ey, ziel::bericht);
            EXPECT_EQ(bild.massstab(), bildMassstab(ex, ey));
            EXPECT_EQ(bild.hintergrundfarbe(), s.farbeHintergrund.farbe());
            EXPECT_EQ(drucker.strichbreite(), 1);
            // The picture to compare with is drawn afresh: a drawing on a
            // picture of another size comes first, so nothing kept fits.
            BildCanvas anders(QSize(3, 3));
            renderZustand().ziele.anmelden(ziel::bericht, &anders);
            zeichnen(u, r, xo, yo, ex, ey, ziel::bericht);
            BildCanvas frisch(bild.groesse());
            frisch.hintergrundbildSetzen(bild.hintergrundbild());
            frisch.strichbreiteSetzen(bild.strichbreite());
            renderZustand().ziele.anmelden(ziel::bericht, &frisch);
            zeichnen(u, r, xo, yo, ex, ey, ziel::bericht);
            EXPECT_TRUE(bild.bild() == frisch.bild());
        }
    }
}

TEST_F(Koordinatensystem, ZielOhneCanvasUndTextzieleMalenNichts)
{
    AufzeichnungsCanvas druck;
    renderZustand().ziele.anmelden(ziel::drucker, &druck);
    druck.strichbreiteSetzen(3);
    for (Zeichenziel z : {0, 2, 6, 9, 10, 11}) {
        zeichnen(1, 1, 3, 4, 0, 0, z);
        EXPECT_EQ(renderZustand().ursprungX, 3);
        EXPECT_EQ(renderZustand().ursprungY, 4);
    }
    EXPECT_TRUE(druck.eintraege().empty());
    EXPECT_EQ(druck.strichbreite(), 1);
}

TEST_F(Koordinatensystem, UnbrauchbareWerteZeichnenOhneAbsturz)
{
    renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
    zeichnen(std::nan(""), 0, std::nan(""), INFINITY, 0, 0, ziel::blatt1);
    zeichnen(0, 0, 0, 0, 0, 0, ziel::blatt1);
    // A unit and ratio of 0 count as 1: the default numbers appear.
    const auto ks = striche(blatt.eintraege(), achsen);
    EXPECT_TRUE(enthaelt(ks, zahlStriche("7.0", 580, 252)));
}

TEST_F(Koordinatensystem, BildAufDemBildCanvas)
{
    BildCanvas bild(QSize(511, 421));
    renderZustand().ziele.anmelden(ziel::blatt1, &bild);
    zeichnen(1, 1, 0, 0, 0, 0, ziel::blatt1);
    // The axes cross at the origin pixel, the grid shows between them, and
    // the arrow tip of the x axis is painted only up to the pixel before it.
    EXPECT_EQ(bild.pixelLesen({380, 240}), achsen);
    EXPECT_EQ(bild.pixelLesen({500, 90}), raster);
    EXPECT_EQ(bild.pixelLesen({505, 100}), hintergrund);
    EXPECT_EQ(bild.pixelLesen({619, 240}), achsen);
}
