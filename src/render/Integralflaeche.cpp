#include "render/Integralflaeche.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "render/Kurve.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QPolygonF>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace kx {

namespace {

int sgn(double v) { return (v > 0) - (v < 0); }

// The grid of one target: pixels (F = 1) or printer units (F = 15), cut down
// to whole units or exact (SVG).
struct Raster {
    double F = 1;
    bool exakt = false;
    double s = 1, ox = 0, oy = 0;

    double spalte(double x) const { return ganz(F * (30 * x / s + 380)) + F * 30 * ox; }
    double spalteGerundet(double x) const { return ganz(F * (30 * x / s + 380) + 0.5) + F * 30 * ox; }
    double zeile(double v) const { return ganz(F * (240 - 30 * v / s)) - F * 30 * oy; }
    double zeileGerundet(double v) const { return ganz(F * (240 - 30 * v / s) + 0.5) - F * 30 * oy; }
    double achse() const { return F * (240 - 30 * oy); }
    double breite(double h) const { return ganz(F * 30 * h / s); }
    // A row moved one unit toward the axis; a row at the axis one unit off
    // it on the side of v.
    double einruecken(double y, double v) const
    {
        if (exakt)
            return y;
        const double A = achse();
        return std::fabs(y - A) > F ? y + F * sgn(v) : A - F * sgn(v);
    }

private:
    double ganz(double v) const { return exakt ? v : std::floor(v); }
};

// Where the strips go. sicht is the part of the target's plane that can
// show anything; a strip that lies wholly outside it is neither painted nor
// written, so that an area reaching far beyond the sheet costs what its
// visible part costs.
class Flaechenausgabe {
public:
    explicit Flaechenausgabe(const QRectF& sicht) : sicht_(sicht) {}
    virtual ~Flaechenausgabe() = default;
    virtual void trapez(QPointF tl, QPointF tr, QPointF bl, QPointF br) = 0;
    virtual void rechteck(double links, double oben, double rechts, double unten) = 0;
    // A strip left out (a term is not defined at one of its ends, or it
    // cannot show): the strips after it are not joined to those before.
    virtual void luecke() {}
    // The part of the target's plane that can show anything.
    const QRectF& sicht() const { return sicht_; }

protected:
    // False when the box around the points lies wholly outside the visible
    // part (points that are not numbers leave the decision to the drawing).
    bool reichtHinein(std::initializer_list<QPointF> punkte) const
    {
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (const QPointF& p : punkte) {
            x0 = std::fmin(x0, p.x()), x1 = std::fmax(x1, p.x());
            y0 = std::fmin(y0, p.y()), y1 = std::fmax(y1, p.y());
        }
        return !(x1 < sicht_.left() || x0 > sicht_.right() || y1 < sicht_.top() || y0 > sicht_.bottom());
    }

private:
    QRectF sicht_;
};

// One strip as drawn: a rectangle with the corners tl = (links, oben) and
// br = (rechts, unten), or a trapezoid.
struct Streifenform {
    bool rechteck = false;
    QPointF tl, tr, bl, br;

    static Streifenform rechteckVon(double l, double o, double r, double u)
    {
        return {true, {l, o}, {r, o}, {l, u}, {r, u}};
    }
};

// Joins the strips that follow one another and whose corners each land in
// the cell of the same corner of the strip before into one shape: the box
// around them, its corners in the order the first strip has. The cells are
// the output's pixels, no wider than the outline the strips are drawn with:
// a strip that narrow shows only outline, and so does the box that stands
// for a run of them, so the output shows the same and costs what its pixels
// do, not what the strips do. A strip wider than a cell lies in other cells
// than the one before and is written as it is; so is a run of one.
class Streifenfuge {
public:
    explicit Streifenfuge(Pixelzellen zellen = {}) : zellen_(zellen) {}

