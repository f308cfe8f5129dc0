// The picture canvas draws its thin lines and points with its own pixel
// loops. These tests hold them to a plain, obviously correct model of the
// picture's rules, pixel for pixel: map each end through the user scale,
// drop the segment when a coordinate is not usable, cut a line that reaches
// far out to a box just around the picture, round both ends, and step along
// the longer axis with the other coordinate rounded to the nearest pixel
// (a tie goes towards the start); the end point stays unpainted unless the
// line was cut.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace kx;

namespace {

bool brauchbar(double v)
{
    return std::isfinite(v) && std::fabs(v) <= pixelGrenze;
}

// A device coordinate a line may end at.
bool fernBrauchbar(double v)
{
    return std::fabs(v) <= 0x1p50;
}

// The model of a picture: its size and the user scale, if one is set.
struct Modell {
    QImage bild;
    std::optional<Massstab> massstab;

    double sx() const { return massstab ? bild.width() / massstab->breite() : 1.0; }
    double sy() const { return massstab ? bild.height() / massstab->hoehe() : 1.0; }
    QPointF geraet(QPointF p) const
    {
        if (!massstab)
            return p;
        return {(p.x() - massstab->links) * sx(), (p.y() - massstab->oben) * sy()};
    }
    void setze(long long x, long long y, QRgb farbe)
    {
        if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
            bild.setPixel(int(x), int(y), farbe);
    }

    void punkt(QPointF p, QRgb farbe)
    {
        const QPointF g = geraet(p);
        if (!brauchbar(g.x()) || !brauchbar(g.y()))
            return;
        setze(std::lround(g.x()), std::lround(g.y()), farbe);
    }

    void linie(QPointF von, QPointF bis, const QColor& c, int breite)
    {
        // Judged by the device points alone.
        QPointF a = geraet(von), b = geraet(bis);
        for (double v : {a.x(), a.y(), b.x(), b.y()})
            if (!fernBrauchbar(v))
                return;
        if (breite > 1) {
            if (!brauchbar(a.x()) || !brauchbar(a.y()) || !brauchbar(b.x()) || !brauchbar(b.y())) {
                // Cut to the picture grown by the pen's reach.
                const double rand = breite + 2.0;
                if (!schneideZu(a, b, QRectF(-rand, -rand, bild.width() + 2 * rand, bild.height() + 2 * rand)))
                    return;
            }
            QPainter p(&bild);
            p.setPen(QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(std::round(a.x()), std::round(a.y())),
                       QPointF(std::round(b.x()), std::round(b.y())));
            return;
        }
        const double w = bild.width(), h = bild.height();
        auto nah = [&](QPointF p) {
            return p.x() >= -2000 && p.x() <= w + 2000 && p.y() >= -2000 && p.y() <= h + 2000;
        };
        bool geschnitten = false;
        if (!nah(a) || !nah(b)) {
            // Liang-Barsky against the box two pixels around the picture.
            double t0 = 0, t1 = 1;
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double p[4] = {-dx, dx, -dy, dy};
            const double q[4] = {a.x() + 2, w + 2 - a.x(), a.y() + 2, h + 2 - a.y()};
            for (int i = 0; i < 4; ++i) {
                if (p[i] == 0) {
                    if (q[i] < 0)
                        return;
                    continue;
                }
                const double t = q[i] / p[i];
                if (p[i] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                if (t0 > t1)
                    return;
            }
            const QPointF a0 = a;
            a = a0 + t0 * QPointF(dx, dy);
            b = a0 + t1 * QPointF(dx, dy);
            geschnitten = true;
        }
        const long long x0 = std::lround(a.x()), y0 = std::lround(a.y());
        const long long x1 = std::lround(b.x()), y1 = std::lround(b.y());
        const long long dx = x1 - x0, dy = y1 - y0;
        const long long n = std::max(std::llabs(dx), std::llabs(dy));
        auto naechster = [n](long long t, long long d) {
            // t*|d|/n rounded to the nearest whole number, a tie downwards.
            const long double genau = (long double)(t) * std::llabs(d) / n;
            long long k = (long long)std::floor(genau);
            if (genau - k > 0.5L)
                ++k;
            return d < 0 ? -k : k;
        };
        const QRgb rgb = c.rgb();
        for (long long t = 0; t < n; ++t) {
            if (std::llabs(dx) >= std::llabs(dy))
                setze(x0 + (dx < 0 ? -t : t), y0 + naechster(t, dy), rgb);
            else
                setze(x0 + naechster(t, dx), y0 + (dy < 0 ? -t : t), rgb);
        }
        if (geschnitten)
            setze(x1, y1, rgb);
    }
};

// A picture set up the way a test case asks, both as a canvas and as a model.
struct Aufbau {
    std::string name;
    QSize groesse;
    std::optional<Massstab> massstab;
    std::optional<QSize> danachGroesse; // resized after the scale was set
};

const std::vector<Aufbau>& aufbauten()
{
    static const std::vector<Aufbau> a = {
        {"ohne Massstab", QSize(511, 421), std::nullopt, std::nullopt},
        {"Blatt", QSize(511, 421), bildMassstab(0, 0), std::nullopt},
        {"Blatt mit Groessenstufen", QSize(511, 421), bildMassstab(2, 1), std::nullopt},
        {"Blatt vergroessert", QSize(511, 421), bildMassstab(0, 0), QSize(1022, 842)},
        {"y nach oben, krumme Skala", QSize(97, 61), Massstab{-5, 4, 5, -4}, std::nullopt},
        {"klein ohne Massstab", QSize(40, 30), std::nullopt, std::nullopt},
    };
    return a;
}

struct Paar {
    BildCanvas canvas;
    Modell modell;

