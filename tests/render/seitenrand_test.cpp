// The page gets only what can leave ink on it: a shape wholly beside the
// page's ink area reaches no painter, one that crosses its edge is cut, and
// the page is the same. Over the printer canvas's primitives and the calls
// that carry many shapes, on the printer and on a picture.
#include "render/Canvas.h"

#include "druckzaehler.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace kx;

namespace {

// A shape in device pixels about a page w x h: wholly beside it (daneben)
// or across its edge.
struct Randform {
    const char* name;
    std::function<void(Canvas&, double w, double h, bool daneben)> zeichnen;
};

// The chords of a circle about the middle of the page: of radius three
// times its size beside it, else across its sides.
std::vector<QLineF> randKreissehnen(double w, double h, bool daneben)
{
    const double r = daneben ? 3 * (w + h) : 0.45 * w;
    std::vector<QLineF> l;
    QPointF vorher(w / 2 + r, h / 2);
    for (int i = 1; i <= 200; ++i) {
        const double t = 2 * std::numbers::pi * i / 200;
        const QPointF p(w / 2 + r * std::cos(t), h / 2 + r * std::sin(t));
        l.emplace_back(vorher, p);
        vorher = p;
    }
    return l;
}

const std::vector<Randform>& randformen()
{
    static const std::vector<Randform> formen = {
        {"linie",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.linie({-3 * w, -h}, {-w, 2 * h}, Qt::black);
             else
                 c.linie({w / 2, h / 2}, {3 * w, 2 * h}, Qt::black);
         }},
        {"linien", [](Canvas& c, double w, double h, bool d) { c.linien(randKreissehnen(w, h, d), Qt::black); }},
        {"gepunktete linien",
         [](Canvas& c, double w, double h, bool d) {
             c.punktmusterSetzen(4);
             c.linien(randKreissehnen(w, h, d), Qt::black);
             c.punktmusterSetzen(0);
         }},
        {"bogen",
         [](Canvas& c, double w, double h, bool d) {
             const double r = d ? 3 * (w + h) : 0.45 * w;
             c.bogen({w / 2, h / 2}, r, r, 0, 2 * std::numbers::pi, Qt::black);
         }},
        {"rechteck gefuellt",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.rechteck({-3 * w, -h}, {-w, 2 * h}, Qt::black, true);
             else
                 c.rechteck({w / 2, h / 2}, {3 * w, 3 * h}, Qt::black, true);
         }},
        {"rechteck",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.rechteck({-2 * w, -2 * h}, {3 * w, 3 * h}, Qt::black, false);
             else
                 c.rechteck({w / 2, h / 2}, {3 * w, 3 * h}, Qt::black, false);
         }},
        {"flaeche",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.flaeche({{-3 * w, 0}, {-w, 0}, {-2 * w, h}}, Qt::black);
             else
                 c.flaeche({{w / 2, h / 2}, {3 * w, h / 2}, {w / 2, 3 * h}}, Qt::black);
         }},
        {"kreis",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.kreis({w / 2, h / 2}, 3 * (w + h), Qt::black);
             else
                 c.kreis({w, h}, w / 2, Qt::black);
         }},
        {"kreis gefuellt",
         [](Canvas& c, double w, double h, bool d) {
             if (d)
                 c.kreis({-3 * w, h / 2}, w, Qt::black, QColor(Qt::blue));
             else
                 c.kreis({w, h}, w / 2, Qt::black, QColor(Qt::blue));
         }},
        {"streckenzug",
         [](Canvas& c, double w, double h, bool d) {
             std::vector<QPointF> p;
             for (const QLineF& l : randKreissehnen(w, h, d))
                 p.push_back(l.p1());
             const std::vector<unsigned char> verbunden(p.size(), 1);
             c.streckenzug(p, verbunden, Qt::black);
         }},
        {"zugblock",
         [](Canvas& c, double w, double h, bool d) {
             // Points (30x + 380, 240 - 30y): far below the page, or
             // falling across its bottom.
             std::vector<double> y(200);
             for (size_t k = 0; k < y.size(); ++k)
                 y[k] = d ? -(h + 2 * w) / 30 - 20 : 8 - 0.5 * double(k);
             Zugblock z;
             z.start = -10;
             z.h = 0.05;
             z.y = y;
             z.maxSchrittY = 1e9;
             QPointF vorher(std::nan(""), 0);
             c.zugblock(z, vorher, Qt::black);
         }},
        {"kastenreihe",
         [](Canvas& c, double w, double h, bool d) {
             std::vector<Kasten> k;
             for (int i = 0; i < 50; ++i) {
                 const double x = d ? -3 * w + 10 * i : w - 100 + 10 * i;
                 k.push_back({QPointF(x, h / 2), QPointF(x + 9, h / 2 + 30), qRgb(0, 0, 4 * i)});
             }
             c.kastenreihe(k);
         }},
        {"vierecke",
         [](Canvas& c, double w, double h, bool d) {
             std::vector<Viereckflaeche> v;
             for (int i = 0; i < 20; ++i) {
                 const double x = d ? -3 * w + 30 * i : w - 200 + 30 * i;
                 v.push_back({{QPointF(x, h - 50), QPointF(x + 25, h - 50), QPointF(x + 25, h + 50),
                               QPointF(x, h + 50)},
                              qRgb(0, 10 * i, 0),
                              qRgb(0, 0, 0)});
             }
             c.vierecke(v);
         }},
        {"pixelbild",
         [](Canvas& c, double w, double h, bool d) {
             QImage b(10, 10, QImage::Format_RGB32);
             for (int y = 0; y < 10; ++y)
                 for (int x = 0; x < 10; ++x)
                     b.setPixel(x, y, qRgb(20 * x, 20 * y, 0));
             if (d)
                 c.pixelbild({-3 * w, 0}, {-w, h}, b);
             else
                 c.pixelbild({-w / 2, -h / 4}, {2 * w, 2 * h}, b);
         }},
    };
    return formen;
}

