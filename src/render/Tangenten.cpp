#include "render/Tangenten.h"

#include "common/Zahlformat.h"
#include "render/Anstieg.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "render/Kurve.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace kx {

namespace {

bool zeichenbar(const QLineF& l)
{
    return pixelTauglich(l.x1()) && pixelTauglich(l.y1()) && pixelTauglich(l.x2()) && pixelTauglich(l.y2());
}

// The sieve of a family of tangents for the printer and the SVG text: a
// tangent whose two ends land each in the pixel of the same end of the last
// tangent written lies within a pixel of it along its whole length and adds
// nothing the output shows (a line is a pixel wide there); the last one left
// out is written after all where the family breaks off (a tangent not
// drawn, the end), so every sweep still ends where it ends.
struct Endenzellen {
    Pixelzellen zellen;
    bool operator()(const QLineF& a, const QLineF& b) const
    {
        return zellen.gleich(a.p1(), b.p1()) && zellen.gleich(a.p2(), b.p2());
    }
};
struct Fortlaufend {
    bool operator()(const QLineF&, const QLineF&) const { return true; }
};
using Tangentensieb = Sieb<QLineF, Endenzellen, Fortlaufend>;

// What a tangent of the family rests on: f(x) and the slope there, from the
// difference quotient that counts as the slope (see tangentenquotient), or
// why there is none.
enum class Beruehrart {
    Tangente, // f(x) and the slope
    Polnaehe, // a pole within the quotient's step: no slope
    OhneWert, // no value at x, or no values to take a slope from
};
struct Beruehrung {
    double f0 = 0;
    double anstieg = 0;
    // The rounding of the values in the slope (see Tangentenquotient).
    double rundung = 0;
    Beruehrart art = Beruehrart::OhneWert;
};

// Half the last digit the slope box shows ("####0.0"): the resolution the
// difference quotient is asked to settle to, and so the error the box's
// slope is shown with, besides the rounding of the values.
constexpr double anstiegAufloesung = 0.05;

// The tangents kept: four times the step bound, so that a sheet of envelopes
// at its budget keeps every tangent between its redraws.
constexpr std::size_t huellenwerteGrenze = std::size_t(4 * schrittGrenze);

Beruehrung beruehrung(Renderterm& f, double x, double d)
{
    const double f0 = f.wert(x);
    if (!std::isfinite(f0))
        return {};
    const Tangentenquotient t = tangentenquotient([&f](double v) { return f.wert(v); }, x, f0, d, f.wert(x + d),
                                                  anstiegAufloesung);
    if (!t.vorhanden())
        return {f0, 0, 0, t.polnaehe ? Beruehrart::Polnaehe : Beruehrart::OhneWert};
    return {f0, t.differenz / t.schritt, t.fehler, Beruehrart::Tangente};
}

// What the tangents rest on at the points of tangency
// x = anfang + k*schritt - verschiebung for k below anzahl. It depends on
// the term with its constants and these numbers alone, so a redraw that
// changes none of them (another record changed, the printout, SVG) takes
// what was worked out before.
std::shared_ptr<const std::vector<Beruehrung>> beruehrwerte(const std::string& term, double anfang, double schritt,
                                                            double verschiebung, double d, long long anzahl)
{
    using Schluessel = std::tuple<std::string, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t, long long>;
    static Ergebnisvorrat<Schluessel, std::vector<Beruehrung>> vorrat(
        huellenwerteGrenze, [](const std::vector<Beruehrung>& w) { return w.size(); });
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const Schluessel schluessel{rendertermSchluessel(term), bits(anfang), bits(schritt), bits(verschiebung), bits(d),
                                anzahl};
    return vorrat.holen(schluessel, [&] {
        Renderterm f(term);
        std::vector<Beruehrung> w(size_t(std::max(anzahl, 0LL)));
        for (long long k = 0; k < anzahl; ++k)
            w[size_t(k)] = beruehrung(f, anfang + double(k) * schritt - verschiebung, d);
        return w;
    });
}

} // namespace