    explicit Paar(const Aufbau& a) : canvas(a.groesse)
    {
        if (a.massstab)
            canvas.massstabSetzen(*a.massstab);
        if (a.danachGroesse)
            canvas.groesseSetzen(*a.danachGroesse);
        modell.bild = QImage(canvas.groesse(), QImage::Format_RGB32);
        modell.bild.fill(Qt::white);
        modell.massstab = a.massstab;
    }
    // A user point from a device point (the inverse of the scale).
    QPointF nutzer(double gx, double gy) const
    {
        if (!modell.massstab)
            return {gx, gy};
        return {modell.massstab->links + gx / modell.sx(), modell.massstab->oben + gy / modell.sy()};
    }
    void leeren()
    {
        canvas.loeschen();
        modell.bild.fill(Qt::white);
    }
};

struct Strecke {
    QPointF von, bis;
    bool inGeraet; // the ends are device pixels, to be turned into user points
};

// Segments in device pixels for a picture of w x h: every direction and
// short lengths around a centre, half-pixel ends, ends on and beside the
// edges, lines leaving the picture, lines around it, lines that reach the
// cut box far out, and then random ones.
std::vector<Strecke> strecken(int w, int h)
{
    std::vector<Strecke> s;
    const double pi = std::acos(-1.0);
    const double mx = w / 2.0 + 0.3, my = h / 2.0 - 0.2;
    for (double laenge : {0.0, 0.4, 0.5, 1.0, 1.5, 2.0, 3.0, 7.0, 50.0, 300.0})
        for (int k = 0; k < 32; ++k) {
            const double w0 = 2 * pi * k / 32;
            s.push_back({{mx, my}, {mx + laenge * std::cos(w0), my + laenge * std::sin(w0)}, true});
        }
    // Every short line between whole pixels, in each direction: the lines
    // of a steep curve.
    for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -10; dy <= 10; ++dy)
            s.push_back({{std::floor(mx), std::floor(my)}, {std::floor(mx) + dx, std::floor(my) + dy}, true});
    const QPointF ecken[] = {{0, 0}, {w - 1.0, 0}, {0, h - 1.0}, {w - 1.0, h - 1.0}};
    for (QPointF e : ecken)
        for (QPointF f : ecken)
            s.push_back({e, f, true});
    const double halbe[][4] = {
        {10.5, 10.5, 20.5, 13.5}, {-0.5, 3.5, 6.5, -0.5}, {2.5, 2.5, 2.5, 9.5},
        {3, 4, 9, 7},             {3, 4, 9, 1},           {9, 7, 3, 4},
        {1.5, 1.5, 0.5, 8.5},     {0.49, 0.51, 7.5, 2.5}, {w - 0.5, h - 0.5, w - 8.5, h - 4.5},
    };
    for (const auto& z : halbe)
        s.push_back({{z[0], z[1]}, {z[2], z[3]}, true});
    const double raus[][4] = {
        {mx, my, -30, my + 7},     {mx, my, w + 30.0, my - 11}, {mx, my, mx + 3, -25},
        {mx, my, mx - 4, h + 25.0}, {-10, -10, w + 10.0, h + 10.0}, {w + 10.0, -10, -10, h + 10.0},
        {-1, 5, 5, 5},             {double(w), 5, w - 6.0, 5},          {5, -1, 5, 6},
        {-10, -10, -5, -50},       {w + 5.0, 10, w + 50.0, 20}, {-5, -3, w + 5.0, -1},
        {-1999.6, 5, 10, 5},       {-2000.5, 5, 10, 7},         {5, h + 2000.5, 7, 2},
        {w + 2000.0, 3, 3, 4},     {w + 2000.25, 3, 3, 4},      {-2500, -2600, w + 2500.0, h + 2600.0},
        {10, 2, w - 10.0, -9},     {w - 3.0, h - 3.0, 4, h + 6.0}, {2, 10, -9, h - 10.0},
        {w - 3.0, 3, w + 4.0, h - 3.0}, {-6, -3, w + 6.0, 1},    {-3, h + 6.0, 1, -6},
        {-3000, 4, -2500, 4},      {-5e6, 4, 5e6, 4.3},         {3, -9.9e6, 4, 9.9e6},
        {-5e6, -5e6, 5e6, 5e6},    {1.5e7, 3, 4, 4},            {3, 3, 4, -1.5e7},
    };
    for (const auto& z : raus)
        s.push_back({{z[0], z[1]}, {z[2], z[3]}, true});
    // User values that are no numbers, and large ones, which only some scales
    // bring onto the picture.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double schlecht : {nan, inf, -inf, 2e7, -1.0000001e7}) {
        s.push_back({{schlecht, 3}, {5, 5}, false});
        s.push_back({{3, schlecht}, {5, 5}, false});
        s.push_back({{3, 3}, {schlecht, 5}, false});
        s.push_back({{3, 3}, {5, schlecht}, false});
    }
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> rx(-40, w + 40.0), ry(-40, h + 40.0), kurz(-3.5, 3.5);
    for (int i = 0; i < 300; ++i) {
        // Quarter pixels hit the rounding ties often.
        const double x0 = std::round(rx(zufall) * 4) / 4, y0 = std::round(ry(zufall) * 4) / 4;
        if (i % 2)
            s.push_back({{x0, y0}, {x0 + std::round(kurz(zufall) * 4) / 4, y0 + std::round(kurz(zufall) * 4) / 4},
                         true});
        else
            s.push_back({{x0, y0}, {rx(zufall), ry(zufall)}, true});
    }
    return s;
}

