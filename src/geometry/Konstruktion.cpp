#include "geometry/Konstruktion.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kx {

long ganzzahl(double v)
{
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? std::lround(v) : 0;
}

// ---------------------------------------------------------------------------
// Cells

Elementzelle Elementzelle::einfach(double v)
{
    Elementzelle z;
    z.art = Art::Zahl;
    z.zahl = double(float(v));
    z.stellen = 7;
    return z;
}

Elementzelle Elementzelle::doppelt(double v)
{
    Elementzelle z;
    z.art = Art::Zahl;
    z.zahl = v;
    z.stellen = 15;
    return z;
}

Elementzelle Elementzelle::ganz(long long v)
{
    Elementzelle z;
    z.art = Art::Zahl;
    z.zahl = double(v);
    z.stellen = 15;
    return z;
}

Elementzelle Elementzelle::alsText(const QString& t)
{
    Elementzelle z;
    z.art = Art::Text;
    z.text = t;
    return z;
}

double Elementzelle::wert() const
{
    switch (art) {
    case Art::Zahl:
        return zahl;
    case Art::Text:
        return zahlLesenKomma(text);
    case Art::Leer:
        break;
    }
    return 0;
}

QColor farbeAusWert(long wert)
{
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

long wertAusFarbe(const QColor& c)
{
    return long(c.red()) + 256L * c.green() + 65536L * c.blue();
}

// ---------------------------------------------------------------------------
// The table

const Elementzelle& Konstruktion::feld(int i, int f) const
{
    static const Elementzelle leer;
    if (i < 1 || f < 1 || f > elementFelder || size_t(i) >= elemente_.size())
        return leer;
    return elemente_[size_t(i)][size_t(f)];
}

void Konstruktion::setzen(int i, int f, Elementzelle z)
{
    if (i < 1 || i > maxElemente || f < 1 || f > elementFelder)
        return;
    if (size_t(i) >= elemente_.size())
        elemente_.resize(size_t(i) + 1);
    elemente_[size_t(i)][size_t(f)] = std::move(z);
}

void Konstruktion::elementLeeren(int i)
{
    if (i < 1 || size_t(i) >= elemente_.size())
        return;
    for (Elementzelle& z : elemente_[size_t(i)])
        z = Elementzelle();
}

int Konstruktion::neuesElement()
{
    if (schritt >= maxElemente)
        return 0;
    const int i = schritt + 1;
    elementLeeren(i);
    schritt = i;
    elementAnzahl = i;
    return i;
}

int Konstruktion::figurAnhaengen(int artWert, const std::vector<Elementzelle>& werte, const Stift& stift)
{
    const int i = neuesElement();
    if (i == 0)
        return 0;
    setzen(i, 1, Elementzelle::ganz(artWert));
    int f = 2;
    for (const Elementzelle& z : werte)
        setzen(i, f++, z);
    setzen(i, 7, Elementzelle::ganz(stift.farbe));
    setzen(i, 8, Elementzelle::ganz(stift.breite));
    setzen(i, 9, Elementzelle::ganz(stift.stil));
    return i;
}

Konstruktion& konstruktion()
{
    static Konstruktion k;
    return k;
}

void konstruktionZuruecksetzen()
{
    konstruktion() = Konstruktion();
}

QString tabelleVollText()
{
    return QStringLiteral("Tabelle voll (20000 Elemente)");
}

double polarWinkel(QPointF c, QPointF p)
{
    double px = p.x();
    if (px == c.x())
        px -= 0.01;
    const double dx = px - c.x();
    const double dy = p.y() - c.y();
    double a = std::atan(std::fabs(dy / dx));
    if (dx > 0 && dy < 0)
        a = 6.28 - a;
    else if (dx < 0 && dy > 0)
        a = 3.14 - a;
    else if (dx < 0 && dy < 0)
        a = 3.14 + a;
    else if (dx < 0 && dy == 0)
        a = 3.14;
    return a;
}

// ---------------------------------------------------------------------------
// Drawing

namespace {

// Where a dotted chain stands: how far its current piece has gone and
// whether that piece is a dot.
struct Punktfolge {
    double rest = 0;
    bool an = true;
};

// Moves the dots on by the length s without drawing, as a walk along s
// would leave them.
void punkteWeiter(Punktfolge& f, double s, double punkt)
{
    if (!(s > 0))
        return;
    double p = std::fmod((f.an ? 0 : punkt) + f.rest + s, 2 * punkt);
    f.an = p < punkt;
    if (!f.an)
        p -= punkt;
    f.rest = p;
    if (f.rest >= punkt - 1e-12) {
        f.rest = 0;
        f.an = !f.an;
    }
}

// The canvas's scale as a rectangle of the user plane; nothing while the
// canvas has none.
std::optional<QRectF> massstabBereich(const Canvas& c)
{
    const Massstab& m = c.massstab();
    const QRectF box = QRectF(QPointF(m.links, m.oben), QPointF(m.rechts, m.unten)).normalized();
    if (!(box.width() > 0 && box.height() > 0 && std::isfinite(box.width()) && std::isfinite(box.height())))
        return std::nullopt;
    return box;
}

// The size of a device pixel in user units: a picture tells its pixels, a
// page its resolution with the pixels per unit; a canvas without a device
// has more than 16 across.
double pixelgroesse(const Canvas& c, const QRectF& box)
{
    double proPixel = std::max(box.width(), box.height()) / 16;
    if (const std::optional<QSize> g = c.bildpixel()) {
        if (g->width() > 0 && g->height() > 0)
            proPixel = std::max(box.width() / g->width(), box.height() / g->height());
    } else if (c.aufloesung() > 0) {
        const QPointF s = c.pixelJeEinheit();
        const double dichte = std::min(std::fabs(s.x()), std::fabs(s.y()));
        if (dichte > 0 && std::isfinite(dichte))
            proPixel = std::min(proPixel, 1 / dichte);
    }
    return proPixel;
}

// The part of the user plane whose lines can leave ink on the canvas: its
// scale's rectangle, grown by the pen's width and two pixels.
std::optional<QRectF> sichtbarerBereich(const Canvas& c)
{
    const std::optional<QRectF> box = massstabBereich(c);
    if (!box)
        return std::nullopt;
    const double rand = (c.strichbreite() + 2) * pixelgroesse(c, *box);
    return box->adjusted(-rand, -rand, rand, rand);
}

// A run of points of a chain, and the length of the chain before it that
// is left out because nothing of it can show.
struct Lauf {
    double davor = 0;
    std::vector<QPointF> punkte;
};

// A chain of lines, solid or dotted (every other piece of length punkt).
// Dots are made only where they can show on the canvas, so a figure far
// larger than the board costs what its visible part costs; the pattern runs
// on unseen over the rest.
void kette(Canvas& c, const std::vector<Lauf>& laeufe, const QColor& farbe, bool gepunktet, double punkt)
{
    std::vector<QLineF> strecken;
    if (!gepunktet || !(punkt > 0)) {
        for (const Lauf& lauf : laeufe)
            for (size_t i = 1; i < lauf.punkte.size(); ++i)
                strecken.emplace_back(lauf.punkte[i - 1], lauf.punkte[i]);
    } else {
        const std::optional<QRectF> bereich = sichtbarerBereich(c);
        Punktfolge folge;
        for (const Lauf& lauf : laeufe) {
            const std::vector<QPointF>& pkt = lauf.punkte;
            punkteWeiter(folge, lauf.davor, punkt);
            for (size_t i = 1; i < pkt.size(); ++i) {
                const QPointF a = pkt[i - 1], b = pkt[i];
                const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
                if (!std::isfinite(laenge))
                    continue;
                // The stretch von..bis of the piece that lies on the canvas.
                double von = 0, bis = laenge;
                if (bereich && !(bereich->contains(a) && bereich->contains(b))) {
                    QPointF p = a, q = b;
                    if (!schneideZu(p, q, *bereich)) {
                        punkteWeiter(folge, laenge, punkt);
                        continue;
                    }
                    von = std::hypot(p.x() - a.x(), p.y() - a.y());
                    bis = std::min(laenge, std::hypot(q.x() - a.x(), q.y() - a.y()));
                }
                // Bounded by the visible length: a board is 20 units wide.
                if ((bis - von) / punkt > 1e6) {
                    punkteWeiter(folge, laenge, punkt);
                    continue;
                }
                punkteWeiter(folge, von, punkt);
                double t = von;
                while (t < bis) {
                    const double schritt = std::min(punkt - folge.rest, bis - t);
                    if (folge.an) {
                        const QPointF p = a + (b - a) * (t / laenge);
                        const QPointF q = a + (b - a) * ((t + schritt) / laenge);
                        strecken.emplace_back(p, q);
                    }
                    t += schritt;
                    folge.rest += schritt;
                    if (folge.rest >= punkt - 1e-12) {
                        folge.rest = 0;
                        folge.an = !folge.an;
                    }
                }
                punkteWeiter(folge, laenge - bis, punkt);
            }
        }
    }
    if (!strecken.empty())
        c.linien(strecken, farbe);
}

void kette(Canvas& c, std::vector<QPointF> pkt, const QColor& farbe, bool gepunktet, double punkt)
{
    kette(c, std::vector<Lauf>{Lauf{0, std::move(pkt)}}, farbe, gepunktet, punkt);
}

// gepunktet: the dots are the caller's to make (the canvas has no pattern).
void strich(Canvas& c, QPointF a, QPointF b, const QColor& farbe, bool gepunktet, double punkt)
{
    // A solid line of any pen is the canvas's own: as wide as the pen across
    // its direction, with round ends, on the board as on paper and in SVG.
    if (!gepunktet) {
        c.linie(a, b, farbe);
        return;
    }
    kette(c, {a, b}, farbe, true, punkt);
}

std::vector<QPointF> bogenpunkte(QPointF m, double r, double von, double bis)
{
    std::vector<QPointF> p;
    const double umfang = std::fabs(r * (bis - von));
    if (!std::isfinite(umfang))
        return p;
    const int n = umfang > 36 ? 720 : std::max(int(umfang * 20), 16);
    for (int i = 0; i <= n; ++i) {
        const double w = von + (bis - von) * i / n;
        p.emplace_back(m.x() + r * std::cos(w), m.y() + r * std::sin(w));
    }
    return p;
}

// The arc about m from von to bis (von below bis) as chords that look round
// on the canvas. The board's own number of chords is enough for every arc
// that fits a few boards; a larger one gets as many more as keep its chords
// within a quarter pixel of it (a device that tells no pixels is taken to
// have a thousand across), and of those only the runs that can show.
std::vector<Lauf> bogenlaeufe(const Canvas& c, QPointF m, double r, double von, double bis)
{
    std::vector<Lauf> laeufe;
    const double umfang = std::fabs(r * (bis - von));
    if (!std::isfinite(umfang))
        return laeufe;
    const int n0 = umfang > 36 ? 720 : std::max(int(umfang * 20), 16);
    const std::optional<QRectF> bereich = sichtbarerBereich(c);
    const double spanne = bis - von;
    double n = n0;
    if (bereich && spanne > 0 && spanne <= bogenKastenSpanne) {
        const QRectF box = *massstabBereich(c);
        const double feinheit = std::min(pixelgroesse(c, box), std::max(box.width(), box.height()) / 1000);
        n = std::max(n, sehnenFuerAbstand(r, spanne, feinheit / 4));
    }
    if (n == n0) {
        laeufe.push_back({0, bogenpunkte(m, r, von, bis)});
        return laeufe;
    }
    const double sehne = 2 * std::fabs(r) * std::sin(spanne / n / 2);
    double ende = 0; // the last point made so far
    for (const auto& [a, b] : bogenImKasten(m, r, r, von, bis, *bereich)) {
        const double i0 = std::max(0.0, std::floor((a - von) / spanne * n));
        const double i1 = std::min(n, std::ceil((b - von) / spanne * n));
        if (laeufe.empty() || i0 > ende)
            laeufe.push_back({(i0 - ende) * sehne, {}});
        for (double i = laeufe.back().punkte.empty() ? i0 : ende + 1; i <= i1; ++i) {
            const double w = von + spanne * i / n;
            laeufe.back().punkte.emplace_back(m.x() + r * std::cos(w), m.y() + r * std::sin(w));
        }
        ende = std::max(ende, i1);
    }
    return laeufe;
}

} // namespace

QString zeichenAusCode(double code)
{
    const long c = ganzzahl(code);
    if (c < 0 || c > 0xFFFF)
        return {};
    if (c < 256) {
        const char b = char(c);
        return fromCp1252(std::string_view(&b, 1));
    }
    return QString(QChar(char16_t(c)));
}

QPointF feldpunkt(const Konstruktion& k, int i, int fx, int fy)
{
    return {k.wert(i, fx), k.wert(i, fy)};
}

bool istTexZeile(const Konstruktion& k, int i)
{
    const Elementzelle& z = k.feld(i, 4);
    return z.istLeer() || (z.art == Elementzelle::Art::Text && z.text.trimmed().isEmpty());
}

Schrift zeichenSchrift(double groesse, double stilcode)
{
    Schrift s;
    s.name = QStringLiteral("Courier New");
    s.groesse = groesse;
    const long code = std::labs(ganzzahl(stilcode));
    s.kursiv = (code / 100) % 10 != 0;
    s.fett = (code / 10) % 10 != 0;
    s.unterstrichen = code % 10 != 0;
    return s;
}

void elementZeichnen(const Konstruktion& k, int i, Canvas& c, const Zeichenvorgaben& v, const Stift& stift,
                     bool drucker)
{
    const QColor farbe = farbeAusWert(stift.farbe);
    const double pl = v.punktLaenge;
    c.strichbreiteSetzen(stift.breite);
    // A canvas that makes dots itself (the printer, as a dash pattern) draws
    // a dotted figure by its outline; on the others the dots are made here.
    const bool muster = stift.stil == 2 && c.punktmusterSetzen(pl);
    const bool gepunktet = stift.stil == 2 && !muster;
    switch (k.art(i)) {
    case Streckenelement:
        strich(c, feldpunkt(k, i, 2, 3), feldpunkt(k, i, 4, 5), farbe, gepunktet, pl);
        break;
    case Kreis: {
        const QPointF m = feldpunkt(k, i, 2, 3);
        const double r = k.wert(i, 4);
        if (gepunktet) {
            kette(c, bogenlaeufe(c, m, r, 0, vollkreis), farbe, true, pl);
        } else if (muster) {
            // From the angle 0 counter-clockwise on the board, as the dots go.
            c.bogen(m, r, -r, 0, vollkreis, farbe);
        } else if (drucker) {
            c.bogen(m, r, r, 0, 3.14, farbe);
            c.bogen(m, r, r, 3.14, 6.28, farbe);
        } else {
            c.kreis(m, r, farbe);
        }
        break;
    }
    case Bogen: {
        const QPointF m = feldpunkt(k, i, 2, 3);
        const double r = k.wert(i, 4);
        const double a = k.wert(i, 5);
        double b = k.wert(i, 6);
        if (a == b)
            break; // an arc without extent draws nothing, as in its SVG
        if (b < a)
            b += vollkreis * std::ceil((a - b) / vollkreis);
        // Counter-clockwise on the board, whose y runs upwards.
        if (muster)
            c.bogen(m, r, -r, a, b, farbe);
        else
            kette(c, bogenlaeufe(c, m, r, a, b), farbe, gepunktet, pl);
        break;
    }
    case Textelement: {
        const QPointF p = feldpunkt(k, i, 2, 3);
        if (!istTexZeile(k, i) && !v.texModus) {
            const Schrift s = zeichenSchrift(v.hscroll2 * k.wert(i, 5) / 700.0, k.wert(i, 10));
            if (s.groesse > 0 && s.groesse <= 2000)
                c.text(p, zeichenAusCode(k.wert(i, 4)), s, farbe);
        } else if (v.texModus || drucker) {
            const Elementzelle& t = k.feld(i, 10);
            const QString text = t.art == Elementzelle::Art::Text ? t.text : QString();
            if (istTexZeile(k, i))
                c.text(p, text, v.text4, farbe);
            else
                c.text(p, zeichenAusCode(k.wert(i, 4)), v.text4, farbe);
        }
        break;
    }
    case Rechteck: {
        const QPointF a = feldpunkt(k, i, 2, 3), b = feldpunkt(k, i, 4, 5);
        const std::vector<QPointF> ecken{a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y()), a};
        if (gepunktet) {
            kette(c, ecken, farbe, true, pl);
        } else if (muster) {
            const QLineF seiten[4] = {{ecken[0], ecken[1]}, {ecken[1], ecken[2]}, {ecken[2], ecken[3]},
                                      {ecken[3], ecken[4]}};
            c.linien(seiten, farbe);
        } else {
            c.rechteck(a, b, farbe, false);
        }
        break;
    }
    case Radierquadrat: {
        const QPointF m = feldpunkt(k, i, 2, 3);
        c.rechteck(m - QPointF(0.2, 0.2), m + QPointF(0.2, 0.2), Qt::white, true);
        break;
    }
    case Freihand:
        strich(c, feldpunkt(k, i, 4, 5), feldpunkt(k, i, 2, 3), farbe, gepunktet, pl);
        break;
    case Winkelelement: {
        const QPointF s = feldpunkt(k, i, 2, 3);
        strich(c, s, feldpunkt(k, i, 6, 10), farbe, gepunktet, pl);
        strich(c, s, feldpunkt(k, i, 4, 5), farbe, gepunktet, pl);
        break;
    }
    default:
        break;
    }
    if (muster)
        c.punktmusterSetzen(0);
}