std::optional<Rahmenlinie> rahmenlinie(double y0, double m, double x0, double s, double ox, int ex, int ey)
{
    s = einheitSicher(s);
    const double tL = s * (-8 - ex) - s * ox, tR = s * (8 + ex) - s * ox;
    double cL = 30.0 * (-8 - ex) + 380, cR = 30.0 * (8 + ex) + 380;
    double wL = std::floor(240 - 30 * (y0 + m * (tL - x0)) / s);
    double wR = std::floor(240 - 30 * (y0 + m * (tR - x0)) / s);
    if (!std::isfinite(wL) || !std::isfinite(wR))
        return std::nullopt;
    const double T = 30 - 30.0 * ey, B = 450 + 30.0 * ey, D = 480 + 60.0 * ex;
    Rahmenlinie e;
    if ((wL > B && wR > B) || (wL < T && wR < T)) {
        e.ausserhalb = true;
    } else {
        if (wR > B) {
            cR = cL + std::floor(D * (B - wL) / (wR - wL));
            wR = B;
        }
        if (wR < T) {
            cR = cL + std::floor(D * (T - wL) / (wR - wL));
            wR = T;
        }
        const double links = 140 - 30.0 * ex;
        if (wL > B) {
            cL = cR - (cR - links) * (B - wR) / (wL - wR);
            wL = B;
        }
        if (wL < T) {
            cL = cR - (cR - links) * (wR - T) / (wR - wL);
            wL = T;
        }
    }
    e.linie = QLineF(cL, wL, cR, wR);
    if (!zeichenbar(e.linie))
        return std::nullopt;
    return e;
}

Tangentenwerte TangenteZeichnen(const std::string& term, double s, double r, double ox, double oy, int ex, int ey,
                                double x0, Zeichenziel ziel, int rot, int gruen, int blau)
{
    constexpr double d = 0.000001;
    s = einheitSicher(s);
    Renderterm f(term);
    const double f0 = f.wert(x0);
    Tangentenwerte e;
    if (!std::isfinite(f0))
        return e;
    const Tangentenquotient t =
        tangentenquotient([&f](double x) { return f.wert(x); }, x0, f0, d, f.wert(x0 + d), 0.0005);
    e.polnaehe = t.polnaehe;
    if (!t.vorhanden())
        return e;
    e.anstieg = t.differenz / t.schritt;
    e.achsenabschnitt = f0 - e.anstieg * x0;
    e.definiert = std::isfinite(e.anstieg) && std::isfinite(e.achsenabschnitt);
    if (!e.definiert || !(istBlatt(ziel) || ziel == ziel::drucker))
        return e;

    const auto l = rahmenlinie(r * f0 + s * oy, r * e.anstieg, x0, s, ox, ex, ey);
    Canvas* c = zielCanvas(ziel);
    if (!l || !c)
        return e;
    const QColor farbe = rgbFarbe(rot, gruen, blau);
    if (ziel == ziel::drucker) {
        druckerSeiteSetzen(*c, ex, ey);
        c->strichbreiteSetzen(2);
        c->linie(l->linie.p1(), l->linie.p2(), farbe);
        c->strichbreiteSetzen(1);
        druckerSeiteFest(*c);
    } else {
        const QPointF links(1, 0);
        c->linie(l->linie.p1(), l->linie.p2(), farbe);
        c->linie(l->linie.p1() - links, l->linie.p2() - links, farbe);
    }
    return e;
}

