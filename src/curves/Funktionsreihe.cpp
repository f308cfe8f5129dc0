#include "curves/Funktionsreihe.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Oberflaechensprache.h"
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
#include <unordered_set>

namespace kx {

namespace {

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
struct Reihenspalten {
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
std::shared_ptr<const Reihensummen> reihensummen(const GelesenerTerm& g, double s, double ox,
                                                 const std::vector<double>& werte, int ex)
{
    using Schluessel = std::tuple<std::string, std::uint64_t, std::uint64_t, int, std::vector<double>>;
    static Ergebnisvorrat<Schluessel, Reihensummen> vorrat(reihensummenGrenze,
                                                          [](const Reihensummen& r) { return r.werte.size(); });
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // The read text with n open: the terms of every n are made from it.
    const Schluessel schluessel{rendertermSchluessel(g.vorlage()), bits(s), bits(ox), ex, werte};
    return vorrat.holen(schluessel, [&] {
        const Reihenspalten sp{s, ex};
        Reihensummen r;
        r.spalten = size_t(sp.anzahl());
        r.werte.resize(werte.size() * r.spalten);
        std::vector<double> summe(r.spalten, 0.0);
        std::vector<double> y(r.spalten);
        for (size_t i = 0; i < werte.size(); ++i) {
            for (int j = 0; j < sp.anzahl(); ++j)
                y[size_t(j)] = sp.X(j) - s * ox;
            // A member whose numbers the term cannot hold (a factorial beyond
            // 170!) is defined nowhere.
            if (const std::optional<std::string> term = reihenTerm(g, werte[i]))
                Renderterm(*term).werte(y);
            else
                std::fill(y.begin(), y.end(), std::numeric_limits<double>::quiet_NaN());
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

// Works through the curves of a series: for each n, kurve is called with the
// column sums after it (NaN where that member is not defined).
template <class Kurve>
bool summieren(const GelesenerTerm& g, double s, double ox, const Reihenbereich& b, int ex, Kurve&& kurve)
{
    const auto werte = reihenWerte(b);
    if (!werte)
        return false;
    s = einheitSicher(s);
    ex = std::clamp(ex, -7, 1000);
    const Reihenspalten sp{s, ex};
    const auto summen = reihensummen(g, s, ox, *werte, ex);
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

// A value of n in a message: a point of the grid of n, known exactly; a
// whole one as a whole number, any other with the decimals it has.
QString reihenstelleText(double n)
{
    if (n == std::trunc(n) && std::fabs(n) < 1e15)
        return ganzText(static_cast<long long>(n));
    return ergebnisText(Rechenwert::exakt(n), Ergebnismuster::muster("##0.0##############")).gezeigt;
}

} // namespace

std::optional<GelesenerTerm> reihenTermLesen(const std::string& gespeichert)
{
    return gespeichertenTermLesen(gespeichert, lesarten::reihe);
}

std::string reihenText(const GelesenerTerm& g)
{
    return satztermSchreiben(g).text();
}

std::optional<std::string> reihenTerm(const GelesenerTerm& g, double n)
{
    std::optional<std::string> term = g.eingesetzt({{'n', Einsetzwert::zahl(n)}});
    if (term)
        TermNormieren(*term);
    return term;
}

QString reihenFehler(const GelesenerTerm& g, const Reihenbereich& b)
{
    const auto werte = reihenWerte(b);
    if (!werte || werte->empty())
        return QString();
    // The first n whose factorial lies beyond the range of numbers, named
    // with the boxes that choose n.
    for (const double n : *werte)
        if (!reihenTerm(g, n)) {
            const QString wert = reihenstelleText(n);
            return englischeOberflaeche()
                       ? QStringLiteral("The term \"%1\" cannot be evaluated for n = %2: the factorial lies beyond the "
                                        "range of numbers (170! at most). Please check \"Anfang n\" and \"Ende n\".")
                             .arg(g.zitat(), wert)
                       : QString::fromUtf8("Der Term \u201E%1\u201C kann f\u00FCr n = %2 nicht ausgewertet werden: Die "
                                           "Fakult\u00E4t liegt jenseits des Zahlbereichs (h\u00F6chstens 170!). Bitte "
                                           "pr\u00FCfen Sie \u201EAnfang n\u201C und \u201EEnde n\u201C.")
                             .arg(g.zitat(), wert);
        }
    const auto [kleinstes, groesstes] = std::minmax_element(werte->begin(), werte->end());
    for (const double n : {*kleinstes, *groesstes}) {
        const std::string term = *reihenTerm(g, n);
        if (const Termbefund befund = TermBefund(term); befund != Termbefund::Lesbar)
            return TermfehlerText(g.zitat(), befund, term, lesarten::reihe);
    }
    return QString();
}

bool reiheZeichnen(const GelesenerTerm& g, double s, double r, double ox, double oy,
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
    const Reihenspalten spalten{s, std::clamp(ex, -7, 1000)};
    std::vector<double> spaltenPixel(size_t(spalten.anzahl()));
    for (int j = 0; j < spalten.anzahl(); ++j)
        spaltenPixel[size_t(j)] = std::floor(faktor * (380 + 30 * spalten.X(j) / s));
    const auto werte = reihenWerte(b);
    const auto summen = reihensummen(g, s, ox, *werte, spalten.ex);
    const size_t n = werte->size(), sp = summen->spalten;
    // The point of curve i at column j, where it has one.
    auto punkt = [&](size_t i, size_t j) -> std::optional<QPointF> {
        const double v = summen->werte[i * sp + j];
        const double py = std::floor(faktor * (240 - 30 * (v * r / s + oy)));
        if (!std::isfinite(v) || !(std::fabs(py) <= pixelGrenze))
            return std::nullopt;
        return QPointF(spaltenPixel[j], py);
    };
    // The piece of curve i from column j - 1 to column j.
    auto stueck = [&](size_t i, size_t j) -> std::optional<QLineF> {
        const auto vorher = punkt(i, j - 1), p = punkt(i, j);
        if (!vorher || !p)
            return std::nullopt;
        if (drucker)
            return druckstrecke(*vorher, *p, ey, 15 * (420 + 60.0 * ey), 6000, 1);
        if (std::fabs(p->x() - vorher->x()) < 3 && std::fabs(p->y() - vorher->y()) < 200)
            return QLineF(*vorher, *p);
        return std::nullopt;
    };
    // A piece that a later curve draws again exactly (the same two ends) is
    // covered by it: where only the picture counts, and on the page, whose
    // lines end on device pixels, it is left out. The later members of a
    // converging series mostly run over the pixels of those before.
    std::vector<bool> bedeckt;
    if (drucker || c->nurDasBildZaehlt()) {
        struct Endenhash {
            size_t operator()(const std::pair<double, double>& e) const
            {
                return std::hash<double>()(e.first) * 1000003u ^ std::hash<double>()(e.second);
            }
        };
        bedeckt.assign(n * sp, false);
        std::vector<std::unordered_set<std::pair<double, double>, Endenhash>> spaeter(sp);
        for (size_t i = n; i-- > 0;)
            for (size_t j = 1; j < sp; ++j) {
                const auto vorher = punkt(i, j - 1), p = punkt(i, j);
                if (vorher && p && !spaeter[j].insert({vorher->y(), p->y()}).second)
                    bedeckt[i * sp + j] = true;
            }
    }
    size_t i = 0;
    summieren(g, s, ox, b, ex, [&](const Reihenkurve& k, const Reihenspalten&, std::span<const double>) {
        strecken.clear();
        for (size_t j = 1; j < sp; ++j)
            if (bedeckt.empty() || !bedeckt[i * sp + j])
                if (const auto l = stueck(i, j))
                    strecken.push_back(*l);
        c->linien(strecken, k.farbe.rund());
        if (nachKurve)
            nachKurve(k);
        ++i;
        return true;
    });
    if (drucker)
        druckerSeiteFest(*c);
    return true;
}

Objektkosten funktionsreiheObjektKosten(const Objektfelder& o, double)
{
    namespace F = Objektfeld;
    const auto a = objektZahl(o, F::funktionsreihe.von), b = objektZahl(o, F::funktionsreihe.bis),
               h = objektZahl(o, F::funktionsreihe.schritt), ex = objektZahl(o, F::funktionsreiheErweiterungX);
    if (!a || !b || !h || !ex)
        return Objektkosten::unlesbar();
    // The curves the renderer draws: none beyond its bound.
    const auto n = schrittAnzahl(*a, *b, *h);
    if (!n || *n > reihenGrenze || std::fabs(*ex) > 1e6)
        return Objektkosten::ueberGrenze();
    const Reihenspalten spalten{1, int(std::max(std::round(*ex), -8.0))};
    return gewogen(double(*n) * spalten.anzahl(), double(reihenGrenze) * Reihenspalten{1, 0}.anzahl());
}

std::vector<double> Spaltensumme(const GelesenerTerm& g, double s, double ox, const Reihenbereich& b, int ex)
{
    std::vector<double> ergebnis;
    // The sums after the last member; a column where it is not defined
    // holds the sum of the members before.
    std::vector<double> summe;
    summieren(g, s, ox, b, ex, [&](const Reihenkurve&, const Reihenspalten&, std::span<const double> zeile) {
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
    if (const std::optional<GelesenerTerm> g = reihenTermLesen(masterTerm))
        reiheZeichnen(*g, s, r, ox, oy, b, ex, ey, ziel);
}

void FunktionsreiheDrucken(const std::string& masterTerm, double s, double r, double ox, double oy,
                           const Reihenbereich& b, int ex, int ey)
{
    if (const std::optional<GelesenerTerm> g = reihenTermLesen(masterTerm))
        reiheZeichnen(*g, s, r, ox, oy, b, ex, ey, ziel::drucker);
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
