#include "graph3d/Hoehenbilder.h"

#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Geradensieb.h"
#include "render/Graph.h"
#include "render/Koordinatensystem.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/Stoppknopf.h"
#include "termui/Eingabeleiste.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kx {

namespace {

// The letter a line holds fixed and the one that runs, by kind of line.
constexpr char festerBuchstabe[2] = {'y', 'x'};
constexpr char laufenderBuchstabe[2] = {'x', 'y'};

// The open mark of a letter of the windows of z = f(x, y) in the template.
char markeVon(char buchstabe)
{
    return offenerBuchstabe(std::string_view(lesarten::zweiVariablen.variablen).find(buchstabe));
}

// The value's text as the one writer puts it in for a letter, when the
// evaluator reads it as one plain decimal (its minus an operation of the
// term): digits with at most one point, "(-" and ")" around a negative one.
bool schlichteZahl(const std::string& t)
{
    const bool negativ = t.size() > 3 && t.compare(0, 2, "(-") == 0 && t.back() == ')';
    const size_t von = negativ ? 2 : 0, bis = t.size() - (negativ ? 1 : 0);
    if (von >= bis)
        return false;
    for (size_t i = von; i < bis; ++i)
        if (!((t[i] >= '0' && t[i] <= '9') || t[i] == '.'))
            return false;
    return true;
}

} // namespace

TermHoehe::TermHoehe(const Hoehenterm& term, Linienwerte werte) : term_(term.gelesen()), werte_(werte) {}

std::optional<std::string> TermHoehe::linientext(int art, double v) const
{
    return term_.eingesetzt({{festerBuchstabe[art], Einsetzwert::zahl(v)},
                             {laufenderBuchstabe[art], Einsetzwert::variable('X')}});
}

// Prepares m with the value of the kind of line left open, for the values of
// one sign: true when every text of such a value reads as its own literal
// (or, negative, as "0-" that literal) and nothing else in the term depends
// on its digits. Found by preparing the term with two probe values without
// folding anything and comparing: the structure must be the same, and the
// literals either equal or the probes' values.
bool TermHoehe::offenVorbereiten(int art, bool negativ, TermMaschine& m) const
{
    // A positive value goes in brackets beside a number or another value
    // (as "2y" is 2*(y)), which is prepared as its line's text stands.
    const std::string& vorlage = term_.vorlage();
    const char marke = markeVon(festerBuchstabe[art]);
    size_t stellen = 0;
    auto zahlzeichen = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || istOffenerBuchstabe(static_cast<unsigned char>(c));
    };
    for (size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] != marke)
            continue;
        ++stellen;
        if (!negativ &&
            ((i > 0 && zahlzeichen(vorlage[i - 1])) || (i + 1 < vorlage.size() && zahlzeichen(vorlage[i + 1]))))
            return false;
    }
    const double p1 = negativ ? -1.5 : 1.5, p2 = negativ ? -2.25 : 2.25;
    const std::optional<std::string> t1 = linientext(art, p1), t2 = linientext(art, p2);
    if (!t1 || !t2)
        return false;
    std::vector<std::uint8_t> alle;
    for (int p = 2; p < detail::kPlatzAnzahl; ++p)
        alle.push_back(std::uint8_t(p));
    TermMaschine a, b;
    a.vorbereitenOffen(*t1, alle);
    b.vorbereitenOffen(*t2, alle);
    const VorbereiteterTerm ta = a.vorbereitet(), tb = b.vorbereitet();
    if (ta.band.fehlerhaft || tb.band.fehlerhaft || ta.band.platzterm != tb.band.platzterm ||
        ta.band.literalSpeicher.size() != tb.band.literalSpeicher.size())
        return false;
    std::vector<std::uint8_t> offen;
    for (size_t i = 0; i < ta.band.literalSpeicher.size(); ++i) {
        const auto& la = ta.band.literalSpeicher[i];
        const auto& lb = tb.band.literalSpeicher[i];
        if (la == lb)
            continue;
        if (la.first != 1.5 || lb.first != 2.25 || la.second != 0 || lb.second != 0)
            return false;
        offen.push_back(std::uint8_t(i + 2));
    }
    if (offen.size() != stellen)
        return false;
    m.vorbereitenOffen(*t1, offen);
    return true;
}

