#include "curves/Folgen.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Piepser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace kx {

namespace {

double sgn(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

const QColor rot(255, 0, 0);
const QColor hellcyan(0, 255, 255);

// One bar: columns links to rechts, rows from the value end to the axis end.
struct Balken {
    double links, rechts, wert, achse;
};

void balkenMalen(Canvas& c, const Balken& b, const QColor& fuellung)
{
    const QPointF a(b.links, b.wert), e(b.rechts, b.achse);
    if (!pixelTauglich(a.x()) || !pixelTauglich(a.y()) || !pixelTauglich(e.x()) || !pixelTauglich(e.y()))
        return;
    c.rechteck(a, e, fuellung, true);
    c.rechteck(a, e, Qt::black, false);
}

// The sheet frame of size steps ex, ey.
struct Rahmen {
    double links, rechts, oben, unten;
    Rahmen(int ex, int ey) : links(125 - 30.0 * ex), rechts(635 + 30.0 * ex), oben(30 - 30.0 * ey), unten(450 + 30.0 * ey) {}
    bool ausserhalb(const Balken& b) const { return b.rechts < links || b.links > rechts; }
};

// A bar cut to the frame for the printer; nothing when it is not printed.
std::optional<Balken> zuschneiden(Balken b, const Rahmen& r)
{
    b.wert = std::clamp(b.wert, r.oben, r.unten);
    if (b.rechts > r.rechts)
        b.rechts = r.rechts;
    if (b.links < r.links && b.rechts > r.links)
        b.links = r.links + 1;
    if (!(b.rechts > r.links && b.links < r.rechts + 1 && b.wert > r.oben - 1 && b.wert < r.unten + 1))
        return std::nullopt;
    return b;
}

} // namespace

namespace {

// The read term with a letter put in for n, which always goes in, normalised.
std::string mitVariable(const GelesenerTerm& g, char variable)
{
    std::string term = g.eingesetzt({{'n', Einsetzwert::variable(variable)}}).value_or(std::string());
    TermNormieren(term);
    return term;
}

} // namespace

Folgenterm::Folgenterm(const GelesenerTerm& g) : text_(satztermSchreiben(g).text()), inX_(mitVariable(g, 'X')) {}

std::optional<Folgenterm> folgentermLesen(const QString& eingabe)
{
    // The check reads the text as typed, so that a refusal quotes it.
    const std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::folge);
    if (!g)
        return std::nullopt;
    return Folgenterm(*g);
}

std::optional<Folgenterm> folgentextLesen(const std::string& gespeichert)
{
    if (const std::optional<GelesenerTerm> g = gespeichertenTermLesen(gespeichert, lesarten::folge))
        return Folgenterm(*g);
    return std::nullopt;
}