    // The next strip; schreiben(Streifenform) gets each finished shape.
    template <class Schreiben>
    void streifen(const Streifenform& s, Schreiben&& schreiben)
    {
        if (lauf_ && s.rechteck == lauf_->rechteck && gleich(vorher_, s)) {
            ++anzahl_;
        } else {
            beenden(schreiben);
            lauf_ = s;
            anzahl_ = 1;
            x0_ = y0_ = INFINITY;
            x1_ = y1_ = -INFINITY;
        }
        for (const QPointF& p : {s.tl, s.tr, s.bl, s.br}) {
            x0_ = std::fmin(x0_, p.x()), x1_ = std::fmax(x1_, p.x());
            y0_ = std::fmin(y0_, p.y()), y1_ = std::fmax(y1_, p.y());
        }
        vorher_ = s;
    }

    // The end of a run: a strip left out, or the end of the area.
    template <class Schreiben>
    void beenden(Schreiben&& schreiben)
    {
        if (!lauf_)
            return;
        if (anzahl_ == 1) {
            schreiben(*lauf_);
        } else {
            const Streifenform& e = *lauf_;
            const bool nachRechts = e.tl.x() <= e.tr.x(), obenOben = e.tl.y() <= e.bl.y();
            const double l = nachRechts ? x0_ : x1_, r = nachRechts ? x1_ : x0_;
            const double o = obenOben ? y0_ : y1_, u = obenOben ? y1_ : y0_;
            schreiben(Streifenform{e.rechteck, {l, o}, {r, o}, {l, u}, {r, u}});
        }
        lauf_.reset();
    }

private:
    bool gleich(const Streifenform& a, const Streifenform& b) const
    {
        return zellen_.gleich(a.tl, b.tl) && zellen_.gleich(a.tr, b.tr) && zellen_.gleich(a.bl, b.bl) &&
               zellen_.gleich(a.br, b.br);
    }

    Pixelzellen zellen_;
    std::optional<Streifenform> lauf_; // the first strip of the run
    Streifenform vorher_;              // the strip before
    double x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0; // the box around the corners of the run
    long long anzahl_ = 0;
};

// An output that joins its strips within its pixels (Streifenfuge) and
// writes each shape that comes of them through schreiben(). An output's own
// destructor ends the last run (luecke()), while its schreiben() still works.
class Fugenausgabe : public Flaechenausgabe {
public:
    Fugenausgabe(const QRectF& sicht, Pixelzellen zellen) : Flaechenausgabe(sicht), fuge_(zellen) {}
    void luecke() override { fuge_.beenden([this](const Streifenform& f) { schreiben(f); }); }

protected:
    void nehmen(const Streifenform& s) { fuge_.streifen(s, [this](const Streifenform& f) { schreiben(f); }); }
    void zellenSetzen(Pixelzellen zellen) { fuge_ = Streifenfuge(zellen); }
    virtual void schreiben(const Streifenform& f) = 0;

private:
    Streifenfuge fuge_;
};

// The sheet frame of size steps ex, ey in units of 1/F pixel, grown by rand
// pixels on every side.
QRectF rahmenMitRand(int ex, int ey, double F, double rand)
{
    const Massstab m = blattRahmen(ex, ey);
    return QRectF(QPointF(F * (m.links - rand), F * (m.oben - rand)),
                  QPointF(F * (m.rechts + rand), F * (m.unten + rand)));
}

bool brauchbar(std::initializer_list<double> werte, double F)
{
    for (double v : werte)
        if (!std::isfinite(v) || std::fabs(v) > F * pixelGrenze)
            return false;
    return true;
}

// The part of a picture that shows: its user scale once set (the frame of
// the sheet's own size steps and one pixel), before that the frame of the
// record's size steps; grown by the width of the outline and a pixel.
QRectF bildSicht(const Canvas& c, int ex, int ey)
{
    const double rand = c.strichbreite() + 1;
    const Massstab& m = c.massstab();
    if (!(m.breite() != 0 && m.hoehe() != 0))
        return rahmenMitRand(ex, ey, 1, rand);
    return QRectF(QPointF(m.links, m.oben), QPointF(m.rechts, m.unten))
        .normalized()
        .adjusted(-rand, -rand, rand, rand);
}

// The picture paints each strip as it comes, but one that the strips after
// it in the same pixel column paint over exactly is left out: a strip is
// drawn only where no strip with the same corners follows it there. Strips
// far narrower than a pixel land by the thousand in one column with a few
// distinct corners, so the picture costs what its columns do, and it is the
// same pixel for pixel: a strip left out paints the pixels of the later one
// that covers it, in the same colours.
class Bildausgabe : public Flaechenausgabe {
public:
    Bildausgabe(Canvas& c, const QColor& farbe, int ex, int ey)
        : Flaechenausgabe(bildSicht(c, ex, ey)), c_(c), farbe_(farbe),
          spalteHoechstens_(c.nurDasBildZaehlt() ? 64 : 0)
    {
    }
    ~Bildausgabe() override { spalteZeichnen(); }

