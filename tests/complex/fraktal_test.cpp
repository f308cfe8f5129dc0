// The escape-time fractals: the kernels without a window, the fractal window
// (drawing off the interface thread, zoom clicks, stop, marking), the
// parameter-set file and the picture file panel.
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "complex/Fraktaldatei.h"
#include "complex/Fraktalkern.h"
#include "complex/Fraktalm.h"
#include "sheets/Bilddateifeld.h"
#include "sheets/druck_testhilfe.h"
#include "shell/Fensterhilfen.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"
#include "zahlpruefung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

using namespace kx;

namespace {

constexpr std::uint32_t hintergrund = 0xFF010203u;

// A picture of width w, filled with the background.
struct Testbild {
    int w, h;
    std::vector<std::uint32_t> pixel;
    explicit Testbild(int breite) : w(breite), h(fraktalHoehe(breite)), pixel(size_t(w * h), hintergrund) {}
    Bildpuffer puffer() { return {pixel.data(), w, h, w}; }
    std::uint32_t at(int x, int y) const { return pixel[size_t(y * w + x)]; }
};

std::uint32_t rgb(int r, int g, int b)
{
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

Fraktalfarbquelle feste(const Fraktalfarben& f)
{
    return [f] { return f; };
}

TEST(Fraktalfarbe, RegelnUndGrenzen)
{
    const Fraktalfarben f{10, 20, 30, 210, 120, 30, false};
    EXPECT_EQ(Fraktalfarbe(0, 1, 0.1, f), rgb(10, 20, 30));
    EXPECT_EQ(Fraktalfarbe(1, 1, 0.1, f), rgb(210, 120, 30));
    EXPECT_EQ(Fraktalfarbe(0.5, 1, 0.1, f), rgb(110, 70, 30));
    EXPECT_EQ(Fraktalfarbe(0.5, 0.8, 0.05, f), rgb(90, 60, 30));   // quaternion factor
    EXPECT_EQ(Fraktalfarbe(200, 1, 0.1, f), rgb(255, 255, 30));    // clamped
    const Fraktalfarben fl{0, 0, 0, 0, 0, 0, true};
    // 0.1 * 1,234,567 = 123,456.7 -> 123,457 = 0x01E241: red 0x41, green 0xE2, blue 0x01.
    EXPECT_EQ(Fraktalfarbe(1.234567, 1, 0.1, fl), rgb(0x41, 0xE2, 0x01));
    // 0.1 * 5 = 0.5 rounds to 0 (half to even), 0.1 * 15 = 1.5 to 2.
    EXPECT_EQ(Fraktalfarbe(0.000005, 1, 0.1, fl), rgb(0, 0, 0));
    EXPECT_EQ(Fraktalfarbe(0.000015, 1, 0.1, fl), rgb(2, 0, 0));
    // Above 0xFFFFFF only the low 24 bits count: 0.1 * 256e6 = 25,600,000 = 0x186A000 -> 0x86A000.
    EXPECT_EQ(Fraktalfarbe(256, 1, 0.1, fl), rgb(0x00, 0xA0, 0x86));
}

TEST(Julia, OhneKonstanteDieKreisscheibe)
{
    Testbild b(400);  // P = 100: the pixels are the samples
    Fraktalauftrag a;
    a.w = 400;
    a.n = 15;
    const Fraktalfarben f{10, 20, 30, 200, 100, 50, false};
    std::vector<double> anteile;
    ASSERT_TRUE(fraktal::Julia(b.puffer(), a, feste(f), [&](const Fraktalstreifen& st) { anteile.push_back(st.anteil); },
                               nullptr));
    const double r = std::pow(256.0, 1.0 / 65536.0);
    int falsch = 0;
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const double betrag = std::hypot(x / 100.0 - 2, y / 100.0 - 1.5);
            const bool gemalt = b.at(x, y) != hintergrund;
            if (std::abs(betrag - r) > 1e-9 && gemalt != (betrag <= r))
                ++falsch;
        }
    EXPECT_EQ(falsch, 0);
    // |z0| = 1 keeps modulus 1: the high colour.
    for (auto [x, y] : {std::pair{300, 150}, {200, 250}, {100, 150}, {200, 50}, {260, 230}, {140, 70}})
        EXPECT_EQ(b.at(x, y), rgb(200, 100, 50)) << x << "," << y;
    // Unzoomed, only the upper half and the middle row are computed.
    ASSERT_FALSE(anteile.empty());
    // (the row after the middle one hangs on how the steps add up)
    EXPECT_GE(anteile.size(), size_t(400 * 3 / 8 + 1));
    EXPECT_LE(anteile.size(), size_t(400 * 3 / 8 + 2));
    EXPECT_DOUBLE_EQ(anteile.back(), 1.0);
}

TEST(Julia, GenauAufDerFluchtgrenzeBleibtDerPunkt)
{
    // Zoomed so that pixel (0, 0) shows the start point 16 + 0i; with no
    // step its squared modulus is exactly 256, the point next to it 256.32.
    Testbild b(400);
    Fraktalauftrag a;
    a.w = 400;
    a.n = 0;
    a.zoomX = 1800;
    a.zoomY = 150;
    a.gezoomt = true;
    ASSERT_TRUE(fraktal::Julia(b.puffer(), a, feste({}), {}, nullptr));
    EXPECT_NE(b.at(0, 0), hintergrund);
    EXPECT_EQ(b.at(1, 0), hintergrund);
    // The same with one step: 0 + c = 16 exactly, 16.0001 escapes.
    Testbild c(400);
    a.n = 1;
    a.zoomX = 200;
    a.zoomY = 150;  // pixel (0, 0) shows z0 = 0
    a.cRe = 16;
    ASSERT_TRUE(fraktal::Julia(c.puffer(), a, feste({}), {}, nullptr));
    EXPECT_NE(c.at(0, 0), hintergrund);
    Testbild d(400);
    a.cRe = 16.0001;
    ASSERT_TRUE(fraktal::Julia(d.puffer(), a, feste({}), {}, nullptr));
    EXPECT_EQ(d.at(0, 0), hintergrund);
}

TEST(Mandelbrot, OhneKoeffizientenJederPunktNachBetragDesParameters)
{
    Testbild b(400);
    Fraktalauftrag a;
    a.w = 400;
    a.n = 15;  // a = b = 0: every iterate is c
    const Fraktalfarben f{0, 0, 0, 1, 1, 1, false};
    ASSERT_TRUE(fraktal::mandelbrot(b.puffer(), a, feste(f), {}, nullptr));
    int leer = 0;
    for (std::uint32_t p : b.pixel)
        leer += p == hintergrund;
    EXPECT_EQ(leer, 0);
    // Corner: c = -2.5 - 1.875i, |c|^2 = 9.77 -> channel floor(10.27) = 10.
    EXPECT_EQ(b.at(0, 0), rgb(10, 10, 10));
    EXPECT_EQ(b.at(200, 150), rgb(0, 0, 0));

    // No step at all: every point painted with s = 0.
    Testbild c(400);
    a.a = 1;
    a.n = 0;
    const Fraktalfarben g{40, 50, 60, 255, 255, 255, false};
    ASSERT_TRUE(fraktal::mandelbrot(c.puffer(), a, feste(g), {}, nullptr));
    for (std::uint32_t p : c.pixel)
        ASSERT_EQ(p, rgb(40, 50, 60));
}

TEST(Mandelbrot, GezoomtVonDerOberstenZeileAn)
{
    // Zoom centre in the lower half: the picture is still filled from row 0.
    Testbild b(200);
    Fraktalauftrag a;
    a.w = 200;
    a.n = 0;
    a.zoom = 2;
    a.zoomX = 100;
    a.zoomY = 140;
    a.gezoomt = true;
    std::vector<int> zeilen;
    ASSERT_TRUE(fraktal::mandelbrot(b.puffer(), a, feste({}), [&](const Fraktalstreifen& st) { zeilen.push_back(st.von1); },
                                    nullptr));
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), 0);
    for (std::uint32_t p : b.pixel)
        ASSERT_NE(p, hintergrund);
}

