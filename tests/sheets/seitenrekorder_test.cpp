// The page recorder of printouts: every call of a canvas made on it reaches
// the page beneath as it was made, the page answers what is asked of it, and
// the kept calls played on another page make the same calls there, even
// where the values they were lent have changed since.
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

using namespace kx;

namespace {

// A canvas that writes down every call it gets, its name and its arguments
// as text, and answers every question otherwise than Canvas does.
class Rekorderprotokoll : public Canvas {
public:
    // One entry per call in call order, written as name(arg; arg; ...) by notiere.
    QStringList aufrufe;

    // The base keeps the scale so that massstab() answers from it; only then is the call noted.
    void massstabSetzen(const Massstab& m) override
    {
        Canvas::massstabSetzen(m);
        notiere("massstabSetzen", m.links, m.oben, m.rechts, m.unten);
    }
    // The base applies its own rule to the width first; a width below 1 is not taken, as
    // DieSeiteBeantwortetDieFragen shows.
    void strichbreiteSetzen(int breite) override
    {
        Canvas::strichbreiteSetzen(breite);
        notiere("strichbreiteSetzen", breite);
    }
    void hintergrundfarbeSetzen(const QColor& c) override
    {
        Canvas::hintergrundfarbeSetzen(c);
        notiere("hintergrundfarbeSetzen", c);
    }
    void linie(QPointF von, QPointF bis, const QColor& c) override { notiere("linie", von, bis, c); }
    void linien(std::span<const QLineF> strecken, const QColor& c) override { notiere("linien", strecken, c); }
    void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                     const QColor& c) override
    {
        notiere("streckenzug", punkte, verbunden, c);
    }
    // vorher is noted as it came in, then moved to (x + 1, 7), so a caller can tell whether its
    // point came back from this page: (2, 3) comes back as (3, 7).
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override
    {
        notiere("zugblock", z.start, z.h, z.a0, z.y, z.maxSchrittX, z.maxSchrittY, z.versatz, int(z.ohneLinie),
                vorher, c);
        vorher = QPointF(vorher.x() + 1, 7);
    }
    void punkt(QPointF p, const QColor& c) override { notiere("punkt", p, c); }
    void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) override
    {
        notiere("rechteck", a, b, c, gefuellt);
    }
    void kastenreihe(std::span<const Kasten> kaesten) override { notiere("kastenreihe", kaesten); }
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override { notiere("pixelbild", a, b, bild); }
    void vierecke(std::span<const Viereckflaeche> v) override { notiere("vierecke", v); }
    void kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung) override
    {
        notiere("kreis", m, radius, c, fuellung);
    }
    // Converted to a span so that an area prints like every other point list.
    void flaeche(const QVector<QPointF>& punkte, const QColor& c) override
    {
        notiere("flaeche", std::span<const QPointF>(punkte.constData(), size_t(punkte.size())), c);
    }
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override
    {
        notiere("bogen", m, rx, ry, von, bis, c);
    }
    bool punktmusterSetzen(double punkt) override
    {
        notiere("punktmusterSetzen", punkt);
        return true;
    }
    void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) override
    {
        notiere("text", pos, s, f, c);
    }
    void loeschen() override { notiere("loeschen"); }
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override { notiere("loeschenUndFuellen", a, b, c); }

    // A recorder that answered these questions itself instead of asking its page would fail the
    // comparisons in DieSeiteBeantwortetDieFragen.
    QPointF pixelJeEinheit() const override { return {3, -2}; }
    std::optional<QSize> bildpixel() const override { return QSize(37, 19); }
    double aufloesung() const override { return 211; }
    bool nurDasBildZaehlt() const override { return true; }
    // Both ends are rounded to whole pixels, so (1, 2) to (3, 4) gives the line from (1, 2) to (3,
    // 4).
    std::optional<QLine> linienpixel(QPointF von, QPointF bis) const override
    {
        return QLine(von.toPoint(), bis.toPoint());
    }
    // The colour carries the asked point, so an answer for another point would differ: (5, 6)
    // gives red 5, green 6, blue 9.
    std::optional<QColor> pixelLesen(QPointF p) const override { return QColor(int(p.x()), int(p.y()), 9); }
    double seiteBreiteCm() const override { return 14.8; }
    double seiteHoeheCm() const override { return 10.5; }

    // The names of the calls, in order.
    QStringList namen() const
    {
        // Keeps everything before the first '(' of each entry, so "linie(0.5 1; ...)" gives
        // "linie".
        QStringList n;
        for (const QString& a : aufrufe)
            n << a.section(QLatin1Char('('), 0, 0);
        return n;
    }