std::string beschreibe(const Aufbau& a, const Strecke& s, QPointF von, QPointF bis)
{
    return a.name + ": (" + std::to_string(s.von.x()) + "," + std::to_string(s.von.y()) + ") -> (" +
           std::to_string(s.bis.x()) + "," + std::to_string(s.bis.y()) + ") user (" + std::to_string(von.x()) +
           "," + std::to_string(von.y()) + ") -> (" + std::to_string(bis.x()) + "," + std::to_string(bis.y()) + ")";
}

// The pixels where two pictures differ, for the failure message.
std::string unterschiede(const QImage& ist, const QImage& soll)
{
    std::string r;
    int n = 0;
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y) && n++ < 12)
                r += " (" + std::to_string(x) + "," + std::to_string(y) + ")" +
                     (ist.pixel(x, y) == qRgb(255, 255, 255) ? " missing" : " extra");
    return std::to_string(n) + " pixels differ:" + r;
}

} // namespace

TEST(BildCanvasPixel, DuenneLinienWieImModell)
{
    for (const Aufbau& a : aufbauten()) {
        Paar p(a);
        const int w = p.canvas.groesse().width(), h = p.canvas.groesse().height();
        for (const Strecke& s : strecken(w, h)) {
            const QPointF von = s.inGeraet ? p.nutzer(s.von.x(), s.von.y()) : s.von;
            const QPointF bis = s.inGeraet ? p.nutzer(s.bis.x(), s.bis.y()) : s.bis;
            p.leeren();
            p.canvas.linie(von, bis, QColor(200, 20, 30));
            p.modell.linie(von, bis, QColor(200, 20, 30), 1);
            ASSERT_TRUE(p.canvas.bild() == p.modell.bild)
                << beschreibe(a, s, von, bis) << "\n" << unterschiede(p.canvas.bild(), p.modell.bild);
        }
    }
}