TEST(Quaternion, FliessendeFarbenBleibenKlein)
{
    Testbild b(200);
    Fraktalauftrag a;
    a.w = 200;
    a.n = 5;
    a.q[0] = -0.642;
    a.q[1] = -0.634;
    a.q[2] = 0.564;
    a.q[3] = 0.342;
    a.schrittweite = 4;
    Fraktalfarben f;
    f.fliessend = true;
    double anteil = 0;
    ASSERT_TRUE(fraktal::Quaternion(b.puffer(), a, feste(f), [&](const Fraktalstreifen& st) { anteil = st.anteil; },
                                    nullptr));
    EXPECT_NEAR(anteil, 1.0, 1e-9);
    int gemalt = 0;
    for (std::uint32_t p : b.pixel) {
        if (p == hintergrund)
            continue;
        ++gemalt;
        const std::uint32_t zahl = ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
        ASSERT_LE(zahl, 100000u);
    }
    EXPECT_GT(gemalt, 100);
}

TEST(Fraktalkern, AbbruchNachDerZeile)
{
    // Without steps the rows are done one after the other; with 50 steps
    // they are worked out on several threads ahead of the row painted. Either
    // way the colours are asked for, the rows reported and the flag looked
    // at row by row, and no row after the stop is painted.
    for (const double tiefe : {0.0, 50.0}) {
        SCOPED_TRACE(tiefe);
        Testbild b(400);
        Fraktalauftrag a;
        a.w = 400;
        a.n = tiefe;
        a.zoomY = 100;  // row 0 shows y = -0.5, column 200 x = 0: inside the unit disc
        a.gezoomt = true;
        std::atomic<bool> abbruch{false};
        int zeilen = 0, farbfragen = 0;
        const bool fertig = fraktal::Julia(
            b.puffer(), a,
            [&] {
                ++farbfragen;
                return Fraktalfarben{};
            },
            [&](const Fraktalstreifen&) {
                if (++zeilen == 3)
                    abbruch = true;
            },
            &abbruch);
        EXPECT_FALSE(fertig);
        EXPECT_EQ(zeilen, 3);
        EXPECT_EQ(farbfragen, 3);
        EXPECT_NE(b.at(200, 2), hintergrund);
        for (int y = 3; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                ASSERT_EQ(b.at(x, y), hintergrund) << x << "," << y;
    }
}

// ---------------------------------------------------------------------------
// The parameter-set file.

TEST(Fraktaldatei, SatzInFestenSpalten)
{
    Fraktalsatz s;
    s.art = 1;
    s.name = QStringLiteral("Test");
    s.werte[0] = QStringLiteral("-0.8");
    s.werte[1] = QStringLiteral("0.156");
    s.tiefe = QStringLiteral(" 15");
    s.zoomfeld = QStringLiteral("1");
    const std::string soll = "1Test" + std::string(14, ' ') + "-0.8" + std::string(16, ' ') + "0.156"
                             + std::string(15, ' ') + "15" + std::string(8, ' ') + "1" + std::string(17, ' ');
    EXPECT_EQ(fraktalsatzBauen(s), soll);
    EXPECT_EQ(soll.size(), 87u);

    // A 20-character name is cut to 18 (the save refuses it first); 3D
    // values wider than 9 are rounded to fewer digits.
    s.art = 3;
    s.name = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    s.werte[0] = QStringLiteral("-0.6420001");
    s.werte[1] = QStringLiteral("i");
    s.werte[2] = QStringLiteral("j");
    s.werte[3] = QStringLiteral("0.3420009999");
    const std::string d = fraktalsatzBauen(s);
    EXPECT_EQ(fraktalName(d), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    EXPECT_EQ(fraktalSpalten(d, 20, 28), QStringLiteral("-0.642   "));
    EXPECT_EQ(fraktalSpalten(d, 29, 29), QStringLiteral(" "));
    EXPECT_EQ(fraktalSpalten(d, 50, 58), QStringLiteral("0.342001 "));
    EXPECT_EQ(fraktalArt(d), 3);
}

// A value at the top of the number range keeps to the range in its field:
// rounded up it would read back as infinity.
TEST(Fraktaldatei, GroessteWerteBleibenEndlich)
{
    Fraktalsatz s;
    s.art = 3;
    s.name = QStringLiteral("Rand");
    const char* werte[] = {"1.797E+308", "-1.7976931348623157E+308", "1.75E+307", "179769313486231570000"};
    for (int i = 0; i < 4; ++i)
        s.werte[i] = QString::fromLatin1(werte[i]);
    s.tiefe = QStringLiteral("15");
    s.zoomfeld = QStringLiteral("1.7976931348623157E+308");
    const std::string d = fraktalsatzBauen(s);
    const struct {
        int von;
        const char* text;
    } felder[] = {{20, "1.79E+308"}, {30, "-1.7E+308"}, {40, "1.75E+307"}, {50, "1.798E+20"}, {70, "1.79E+308"}};
    for (const auto& f : felder) {
        const QString feld = fraktalSpalten(d, f.von, f.von + 8);
        EXPECT_EQ(feld.trimmed(), QString::fromLatin1(f.text)) << f.von;
        EXPECT_TRUE(std::isfinite(zahlLesenPunkt(feld))) << f.von;
    }
    EXPECT_TRUE(fraktalsatzPasstNicht(s, false).isEmpty());
}

TEST(Fraktaldatei, LesenNimmtWasDaIst)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Fraktale.txt"));
    Fraktaldatei f;
    EXPECT_TRUE(f.lesen(pfad));  // missing: empty
    EXPECT_EQ(f.anzahl(), 0);

    struct Fall {
        const char* inhalt;
        int anzahl;  // -1: refused as damaged, the list kept as it was
    };
    const Fall faelle[] = {
        {" 2 \r\nA\r\nB\r\n\r\n", 2},
        {" 9 \r\nA\r\nB\n", 2},        // more counted than present
        {"x\r\n", 0},                   // no count and no set
        {"", 0},
        // Sets the count leaves out would be lost by the next save.
        {" 2 \r\nA\r\nB\r\nC\r\n", -1},
        {"x\r\nA\r\n", -1},
        {"\r\nA\r\nB\r\n", -1},
        {"-1\r\nA\r\n", -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.inhalt);
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(fall.inhalt);
        d.close();
        const int vorher = f.anzahl();
        QString grund;
        EXPECT_EQ(f.lesen(pfad, &grund), fall.anzahl >= 0);
        EXPECT_EQ(f.anzahl(), fall.anzahl >= 0 ? fall.anzahl : vorher);
        EXPECT_EQ(grund, fall.anzahl >= 0 ? QString() : dateigrundText(Dateigrund::Beschaedigt));
    }
    // A count above 500 with 500 sets present reads the 500.
    {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(" 700 \r\n");
        for (int i = 0; i < 500; ++i)
            d.write("1x\r\n");
        d.close();
        EXPECT_TRUE(f.lesen(pfad));
        EXPECT_EQ(f.anzahl(), 500);
        EXPECT_FALSE(f.anhaengen("1y"));
    }
    // 700 sets present: the file is refused and the list stays as it was,
    // so that no save or delete writes back only the first 500.
    {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(" 700 \r\n");
        for (int i = 0; i < 700; ++i)
            d.write("1x\r\n");
        d.close();
        QString grund;
        EXPECT_FALSE(f.lesen(pfad, &grund));
        EXPECT_EQ(grund, dateigrundText(Dateigrund::ZuGross));
        EXPECT_EQ(f.anzahl(), 500);
    }
}

// ---------------------------------------------------------------------------
// The window.

class FraktalmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        shellZustand() = ShellZustand{};
        ShellZustand& sh = shellZustand();
        sh.farbeFraktalMin = {0, 0, 128};
        sh.farbeFraktalMax = {255, 255, 0};
        sh.farbeHintergrundGrafik = {255, 255, 255};
        setzePiepser([this] { ++piepser_; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_ << box.text();
            return antwort_;
        });
    }
    void TearDown() override
    {
        setzePiepser({});
        setzeNachrichtenersatz({});
        QDir::setCurrent(altesVerzeichnis_);
    }
    void schreibe(const QString& name, const QByteArray& inhalt)
    {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList dateiZeilen()
    {
        return QString::fromLatin1(kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
    QString altesVerzeichnis_;
    int piepser_ = 0;
    QStringList meldungen_;
    QMessageBox::StandardButton antwort_ = QMessageBox::Yes;
};

TEST_F(FraktalmTest, ZeichnenImHintergrundMitPiepen)
{
    Fraktalm f;
    EXPECT_EQ(f.label4()->text().trimmed(), QStringLiteral("15"));
    EXPECT_EQ(f.hScroll(2)->value(), 15);
    f.text(1)->setText(QStringLiteral("0"));
    f.text(2)->setText(QStringLiteral("0"));
    f.zeichnen();
    EXPECT_TRUE(f.zeichnet());
    f.warten();
    EXPECT_FALSE(f.zeichnet());
    EXPECT_EQ(piepser_, 1);
    EXPECT_EQ(f.bild().size(), QSize(200, 150));
    EXPECT_EQ(f.bild().pixel(100, 75), QColor(0, 0, 128).rgb());   // z0 = 0 stays 0
    EXPECT_EQ(f.bild().pixel(0, 0), QColor(255, 255, 255).rgb());  // escaped
}

TEST_F(FraktalmTest, BildWieDerKernPixelFuerPixel)
{
    // "&Zeichnen", and zoom clicks after it, leave in the window the picture
    // the kernel paints on the window's background: each kind, mirrored and
    // zoomed, with either colour rule.
    shellZustand().farbeHintergrundGrafik = {1, 2, 3};  // the test pictures' background
    auto auftrag = [](int w, double n) {
        Fraktalauftrag a;
        a.w = w;
        a.n = n;
        return a;
    };
    Fraktalauftrag julia = auftrag(200, 15), schief = auftrag(400, 30), raum = auftrag(300, 12);
    julia.cRe = -0.8;
    julia.cIm = 0.156;
    schief.a = 0.7;
    schief.b = 0.4;
    const double q[4] = {-0.642, -0.634, 0.564, 0.342};
    std::copy(q, q + 4, raum.q);
    raum.schrittweite = 4;
    Fraktalauftrag juliaBreit = julia;
    juliaBreit.w = 300;
    juliaBreit.n = 40;
    struct Fall {
        const char* name;
        int art;
        Fraktalauftrag a;
        bool fliessend;
        std::vector<QPoint> klicks;
    };
    const Fall faelle[] = {
        {"Julia as the window opens", 1, julia, false, {}},
        {"Julia after two clicks", 1, juliaBreit, false, {QPoint(130, 40), QPoint(200, 150)}},
        {"0.7 z^2 + 0.4 z + c, flowing colours", 2, schief, true, {}},
        {"0.7 z^2 + 0.4 z + c after a click", 2, schief, false, {QPoint(170, 120)}},
        {"3D", 3, raum, false, {}},
    };
    const Fraktalfarben farben{0, 0, 128, 255, 255, 0, false};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fraktalm f;
        f.option(fall.art)->click();
        f.hScroll(1)->setValue(fall.a.w);
        f.hScroll(2)->setValue(int(fall.a.n));
        f.check1()->setChecked(fall.fliessend);
        const std::pair<int, double> felder[] = {{1, fall.a.cRe}, {2, fall.a.cIm}, {5, fall.a.a}, {3, fall.a.b},
                                                 {6, fall.a.q[0]}, {8, fall.a.q[1]}, {9, fall.a.q[2]},
                                                 {10, fall.a.q[3]}};
        for (const auto& [n, v] : felder)
            f.text(n)->setText(QString::number(v));
        f.command(1)->click();
        f.warten();
        Fraktalauftrag a = fall.a;
        for (const QPoint p : fall.klicks) {
            QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), f.picture1()->mapToGlobal(QPointF(p)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.picture1(), &druck);
            f.warten();
            a.gezoomt = true;
            a.zoom *= 2;
            a.zoomX = 2 * a.zoomX + p.x();
            a.zoomY = 2 * a.zoomY + p.y();
        }
        EXPECT_EQ(piepser_, int(fall.klicks.size()) + 1);
        piepser_ = 0;

        Testbild soll(a.w);
        Fraktalfarben fr = farben;
        fr.fliessend = fall.fliessend;
        const bool fertig = fall.art == 1   ? fraktal::Julia(soll.puffer(), a, feste(fr), {}, nullptr)
                            : fall.art == 2 ? fraktal::mandelbrot(soll.puffer(), a, feste(fr), {}, nullptr)
                                            : fraktal::Quaternion(soll.puffer(), a, feste(fr), {}, nullptr);
        ASSERT_TRUE(fertig);
        const QImage& bild = f.bild();
        ASSERT_EQ(bild.size(), QSize(soll.w, soll.h));
        int anders = 0, gemalt = 0;
        for (int y = 0; y < soll.h; ++y)
            for (int x = 0; x < soll.w; ++x) {
                anders += bild.pixel(x, y) != soll.at(x, y);
                gemalt += soll.at(x, y) != hintergrund;
            }
        EXPECT_EQ(anders, 0);
        // Pictures with painted and unpainted pixels.
        EXPECT_GT(gemalt, 100);
        EXPECT_LT(gemalt, soll.w * soll.h - 100);
    }
}