namespace {

// The value at n, or what keeps it from one: NaN where the term is not
// defined, infinity where the value lies beyond the range of numbers.
double folgenwert(Renderterm& f, double n)
{
    const double v = f.wert(n);
    if (std::isfinite(v))
        return v;
    return f.jenseitsDesZahlbereichs(n) ? std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

namespace {

// The members of a sequence as computed values that carry their rounding:
// the term's own value at n by the evaluator in the value type, where the
// value exists (NaN and infinity as folgenwert tells them, exactly).
class Folgenglieder {
public:
    explicit Folgenglieder(const Folgenterm& term) : f_(term.inX()), ohneKonstanten_(konstantenIndex(term.inX()) == 0)
    {
        if (ohneKonstanten_)
            m_.vorbereiten(term.inX());
    }

    Rechenwert wert(double n)
    {
        const double v = folgenwert(f_, n);
        if (!std::isfinite(v))
            return Rechenwert::exakt(v);
        // A term with user constants is worked out by its text: its value
        // is known as a double only.
        if (!ohneKonstanten_)
            return Rechenwert::eingabe(v);
        // A whole n (a count from a typed whole number) is exact.
        const Rechenwert stelle = n == std::trunc(n) ? Rechenwert::exakt(n) : Rechenwert::eingabe(n);
        bool fehler = false;
        const Rechenwert w = m_.rechenwert(stelle, false, fehler);
        return fehler ? Rechenwert::eingabe(v) : w;
    }

private:
    Renderterm f_;
    TermMaschine m_;
    bool ohneKonstanten_;
};

} // namespace

Rechenwert folgenwertBerechnen(const Folgenterm& term, double n)
{
    return Folgenglieder(term).wert(n);
}

Rechenwert summeBerechnen(const Folgenterm& term, double von, double bis)
{
    const auto anzahl = schrittAnzahl(von, bis, 1);
    if (!anzahl)
        return Rechenwert::exakt(std::numeric_limits<double>::quiet_NaN());
    Folgenglieder glieder(term);
    Rechenwert summe;
    for (long long k = 0; k < *anzahl; ++k) {
        const Rechenwert v = glieder.wert(von + double(k));
        if (!std::isfinite(v.mitte()))
            return v;
        summe += v;
    }
    // A sum beyond the range of numbers is infinite: it has no value to show.
    if (!std::isfinite(summe.mitte()))
        return Rechenwert::exakt(std::numeric_limits<double>::infinity());
    return summe;
}

Objektkosten folgeObjektKosten(const Objektfelder& o, double)
{
    namespace F = Objektfeld;
    const auto a = objektZahl(o, F::folge.von), b = objektZahl(o, F::folge.bis);
    if (!a || !b)
        return Objektkosten::unlesbar();
    // The members the renderer draws: none beyond its bound.
    const auto n = schrittAnzahl(*a, *b, 1);
    if (!n || *n > folgenGrenze)
        return Objektkosten::ueberGrenze();
    return gewogen(double(*n), double(folgenGrenze));
}

void FolgeZeichnen(const Folgenterm& term, double s, double r, double ox, double oy, double nMin, double nMax, int ex,
                   int ey, Zeichenziel ziel, const QString& art, std::optional<double> pause)
{
    const bool reihe = art == Objektart::REIHE;
    if (!reihe && art != Objektart::FOLGE)
        return;
    if (!istBlatt(ziel) && ziel != ziel::drucker)
        return;
    const auto anzahl = schrittAnzahl(nMin, nMax, 1);
    if (!anzahl || *anzahl == 0 || *anzahl > folgenGrenze)
        return;
    s = einheitSicher(s);
    // The members do not depend on the view: a redraw takes those worked out
    // before.
    const auto werte = behalteneWerte(term.inX(), nMin, 1, *anzahl);

    auto spalte = [&](double x) { return std::floor(380 + 30 * x / s) + 30 * ox; };
    auto zeile = [&](double y) { return std::floor(240 - 30 * y / s) - 30 * oy; };
    const double achse = 240 - 30 * oy;
    const double w = std::floor(30 / s);
    // The row of a value, one pixel nearer the axis; at least one pixel off
    // the axis in the direction of the sign.
    auto wertzeile = [&](double u) {
        const double z = zeile(u);
        return std::abs(z - achse) > 1 ? z + sgn(u) : achse - sgn(u);
    };

    const bool drucker = ziel == ziel::drucker;
    // Member by member only on a sheet and only when asked for; otherwise
    // all at once, as on paper.
    std::optional<Zeichenlauf> lauf;
    if (pause && !drucker)
        lauf.emplace(ziel);
    Canvas* c = lauf ? lauf->canvas() : zielCanvas(ziel);
    if (!c)
        return;
    const Rahmen rahmen(ex, ey);
    if (drucker)
        druckerSeiteSetzen(*c, ex, ey);
    // A picture paints nothing of a bar whose columns lie wholly beside it
    // (its outline reaches a pen's width and a pixel beyond the bar): such
    // a bar is not handed to it, so members far beyond the sheet cost
    // nothing there.
    const Massstab& m = c->massstab();
    const double rand = c->strichbreite() + 1;
    const bool nurSichtbare = !drucker && c->nurDasBildZaehlt() && m.breite() != 0;
    const double sichtLinks = std::min(m.links, m.rechts) - rand, sichtRechts = std::max(m.links, m.rechts) + rand;
    auto malen = [&](const Balken& b, const QColor& farbe) {
        if (nurSichtbare && (b.rechts < sichtLinks || b.links > sichtRechts))
            return;
        balkenMalen(*c, b, farbe);
    };

    double summe = 0;
    for (long long k = 0; k < *anzahl; ++k) {
        const double n = nMin + double(k);
        const double v = r * (*werte)[size_t(k)];
        if (reihe && std::abs(v) > 10000) {
            piepen();
            continue;
        }
        if (lauf && !(c = lauf->canvas()))
            return;
        if (std::isfinite(v) && w > 1) {
            if (!reihe) {
                const double links = spalte(n) - 15 / s;
                const Balken b{links, links + w, wertzeile(v), achse};
                if (b.wert != achse) {
                    if (!drucker)
                        malen(b, rot);
                    else if (!rahmen.ausserhalb(b))
                        if (const auto g = zuschneiden(b, rahmen))
                            balkenMalen(*c, *g, rot);
                }
            } else {
                const double links = std::floor(spalte(n) - 15 / s);
                const Balken unten{links, links + w, wertzeile(summe), achse};
                const Balken oben{links, links + w, unten.wert - std::floor(30 * v / s), unten.wert};
                if (!drucker) {
                    if (unten.wert != achse)
                        malen(unten, rot);
                    malen(oben, hellcyan);
                } else if (!rahmen.ausserhalb(unten)) {
                    if (unten.wert != achse)
                        if (const auto g = zuschneiden(unten, rahmen))
                            balkenMalen(*c, *g, rot);
                    const bool darueber = oben.wert < rahmen.oben && oben.achse < rahmen.oben;
                    const bool darunter = oben.wert > rahmen.unten && oben.achse > rahmen.unten;
                    if (!darueber && !darunter) {
                        Balken g = oben;
                        g.achse = std::clamp(g.achse, rahmen.oben, rahmen.unten);
                        if (const auto z = zuschneiden(g, rahmen))
                            balkenMalen(*c, *z, hellcyan);
                    }
                }
            }
        }
        if (reihe && std::isfinite(v))
            summe += v;
        if (lauf && !lauf->warten(*pause))
            return;
    }
    if (drucker)
        druckerSeiteFest(*c);
}

void folgeWiedergeben(const Wiedergabe& w)
{
    // The members are shown one by one as the sequence window enters the
    // record; every later redraw draws them at once.
    const std::optional<double> pause = w.beimEintragen ? std::optional<double>(folgenPause()) : std::nullopt;
    const std::optional<Folgenterm> term = folgentextLesen(w.argTerm(0));
    if (!term)
        return;
    FolgeZeichnen(*term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5),
                  w.argZahl(6), w.argGanz(7), w.argGanz(8), w.ziel, w.argText(10), pause);
}

} // namespace kx
