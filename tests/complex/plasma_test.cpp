// Plasma pictures: the random displacement, the colour of a height, the run
// over columns without a window, and the window that grows the picture.
#include "common/Zufall.h"
#include "complex/Form65.h"
#include "complex/Plasma.h"
#include "sheets/Bilddateifeld.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace kx;

namespace {

// Swaps the random source for one that returns the given values in a cycle and counts how often it
// is asked. The counter lives in this object, which the installed lambda reaches through the
// captured this.
struct Quelle {
    explicit Quelle(std::vector<double> werte)
    {
        // Each call returns the next value and starts over after the last. For example, {0.25,
        // 0.75} gives 0.25, 0.75, 0.25, and so on.
        setzeZufallsquelle([w = std::move(werte), i = size_t(0), this]() mutable {
            ++aufrufe;
            return w[i++ % w.size()];
        });
    }
    // Clears the source again, so the runs with no Quelle (art 0 below) draw real random numbers.
    ~Quelle() { setzeZufallsquelle({}); }
    int aufrufe = 0;
};

// Gives the colour range that a height is mapped onto, channel by channel from the min triple to
// the max triple.
Fraktalfarben verlauf(int r0, int g0, int b0, int r1, int g1, int b1)
{
    Fraktalfarben f;
    f.minR = r0, f.minG = g0, f.minB = b0, f.maxR = r1, f.maxG = g1, f.maxB = b1;
    return f;
}

// Marks pixels not yet written. The runs below expect every pixel except index 0 to lose this
// value.
constexpr std::uint32_t ungemalt = 0xFF0A0B0Cu;

} // namespace

// zufall(n, ymax) averages n draws, each turned into (r - 0.5) * ymax. For example, with r = 0.75,
// n = 1 and ymax = 4 the result is 0.25 * 4 = 1, and three draws of 0.0 with ymax 16 give -8.
TEST(Plasma, ZufallIstDerMittelwert)
{
    struct Fall {
        std::vector<double> r;
        int n;
        double ymax, erwartet;
    } faelle[] = {
        {{0.5}, 3, 16, 0},
        {{0.0}, 3, 16, -8},
        {{0.0, 0.5, 1.0}, 3, 12, 0},
        {{0.75}, 1, 4, 1},
        {{0.25, 0.75}, 2, 8, 0},
        {{0.0, 0.0, 0.75}, 3, 6, (-3 - 3 + 1.5) / 3},
    };
    for (const Fall& f : faelle) {
        Quelle q(f.r);
        EXPECT_DOUBLE_EQ(zufall(f.n, f.ymax), f.erwartet);
        EXPECT_EQ(q.aufrufe, f.n);
    }
}