TEST_F(FraktalmTest, KommaInAllenFeldern)
{
    Fraktalm f;
    f.text(5)->setText(QStringLiteral("0,5"));
    f.text(3)->setText(QStringLiteral(" -1,25"));
    f.text(1)->setText(QStringLiteral("abc"));
    const Fraktalauftrag a = f.auftragLesen(2).value();
    EXPECT_DOUBLE_EQ(a.a, 0.5);
    EXPECT_DOUBLE_EQ(a.b, -1.25);
    EXPECT_DOUBLE_EQ(a.cRe, 0);
    EXPECT_DOUBLE_EQ(a.schrittweite, 4);
}

TEST_F(FraktalmTest, ZoomklickHaeltDenPunktUnterDemZeiger)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    auto ebene = [&](QPoint p) {
        const double pp = f.fraktalZoom() * 200 / 4;
        return QPointF((p.x() + f.fraktalZoomX()) / pp - 2, (p.y() + f.fraktalZoomY()) / pp - 1.5);
    };
    const QPoint p(130, 40);
    const QPointF vorher = ebene(p);
    f.zoomKlick(Qt::LeftButton, p);
    EXPECT_DOUBLE_EQ(f.fraktalZoom(), 2);
    EXPECT_DOUBLE_EQ(f.fraktalZoomX(), 130);
    EXPECT_DOUBLE_EQ(f.fraktalZoomY(), 40);
    EXPECT_TRUE(f.fraktalGezoomt());
    // A click while drawing is refused.
    f.zoomKlick(Qt::LeftButton, QPoint(1, 1));
    f.warten();
    EXPECT_DOUBLE_EQ(f.fraktalZoom(), 2);
    EXPECT_NEAR(ebene(p).x(), vorher.x(), 1e-12);
    EXPECT_NEAR(ebene(p).y(), vorher.y(), 1e-12);
    const QPoint q(20, 100);
    const QPointF vorQ = ebene(q);
    f.zoomKlick(Qt::LeftButton, q);
    f.warten();
    EXPECT_NEAR(ebene(q).x(), vorQ.x(), 1e-12);
    EXPECT_NEAR(ebene(q).y(), vorQ.y(), 1e-12);
    f.zoomKlick(Qt::RightButton, q);
    f.warten();
    EXPECT_DOUBLE_EQ(f.fraktalZoom(), 2);
    EXPECT_NEAR(ebene(q).x(), vorQ.x(), 1e-12);
}