    void trapez(QPointF tl, QPointF tr, QPointF bl, QPointF br) override
    {
        if (!reichtHinein({tl, tr, bl, br}))
            return;
        if (!brauchbar({tl.x(), tl.y(), tr.x(), tr.y(), bl.x(), bl.y(), br.x(), br.y()}, 1))
            return;
        nehmen(Streifenform{false, tl, tr, bl, br});
    }
    void rechteck(double l, double o, double r, double u) override
    {
        if (!reichtHinein({{l, o}, {r, u}}))
            return;
        if (!brauchbar({l, o, r, u}, 1))
            return;
        nehmen(Streifenform::rechteckVon(l, o, r, u));
    }
    static void umriss(Canvas& c, QPointF tl, QPointF tr, QPointF bl, QPointF br)
    {
        const QColor schwarz(0, 0, 0);
        c.linie(tl, tr, schwarz);
        c.linie(tl, bl, schwarz);
        c.linie(tr, br, schwarz);
        c.linie(bl, br, schwarz);
    }

private:

    static bool gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
    static bool gleich(QPointF a, QPointF b) { return gleich(a.x(), b.x()) && gleich(a.y(), b.y()); }
    static bool gleich(const Streifenform& a, const Streifenform& b)
    {
        return a.rechteck == b.rechteck && gleich(a.tl, b.tl) && gleich(a.tr, b.tr) && gleich(a.bl, b.bl) &&
               gleich(a.br, b.br);
    }
    static bool gleicheSpalte(const Streifenform& a, const Streifenform& b)
    {
        return gleich(a.tl.x(), b.tl.x()) && gleich(a.tr.x(), b.tr.x()) && gleich(a.bl.x(), b.bl.x()) &&
               gleich(a.br.x(), b.br.x());
    }

    // The strips of the column held back, in the order of their last
    // drawing: a strip like one of them takes its place at the end.
    void nehmen(const Streifenform& s)
    {
        if (spalteHoechstens_ == 0)
            return zeichnen(s);
        if (!spalte_.empty() && !gleicheSpalte(spalte_.back(), s))
            spalteZeichnen();
        for (auto it = spalte_.rbegin(); it != spalte_.rend(); ++it)
            if (gleich(*it, s)) {
                spalte_.erase(std::next(it).base());
                spalte_.push_back(s);
                return;
            }
        if (spalte_.size() == spalteHoechstens_) {
            zeichnen(spalte_.front());
            spalte_.erase(spalte_.begin());
        }
        spalte_.push_back(s);
    }

    void spalteZeichnen()
    {
        for (const Streifenform& s : spalte_)
            zeichnen(s);
        spalte_.clear();
    }

    void zeichnen(const Streifenform& s)
    {
        if (s.rechteck) {
            c_.rechteck(s.tl, s.br, farbe_, true);
            c_.rechteck(s.tl, s.br, shellZustand().farbeUmrandung.farbe(), false);
            return;
        }
        c_.strichbreiteSetzen(1);
        c_.flaeche(QVector<QPointF>{s.tl, s.tr, s.br, s.bl}, shellZustand().farbeUntersumme.farbe());
        umriss(c_, s.tl, s.tr, s.bl, s.br);
    }