TEST(BildCanvasPixel, LinienUebereinanderInVerschiedenenFarben)
{
    // Many lines into the same picture: each paints only its own pixels, and
    // a later one paints over an earlier one.
    for (const Aufbau& a : aufbauten()) {
        Paar p(a);
        const auto s = strecken(p.canvas.groesse().width(), p.canvas.groesse().height());
        for (std::size_t i = 0; i < s.size(); ++i) {
            const QPointF von = s[i].inGeraet ? p.nutzer(s[i].von.x(), s[i].von.y()) : s[i].von;
            const QPointF bis = s[i].inGeraet ? p.nutzer(s[i].bis.x(), s[i].bis.y()) : s[i].bis;
            const QColor c = QColor::fromRgb(int(i * 37 % 256), int(i * 101 % 256), int(i % 200));
            p.canvas.linie(von, bis, c);
            p.modell.linie(von, bis, c, 1);
        }
        EXPECT_TRUE(p.canvas.bild() == p.modell.bild) << a.name << "\n"
                                                      << unterschiede(p.canvas.bild(), p.modell.bild);
    }
}

TEST(BildCanvasPixel, BreiteLinienUndPunkteWieImModell)
{
    for (const Aufbau& a : aufbauten()) {
        Paar p(a);
        const int w = p.canvas.groesse().width(), h = p.canvas.groesse().height();
        const auto s = strecken(w, h);
        for (int breite : {2, 3}) {
            p.canvas.strichbreiteSetzen(breite);
            for (std::size_t i = 0; i < s.size(); i += 7) {
                const QPointF von = s[i].inGeraet ? p.nutzer(s[i].von.x(), s[i].von.y()) : s[i].von;
                const QPointF bis = s[i].inGeraet ? p.nutzer(s[i].bis.x(), s[i].bis.y()) : s[i].bis;
                p.canvas.linie(von, bis, Qt::darkGreen);
                p.modell.linie(von, bis, Qt::darkGreen, breite);
            }
        }
        EXPECT_TRUE(p.canvas.bild() == p.modell.bild) << a.name << "\n"
                                                      << unterschiede(p.canvas.bild(), p.modell.bild);

        p.leeren();
        p.canvas.strichbreiteSetzen(1);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::vector<QPointF> punkte = {{0, 0},         {-0.5, -0.5},  {-0.51, 3},  {w - 0.5, h - 0.5},
                                       {w - 0.51, 2},  {double(w), double(h)}, {3.5, 7.5},  {-1, -1},
                                       {1e6, 3},       {3, -1.5e7},   {12.25, 9.75}};
        // Just below and at the halves, where a careless rounding tips over
        // (exact where the picture has no scale).
        for (double v : {0.49999999999999994, 2.4999999999999996, 2.5, 5.500000000000001, 6.499999999999999,
                         -0.49999999999999994, -0.5, 9999999.5, 9999998.499999998})
            punkte.insert(punkte.end(), {{v, 1.0}, {1.0, v}, {v, v}});
        for (int i = 0; i < 60; ++i)
            punkte.push_back({(i * 7.25) - 3, (i * 5.5) - 2});
        for (QPointF g : punkte) {
            const QPointF u = p.nutzer(g.x(), g.y());
            p.canvas.punkt(u, Qt::blue);
            p.modell.punkt(u, qRgb(0, 0, 255));
        }
        for (QPointF u : {QPointF(nan, 1), QPointF(1, INFINITY), QPointF(3e7, 1)}) {
            p.canvas.punkt(u, Qt::blue);
            p.modell.punkt(u, qRgb(0, 0, 255));
        }
        EXPECT_TRUE(p.canvas.bild() == p.modell.bild) << a.name << " points\n"
                                                      << unterschiede(p.canvas.bild(), p.modell.bild);
    }
}