void TermHoehe::linie(bool xVariabel, double wert)
{
    const int art = xVariabel ? 0 : 1;
    const double v = werte_ == Linienwerte::Bild ? bildLinienwert(wert) : wert;
    const std::optional<std::string> text = linientext(art, v);
    if (!text) {
        linienterm_.clear();
        aktiv_ = nullptr;
        return;
    }
    linienterm_ = *text;
    // The value's text as the one writer puts it in: where it is a plain
    // decimal, the line sets the open literal to the number it reads as.
    // "0" has no point, and a digit after it would read differently: it is
    // prepared as it stands, as is a value written with a power of ten.
    const std::optional<std::string> zahl = termzahl(v, Termstelle::Faktor);
    if (zahl && *zahl != "0" && schlichteZahl(*zahl)) {
        const bool negativ = zahl->front() == '(';
        Offen& o = offen_[art][negativ];
        if (!o.geprueft) {
            o.tauglich = offenVorbereiten(art, negativ, o.maschine);
            o.geprueft = true;
        }
        if (o.tauglich) {
            // The number the text reads as: its digits with the point, the
            // sign done by the term's own "0-".
            const char* anfang = zahl->data() + (negativ ? 2 : 0);
            const char* ende = zahl->data() + zahl->size() - (negativ ? 1 : 0);
            double betrag = 0;
            const auto [p, ec] = std::from_chars(anfang, ende, betrag, std::chars_format::fixed);
            if (ec == std::errc() && p == ende) {
                o.maschine.offenSetzen(betrag);
                aktiv_ = &o.maschine;
                return;
            }
        }
    }
    maschine_.vorbereiten(linienterm_);
    aktiv_ = &maschine_;
}

void TermHoehe::werte(std::span<double> v)
{
    if (!aktiv_) {
        std::fill(v.begin(), v.end(), std::numeric_limits<double>::quiet_NaN());
        return;
    }
    aktiv_->werte(v);
}

// ---------------------------------------------------------------------------
KomplexBetragHoehe::KomplexBetragHoehe(const Komplexterm& term) : term_(term.text())
{
    maschine_.vorbereiten(term_);
}

void KomplexBetragHoehe::linie(bool xVariabel, double wert)
{
    xVariabel_ = xVariabel;
    wert_ = wert;
}

void KomplexBetragHoehe::werte(std::span<double> v)
{
    z_.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        z_[i] = xVariabel_ ? std::complex<double>(v[i], wert_) : std::complex<double>(wert_, v[i]);
    maschine_.werte(z_);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = std::abs(z_[i]);
}

// ---------------------------------------------------------------------------

int& durchlassAbstandMs()
{
    static int abstand = 30;
    return abstand;
}

namespace {

constexpr double keinPunkt = -10000;

// The height map's pixels on a page: the pixels (x, y) of the picture's
// plain mapping within the columns x0..x1 and rows y0..y1 of the map, as far
// as they lie on the page (its scale in pixels sicht), each painted by the
// boxes of the samples as the picture paints them (Canvas::kastenreihe on a
// picture: the box of a sample at (px, py) covers the pixels px..px+1 and
// py-1..py, a later one painting over an earlier one); a pixel no box
// painted stays transparent.
class Kartenbild {
public:
    Kartenbild(const Kartenbild&) = delete;
    Kartenbild& operator=(const Kartenbild&) = delete;
    Kartenbild(double x0, double x1, double y0, double y1, const Massstab& sicht)
    {
        // A pixel and a half beyond the page on every side still shows part.
        x0_ = std::max(x0, std::floor(std::min(sicht.links, sicht.rechts)) - 2);
        y0_ = std::max(y0, std::floor(std::min(sicht.oben, sicht.unten)) - 2);
        const double x1b = std::min(x1, std::ceil(std::max(sicht.links, sicht.rechts)) + 2);
        const double y1b = std::min(y1, std::ceil(std::max(sicht.oben, sicht.unten)) + 2);
        if (!(x1b >= x0_ && y1b >= y0_))
            return;
        bild_ = QImage(int(x1b - x0_) + 1, int(y1b - y0_) + 1, QImage::Format_ARGB32);
        bild_.fill(Qt::transparent);
        bits_ = reinterpret_cast<QRgb*>(bild_.bits());
        zeile_ = bild_.bytesPerLine() / qsizetype(sizeof(QRgb));
        breite_ = bild_.width();
        hoehe_ = bild_.height();
    }

    void kasten(double px, double py, QRgb farbe)
    {
        if (!bits_)
            return;
        const int x0 = int(std::max(px - x0_, 0.0)), x1 = int(std::min(px + 1 - x0_, double(breite_ - 1)));
        const int y0 = int(std::max(py - 1 - y0_, 0.0)), y1 = int(std::min(py - y0_, double(hoehe_ - 1)));
        if (x0 > x1 || y0 > y1)
            return;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                bits_[y * zeile_ + x] = farbe | 0xFF000000u;
        if (!gemalt_)
            gemaltLinks_ = x0, gemaltRechts_ = x1, gemaltOben_ = y0, gemaltUnten_ = y1;
        gemaltLinks_ = std::min(gemaltLinks_, x0), gemaltRechts_ = std::max(gemaltRechts_, x1);
        gemaltOben_ = std::min(gemaltOben_, y0), gemaltUnten_ = std::max(gemaltUnten_, y1);
        gemalt_ = true;
    }

