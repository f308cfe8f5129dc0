// What the canvases share: the base class's drawing built of the simple
// primitives (each canvas may draw it faster), the cut of a segment to a box,
// and the fonts of texts.
#include "render/Canvas.h"

#include "render/Canvasintern.h"
#include "render/Kurve.h"
#include "render/Pixelmaler.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kx {

// The size in pixels is the point size times pixelProPunkt, rounded and never below 1: 10 points
// at 1.5 pixels per point give 15 pixels, and at 0.01 they give 1.
QFont qtSchrift(const Schrift& f, double pixelProPunkt)
{
    QFont font(f.name);
    font.setPixelSize(std::max(1, int(std::lround(f.groesse * pixelProPunkt))));
    font.setBold(f.fett);
    font.setItalic(f.kursiv);
    font.setUnderline(f.unterstrichen);
    return font;
}

// Returns the part of s worth handing to the painter. It is empty when the text starts beyond the
// right or bottom edge plus the margin, or when a single line ends above the top. It is all of s
// for text of several lines or right-to-left text. Otherwise it is a start of the line cut once it
// reaches past the right edge. The left edge is not tested.
QString sichtbarerTextteil(const QString& s, const QFont& font, const QPaintDevice* geraet, QPointF ort,
                           const QRectF& sichtbar)
{
    const QFontMetricsF fm(font, geraet);
    // Room for a glyph's overhang and an underline.
    const double rand = 2 * fm.height();
    if (ort.x() > sichtbar.right() + rand || ort.y() > sichtbar.bottom() + rand)
        return {};
    bool eineZeile = true, linksNachRechts = true;
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u == '\n' || u == '\r' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator)
            eineZeile = false;
        switch (ch.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            linksNachRechts = false;
            break;
        default:
            break;
        }
    }
    if (!eineZeile)
        return s;
    // Only a single line has its bottom at ort.y plus one line height, so only it can be judged
    // above the top; text of several lines has already been returned whole.
    if (ort.y() + fm.height() + rand < sichtbar.top())
        return {};
    // Right-to-left characters may be laid out to the left of the ones before them, so a start of
    // the string need not be the part nearest ort.
    if (!linksNachRechts)
        return s;
    // Longer and longer starts of the line until one reaches past the edge:
    // the characters after it begin beyond the edge.
    const double breite = sichtbar.right() + rand - ort.x();
    // Doubling the length costs about log2(size / 64) measurements, and the start returned can be
    // up to twice as long as the part that shows. A string of 64 characters or fewer is never
    // measured.
    for (qsizetype n = 64; n < s.size(); n *= 2) {
        // When the last character taken is the first half of a surrogate pair, one more is taken
        // so the pair stays whole; for n = 64 with a high surrogate at index 63, 65 characters are
        // measured.
        const qsizetype bis = s.at(n - 1).isHighSurrogate() ? n + 1 : n;
        if (fm.horizontalAdvance(s.left(bis)) > breite)
            return s.left(bis);
    }
    return s;
}

// The segment is a + t (b - a) for t in 0..1. Each side with p < 0 is one the segment enters
// through, and raises t0. Each side with p > 0 is one it leaves through, and lowers t1. For a =
// (-5, 0), b = (5, 0) and the box x 0..10, y -1..1, the left side gives t0 = 0.5 and the right
// gives 1.5, kept at t1 = 1, so a becomes (0, 0) and b stays (5, 0).
bool schneideZu(QPointF& a, QPointF& b, const QRectF& box)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: wholly outside it when q < 0, otherwise this side sets no bound.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // a is overwritten before b is computed, so both ends are taken from the saved start.
    const QPointF a0 = a;
    a = a0 + t0 * QPointF(dx, dy);
    b = a0 + t1 * QPointF(dx, dy);
    return true;
}

bool endenTauglich(QPointF a, QPointF b)
{
    return fernTauglich(a.x()) && fernTauglich(a.y()) && fernTauglich(b.x()) && fernTauglich(b.y());
}

