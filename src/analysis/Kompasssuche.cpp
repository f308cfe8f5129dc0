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

// The eight neighbours of (x, y) at the step s, diagonals included.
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

// How the point (x, y) with height z stands among its neighbours, judged at
// every step the point stood still at (stillSchritte, the largest first):
// the drop to a better neighbour may lie below the rounding of the heights
// at the last, smallest step (2 - 1E-16 is 2), but not at all of them.
//
// Beside a pole (or on a jump) the point is higher or lower than its
// neighbours at every step however small; at a continuous point the
// difference shrinks as the step does, at a cusp like r^0.25 slowly. So the
// neighbours are looked at over every step of the search, from the last one
// up to the first (at least ten times the last): the largest difference at
// the last step must be at most half of the largest at the larger ones.
//
// Neighbours as high as the point count as no better; when such a tie comes
// from heights that left the number range (an underflow to 0), the point is
// no extremum but where the search lost sight of the values.
Kompassende amEnde(Hoehenfunktion& f, double x, double y, double z, const std::vector<double>& stillSchritte,
                   double ersterSchritt, bool maximum)
{
    const double letzter = stillSchritte.back();
    unterlaufVergessen();
    hoehe(f, x, y);
    const bool punktUnterlauf = unterlaufen();

    // The steps at which the point stood still.
    std::vector<Ring> still;
    bool unterlaufBeiGleichstand = false;
    for (double s : stillSchritte) {
        unterlaufVergessen();
        still.push_back(ringUm(f, x, y, s));
        bool gleich = false;
        for (double n : still.back().hoehen)
            gleich = gleich || n == z;
        unterlaufBeiGleichstand = unterlaufBeiGleichstand || (gleich && (unterlaufen() || punktUnterlauf));
    }
    // The larger steps of the search, at least ten times the last one.
    std::vector<Ring> fern;
    const double groesster = std::max(ersterSchritt, 10 * letzter);
    for (double s = stillSchritte.front() * 10; s <= groesster * 1.000001 && fern.size() < 20; s *= 10)
        fern.push_back(ringUm(f, x, y, s));
    if (still.size() == 1 && fern.empty())
        fern.push_back(ringUm(f, x, y, 10 * letzter));

    // A neighbour without a value where the point stood still, or at ten
    // times its last step.
    for (const Ring& r : still)
        for (double n : r.hoehen)
            if (!std::isfinite(n))
                return Kompassende::NachbarOhneWert;
    if (still.size() == 1)
        for (double n : fern.front().hoehen)
            if (!std::isfinite(n))
                return Kompassende::NachbarOhneWert;

    for (const Ring& r : still)
        for (double n : r.hoehen)
            if (maximum ? n > z : n < z)
                return Kompassende::BessererNachbar;
    if (unterlaufBeiGleichstand)
        return Kompassende::Zahlenbereich;

    const auto abstand = [z](const Ring& r) {
        double d = 0;
        for (double n : r.hoehen)
            if (std::isfinite(n))
                d = std::max(d, std::fabs(n - z));
        return d;
    };
    const double nah = abstand(still.back());
    double weit = 0;
    for (size_t i = 0; i + 1 < still.size(); ++i)
        weit = std::max(weit, abstand(still[i]));
    for (const Ring& r : fern)
        weit = std::max(weit, abstand(r));
    // What rounding leaves of equal heights counts as no difference.
    if (nah > weit / 2 + 1e-9 * std::max(1.0, std::fabs(z)))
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
    bool angehalten = false, ohneWert = false;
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
            s /= 10;
            st.schritt = s;
            if (++st.verfeinerungen >= g.verfeinerungen)
                break;
            if (m.schritt)
                m.schritt(s);
        }
    }
    st.ausgeschoepft = st.durchlaeufe >= g.durchlaeufe && st.verfeinerungen < g.verfeinerungen;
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
