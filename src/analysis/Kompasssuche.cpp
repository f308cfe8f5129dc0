#include "analysis/Kompasssuche.h"

#include "analysis/Hoehenfunktion.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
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

// The eight neighbours of (x, y) at the step s, diagonals included, each at
// the same place in every ring, the one opposite the k-th at 7 - k.
struct Ring {
    double hoehen[8] = {};
};

Ring ringUm(Hoehenfunktion& f, double x, double y, double s)
{
    Ring r;
    int k = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (i != 0 || j != 0)
                r.hoehen[k++] = hoehe(f, x + i * s, y + j * s);
    return r;
}

// The search refines on until it has searched at a step of at most this part
// of the last decimal the window shows: the point then lies within half that
// step of where no neighbour is better, and the shown digits are its own.
constexpr double kAufloesungsTeiler = 10;
// Steps that cancel leave a rounding rest beside 0 (1 less 0.1 ten times is
// not 0);
// a coordinate that moved to within this part of the step of 0 is 0.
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
// still at (the largest first) and at the larger steps of the search, from
// ten times the largest still step up to the first step, at least ten times
// the last one.
struct Ringe {
    std::vector<Ring> still;
    std::vector<Ring> fern;
    std::vector<double> fernSchritte;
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
        r.fern.push_back(ringUm(f, x, y, s)), r.fernSchritte.push_back(s);
    if (r.still.size() == 1 && r.fern.empty())
        r.fern.push_back(ringUm(f, x, y, 10 * letzter)), r.fernSchritte.push_back(10 * letzter);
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
// point stood still at (stillSchritte) and the larger ones: the point is then
// a rounding rest beside the extremum, as where the moves along the axes end
// beside the floor of a narrow valley.
bool nurUnterDerAufloesungBesser(const Ringe& r, const std::vector<double>& stillSchritte, double aufloesung,
                                 double z, bool maximum)
{
    const auto ab = [aufloesung](double s) { return s * kSchrittRundung >= aufloesung; };
    bool darunter = false, gesehen = false;
    for (size_t i = 0; i < r.still.size(); ++i) {
        const bool besser = ringBesser(r.still[i], z, maximum);
        if (ab(stillSchritte[i])) {
            gesehen = true;
            if (besser)
                return false;
        } else
            darunter = darunter || besser;
    }
    for (size_t i = 0; i < r.fern.size(); ++i)
        if (ab(r.fernSchritte[i])) {
            gesehen = true;
            if (ringBesser(r.fern[i], z, maximum))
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

// How the point (x, y) with height z stands among its neighbours, judged at
// every step the point stood still at (stillSchritte, the largest first):
// the drop to a better neighbour may lie below the rounding of the heights
// at the last, smallest step (2 - 1E-16 is 2), but not at all of them.
// Neighbours as high as the point count as no better, unless the heights
// underflowed there (the point is where the search lost sight of the
// values) or the search can no longer see them change at all.
Kompassende amEnde(Hoehenfunktion& f, double x, double y, double z, const std::vector<double>& stillSchritte,
                   double ersterSchritt, bool maximum)
{
    const Ringe r = ringeUm(f, x, y, z, stillSchritte, ersterSchritt);
    if (nachbarOhneWert(r))
        return Kompassende::NachbarOhneWert;
    if (bessererNachbar(r, z, maximum))
        return Kompassende::BessererNachbar;
    if (r.unterlaufBeiGleichstand)
        return Kompassende::Zahlenbereich;
    if (werteStehen(r, z))
        return Kompassende::WerteStehen;
    if (polOderSprung(r, z))
        return Kompassende::PolOderSprung;
    return Kompassende::Extremum;
}

} // namespace

QString kompassendeText(const Kompassstand& st, const Kompassgrenzen& grenzen, bool maximum, bool englisch)
{
    struct Text {
        const char* de;
        const char* en;
    };
    const auto t = [englisch](Text x) { return QString::fromUtf8(englisch ? x.en : x.de); };
    const QString kein = t({"kein Extremum gefunden (%1)", "no extremum found (%1)"});
    switch (st.ende) {
    case Kompassende::Ausgeschoepft:
        return kein.arg(t({"Abbruch nach %1 Schritten", "stopped after %1 steps"}).arg(grenzen.durchlaeufe));
    case Kompassende::BessererNachbar:
        return kein.arg(maximum ? t({"ein Nachbarpunkt liegt höher", "a neighbouring point lies higher"})
                                : t({"ein Nachbarpunkt liegt tiefer", "a neighbouring point lies lower"}));
    case Kompassende::NachbarOhneWert:
        return kein.arg(t({"ein Nachbarpunkt hat keinen Wert", "a neighbouring point has no value"}));
    case Kompassende::PolOderSprung: return kein.arg(t({"Polstelle oder Sprung", "pole or jump"}));
    case Kompassende::SchrittNull: return kein.arg(t({"der Schritt ist 0", "the step is 0"}));
    case Kompassende::Zahlenbereich:
        return kein.arg(t({"die Werte verlassen hier den Zahlenbereich", "the values leave the range of numbers here"}));
    case Kompassende::WerteStehen:
        return kein.arg(t({"die Werte ändern sich hier nicht mehr", "the values no longer change here"}));
    case Kompassende::Extremum:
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
        st.ende = Kompassende::SchrittNull;
        return st;
    }
    // A failed evaluation (NaN) is never better: every comparison is false.
    auto besser = [&maximum](double neu, double alt) { return maximum ? neu > alt : neu < alt; };
    const double ersterSchritt = std::fabs(s);
    // The steps of the sweeps that left the point where it stood, since it
    // last moved: the ones at which it is judged.
    std::vector<double> stillSchritte;
    bool angehalten = false, ohneWert = false, fertig = false;
    while (st.durchlaeufe < g.durchlaeufe) {
        if (m.weiter && !m.weiter()) {
            angehalten = true;
            break;
        }
        if (m.maximum)
            maximum = m.maximum();
        const double x0 = x, y0 = y;
        double zc = hoehe(f, x, y);
        if (std::isnan(zc)) {
            ohneWert = true;
            break;
        }
        double zp = hoehe(f, x, y + s), zm = hoehe(f, x, y - s);
        const double yAlt = y;
        if (besser(zm, zc))
            y = yAlt - s;
        if (besser(zp, zc))
            y = y + s;
        y = restZuNull(y, yAlt, s);
        zc = hoehe(f, x, y);
        if (std::isnan(zc)) {
            ohneWert = true;
            break;
        }
        zp = hoehe(f, x + s, y);
        zm = hoehe(f, x - s, y);
        const double xAlt = x;
        if (besser(zm, zc))
            x = xAlt - s;
        if (besser(zp, zc))
            x = x + s;
        x = restZuNull(x, xAlt, s);
        const double z = hoehe(f, x, y);
        if (std::isnan(z)) {
            ohneWert = true;
            break;
        }
        st.x = x, st.y = y, st.z = z, st.gueltig = true;
        ++st.durchlaeufe;
        if (m.punkt)
            m.punkt(st);
        if (x != x0 || y != y0)
            stillSchritte.clear();
        else {
            stillSchritte.push_back(std::fabs(s));
            const bool aufgeloest = std::fabs(s) * kAufloesungsTeiler <= g.aufloesung * kSchrittRundung;
            s /= 10;
            st.schritt = s;
            if (++st.verfeinerungen >= g.verfeinerungen && aufgeloest) {
                fertig = true;
                break;
            }
            if (m.schritt)
                m.schritt(s);
        }
    }
    if (fertig && g.aufloesung > 0 && !stillSchritte.empty() &&
        nurUnterDerAufloesungBesser(ringeUm(f, x, y, st.z, stillSchritte, ersterSchritt), stillSchritte,
                                    g.aufloesung, st.z, maximum)) {
        // The moves along the axes ended beside the extremum, closer than
        // the last decimal shown: the point goes on to the best of its eight
        // neighbours at the last step while one is better, a sweep each.
        const double letzter = stillSchritte.back();
        for (;;) {
            const Ring ring = ringUm(f, x, y, letzter);
            int beste = -1;
            for (int k = 0; k < 8; ++k)
                if (besser(ring.hoehen[k], beste < 0 ? st.z : ring.hoehen[beste]))
                    beste = k;
            if (beste < 0)
                break;
            if (st.durchlaeufe >= g.durchlaeufe) {
                fertig = false;
                break;
            }
            const int i = beste < 3 ? -1 : beste < 5 ? 0 : 1;
            const int j = beste == 1 || beste == 6 ? 0 : beste == 0 || beste == 3 || beste == 5 ? -1 : 1;
            x += i * letzter, y += j * letzter;
            st.x = x, st.y = y, st.z = ring.hoehen[beste];
            ++st.durchlaeufe;
            if (m.punkt)
                m.punkt(st);
            stillSchritte = {letzter};
        }
    }
    st.ausgeschoepft = !fertig && st.durchlaeufe >= g.durchlaeufe;
    if (angehalten)
        st.ende = Kompassende::Angehalten;
    else if (!st.gueltig)
        st.ende = Kompassende::OhneWert;
    else if (ohneWert)
        st.ende = Kompassende::NachbarOhneWert; // a point it moved to lost its value
    else if (st.ausgeschoepft)
        st.ende = Kompassende::Ausgeschoepft;
    else
        st.ende = amEnde(f, st.x, st.y, st.z, stillSchritte.empty() ? std::vector<double>{std::fabs(s)} : stillSchritte,
                         ersterSchritt, maximum);
    if (st.gueltig) {
        unterlaufVergessen();
        hoehe(f, st.x, st.y);
        st.unterlauf = unterlaufen();
    }
    return st;
}

} // namespace kx