// Grows the box by the pen width plus 2 on every side: a width of 3 adds 5 units each way.
QRectF tintenbereich(const QRectF& flaeche, int strichbreite)
{
    const double rand = strichbreite + 2.0;
    return flaeche.adjusted(-rand, -rand, rand, rand);
}

// Nothing when an end is not usable or the segment misses tinte. When both ends lie in
// unveraendert the line comes back exactly as given. Otherwise only an end outside tinte is
// replaced by its cut point.
std::optional<QLineF> tintenStrecke(QPointF a, QPointF b, const QRectF& tinte, const QRectF& unveraendert)
{
    if (!endenTauglich(a, b))
        return std::nullopt;
    QPointF p = a, q = b;
    if (!schneideZu(p, q, tinte))
        return std::nullopt;
    // Closed test: a point on an edge counts as inside.
    const auto drin = [](QPointF e, const QRectF& r) {
        return e.x() >= r.left() && e.x() <= r.right() && e.y() >= r.top() && e.y() <= r.bottom();
    };
    if (drin(a, unveraendert) && drin(b, unveraendert))
        return QLineF(a, b);
    // An end inside keeps its exact value, so that the next line of a chain
    // still starts where this one ends.
    return QLineF(drin(a, tinte) ? a : p, drin(b, tinte) ? b : q);
}

// Each of the four passes cuts the polygon at one side of the box. The edge from the last point
// back to the first closes the outline, and an empty polygon stays empty.
QPolygonF polygonImKasten(const QPolygonF& poly, const QRectF& box)
{
    // One side of the box after another: the points on its inner side are
    // kept, and where an edge crosses it the crossing is put in.
    QPolygonF ein = poly, aus;
    // Each pass reads ein and fills aus. The swap makes the result the input of the next side.
    const auto schneiden = [&](auto&& drin, auto&& kreuzung) {
        aus.clear();
        for (qsizetype i = 0; i < ein.size(); ++i) {
            const QPointF p = ein[i], q = ein[(i + 1) % ein.size()];
            const bool pDrin = drin(p), qDrin = drin(q);
            if (pDrin)
                aus << p;
            // The crossing is put in both where the outline leaves and where it enters. kreuzung
            // is called only when one end is inside and the other is not, so beiX never divides by
            // q.x - p.x = 0, and beiY likewise.
            if (pDrin != qDrin)
                aus << kreuzung(p, q);
        }
        std::swap(ein, aus);
    };
    const auto beiX = [](double x) {
        return [x](QPointF p, QPointF q) { return QPointF(x, p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x())); };
    };
    const auto beiY = [](double y) {
        return [y](QPointF p, QPointF q) { return QPointF(p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y()), y); };
    };
    const double l = box.left(), r = box.right(), o = box.top(), u = box.bottom();
    schneiden([l](QPointF p) { return p.x() >= l; }, beiX(l));
    schneiden([r](QPointF p) { return p.x() <= r; }, beiX(r));
    schneiden([o](QPointF p) { return p.y() >= o; }, beiY(o));
    schneiden([u](QPointF p) { return p.y() <= u; }, beiY(u));
    return ein;
}

// ---------------------------------------------------------------------------
Canvas::~Canvas() = default;

void Canvas::strichbreiteSetzen(int breite)
{
    // Widths below 1, such as 0 or -3, become 1.
    strichbreite_ = breite < 1 ? 1 : breite;
}

void Canvas::hintergrundfarbeSetzen(const QColor& c)
{
    hintergrundfarbe_ = c;
}

bool Canvas::punktmusterSetzen(double)
{
    // False: the base draws solid lines, so the caller must make the dots.
    return false;
}

void Canvas::linien(std::span<const QLineF> strecken, const QColor& c)
{
    for (const QLineF& l : strecken)
        linie(l.p1(), l.p2(), c);
}

void Canvas::loeschenUndFuellen(QPointF a, QPointF b, const QColor& c)
{
    loeschen();
    rechteck(a, b, c, true);
}

