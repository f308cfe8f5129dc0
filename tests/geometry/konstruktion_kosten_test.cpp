// What a board costs each output: the picture, the printer (the painter's
// calls and the PDF's bytes), the SVG and the TeX text. Every element kind at
// the extreme values its reader takes costs at most what the same kind costs
// where the board shows it whole, since the page and the picture show no more.
#include "geometry/Konstruktion.h"

#include "common/Cp1252.h"
#include "render/Canvas.h"
#include "druckzaehler.h"
#include "testhilfe.h"
#include "../../fuzz/konstruktion_pruefung.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace kx;

namespace {

// A picture of the board that counts what its drawing hands over: lines,
// arcs, circles, boxes and the characters of its texts.
class Bildzaehler : public BildCanvas {
public:
    Bildzaehler() : BildCanvas(QSize(467, 467)) { massstabSetzen(Massstab{0, 20, 20, 0}); }
    long long aufrufe = 0;
    long long strecken = 0;

    void linie(QPointF a, QPointF b, const QColor& c) override
    {
        ++aufrufe;
        ++strecken;
        BildCanvas::linie(a, b, c);
    }
    void linien(std::span<const QLineF> l, const QColor& c) override
    {
        ++aufrufe;
        strecken += qsizetype(l.size());
        BildCanvas::linien(l, c);
    }
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::bogen(m, rx, ry, von, bis, c);
    }
    void kreis(QPointF m, double r, const QColor& c, std::optional<QColor> f) override
    {
        ++aufrufe;
        BildCanvas::kreis(m, r, c, f);
    }
    void rechteck(QPointF a, QPointF b, const QColor& c, bool g) override
    {
        ++aufrufe;
        BildCanvas::rechteck(a, b, c, g);
    }
};

// What one board costs each output.
struct Kosten {
    long long bildAufrufe = 0;
    long long bildStrecken = 0;
    long long druckAufrufe = 0; // painter calls and pen changes
    long long druckZeichen = 0; // characters laid out on the page
    long long pdf = 0;
    long long svg = 0;
    long long tex = 0;
};

Kosten kostenVon(const Konstruktion& k)
{
    Kosten r;
    Zeichenvorgaben v;
    Bildzaehler bild;
    v.punktLaenge = 2.0 * 20.0 / bild.groesse().width();
    Stift s;
    elementeZeichnen(k, bild, 1, k.elementAnzahl, v, s);
    r.bildAufrufe = bild.aufrufe;
    r.bildStrecken = bild.strecken;

    kxtest::Druckzaehler seite;
    {
        QPainter maler(&seite);
        DruckerCanvas drucker(&maler, seite.seite());
        konstruktionDrucken(k, drucker, v);
    }
    r.druckAufrufe = seite.linien + seite.zuege + seite.punkte + seite.sonstige + seite.stifte;
    r.druckZeichen = seite.zeichen;
    r.pdf = kxfuzz::konstruktionAlsPdf(k, v).size();
    Textsenke svg;
    konstruktionSvg(k, 37.8, "6 1", v, svg);
    r.svg = qsizetype(svg.text().size());
    r.tex = konstruktionTex(k).size();
    return r;
}

// A board of n figures of one kind, as its file holds them, read as
// "L&aden" reads it.
Konstruktion gelesen(int n, const std::function<void(Konstruktion&)>& figur)
{
    Konstruktion k;
    for (int i = 0; i < n; ++i)
        figur(k);
    Konstruktion wieder;
    EXPECT_TRUE(konstruktionsdateiLesen(splitLines(konstruktionsdateiText(k)), wieder));
    return wieder;
}

std::vector<Elementzelle> zellen(std::initializer_list<double> werte)
{
    std::vector<Elementzelle> z;
    for (const double w : werte)
        z.push_back(Elementzelle::doppelt(w));
    return z;
}

std::function<void(Konstruktion&)> figur(int art, std::initializer_list<double> werte, Stift stift,
                                         double feld10 = std::nan(""))
{
    const std::vector<Elementzelle> z = zellen(werte);
    return [=](Konstruktion& k) {
        const int i = k.figurAnhaengen(art, z, stift);
        if (!std::isnan(feld10))
            k.setzen(i, 10, Elementzelle::doppelt(feld10));
    };
}

std::function<void(Konstruktion&)> texZeile(double x, double y, int laenge)
{
    return [=](Konstruktion& k) {
        const int i = k.neuesElement();
        k.setzen(i, 1, Elementzelle::ganz(Textelement));
        k.setzen(i, 2, Elementzelle::doppelt(x));
        k.setzen(i, 3, Elementzelle::doppelt(y));
        k.setzen(i, 10, Elementzelle::alsText(QString(laenge, QLatin1Char('x'))));
    };
}