TEST_F(FraktalmTest, RechtsklickUngezoomtZeichnetGanzOhneSpiegel)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    const QImage gespiegelt = f.bild().copy();
    f.zoomKlick(Qt::RightButton, QPoint(50, 50));
    f.warten();
    EXPECT_DOUBLE_EQ(f.fraktalZoom(), 1);
    EXPECT_DOUBLE_EQ(f.fraktalZoomX(), 0);
    EXPECT_TRUE(f.fraktalGezoomt());
    // The same picture, computed row by row to the bottom.
    int anders = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            anders += gespiegelt.pixel(x, y) != f.bild().pixel(x, y);
    EXPECT_LT(anders, 30);
    EXPECT_EQ(piepser_, 2);
}

TEST_F(FraktalmTest, AbbrechenBehaeltDieGezeichnetenZeilen)
{
    Fraktalm f;
    f.hScroll(1)->setValue(2000);
    f.option(2)->click();
    f.hScroll(2)->setValue(100);
    f.text(5)->setText(QStringLiteral("1"));
    f.text(3)->setText(QStringLiteral("0"));
    f.zoomKlick(Qt::LeftButton, QPoint(1000, 700));
    f.abbrechen();
    f.warten();
    EXPECT_EQ(piepser_, 1);
    const QImage& b = f.bild();
    EXPECT_EQ(b.size(), QSize(2000, 1500));
    bool untenLeer = true;
    for (int x = 0; x < 2000; ++x)
        untenLeer = untenLeer && b.pixel(x, 1499) == QColor(255, 255, 255).rgb();
    EXPECT_TRUE(untenLeer);
}