// Heights 120 to 200 run linearly from the min colour to the max colour, and each channel is
// floored. At h = 160 the fraction is 0.5, so red is 127.5, which floors to 127 (0x7F).
TEST(Plasma, FarbeEinerHoeheAbgerundet)
{
    const Fraktalfarben f = verlauf(0, 10, 255, 255, 11, 0);
    struct Fall {
        double h;
        std::uint32_t farbe;
    } faelle[] = {
        {120, 0xFF000AFFu},
        {200, 0xFFFF0B00u},
        {160, 0xFF7F0A7Fu},   // 127.5 floored, 10.5 floored, 127.5 floored
        {199.9, 0xFFFE0A00u}, // 254.68 -> 254; 10.99 -> 10; 0.31 -> 0
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(plasmaFarbe(c.h, f), c.farbe) << c.h;
}

TEST(Plasma, HoehenBleibenImBereichUndJederPunktWirdGemalt)
{
    // Real random numbers and the two extreme sources that drive every
    // displacement to one side.
    for (int art = 0; art < 3; ++art) {
        std::unique_ptr<Quelle> q;
        if (art == 1)
            q = std::make_unique<Quelle>(std::vector<double>{0.0});
        if (art == 2)
            q = std::make_unique<Quelle>(std::vector<double>{0.999999});
        // The height grid has n + 1 points per side, indexed 0..n, while the pixel buffer holds n
        // * n entries.
        const int n = 64;
        std::vector<std::uint32_t> pixel(size_t(n * n), ungemalt);
        Plasmalauf lauf(n, {pixel.data(), n, n, n}, verlauf(0, 0, 0, 255, 255, 255));
        int meldungen = 0;
        lauf.ganz([&] { ++meldungen; });
        EXPECT_TRUE(lauf.fertig());
        // ganz calls its callback repeatedly while it runs, and the expectation asks for more than
        // n calls on a 64 grid.
        EXPECT_GT(meldungen, n);
        for (int u = 0; u <= n; ++u)
            for (int v = 0; v <= n; ++v) {
                ASSERT_GE(lauf.hoehe(u, v), 120.0) << art << " " << u << " " << v;
                ASSERT_LE(lauf.hoehe(u, v), 200.0) << art << " " << u << " " << v;
            }
        EXPECT_EQ(pixel[0], ungemalt);
        for (size_t i = 1; i < pixel.size(); ++i)
            ASSERT_NE(pixel[i], ungemalt) << art << " " << i;
        // The lowest source only pushes down, the highest only up.
        for (int u = 0; u <= n; ++u)
            for (int v = 0; v <= n; ++v) {
                // With r = 0 every displacement is (0 - 0.5) * ymax, which is negative, so no
                // point rises above the start height of 160.
                if (art == 1) {
                    ASSERT_LE(lauf.hoehe(u, v), 160.0);
                }
                if (art == 2) {
                    ASSERT_GE(lauf.hoehe(u, v), 160.0);
                }
            }
    }
}

// When min and max are the same, every height gives 40, 80, 120, which is 0x28, 0x50, 0x78 with
// alpha 0xFF.
TEST(Plasma, GleicheFarbenGebenEineFlaeche)
{
    const int n = 128;
    std::vector<std::uint32_t> pixel(size_t(n * n), ungemalt);
    Plasmalauf lauf(n, {pixel.data(), n, n, n}, verlauf(40, 80, 120, 40, 80, 120));
    lauf.ganz();
    for (size_t i = 1; i < pixel.size(); ++i)
        ASSERT_EQ(pixel[i], 0xFF285078u) << i;
}

// r = 0.5 gives a displacement of exactly 0.
TEST(Plasma, OhneVerschiebungBleibtAllesAufDerStarthoehe)
{
    Quelle q({0.5});
    const int n = 64;
    std::vector<std::uint32_t> pixel(size_t(n * n), ungemalt);
    Plasmalauf lauf(n, {pixel.data(), n, n, n}, verlauf(0, 0, 0, 80, 80, 80));
    // A run in slices ends as one in a single go.
    while (lauf.weiter(3)) {
    }
    for (int u = 0; u <= n; ++u)
        for (int v = 0; v <= n; ++v)
            ASSERT_DOUBLE_EQ(lauf.hoehe(u, v), 160.0);
    // Height 160 is half the range 0..80, so each channel is 40, which is 0x28.
    EXPECT_EQ(pixel[1], 0xFF282828u);
    // Every new point takes three random numbers: (N + 1)² less the four corners.
    EXPECT_EQ(q.aufrufe, 3 * (65 * 65 - 4));
}

class Form65Test : public ::testing::Test {
protected:
    // Moves into a fresh temporary folder so that the window's file panel and its saves land
    // there. It also resets the shell state and replaces message boxes: each text is collected and
    // every question is answered No.
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        shellZustand() = ShellZustand{};
        shellZustand().farbeFraktalMin = {0, 0, 128};
        shellZustand().farbeFraktalMax = {255, 255, 0};
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_ << box.text();
            return QMessageBox::No;
        });
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order before dir_ is deleted.
        setzeNachrichtenersatz({});
        QDir::setCurrent(altesVerzeichnis_);
    }
    QTemporaryDir dir_;
    QString altesVerzeichnis_;
    QStringList meldungen_;
};