    Canvas& c_;
    QColor farbe_;
    // The most distinct strips of a column held back (none where every
    // drawing counts); beyond that the oldest is drawn, and a later one like
    // it is drawn too.
    size_t spalteHoechstens_;
    std::vector<Streifenform> spalte_;
};

// The printer, in units of 1/15 pixel: everything is kept inside the frame.
// Strips are joined within a device pixel (the width of their outline).
class Druckausgabe : public Fugenausgabe {
public:
    Druckausgabe(Canvas& c, const QColor& farbe, int ex, int ey)
        : Fugenausgabe(rahmenMitRand(ex, ey, 15, 1), {}), c_(c), farbe_(farbe), ex_(ex), ey_(ey)
    {
        druckerSeiteSetzen(c_, ex, ey, 15);
        seite_ = c_.massstab();
        zellenSetzen(geraetepixel(c_));
    }
    ~Druckausgabe() override
    {
        luecke();
        druckerSeiteFest(c_);
    }

    void trapez(QPointF tl, QPointF tr, QPointF bl, QPointF br) override
    {
        // A trapezoid wholly off the frame has nothing to cut out of it.
        if (!reichtHinein({tl, tr, bl, br}) ||
            !brauchbar({tl.x(), tl.y(), tr.x(), tr.y(), bl.x(), bl.y(), br.x(), br.y()}, 15))
            return luecke();
        nehmen(Streifenform{false, tl, tr, bl, br});
    }

    void rechteck(double l, double o, double r, double u) override
    {
        if (!brauchbar({l, o, r, u}, 15))
            return luecke();
        const double oben = 15 * (31 - 30.0 * ey_), unten = 15 * (449 + 30.0 * ey_);
        const double links = 15 * (125 - 30.0 * ex_), rechts = 15 * (635 + 30.0 * ex_);
        o = std::clamp(o, oben, unten);
        u = std::clamp(u, oben, unten);
        if (!(r > seite_.links && l < seite_.rechts) || r < links || l > rechts)
            return luecke();
        if (l < links && links < r)
            l = links + 1;
        if (r > rechts && rechts > l)
            r = rechts - 1;
        nehmen(Streifenform::rechteckVon(l, o, r, u));
    }

private:
    void schreiben(const Streifenform& f) override
    {
        if (f.rechteck) {
            c_.rechteck(f.tl, f.br, farbe_, true);
            c_.rechteck(f.tl, f.br, shellZustand().farbeUmrandung.farbe(), false);
            return;
        }
        const QRectF rahmen(QPointF(15 * (125 - 30.0 * ex_), 15 * (30 - 30.0 * ey_)),
                            QPointF(15 * (635 + 30.0 * ex_), 15 * (450 + 30.0 * ey_)));
        const QPolygonF teil = QPolygonF({f.tl, f.tr, f.br, f.bl, f.tl}).intersected(QPolygonF(rahmen));
        if (teil.size() < 3)
            return;
        c_.strichbreiteSetzen(1);
        c_.flaeche(QVector<QPointF>(teil.begin(), teil.end()), shellZustand().farbeUntersumme.farbe());
        for (qsizetype i = 1; i < teil.size(); ++i)
            c_.linie(teil[i - 1], teil[i], QColor(0, 0, 0));
    }

    Canvas& c_;
    QColor farbe_;
    int ex_, ey_;
    Massstab seite_;
};

// svgPuffer: the block of the area with its group. Strips are joined within
// half an SVG pixel, the width of their outline.
class Svgausgabe : public Fugenausgabe {
public:
    Svgausgabe(const QColor& farbe, int ex, int ey, const char* rechteckMuster)
        : Fugenausgabe(svgSicht(ex, ey, svgMassstabOderVorgabe()), umrissZellen(ex, ey, svgMassstabOderVorgabe())),
          svg_(renderZustand().svgPuffer),
          farbe_(farbText(farbe.red(), farbe.green(), farbe.blue())), ex_(ex), ey_(ey),
          S_(svgMassstabOderVorgabe()), muster_(rechteckMuster)
    {
        const Objektkommentare km = objektKommentare("INTEGRAL");
        ende_ = km.svgEnde;
        svg_.zeile(km.svgBeginn);
        svg_.zeile("<g style=\"stroke: black; fill: " + farbe_ + "; stroke-width:0.5; stroke-linecap:round\">");
    }
    ~Svgausgabe() override
    {
        luecke();
        svg_.zeile("</g>");
        svg_.zeile(ende_);
    }