TEST(BildCanvasPixel, KurzeLinienBreiterStifteWieEinzelneLinien)
{
    // The dots of a dotted figure in a wide pen: short lines, mostly joined
    // end to start in runs of any length, some apart, some just beyond the
    // length taken as short, over the edges too; in batches of one colour
    // each, later ones over earlier ones. The picture is what the lines one
    // by one paint.
    std::mt19937 zufall(815);
    for (const Aufbau& a : aufbauten()) {
        for (const int breite : {2, 5, 64, 65, 150, 301, 999}) {
            Paar p(a);
            p.canvas.strichbreiteSetzen(breite);
            const int w = p.canvas.groesse().width(), h = p.canvas.groesse().height();
            // Few steps for the widest pens, whose shapes cost most to work out.
            const int schritt = breite >= 150 ? 1 : 3;
            std::uniform_int_distribution<int> sx(-breite / 2 - 5, w + breite / 2 + 5), sy(-breite / 2 - 5,
                                                                                          h + breite / 2 + 5);
            std::uniform_int_distribution<int> kurz(-schritt, schritt), wahl(0, 19), laenge(1, 9);
            for (int stapel = 0; stapel < 4; ++stapel) {
                std::vector<QLineF> zug;
                double x = sx(zufall) + 0.25 * (stapel % 3), y = sy(zufall) - 0.5 * (stapel % 2);
                for (int i = 0; i < (breite >= 150 ? 25 : 120); ++i) {
                    const int art = wahl(zufall);
                    double dx = kurz(zufall), dy = kurz(zufall);
                    if (art == 0) { // a gap: the next dot starts elsewhere
                        x += laenge(zufall);
                        y -= laenge(zufall);
                    } else if (art == 1) { // just short, or just not
                        dx = 7 + laenge(zufall) % 3;
                        dy = -dx + 1;
                    } else if (art == 2) { // a jump across the picture
                        x = sx(zufall);
                        y = sy(zufall);
                    }
                    zug.emplace_back(p.nutzer(x, y), p.nutzer(x + dx, y + dy));
                    x += dx;
                    y += dy;
                }
                const QColor c = QColor::fromRgb(40 * stapel, 200 - 30 * stapel, 90);
                p.canvas.linien(zug, c);
                for (const QLineF& l : zug)
                    p.modell.linie(l.p1(), l.p2(), c, breite);
            }
            EXPECT_TRUE(p.canvas.bild() == p.modell.bild)
                << a.name << " width " << breite << "\n" << unterschiede(p.canvas.bild(), p.modell.bild);
        }
    }
}

TEST(BildCanvasPixel, LinienzugWieEinzelneLinien)
{
    // A batch of lines paints exactly what the same lines one by one paint,
    // in order (later ones over earlier ones), in widths 1 and 3.
    for (const Aufbau& a : aufbauten()) {
        for (int breite : {1, 3}) {
            Paar p(a);
            p.canvas.strichbreiteSetzen(breite);
            std::vector<QLineF> zug;
            for (const Strecke& s : strecken(p.canvas.groesse().width(), p.canvas.groesse().height()))
                zug.emplace_back(s.inGeraet ? p.nutzer(s.von.x(), s.von.y()) : s.von,
                                 s.inGeraet ? p.nutzer(s.bis.x(), s.bis.y()) : s.bis);
            for (std::size_t i = 0; i < zug.size(); i += 50) {
                const std::size_t n = std::min<std::size_t>(50, zug.size() - i);
                const QColor c = QColor::fromRgb(int(i % 256), 90, int(255 - i % 256));
                p.canvas.linien(std::span<const QLineF>(zug).subspan(i, n), c);
                for (std::size_t k = i; k < i + n; ++k)
                    p.modell.linie(zug[k].p1(), zug[k].p2(), c, breite);
            }
            EXPECT_TRUE(p.canvas.bild() == p.modell.bild)
                << a.name << " width " << breite << "\n" << unterschiede(p.canvas.bild(), p.modell.bild);
        }
    }

    // The recording canvas keeps them as single lines.
    AufzeichnungsCanvas r;
    const std::vector<QLineF> zug = {{0, 0, 5, 5}, {5, 5, std::nan(""), 1}, {5, 5, 9, 2}};
    r.linien(zug, Qt::red);
    ASSERT_EQ(r.eintraege().size(), 2u);
    EXPECT_EQ(r.eintraege()[1].a, QPointF(5, 5));
    EXPECT_EQ(r.eintraege()[1].b, QPointF(9, 2));
}