void Canvas::streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                         const QColor& c)
{
    std::vector<QLineF> strecken;
    // Only as many points as both spans cover are used. Because k starts at 1, verbunden[0] is
    // never read. All the lines go to one linien() call.
    const size_t n = std::min(punkte.size(), verbunden.size());
    for (size_t k = 1; k < n; ++k)
        if (verbunden[k])
            strecken.emplace_back(punkte[k - 1], punkte[k]);
    if (!strecken.empty())
        linien(strecken, c);
}

void Canvas::zugblock(const Zugblock& z, QPointF& vorher, const QColor& c)
{
    zugblockAlsKette(*this, z, vorher, c);
}

void Canvas::vierecke(std::span<const Viereckflaeche> v)
{
    // The fill comes first so that the edges lie on top of it. The edges are drawn even when
    // fuellen is false, from corner 3 back to corner 0 as well.
    for (const Viereckflaeche& q : v) {
        if (q.fuellen)
            flaeche({q.ecken[0], q.ecken[1], q.ecken[2], q.ecken[3]}, QColor::fromRgb(q.flaeche));
        const QColor kante = QColor::fromRgb(q.kante);
        for (int k = 0; k < 4; ++k)
            linie(q.ecken[size_t(k)], q.ecken[size_t((k + 1) % 4)], kante);
    }
}

void Canvas::pixelbild(QPointF a, QPointF b, const QImage& bild)
{
    if (bild.isNull())
        return;
    // Converting to ARGB32 lets every scanline be read as QRgb values.
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    // Each pixel is a box of sx by sy user units. With a = (0, 0), b = (10, 5) and a 5 by 5
    // picture, sx = 2 and sy = 1, so pixel (2, 3) covers (4, 3) to (6, 4).
    const double sx = (b.x() - a.x()) / argb.width(), sy = (b.y() - a.y()) / argb.height();
    std::vector<Kasten> reihe;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        reihe.clear();
        // A fully transparent pixel is skipped. Any other pixel is drawn opaque, its alpha forced
        // to 255.
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(zeile[x]) != 0)
                reihe.push_back({QPointF(a.x() + sx * x, a.y() + sy * y), QPointF(a.x() + sx * (x + 1), a.y() + sy * (y + 1)),
                                 zeile[x] | 0xFF000000u});
        // Called once per row, even for a row whose pixels are all transparent.
        kastenreihe(reihe);
    }
}

void Canvas::kastenreihe(std::span<const Kasten> kaesten)
{
    for (const Kasten& k : kaesten)
        rechteck(k.a, k.b, QColor(k.farbe), true);
}