    void trapez(QPointF tl, QPointF tr, QPointF bl, QPointF br) override
    {
        if (!reichtHinein({tl, tr, bl, br}) ||
            !brauchbar({tl.x(), tl.y(), tr.x(), tr.y(), bl.x(), bl.y(), br.x(), br.y()}, 1))
            return luecke();
        nehmen(Streifenform{false, tl, tr, bl, br});
    }

    void rechteck(double l, double o, double r, double u) override
    {
        if (!reichtHinein({{l, o}, {r, u}}) || !brauchbar({l, o, r, u}, 1))
            return luecke();
        nehmen(Streifenform::rechteckVon(l, o, r, u));
    }

private:
    void schreiben(const Streifenform& f) override
    {
        if (!f.rechteck) {
            std::string liste = " ";
            bool erstes = true;
            for (const QPointF& p : {f.tl, f.bl, f.br, f.tr, f.tl}) {
                if (!erstes)
                    liste += ", ";
                erstes = false;
                liste +=
                    exportZahl(svgX(p.x(), ex_, S_), "#0.0") + ", " + exportZahl(svgY(p.y(), ey_, S_), "#0.0");
            }
            svg_.zeile("<polygon style=\"fill: " + farbe_ + "\" points=\"" + liste + " \" />");
            return;
        }
        auto x = [&](double v) { return exportZahl(svgX(v, ex_, S_), muster_); };
        auto y = [&](double v) { return exportZahl(svgY(v, ey_, S_), muster_); };
        // A closed outline: top left, top right, bottom right, bottom left,
        // top left. No blank before the comma between two pairs: librsvg
        // drops a list that has one there.
        const std::string L = x(f.tl.x()), R = x(f.br.x()), T = y(f.tl.y()), A = y(f.br.y());
        svg_.zeile("<polyline points = \" " + L + " , " + T + "," + R + " ," + T + "," + R + " ," + A + "," + L +
                   " ," + A + "," + L + " ," + T + "\"/>");
    }

    static double svgMassstabOderVorgabe()
    {
        const double S = renderZustand().svgMassstab;
        return std::isfinite(S) && S > 0 ? S : 20;
    }
    // The frame of the drawing, which is one user unit wider and higher than
    // it; the outlines, 0.5 user units wide, reach a quarter unit beyond a
    // shape.
    static QRectF svgSicht(int ex, int ey, double S) { return rahmenMitRand(ex, ey, 1, 1 + 1.25 * 30 / S); }
    // Half an SVG pixel: the width of the outlines.
    static Pixelzellen umrissZellen(int ex, int ey, double S)
    {
        Pixelzellen z = svgPixel(ex, ey, S);
        z.zelle /= 2;
        return z;
    }