TEST_F(Form65Test, BildgroesseUndStartwerte)
{
    form65 f;
    EXPECT_EQ(f.hScroll1()->minimum(), 1);
    EXPECT_EQ(f.hScroll1()->maximum(), 5);
    EXPECT_EQ(f.label2()->text(), QStringLiteral("128"));
    EXPECT_EQ(f.bild().size(), QSize(128, 128));
    EXPECT_EQ(f.bilddateifeld()->ordner(), QDir(dir_.path()).absolutePath());
    // The scroll value v selects a side of 64 * 2^(v - 1). Value 2 comes last to bring the picture
    // back to 128.
    const std::pair<int, QString> faelle[] = {{1, "64"}, {3, "256"}, {4, "512"}, {5, "1024"}, {2, "128"}};
    for (const auto& [wert, text] : faelle) {
        f.hScroll1()->setValue(wert);
        EXPECT_EQ(f.label2()->text(), text);
        EXPECT_EQ(f.bild().width(), text.toInt());
        EXPECT_EQ(f.picture(1)->width(), text.toInt());
    }
}

TEST_F(Form65Test, BildWaechstZwischenDenEreignissen)
{
    form65 f;
    f.hScroll1()->setValue(5);
    const QRgb vorher = f.bild().pixel(0, 0);
    // Command 13 starts the growing drawing and locks the size bar.
    f.command(13)->click();
    ASSERT_TRUE(f.zeichnet());
    EXPECT_FALSE(f.hScroll1()->isEnabled());
    // Nothing happens until the event loop turns.
    EXPECT_EQ(f.bild().pixel(1, 0), vorher);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.zeichnet());

    // Refused while it grows: a second drawing, the size bar and "-".
    {
        // Zero draws show that none of the three refused actions started any computation.
        Quelle q({0.5});
        f.command(13)->click();
        f.command(7)->click();
        f.hScroll1()->setValue(1);
        EXPECT_EQ(q.aufrufe, 0);
    }
    EXPECT_EQ(f.bild().width(), 1024);
    EXPECT_EQ(f.label2()->text(), QStringLiteral("1024"));

    QElapsedTimer uhr;
    uhr.start();
    // Lets the event loop drive the drawing for at most 60 s.
    while (f.zeichnet() && uhr.elapsed() < 60000)
        QCoreApplication::processEvents();
    ASSERT_FALSE(f.zeichnet());
    EXPECT_TRUE(f.hScroll1()->isEnabled());
    EXPECT_EQ(f.bild().pixel(0, 0), vorher);
    const QImage& b = f.bild();
    int leer = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            leer += b.pixel(x, y) == vorher;
    // At 1024 * 1024 pixels, fewer than 1024 may still equal the old corner colour.
    EXPECT_LT(leer, 1024);
}

TEST_F(Form65Test, SchliessenBeendetDieZeichnung)
{
    form65 f;
    f.show();
    // Statistisch starts a drawing. Closing the window must end it, and a size change is then
    // accepted again.
    f.Statistisch();
    QCoreApplication::processEvents();
    f.close();
    EXPECT_FALSE(f.zeichnet());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.zeichnet());
    f.hScroll1()->setValue(1);
    EXPECT_EQ(f.bild().width(), 64);
}

TEST_F(Form65Test, SpeichernUeberschreibtOhneFrage)
{
    form65 f;
    {
        // Writes a stale plasma.bmp first. The save must replace it without raising a message,
        // since any message is answered No and collected.
        QFile alt(dir_.filePath(QStringLiteral("plasma.bmp")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    f.command(1)->click();
    EXPECT_TRUE(f.bilddateifeld()->isVisibleTo(&f));
    f.Statistisch();
    // Waits for the drawing to end so that the saved file matches the finished picture.
    f.warten();
    f.bilddateifeld()->namensfeld()->setText(QStringLiteral("plasma"));
    f.bilddateifeld()->speichern();
    EXPECT_TRUE(meldungen_.isEmpty()) << meldungen_.join(QLatin1Char('|')).toStdString();
    const QImage gelesen(dir_.filePath(QStringLiteral("plasma.bmp")));
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), f.bild().convertToFormat(QImage::Format_RGB32));
}
