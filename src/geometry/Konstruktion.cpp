#include "geometry/Konstruktion.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kx {

namespace {

std::string punktZahl(double v, std::string_view muster)
{
    return formatMusterAscii(v, muster);
}

// A number rounded to the digits a 32-bit float shows.
double aufSiebenStellen(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6e", v);
    return std::strtod(buf, nullptr);
}

} // namespace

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

std::string Elementzelle::dateitext() const
{
    switch (art) {
    case Art::Leer:
        return {};
    case Art::Text:
        return toCp1252(text);
    case Art::Zahl:
        break;
    }
    std::string s = zahlText(stellen == 7 ? aufSiebenStellen(zahl) : zahl);
    const QString komma = QLocale().decimalPoint();
    if (komma != QLatin1String(".")) {
        const std::string k = toCp1252(komma);
        for (size_t p = s.find('.'); p != std::string::npos; p = s.find('.', p + k.size()))
            s.replace(p, 1, k);
    }
    return s + ' ';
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

// The field as a point.
QPointF punkt(const Konstruktion& k, int i, int fx, int fy)
{
    return {k.wert(i, fx), k.wert(i, fy)};
}

bool texZeile(const Konstruktion& k, int i)
{
    const Elementzelle& z = k.feld(i, 4);
    return z.istLeer() || (z.art == Elementzelle::Art::Text && z.text.trimmed().isEmpty());
}

} // namespace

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
        strich(c, punkt(k, i, 2, 3), punkt(k, i, 4, 5), farbe, gepunktet, pl);
        break;
    case Kreis: {
        const QPointF m = punkt(k, i, 2, 3);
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
        const QPointF m = punkt(k, i, 2, 3);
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
        const QPointF p = punkt(k, i, 2, 3);
        if (!texZeile(k, i) && !v.texModus) {
            const Schrift s = zeichenSchrift(v.hscroll2 * k.wert(i, 5) / 700.0, k.wert(i, 10));
            if (s.groesse > 0 && s.groesse <= 2000)
                c.text(p, zeichenAusCode(k.wert(i, 4)), s, farbe);
        } else if (v.texModus || drucker) {
            const Elementzelle& t = k.feld(i, 10);
            const QString text = t.art == Elementzelle::Art::Text ? t.text : QString();
            if (texZeile(k, i))
                c.text(p, text, v.text4, farbe);
            else
                c.text(p, zeichenAusCode(k.wert(i, 4)), v.text4, farbe);
        }
        break;
    }
    case Rechteck: {
        const QPointF a = punkt(k, i, 2, 3), b = punkt(k, i, 4, 5);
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
        const QPointF m = punkt(k, i, 2, 3);
        c.rechteck(m - QPointF(0.2, 0.2), m + QPointF(0.2, 0.2), Qt::white, true);
        break;
    }
    case Freihand:
        strich(c, punkt(k, i, 4, 5), punkt(k, i, 2, 3), farbe, gepunktet, pl);
        break;
    case Winkelelement: {
        const QPointF s = punkt(k, i, 2, 3);
        strich(c, s, punkt(k, i, 6, 10), farbe, gepunktet, pl);
        strich(c, s, punkt(k, i, 4, 5), farbe, gepunktet, pl);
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
// The construction file

std::string konstruktionsdateiText(const Konstruktion& k)
{
    std::string s;
    s.reserve(size_t(k.elementAnzahl) * 80 + 64);
    const auto zeile = [&s](const std::string& z) {
        s += z;
        s += "\r\n";
    };
    zeile(Elementzelle::ganz(k.elementAnzahl).dateitext());
    for (int r = 0; r < 7; ++r)
        zeile(Elementzelle::ganz(0).dateitext());
    for (int i = 1; i <= k.elementAnzahl; ++i)
        for (int f = 1; f <= elementFelder; ++f)
            zeile(k.feld(i, f).dateitext());
    return s;
}

Lesegrenze konstruktionsdateiGrenze()
{
    Lesegrenze g;
    g.zeilen = 8 + 10LL * maxElemente;
    g.leerzeilenDanach = 2;
    g.bytes = 64LL * 1024 * 1024;
    return g;
}

namespace {

// The largest number a field of a construction file may hold. The board
// shows 0 to 20; a drag far beyond its edge at the smallest zoom reaches some
// ten thousand units, a colour 16777215, a character code 65535 and a font
// size 14000. A file beyond this was not written from a board, and its
// numbers would overflow the SVG, the TeX text and the drawing.
constexpr double feldGrenze = 1e9;

// The board's TeX line is a line edit, which holds this many characters.
constexpr qsizetype texZeileGrenze = 32767;

// The board's font size box allows 2000 points at the smallest zoom (100 of
// 700): a character stores its size at zoom 700.
constexpr double schriftGrenze = 2000.0 * 700 / 100;

// A field that no board writes: a number beyond feldGrenze (1E999 reads as
// infinite), a negative radius, a character larger than the size box allows
// or smaller than nothing, a TeX line longer than the board's line edit
// holds. The text of a TeX line (field 10 of a text element without a
// character code) is no number.
bool feldFalsch(const Elementzelle& z, int f, const Elementzelle& art, const Elementzelle& code)
{
    const long a = ganzzahl(art.wert());
    if (f == 10 && a == Textelement && code.text.trimmed().isEmpty())
        return z.art == Elementzelle::Art::Text && z.text.size() > texZeileGrenze;
    const double w = z.wert();
    if (!(std::fabs(w) <= feldGrenze))
        return true;
    if (f == 4 && (a == Kreis || a == Bogen))
        return w < 0;
    if (f == 5 && a == Textelement && !code.text.trimmed().isEmpty())
        return w < 0 || w > schriftGrenze;
    return false;
}

// A board draws its arcs counter-clockwise from field 5 to field 6, both
// between 0 and a whole turn. An arc whose angles lie more than a turn apart
// was not drawn on a board; it comes onto the board as the arc between the
// same two ends, its angles brought into one turn, so that screen, paper, SVG
// and TeX draw the one arc and none of them goes round it many times. The
// margin keeps an arc of one whole turn, written and read again, as it is.
void bogenInEineDrehung(Konstruktion& k, int i)
{
    const double von = k.wert(i, 5), bis = k.wert(i, 6);
    if (!(std::fabs(bis - von) > vollkreis + 1e-9))
        return;
    const auto eineDrehung = [](double w) {
        const double r = std::fmod(w, vollkreis);
        return r < 0 ? r + vollkreis : r;
    };
    k.setzen(i, 5, Elementzelle::doppelt(eineDrehung(von)));
    k.setzen(i, 6, Elementzelle::doppelt(eineDrehung(bis)));
}

} // namespace

bool konstruktionsdateiLesen(const std::vector<std::string>& zeilen, Konstruktion& k)
{
    if (zeilen.size() < 8)
        return false;
    const QString erste = fromCp1252(zeilen[0]).trimmed();
    bool ok = false;
    const double n = QString(erste).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || n < 0 || n > maxElemente || n != std::floor(n))
        return false;
    const size_t noetig = 8 + 10 * size_t(n);
    if (zeilen.size() < noetig)
        return false;
    for (size_t z = noetig; z < zeilen.size(); ++z)
        if (zeilen[z].find_first_not_of(" \t") != std::string::npos)
            return false;
    const int anzahl = int(n);
    std::vector<Elementzelle> zellen;
    zellen.reserve(10 * size_t(anzahl));
    for (size_t z = 8; z < noetig; ++z)
        zellen.push_back(Elementzelle::alsText(fromCp1252(zeilen[z])));
    for (size_t e = 0; e < zellen.size(); e += elementFelder)
        for (int f = 1; f <= elementFelder; ++f)
            if (feldFalsch(zellen[e + size_t(f - 1)], f, zellen[e], zellen[e + 3]))
                return false;
    for (int i = 1; i <= anzahl; ++i)
        for (int f = 1; f <= elementFelder; ++f)
            k.setzen(i, f, std::move(zellen[10 * size_t(i - 1) + size_t(f - 1)]));
    for (int i = 1; i <= anzahl; ++i)
        if (k.art(i) == Bogen)
            bogenInEineDrehung(k, i);
    k.elementAnzahl = anzahl;
    k.schritt = anzahl;
    return true;
}