private:
    // The fold expression formats the arguments left to right with the wert overload of each type.
    // For example, notiere("punkt", QPointF(4, 4.5), QColor(11, 12, 13)) writes punkt(4 4.5;
    // #ff0b0c0d).
    template <class... T>
    void notiere(const char* name, const T&... werte)
    {
        QStringList teile;
        (teile.append(wert(werte)), ...);
        aufrufe << QString::fromLatin1(name) + QLatin1Char('(') + teile.join(QStringLiteral("; ")) + QLatin1Char(')');
    }

    // 17 significant digits give each double a distinct text, so values that differ only in the
    // last bit do not compare equal.
    static QString wert(double x) { return QString::number(x, 'g', 17); }
    static QString wert(int x) { return QString::number(x); }
    static QString wert(bool x) { return x ? QStringLiteral("ja") : QStringLiteral("nein"); }
    static QString wert(unsigned char x) { return QString::number(x); }
    // Hexadecimal without leading zeros, so a fully transparent black pixel prints as 0.
    static QString wert(QRgb x) { return QString::number(x, 16); }
    static QString wert(QPointF p) { return wert(p.x()) + QLatin1Char(' ') + wert(p.y()); }
    static QString wert(const QLineF& l) { return wert(l.p1()) + QStringLiteral(" - ") + wert(l.p2()); }
    // Alpha is included, so the half-transparent fill given to kreis differs from an opaque one.
    static QString wert(const QColor& c) { return c.name(QColor::HexArgb); }
    // An absent fill prints as "keine", which is distinct from any colour.
    static QString wert(const std::optional<QColor>& c) { return c ? wert(*c) : QStringLiteral("keine"); }
    static QString wert(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
    // Name, size, then the three flags run together; the page's font ends in "12 janeinja".
    static QString wert(const Schrift& f)
    {
        return f.name + QLatin1Char(' ') + wert(f.groesse) + QLatin1Char(' ') + wert(f.fett) + wert(f.kursiv) +
               wert(f.unterstrichen);
    }
    static QString wert(const Kasten& k) { return wert(k.a) + QLatin1Char(' ') + wert(k.b) + QLatin1Char(' ') + wert(k.farbe); }
    static QString wert(const Viereckflaeche& v)
    {
        return wert(std::span<const QPointF>(v.ecken)) + QLatin1Char(' ') + wert(v.flaeche) + QLatin1Char(' ') +
               wert(v.kante) + QLatin1Char(' ') + wert(v.fuellen);
    }
    // Every pixel goes into the text after conversion to ARGB32, so a picture that still pointed
    // at the borrowed pixels after they were overwritten would print differently. The page's 2 by
    // 2 picture gives "2x2 ff112233,0,80ffffff,ff000000".
    static QString wert(const QImage& b)
    {
        QStringList p;
        const QImage argb = b.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                p << wert(argb.pixel(x, y));
        return QStringLiteral("%1x%2 ").arg(b.width()).arg(b.height()) + p.join(QLatin1Char(','));
    }
    // Each element prints with its own overload, inside brackets and separated by ", ".
    template <class T>
    static QString wert(std::span<T> s)
    {
        QStringList l;
        for (const auto& e : s)
            l << wert(e);
        return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
};

// What a page lends to the calls it makes: the caller may change it as soon
// as a call returns.
struct Rekorderleihgaben {
    // Each container is handed to one call of the page, by span, by reference or as a picture over
    // its memory. ueberschreiben later changes all of them, so a replay that still read them would
    // write other text.
    std::vector<QLineF> linien{{1, 2, 3, 4}, {3, 4, -5, 6.5}};
    std::vector<QPointF> punkte{{0, 0}, {1, 1}, {2, 0.5}};
    std::vector<unsigned char> verbunden{0, 1, 0};
    std::vector<double> y{0.25, -1, 3};
    std::vector<Kasten> kaesten{{{1, 1}, {2, 2}, 0xff102030}, {{2, 1}, {3, 2.5}, 0xff405060}};
    std::vector<Viereckflaeche> vierecke{{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 0xff00ff00, 0xff0000ff, true},
                                         {{{{2, 2}, {3, 2}, {3, 4}, {2, 3}}}, 0xffff0000, 0xff000000, false}};
    // Four pixels for the 2 by 2 picture, in row order.
    std::vector<quint32> pixel{0xff112233, 0x00000000, 0x80ffffff, 0xff000000};
    QVector<QPointF> flaeche{{5, 5}, {6, 5}, {5.5, 7}};
    QString text = QStringLiteral("f(x) = x²");

    // A picture over the pixels above, which it does not own.
    QImage bild() const { return QImage(reinterpret_cast<const uchar*>(pixel.data()), 2, 2, QImage::Format_ARGB32); }

    // fill keeps each size, so only the contents change. The new values differ from every original
    // one, so each overwritten item prints differently.
    void ueberschreiben()
    {
        std::fill(linien.begin(), linien.end(), QLineF(-9, -9, -9, -9));
        std::fill(punkte.begin(), punkte.end(), QPointF(-9, -9));
        std::fill(verbunden.begin(), verbunden.end(), 1);
        std::fill(y.begin(), y.end(), -9);
        std::fill(kaesten.begin(), kaesten.end(), Kasten{{-9, -9}, {-9, -9}, 0});
        std::fill(vierecke.begin(), vierecke.end(), Viereckflaeche{});
        std::fill(pixel.begin(), pixel.end(), 0xffabcdef);
        flaeche.fill(QPointF(-9, -9));
        text.fill(QLatin1Char('-'));
    }
};

// name is what the canvas's log must show for this call; machen makes the call on any canvas, with
// the borrowed values.
struct Rekorderaufruf {
    const char* name;
    std::function<void(Canvas&, Rekorderleihgaben&)> machen;
};

// A page that makes every call of a canvas that draws or sets how the
// drawing goes, once each, in an order no renderer keeps to.
const std::vector<Rekorderaufruf>& rekorderseite()
{
    // Built once on first use and shared by both tests. A call added here shows in the logs only
    // if Rekorderprotokoll notes it.
    static const std::vector<Rekorderaufruf> s = {
        {"massstabSetzen", [](Canvas& c, Rekorderleihgaben&) { c.massstabSetzen({-2, 3, 5, -4}); }},
        {"strichbreiteSetzen", [](Canvas& c, Rekorderleihgaben&) { c.strichbreiteSetzen(3); }},
        {"hintergrundfarbeSetzen", [](Canvas& c, Rekorderleihgaben&) { c.hintergrundfarbeSetzen(QColor(10, 20, 30)); }},
        {"loeschen", [](Canvas& c, Rekorderleihgaben&) { c.loeschen(); }},
        {"linie", [](Canvas& c, Rekorderleihgaben&) { c.linie({0.5, 1}, {2, -3}, QColor(1, 2, 3)); }},
        {"linien", [](Canvas& c, Rekorderleihgaben& l) { c.linien(l.linien, QColor(4, 5, 6)); }},
        {"punktmusterSetzen", [](Canvas& c, Rekorderleihgaben&) { c.punktmusterSetzen(0.25); }},
        {"streckenzug", [](Canvas& c, Rekorderleihgaben& l) { c.streckenzug(l.punkte, l.verbunden, QColor(7, 8, 9)); }},
        {"zugblock",
         [](Canvas& c, Rekorderleihgaben& l) {
             // The block's y values are borrowed from l.y and its previous point is local, so the
             // point the page hands back is dropped here.
             Zugblock z;
             z.start = -8;
             z.h = 0.125;
             z.a0 = 2;
             z.y = l.y;
             z.maxSchrittX = 4;
             z.maxSchrittY = 300;
             z.versatz = 0.5;
             z.ohneLinie = 1;
             QPointF vorher(1.5, -2.5);
             c.zugblock(z, vorher, QColor(0, 0, 200));
         }},
        {"punkt", [](Canvas& c, Rekorderleihgaben&) { c.punkt({4, 4.5}, QColor(11, 12, 13)); }},
        {"rechteck", [](Canvas& c, Rekorderleihgaben&) { c.rechteck({1, 2}, {3, 5}, QColor(14, 15, 16), true); }},
        {"kastenreihe", [](Canvas& c, Rekorderleihgaben& l) { c.kastenreihe(l.kaesten); }},
        {"pixelbild", [](Canvas& c, Rekorderleihgaben& l) { c.pixelbild({0, 0}, {2, 2}, l.bild()); }},
        {"vierecke", [](Canvas& c, Rekorderleihgaben& l) { c.vierecke(l.vierecke); }},
        {"kreis", [](Canvas& c, Rekorderleihgaben&) { c.kreis({1, 1}, 2.5, QColor(17, 18, 19), QColor(20, 21, 22, 128)); }},
        {"flaeche", [](Canvas& c, Rekorderleihgaben& l) { c.flaeche(l.flaeche, QColor(23, 24, 25)); }},
        {"bogen", [](Canvas& c, Rekorderleihgaben&) { c.bogen({2, 2}, 1.5, 0.75, 0.5, 4, QColor(26, 27, 28)); }},
        {"text",
         [](Canvas& c, Rekorderleihgaben& l) {
             // The text is borrowed and later overwritten; the font sets two of its three flags.
             c.text({3, 3}, l.text, Schrift{QStringLiteral("Courier New"), 12, true, false, true}, QColor(29, 30, 31));
         }},
        {"loeschenUndFuellen", [](Canvas& c, Rekorderleihgaben&) { c.loeschenUndFuellen({0, 0}, {6, 6}, QColor(32, 33, 34)); }},
    };
    return s;
}

// Makes the table's calls on c in table order.
void rekorderseiteZeichnen(Canvas& c, Rekorderleihgaben& l)
{
    for (const Rekorderaufruf& a : rekorderseite())
        a.machen(c, l);
}

TEST(Seitenrekorder, JederAufrufKommtAufDieSeiteUndWiederholtSichAufDenKopien)
{
    // The expected names come from the table itself, so the check needs no second list.
    QStringList namen;
    for (const Rekorderaufruf& a : rekorderseite())
        namen << QString::fromLatin1(a.name);
    Rekorderleihgaben leihgaben;
    Rekorderprotokoll direkt;
    // Drawing straight onto a log gives the reference that every other log must equal.
    rekorderseiteZeichnen(direkt, leihgaben);
    // The page makes each call once, as its table says.
    ASSERT_EQ(direkt.namen(), namen);

    // Collects one kept call per drawing call; each entry is later called with a canvas to make
    // that call again.
    Seitenaufnahme aufnahme;
    {
        // After the move the recorder owns the log below. The raw pointer reads it while the
        // recorder lives, and the block ends both before any replay.
        auto seite = std::make_unique<Rekorderprotokoll>();
        const Rekorderprotokoll* unten = seite.get();
        Seitenrekorder rekorder(std::move(seite), aufnahme);
        rekorderseiteZeichnen(rekorder, leihgaben);
        // Passing through changes nothing: the page gets the same calls with the same arguments.
        EXPECT_EQ(unten->aufrufe, direkt.aufrufe);
    }
    // One kept entry per call of the table.
    EXPECT_EQ(aufnahme.size(), size_t(namen.size()));
    // From here on the borrowed values differ, so the replays only match if the kept calls hold
    // their own values.
    leihgaben.ueberschreiben();
    // Two copies after the first: each gets the same calls.
    for (int kopie = 2; kopie <= 3; ++kopie) {
        SCOPED_TRACE(kopie);
        // A fresh log per copy; two replays show that a replay neither uses up nor changes the
        // kept calls.
        Rekorderprotokoll wieder;
        for (const auto& aufruf : aufnahme)
            aufruf(wieder);
        EXPECT_EQ(wieder.aufrufe, direkt.aufrufe);
    }
}

TEST(Seitenrekorder, DieSeiteBeantwortetDieFragen)
{
    auto seite = std::make_unique<Rekorderprotokoll>();
    const Rekorderprotokoll* unten = seite.get();
    Seitenaufnahme aufnahme;
    Seitenrekorder rekorder(std::move(seite), aufnahme);

    // Each answer must equal the page's, and the page's answers differ from Canvas's own, so
    // equality shows where they came from.
    EXPECT_EQ(rekorder.pixelJeEinheit(), unten->pixelJeEinheit());
    EXPECT_EQ(rekorder.bildpixel(), unten->bildpixel());
    EXPECT_EQ(rekorder.aufloesung(), unten->aufloesung());
    EXPECT_EQ(rekorder.nurDasBildZaehlt(), unten->nurDasBildZaehlt());
    EXPECT_EQ(rekorder.linienpixel({1, 2}, {3, 4}), unten->linienpixel({1, 2}, {3, 4}));
    EXPECT_EQ(rekorder.pixelLesen({5, 6}), unten->pixelLesen({5, 6}));
    EXPECT_EQ(rekorder.seiteBreiteCm(), unten->seiteBreiteCm());
    EXPECT_EQ(rekorder.seiteHoeheCm(), unten->seiteHoeheCm());
    EXPECT_EQ(rekorder.punktmusterSetzen(0.5), true);

    // The curve block's last point comes from the page.
    const std::vector<double> y{1, 2};
    Zugblock z;
    z.y = y;
    QPointF vorher(2, 3);
    // The block goes to the page, which moves vorher from (2, 3) to (3, 7), and the recorder
    // passes that back.
    rekorder.zugblock(z, vorher, Qt::black);
    EXPECT_EQ(vorher, QPointF(3, 7));

    // Scale, line width and background as the page keeps them: a scale
    // without extent and a width below 1 are not taken.
    const Massstab m{-2, 3, 5, -4};
    rekorder.massstabSetzen(m);
    // Left equals right and top equals bottom, so this scale has no extent and m stays.
    rekorder.massstabSetzen({1, 1, 1, 1});
    rekorder.strichbreiteSetzen(0);
    rekorder.hintergrundfarbeSetzen(QColor(1, 2, 3));
    EXPECT_EQ(rekorder.massstab(), m);
    // The page under the recorder holds the same scale, so the setting reached both.
    EXPECT_EQ(unten->massstab(), m);
    EXPECT_EQ(rekorder.strichbreite(), 1);
    EXPECT_EQ(rekorder.hintergrundfarbe(), QColor(1, 2, 3));
}

} // namespace