void elementeZeichnen(const Konstruktion& k, Canvas& c, int von, int bis, const Zeichenvorgaben& v, Stift& stift)
{
    von = std::max(von, 1);
    bis = std::min(bis, maxElemente);
    for (int i = von; i <= bis; ++i) {
        const Elementzelle& f7 = k.feld(i, 7);
        const Elementzelle& f8 = k.feld(i, 8);
        const Elementzelle& f9 = k.feld(i, 9);
        stift.farbe = f7.istLeer() ? 0 : ganzzahl(f7.wert());
        const double b = f8.wert();
        if (!f8.istLeer() && b >= 1 && b < 1000)
            stift.breite = int(std::lround(b));
        stift.stil = f9.istLeer() ? 0 : int(ganzzahl(f9.wert()));
        elementZeichnen(k, i, c, v, stift);
    }
}

// ---------------------------------------------------------------------------
// Printing

void konstruktionDrucken(const Konstruktion& k, Canvas& drucker, const Zeichenvorgaben& v)
{
    const double b = drucker.seiteBreiteCm(), h = drucker.seiteHoeheCm();
    drucker.massstabSetzen(Massstab{0, 20, b, 20 - h});
    Zeichenvorgaben dv = v;
    dv.punktLaenge = 0.05;
    Stift stift;
    const int bis = std::min(k.schritt, maxElemente);
    for (int i = 1; i <= bis; ++i) {
        stift.farbe = ganzzahl(k.wert(i, 7));
        const double w = k.wert(i, 8);
        if (w >= 1 && w < 1000)
            stift.breite = int(std::lround(w));
        stift.stil = int(ganzzahl(k.wert(i, 9)));
        elementZeichnen(k, i, drucker, dv, stift, true);
    }
}