    // Onto the canvas, whose scale is in pixels times f: the rows and
    // columns a box painted, as a picture without transparency where they
    // are opaque throughout (the same bytes, seen without their alpha).
    void zeichnen(Canvas& c, double f)
    {
        if (!bits_ || !gemalt_)
            return;
        const int breite = gemaltRechts_ - gemaltLinks_ + 1, hoehe = gemaltUnten_ - gemaltOben_ + 1;
        const QRgb* anfang = bits_ + gemaltOben_ * zeile_ + gemaltLinks_;
        bool deckend = true;
        for (int y = 0; y < hoehe && deckend; ++y)
            for (int x = 0; x < breite && deckend; ++x)
                deckend = qAlpha(anfang[y * zeile_ + x]) == 255;
        const QImage teil(reinterpret_cast<const uchar*>(anfang), breite, hoehe, zeile_ * qsizetype(sizeof(QRgb)),
                          deckend ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        const double x0 = x0_ + gemaltLinks_, y0 = y0_ + gemaltOben_;
        c.pixelbild(QPointF(f * x0, f * y0), QPointF(f * (x0 + breite), f * (y0 + hoehe)), teil);
        bits_ = nullptr;
    }

private:
    double x0_ = 0, y0_ = 0;
    QImage bild_;
    QRgb* bits_ = nullptr;
    qsizetype zeile_ = 0;
    int breite_ = 0, hoehe_ = 0;
    // The pixels the boxes painted lie within these rows and columns.
    int gemaltLinks_ = 0, gemaltRechts_ = 0, gemaltOben_ = 0, gemaltUnten_ = 0;
    bool gemalt_ = false;
};
// How far beyond the picture a sample still counts as visible: more than a
// box or a joined step reaches, so that skipping the samples beyond changes
// no pixel.
constexpr double sichtRand = 4;

// Lets events through at most every durchlassAbstandMs(), so the picture
// refreshes while it grows without repainting for every line. False once the
// target is closed.
class Durchlass {
public:
    explicit Durchlass(Zeichenlauf& lauf) : lauf_(lauf) { uhr_.start(); }
    bool weiter()
    {
        if (uhr_.elapsed() >= durchlassAbstandMs()) {
            uhr_.restart();
            return lauf_.durchlassen();
        }
        return lauf_.canvas() != nullptr;
    }

private:
    Zeichenlauf& lauf_;
    QElapsedTimer uhr_;
};

QColor farbeVon(double z, const Farbrampe& f)
{
    const Farbe c = Hoehenfarbe(z, f.zmin, f.tief, f.schritt);
    return QColor(c.r, c.g, c.b);
}

// The indices von..bis (inclusive) of the samples worth evaluating: one
// before the first and one after the last whose pixel lies within the
// band; nothing when none does. pixel(i) must be monotonic in i (a finite
// value for every i).
template <class Pixel>
std::optional<std::pair<long long, long long>> sichtbereich(long long anzahl, double unten, double oben, bool beschneiden,
                                                            Pixel pixel)
{
    if (anzahl <= 0)
        return std::nullopt;
    if (!beschneiden)
        return std::make_pair(0LL, anzahl - 1);
    // Monotonic: the samples inside form one run, found by bisection.
    const bool steigend = pixel(anzahl - 1) >= pixel(0);
    auto ersterMit = [&](auto&& bedingung) { // first index where bedingung holds (it holds from there on)
        long long lo = 0, hi = anzahl;
        while (lo < hi) {
            const long long mitte = lo + (hi - lo) / 2;
            if (bedingung(mitte))
                hi = mitte;
            else
                lo = mitte + 1;
        }
        return lo;
    };
    long long erster, letzter;
    if (steigend) {
        erster = ersterMit([&](long long i) { return pixel(i) >= unten; });
        letzter = ersterMit([&](long long i) { return pixel(i) > oben; }) - 1;
    } else {
        erster = ersterMit([&](long long i) { return pixel(i) <= oben; });
        letzter = ersterMit([&](long long i) { return pixel(i) < unten; }) - 1;
    }
    if (erster > letzter || erster >= anzahl || letzter < 0)
        return std::nullopt;
    return std::make_pair(std::max(0LL, erster - 1), std::min(anzahl - 1, letzter + 1));
}

// ---- The oblique picture ----

struct Abbildung {
    double u, sx, sy;
    double px(double x, double y) const { return std::floor(380 + 30 * x / u) + 30 * sx + 15 * y / u; }
    double py(double z, double y) const { return std::floor(240 - 30 * z / u) - 30 * sy - 15 * y / u; }
};

struct Vorpunkt {
    double px = keinPunkt;
    double py = 0;
};

// One curve on a picture: samples von + j*schritt of the running variable,
// the other fixed. Returns false when the target went away.
bool kurveAufBild(Hoehenfunktion& h, bool xVariabel, double fest, double von, long long anzahl, double schritt,
                  const Schraegbild& b, const Abbildung& a, Canvas& c, Vorpunkt& vor, std::vector<double>& werte)
{
    auto punktX = [&](double t) { return xVariabel ? t : fest; };
    auto punktY = [&](double t) { return xVariabel ? fest : t; };
    const Massstab& m = c.massstab();
    const bool mitMassstab = m.breite() != 0 && m.hoehe() != 0;
    const auto bereich = sichtbereich(anzahl, std::min(m.links, m.rechts) - sichtRand,
                                      std::max(m.links, m.rechts) + sichtRand, b.beschneiden && mitMassstab,
                                      [&](long long j) {
                                          const double t = von + double(j) * schritt;
                                          return a.px(punktX(t), punktY(t)) + 1;
                                      });
    if (!bereich) {
        vor = {};
        return true;
    }
    const auto [j0, j1] = *bereich;
    if (j0 > 0)
        vor = {};
    // Only a curve that is not cut to the picture can be this long.
    if (j1 - j0 >= schrittGrenze) {
        vor = {};
        return true;
    }
    h.linie(xVariabel, fest);
    werte.resize(size_t(j1 - j0 + 1));
    for (long long j = j0; j <= j1; ++j)
        werte[size_t(j - j0)] = von + double(j) * schritt;
    h.werte(werte);
    for (long long j = j0; j <= j1; ++j) {
        const double t = von + double(j) * schritt;
        const double z = werte[size_t(j - j0)];
        if (!std::isfinite(z)) {
            vor = {};
            continue;
        }
        const double px = a.px(punktX(t), punktY(t));
        const double py = a.py(z, punktY(t));
        if (!pixelTauglich(px) || !pixelTauglich(py)) {
            vor = {};
            continue;
        }
        if (std::fabs(vor.px - px) < 3 && std::fabs(py - vor.py) < 400)
            c.linie(QPointF(vor.px + 1, vor.py), QPointF(px + 1, py), farbeVon(z, b.farben));
        vor = {px, py};
    }
    return true;
}

// The colour of height z on the page: the ramp in as many steps as a
// printed page tells apart, 64 shades of a channel. The heights go in steps
// over which the ramp's fastest channel changes by 4 of its 256 levels, and
// each step takes the colour of its middle, so a curve keeps one colour, and
// one line, for as long as it stays within a step. Every colour lies within
// a step of the picture's colour of the same height.
QColor druckfarbe(double z, const Farbrampe& f)
{
    constexpr double stufe = 256.0 / 64;
    const double schnellster = std::max({std::fabs(f.schritt.r), std::fabs(f.schritt.g), std::fabs(f.schritt.b)});
    if (!(schnellster > 0) || !std::isfinite(schnellster) || !std::isfinite(z))
        return farbeVon(z, f);
    const double dz = stufe / schnellster;
    const double k = std::floor((z - f.zmin) / dz);
    // Far beyond the ramp every channel is clamped: the height itself does.
    if (!(std::fabs(k) < 1e12))
        return farbeVon(z, f);
    return farbeVon(f.zmin + (k + 0.5) * dz, f);
}

struct Druckpunkt {
    double px = keinPunkt;
    double py = keinPunkt;
    double endeY = keinPunkt;
};

// The lines of the curves on the printer, handed over a run of one colour
// within a curve at a time, so that the printer draws each run with one pen
// as one polyline. A curve samples every pixel of the sheet; on the page
// only the samples where it bends by more than a printout step are kept.
class Farblauf {
public:
    // The most points one polyline of a run takes.
    static constexpr std::size_t laufTeil = 65536;
    // The page's positions are whole steps of a fifteenth of a pixel; a
    // sample within one of them of the straight line past it leaves no ink
    // of its own.
    static constexpr double druckschritt = 1;

