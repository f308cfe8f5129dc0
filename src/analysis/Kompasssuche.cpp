#include "analysis/Kompasssuche.h"

#include "analysis/Hoehenfunktion.h"

#include <algorithm>
#include <cmath>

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

// How the point (x, y) with height z stands among its eight neighbours at
// the step s. Beside a pole (or on a jump) the point is higher or lower than
// its neighbours at every step however small; at an extremum the neighbours
// come nearer to its height as they come nearer to it. So the neighbours at
// ten times the step are looked at too: the largest difference to them
// must shrink when the step does.
Kompassende amEnde(Hoehenfunktion& f, double x, double y, double z, double s, bool maximum)
{
    bool besser = false;
    double nah = 0, fern = 0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0)
                continue;
            const double n = hoehe(f, x + i * s, y + j * s);
            const double w = hoehe(f, x + i * 10 * s, y + j * 10 * s);
            if (!std::isfinite(n) || !std::isfinite(w))
                return Kompassende::NachbarOhneWert;
            besser = besser || (maximum ? n > z : n < z);
            nah = std::max(nah, std::fabs(n - z));
            fern = std::max(fern, std::fabs(w - z));
        }
    }
    if (besser)
        return Kompassende::BessererNachbar;
    // What rounding leaves of equal heights counts as no difference.
    if (nah > fern / 2 + 1e-9 * std::max(1.0, std::fabs(z)))
        return Kompassende::PolOderSprung;
    return Kompassende::Extremum;
}

} // namespace

QString kompassendeText(const Kompassstand& st, const Kompassgrenzen& grenzen, bool maximum)
{
    const QString kein = QStringLiteral("kein Extremum gefunden (%1)");
    switch (st.ende) {
    case Kompassende::Ausgeschoepft:
        return kein.arg(QStringLiteral("Abbruch nach %1 Schritten").arg(grenzen.durchlaeufe));
    case Kompassende::BessererNachbar:
        return kein.arg(maximum ? QString::fromUtf8("ein Nachbarpunkt liegt höher")
                                : QStringLiteral("ein Nachbarpunkt liegt tiefer"));
    case Kompassende::NachbarOhneWert: return kein.arg(QStringLiteral("ein Nachbarpunkt hat keinen Wert"));
    case Kompassende::PolOderSprung: return kein.arg(QStringLiteral("Polstelle oder Sprung"));
    case Kompassende::SchrittNull: return kein.arg(QStringLiteral("der Schritt ist 0"));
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
    // The step of the last sweep: the one at which the point is judged.
    double letzterSchritt = s;
    bool angehalten = false, ohneWert = false;
    while (st.durchlaeufe < g.durchlaeufe) {
        if (m.weiter && !m.weiter()) {
            angehalten = true;
            break;
        }
        if (m.maximum)
            maximum = m.maximum();
        const double x0 = x, y0 = y;
        letzterSchritt = s;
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
        if (x == x0 && y == y0) {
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
        st.ende = amEnde(f, st.x, st.y, st.z, letzterSchritt, maximum);
    return st;
}

} // namespace kx