TEST_F(FraktalmTest, SchliessenWaehrendDesZeichnensWartetAufDenWorker)
{
    auto* f = new Fraktalm;
    f->hScroll(1)->setValue(2000);
    f->hScroll(2)->setValue(100);
    f->option(2)->click();
    f->text(5)->setText(QStringLiteral("1"));
    f->zoomKlick(Qt::LeftButton, QPoint(1000, 700));
    ASSERT_TRUE(f->zeichnet());
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->zeichnet());
    delete f;
    QCoreApplication::processEvents();
    EXPECT_EQ(piepser_, 0);
}

TEST_F(FraktalmTest, SechzigZoomklicksDannSofortAbbrechenBreiteUndSchliessen)
{
    // Width 500, clicks at the pixel that shows c = -0.1 + 0.105i, inside the
    // set: from the eighth click on the view lies inside it, and every
    // picture down to 2^60 is painted over its whole width and height.
    auto* f = new Fraktalm;
    f->hScroll(1)->setValue(500);
    f->option(2)->click();
    f->text(5)->setText(QStringLiteral("1"));
    f->text(3)->setText(QStringLiteral("0"));
    const QPoint innen(240, 198);
    const QRgb weiss = QColor(255, 255, 255).rgb();
    auto weisse = [&] {
        int n = 0;
        const QImage& b = f->bild();
        for (int y = 0; y < b.height(); ++y) {
            const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            n += int(std::count(z, z + b.width(), weiss));
        }
        return n;
    };
    for (int i = 0; i < 60; ++i) {
        f->zoomKlick(Qt::LeftButton, innen);
        f->warten();
        if (i + 1 >= 8)
            ASSERT_EQ(weisse(), 0) << i + 1 << " clicks";
    }
    EXPECT_EQ(f->fraktalZoom(), std::ldexp(1.0, 60));
    EXPECT_EQ(f->bild().size(), QSize(500, 375));
    EXPECT_EQ(piepser_, 60);

    // The next picture at depth 100: "&Abbrechen" at once keeps the rows
    // drawn so far.
    f->hScroll(2)->setValue(100);
    f->zoomKlick(Qt::LeftButton, innen);
    ASSERT_TRUE(f->zeichnet());
    f->abbrechen();
    f->warten();
    EXPECT_FALSE(f->zeichnet());
    // How many rows the worker drew before it saw the stop depends on the
    // machine's load; the picture's last row is never reached.
    EXPECT_GE(weisse(), 500);
    bool untenLeer = true;
    for (int x = 0; x < 500; ++x)
        untenLeer = untenLeer && f->bild().pixel(x, 374) == weiss;
    EXPECT_TRUE(untenLeer);
    // Changing the width while it draws stops it and sizes the picture.
    f->zoomKlick(Qt::LeftButton, innen);
    ASSERT_TRUE(f->zeichnet());
    f->hScroll(1)->setValue(300);
    EXPECT_FALSE(f->zeichnet());
    EXPECT_EQ(f->bild().size(), QSize(300, 225));
    // Closing it while it draws.
    f->zoomKlick(Qt::LeftButton, QPoint(150, 110));
    ASSERT_TRUE(f->zeichnet());
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->zeichnet());
    delete f;
    QCoreApplication::processEvents();
    EXPECT_EQ(piepser_, 62);
}

TEST_F(FraktalmTest, MarkierenUndKopierenInBeideRichtungen)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    f.check2()->setChecked(true);
    f.markierenDruecken(QPoint(20, 30));
    f.markierenZiehen(QPoint(60, 70));
    f.markierenLoslassen(QPoint(60, 70));
    const QImage vor = f.markierterTeil();
    f.markierenDruecken(QPoint(60, 70));
    f.markierenZiehen(QPoint(20, 30));
    f.markierenLoslassen(QPoint(20, 30));
    const QImage rueck = f.markierterTeil();
    ASSERT_FALSE(vor.isNull());
    EXPECT_EQ(vor.size(), QSize(40, 40));
    EXPECT_EQ(vor, rueck);
    const QImage bild = f.bild().copy();
    f.markierteKopieren();
    EXPECT_EQ(f.markierAnfang(), QPoint(0, 0));
    EXPECT_EQ(f.markierLetzt(), QPoint(0, 0));
    EXPECT_EQ(f.bild(), bild);  // the band was never in the picture
}