    explicit Farblauf(Canvas& c) : c_(c) {}
    ~Farblauf() { ausgeben(); }
    Farblauf(const Farblauf&) = delete;
    Farblauf& operator=(const Farblauf&) = delete;

    void linie(QPointF von, QPointF bis, const QColor& farbe)
    {
        // A run longer than any curve on a sheet goes in parts, which the
        // same pen carries on.
        if (farbe != farbe_ || zug_.size() + linien_.size() >= laufTeil)
            ausgeben();
        farbe_ = farbe;
        if (!zug_.empty() && zug_.back() != von)
            stueckEnde();
        if (zug_.empty())
            zug_.push_back(von);
        zug_.push_back(bis);
    }
    void ausgeben()
    {
        stueckEnde();
        if (!linien_.empty())
            c_.linien(linien_, farbe_);
        linien_.clear();
    }

private:
    // A piece of a run ends where the next line does not start at its end.
    void stueckEnde()
    {
        const std::vector<QPointF> punkte = geradenSieben(zug_, druckschritt);
        for (size_t i = 1; i < punkte.size(); ++i)
            linien_.emplace_back(punkte[i - 1], punkte[i]);
        zug_.clear();
    }

    Canvas& c_;
    std::vector<QPointF> zug_;
    std::vector<QLineF> linien_;
    QColor farbe_;
};

// The net as one picture for the page, of the pixels of the sheet it
// covers, transparent where no curve passes: the lines the page would get
// (in its units, fifteen to a pixel), each painted into the picture.
class Netzbild {
public:
    explicit Netzbild(const Schraegbild& b)
        : links_(125 - 30 * b.ex), oben_(30 - 30 * b.ey),
          bild_(510 + 60 * b.ex + 1, 420 + 60 * b.ey + 1, QImage::Format_ARGB32_Premultiplied)
    {
        bild_.fill(Qt::transparent);
        maler_.begin(&bild_);
        flaeche_.emplace(&maler_, QRectF(0, 0, bild_.width(), bild_.height()));
        flaeche_->massstabSetzen({15.0 * links_, 15.0 * oben_, 15.0 * (links_ + bild_.width()),
                                  15.0 * (oben_ + bild_.height())});
        lauf_.emplace(*flaeche_);
    }
    Netzbild(const Netzbild&) = delete;
    Netzbild& operator=(const Netzbild&) = delete;