std::function<void(Konstruktion&)> zeichen(double x, double y, double groesse)
{
    return [=](Konstruktion& k) {
        const int i = k.neuesElement();
        k.setzen(i, 1, Elementzelle::ganz(Textelement));
        k.setzen(i, 2, Elementzelle::doppelt(x));
        k.setzen(i, 3, Elementzelle::doppelt(y));
        k.setzen(i, 4, Elementzelle::ganz('W'));
        k.setzen(i, 5, Elementzelle::doppelt(groesse));
        k.setzen(i, 10, Elementzelle::ganz(0));
    };
}

constexpr double gross = 1e9; // the largest number a field of the file holds

} // namespace

// Each element kind at its reader's extreme values (radii, angles,
// coordinates, text lengths, font sizes, wide and dotted pens), a board of
// 40 of them against a board of 40 of the same kind drawn where the board
// shows it whole: no output costs more than twice the ordinary one and a
// little. Over many turns an arc is brought to one; a dotted figure prints
// as its outline with a dot pattern; a text line lays out only what reaches
// the page.
TEST(KonstruktionKosten, JedeFigurKostetWasSieZeigt)
{
    const Stift punktiert{0, 1, 2}, breit{0, 999, 2}, durchgezogen{0, 1, 0};
    struct Fall {
        const char* name;
        std::function<void(Konstruktion&)> extrem;
        std::function<void(Konstruktion&)> gewoehnlich;
        long long text = 0; // the characters the SVG and TeX texts hold in full
    };
    const Fall faelle[] = {
        {"Kreis, Radius 1E9", figur(Kreis, {10, 10, gross}, punktiert), figur(Kreis, {10, 10, 9}, punktiert)},
        {"Kreis, breiter Stift", figur(Kreis, {10, 10, gross}, breit), figur(Kreis, {10, 10, 9}, breit)},
        {"Kreis, Mitte fern", figur(Kreis, {gross, -gross, gross}, punktiert), figur(Kreis, {10, 10, 9}, punktiert)},
        {"Bogen bis 1E9", figur(Bogen, {10, 10, 5, 0, gross}, punktiert), figur(Bogen, {10, 10, 5, 0, 6.28}, punktiert)},
        {"Bogen von -1E9", figur(Bogen, {10, 10, 5, -gross, 1}, durchgezogen),
         figur(Bogen, {10, 10, 5, 0, 6.28}, durchgezogen)},
        {"Bogen, 400 rad", figur(Bogen, {10, 10, 5, 0, 400}, punktiert), figur(Bogen, {10, 10, 5, 0, 6.28}, punktiert)},
        {"Bogen, Radius 1E9", figur(Bogen, {10, 10 - gross, gross, 1.5, 1.6}, punktiert),
         figur(Bogen, {10, 10, 9, 0, 6.28}, punktiert)},
        {"Strecke", figur(Streckenelement, {-gross, -gross, gross, gross}, punktiert),
         figur(Streckenelement, {0, 0, 20, 20}, punktiert)},
        {"Freihand", figur(Freihand, {-gross, 10, gross, 10}, punktiert), figur(Freihand, {0, 10, 20, 10}, punktiert)},
        {"Rechteck", figur(Rechteck, {-gross, -gross, gross, gross}, punktiert),
         figur(Rechteck, {0, 0, 20, 20}, punktiert)},
        {"Winkel", figur(Winkelelement, {10, 10, gross, 10, -gross}, punktiert, gross),
         figur(Winkelelement, {10, 10, 20, 10, 0}, punktiert, 20)},
        {"Radierquadrat", figur(Radierquadrat, {gross, gross}, durchgezogen),
         figur(Radierquadrat, {10, 10}, durchgezogen)},
        {"TeX-Zeile", texZeile(1, 10, 32767), texZeile(1, 10, 200), 40 * 32767},
        {"TeX-Zeile fern", texZeile(-gross, gross, 32767), texZeile(1, 10, 200), 40 * 32767},
        {"Zeichen", zeichen(1, 10, 14000), zeichen(1, 10, 14000)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kosten e = kostenVon(gelesen(40, f.extrem));
        const Kosten g = kostenVon(gelesen(40, f.gewoehnlich));
        EXPECT_LE(e.bildAufrufe, 2 * g.bildAufrufe + 10);
        EXPECT_LE(e.bildStrecken, 2 * g.bildStrecken + 100);
        EXPECT_LE(e.druckAufrufe, 2 * g.druckAufrufe + 10);
        EXPECT_LE(e.druckZeichen, 2 * g.druckZeichen + 10);
        EXPECT_LE(e.pdf, 2 * g.pdf + 2000);
        EXPECT_LE(e.svg, 2 * g.svg + 2000 + f.text);
        EXPECT_LE(e.tex, 2 * g.tex + 2000 + f.text);
    }
}

// On paper a dotted figure costs what the solid one does: each figure is one
// outline with a dot pattern, not a path for each of its dots, and a figure
// partly off the page hands over only its part on the page.
TEST(KonstruktionKosten, GepunktetGedrucktWieDurchgezogen)
{
    const Stift punktiert{0, 1, 2}, durchgezogen{0, 1, 0};
    struct Fall {
        const char* name;
        std::function<void(Konstruktion&)> gepunktet;
        std::function<void(Konstruktion&)> solide;
    };
    const Fall faelle[] = {
        {"Kreis", figur(Kreis, {10, 10, 9}, punktiert), figur(Kreis, {10, 10, 9}, durchgezogen)},
        {"Kreis halb auf der Seite", figur(Kreis, {0, 10, 9}, punktiert), figur(Kreis, {0, 10, 9}, durchgezogen)},
        {"Bogen", figur(Bogen, {10, 10, 5, 1, 5}, punktiert), figur(Bogen, {10, 10, 5, 1, 5}, durchgezogen)},
        {"Strecke", figur(Streckenelement, {0, 0, 20, 20}, punktiert), figur(Streckenelement, {0, 0, 20, 20}, durchgezogen)},
        {"Rechteck", figur(Rechteck, {1, 1, 19, 19}, punktiert), figur(Rechteck, {1, 1, 19, 19}, durchgezogen)},
        {"Winkel", figur(Winkelelement, {10, 10, 20, 10, 0}, punktiert, 20),
         figur(Winkelelement, {10, 10, 20, 10, 0}, durchgezogen, 20)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kosten p = kostenVon(gelesen(200, f.gepunktet));
        const Kosten s = kostenVon(gelesen(200, f.solide));
        // A pen change for each figure's pattern, a path for each side.
        EXPECT_LE(p.druckAufrufe, 4 * s.druckAufrufe + 10);
        EXPECT_LE(p.pdf, 2 * s.pdf + 2000);
    }
}

// A printer page that makes no dots itself: the board makes them, one line
// each, as it does for the picture.
class SeiteOhneMuster : public DruckerCanvas {
public:
    using DruckerCanvas::DruckerCanvas;
    bool punktmusterSetzen(double) override { return false; }
};

// The printed dots lie where the board's own dots lie: a dotted circle, arc,
// segment, angle and box printed on a page of 12 cm by 12 cm at 150 dots per
// inch with the printer's dot pattern and with the board's dots differ in
// few of their inked dots. The pens are wider than one dot: a painter draws
// a one-dot line on a picture by a quicker rule that measures a diagonal's
// dots along its longer axis (a PDF holds the pattern as it is).
TEST(KonstruktionKosten, GedruckteDotsWieDieDesBretts)
{
    const auto gedruckt = [](const Konstruktion& k, bool muster) {
        QImage seite(709, 709, QImage::Format_RGB32);
        seite.setDotsPerMeterX(5906);
        seite.setDotsPerMeterY(5906);
        seite.fill(Qt::white);
        QPainter maler(&seite);
        if (muster) {
            DruckerCanvas drucker(&maler, QRectF(0, 0, 709, 709));
            konstruktionDrucken(k, drucker, {});
        } else {
            SeiteOhneMuster drucker(&maler, QRectF(0, 0, 709, 709));
            konstruktionDrucken(k, drucker, {});
        }
        maler.end();
        return seite;
    };
    for (const int breite : {3, 5}) {
        const Stift punktiert{0, breite, 2};
        const std::pair<const char*, std::function<void(Konstruktion&)>> faelle[] = {
            {"Kreis", figur(Kreis, {6, 14, 3}, punktiert)},
            {"Kreis ueber den Rand", figur(Kreis, {1, 14, 3}, punktiert)},
            {"Bogen", figur(Bogen, {6, 14, 3, 1, 4}, punktiert)},
            {"Bogen ueber null", figur(Bogen, {6, 14, 3, 5, 1}, punktiert)},
            {"Strecke", figur(Streckenelement, {1, 9, 11, 19}, punktiert)},
            {"Strecke ueber den Rand", figur(Streckenelement, {-3, 12, 11, 19}, punktiert)},
            {"Winkel", figur(Winkelelement, {6, 14, 11, 14, 6}, punktiert, 19)},
            {"Rechteck", figur(Rechteck, {2, 10, 10, 18}, punktiert)},
        };
        for (const auto& [name, f] : faelle) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(breite);
            Konstruktion k;
            f(k);
            k.schritt = k.elementAnzahl;
            const QImage a = gedruckt(k, true), b = gedruckt(k, false);

            long long tinteA = 0, tinteB = 0, anders = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const bool ta = a.pixel(x, y) != qRgb(255, 255, 255), tb = b.pixel(x, y) != qRgb(255, 255, 255);
                    tinteA += ta;
                    tinteB += tb;
                    anders += ta != tb;
                }
            ASSERT_GT(tinteB, 100);
            EXPECT_LT(anders, tinteB / 5);
            EXPECT_NEAR(double(tinteA), double(tinteB), tinteB * 0.1);
        }
    }
}
