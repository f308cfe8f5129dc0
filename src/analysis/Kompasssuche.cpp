#include "analysis/Kompasssuche.h"

#include "analysis/Hoehenfunktion.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace kx {

namespace {
double hoehe(Hoehenfunktion& f, double x, double y)
{
    f.linie(true, y);
    double v = x;
    f.werte(std::span<double>(&v, 1));
    return v;
}

// Whether a step moves the point at all: 0, or one lost in rounding
// against both coordinates, leaves every neighbour on the point itself.
bool bewegt(double x, double y, double s)
{
    return x + s != x || x - s != x || y + s != y || y - s != y;
}

// Whether evaluating the heights from here on leaves the number range
// downwards: a value too small for a double that became 0 (or lost its
// digits). The flag is sticky, so it is cleared first.
void unterlaufVergessen() { std::feclearexcept(FE_UNDERFLOW); }
bool unterlaufen() { return std::fetestexcept(FE_UNDERFLOW) != 0; }

// The eight neighbours of a point, diagonals included, in steps along x and
// along y; the one opposite the k-th stands at 7 - k.
struct Versatz {
    int x, y;
};
constexpr std::array<Versatz, 8> kNachbarn{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// The heights of the eight neighbours of (x, y) at the step s, in the order
// of kNachbarn, with the step.
struct Ring {
    double schritt = 0;
    double hoehen[8] = {};
};

Ring ringUm(Hoehenfunktion& f, double x, double y, double s)
{
    Ring r;
    r.schritt = s;
    for (size_t k = 0; k < kNachbarn.size(); ++k)
        r.hoehen[k] = hoehe(f, x + kNachbarn[k].x * s, y + kNachbarn[k].y * s);
    return r;
}

// The search refines on until it has searched at a step of at most this part
// of the last decimal the window shows: the point then lies within half that
// step of where no neighbour is better, and the shown digits are its own.
constexpr double kAufloesungsTeiler = 10;
// Steps that cancel leave a rounding rest beside 0 (1 less 0.1 ten times is
// not 0): a coordinate that moved to within this part of the step of 0 is 0.
constexpr double kRestAnteil = 1e-9;

double restZuNull(double neu, double alt, double s)
{
    return neu != alt && std::fabs(neu) <= std::fabs(s) * kRestAnteil ? 0.0 : neu;
}

// At most this many rings at the larger steps of the search.
constexpr int kFernringeHoechstens = 20;
// The first step is reached by multiplying the last one by ten again and
// again; what that leaves of rounding still counts as the first step.
constexpr double kSchrittRundung = 1.000001;
// What rounding leaves of equal heights, relative to the height (at least 1),
// counts as no difference.
constexpr double kGleichRelativ = 1e-9;
// At the last step the largest difference to a neighbour must be at most
// this part of the largest at the larger steps.
constexpr double kSchrumpfAnteil = 0.5;

// The neighbours of the point (x, y) with height z at every step it stood
// still at (still, the largest step first) and at the larger steps of the
// search (fern, from ten times the largest still step up to the first step,
// at least ten times the last one).
struct Ringe {
    std::vector<Ring> still;
    std::vector<Ring> fern;
    // A neighbour at a still step is as high as the point, and the heights
    // there (or the point's) underflowed.
    bool unterlaufBeiGleichstand = false;
};

Ringe ringeUm(Hoehenfunktion& f, double x, double y, double z, const std::vector<double>& stillSchritte,
              double ersterSchritt)
{
    Ringe r;
    unterlaufVergessen();
    hoehe(f, x, y);
    const bool punktUnterlauf = unterlaufen();
    for (double s : stillSchritte) {
        unterlaufVergessen();
        r.still.push_back(ringUm(f, x, y, s));
        bool gleich = false;
        for (double n : r.still.back().hoehen)
            gleich = gleich || n == z;
        r.unterlaufBeiGleichstand = r.unterlaufBeiGleichstand || (gleich && (unterlaufen() || punktUnterlauf));
    }
    const double letzter = stillSchritte.back();
    const double groesster = std::max(ersterSchritt, 10 * letzter);
    for (double s = stillSchritte.front() * 10;
         s <= groesster * kSchrittRundung && int(r.fern.size()) < kFernringeHoechstens; s *= 10)
        r.fern.push_back(ringUm(f, x, y, s));
    if (r.still.size() == 1 && r.fern.empty())
        r.fern.push_back(ringUm(f, x, y, 10 * letzter));
    return r;
}

// A neighbour without a value at a step the point stood still at, or at ten
// times its only one.
bool nachbarOhneWert(const Ringe& r)
{
    const auto ohneWert = [](const Ring& ring) {
        return std::any_of(std::begin(ring.hoehen), std::end(ring.hoehen), [](double n) { return !std::isfinite(n); });
    };
    return std::any_of(r.still.begin(), r.still.end(), ohneWert) || (r.still.size() == 1 && ohneWert(r.fern.front()));
}

bool ringBesser(const Ring& ring, double z, bool maximum)
{
    return std::any_of(std::begin(ring.hoehen), std::end(ring.hoehen),
                       [z, maximum](double n) { return maximum ? n > z : n < z; });
}

// A neighbour at a step the point stood still at is better.
bool bessererNachbar(const Ringe& r, double z, bool maximum)
{
    return std::any_of(r.still.begin(), r.still.end(), [z, maximum](const Ring& ring) { return ringBesser(ring, z, maximum); });
}

// Whether the only better neighbours lie at steps below the last decimal
// shown (aufloesung), none at any step from that decimal up, of those the
// point stood still at and the larger ones: the point is then a rounding
// rest beside the extremum, as where the moves along the axes end beside
// the floor of a narrow valley.
bool nurUnterDerAufloesungBesser(const Ringe& r, double aufloesung, double z, bool maximum)
{
    const auto ab = [aufloesung](const Ring& ring) { return ring.schritt * kSchrittRundung >= aufloesung; };
    bool darunter = false, gesehen = false;
    for (const Ring& ring : r.still) {
        const bool besser = ringBesser(ring, z, maximum);
        if (ab(ring)) {
            gesehen = true;
            if (besser)
                return false;
        } else
            darunter = darunter || besser;
    }
    for (const Ring& ring : r.fern)
        if (ab(ring)) {
            gesehen = true;
            if (ringBesser(ring, z, maximum))
                return false;
        }
    return darunter && gesehen;
}

// Whether the search can no longer see the values change: a neighbour is as
// high as the point at every step it stood still at, while the one opposite
// it is not (the heights flatten out to one side, as 2 + e^-(x²+y²) does far
// out, where 2 + e^-41 is 2), or every neighbour is. A line of extrema, whose
// neighbours along it are as high on both sides, is not caught, nor a true
// extremum whose neighbours rise at some still step.
bool werteStehen(const Ringe& r, double z)
{
    bool gleich[8];
    for (int k = 0; k < 8; ++k) {
        gleich[k] = true;
        for (const Ring& ring : r.still)
            gleich[k] = gleich[k] && ring.hoehen[k] == z;
    }
    bool alle = true;
    for (int k = 0; k < 8; ++k) {
        alle = alle && gleich[k];
        if (gleich[k] && !gleich[7 - k])
            return true;
    }
    return alle;
}

// Beside a pole (or on a jump) the point is higher or lower than its
// neighbours at every step however small; at a continuous point the
// difference shrinks as the step does, at a cusp like r^0.25 slowly: the
// largest difference at the last step is more than a part of the largest at
// the larger ones.
bool polOderSprung(const Ringe& r, double z)
{
    const auto abstand = [z](const Ring& ring) {
        double d = 0;
        for (double n : ring.hoehen)
            if (std::isfinite(n))
                d = std::max(d, std::fabs(n - z));
        return d;
    };
    const double nah = abstand(r.still.back());
    double weit = 0;
    for (size_t i = 0; i + 1 < r.still.size(); ++i)
        weit = std::max(weit, abstand(r.still[i]));
    for (const Ring& ring : r.fern)
        weit = std::max(weit, abstand(ring));
    return nah > weit * kSchrumpfAnteil + kGleichRelativ * std::max(1.0, std::fabs(z));
}

// Whether the heights stop changing at the point because it lies on the
// floor (or the top) of a flat extremum: above the largest step at which a
// neighbour is as high as the point, every neighbour at every larger step of
// the search is worse. Near the extremum of 3 + x^4 + y^4 every point within
// about 1E-4 is 3 in doubles; a plateau (2 + e^-41 is 2, and so is every
// point further out) has neighbours as high at the largest steps as well.
bool flachesExtremum(const Ringe& r, double z, bool maximum)
{
    std::vector<const Ring*> aufwaerts; // from the smallest step up
    for (auto it = r.still.rbegin(); it != r.still.rend(); ++it)
        aufwaerts.push_back(&*it);
    for (const Ring& ring : r.fern)
        aufwaerts.push_back(&ring);
    const auto gleich = [z](double n) { return n == z; };
    const auto schlechter = [z, maximum](double n) { return maximum ? n < z : n > z; };
    size_t oben = 0;
    for (size_t i = 0; i < aufwaerts.size(); ++i)
        if (std::any_of(std::begin(aufwaerts[i]->hoehen), std::end(aufwaerts[i]->hoehen), gleich))
            oben = i + 1;
    if (oben == aufwaerts.size())
        return false;
    return std::all_of(aufwaerts.begin() + long(oben), aufwaerts.end(), [&schlechter](const Ring* ring) {
        return std::all_of(std::begin(ring->hoehen), std::end(ring->hoehen), schlechter);
    });
}

// The place in kNachbarn of the neighbour at (x, y) steps.
constexpr size_t nachbarIndex(int x, int y)
{
    size_t k = 0;
    while (kNachbarn[k].x != x || kNachbarn[k].y != y)
        ++k;
    return k;
}

// An edge of a flat region is found by halving at most this often.
constexpr int kHalbierungenHoechstens = 100;

// How far the heights stay z from (x, y) in the direction of the neighbour
// at (dx, dy) steps: halved down between the last of the steps (the smallest
// first) at which they are z and the first at which they are not; none where
// they are z at every one of them.
std::optional<double> ebenenRand(Hoehenfunktion& f, double x, double y, double z, Versatz d,
                                 std::span<const double> schritte)
{
    const auto gleich = [&](double t) { return hoehe(f, x + d.x * t, y + d.y * t) == z; };
    double innen = 0;
    for (double t : schritte) {
        if (gleich(t)) {
            innen = t;
            continue;
        }
        double aussen = t;
        for (int n = 0; n < kHalbierungenHoechstens; ++n) {
            const double mitte = innen + (aussen - innen) / 2;
            if (mitte == innen || mitte == aussen)
                break;
            (gleich(mitte) ? innen : aussen) = mitte;
        }
        return innen;
    }
    return std::nullopt;
}

// Where a neighbour of an extremum at the last step is as high as the point,
// the heights do not tell its last decimals: the point moves along x, along
// y and along both diagonals, where such a neighbour lies, to the middle of
// the region of its height, where that region ends within the steps of the
// search on both sides.
void inDieMitteDerEbene(Hoehenfunktion& f, Kompassstand& st, const Ringe& r)
{
    std::vector<double> schritte;
    for (auto it = r.still.rbegin(); it != r.still.rend(); ++it)
        schritte.push_back(it->schritt);
    for (const Ring& ring : r.fern)
        schritte.push_back(ring.schritt);
    const double letzter = schritte.front();
    const Ring& nah = r.still.back();
    double x = st.x, y = st.y;
    for (const Versatz vor : {Versatz{1, 0}, Versatz{0, 1}, Versatz{1, 1}, Versatz{1, -1}}) {
        const Versatz zurueck{-vor.x, -vor.y};
        if (nah.hoehen[nachbarIndex(vor.x, vor.y)] != st.z && nah.hoehen[nachbarIndex(zurueck.x, zurueck.y)] != st.z)
            continue;
        const std::optional<double> randVor = ebenenRand(f, x, y, st.z, vor, schritte);
        const std::optional<double> randZurueck = ebenenRand(f, x, y, st.z, zurueck, schritte);
        if (!randVor || !randZurueck)
            continue;
        const double t = (*randVor - *randZurueck) / 2;
        x = restZuNull(x + vor.x * t, x, letzter);
        y = restZuNull(y + vor.y * t, y, letzter);
    }
    if (hoehe(f, x, y) == st.z)
        st.x = x, st.y = y;
}

// Whether the height of the point of st is no further from 0 than its
// farthest neighbour (with a value) at the step s is from it.
bool nullImRing(Hoehenfunktion& f, const Kompassstand& st, double s)
{
    const Ring ring = ringUm(f, st.x, st.y, s);
    double weitester = 0;
    for (double n : ring.hoehen)
        if (std::isfinite(n))
            weitester = std::max(weitester, std::fabs(n - st.z));
    return std::fabs(st.z) <= weitester;
}

// The step at which a point counts as resolved: a tenth of the last decimal
// shown, or where the window names none, the last step the search took.
double aufgeloesterSchritt(const Kompassgrenzen& g, double letzter)
{
    return g.aufloesung > 0 ? g.aufloesung / kAufloesungsTeiler : letzter;
}

// How the point of st stands among its neighbours r, judged at every step
// the point stood still at: the drop to a better neighbour may lie below the
// rounding of the heights at the last, smallest step (2 - 1E-16 is 2), but
// not at all of them. Neighbours as high as the point count as no better,
// unless the heights underflowed there (the point is where the search lost
// sight of the values) or the search can no longer see them change at all
// outside a flat extremum. An extremum whose heights stop changing near it
// is placed at the middle of its flat region.
Kompassende amEnde(Hoehenfunktion& f, Kompassstand& st, const Ringe& r, bool maximum)
{
    if (nachbarOhneWert(r))
        return Kompassende::NachbarOhneWert;
    if (bessererNachbar(r, st.z, maximum))
        return Kompassende::BessererNachbar;
    if (r.unterlaufBeiGleichstand)
        return Kompassende::Zahlenbereich;
    if (werteStehen(r, st.z) && !flachesExtremum(r, st.z, maximum))
        return Kompassende::WerteStehen;
    if (polOderSprung(r, st.z))
        return Kompassende::PolOderSprung;
    inDieMitteDerEbene(f, st, r);
    return Kompassende::Extremum;
}

// The best of the eight neighbours of a point at any of some steps that is
// better than its height: its place in kNachbarn (-1 for none) and its step.
struct Nachbar {
    int k = -1;
    double schritt = 0;
};

Nachbar besterNachbar(Hoehenfunktion& f, double x, double y, double z, std::span<const double> schritte,
                      bool maximum)
{
    Nachbar n;
    double beste = z;
    for (double s : schritte) {
        const Ring ring = ringUm(f, x, y, s);
        for (int k = 0; k < int(kNachbarn.size()); ++k)
            if (maximum ? ring.hoehen[k] > beste : ring.hoehen[k] < beste)
                beste = ring.hoehen[k], n = {k, s};
    }
    return n;
}

// The point of st moves to its neighbour n, a coordinate that moved to within
// a rounding rest of 0 to 0 as in the moves along the axes, with its height.
void zumNachbarn(Hoehenfunktion& f, Kompassstand& st, const Nachbar& n)
{
    const double xAlt = st.x, yAlt = st.y;
    st.x = restZuNull(xAlt + kNachbarn[size_t(n.k)].x * n.schritt, xAlt, n.schritt);
    st.y = restZuNull(yAlt + kNachbarn[size_t(n.k)].y * n.schritt, yAlt, n.schritt);
    st.z = hoehe(f, st.x, st.y);
}

// The moves along the axes ended beside the extremum, closer than the last
// decimal shown (beside the floor of a narrow valley): the point goes on to
// the best of its eight neighbours at the step s while one is better, a sweep
// each. False when the sweeps run out first.
bool polieren(Hoehenfunktion& f, Kompassstand& st, double s, bool maximum, int durchlaeufe, const Kompassmelder& m)
{
    for (;;) {
        const Nachbar n = besterNachbar(f, st.x, st.y, st.z, std::span<const double>(&s, 1), maximum);
        if (n.k < 0)
            return true;
        if (st.durchlaeufe >= durchlaeufe)
            return false;
        zumNachbarn(f, st, n);
        ++st.durchlaeufe;
        if (m.punkt)
            m.punkt(st);
    }
}

// The move of a sweep along one axis: the point's coordinate v on it goes to
// its neighbour at v - s where that is better than the point, then on by s
// where the neighbour at v + s is; a coordinate that moved to within a
// rounding rest of 0 is 0. hoeheBei(w) is the height of the point with that
// coordinate at w. Nothing where the point has no value.
template <class Hoehe, class Besser>
std::optional<double> achsenzug(double v, double s, const Hoehe& hoeheBei, const Besser& besser)
{
    const double zc = hoeheBei(v);
    if (std::isnan(zc))
        return std::nullopt;
    const double zp = hoeheBei(v + s), zm = hoeheBei(v - s);
    double neu = v;
    if (besser(zm, zc))
        neu = v - s;
    if (besser(zp, zc))
        neu = neu + s;
    return restZuNull(neu, v, s);
}

// Whether the height of the last point came from a value too small for a
// double: a 0 there is no 0 of the function.
void unterlaufMerken(Hoehenfunktion& f, Kompassstand& st)
{
    if (!st.gueltig)
        return;
    unterlaufVergessen();
    hoehe(f, st.x, st.y);
    st.unterlauf = unterlaufen();
}

// A step that moves the point nowhere makes no sweep: the start point is
// shown with its height and judged where it stands, at every step a search
// refines through down to a tenth of the last decimal shown (the rings
// beyond them up to ten times the largest), as a search that stood still
// there at each of them. It stays where it is, also on a flat region.
void startpunktBeurteilen(Hoehenfunktion& f, Kompassstand& st, bool maximum, const Kompassgrenzen& g,
                          const Kompassmelder& m)
{
    st.z = hoehe(f, st.x, st.y);
    if (std::isnan(st.z)) {
        st.ende = Kompassende::OhneWert;
        return;
    }
    st.gueltig = true;
    if (m.punkt)
        m.punkt(st);
    const int stufen = std::max(1, g.verfeinerungen);
    double schritt = g.aufloesung > 0 ? g.aufloesung / kAufloesungsTeiler : std::pow(10.0, -stufen);
    std::vector<double> stillSchritte;
    for (int i = 0; i < stufen; ++i, schritt *= 10)
        stillSchritte.insert(stillSchritte.begin(), schritt);
    Kompassstand probe = st;
    const Ringe r = ringeUm(f, st.x, st.y, st.z, stillSchritte, 10 * stillSchritte.front());
    st.nullImSchritt = nullImRing(f, st, aufgeloesterSchritt(g, stillSchritte.back()));
    st.ende = amEnde(f, probe, r, maximum) == Kompassende::Extremum ? Kompassende::Extremum
                                                                    : Kompassende::SchrittNull;
    unterlaufMerken(f, st);
}

} // namespace

QString kompassendeText(const Kompassstand& st, const Kompassgrenzen& grenzen, Kompassziel ziel,
                        const QString& schrittfeld, bool englisch)
{
    struct Text {
        const char* de;
        const char* en;
    };
    const auto t = [englisch](Text x) { return QString::fromUtf8(englisch ? x.en : x.de); };
    // The reasons that differ: a system speaks of its error, which the
    // search brings down, an extremum of its heights.
    const bool system = ziel == Kompassziel::Loesung;
    // A sum of squares has no value below 0: a point where it is 0 solves
    // the system, whatever its neighbours are, unless the 0 is one of
    // squares too small for a double (exp(x) = 0 far left); so does a least
    // error with 0 within the last step (a rounding rest of the steps).
    if (system && st.gueltig && !st.unterlauf
        && (st.z == 0 || (st.ende == Kompassende::Extremum && st.nullImSchritt)))
        return {};
    const QString kein = system ? t({"keine Lösung gefunden (%1)", "no solution found (%1)"})
                                : t({"kein Extremum gefunden (%1)", "no extremum found (%1)"});
    switch (st.ende) {
    case Kompassende::Extremum:
        // The smallest error of a system is its solution only where it is 0.
        return system ? kein.arg(t({"der Fehler ist hier am kleinsten", "the error is smallest here"})) : QString();
    case Kompassende::Ausgeschoepft:
        // Not a finding: the search may stand next to what it looks for.
        return t({"Abbruch nach %1 Schritten am gezeigten Punkt", "stopped after %1 steps at the point shown"})
            .arg(grenzen.durchlaeufe);
    case Kompassende::SchrittNull:
        // Nothing was searched: the box to change, not "none found".
        return t({"der Schritt bewegt den Punkt nicht: unter „%1“ einen größeren eingeben",
                  "the step does not move the point: enter a larger one under \"%1\""})
            .arg(schrittfeld);
    case Kompassende::BessererNachbar:
        return kein.arg(system ? t({"ein Nachbarpunkt hat einen kleineren Fehler",
                                    "a neighbouring point has a smaller error"})
                        : ziel == Kompassziel::Maximum
                            ? t({"ein Nachbarpunkt liegt höher", "a neighbouring point lies higher"})
                            : t({"ein Nachbarpunkt liegt tiefer", "a neighbouring point lies lower"}));
    case Kompassende::NachbarOhneWert:
        return kein.arg(system ? t({"die Gleichungen haben an einem Nachbarpunkt keinen Wert",
                                    "the equations have no value at a neighbouring point"})
                               : t({"ein Nachbarpunkt hat keinen Wert", "a neighbouring point has no value"}));
    case Kompassende::PolOderSprung: return kein.arg(t({"Polstelle oder Sprung", "pole or jump"}));
    case Kompassende::Zahlenbereich:
        return kein.arg(t({"die Werte verlassen hier den Zahlenbereich", "the values leave the range of numbers here"}));
    case Kompassende::WerteStehen:
        return kein.arg(system ? t({"der Fehler ändert sich hier nicht mehr", "the error no longer changes here"})
                               : t({"die Werte ändern sich hier nicht mehr", "the values no longer change here"}));
    case Kompassende::Angehalten:
    case Kompassende::OhneWert: break;
    }
    return {};
}

Kompassstand kompassSuchen(Hoehenfunktion& f, double x, double y, double s, bool maximum, Kompassgrenzen g,
                           const Kompassmelder& m)
{
    Kompassstand st;
    st.x = x, st.y = y, st.schritt = s;
    if (!bewegt(x, y, s)) {
        startpunktBeurteilen(f, st, maximum, g, m);
        return st;
    }
    // A failed evaluation (NaN) is never better: every comparison is false.
    auto besser = [&maximum](double neu, double alt) { return maximum ? neu > alt : neu < alt; };
    const double ersterSchritt = std::fabs(s);
    // The steps of the sweeps that left the point where it stood, since it
    // last moved: the ones at which it is judged.
    std::vector<double> stillSchritte;
    // Every step the search divided: it stood still at each of them.
    std::vector<double> geteilt;
    // Where the search last divided its step.
    double standX = x, standY = y;
    // A better neighbour the next sweep goes on to.
    Nachbar ziel;
    bool angehalten = false, ohneWert = false, fertig = false;
    while (st.durchlaeufe < g.durchlaeufe) {
        if (m.weiter && !m.weiter()) {
            angehalten = true;
            break;
        }
        if (m.maximum)
            maximum = m.maximum();
        if (ziel.k >= 0) {
            zumNachbarn(f, st, ziel);
            ziel = {};
            if (std::isnan(st.z)) {
                ohneWert = true;
                break;
            }
            x = st.x, y = st.y;
            ++st.durchlaeufe;
            if (m.punkt)
                m.punkt(st);
            stillSchritte.clear();
            continue;
        }
        // A sweep: along y, then along x.
        const double x0 = x, y0 = y;
        const std::optional<double> yNeu = achsenzug(y, s, [&](double w) { return hoehe(f, x, w); }, besser);
        if (!yNeu) {
            ohneWert = true;
            break;
        }
        y = *yNeu;
        const std::optional<double> xNeu = achsenzug(x, s, [&](double w) { return hoehe(f, w, y); }, besser);
        if (!xNeu) {
            ohneWert = true;
            break;
        }
        x = *xNeu;
        const double z = hoehe(f, x, y);
        if (std::isnan(z)) {
            ohneWert = true;
            break;
        }
        st.x = x, st.y = y, st.z = z, st.gueltig = true;
        ++st.durchlaeufe;
        if (m.punkt)
            m.punkt(st);
        if (x != x0 || y != y0) {
            stillSchritte.clear();
            continue;
        }
        if (g.nachbarnFolgen) {
            std::vector<double> schritte{std::fabs(s)};
            schritte.insert(schritte.end(), geteilt.begin(), geteilt.end());
            ziel = besterNachbar(f, x, y, z, schritte, maximum);
            if (ziel.k >= 0)
                continue;
        }
        stillSchritte.push_back(std::fabs(s));
        geteilt.push_back(std::fabs(s));
        // Resolved: the step (and, for a search that follows its neighbours,
        // the way the point went since the search last divided its step) is
        // at most a part of the last decimal shown. In a narrow valley the
        // point stands still away from its floor, at a distance that shrinks
        // with the step.
        const double weg = g.nachbarnFolgen ? std::max(std::fabs(x - standX), std::fabs(y - standY)) : 0.0;
        standX = x, standY = y;
        const double grenze = g.aufloesung * kSchrittRundung;
        const bool aufgeloest = std::fabs(s) * kAufloesungsTeiler <= grenze && weg * kAufloesungsTeiler <= grenze;
        s /= 10;
        st.schritt = s;
        if (++st.verfeinerungen >= g.verfeinerungen && aufgeloest) {
            fertig = true;
            break;
        }
        if (m.schritt)
            m.schritt(s);
    }
    if (fertig) {
        Ringe r = ringeUm(f, st.x, st.y, st.z, stillSchritte, ersterSchritt);
        if (g.aufloesung > 0 && nurUnterDerAufloesungBesser(r, g.aufloesung, st.z, maximum)) {
            const double letzter = stillSchritte.back();
            const int vorher = st.durchlaeufe;
            fertig = polieren(f, st, letzter, maximum, g.durchlaeufe, m);
            ohneWert = std::isnan(st.z);
            if (st.durchlaeufe > vorher && fertig && !ohneWert) {
                stillSchritte = {letzter};
                r = ringeUm(f, st.x, st.y, st.z, stillSchritte, ersterSchritt);
            }
        }
        if (fertig && !ohneWert) {
            const double xVorher = st.x, yVorher = st.y;
            st.ende = amEnde(f, st, r, maximum);
            st.nullImSchritt = nullImRing(f, st, aufgeloesterSchritt(g, stillSchritte.back()));
            if ((st.x != xVorher || st.y != yVorher) && m.punkt)
                m.punkt(st);
        }
    }
    st.ausgeschoepft = !fertig && !angehalten && !ohneWert && st.gueltig;
    if (angehalten)
        st.ende = Kompassende::Angehalten;
    else if (!st.gueltig)
        st.ende = Kompassende::OhneWert;
    else if (ohneWert)
        st.ende = Kompassende::NachbarOhneWert; // a point it moved to lost its value
    else if (st.ausgeschoepft)
        st.ende = Kompassende::Ausgeschoepft;
    unterlaufMerken(f, st);
    return st;
}

Rechenwert suchkoordinate(double v, double aufloesung)
{
    return Rechenwert::mitFehler(v, aufloesung / 10);
}

} // namespace kx