    void linie(QPointF von, QPointF bis, const QColor& farbe) { lauf_->linie(von, bis, farbe); }
    void ausgeben() { lauf_->ausgeben(); }

    // Onto the page, whose scale is in pixels times 15.
    void zeichnen(Canvas& c)
    {
        lauf_.reset();
        flaeche_.reset();
        maler_.end();
        c.pixelbild(QPointF(15.0 * links_, 15.0 * oben_),
                    QPointF(15.0 * (links_ + bild_.width()), 15.0 * (oben_ + bild_.height())),
                    bild_.convertToFormat(QImage::Format_ARGB32));
    }

private:
    double links_, oben_;
    QImage bild_;
    QPainter maler_;
    std::optional<DruckerCanvas> flaeche_;
    std::optional<Farblauf> lauf_;
};

template <class Linien>
void kurveAufDrucker(Hoehenfunktion& h, bool xVariabel, double fest, double von, long long anzahl, double schritt,
                     const Schraegbild& b, Linien& c, Druckpunkt& vor, std::vector<double>& werte)
{
    if (anzahl <= 0)
        return;
    const double u = b.u;
    const double links = 15 * (125 - 30.0 * b.ex), rechts = 15 * (635 + 30.0 * b.ex);
    const double T = 15 * (31 - 30.0 * b.ey), B = 15 * (449 + 30.0 * b.ey);
    const double grenze = 15 * (420 + 60.0 * b.ey);
    const double oben = 15 * (30 - 30.0 * b.ey), unten = 15 * (450 + 30.0 * b.ey);
    auto pxVon = [&](double x, double y) { return std::floor(5700 + 450 * x / u) + 450 * b.sx + 225 * y / u; };
    auto punktX = [&](double t) { return xVariabel ? t : fest; };
    auto punktY = [&](double t) { return xVariabel ? fest : t; };
    // Only the samples between the left and the right print line (and one
    // beside each end) can make a line; a sample beyond them only becomes
    // the previous sample, so the curve is evaluated there alone. After it,
    // its last sample is the previous one, as if every sample had been seen.
    const auto bereich = sichtbereich(anzahl, links, rechts, b.beschneiden, [&](long long j) {
        const double t = von + double(j) * schritt;
        return pxVon(punktX(t), punktY(t));
    });
    auto beiseite = [&](long long j) {
        const double t = von + double(j) * schritt;
        double z = t;
        h.werte(std::span<double>(&z, 1));
        const double px = pxVon(punktX(t), punktY(t));
        const double py = std::floor(3600 - 450 * z / u) - 450 * b.sy - 225 * punktY(t) / u;
        if (!std::isfinite(z) || !pixelTauglich(px) || !pixelTauglich(py))
            vor = {};
        else
            vor = {px, py, py};
    };
    if (!bereich || bereich->second - bereich->first >= schrittGrenze) {
        h.linie(xVariabel, fest);
        beiseite(anzahl - 1);
        return;
    }
    const auto [j0, j1] = *bereich;
    h.linie(xVariabel, fest);
    if (j0 > 0)
        vor = {};
    werte.resize(size_t(j1 - j0 + 1));
    for (long long j = j0; j <= j1; ++j)
        werte[size_t(j - j0)] = von + double(j) * schritt;
    h.werte(werte);
    for (long long j = j0; j <= j1; ++j) {
        const double t = von + double(j) * schritt;
        const double x = punktX(t), y = punktY(t);
        const double z = werte[size_t(j - j0)];
        const double px = pxVon(x, y);
        const double py = std::floor(3600 - 450 * z / u) - 450 * b.sy - 225 * y / u;
        if (!std::isfinite(z) || !pixelTauglich(px) || !pixelTauglich(py)) {
            vor = {};
            continue;
        }
        double startX = vor.px, startY = vor.endeY, endeX = px, endeY = py;
        if (links < px && px < rechts && std::fabs(vor.px - px) < 45) {
            const double dy = std::fabs(py - vor.py);
            if (dy < grenze && dy > 0) {
                // An end beyond the top or bottom line moves onto it, along
                // the segment from the previous sample, when the segment
                // crosses that line (a segment wholly beyond it stays).
                auto aufLinie = [&](double& ex, double& ey) {
                    for (double linie : {T, B})
                        if (((linie == T && ey < T) || (linie == B && ey > B)) &&
                            (vor.py - linie) * (py - linie) < 0) {
                            ex = vor.px + (px - vor.px) * std::fabs(linie - vor.py) / dy;
                            ey = linie;
                        }
                };
                aufLinie(startX, startY);
                aufLinie(endeX, endeY);
            }
            if (startY > oben && startY < unten && endeY > oben && endeY < unten)
                c.linie(QPointF(startX + 1, startY), QPointF(endeX + 1, endeY), druckfarbe(z, b.farben));
        }
        vor = {px, py, endeY};
    }
    if (j1 < anzahl - 1)
        beiseite(anzahl - 1);
    c.ausgeben();
}

} // namespace

void schraegbildZeichnen(Hoehenfunktion& h, const Schraegbild& eingabe, Zeichenziel ziel)
{
    if (!istBlatt(ziel) && ziel != ziel::drucker)
        return;
    Schraegbild b = eingabe;
    if (!(b.xSchritt != 0 && b.ySchritt != 0 && std::isfinite(b.xSchritt) && std::isfinite(b.ySchritt)))
        return;
    b.u = einheitSicher(b.u);
    const auto zeilen = schrittAnzahl(b.ymax, b.ymin - b.ySchritt / 10, -b.ySchritt);
    const auto spalten = schrittAnzahl(b.xmax, b.xmin - b.xSchritt / 10, -b.xSchritt);
    // One sample per pixel along a curve, of which only those in sight on the
    // sheet or the page are evaluated, so a sheet zoomed in far still shows
    // its part of the range.
    const auto proZeile = schrittAnzahl(b.xmin, b.xmax, b.u / 30, indexGrenze);
    const auto proSpalte = schrittAnzahl(b.ymin, b.ymax, b.u / 30, indexGrenze);
    if (!zeilen || !spalten || !proZeile || !proSpalte)
        return;
    std::vector<double> werte;
    // A picture of more samples than a window lets be drawn costs its target
    // too much: nothing is drawn. A sheet zoomed in shows more of every curve,
    // so up to twice the bound is drawn.
    auto zuViele = [&](double breite) {
        const auto n = schraegbildProben(b.xmin, b.xmax, b.ymin, b.ymax, b.xSchritt, b.ySchritt, b.u, breite);
        return !n || *n > 2 * schraegbildGrenze;
    };

    if (ziel == ziel::drucker) {
        Canvas* c = zielCanvas(ziel);
        if (!c || zuViele(blattRahmen(b.ex, b.ey).breite()))
            return;
        druckerSeiteSetzen(*c, b.ex, b.ey, 15);
        Druckpunkt vor;
        auto netz = [&](auto& linien) {
            for (long long i = 0; i < *zeilen; ++i)
                kurveAufDrucker(h, true, b.ymax - double(i) * b.ySchritt, b.xmin, *proZeile, b.u / 30, b, linien, vor,
                                werte);
            for (long long i = 0; i < *spalten; ++i)
                kurveAufDrucker(h, false, b.xmax - double(i) * b.xSchritt, b.ymin, *proSpalte, b.u / 30, b, linien,
                                vor, werte);
        };
        // A net of more samples on the page than the sheet's frame has
        // pixels lays its lines over one another many times: the page gets
        // it as one picture, as the sheet shows it. A sparser net gets its
        // lines.
        const Massstab rahmen = blattRahmen(b.ex, b.ey);
        const auto proben = schraegbildProben(b.xmin, b.xmax, b.ymin, b.ymax, b.xSchritt, b.ySchritt, b.u,
                                              rahmen.breite());
        if (proben && double(*proben) > rahmen.breite() * rahmen.hoehe()) {
            Netzbild bild(b);
            netz(bild);
            bild.zeichnen(*c);
        } else {
            Farblauf lauf(*c);
            netz(lauf);
        }
        druckerSeiteFest(*c);
        return;
    }

    Stopplauf stopp;
    Zeichenlauf lauf(ziel);
    if (!lauf.canvas() || zuViele(std::fabs(lauf.canvas()->massstab().breite())))
        return;
    Durchlass durchlass(lauf);
    const Abbildung a{b.u, b.sx, b.sy};
    Vorpunkt vor;
    auto kurve = [&](bool xVariabel, double fest, double von, long long anzahl) {
        Canvas* c = lauf.canvas();
        if (!c || !kurveAufBild(h, xVariabel, fest, von, anzahl, b.u / 30, b, a, *c, vor, werte))
            return false;
        if (!durchlass.weiter())
            return false;
        return !stopp.gestoppt();
    };
    for (long long i = 0; i < *zeilen; ++i)
        if (!kurve(true, b.ymax - double(i) * b.ySchritt, b.xmin, *proZeile))
            return;
    for (long long i = 0; i < *spalten; ++i)
        if (!kurve(false, b.xmax - double(i) * b.xSchritt, b.ymin, *proSpalte))
            return;
}

// ---- The height-colour map ----

void hoehenkarteZeichnen(Hoehenfunktion& h, const Hoehenkarte& eingabe, Zeichenziel ziel)
{
    if (!istBlatt(ziel) && ziel != ziel::drucker)
        return;
    Hoehenkarte k = eingabe;
    k.u = einheitSicher(k.u);
    k.r = einheitSicher(k.r);
    const double dx = k.u / 30, dy = k.u / (30 * k.r);
    const double x0 = k.xmin - dx;
    // Only the rows and columns the picture shows are evaluated, so a range
    // far wider than the picture is drawn as far as it is seen.
    const auto zeilen = schrittAnzahl(k.ymin - k.ey, k.ymax + k.ey, dy, indexGrenze);
    const auto spalten = schrittAnzahl(x0, k.xmax, dx, indexGrenze);
    if (!zeilen || !spalten)
        return;
    auto zeileY = [&](long long i) { return k.ymin - k.ey + double(i) * dy; };
    auto spalteX = [&](long long j) { return x0 + double(j) * dx; };
    auto pixelX = [&](double x) { return std::floor(380.5 + 30 * x / k.u) + 30 * k.sx; };
    auto pixelY = [&](double y) { return std::floor(240.5 - 30 * k.r * y / k.u) - 30 * k.sy; };
    const bool drucker = ziel == ziel::drucker;
    const double f = drucker ? 15 : 1;

    std::optional<Stopplauf> stopp;
    std::optional<Zeichenlauf> lauf;
    std::optional<Durchlass> durchlass;
    Canvas* c = zielCanvas(ziel);
    if (!c)
        return;
    if (drucker) {
        druckerSeiteSetzen(*c, k.ex, k.ey, 15);
    } else {
        stopp.emplace();
        lauf.emplace(ziel);
        durchlass.emplace(*lauf);
    }

    // The rows and columns worth evaluating: those on the picture, or on the
    // printer's page (its scale is in pixels times f).
    Massstab m = c->massstab();
    m = {m.links / f, m.oben / f, m.rechts / f, m.unten / f};
    const bool beschneiden = k.beschneiden && m.breite() != 0 && m.hoehe() != 0;
    const auto reihen = sichtbereich(*zeilen, std::min(m.oben, m.unten) - sichtRand,
                                     std::max(m.oben, m.unten) + sichtRand + 1, beschneiden,
                                     [&](long long i) { return pixelY(zeileY(i)); });
    const auto saeulen = sichtbereich(*spalten, std::min(m.links, m.rechts) - sichtRand - 1,
                                      std::max(m.links, m.rechts) + sichtRand, beschneiden,
                                      [&](long long j) { return pixelX(spalteX(j)); });
    // The bound on the steps applies to the samples painted.
    const auto malbar = [](const std::optional<std::pair<long long, long long>>& b) {
        return !b || b->second - b->first < schrittGrenze;
    };
    if (!malbar(reihen) || !malbar(saeulen)) {
        if (drucker)
            druckerSeiteFest(*c);
        return;
    }

    if (reihen && saeulen) {
        const auto [i0, i1] = *reihen;
        const auto [j0, j1] = *saeulen;
        std::vector<double> werte(size_t(j1 - j0 + 1));
        std::vector<double> spaltenPx(werte.size());
        for (long long j = j0; j <= j1; ++j)
            spaltenPx[size_t(j - j0)] = pixelX(spalteX(j));
        std::vector<Kasten> kaesten;
        kaesten.reserve(werte.size());
        // The page gets the map as the picture shows it: one picture of the
        // pixels it covers on the page, drawn scaled, not a box per sample.
        std::optional<Kartenbild> bild;
        if (drucker) {
            const auto [pxMin, pxMax] = std::minmax_element(spaltenPx.begin(), spaltenPx.end());
            const double py0 = pixelY(zeileY(i0)), py1 = pixelY(zeileY(i1));
            bild.emplace(*pxMin, *pxMax + 1, std::min(py0, py1) - 1, std::max(py0, py1), m);
        }
        double vorPx = keinPunkt, vorPy = 0;
        for (long long i = i0; i <= i1; ++i) {
            if (lauf) {
                if (!durchlass->weiter())
                    return;
                if (stopp->gestoppt())
                    return;
                c = lauf->canvas();
                if (!c)
                    return;
            }
            const double y = zeileY(i);
            const double py = pixelY(y);
            h.linie(true, y);
            for (long long j = j0; j <= j1; ++j)
                werte[size_t(j - j0)] = spalteX(j);
            h.werte(werte);
            if (j0 > 0)
                vorPx = keinPunkt;
            kaesten.clear();
            for (long long j = j0; j <= j1; ++j) {
                const double z = werte[size_t(j - j0)];
                if (!std::isfinite(z)) {
                    vorPx = keinPunkt;
                    continue;
                }
                const double px = spaltenPx[size_t(j - j0)];
                if (std::fabs(vorPx - px) < 3 && std::fabs(py - vorPy) < 400) {
                    const Farbe fa = Hoehenfarbe(z, k.farben.zmin, k.farben.tief, k.farben.schritt);
                    if (bild)
                        bild->kasten(px, py, qRgb(fa.r, fa.g, fa.b));
                    else
                        kaesten.push_back({QPointF(f * px, f * py), QPointF(f * (px + 1), f * (py - 1)),
                                           qRgb(fa.r, fa.g, fa.b)});
                }
                vorPx = px;
                vorPy = py;
            }
            if (!bild)
                c->kastenreihe(kaesten);
        }
        if (bild)
            bild->zeichnen(*c, f);
    }

    if (!k.achsen) {
        if (drucker)
            druckerSeiteFest(*c);
        return;
    }
    if (drucker)
        druckerSeiteSetzen(*c, k.ex, k.ey, 1);
    double u = k.u, r = k.r;
    KoordinatensystemUeberzeichnen(u, r, k.sx, k.sy, k.ex, k.ey, ziel);
}

// ---------------------------------------------------------------------------

namespace {
Farbrampe rampe(int r, int g, int b, double sr, double sg, double sb, double zmin)
{
    return {Farbe{r, g, b}, Farbschritt{sr, sg, sb}, zmin};
}
} // namespace

void DreiDGrafikZeichnen(Hoehenfunktion& h, double u, double sx, double sy, double xmin, double xmax, double ymin,
                         double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                         double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                         double zmin)
{
    Schraegbild b;
    b.u = u, b.sx = sx, b.sy = sy;
    b.xmin = xmin, b.xmax = xmax, b.ymin = ymin, b.ymax = ymax;
    b.xSchritt = xSchritt, b.ySchritt = ySchritt;
    b.ex = ex, b.ey = ey;
    b.farben = rampe(tiefR, tiefG, tiefB, schrittR, schrittG, schrittB, zmin);
    schraegbildZeichnen(h, b, ziel);
}

void DreiDGrafikZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                         double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                         int tiefB, double schrittR, double schrittG, double schrittB, double xSchritt,
                         double ySchritt, double zmin)
{
    // The record keeps the text the window read; it is read again as the
    // window read it. A text that does not read draws nothing.
    const std::optional<Hoehenterm> gelesen = zweiVariablenTextLesen(term);
    if (!gelesen)
        return;
    TermHoehe h(*gelesen, Linienwerte::Bild);
    DreiDGrafikZeichnen(h, u, sx, sy, xmin, xmax, ymin, ymax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR, schrittG,
                        schrittB, xSchritt, ySchritt, zmin);
}