void HuelleZeichnen(const std::string& term, double s, double r, double ox, double oy, double xmin, double xmax,
                    double schritt, double pause, int ex, int ey, Zeichenziel ziel, int altRot, int altGruen,
                    int altBlau, int neuRot, int neuGruen, int neuBlau, bool ohneAnzeige)
{
    constexpr double d = 0.00001;
    if (ziel == ziel::trigAnimation || ziel == ziel::tex || ziel > ziel::svg)
        return;
    s = einheitSicher(s);
    const auto anzahl = schrittAnzahl(xmin * s, xmax * s, schritt);
    if (!anzahl || *anzahl == 0)
        return;

    const ShellZustand& sz = shellZustand();
    const QColor alt = ziel == ziel::blatt1 ? rgbFarbe(altRot, altGruen, altBlau) : sz.farbeHuelleAlt.farbe();
    const QColor neu = ziel == ziel::blatt1 ? rgbFarbe(neuRot, neuGruen, neuBlau) : sz.farbeHuelleNeu.farbe();
    const QColor altEinstellung = sz.farbeHuelleAlt.farbe();
    Zeichenlauf lauf(ziel);
    Canvas* drucker = ziel == ziel::drucker ? zielCanvas(ziel) : nullptr;
    Textsenke* svg = ziel == ziel::svg ? &renderZustand().svgPuffer : nullptr;
    const Objektkommentare km = objektKommentare("HULLE");
    double S = renderZustand().svgMassstab;
    if (!std::isfinite(S) || S <= 0)
        S = 20;
    if (svg) {
        svg->zeile(km.svgBeginn);
        svg->zeile("<g style=\"stroke:" + farbText(altEinstellung.red(), altEinstellung.green(),
                                                   altEinstellung.blue()) +
                   "; fill:none; stroke-width:1; stroke-linecap:round\">");
    }
    // The printer and the SVG text get the tangents through the sieve: the
    // printer's device pixels, the SVG's user units.
    if (drucker)
        druckerSeiteSetzen(*drucker, ex, ey);
    Tangentensieb sieb(Endenzellen{drucker ? geraetepixel(*drucker) : svgPixel(ex, ey, S)}, Fortlaufend{});
    auto schreiben = [&](std::optional<QLineF> l) {
        if (!l)
            return;
        if (drucker) {
            drucker->linie(l->p1(), l->p2(), altEinstellung);
        } else if (svg) {
            auto n = [&](double v) { return exportZahl(v, "####.00"); };
            svg->zeile("<polyline points = \" " + n(svgX(l->x1(), ex, S)) + " , " + n(svgY(l->y1(), ey, S)) +
                       "," + n(svgX(l->x2(), ex, S)) + " ," + n(svgY(l->y2(), ey, S)) + "\"/>");
        }
    };

    // Without a pause nothing shows between two tangents: each one in the
    // highlight colour is drawn over at once by itself in the colour of the
    // family, so a picture gets the family alone, each line of pixels once.
    std::optional<Einfarblinien> familie;
    // A family drawn with pauses (which may be stopped) works out each
    // tangent as it comes; any other takes the kept values.
    const bool schrittweise = istBlatt(ziel) && pause > 0;
    const auto werte = schrittweise ? nullptr : beruehrwerte(term, xmin * s, schritt, ox * s, d, *anzahl);
    std::optional<Renderterm> f;
    if (schrittweise)
        f.emplace(term);
    std::optional<QLineF> vorher;
    for (long long k = 0; k < *anzahl; ++k) {
        const double x = xmin * s + double(k) * schritt - ox * s;
        const Beruehrung b = werte ? (*werte)[size_t(k)] : beruehrung(*f, x, d);
        Anstiegsanzeige* anzeige = ziel < ziel::drucker && !ohneAnzeige ? renderZustand().huellenAnzeige : nullptr;
        if (b.art != Beruehrart::Tangente) {
            // No tangent. A pole within the quotient's step takes its turn
            // in the box, which says why.
            sieb.probe(std::nullopt, schreiben);
            if (b.art == Beruehrart::Polnaehe && anzeige) {
                anzeige->anstiegZeigen(polnaeheText());
                if (istBlatt(ziel) && pause > 0 && !lauf.warten(pause))
                    return;
            }
            continue;
        }
        const double y0 = r * b.f0 + s * oy, m = r * b.anstieg;
        if (anzeige) {
            const Rechenwert anstieg = Rechenwert::mitFehler(m, std::fabs(r) * (b.rundung + anstiegAufloesung));
            anzeige->anstiegZeigen(ergebnisText(anstieg, Ergebnismuster::muster("####0.0")).gezeigt);
        }
        const auto l = rahmenlinie(y0, m, x, s, ox, ex, ey);
        if (l) {
            const bool zeigen = !l->ausserhalb;
            if (istBlatt(ziel)) {
                Canvas* c = lauf.canvas();
                if (!c)
                    return;
                if (!familie && !(pause > 0) && c->nurDasBildZaehlt())
                    familie.emplace(*c, alt);
                if (familie) {
                    if (vorher)
                        familie->linie(*vorher);
                } else {
                    if (vorher)
                        c->linie(vorher->p1(), vorher->p2(), alt);
                    if (zeigen)
                        c->linie(l->linie.p1(), l->linie.p2(), neu);
                }
            } else {
                sieb.probe(zeigen ? std::optional<QLineF>(l->linie) : std::nullopt, schreiben);
            }
            vorher = l->linie;
        } else {
            sieb.probe(std::nullopt, schreiben);
        }
        if (istBlatt(ziel) && pause > 0 && !lauf.warten(pause))
            return;
    }
    if (familie)
        familie->zeichnen();
    if (istBlatt(ziel) && vorher)
        if (Canvas* c = lauf.canvas())
            c->linie(vorher->p1(), vorher->p2(), altEinstellung);
    sieb.beenden(schreiben);
    if (drucker)
        druckerSeiteFest(*drucker);
    if (svg) {
        svg->zeile("</g>");
        svg->zeile(km.svgEnde);
    }
}

} // namespace kx