TEST_F(FraktalmTest, SaetzeSpeichernUebernehmenLoeschen)
{
    Fraktalm f;
    EXPECT_EQ(f.combo1()->count(), 0);
    f.combo1()->setEditText(QStringLiteral("Test"));
    f.text(1)->setText(QStringLiteral("-0.8"));
    f.text(2)->setText(QStringLiteral("0.156"));
    f.satzSpeichern();
    QStringList z = dateiZeilen();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0], QStringLiteral(" 1 "));
    EXPECT_EQ(z[1].size(), 87);
    EXPECT_EQ(z[1].mid(59, 2), QStringLiteral("15"));
    EXPECT_EQ(z[1].mid(69, 1), QStringLiteral("1"));

    // Each kind once more, then take every set over again.
    f.option(2)->click();
    f.text(5)->setText(QStringLiteral("0,5"));
    f.text(3)->setText(QStringLiteral("2"));
    f.combo1()->setEditText(QStringLiteral("Mandel Brot"));
    f.satzSpeichern();
    f.option(3)->click();
    f.text(6)->setText(QStringLiteral("-0.1234567891"));
    f.combo1()->setEditText(QStringLiteral("Q"));
    f.satzSpeichern();
    EXPECT_EQ(f.combo1()->count(), 3);

    f.combo1()->setCurrentIndex(0);
    f.satzUebernehmen();
    EXPECT_TRUE(f.option(1)->isChecked());
    EXPECT_TRUE(f.frame(1)->isVisibleTo(&f));
    EXPECT_EQ(f.frame(1)->title(), QStringLiteral("Julia: Test"));
    EXPECT_EQ(f.text(1)->text(), QStringLiteral("-0.8"));
    f.combo1()->setCurrentIndex(1);
    f.satzUebernehmen();
    EXPECT_TRUE(f.option(2)->isChecked());
    EXPECT_EQ(f.frame(2)->title(), QStringLiteral("Mandelbrot: MandelBrot"));
    EXPECT_EQ(f.text(5)->text(), QStringLiteral("0,5"));
    f.combo1()->setCurrentIndex(2);
    f.satzUebernehmen();
    EXPECT_TRUE(f.option(3)->isChecked());
    // The narrow 3D boxes show the values shorter and keep them as saved.
    EXPECT_EQ(f.text(6)->text(), QStringLiteral("-0.1235"));
    EXPECT_EQ(ergebnisLesen(f.text(6)), QStringLiteral("-0.123457"));
    EXPECT_EQ(f.text(8)->text(), QStringLiteral("-0.634"));
    EXPECT_EQ(ergebnisLesen(f.text(8)), QStringLiteral("-0.634   "));

    // A typed name selects nothing: take-over and delete do nothing.
    f.combo1()->setEditText(QStringLiteral("unbekannt"));
    f.satzUebernehmen();
    f.satzLoeschen();
    EXPECT_EQ(dateiZeilen().size(), 4);
}

TEST_F(FraktalmTest, DritterVonFuenfGeloeschtUndTiefeAusDerDatei)
{
    QByteArray inhalt = " 5 \r\n";
    const int tiefen[] = {5, 200, 30, 40, 50};
    for (int i = 1; i <= 5; ++i) {
        Fraktalsatz s;
        s.art = 1;
        s.name = QStringLiteral("S%1").arg(i);
        s.werte[0] = QStringLiteral("0.%1").arg(i);
        s.werte[1] = QStringLiteral("0");
        s.tiefe = QString::number(tiefen[i - 1]);
        s.zoomfeld = QStringLiteral("1");
        inhalt += QByteArray::fromStdString(fraktalsatzBauen(s)) + "\r\n";
    }
    schreibe(QStringLiteral("Fraktale.txt"), inhalt);
    Fraktalm f;
    // Record 1 at load: depth 5 shown and used, the bar where it was.
    EXPECT_EQ(f.combo1()->currentText(), QStringLiteral("S1"));
    EXPECT_EQ(f.label4()->text().trimmed(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(f.auftragLesen(0)->n, 5);
    EXPECT_EQ(f.hScroll(2)->value(), 15);
    f.combo1()->setCurrentIndex(1);
    f.satzUebernehmen();
    EXPECT_DOUBLE_EQ(f.auftragLesen(0)->n, 200);
    EXPECT_EQ(f.hScroll(2)->value(), 15);

    // The double click takes the values as they stand and keeps the kind.
    f.option(2)->click();
    f.combo1()->setCurrentIndex(3);
    f.satzDoppelklick();
    EXPECT_TRUE(f.option(2)->isChecked());
    EXPECT_EQ(f.text(1)->text(), QStringLiteral("0.4                "));
    EXPECT_EQ(f.label4()->text(), QStringLiteral("40       "));

    f.combo1()->setCurrentIndex(2);
    f.satzLoeschen();
    const QStringList z = dateiZeilen();
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], QStringLiteral(" 4 "));
    EXPECT_EQ(z[1].mid(1, 2), QStringLiteral("S1"));
    EXPECT_EQ(z[2].mid(1, 2), QStringLiteral("S2"));
    EXPECT_EQ(z[3].mid(1, 2), QStringLiteral("S4"));
    EXPECT_EQ(z[4].mid(1, 2), QStringLiteral("S5"));
    EXPECT_EQ(f.combo1()->count(), 4);
}

TEST_F(FraktalmTest, HoechstensFuenfhundertSaetze)
{
    QByteArray inhalt = " 500 \r\n";
    for (int i = 0; i < 500; ++i)
        inhalt += "1x\r\n";
    schreibe(QStringLiteral("Fraktale.txt"), inhalt);
    const QByteArray vorher = kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt")));
    Fraktalm f;
    f.combo1()->setEditText(QStringLiteral("neu"));
    f.satzSpeichern();
    ASSERT_EQ(meldungen_.size(), 1);
    EXPECT_EQ(meldungen_[0], QStringLiteral("Es können höchstens 500 Fraktale gespeichert werden."));
    EXPECT_EQ(kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt"))), vorher);
}

TEST_F(FraktalmTest, UnlesbareDateiBleibtUnberuehrt)
{
    // Beyond what a parameter-set file can hold, or holding sets its count
    // leaves out: reported, and never overwritten.
    const std::string satz = "1Julia" + std::string(13, ' ') + "-0.8" + std::string(16, ' ') + "0.156"
                             + std::string(15, ' ') + "15" + std::string(8, ' ') + "1" + std::string(17, ' ');
    const QByteArray zuGross = QByteArray(" 1 \r\n") + QByteArray(2 * 1024 * 1024, 'x');
    const QByteArray zuKurzGezaehlt = QByteArray::fromStdString(" 1 \r\n" + satz + "\r\n" + satz + "\r\n");
    const QByteArray ohneZahl = QByteArray::fromStdString("\r\n" + satz + "\r\n");
    for (const QByteArray& inhalt : {zuGross, zuKurzGezaehlt, ohneZahl}) {
        SCOPED_TRACE(inhalt.left(8).toStdString());
        meldungen_.clear();
        schreibe(QStringLiteral("Fraktale.txt"), inhalt);
        Fraktalm f;
        ASSERT_EQ(meldungen_.size(), 1);
        EXPECT_TRUE(meldungen_[0].startsWith(QStringLiteral("Die Datei Fraktale.txt konnte nicht gelesen werden")));
        EXPECT_EQ(f.combo1()->count(), 0);
        f.combo1()->setEditText(QStringLiteral("neu"));
        f.satzSpeichern();
        EXPECT_EQ(meldungen_.size(), 2);
        EXPECT_EQ(kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt"))), inhalt);
    }
}

TEST_F(FraktalmTest, NameAusserhalbDerCodeseiteWirdAbgelehnt)
{
    // A set named λ-Menge would come back as ?-Menge; the file keeps what it held.
    Fraktalm f;
    f.combo1()->setEditText(QStringLiteral("alt"));
    f.satzSpeichern();
    const QByteArray vorher = kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt")));
    meldungen_.clear();
    f.combo1()->setEditText(QStringLiteral("λ-Menge"));
    f.satzSpeichern();
    ASSERT_EQ(meldungen_.size(), 1);
    EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("λ"))) << meldungen_[0].toStdString();
    EXPECT_EQ(kxtest::dateiBytes(dir_.filePath(QStringLiteral("Fraktale.txt"))), vorher);
    EXPECT_EQ(f.combo1()->count(), 1);
}