void HoehenlinienZeichnen(Hoehenfunktion& h, double u, double r, double sx, double sy, double ymin, double ymax,
                          double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                          int tiefB, double schrittR, double schrittG, double schrittB, double zmin, int achsen,
                          int neu)
{
    if (neu == 0 && istBlatt(ziel))
        if (BlattFenster* f = BlattFenster::offen(ziel))
            f->setWindowTitle(QStringLiteral("(%1)").arg(ziel) + eingabeText());
    Hoehenkarte k;
    k.u = u, k.r = r, k.sx = sx, k.sy = sy;
    k.xmin = xmin, k.xmax = xmax, k.ymin = ymin, k.ymax = ymax;
    k.ex = ex, k.ey = ey;
    k.farben = rampe(tiefR, tiefG, tiefB, schrittR, schrittG, schrittB, zmin);
    k.achsen = achsen == 1;
    hoehenkarteZeichnen(h, k, ziel);
}

void HoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin, double ymax,
                          double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG,
                          int tiefB, double schrittR, double schrittG, double schrittB, double zmin, double,
                          int achsen, int neu)
{
    const std::optional<Hoehenterm> gelesen = zweiVariablenTextLesen(term);
    if (!gelesen)
        return;
    TermHoehe h(*gelesen, Linienwerte::Bild);
    HoehenlinienZeichnen(h, u, r, sx, sy, ymin, ymax, xmin, xmax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR,
                         schrittG, schrittB, zmin, achsen, neu);
}