// ---------------------------------------------------------------------------
// SVG

namespace {

std::string hexFarbe(long wert)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", int(wert & 0xFF), int((wert >> 8) & 0xFF),
                  int((wert >> 16) & 0xFF));
    return buf;
}

// Text for the inside of an element or an attribute: escaped, and the
// characters XML forbids left out.
std::string xmlText(const QString& t)
{
    QString r;
    for (const QChar ch : t) {
        const char16_t u = ch.unicode();
        if (u < 0x20 && u != 0x09)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        case '"': r += QStringLiteral("&quot;"); break;
        default: r += ch; break;
        }
    }
    return r.toUtf8().toStdString();
}

std::string q(const std::string& v)
{
    return '"' + v + '"';
}

} // namespace

void konstruktionSvgElemente(const Konstruktion& k, int anzahl, double m, const Zeichenvorgaben& v,
                             Textsenke& senke)
{
    const auto X = [m](double x) { return m * x; };
    const auto Y = [m](double y) { return m * (20 - y); };
    anzahl = std::min(anzahl, maxElemente);
    for (int i = 1; i <= anzahl; ++i) {
        const std::string C = hexFarbe(ganzzahl(k.wert(i, 7)));
        const std::string W = zahlText(k.wert(i, 8));
        const double f2 = k.wert(i, 2), f3 = k.wert(i, 3), f4 = k.wert(i, 4), f5 = k.wert(i, 5);
        const std::string gruppe = "<g style=" + q("shape-rendering:auto; stroke: #" + C + " ; stroke-width:" + W
                                                   + " ; fill:none ; stroke-linecap:round")
                                   + " >";
        const auto linie = [&](double x1, double y1, double x2, double y2) {
            senke.zeile("<line x1=" + q(punktZahl(X(x1), "##0.00")) + " y1=" + q(punktZahl(Y(y1), "##0.00"))
                        + " x2=" + q(punktZahl(X(x2), "##0.00")) + " y2=" + q(punktZahl(Y(y2), "##0.00")) + "  />");
        };
        switch (k.art(i)) {
        case Streckenelement:
        case Freihand:
            senke.zeile(gruppe);
            linie(f2, f3, f4, f5);
            senke.zeile("</g>");
            break;
        case Winkelelement:
            senke.zeile(gruppe);
            linie(f2, f3, f4, f5);
            linie(f2, f3, k.wert(i, 6), k.wert(i, 10));
            senke.zeile("</g>");
            break;
        case Kreis:
            // No blank after "none": with one, Qt's renderer fills the circle.
            senke.zeile("<circle cx=" + q(punktZahl(X(f2), "##0.00")) + " cy=" + q(punktZahl(Y(f3), "##0.00"))
                        + " r=" + q(punktZahl(m * f4, "##0.0#")) + "  style=" + q("stroke: #" + C + " ; stroke-width:"
                                                                               + W + " ;  fill: none")
                        + " />");
            break;
        case Bogen: {
            const double r = f4, a = f5, b = k.wert(i, 6);
            const auto zahl = [](double z) { return punktZahl(z, "##0.0#"); };
            const std::string SX = zahl(m * f2 + m * r * std::cos(a));
            const std::string SY = zahl(m * (20 - f3) - m * r * std::sin(a));
            const std::string EX = zahl(m * f2 + m * r * std::cos(b));
            const std::string EY = zahl(m * (20 - f3) - m * r * std::sin(b));
            const std::string R = zahl(m * r);
            std::string F = "0";
            if (a < b)
                F = b - a > 3.14 ? "1" : "0";
            else if (a > b)
                F = a - b > 3.14 ? "0" : "1";
            senke.zeile("<g style=" + q("stroke-width:" + W + " ; fill:none; stroke: #" + C) + " >");
            senke.zeile("<path d=" + q("M " + SX + " , " + SY + "  A " + R + " " + R + " 0 " + F + " 0 " + EX + " " + EY)
                        + " />" + "</g>");
            break;
        }
        case Textelement: {
            std::string inhalt;
            double groesse = 0;
            double schiebung = 0;
            if (texZeile(k, i)) {
                const Elementzelle& t = k.feld(i, 10);
                inhalt = xmlText(t.art == Elementzelle::Art::Text ? t.text : QString());
                groesse = v.text4.groesse;
                schiebung = v.text4.groesse;
            } else {
                inhalt = xmlText(zeichenAusCode(f4));
                groesse = v.hscroll2 * f5 / 700.0;
                schiebung = f5;
            }
            senke.zeile("<text x=" + q(punktZahl(X(f2), "##0.00")) + " y=" + q(punktZahl(Y(f3) + schiebung, "##0.00"))
                        + " style="
                        + q("stroke: #" + C + " ; stroke-width: 0.2" + " ; " + "fill: #" + C + " ; "
                            + "font-family:Courier New" + " ; font-size:" + punktZahl(groesse, "#0.0"))
                        + " >" + inhalt + "</text>");
            break;
        }
        case Rechteck: {
            // Written from the upper left corner, with positive sizes.
            const double links = std::min(f2, f4), oben = std::max(f3, f5);
            senke.zeile("<rect x=" + q(punktZahl(X(links), "##0.00")) + " y=" + q(punktZahl(Y(oben), "##0.00"))
                        + " width=" + q(punktZahl(m * std::fabs(f4 - f2), "##0.0##"))
                        + " height=" + q(punktZahl(m * std::fabs(f3 - f5), "##0.0##"))
                        + " style=" + q("stroke: #" + C + " ; stroke-width: " + W + " ; fill:none") + "  />");
            break;
        }
        case Radierquadrat:
            senke.zeile("<rect x=" + q(punktZahl(m * (f2 - 0.2), "##0.00")) + " y="
                        + q(punktZahl(m * (20 - f3 - 0.2), "##0.00")) + " width=" + q(punktZahl(m * 0.4, "##0.0##"))
                        + " height=" + q(punktZahl(m * 0.4, "##0.0##"))
                        + " style=" + q("stroke: #FFFFFF ; stroke-width: " + W + " ; fill: #FFFFFF") + "  />");
            break;
        default:
            break;
        }
    }
}