    Textsenke& svg_;
    std::string farbe_;
    int ex_, ey_;
    double S_;
    const char* muster_;
    std::string ende_;
};

// One strip: its left end x, the index of its left edge, and whether its
// values are defined.
struct Streifenlauf {
    double a = 0, h = 1;
    long long anzahl = 0; // strips the target handles
};

// The strips from a to b that a target handles: on the printer those that
// end by b (with 0.0001 to spare); elsewhere those that start more than h/10
// before b. Nothing when there are too many to count.
std::optional<long long> streifenAnzahl(double a, double b, double h, bool drucker)
{
    const auto grob = schrittAnzahl(a, b + h, h);
    if (!grob)
        return std::nullopt;
    long long n = 0;
    while (n <= *grob) {
        const double x = a + double(n) * h;
        if (drucker ? !(x + h < b + 0.0001) : !(x < b - h / 10))
            break;
        ++n;
    }
    return n;
}

bool zeichnetEtwas(int modus) { return modus < 3 || modus == flaechenmodus::trapez; }

// Everything the two renderers share: the targets, the strips, the values
// of the terms at the strip edges, the sums. je(k, x, werte[k], werte[k+1],
// ausgabe) draws strip k (when ausgabe is given) and returns its summand,
// nothing when it is left out; the trapezoid summand is (the sum of the
// ends)/2 as je's second value.
struct Summand {
    double rechteck = 0;
    double trapez = 0;
};

// The strips [von, bis) that hold every strip whose drawing on the grid can
// reach the columns from links to rechts; all of them where that cannot be
// told.
std::pair<long long, long long> streifenImBereich(const Raster& g, double links, double rechts, double a, double h,
                                                  long long anzahl)
{
    // A drawn strip reaches a unit or two beyond the columns of its ends
    // (rounded down, moved by a unit, widths rounded): a few pixels to
    // spare, two strips, and as many strips as the rounding of a + k*h and
    // of the x values here can move an edge.
    const double rand = 4 * g.F + 4;
    auto x = [&](double spalte) { return ((spalte - g.F * 30 * g.ox) / g.F - 380) * g.s / 30; };
    const double x1 = x(links - rand), x2 = x(rechts + rand);
    const double rundung =
        std::max({std::fabs(a) + std::fabs(double(anzahl) * h), std::fabs(x1), std::fabs(x2)});
    const double spiel = 2 + std::ceil(4 * (std::nextafter(rundung, INFINITY) - rundung) / h);
    const double von = std::floor((std::min(x1, x2) - a) / h) - spiel;
    const double bis = std::ceil((std::max(x1, x2) - a) / h) + spiel + 1;
    if (!std::isfinite(von) || !std::isfinite(bis))
        return {0, anzahl};
    return {(long long)std::clamp(von, 0.0, double(anzahl)), (long long)std::clamp(bis, 0.0, double(anzahl))};
}

// Which of the two renderers: the summands differ.
enum class Flaechenart { unterGraph, zwischenGraphen };

// The sums of an area by the kind of area, its terms (as their values'
// keys), the bits of its start and step, its number of strips, the bits of
// its ratio and its kind of sum.
using Summenschluessel =
    std::tuple<int, std::vector<std::string>, std::uint64_t, std::uint64_t, long long, std::uint64_t, int>;

// The most sums kept (each a few numbers): two for every record the four
// sheets can hold.
constexpr std::size_t summenGrenze = 4096;

// One keeper for the sums of both kinds of area.
Ergebnisvorrat<Summenschluessel, Integralsummen>& summenvorrat()
{
    static Ergebnisvorrat<Summenschluessel, Integralsummen> vorrat(summenGrenze);
    return vorrat;
}

template <class Je>
Integralsummen flaecheDurchlaufen(Flaechenart art, const std::vector<std::string>& terme, const Raster& g, double r,
                                  int ex, int ey, double a, double b, double h, int modus, Zeichenziel ziel,
                                  const QColor& farbe, const char* svgRechteckMuster, Je&& je)
{
    Integralsummen e;
    if (ziel == ziel::trigAnimation || ziel == ziel::tex || ziel > ziel::svg)
        return e;
    if (!(h > 0)) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
        e.berechnet = false;
        return e;
    }
    const bool drucker = ziel == ziel::drucker;
    const auto anzahl = streifenAnzahl(a, b, h, drucker);
    if (!anzahl) {
        e.berechnet = false;
        return e;
    }

    // The values at the edges a, a + h, ..., one row per term. They do not
    // depend on the view, so a redraw takes the rows worked out before.
    std::vector<std::shared_ptr<const std::vector<double>>> werte;
    for (const std::string& t : terme)
        werte.push_back(behalteneWerte(t, a, h, *anzahl + 1));

    std::vector<double> links(werte.size()), rechts(werte.size());
    // Strip k's values times r; false where a term is not defined at an end.
    auto streifen = [&](long long k) {
        bool definiert = true;
        for (size_t t = 0; t < werte.size(); ++t) {
            links[t] = r * (*werte[t])[size_t(k)];
            rechts[t] = r * (*werte[t])[size_t(k + 1)];
            definiert = definiert && std::isfinite(links[t]) && std::isfinite(rechts[t]);
        }
        return definiert;
    };

