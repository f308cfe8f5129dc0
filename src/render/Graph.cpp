#include "render/Graph.h"

#include "shell/Termpruefung.h"
#include "term/Termlaeufe.h"

#include "common/Cp1252.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "render/Kurventext.h"
#include "shell/ShellZustand.h"
#include "term/Einsetzen.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace kx {

namespace {

// The placeholder of user-constant slot i (1 to 10).
char platzhalter(int i) { return konstantenPlatzhalter(i); }

std::optional<std::pair<double, double>> bereichWennOffen(double xVon, double xBis)
{
    const auto& offen = renderZustand().fensterOffen;
    if (offen && offen("DB"))
        return std::make_pair(xVon, xBis);
    return std::nullopt;
}

// Prepares the term once for a pass; an empty term counts as 0.
void vorbereiten(std::string& term)
{
    if (term.empty())
        term = "0";
    kurvenTermVorbereiten(term);
}

// Mode 2 of TermAuswerten; with gemerkt the text is prepared from the store.
double vorbereitenAuswerten(std::string& term, double& x, bool gemerkt)
{
    if (!gemerkt)
        return TermAuswerten(term, x, VorbereitenAuswerten);
    kurvenTermVorbereiten(term);
    return TermAuswerten(term, x, Auswerten);
}

constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();

// The values of the prepared term times r at the x values in xy, NaN where
// the term cannot be evaluated.
void termWerte(std::span<double> xy, double r)
{
    TermAuswertenReihe(xy);
    if (r == 1) // r*v is v
        return;
    const double f = r;
    for (double& v : xy)
        v = f * v;
}

// A curve written into texPuffer or svgPuffer, framed by the comment lines of
// its kind and, in SVG, by a group carrying its colour and stroke width. The
// graph takes the export's points per bezier (TeX) or step width (SVG); the
// derivatives are always written segment by segment.
void kurveAlsText(Kurvenart art, Zeichenziel ziel, const Spalten& sp, double s, double ox, double oy, int ex,
                  int ey, const Spaltenwerte& werte, const QColor& farbe)
{
    RenderZustand& rz = renderZustand();
    const ShellZustand& sz = shellZustand();
    const char* objektart = art == Kurvenart::Graph ? "FX" : art == Kurvenart::Ableitung1 ? "FX1" : "FX2";
    const Objektkommentare km = objektKommentare(objektart);
    Textkurve k;
    k.svgMassstab = rz.svgMassstab;

    if (ziel == ziel::tex) {
        if (art == Kurvenart::Graph) {
            k.punkteJeBezier = rz.texBezierPunkte = rz.texBezierJeLauf;
            k.dichte = rz.texDichte;
        }
        if (!km.texBeginn.empty())
            rz.texPuffer.zeile(km.texBeginn);
        kurveSchreiben(rz.texPuffer, art, Zielart::TeX, sp, s, ox, oy, ex, ey, werte, k);
        if (!km.texEnde.empty())
            rz.texPuffer.zeile(km.texEnde);
        return;
    }

    const QString& breite = art == Kurvenart::Graph        ? sz.strichstaerkeGraph
                            : art == Kurvenart::Ableitung1 ? sz.strichstaerkeAbleitung1
                                                           : sz.strichstaerkeAbleitung2;
    if (art == Kurvenart::Graph)
        k.punkteJeBezier = rz.texBezierPunkte = rz.svgSchrittweite;
    Textsenke& svg = rz.svgPuffer;
    svg.zeile(km.svgBeginn);
    svg.zeile("<g style=\"stroke:" + farbText(farbe.red(), farbe.green(), farbe.blue()) +
              "; fill:none; stroke-width:" + svgText(breite) + "; stroke-linecap:round\">");
    kurveSchreiben(svg, art, Zielart::Svg, sp, s, ox, oy, ex, ey, werte, k);
    svg.zeile("</g>");
    svg.zeile(km.svgEnde);
}

void kurveAufZiel(Kurvenart art, Zeichenziel ziel, const Spalten& sp, double s, double ox, double oy,
                  int ex, int ey, const Spaltenwerte& werte, const QColor& farbe)
{
    const auto za = zielartVon(ziel);
    if (!za)
        return;
    if (*za == Zielart::TeX || *za == Zielart::Svg) {
        kurveAlsText(art, ziel, sp, s, ox, oy, ex, ey, werte, farbe);
        return;
    }
    Canvas* c = zielCanvas(ziel);
    if (!c)
        return;
    if (*za == Zielart::Drucker) {
        druckerSeiteSetzen(*c, ex, ey, 15);
        kurveZeichnen(*c, art, *za, sp, s, ox, oy, ex, ey, werte, farbe);
        druckerSeiteFest(*c);
    } else {
        kurveZeichnen(*c, art, *za, sp, s, ox, oy, ex, ey, werte, farbe);
    }
}

bool ableitungsziel(Zeichenziel z)
{
    return (z >= 1 && z <= 5) || z == ziel::drucker || z == ziel::tex || z == ziel::svg;
}

// What both derivative renderers do first: the unit and ratio made usable,
// the columns of the range, the term prepared.
Spalten ableitungVorbereiten(std::string& term, double& s, double& r, double ox, int ex, double xVon, double xBis)
{
    s = einheitSicher(s);
    r = einheitSicher(r);
    const Spalten sp = kurvenSpalten(s, ox, ex, bereichWennOffen(xVon, xBis));
    vorbereiten(term);
    return sp;
}

// True when every text of a holds the very characters of the text of b at
// its place, as a copy does until either is changed: such texts are equal
// without comparing them. False says nothing.
bool dieselben(const std::array<QString, 11>& a, const std::array<QString, 11>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].constData() != b[i].constData() || a[i].size() != b[i].size())
            return false;
    return true;
}

} // namespace

