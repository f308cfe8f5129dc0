#include "curves/Funktionsreihe.h"

#include "common/Zahlformat.h"
#include "curves/Druckstrecke.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "render/Graph.h"
#include "render/Renderterm.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <tuple>

namespace kx {

namespace {

void ersetzen(std::string& s, const std::string& alt, const std::string& neu)
{
    for (size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
}

// 1 * 2 * ... over the whole numbers from 1 up to bis (1 when there are none).
double fakultaet(double bis)
{
    double f = 1;
    for (int k = 2; k <= bis && std::isfinite(f); ++k)
        f *= k;
    return f;
}

std::optional<std::vector<double>> reihenWerte(const Reihenbereich& b)
{
    if (b.nSchritt == 0)
        return std::nullopt;
    const auto werte = scharWerte(b.nVon, b.nBis, b.nSchritt);
    if (!werte || (long long)werte->size() > reihenGrenze)
        return std::nullopt;
    return werte;
}

// The columns of a series: X = -s*(8 + ex) + j*s/30 for j = 0 .. 60*(8 + ex).
struct Spalten {
    double s;
    int ex;
    int anzahl() const { return 60 * (8 + ex) + 1; }
    double X(int j) const { return -s * (8 + ex) + j * s / 30; }
};

// The column sums of a series after each of its members: row i holds the
// sums after the i-th n at every column, NaN where the member's term is not
// defined (the sum there leaves that value out and draws no point).
struct Reihensummen {
    std::vector<double> werte;
    size_t spalten = 0;
};

// The most column sums kept: those of a sheet at its budget.
constexpr std::size_t reihensummenGrenze = std::size_t(2 * reihenGrenze) * std::size_t(60 * 8 + 1);

// The sums of a series at the columns x = X - s*ox. They depend on the term
// with its constants, on s, ox and the columns' size step and on the values
// of n alone, so a redraw of the same view, the printout and the window's
// drawing take those worked out before.
std::shared_ptr<const Reihensummen> reihensummen(const std::string& masterTerm, double s, double ox,
                                                 const std::vector<double>& werte, int ex)
{
    using Schluessel = std::tuple<std::string, std::uint64_t, std::uint64_t, int, std::vector<double>>;
    static Ergebnisvorrat<Schluessel, Reihensummen> vorrat(reihensummenGrenze,
                                                          [](const Reihensummen& r) { return r.werte.size(); });
    const std::string vorlage = reihenVorlage(masterTerm);
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const Schluessel schluessel{rendertermSchluessel(vorlage), bits(s), bits(ox), ex, werte};
    return vorrat.holen(schluessel, [&] {
        const Spalten sp{s, ex};
        Reihensummen r;
        r.spalten = size_t(sp.anzahl());
        r.werte.resize(werte.size() * r.spalten);
        std::vector<double> summe(r.spalten, 0.0);
        std::vector<double> y(r.spalten);
        for (size_t i = 0; i < werte.size(); ++i) {
            for (int j = 0; j < sp.anzahl(); ++j)
                y[size_t(j)] = sp.X(j) - s * ox;
            Renderterm f(reihenTermAus(vorlage, werte[i]));
            f.werte(y);
            double* zeile = r.werte.data() + i * r.spalten;
            for (size_t j = 0; j < y.size(); ++j) {
                if (std::isfinite(y[j])) {
                    summe[j] += y[j];
                    zeile[j] = summe[j];
                } else
                    zeile[j] = std::numeric_limits<double>::quiet_NaN();
            }
        }
        return r;
    });
}

// True for the same piece, end for end, to the last bit.
bool gleich(const std::optional<QLineF>& a, const QLineF& b)
{
    return a && a->x1() == b.x1() && a->y1() == b.y1() && a->x2() == b.x2() && a->y2() == b.y2();
}

// Works through the curves of a series: for each n, kurve is called with the
// column sums after it (NaN where that member is not defined).
template <class Kurve>
bool summieren(const std::string& masterTerm, double s, double ox, const Reihenbereich& b, int ex, Kurve&& kurve)
{
    const auto werte = reihenWerte(b);
    if (!werte)
        return false;
    s = einheitSicher(s);
    ex = std::clamp(ex, -7, 1000);
    const Spalten sp{s, ex};
    const auto summen = reihensummen(masterTerm, s, ox, *werte, ex);
    const double nSchritte = verlaufsSchritte(b.nVon, b.nBis, b.nSchritt);
    const Farbe& fmin = shellZustand().farbeParameterMin;
    const Farbe& fmax = shellZustand().farbeParameterMax;
    for (size_t i = 0; i < werte->size(); ++i) {
        const double n = (*werte)[i];
        Reihenkurve k{n, scharLabel("n", n), Farbverlauf(fmin, fmax, double(i), nSchritte)};
        const std::span<const double> zeile(summen->werte.data() + i * summen->spalten, summen->spalten);
        if (!kurve(k, sp, zeile))
            return true;
    }
    return true;
}

} // namespace

std::string reihenVorlage(const std::string& masterTerm)
{
    std::string term = masterTerm;
    ersetzen(term, "\xB7", "*");
    TermNormieren(term);
    return term;
}

std::string reihenTermAus(const std::string& vorlage, double n)
{
    std::string term = vorlage;
    // Each placeholder in this order; its number is written only when it occurs.
    const std::pair<const char*, double (*)(double)> platzhalter[] = {
        {"(2N)!", [](double k) { return k > 0 ? fakultaet(2 * k) : 1.0; }},
        {"(2N+1)!", [](double k) { return fakultaet(2 * k + 1); }},
        {"(2N+1)", [](double k) { return 2 * k + 1; }},
        {"(2N)", [](double k) { return 2 * k; }},
        {"N!", [](double k) { return k > 0 ? fakultaet(k) : 1.0; }},
    };
    // A negative number goes in brackets: x^n for n = -1 is x^(-1), which
    // the term language reads, not x^-1.
    auto zahl = [](double v) {
        const std::string t = zahlTextDezimal(v);
        return v < 0 ? "(" + t + ")" : t;
    };
    for (const auto& [text, wert] : platzhalter)
        if (term.find(text) != std::string::npos)
            ersetzen(term, text, zahl(wert(n)));
    if (term.find('N') != std::string::npos) {
        // A number before n multiplies it: 2n for n = 3 is 2*3, not 23.
        for (char d : std::string("0123456789."))
            ersetzen(term, std::string{d, 'N'}, std::string{d, '*', 'N'});
        nameErsetzen(term, "N", zahl(n), {}, true);
    }
    std::erase(term, ' ');
    ersetzen(term, "E+", "E");
    return term;
}

std::string reihenTerm(const std::string& masterTerm, double n)
{
    return reihenTermAus(reihenVorlage(masterTerm), n);
}

bool reiheZeichnen(const std::string& masterTerm, double s, double r, double ox, double oy,
                   const Reihenbereich& b, int ex, int ey, Zeichenziel ziel,
                   const std::function<void(const Reihenkurve&)>& nachKurve)
{
    const bool drucker = ziel == ziel::drucker;
    if (!istBlatt(ziel) && !drucker)
        return false;
    if (!reihenWerte(b))
        return false;
    Canvas* c = zielCanvas(ziel);
    if (!c)
        return false;
    s = einheitSicher(s);
    if (drucker)
        druckerSeiteSetzen(*c, ex, ey, 15);
    const double faktor = drucker ? 15 : 1;
    std::vector<QLineF> strecken;
    // The pixel column of each column is the same for every n.
    const Spalten spalten{s, std::clamp(ex, -7, 1000)};
    std::vector<double> spaltenPixel(size_t(spalten.anzahl()));
    for (int j = 0; j < spalten.anzahl(); ++j)
        spaltenPixel[size_t(j)] = std::floor(faktor * (380 + 30 * spalten.X(j) / s));
    // The pieces of a curve from column j - 1 to column j, at j. A piece that
    // the next curve draws again exactly, with nothing else between, is
    // covered by it: where only the picture counts, and on the page, whose
    // lines end on device pixels, it is left out (the later members of a
    // converging series mostly run over the pixels of the one before).
    const bool zudeckenLassen = drucker || c->nurDasBildZaehlt();
    std::vector<std::optional<QLineF>> vorige, jetzt;
    std::optional<Reihenkurve> vorigeKurve;
    auto abgeben = [&](const std::vector<std::optional<QLineF>>* danach) {
        if (!vorigeKurve)
            return;
        strecken.clear();
        for (size_t j = 0; j < vorige.size(); ++j)
            if (vorige[j] && !(danach && zudeckenLassen && gleich((*danach)[j], *vorige[j])))
                strecken.push_back(*vorige[j]);
        c->linien(strecken, vorigeKurve->farbe.rund());
        if (nachKurve)
            nachKurve(*vorigeKurve);
    };
    summieren(masterTerm, s, ox, b, ex,
              [&](const Reihenkurve& k, const Spalten& sp, std::span<const double> summe) {
                  jetzt.assign(size_t(sp.anzahl()), std::nullopt);
                  std::optional<QPointF> vorher;
                  for (int j = 0; j < sp.anzahl(); ++j) {
                      const double px = spaltenPixel[size_t(j)];
                      const double py = std::floor(faktor * (240 - 30 * (summe[size_t(j)] * r / s + oy)));
                      if (!std::isfinite(summe[size_t(j)]) || !(std::fabs(py) <= pixelGrenze)) {
                          vorher.reset();
                          continue;
                      }
                      const QPointF p(px, py);
                      if (vorher) {
                          if (drucker)
                              jetzt[size_t(j)] = druckstrecke(*vorher, p, ey, 15 * (420 + 60.0 * ey), 6000, 1);
                          else if (std::fabs(px - vorher->x()) < 3 && std::fabs(py - vorher->y()) < 200)
                              jetzt[size_t(j)] = QLineF(*vorher, p);
                      }
                      vorher = p;
                  }
                  abgeben(&jetzt);
                  vorige.swap(jetzt);
                  vorigeKurve = k;
                  return true;
              });
    abgeben(nullptr);
    if (drucker)
        druckerSeiteFest(*c);
    return true;
}

std::optional<long long> funktionsreiheObjektKosten(const Objektfelder& o, double)
{
    namespace F = Objektfeld;
    const auto a = objektZahl(o, F::funktionsreihe.von), b = objektZahl(o, F::funktionsreihe.bis),
               h = objektZahl(o, F::funktionsreihe.schritt), ex = objektZahl(o, F::funktionsreiheErweiterungX);
    if (!a || !b || !h || !ex || std::fabs(*ex) > 1e6)
        return std::nullopt;
    const auto n = schrittAnzahl(*a, *b, *h);
    if (!n)
        return std::nullopt;
    const Spalten spalten{1, int(std::max(std::round(*ex), -8.0))};
    return gewogen(double(*n) * spalten.anzahl(), double(reihenGrenze) * Spalten{1, 0}.anzahl());
}

std::vector<double> Spaltensumme(const std::string& masterTerm, double s, double ox, const Reihenbereich& b, int ex)
{
    std::vector<double> ergebnis;
    // The sums after the last member; a column where it is not defined
    // holds the sum of the members before.
    std::vector<double> summe;
    summieren(masterTerm, s, ox, b, ex, [&](const Reihenkurve&, const Spalten&, std::span<const double> zeile) {
        if (summe.empty())
            summe.assign(zeile.size(), 0.0);
        for (size_t j = 0; j < zeile.size(); ++j)
            if (std::isfinite(zeile[j]))
                summe[j] = zeile[j];
        return true;
    });
    ergebnis = summe;
    return ergebnis;
}

void FunktionsreiheNeuZeichnen(const std::string& masterTerm, double s, double r, double ox, double oy,
                               const Reihenbereich& b, int ex, int ey, Zeichenziel ziel)
{
    reiheZeichnen(masterTerm, s, r, ox, oy, b, ex, ey, ziel);
}

void FunktionsreiheDrucken(const std::string& masterTerm, double s, double r, double ox, double oy,
                           const Reihenbereich& b, int ex, int ey)
{
    reiheZeichnen(masterTerm, s, r, ox, oy, b, ex, ey, ziel::drucker);
}

void funktionsreiheWiedergeben(const Wiedergabe& w)
{
    const Reihenbereich b{w.argZahl(6), w.argZahl(7), w.argZahl(8)};
    if (w.art == Ausgabeart::Drucker)
        FunktionsreiheDrucken(w.argTerm(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), b,
                              w.argGanz(9), w.argGanz(10));
    else
        FunktionsreiheNeuZeichnen(w.argTerm(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), b,
                                  w.argGanz(9), w.argGanz(10), w.ziel);
}

} // namespace kx
