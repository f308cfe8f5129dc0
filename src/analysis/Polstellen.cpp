#include "analysis/Polstellen.h"

#include "analysis/Asymptoten.h"
#include "analysis/Suchlisten.h"

#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "render/Graph.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "common/Cp1252.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattZustand.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>

namespace kx {

namespace {

// The step of the refinement around a pole the scan has met.
constexpr double polschritt = 0.001;

// The values of the term at the x values, as single calls would give them:
// 0 where a call fails. A term without user constants is the machine's
// current term, prepared by the caller; one with constants is evaluated with
// their values, as its graph is.
void werteAlsAufrufe(Renderterm* mitKonstanten, std::span<double> xy)
{
    if (mitKonstanten)
        mitKonstanten->werte(xy);
    else
        TermAuswertenReihe(xy);
    for (double& v : xy)
        if (std::isnan(v))
            v = 0;
}

void polZeichnen(double t, double E, double X0, int ex, int ey, Zeichenziel ziel, const QColor& farbe)
{
    const auto spalte = pixelGanz(std::floor(30 * t / E + 30 * X0 + 0.5));
    if (!spalte)
        return;
    const double px = 380 + *spalte;
    const double oben = 30 - 30.0 * ey, unten = 450 + 30.0 * ey;
    if (istBlatt(ziel)) {
        Canvas* c = zielCanvas(ziel);
        if (c && 124 - 30.0 * ex < px && px < 636 + 30.0 * ex) {
            c->linie({px, oben}, {px, unten}, farbe);
            c->linie({px + 1, oben}, {px + 1, unten}, farbe);
        }
        return;
    }
    if (ziel == ziel::drucker) {
        Canvas* c = zielCanvas(ziel);
        if (!c)
            return;
        druckerSeiteSetzen(*c, ex, ey);
        c->strichbreiteSetzen(3);
        if (125 - 30.0 * ex < px && px < 636 + 30.0 * ex)
            c->linie({px, oben}, {px, unten}, farbe);
        druckerSeiteFest(*c);
        return;
    }
    if (ziel == ziel::svg)
        svgLinienblock("POL", farbe, shellZustand().strichstaerkePol, px, svgSchnittOben(ey), px,
                       svgSchnittUnten(ey), ex, ey);
}

// What the search of one term over one interval finds: at most
// polstellenHoechstzahl poles, or too many evaluations.
struct Polsuche {
    std::vector<double> pole;
    bool zuViele = false;
    long long auswertungen = 0;
};

constexpr size_t polstellenHoechstzahl = 119;

// The search proper, on the prepared term or the term with constants. Every
// evaluation counts against polstellenAuswertungsGrenze, the scan's and the
// refinements' alike; the search ends once it has found as many poles as are
// kept.
Polsuche suchen(Renderterm* mitKonstanten, double xmin, double xmax)
{
    Polsuche erg;
    auto zaehlen = [&](size_t n) {
        erg.auswertungen += (long long)n;
        if (erg.auswertungen > polstellenAuswertungsGrenze)
            erg.zuViele = true;
        return !erg.zuViele;
    };
    double letzterPol = 100000;
    double f2 = 0, f1 = 0, f0 = 0;  // f(x - 0.2), f(x - 0.1), f(x)

    // The scan walks x by repeated addition; its values are evaluated a
    // block at a time. Its passes are bounded by the count the step allows:
    // at -1E308 adding 0.1 does not move x.
    constexpr size_t kBlock = 256;
    std::array<double, kBlock> xs{}, ys{};
    Suchlauf lauf(xmin - 0.3, xmax + 0.2, 0.1);
    for (;;) {
        size_t n = 0;
        double xn = 0;
        while (n < kBlock && lauf.weiter(xn)) {
            xs[n] = ys[n] = xn;
            ++n;
        }
        if (n == 0)
            break;
        if (!zaehlen(n))
            break;
        werteAlsAufrufe(mitKonstanten, std::span<double>(ys.data(), n));
        for (size_t i = 0; i < n; ++i) {
            const double xi = xs[i];
            f2 = f1;
            f1 = f0;
            f0 = ys[i];
            const bool kandidat = xi > xmin && ((f1 > f0 && f1 > f2) || (f1 < f0 && f1 < f2));
            if (!kandidat)
                continue;
            // Refinement from x - 0.1 to x + 0.1 in steps of 0.001, in small blocks.
            std::array<double, 32> ts{}, fs{};
            Suchlauf verfeinerung(xi - 0.1, xi + 0.1, polschritt);
            bool gefunden = false;
            double pol = 0;
            while (!gefunden) {
                size_t m = 0;
                double t = 0;
                while (m < ts.size() && verfeinerung.weiter(t)) {
                    ts[m] = fs[m] = t;
                    ++m;
                }
                if (m == 0)
                    break;
                if (!zaehlen(m))
                    break;
                werteAlsAufrufe(mitKonstanten, std::span<double>(fs.data(), m));
                for (size_t j = 0; j < m; ++j) {
                    if (ts[j] != letzterPol && std::fabs(fs[j]) > 1000) {
                        gefunden = true;
                        pol = ts[j];
                        break;
                    }
                }
            }
            if (erg.zuViele)
                break;
            if (!gefunden)
                continue;
            letzterPol = pol;
            erg.pole.push_back(pol);
            if (erg.pole.size() == polstellenHoechstzahl)
                return erg;
        }
        if (erg.zuViele)
            break;
    }
    if (erg.zuViele)
        erg.pole.clear();
    return erg;
}

// The most pole searches kept (each holds at most 119 poles).
constexpr std::size_t polsuchenGrenze = 1024;

// The searches done, by term and interval: the poles of a record do not
// change between redraws, so a redraw only draws them. A term without user
// constants is keyed by its prepared form; one with constants by its text
// with the names and definitions of the constants it holds as they are now,
// so a kept search goes when a constant changes. The ends are keyed by their
// bits, as every kept result's numbers are: -0 and 0 may start the scan
// differently, and a key must order.
std::shared_ptr<const Polsuche> gesucht(std::string& term, double xmin, double xmax)
{
    using Schluessel = std::tuple<std::string, std::uint64_t, std::uint64_t>;
    static Ergebnisvorrat<Schluessel, Polsuche> vorrat(polsuchenGrenze);
    const bool konstanten = konstantenIndex(term) > 0;
    if (!konstanten)
        kurvenTermVorbereiten(term);
    const std::string schluessel = konstanten ? rendertermSchluessel(term) : term;
    return vorrat.holen(Schluessel{schluessel, std::bit_cast<std::uint64_t>(xmin), std::bit_cast<std::uint64_t>(xmax)},
                        [&] {
                            if (!konstanten)
                                return suchen(nullptr, xmin, xmax);
                            Renderterm f(term);
                            return suchen(&f, xmin, xmax);
                        });
}

} // namespace

Polstellenergebnis PolstellenSuche(std::string& term, double E, double X0, double Y0, double xmin, double xmax,
                                   int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau,
                                   int neuZeichnen)
{
    (void)Y0;
    Polstellenergebnis erg;
    if (zuVieleSchritte(xmin - 0.3, xmax + 0.2, 0.1)) {
        erg.zuVieleSchritte = true;
        return erg;
    }
    // A window's search beeps; a redraw draws what was found before.
    if (neuZeichnen == 0)
        piepen();
    const QColor farbe(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
    const auto suche = gesucht(term, xmin, xmax);
    if (suche->zuViele) {
        erg.zuVieleSchritte = true;
        return erg;
    }
    for (const double pol : suche->pole) {
        erg.pole.push_back(pol);
        if (neuZeichnen == 0 && ziel < 7)
            // The pole as the refinement finds it, within its step at best
            // (the first point where |f| passes 1000 lies short of a steep
            // pole): the pattern's one decimal as it stands, and one at 0
            // reached from below reads 0,0, not -0,0.
            erg.liste = ergebnisText(Rechenwert::mitFehler(pol, polschritt), Ergebnismuster::festesMuster("###0.0")).gezeigt
                        + QStringLiteral("\r\n") + erg.liste;
        polZeichnen(pol, E, X0, ex, ey, ziel, farbe);
    }
    return erg;
}

std::optional<long long> polstellenKosten(std::string term, double xmin, double xmax)
{
    if (zuVieleSchritte(xmin - 0.3, xmax + 0.2, 0.1))
        return std::nullopt;
    const auto suche = gesucht(term, xmin, xmax);
    if (suche->zuViele)
        return std::nullopt;
    return suche->auswertungen;
}

Objektkosten polstellenObjektKosten(const Objektfelder& o, double)
{
    bool ok1 = false, ok2 = false;
    const Zelle& von = o[Polfeld::xmin];
    const Zelle& bis = o[Polfeld::xmax];
    const double xmin = von.istLeer() ? 0 : von.zahl(&ok1);
    const double xmax = bis.istLeer() ? 0 : bis.zahl(&ok2);
    if ((!ok1 && !von.istLeer()) || (!ok2 && !bis.istLeer()))
        return Objektkosten::unlesbar();
    // A scan beyond the step bound, or a search whose refinements pass the
    // bound of the evaluations, draws nothing.
    const auto n = polstellenKosten(toCp1252(o[Polfeld::term].text()), xmin, xmax);
    if (!n)
        return Objektkosten::ueberGrenze();
    return gewogen(double(*n), double(polstellenAuswertungsGrenze));
}

void polstellenWiedergeben(const Wiedergabe& w)
{
    std::string term = w.argTerm(0);
    PolstellenSuche(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argGanz(6),
                    w.argGanz(7), w.ziel, w.argGanz(9), w.argGanz(10), w.argGanz(11), 1);
}

} // namespace kx