TEST_F(FraktalmTest, ZuTiefeIterationWirdAbgelehnt)
{
    Fraktalm f;
    f.label4()->setText(QStringLiteral("5000000"));
    f.zeichnen();
    EXPECT_FALSE(f.zeichnet());
    EXPECT_EQ(meldungen_.size(), 1);
    EXPECT_EQ(piepser_, 0);
}

TEST_F(FraktalmTest, BitmapSpeichernFragtVorDemUeberschreiben)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    Bilddateifeld* feld = f.bilddateifeld();
    ASSERT_TRUE(feld->setzeOrdner(dir_.path()));
    feld->namensfeld()->setText(QStringLiteral("bild.txt"));
    feld->speichern();
    const QString pfad = dir_.filePath(QStringLiteral("bild.bmp"));
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(meldungen_.isEmpty());
    QImage gelesen(pfad);
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), f.bild());

    const QByteArray vorher = kxtest::dateiBytes(pfad);
    f.bildLoeschen();
    antwort_ = QMessageBox::No;
    feld->speichern();
    ASSERT_EQ(meldungen_.size(), 1);
    EXPECT_EQ(meldungen_[0],
              QStringLiteral("Die Datei bild.bmp existiert bereits. Wollen Sie die bestehende Datei überschreiben?"));
    EXPECT_EQ(kxtest::dateiBytes(pfad), vorher);

    // No name before the extension: the user is asked for one.
    for (const char* n : {"", "   ", ".bmp", "  .txt"}) {
        SCOPED_TRACE(n);
        meldungen_.clear();
        feld->namensfeld()->setText(QString::fromLatin1(n));
        feld->speichern();
        EXPECT_EQ(meldungen_, QStringList{QStringLiteral("Bitte geben Sie einen Dateinamen ein.")});
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bild.bmp")});
}

TEST_F(FraktalmTest, DruckenAufPapierOderMitMeldung)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    {
        kxtest::PdfDrucker pdf;
        f.drucken();
        ASSERT_EQ(pdf.dateien().size(), 1);
        EXPECT_TRUE(pdf.meldungen.isEmpty());
        EXPECT_GT(kxtest::dateiBytes(pdf.dateien()[0]).size(), 1000);
    }
    {
        kxtest::Druckprotokoll p;
        p.vorhanden(false);
        f.drucken();
        EXPECT_EQ(p.meldungen, QStringList{keinDruckerText()});
        p.vorhanden(true);
        p.nimmtAn(false);
        f.drucken();
        ASSERT_EQ(p.meldungen.size(), 2);
        EXPECT_EQ(p.meldungen[1], QStringLiteral("Der Druck konnte nicht gestartet werden: der Drucker nimmt den "
                                                 "Auftrag nicht an."));
        EXPECT_TRUE(p.jobs().empty());
    }
}

// The size in points of the first picture that page contents draw: the
// transformation in effect at its "Do" maps the unit square onto it.
std::optional<QSizeF> pdfBildgroesse(const QByteArray& inhalt)
{
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    };
    std::vector<Matrix> stapel(1);
    std::vector<double> zahlen;
    for (const QByteArray& wort : inhalt.simplified().split(' ')) {
        bool zahl = false;
        const double z = wort.toDouble(&zahl);
        if (zahl) {
            zahlen.push_back(z);
            continue;
        }
        Matrix& t = stapel.back();
        if (wort == "q") {
            stapel.push_back(t);
        } else if (wort == "Q" && stapel.size() > 1) {
            stapel.pop_back();
        } else if (wort == "cm" && zahlen.size() >= 6) {
            const double* n = zahlen.data() + zahlen.size() - 6;
            t = {n[0] * t.a + n[1] * t.c,        n[0] * t.b + n[1] * t.d,        n[2] * t.a + n[3] * t.c,
                 n[2] * t.b + n[3] * t.d,        n[4] * t.a + n[5] * t.c + t.e, n[4] * t.b + n[5] * t.d + t.f};
        } else if (wort == "Do") {
            return QSizeF(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
        }
        zahlen.clear();
    }
    return std::nullopt;
}

// "Drucken" on a system without a printer writes the picture into the PDF
// file at the size a printer gives it at the same quality: its size on the
// screen, each pixel 1/dpi inch of the screen's resolution.
TEST_F(FraktalmTest, PdfDruckInDerGroesseDesBildschirms)
{
    Fraktalm f;
    f.zeichnen();
    f.warten();
    const double dpi = f.logicalDpiX() > 0 ? f.logicalDpiX() : 96;
    const QSizeF erwartet(f.bild().width() / dpi * 72, f.bild().height() / dpi * 72);
    ASSERT_GT(erwartet.width(), 0);

    kxtest::OhneDrucker ohne;
    f.drucken();
    ASSERT_EQ(ohne.pdfDateien().size(), 1) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
    const std::optional<QSizeF> datei = pdfBildgroesse(kxtest::pdfInhalt(kxtest::dateiBytes(ohne.pdfDateien()[0])));

    ohne.dienst().mitDrucker(true);
    f.drucken();
    EXPECT_EQ(ohne.vorschlaege.size(), 1) << "the second printout went to the printer";
    const std::optional<QSizeF> drucker = pdfBildgroesse(kxtest::pdfInhalt(kxtest::dateiBytes(ohne.dienst().druckerdatei(1))));

    ASSERT_TRUE(datei && drucker);
    EXPECT_NEAR(datei->width(), erwartet.width(), 0.5);
    EXPECT_NEAR(datei->height(), erwartet.height(), 0.5);
    EXPECT_NEAR(drucker->width(), erwartet.width(), 0.5);
    EXPECT_NEAR(drucker->height(), erwartet.height(), 0.5);
    EXPECT_TRUE(ohne.meldungen.isEmpty());
}

} // namespace