TEST(BildCanvasPixel, StreckenzugWieEinzelneLinien)
{
    // A chain of points paints exactly the lines between joined neighbours,
    // as the model paints them one by one: steps of at most one pixel and
    // longer ones, points on, beside and far outside the picture, unusable
    // points, and chains longer than the pieces the picture works them in.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Aufbau& a : aufbauten()) {
        Paar p(a);
        const int w = p.canvas.groesse().width(), h = p.canvas.groesse().height();
        std::mt19937 zufall(99);
        std::uniform_real_distribution<double> schritt(-1.6, 1.6), sprung(-60, 60), wahl(0, 1);
        for (int lauf = 0; lauf < 6; ++lauf) {
            std::vector<QPointF> zug;
            std::vector<unsigned char> verbunden;
            double gx = w / 2.0, gy = h / 2.0;
            const int laenge = lauf < 3 ? 700 : 37 + lauf;
            for (int k = 0; k < laenge; ++k) {
                const double z = wahl(zufall);
                if (z < 0.75) {
                    gx += schritt(zufall);
                    gy += schritt(zufall);
                } else if (z < 0.9) {
                    gx += sprung(zufall);
                    gy += sprung(zufall);
                } else if (z < 0.95) {
                    gx = wahl(zufall) < 0.5 ? -2500.0 : w + 2500.0;
                } else {
                    gx = std::clamp(gx, -30.0, w + 30.0);
                    gy = std::clamp(gy, -30.0, h + 30.0);
                }
                if (std::fabs(gx) > 5000 || std::fabs(gy) > 5000)
                    gx = w / 2.0, gy = h / 2.0;
                QPointF u = p.nutzer(std::round(gx * 4) / 4, std::round(gy * 4) / 4);
                if (k % 97 == 13)
                    u = QPointF(nan, u.y());
                if (k % 89 == 50)
                    u = QPointF(u.x(), 3e7);
                zug.push_back(u);
                verbunden.push_back(wahl(zufall) < 0.85 ? 1 : 0);
            }
            p.leeren();
            const QColor c = QColor::fromRgb(30 * lauf, 200, 90);
            p.canvas.streckenzug(zug, verbunden, c);
            for (size_t k = 1; k < zug.size(); ++k)
                if (verbunden[k])
                    p.modell.linie(zug[k - 1], zug[k], c, 1);
            ASSERT_TRUE(p.canvas.bild() == p.modell.bild)
                << a.name << " chain " << lauf << "\n" << unterschiede(p.canvas.bild(), p.modell.bild);
        }
    }

    // Other canvases get the joined lines, in order.
    AufzeichnungsCanvas r;
    const std::vector<QPointF> zug = {{0, 0}, {5, 5}, {9, 2}, {1, 1}};
    const std::vector<unsigned char> verbunden = {1, 1, 0, 1};
    r.streckenzug(zug, verbunden, Qt::red);
    ASSERT_EQ(r.eintraege().size(), 2u);
    EXPECT_EQ(r.eintraege()[0].a, QPointF(0, 0));
    EXPECT_EQ(r.eintraege()[0].b, QPointF(5, 5));
    EXPECT_EQ(r.eintraege()[1].a, QPointF(9, 2));
    EXPECT_EQ(r.eintraege()[1].b, QPointF(1, 1));
}

