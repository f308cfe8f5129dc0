#include "curves/Funktionsreihe.h"

#include "common/Zahlformat.h"
#include "curves/Druckstrecke.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "render/Renderterm.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <cmath>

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

// Works through the curves of a series: for each n the column sums grow by
// the values at x = X - s*ox; kurve is called with the sums after each n.
template <class Kurve>
bool summieren(const std::string& masterTerm, double s, double ox, const Reihenbereich& b, int ex, Kurve&& kurve)
{
    const auto werte = reihenWerte(b);
    if (!werte)
        return false;
    s = einheitSicher(s);
    ex = std::clamp(ex, -7, 1000);
    const Spalten sp{s, ex};
    std::vector<double> summe(size_t(sp.anzahl()), 0.0);
    std::vector<double> y(summe.size());
    const double nSchritte = verlaufsSchritte(b.nVon, b.nBis, b.nSchritt);
    const Farbe& fmin = shellZustand().farbeParameterMin;
    const Farbe& fmax = shellZustand().farbeParameterMax;
    const std::string vorlage = reihenVorlage(masterTerm);
    for (size_t i = 0; i < werte->size(); ++i) {
        const double n = (*werte)[i];
        for (int j = 0; j < sp.anzahl(); ++j)
            y[size_t(j)] = sp.X(j) - s * ox;
        Renderterm f(reihenTermAus(vorlage, n));
        f.werte(y);
        for (size_t j = 0; j < y.size(); ++j)
            if (std::isfinite(y[j]))
                summe[j] += y[j];
            else
                y[j] = std::numeric_limits<double>::quiet_NaN();
        Reihenkurve k{n, scharLabel("n", n), Farbverlauf(fmin, fmax, double(i), nSchritte)};
        if (!kurve(k, sp, summe, y))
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
        // Only an n that stands alone: "sinn" stays as typed, so that the
        // check names it.
        variableErsetzen(term, 'N', zahl(n), {.gleicheSchreibung = true});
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
    summieren(masterTerm, s, ox, b, ex,
              [&](const Reihenkurve& k, const Spalten& sp, const std::vector<double>& summe,
                  const std::vector<double>& y) {
                  const QColor farbe = k.farbe.rund();
                  strecken.clear();
                  std::optional<QPointF> vorher;
                  for (int j = 0; j < sp.anzahl(); ++j) {
                      const double px = spaltenPixel[size_t(j)];
                      const double py = std::floor(faktor * (240 - 30 * (summe[size_t(j)] * r / s + oy)));
                      if (!std::isfinite(y[size_t(j)]) || !(std::fabs(py) <= pixelGrenze)) {
                          vorher.reset();
                          continue;
                      }
                      const QPointF p(px, py);
                      if (vorher) {
                          if (drucker) {
                              if (const auto l = druckstrecke(*vorher, p, ey, 15 * (420 + 60.0 * ey), 6000, 1))
                                  strecken.push_back(*l);
                          } else if (std::fabs(px - vorher->x()) < 3 && std::fabs(py - vorher->y()) < 200)
                              strecken.emplace_back(*vorher, p);
                      }
                      vorher = p;
                  }
                  c->linien(strecken, farbe);
                  if (nachKurve)
                      nachKurve(k);
                  return true;
              });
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
    summieren(masterTerm, s, ox, b, ex,
              [&](const Reihenkurve&, const Spalten&, const std::vector<double>& summe, const std::vector<double>&) {
                  ergebnis = summe;
                  return true;
              });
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