// A value at the top of the number range comes back after a restart as a
// number, in the file, in the box and behind it: rounded up to the digits
// that fit, it would read as infinity.
TEST_F(FraktalmTest, GroessteWerteKommenAlsZahlZurueck)
{
    const char* werte[] = {"1.797E+308", "-1.7976931348623157E+308"};
    for (const char* wert : werte) {
        SCOPED_TRACE(wert);
        {
            Fraktalm f;
            f.option(3)->click();
            f.combo1()->setEditText(QString::fromLatin1(wert).left(5));
            f.text(6)->setText(QString::fromLatin1(wert));
            f.satzSpeichern();
        }
        Fraktalm f;
        f.combo1()->setCurrentIndex(f.combo1()->count() - 1);
        f.satzUebernehmen();
        QLineEdit* box = f.text(6);
        for (QString t : {box->text(), ergebnisLesen(box)}) {
            t = t.trimmed();
            const double v = zahlLesenPunkt(t);
            ASSERT_TRUE(std::isfinite(v)) << t.toStdString();
            // Cut toward zero: off by less than one unit of its last digit.
            const qsizetype e = t.indexOf(QLatin1Char('E'));
            ASSERT_GT(e, 0) << t.toStdString();
            const qsizetype punkt = t.indexOf(QLatin1Char('.'));
            const int stellen = punkt < 0 || punkt > e ? 0 : int(e - punkt - 1);
            const double einheit = std::pow(10.0, t.mid(e + 1).toInt() - stellen);
            const double genau = std::strtod(wert, nullptr);
            EXPECT_LT(std::fabs(genau - v), einheit) << t.toStdString();
            EXPECT_LE(std::fabs(v), std::fabs(genau)) << t.toStdString();
        }
    }
    EXPECT_TRUE(meldungen_.isEmpty());
}

// Values wider than their columns are saved as a shorter form of the same
// number and come back so after a restart; a name or a value that no shorter
// form can hold is refused with the save message, the file unchanged.
TEST_F(FraktalmTest, BreiteWerteKommenAlsDieselbeZahlZurueck)
{
    struct Zeile {
        int art;            // 1 Julia (boxes 1, 2), 3 3D (boxes 6, 8, 9, 10)
        const char* name;
        const char* wert;   // typed into the first value box
        bool abgelehnt;
    };
    const Zeile zeilen[] = {
        {1, "Kleinmenge", "-1.23456789012345E-15", false}, // 21 characters
        {1, "Neunzehn", "1.2345678901234E-15", false},     // 19: fits as typed
        {1, "Zwanzig", "-1.234567890123E+15", false},
        {1, "Zwanzig2", "1.23456789012345E+300", false},
        {1, "Winzig", "-9.87654321098765E-300", false},
        {1, "Lang", "-0.123456789012345678", false},
        {3, "Neun", "1.2345E-1", false},
        {3, "Zehn", "1.2345E-12", false},
        {3, "Elf", "-1.2345E+12", false},
        {3, "Klein", "-1E-300", false},
        {1, "ABCDEFGHIJKLMNOPQR", "0.5", false},     // a name of 18
        {1, "ABCDEFGHIJKLMNOPQRS", "0.5", true},     // of 19
        {1, "Keine Zahl", "abcdefghijklmnopqrstu", true},
    };
    const QString pfad = dir_.filePath(QStringLiteral("Fraktale.txt"));
    int gespeichert = 0;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.name) + " " + z.wert);
        const QByteArray vorher = kxtest::dateiBytes(pfad);
        meldungen_.clear();
        {
            Fraktalm f;
            f.option(z.art)->click();
            f.combo1()->setEditText(QString::fromUtf8(z.name));
            f.text(z.art == 3 ? 6 : 1)->setText(QString::fromLatin1(z.wert));
            f.satzSpeichern();
        }
        if (z.abgelehnt) {
            ASSERT_EQ(meldungen_.size(), 1);
            EXPECT_TRUE(meldungen_[0].startsWith(QStringLiteral("Die Datei Fraktale.txt konnte nicht gespeichert werden.")))
                << meldungen_[0].toStdString();
            EXPECT_EQ(kxtest::dateiBytes(pfad), vorher);
            continue;
        }
        ASSERT_TRUE(meldungen_.isEmpty()) << meldungen_.join(QLatin1Char('\n')).toStdString();
        ++gespeichert;
        const QStringList zeilenDerDatei = dateiZeilen();
        ASSERT_EQ(zeilenDerDatei.size(), gespeichert + 1);
        const QString satz = zeilenDerDatei.last();
        EXPECT_EQ(satz.size(), 87);
        // The fields keep their columns: the gaps between them stay blank.
        for (int spalte : z.art == 3 ? std::vector<int>{29, 39, 49, 59} : std::vector<int>{39, 59})
            EXPECT_EQ(satz[spalte - 1], QLatin1Char(' ')) << spalte;

        // After a restart the set comes back as the same number.
        Fraktalm f;
        ASSERT_EQ(f.combo1()->count(), gespeichert);
        f.combo1()->setCurrentIndex(gespeichert - 1);
        f.satzUebernehmen();
        EXPECT_EQ(f.combo1()->currentText(), QString::fromUtf8(z.name));
        // The box shows the value whole, or shorter where it is wider than
        // the box, and draws and saves it as it came from the file.
        QLineEdit* box = f.text(z.art == 3 ? 6 : 1);
        const QString gezeigt = box->text();
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(gezeigt, std::strtod(z.wert, nullptr))) << gezeigt.toStdString();
        EXPECT_LE(box->fontMetrics().horizontalAdvance(gezeigt), textRaum(box)) << gezeigt.toStdString();
        const QString zurueck = ergebnisLesen(box).trimmed();
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(zurueck, std::strtod(z.wert, nullptr))) << zurueck.toStdString();
        // As many digits as fit.
        EXPECT_GE(zurueck.size(), std::min<qsizetype>(qstrlen(z.wert), z.art == 3 ? 8 : 18)) << zurueck.toStdString();
    }
}