TEST(BildCanvasPixel, ZugblockWieKette)
{
    // A picture maps, joins and paints a block of curve samples in one pass.
    // It must paint exactly what the chain of the samples' points paints
    // through streckenzug() (Canvas::zugblock does that), and hand on the
    // same point before the next block, over blocks in a row: smooth runs,
    // steps of exactly one pixel, rounding ties, long lines, points beside
    // and far outside the picture, unusable values, blocks longer than the
    // pieces the picture works in, columns stepping backwards or far apart,
    // the first lines left out, on pictures with and without a scale.
    // Neighbouring runs differ in one thing only (the shift, the picture's
    // width, its origin, the block's first column), so what a picture kept
    // of one block's columns must not be used for the next.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Lauf {
        const char* name;
        double start, h;
        std::vector<size_t> bloecke; // sizes of the blocks in a row
        double maxX, maxY, versatz;
        size_t ohneLinie; // in the first block
        QPointF vorher;   // before the first block
        bool quer = false; // values at rows of the picture, not random ones
    };
    // Columns 3000 pixels apart: lines across the picture from beside it.
    // One block each, so the next run on the same or the next picture has
    // the same columns.
    const Lauf quer = {"quer", 1720.0 / 30, -100, {5}, 1e9, 1e9, 1, 0, {nan, nan}, true};
    const std::vector<Lauf> laeufe = {
        quer,
        {"quer ohne Versatz", 1720.0 / 30, -100, {5}, 1e9, 1e9, 0, 0, {nan, nan}, true},
        {"quer weiter links", 1690.0 / 30, -100, {5}, 1e9, 1e9, 0, 0, {nan, nan}, true},
        {"quer enger", 1690.0 / 30, -90, {5}, 1e9, 1e9, 0, 0, {nan, nan}, true},
        {"Blatt", -8, 1.0 / 30, {481}, 3, 400, 1, 0, {nan, nan}, {}},
        {"lang in Bloecken", -10, 1.0 / 30, {300, 1, 2, 397, 256, 256, 255}, 3, 400, 1, 0, {nan, nan}, {}},
        {"mit Punkt davor", -8.5, 1.0 / 30, {3, 250}, 3, 100, 0, 0, {124.0, 200.5}, {}},
        {"erste Linien ausgelassen", -8, 1.0 / 30, {2, 40}, 3, 400, 1, 3, {nan, nan}, {}},
        {"Bereich", 3.3, 1.0 / 30, {17}, 3, 400, 1, 0, {nan, nan}, {}},
        {"rueckwaerts", 9, -1.0 / 30, {333}, 3, 400, 1, 0, {nan, nan}, {}},
        {"weit auseinander", -30, 7.0 / 30, {200}, 30, 400, 1, 0, {nan, nan}, {}},
        {"links ausserhalb", -80, 1.0 / 30, {700}, 3, 400, 1, 0, {nan, nan}, {}},
        {"jenseits der Grenze", -3.4e5, 3.0e3, {260}, 1e9, 1e9, 1, 0, {nan, nan}, {}},
        quer,
    };
    // The random samples: mostly a smooth run, with steps of whole and half
    // pixels, jumps, far points and unusable values mixed in.
    auto werte = [&](const Lauf& l, const Aufbau& aufbau, size_t anzahl, unsigned saat) {
        std::vector<double> y(anzahl);
        if (l.quer) {
            // The value whose point lies at device row r: rows inside, a
            // rounding tie, and rows just above the first.
            const double hoehe = aufbau.groesse.height();
            // Without a scale the first line runs steeply through the picture.
            const double zeilen[] = {0.4 * hoehe, 0.45 * hoehe, 0.5 * hoehe + 0.5, -0.3, -0.4, 0.7 * hoehe, -1.6};
            const bool steil = !aufbau.massstab;
            for (size_t k = 0; k < anzahl; ++k) {
                const double r = steil && k == 0   ? 40.5 * hoehe
                                 : steil && k == 1 ? -16.5 * hoehe
                                                   : zeilen[(saat + k) % std::size(zeilen)];
                const double py = aufbau.massstab ? aufbau.massstab->oben + r * aufbau.massstab->hoehe() / hoehe : r;
                y[k] = (240 - py) / 30;
            }
            return y;
        }
        std::mt19937 zufall(saat);
        std::uniform_real_distribution<double> wahl(0, 1), klein(-0.05, 0.05), sprung(-20, 20);
        double v = 2.7;
        for (size_t k = 0; k < anzahl; ++k) {
            const double z = wahl(zufall);
            if (z < 0.55)
                v += klein(zufall);
            else if (z < 0.7)
                v = std::round(v * 30 + (z < 0.62 ? 1 : -1)) / 30; // a whole pixel
            else if (z < 0.78)
                v = std::round(v * 60) / 60; // half pixels: rounding ties
            else if (z < 0.88)
                v += sprung(zufall);
            else if (z < 0.91)
                v = wahl(zufall) < 0.5 ? 5e3 : -4e4; // far above or below
            else if (z < 0.93)
                v = 1e6; // beyond the limit
            else if (z < 0.95)
                v = wahl(zufall) < 0.5 ? nan : -inf;
            else if (z < 0.97)
                v = 0;
            else
                v = std::clamp(v, -9.0, 9.0);
            y[k] = v;
            if (!std::isfinite(v) || std::fabs(v) > 1e3)
                v = 2.7;
        }
        return y;
    };
    auto gleicherPunkt = [](QPointF a, QPointF b) {
        auto gleich = [](double u, double w) { return (std::isnan(u) && std::isnan(w)) || u == w; };
        return gleich(a.x(), b.x()) && gleich(a.y(), b.y());
    };
    const std::vector<Aufbau>& a = aufbauten();
    const Aufbau verschoben{"Blatt um ein Pixel verschoben", QSize(511, 421), Massstab{126, 30, 637, 451},
                            std::nullopt};
    const Aufbau doppelt{"Blatt doppelt so gross", QSize(511, 421), Massstab{125, 30, 380.5, 240.5}, std::nullopt};
    const std::vector<const Aufbau*> reihe = {&a[0], &a[5], &a[1], &doppelt, &a[1], &verschoben, &a[2], &a[3], &a[4]};
    bool gemalt = false;
    // Every way of mapping the samples: eight or four at a time where the
    // processor can, and two at a time.
    for (const int spuren : {8, 4, 2}) {
        if (zugblockSpurenErlauben(spuren) != spuren)
            continue;
        SCOPED_TRACE(std::to_string(spuren) + " auf einmal");
        for (const Aufbau* aufbau : reihe) {
            unsigned saat = 1;
            for (const Lauf& l : laeufe) {
                Paar einPass(*aufbau), kette(*aufbau);
                const QImage leer = kette.canvas.bild();
                const QColor farbe = QColor::fromRgb(20, 40 + int(saat % 200), 160);
                QPointF vorEin = l.vorher, vorKette = l.vorher;
                double a0 = 0;
                for (size_t b = 0; b < l.bloecke.size(); ++b) {
                    const std::vector<double> y = werte(l, *aufbau, l.bloecke[b], saat + unsigned(b));
                    Zugblock z;
                    z.start = l.start;
                    z.h = l.h;
                    z.a0 = a0;
                    z.y = y;
                    z.maxSchrittX = l.maxX;
                    z.maxSchrittY = l.maxY;
                    z.versatz = l.versatz;
                    z.ohneLinie = b == 0 ? l.ohneLinie : 0;
                    einPass.canvas.zugblock(z, vorEin, farbe);
                    kette.canvas.Canvas::zugblock(z, vorKette, farbe);
                    ASSERT_TRUE(gleicherPunkt(vorEin, vorKette)) << l.name << ", " << aufbau->name << ", block " << b;
                    a0 += double(l.bloecke[b]);
                }
                ASSERT_TRUE(einPass.canvas.bild() == kette.canvas.bild())
                    << l.name << ", " << aufbau->name << "\n" << unterschiede(einPass.canvas.bild(), kette.canvas.bild());
                gemalt = gemalt || kette.canvas.bild() != leer;
                saat += 10;
            }
        }
    }
    zugblockSpurenErlauben(8);
    EXPECT_TRUE(gemalt);
}