    // The sums over all strips depend on no view either: they are worked
    // out once for the terms with their constants, the strips, the ratio
    // and the kind of sum.
    std::vector<std::string> termschluessel;
    for (const std::string& t : terme)
        termschluessel.push_back(rendertermSchluessel(t));
    const Summenschluessel schluessel{int(art),
                                std::move(termschluessel),
                                std::bit_cast<std::uint64_t>(a),
                                std::bit_cast<std::uint64_t>(h),
                                *anzahl,
                                std::bit_cast<std::uint64_t>(r),
                                modus % 10};
    e = *summenvorrat().holen(schluessel, [&] {
        Integralsummen s;
        double tAbs = 0, tOrientiert = 0;
        // Asked only where a value failed: whether it lies beyond the range
        // of numbers or does not exist.
        std::vector<std::optional<Renderterm>> fragen(terme.size());
        auto jenseits = [&](size_t t, long long i) {
            const double w = r * (*werte[t])[size_t(i)];
            if (!std::isnan(w))
                return true;
            if (!fragen[t])
                fragen[t].emplace(terme[t]);
            return fragen[t]->jenseitsDesZahlbereichs(a + double(i) * h);
        };
        for (long long k = 0; k < *anzahl; ++k) {
            if (!streifen(k)) {
                for (size_t t = 0; t < terme.size(); ++t)
                    for (long long i : {k, k + 1})
                        if (!std::isfinite(r * (*werte[t])[size_t(i)])) {
                            if (jenseits(t, i))
                                s.jenseits = true;
                            else
                                s.ueberallDefiniert = false;
                        }
                continue;
            }
            const Summand d = je(a + double(k) * h, links, rechts, nullptr);
            s.absolut += std::fabs(d.rechteck) / r * h;
            s.orientiert += d.rechteck / r * h;
            tAbs += std::fabs(d.trapez) / r * h;
            tOrientiert += d.trapez / r * h;
        }
        if (modus % 10 == flaechenmodus::trapez) {
            s.absolut = tAbs;
            s.orientiert = tOrientiert;
        }
        return s;
    });

    std::optional<Bildausgabe> bild;
    std::optional<Druckausgabe> druck;
    std::optional<Svgausgabe> svg;
    Flaechenausgabe* aus = nullptr;
    if (zeichnetEtwas(modus)) {
        if (istBlatt(ziel)) {
            if (Canvas* c = zielCanvas(ziel))
                aus = &bild.emplace(*c, farbe, ex, ey);
        } else if (drucker) {
            if (Canvas* c = zielCanvas(ziel))
                aus = &druck.emplace(*c, farbe, ex, ey);
        } else if (ziel == ziel::svg) {
            aus = &svg.emplace(farbe, ex, ey, svgRechteckMuster);
        }
    }
    if (!aus)
        return e;
    // Only the strips that can reach the visible part are drawn: the others
    // drew nothing before either.
    const auto [von, bis] = streifenImBereich(g, aus->sicht().left(), aus->sicht().right(), a, h, *anzahl);
    for (long long k = von; k < bis; ++k) {
        if (streifen(k))
            je(a + double(k) * h, links, rechts, aus);
        else
            aus->luecke();
    }
    return e;
}

Raster rasterFuer(Zeichenziel ziel, double s, double ox, double oy, bool exaktImSvg)
{
    Raster g;
    g.s = s;
    g.ox = ox;
    g.oy = oy;
    if (ziel == ziel::drucker)
        g.F = 15;
    if (ziel == ziel::svg)
        g.exakt = exaktImSvg;
    return g;
}

QColor summenfarbe(int modus)
{
    const ShellZustand& sz = shellZustand();
    return (modus % 10 == flaechenmodus::obersumme ? sz.farbeObersumme : sz.farbeUntersumme).farbe();
}

} // namespace