void dreiDWiedergebenMit(const Wiedergabe& w, DreiDRenderer zeichnen)
{
    std::string term = w.argTerm(0);
    zeichnen(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argZahl(6),
             w.argZahl(7), w.argZahl(8), w.argGanz(9), w.argGanz(10), w.ziel, w.argGanz(12), w.argGanz(13),
             w.argGanz(14), w.argZahl(15), w.argZahl(16), w.argZahl(17), w.argZahl(18), w.argZahl(19),
             w.argZahl(20));
}

void dreiDGrafikWiedergeben(const Wiedergabe& w)
{
    dreiDWiedergebenMit(w, static_cast<DreiDRenderer>(&DreiDGrafikZeichnen));
}

void hoehenlinienWiedergebenMit(const Wiedergabe& w, HoehenlinienRenderer zeichnen)
{
    std::string term = w.argTerm(0);
    // The low blue: a record without one starts from the blue of the
    // low colour setting.
    const Argument& blau = w.argument(14);
    const int tiefB = blau.quelle == Argquelle::Feld && w.feld(blau.feld).istLeer()
                          ? shellZustand().farbeHoehenlinieMin.b
                          : w.argGanz(14);
    zeichnen(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argZahl(6),
             w.argZahl(7), w.argZahl(8), w.argGanz(9), w.argGanz(10), w.ziel, w.argGanz(12), w.argGanz(13), tiefB,
             w.argZahl(15), w.argZahl(16), w.argZahl(17), w.argZahl(18), w.argZahl(19), w.argGanz(20),
             w.argGanz(21));
}

void hoehenlinienWiedergeben(const Wiedergabe& w)
{
    hoehenlinienWiedergebenMit(w, static_cast<HoehenlinienRenderer>(&HoehenlinienZeichnen));
}

} // namespace kx