// ---------------------------------------------------------------------------
// Replay

bool warten(Konstruktion& k, double p, const std::function<void()>& nachrichten)
{
    if (!(p > 0))
        return true;
    QElapsedTimer uhr;
    uhr.start();
    const double ende = p * 1000.0;
    for (;;) {
        if (nachrichten)
            nachrichten();
        if (k.animationsStopp == 1)
            return false;
        const double rest = ende - double(uhr.elapsed());
        if (rest <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(std::min(rest, 5.0)));
    }
}

void animationVorwaerts(Konstruktion& k, double p, const Konstruktionswiedergabe& w)
{
    k.animationsStopp = 0;
    if (w.brettLeeren)
        w.brettLeeren();
    k.schritt = 0;
    const int n = std::min(k.elementAnzahl, maxElemente);
    for (int s = 0; s <= n; ++s) {
        if (w.nachrichten)
            w.nachrichten();
        if (k.animationsStopp == 1)
            break;
        if (w.anzeigen)
            w.anzeigen(s);
        // Drawing element s over the picture of 1..s-1 gives the picture of 1..s.
        if (s >= 1 && w.zeichnen)
            w.zeichnen(s, s);
        k.schritt = s;
        if (!warten(k, p, w.nachrichten))
            break;
    }
    k.animationsStopp = 0;
}

void animationRueckwaerts(Konstruktion& k, double p, const Konstruktionswiedergabe& w)
{
    k.animationsStopp = 0;
    if (w.brettLeeren)
        w.brettLeeren();
    const int n = std::min(k.elementAnzahl, maxElemente);
    for (int s = n; s >= 0; --s) {
        if (w.nachrichten)
            w.nachrichten();
        if (k.animationsStopp == 1)
            break;
        if (w.anzeigen)
            w.anzeigen(s);
        if (w.brettLeeren)
            w.brettLeeren();
        if (w.zeichnen)
            w.zeichnen(1, s);
        k.schritt = s;
        if (k.art(s) != Radierquadrat && !warten(k, p, w.nachrichten))
            break;
    }
    k.animationsStopp = 0;
}

} // namespace kx