void Canvas::bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c)
{
    // The same start and end angle means the whole ellipse.
    if (bis == von)
        bis = von + vollkreis;
    // About one line per 8 device pixels of the outline (a printer's user
    // unit may be a centimetre), at least 8 per arc, and never so few that a
    // line lies more than a quarter pixel inside a large arc.
    const QPointF skala = pixelJeEinheit();
    // Roughly the arc's length in device pixels, from the mean of the two radii. With rx = ry =
    // 100 pixels and a full turn, it is about 628, giving floor(78.5) = 78 lines.
    // sehnenFuerAbstand asks for 45, so 78 remain.
    const double umfang = (std::abs(rx * skala.x()) + std::abs(ry * skala.y())) * std::abs(bis - von) / 2;
    // A radius, angle or scale that is not finite draws nothing.
    if (!std::isfinite(umfang))
        return;
    const double spanne = std::abs(bis - von);
    // Over many turns the lines fall on one another: the plain count is all
    // the arc can show.
    double n = std::floor(std::clamp(umfang / 8, 8.0, bogenLinienGrenze));
    if (spanne <= bogenKastenSpanne)
        n = std::max(n, sehnenFuerAbstand(std::max(std::abs(rx * skala.x()), std::abs(ry * skala.y())), spanne, 0.25));
    // Only the lines that can leave ink on the canvas: its scale's rectangle
    // grown by the pen's width and two pixels. The radius -ry, since the
    // arc's points below put m.y - ry sin t.
    std::vector<std::pair<double, double>> stuecke{{std::min(von, bis), std::max(von, bis)}};
    // Without a set scale the arc is not cut, and every line is drawn.
    if (massstabGesetzt_) {
        const QRectF box = QRectF(QPointF(massstab_.links, massstab_.oben), QPointF(massstab_.rechts, massstab_.unten))
                               .normalized();
        // Pen width plus two device pixels, turned into user units: width 1 at 2 pixels per unit
        // gives 1.5 units. The 1e-300 keeps a zero scale from dividing by zero.
        const double randX = (strichbreite_ + 2) / std::max(std::abs(skala.x()), 1e-300);
        const double randY = (strichbreite_ + 2) / std::max(std::abs(skala.y()), 1e-300);
        stuecke = bogenImKasten(m, rx, -ry, von, bis, box.adjusted(-randX, -randY, randX, randY));
    }
    const auto punktBei = [&](double i) {
        const double w = von + (bis - von) * i / n;
        return QPointF(m.x() + rx * std::cos(w), m.y() - ry * std::sin(w));
    };
    std::vector<QLineF> strecken;
    for (const auto& [a, b] : stuecke) {
        // Each piece's angles become chord indices and are widened to whole chords within 0..n.
        // The piece then draws the same chords, with the same end points, as the uncut arc would.
        // When von > bis the indices come out reversed, hence the swap.
        double i0 = (a - von) / (bis - von) * n, i1 = (b - von) / (bis - von) * n;
        if (i0 > i1)
            std::swap(i0, i1);
        i0 = std::max(0.0, std::floor(i0));
        i1 = std::min(n, std::ceil(i1));
        QPointF vorher = punktBei(i0);
        for (double i = i0 + 1; i <= i1; ++i) {
            const QPointF p = punktBei(i);
            strecken.emplace_back(vorher, p);
            vorher = p;
        }
    }
    if (!strecken.empty())
        linien(strecken, c);
}

std::vector<std::pair<double, double>> bogenImKasten(QPointF m, double rx, double ry, double von, double bis,
                                                     const QRectF& box)
{
    const double lo = std::min(von, bis), hi = std::max(von, bis);
    std::vector<std::pair<double, double>> stuecke;
    // Any angle, centre or radius that is not finite gives no stretches.
    if (!(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(m.x()) && std::isfinite(m.y()) && std::isfinite(rx)
          && std::isfinite(ry)))
        return stuecke;
    const auto drin = [&](double t) {
        const double x = m.x() + rx * std::cos(t), y = m.y() + ry * std::sin(t);
        return x >= box.left() && x <= box.right() && y >= box.top() && y <= box.bottom();
    };
    // A span wider than bogenKastenSpanne, or an ellipse whose bounding box lies in the box, comes
    // back as one stretch.
    if (hi - lo > bogenKastenSpanne
        || (m.x() - std::abs(rx) >= box.left() && m.x() + std::abs(rx) <= box.right()
            && m.y() - std::abs(ry) >= box.top() && m.y() + std::abs(ry) <= box.bottom())) {
        stuecke.emplace_back(lo, hi);
        return stuecke;
    }
    // Where the outline meets the lines of the box's sides, within lo..hi.
    std::vector<double> grenzen{lo, hi};
    const auto dazu = [&](double w) {
        if (!std::isfinite(w))
            return;
        // Shifts w by whole turns to the first value at or above lo, then adds every turn of it
        // below hi, keeping only the values strictly inside. With lo = 0, hi = 4π and w = -π/2, it
        // adds 3π/2 and 7π/2.
        for (double t = w + vollkreis * std::ceil((lo - w) / vollkreis); t < hi; t += vollkreis)
            if (t > lo)
                grenzen.push_back(t);
    };
    for (const double x : {box.left(), box.right()}) {
        // A zero radius gives an infinite or NaN k, which fails the test, so that side adds no
        // crossing.
        const double k = (x - m.x()) / rx;
        if (std::abs(k) <= 1) {
            dazu(std::acos(k));
            // cos t = k has the solutions acos(k) and -acos(k) in each turn.
            dazu(-std::acos(k));
        }
    }
    for (const double y : {box.top(), box.bottom()}) {
        const double k = (y - m.y()) / ry;
        if (std::abs(k) <= 1) {
            dazu(std::asin(k));
            // sin t = k has the solutions asin(k) and π - asin(k).
            dazu(vollkreis / 2 - std::asin(k));
        }
    }
    std::sort(grenzen.begin(), grenzen.end());
    for (size_t i = 1; i < grenzen.size(); ++i) {
        const double a = grenzen[i - 1], b = grenzen[i];
        // A stretch is kept when its middle lies in the box. Equal neighbouring boundaries are
        // skipped.
        if (!(b > a) || !drin((a + b) / 2))
            continue;
        // A stretch starting where the last one ended extends it. With boundaries 0, 1, 1, 2 and
        // both stretches inside, the result is one stretch 0..2.
        if (!stuecke.empty() && stuecke.back().second == a)
            stuecke.back().second = b;
        else
            stuecke.emplace_back(a, b);
    }
    // A span of zero width has no stretch between its boundaries, so it is kept as a single point
    // when that point is inside.
    if (stuecke.empty() && lo == hi && drin(lo))
        stuecke.emplace_back(lo, hi);
    return stuecke;
}