TEST(BildCanvasPixel, LinieImBildMaltAnfangAberNichtEnde)
{
    // Independent of the model: a line with both rounded ends inside the
    // picture paints one pixel per step of its longer axis, its start, and
    // never its end.
    BildCanvas c(QSize(64, 48));
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> rx(0, 63.49), ry(0, 47.49);
    for (int i = 0; i < 400; ++i) {
        const QPointF a(rx(zufall), ry(zufall));
        const QPointF b = i % 3 ? QPointF(rx(zufall), ry(zufall))
                                : a + QPointF(std::round(rx(zufall)) / 16 - 2, std::round(ry(zufall)) / 16 - 1.5);
        if (b.x() < 0 || b.y() < 0 || b.x() >= 63.5 || b.y() >= 47.5)
            continue;
        const QPoint pa(int(std::lround(a.x())), int(std::lround(a.y())));
        const QPoint pb(int(std::lround(b.x())), int(std::lround(b.y())));
        c.loeschen();
        c.linie(a, b, Qt::black);
        int gemalt = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                gemalt += c.bild().pixel(x, y) != qRgb(255, 255, 255);
        const int schritte = std::max(std::abs(pb.x() - pa.x()), std::abs(pb.y() - pa.y()));
        EXPECT_EQ(gemalt, schritte) << a.x() << "," << a.y() << " -> " << b.x() << "," << b.y();
        if (schritte > 0) {
            EXPECT_EQ(c.bild().pixel(pa), qRgb(0, 0, 0));
            EXPECT_EQ(c.bild().pixel(pb), qRgb(255, 255, 255));
        }
    }
}

TEST(BildCanvasPixel, GeteiltesBildBleibtUnveraendert)
{
    // A copy of the picture taken before drawing is not drawn into.
    BildCanvas c(QSize(30, 20));
    c.massstabSetzen(Massstab{0, 0, 15, 10});
    const QImage vorher = c.bild();
    c.linie({1, 1}, {12, 8}, Qt::black);
    c.punkt({3, 7}, Qt::black);
    EXPECT_EQ(vorher.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(vorher.pixel(6, 14), qRgb(255, 255, 255));
    EXPECT_EQ(c.bild().pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(c.bild().pixel(6, 14), qRgb(0, 0, 0));
}

TEST(BildCanvasPixel, AenderungWirdEinmalProRundeGemeldet)
{
    BildCanvas c(QSize(40, 30));
    int meldungen = 0;
    QObject::connect(&c, &BildCanvas::geaendert, [&] { ++meldungen; });
    QCoreApplication::processEvents();
    meldungen = 0;

    for (int i = 0; i < 200; ++i)
        c.linie({0, double(i % 30)}, {39, double(29 - i % 30)}, Qt::black);
    c.punkt({3, 3}, Qt::red);
    c.rechteck({1, 1}, {8, 8}, Qt::blue, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 1);

    // Every later turn with drawing is reported again; one without is not.
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 1);
    c.punkt({5, 5}, Qt::red);
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 2);
    c.loeschen();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 3);

    // A canvas that goes away with a report pending does not report.
    {
        BildCanvas weg(QSize(5, 5));
        QObject::connect(&weg, &BildCanvas::geaendert, [&] { ++meldungen; });
        weg.punkt({1, 1}, Qt::black);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 3);
}