void konstruktionSvg(const Konstruktion& k, double m, const char* version, const Zeichenvorgaben& v,
                     Textsenke& senke)
{
    senke.leeren();
    senke.zeile("<?xml version=\"1.0\" standalone=\"no\"?>");
    senke.zeile(std::string("<!-- generated by Kurvanix Version ") + version + " -->");
    const std::string n = punktZahl(1 + 20 * m, "###0");
    senke.zeile("<svg xmlns=\"http://www.w3.org/2000/svg\" width=" + q(n) + " height=" + q(n) + " >");
    senke.anhaengen("<g transform=\"matrix(1.0 0 0 1.0 0 0)\"> ");
    konstruktionSvgElemente(k, k.elementAnzahl, m, v, senke);
    senke.anhaengen("</g>");
    senke.anhaengen("</svg>");
}

// ---------------------------------------------------------------------------
// TeX

namespace {

QString texZahl(double v, std::string_view muster)
{
    return formatMuster(v, muster, true);
}

QString bezier(long n, QPointF p0, QPointF p1, QPointF p2, std::string_view muster)
{
    return QStringLiteral("\\bezier{") + ganzText(n) + QStringLiteral("}(") + texZahl(p0.x(), muster) + ','
           + texZahl(p0.y(), muster) + QStringLiteral(")(") + texZahl(p1.x(), muster) + ','
           + texZahl(p1.y(), muster) + QStringLiteral(")(") + texZahl(p2.x(), muster) + ','
           + texZahl(p2.y(), muster) + ')';
}

// A straight bezier from a over the midpoint to b.
QString texStrecke(QPointF a, QPointF b, long n)
{
    return bezier(n, a, (a + b) / 2, b, "#0.000");
}

double laenge(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

long ganzteil(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e9 ? long(std::trunc(v)) : 0;
}

QString texZeichen(const QString& t)
{
    QString r;
    for (const QChar ch : t) {
        switch (ch.unicode()) {
        case '\\': r += QStringLiteral("\\textbackslash{}"); break;
        case '{': r += QStringLiteral("\\{"); break;
        case '}': r += QStringLiteral("\\}"); break;
        case '$': r += QStringLiteral("\\$"); break;
        case '&': r += QStringLiteral("\\&"); break;
        case '#': r += QStringLiteral("\\#"); break;
        case '%': r += QStringLiteral("\\%"); break;
        case '_': r += QStringLiteral("\\_"); break;
        case '^': r += QStringLiteral("\\^{}"); break;
        case '~': r += QStringLiteral("\\~{}"); break;
        // The text fonts of TeX print "¡", "¿" and "—" in these places.
        case '<': r += QStringLiteral("\\textless{}"); break;
        case '>': r += QStringLiteral("\\textgreater{}"); break;
        case '|': r += QStringLiteral("\\textbar{}"); break;
        default:
            if (ch.unicode() >= 0x20)
                r += ch;
            break;
        }
    }
    return r;
}

} // namespace

QString konstruktionTex(const Konstruktion& k)
{
    QStringList z;
    z << QStringLiteral("\\unitlength 0.5 cm") << QStringLiteral("\\begin {picture}(20.0,20.0)");
    const int bis = std::min(k.schritt, maxElemente);
    for (int i = 1; i <= bis; ++i) {
        const QPointF p23 = punkt(k, i, 2, 3), p45 = punkt(k, i, 4, 5);
        switch (k.art(i)) {
        case Streckenelement:
            z << texStrecke(p23, p45, ganzteil(50 * laenge(p23, p45)));
            break;
        case Freihand:
            z << texStrecke(p23, p45, ganzteil(50 * laenge(p23, p45) + 1));
            break;
        case Rechteck: {
            const long n = ganzteil(15 * laenge(p23, p45));
            const double x1 = p23.x(), y1 = p23.y(), x2 = p45.x(), y2 = p45.y();
            z << texStrecke({x1, y1}, {x2, y1}, n) << texStrecke({x1, y2}, {x2, y2}, n)
              << texStrecke({x1, y1}, {x1, y2}, n) << texStrecke({x2, y1}, {x2, y2}, n);
            break;
        }
        case Winkelelement: {
            const QPointF p610 = punkt(k, i, 6, 10);
            z << texStrecke(p23, p45, ganzteil(15 * laenge(p23, p45)))
              << texStrecke(p23, p610, ganzteil(15 * laenge(p23, p610)));
            break;
        }
        case Kreis: {
            const double cx = p23.x(), cy = p23.y(), r = k.wert(i, 4);
            z << QStringLiteral("% Beginn Kreis Mittelpunkt: (") + formatMuster(cx, "#0.0") + ';'
                     + formatMuster(cy, "#0.0") + QStringLiteral(") Radius:") + formatMuster(r, "#0.0");
            const double h = 6.2831853 / 32;
            const double c = 1 / std::cos(6.283184 / 32);
            for (int s = 0; s <= 15; ++s) {
                const double t = s * 12.56 / 32;
                z << bezier(200, {cx - r * std::cos(t), cy + r * std::sin(t)},
                            {cx - c * r * std::cos(t + h), cy + c * r * std::sin(t + h)},
                            {cx - r * std::cos(t + 2 * h), cy + r * std::sin(t + 2 * h)}, "00.00");
            }
            z << QStringLiteral("% Ende Kreis");
            break;
        }
        case Bogen: {
            const double cx = p23.x(), cy = p23.y(), r = k.wert(i, 4);
            double a = k.wert(i, 5);
            const double b = k.wert(i, 6);
            if (b < a)
                a -= 6.28;
            const double h = (b - a) / 16;
            const double c = 1 / std::cos(h);
            for (int s = 0; s <= 7; ++s) {
                const double t = a + 2 * s * h;
                z << bezier(200, {cx + r * std::cos(t), cy + r * std::sin(t)},
                            {cx + c * r * std::cos(t + h), cy + c * r * std::sin(t + h)},
                            {cx + r * std::cos(t + 2 * h), cy + r * std::sin(t + 2 * h)}, "00.00");
            }
            break;
        }
        case Textelement: {
            QString t;
            if (texZeile(k, i)) {
                const Elementzelle& f = k.feld(i, 10);
                t = f.art == Elementzelle::Art::Text ? f.text : QString();
            } else {
                t = texZeichen(zeichenAusCode(k.wert(i, 4)));
            }
            z << QStringLiteral("\\put(") + texZahl(p23.x(), "00.00") + ',' + texZahl(p23.y() - 0.3, "00.00")
                     + QStringLiteral("){") + t + '}';
            break;
        }
        default:
            break;
        }
    }
    return z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\\end{picture}");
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