// A page of w x h pixels at (0, 0) of a picture that reaches rand pixels
// beyond it on every side, with a shape drawn on the page through the
// printer canvas in a pen of the width.
QImage randSeite(const Randform& f, int w, int h, int rand, int breite, bool daneben)
{
    QImage bild(w + 2 * rand, h + 2 * rand, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.translate(rand, rand);
    {
        DruckerCanvas d(&maler, QRectF(-rand, -rand, w + 2 * rand, h + 2 * rand));
        d.strichbreiteSetzen(breite);
        // The shapes lie about the page 0..w x 0..h.
        d.massstabSetzen({double(-rand), double(-rand), double(w + rand), double(h + rand)});
        f.zeichnen(d, w, h, daneben);
    }
    maler.end();
    return bild.copy(rand, rand, w, h);
}

// The pixels that are not white.
int randTinte(const QImage& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.pixel(x, y) != QColor(Qt::white).rgb();
    return n;
}

// The pixels of one picture that have no pixel of the other within one.
int randAbweichungen(const QImage& a, const QImage& b)
{
    const auto tinte = [](const QImage& i, int x, int y) {
        return i.rect().contains(x, y) && i.pixel(x, y) != QColor(Qt::white).rgb();
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!tinte(a, x, y))
                continue;
            bool nahe = false;
            for (int dy = -1; dy <= 1 && !nahe; ++dy)
                for (int dx = -1; dx <= 1 && !nahe; ++dx)
                    nahe = tinte(b, x + dx, y + dy) && b.pixel(x + dx, y + dy) == a.pixel(x, y);
            n += !nahe;
        }
    return n;
}

} // namespace

TEST(Seitenrand, DruckerGibtNurWeiterWasTinteLaesst)
{
    for (const Randform& f : randformen())
        for (const int breite : {1, 9}) {
            SCOPED_TRACE(std::string(f.name) + ", Stift " + std::to_string(breite));
            // Beside the page: nothing reaches the painter.
            kxtest::Druckzaehler zaehler;
            {
                QPainter maler(&zaehler);
                DruckerCanvas d(&maler, zaehler.seite());
                d.strichbreiteSetzen(breite);
                f.zeichnen(d, zaehler.seite().width(), zaehler.seite().height(), true);
            }
            EXPECT_EQ(zaehler.linien + zaehler.zuege + zaehler.punkte + zaehler.sonstige, 0);

            // Across its edge: cut to the page, whose pixels are those of the
            // same page within a larger picture, where less is cut.
            const QImage seite = randSeite(f, 400, 300, 0, breite, false);
            const QImage gross = randSeite(f, 400, 300, 600, breite, false);
            EXPECT_GT(randTinte(seite), 0);
            // (The dots of a one-pixel pen are stepped by the painter from
            // where each cut piece starts, which may move them by a pixel or
            // two; the wide pen holds their phase to the pixel.)
            if (std::string(f.name) != "gepunktete linien" || breite > 1) {
                EXPECT_EQ(randAbweichungen(seite, gross), 0);
                EXPECT_EQ(randAbweichungen(gross, seite), 0);
            }
            // Beside it: the page stays white.
            EXPECT_EQ(randTinte(randSeite(f, 400, 300, 0, breite, true)), 0);

            // The picture paints nothing of a shape beside it either.
            BildCanvas bild(QSize(400, 300));
            bild.strichbreiteSetzen(breite);
            const QImage vorher = bild.bild().copy();
            f.zeichnen(bild, 400, 300, true);
            EXPECT_EQ(bild.bild(), vorher);
        }
}

// A chain that runs off the page and back is cut where it crosses the edge
// and stays one polyline on each stretch on the page: the end of a cut line
// that lies on the page keeps its value, so the next line still joins it.
TEST(Seitenrand, KetteUeberDenRandBleibtJeStueckEinZug)
{
    kxtest::Druckzaehler zaehler;
    const double w = zaehler.seite().width(), h = zaehler.seite().height();
    // Twenty times a few lines on the page, then out far to the left and
    // back, on points no double holds exactly.
    std::vector<QLineF> kette;
    QPointF vorher(w / 3, h / 3);
    const auto weiter = [&](QPointF p) {
        kette.emplace_back(vorher, p);
        vorher = p;
    };
    for (int i = 0; i < 20; ++i) {
        for (int k = 1; k <= 3; ++k)
            weiter(QPointF(w / 3 + k * w / 7, h / 20 + i * h / 21 + k / 3.0));
        weiter(QPointF(-1e6 / 3, h / 2 + i / 7.0));
        weiter(QPointF(w / 3 + i / 11.0, h / 20 + (i + 0.5) * h / 21));
    }
    {
        QPainter maler(&zaehler);
        DruckerCanvas d(&maler, zaehler.seite());
        d.linien(kette, Qt::black);
    }
    EXPECT_EQ(zaehler.zuege, 21);
    EXPECT_EQ(zaehler.linien + zaehler.punkte, 0);
}

// A picture goes into a PDF file pixel for pixel: compressed without loss,
// never as a JPEG, which would change its colours.
TEST(Seitenrand, PixelbildGehtVerlustfreiInsPdf)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bild.pdf"));
    QImage bild(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        DruckerCanvas d(&drucker);
        d.pixelbild({100, 100}, {1300, 900}, bild);
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
}