double sehnenFuerAbstand(double r, double spanne, double abstand)
{
    r = std::abs(r);
    // A distance that is not positive, or a span that is negative or NaN, gives 0 chords.
    if (!(abstand > 0) || !(spanne >= 0))
        return 0;
    // Beyond this test, abstand / (2 r) stays below 0.5, so asin is defined. A radius no larger
    // than the distance gets one chord per quarter turn, 4 for a full turn.
    if (r <= abstand)
        return std::ceil(spanne / (vollkreis / 4));
    // A chord over the angle d lies r (1 - cos(d / 2)) = 2 r sin^2(d / 4)
    // inside the circle at its middle.
    const double d = 4 * std::asin(std::sqrt(abstand / (2 * r)));
    // For r = 100 and abstand = 0.25, d is about 0.1415, and a full turn needs ceil(44.4) = 45
    // chords.
    return std::ceil(spanne / d);
}

void Canvas::massstabSetzen(const Massstab& m)
{
    // A scale without extent would divide by zero: keep the old one.
    if (!(std::isfinite(m.links) && std::isfinite(m.oben) && std::isfinite(m.rechts) &&
          std::isfinite(m.unten)) ||
        m.breite() == 0 || m.hoehe() == 0)
        return;
    massstab_ = m;
    // From now on bogen() cuts arcs to this scale's box.
    massstabGesetzt_ = true;
}

void Einfarblinien::linie(const QLineF& l)
{
    // Lines are left out only where the picture alone counts and the canvas can tell a line's end
    // pixels. A line without end pixels is always kept. gezeichnet_ lasts beyond each zeichnen(),
    // so a repeat is left out even after a flush.
    if (c_.nurDasBildZaehlt())
        if (const std::optional<QLine> enden = c_.linienpixel(l.p1(), l.p2()))
            if (!gezeichnet_.insert(*enden).second)
                return;
    linien_.push_back(l);
    // A full block is handed on at once, which keeps linien_ no longer than 4096.
    if (linien_.size() == 4096)
        zeichnen();
}

void Einfarblinien::zeichnen()
{
    if (!linien_.empty())
        c_.linien(linien_, farbe_);
    // Only the pending lines are cleared; the end pixels seen stay in gezeichnet_.
    linien_.clear();
}

std::size_t Einfarblinien::Endenhash::operator()(const QLine& l) const noexcept
{
    std::size_t h = 0;
    for (const int v : {l.x1(), l.y1(), l.x2(), l.y2()})
        h = (h ^ std::size_t(unsigned(v))) * 0x100000001B3ull;
    return h;
}

} // namespace kx