void kurvenTermVorbereiten(std::string& term)
{
    // The store is keyed by the exact text, which already holds the values
    // put in for user constants, so a kept term never goes stale; it is
    // dropped when the constants change all the same, as the texts it holds
    // are then of no further use.
    static Termvorrat vorrat;
    static std::array<QString, 11> namen, definitionen;
    const ShellZustand& sz = shellZustand();
    if (!dieselben(sz.nutzerNamen, namen) || !dieselben(sz.nutzerDefinitionen, definitionen)) {
        if (sz.nutzerNamen != namen || sz.nutzerDefinitionen != definitionen)
            vorrat.leeren();
        // Copies of the texts as they are now, so that the next term is
        // told unchanged at once.
        namen = sz.nutzerNamen;
        definitionen = sz.nutzerDefinitionen;
    }
    term = vorrat.vorbereiten(gemeinsameTermMaschine(), term);
    termZustand().fehlerFlag = 0;
}

int platzhalterIndex(const std::string& term)
{
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (term.find(platzhalter(i)) != std::string::npos)
            n = i;
    return n;
}

int konstantenIndex(const std::string& term)
{
    const int n = platzhalterIndex(term);
    const ShellZustand& sz = shellZustand();
    for (int i = 1; i <= n; ++i)
        if (!toCp1252(sz.nutzerNamen[size_t(i)]).empty())
            return n;
    return 0;
}

namespace {

// The definition of the constant of the slot as the reading makes it (its
// left side dropped), kept as long as the names and the definition stay the
// same: a definition that reads x is evaluated at every point. Nothing for
// a definition that does not read.
std::optional<std::string> definitionGelesen(int slot)
{
    struct Eintrag {
        QString definition;
        std::array<QString, 11> namen;
        std::optional<std::string> term;
        bool gefuellt = false;
    };
    thread_local std::array<Eintrag, 11> zuletzt;
    const ShellZustand& sz = shellZustand();
    Eintrag& e = zuletzt[size_t(slot)];
    const QString definition = sz.nutzerDefinitionen[size_t(slot)];
    if (e.gefuellt && e.definition == definition && e.namen == sz.nutzerNamen)
        return e.term;
    e.definition = definition;
    e.namen = sz.nutzerNamen;
    e.gefuellt = true;
    const QString rechts = definition.mid(definition.indexOf(QLatin1Char('=')) + 1);
    const Termlesung t = getipptenTermLesen(Termeingabe::definitionVon(rechts, slot), Leertext::Null);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&t);
    e.term = g ? std::optional<std::string>(g->term()) : std::nullopt;
    return e.term;
}

// The value of the constant of a slot put in for each of its placeholders
// in a text, written by the one writer of a value into a term as a factor,
// bracketed where what stands beside it would run into it.
void konstanteEinsetzen(std::string& text, int slot, double wert)
{
    const std::string zahl = termzahl(wert, Termstelle::Faktor).value_or("0");
    std::string aus;
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] != platzhalter(slot)) {
            aus += text[p];
            continue;
        }
        aus += zahlAnStelle(zahl, aus.empty() ? 0 : aus.back(), p + 1 < text.size() ? text[p + 1] : 0);
    }
    text = std::move(aus);
}

} // namespace

void TermMitKonstantenAuswerten(double& ergebnis, std::string& term, double& x, const int& n)
{
    const ShellZustand& sz = shellZustand();
    const int bis = std::clamp(n, 0, 10);
    std::array<std::string, 11> namen;
    std::array<std::optional<double>, 11> werte;
    bool fehler = false;
    // Whether the texts prepared so far are the same at every x: then they
    // come from the store. A definition that reads x, and every text after
    // it, is prepared afresh at every x, so the store never fills up with
    // texts that are seen once.
    bool fest = true;

    for (int i = 1; i <= bis; ++i) {
        namen[i] = toCp1252(sz.nutzerNamen[size_t(i)]);
        if (namen[i].empty())
            continue;
        // The definition is read as a typed term is read (the earlier
        // constants' names whole, in exactly their case, with a "*" after
        // pi), and each earlier constant that has a value is put in as it;
        // a definition that does not read, or names a constant without a
        // value, has none itself.
        const std::optional<std::string> gelesen = definitionGelesen(i);
        std::string d = gelesen.value_or(std::string());
        bool ohneWert = !gelesen;
        for (int j = 1; j < i && !ohneWert; ++j)
            if (d.find(platzhalter(j)) != std::string::npos) {
                if (werte[size_t(j)])
                    konstanteEinsetzen(d, j, *werte[size_t(j)]);
                else
                    ohneWert = true;
            }
        if (ohneWert) {
            fehler = fehler || term.find(platzhalter(i)) != std::string::npos;
            continue;
        }
        double xi = x;
        const double v = vorbereitenAuswerten(d, xi, fest);
        fest = fest && d.find(char(detail::kPlatzX)) == std::string::npos;
        if (termZustand().fehlerFlag != 0 || !std::isfinite(v)) {
            // Only a constant the term needs spoils it; one it does not name
            // (or names only through a later constant, whose definition then
            // keeps the name and fails in turn) does not.
            fehler = fehler || term.find(platzhalter(i)) != std::string::npos;
            termZustand().fehlerFlag = 0;
            continue;
        }
        werte[i] = v;
        konstanteEinsetzen(term, i, v);
    }

    double xe = x;
    ergebnis = vorbereitenAuswerten(term, xe, fest);
    if (fehler || termZustand().fehlerFlag != 0 || !std::isfinite(ergebnis)) {
        termZustand().fehlerFlag = -1;
        x = 1000;
    }
}

void GraphZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon, double xBis,
                   int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau)
{
    if (!zielartVon(ziel) || ziel == ziel::trigAnimation)
        return;
    s = einheitSicher(s);
    r = einheitSicher(r);
    const int n = konstantenIndex(term);
    const Spalten sp = kurvenSpalten(s, ox, ex, bereichWennOffen(xVon, xBis));
    if (term.empty())
        term = "0";
    // The typed text, for putting the constants' values in at every point.
    const std::string getippt = n > 0 ? term : std::string();
    vorbereiten(term);
    std::string mitKonstanten;

    const Spaltenwerte werte = [&](long long, std::span<double> xy) {
        if (n == 0) {
            termWerte(xy, r);
            return;
        }
        for (double& v : xy) {
            double ergebnis = 0, xx = v;
            mitKonstanten = getippt;
            TermMitKonstantenAuswerten(ergebnis, mitKonstanten, xx, n);
            v = termZustand().fehlerFlag == 0 ? r * ergebnis : keinWert;
        }
    };
    kurveAufZiel(Kurvenart::Graph, ziel, sp, s, ox, oy, ex, ey, werte, rgbFarbe(rot, gruen, blau));
}

void AbleitungZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon, double xBis,
                       int ex, int ey, Zeichenziel ziel)
{
    if (!ableitungsziel(ziel))
        return;
    const Spalten sp = ableitungVorbereiten(term, s, r, ox, ex, xVon, xBis);

    // A quotient exists only where this column and the one before it have
    // values: a missing value (NaN) makes the quotient NaN.
    double tVorher = keinWert;
    const Spaltenwerte werte = [&](long long, std::span<double> xy) {
        termWerte(xy, r);
        // In locals, which the stores into xy cannot alias. Dividing by 1
        // changes no value, so at unit 1 the division is left out.
        const double e = s;
        double vorher = tVorher;
        if (e == 1) {
            for (double& v : xy) {
                const double t = v;
                v = 30 * (t - vorher);
                vorher = t;
            }
        } else {
            for (double& v : xy) {
                const double t = v;
                v = 30 * (t - vorher) / e;
                vorher = t;
            }
        }
        tVorher = vorher;
    };
    kurveAufZiel(Kurvenart::Ableitung1, ziel, sp, s, ox, oy, ex, ey, werte,
                 shellZustand().farbeAbleitung1.farbe());
}

void ZweiteAbleitungZeichnen(std::string& term, double s, double r, double ox, double oy, double xVon,
                             double xBis, int ex, int ey, Zeichenziel ziel, int rot, int gruen, int blau)
{
    if (!ableitungsziel(ziel))
        return;
    const Spalten sp = ableitungVorbereiten(term, s, r, ox, ex, xVon, xBis);

    double tVorher = keinWert, d1Vorher = keinWert;
    const Spaltenwerte werte = [&](long long, std::span<double> xy) {
        termWerte(xy, r);
        // In locals, which the stores into xy cannot alias. Dividing by 1
        // changes no value, so at unit 1 the divisions are left out.
        const double e = s;
        double vorher = tVorher, d1vorher = d1Vorher;
        if (e == 1) {
            for (double& v : xy) {
                const double t = v;
                const double d1 = 30 * (t - vorher);
                v = 30 * (d1 - d1vorher);
                vorher = t;
                d1vorher = d1;
            }
        } else {
            for (double& v : xy) {
                const double t = v;
                const double d1 = 30 * (t - vorher) / e;
                v = 30 * (d1 - d1vorher) / e;
                vorher = t;
                d1vorher = d1;
            }
        }
        tVorher = vorher;
        d1Vorher = d1vorher;
    };
    const QColor farbe = ziel == ziel::drucker ? rgbFarbe(rot, gruen, blau)
                                               : shellZustand().farbeAbleitung2.farbe();
    kurveAufZiel(Kurvenart::Ableitung2, ziel, sp, s, ox, oy, ex, ey, werte, farbe);
}

} // namespace kx