Integralsummen IntegralZeichnen(const std::string& term, double s, double r, int ex, int ey, double ox, double oy,
                                double a, double b, double h, int modus, Zeichenziel ziel)
{
    s = einheitSicher(s);
    r = einheitSicher(r);
    const std::vector<std::string> terme{term};
    const Raster g = rasterFuer(ziel, s, ox, oy, true);
    const bool ober = modus % 10 == flaechenmodus::obersumme;
    const bool svg = ziel == ziel::svg;

    return flaecheDurchlaufen(
        Flaechenart::unterGraph, terme, g, r, ex, ey, a, b, h, modus, ziel, summenfarbe(modus), "####.0000",
        [&](double x, const std::vector<double>& l, const std::vector<double>& rt, Flaechenausgabe* aus) {
            const double y1 = l[0], y2 = rt[0];
            double G, H;
            if (ober) {
                G = std::fabs(y2) <= std::fabs(y1) ? y1 : y2;
                H = sgn(y1) == sgn(y2) ? G : (std::fabs(y2) < std::fabs(y1) ? y1 : y2);
            } else {
                G = std::fabs(y2) < std::fabs(y1) ? y2 : y1;
                H = sgn(y1) != sgn(y2) ? 0 : G;
            }
            if (aus) {
                const double A = g.achse();
                const double c1 = g.spalte(x), c2 = g.spalte(x + h);
                if (modus == flaechenmodus::trapez)
                    aus->trapez({c1, g.einruecken(g.zeile(y1), y1)}, {c2, g.einruecken(g.zeile(y2), y2)}, {c1, A},
                                {c2, A});
                if (modus < 3) {
                    const double L = svg ? c1 : c1 + (ziel == ziel::drucker ? 0 : 1);
                    aus->rechteck(L, g.einruecken(g.zeile(H), H), L + g.breite(h), A);
                }
            }
            return Summand{G, (y1 + y2) / 2};
        });
}

Integralsummen IntegralFgZeichnen(const std::string& termF, const std::string& termG, double s, double r, int ex,
                                  int ey, double ox, double oy, double a, double b, double h, int modus,
                                  Zeichenziel ziel)
{
    s = einheitSicher(s);
    r = einheitSicher(r);
    const std::vector<std::string> terme{termF, termG};
    const Raster g = rasterFuer(ziel, s, ox, oy, false);
    const bool ober = modus % 10 == flaechenmodus::obersumme;
    const bool svg = ziel == ziel::svg;
    const bool drucker = ziel == ziel::drucker;

    return flaecheDurchlaufen(
        Flaechenart::zwischenGraphen, terme, g, r, ex, ey, a, b, h, modus, ziel, summenfarbe(modus), "####.00",
        [&](double x, const std::vector<double>& l, const std::vector<double>& rt, Flaechenausgabe* aus) {
            const double f1 = l[0], g1 = l[1], f2 = rt[0], g2 = rt[1];
            // Inner and outer ends, by which graph lies higher at x.
            double fi, fo, gi, go;
            if (f1 > g1) {
                fi = std::min(f1, f2), fo = std::max(f1, f2);
                gi = std::max(g1, g2), go = std::min(g1, g2);
            } else {
                fi = std::max(f1, f2), fo = std::min(f1, f2);
                gi = std::min(g1, g2), go = std::max(g1, g2);
            }
            double oben, unten, D;
            if (ober) {
                oben = fo, unten = go, D = fo - go;
            } else {
                oben = fi, unten = gi, D = fi - gi;
                // Inner ends that pass each other (the graphs meet in the
                // strip, or their gap changes by more than it is wide) leave
                // no rectangle between the graphs: the strip adds nothing,
                // where its summand had the wrong sign (below g, f = x and
                // g = x + 0.5 gave the lower sum +1).
                const bool gekreuzt = f1 > g1 ? D < 0 : D > 0;
                if (gekreuzt)
                    D = 0;
                // Where f changes its sign, or nothing lies between the
                // inner ends, the rectangle collapses onto the axis.
                if (sgn(f1) != sgn(f2) || gekreuzt)
                    oben = unten = 0;
            }
            if (aus) {
                if (modus == flaechenmodus::trapez) {
                    const double c1 = g.spalteGerundet(x), c2 = g.spalteGerundet(x + h);
                    aus->trapez({c1, g.zeile(f1)}, {c2, g.zeile(f2)}, {c1, g.zeileGerundet(g1)},
                                {c2, g.zeileGerundet(g2)});
                }
                if (modus < 3) {
                    // In SVG both rows go one pixel up, the columns one left.
                    const double L = g.spalte(x) + (svg ? -1 : drucker ? 0 : 1);
                    const double hoch = svg ? 1 : 0;
                    aus->rechteck(L, g.einruecken(g.zeileGerundet(oben), oben) - hoch, L + g.breite(h),
                                  g.zeileGerundet(unten) - hoch);
                }
            }
            return Summand{D, ((f1 + f2) - (g1 + g2)) / 2};
        });
}

} // namespace kx
