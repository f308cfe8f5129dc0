#include "analysis/Kompasssuche.h"

#include "analysis/Hoehenfunktion.h"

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
} // namespace

Kompassstand kompassSuchen(Hoehenfunktion& f, double x, double y, double s, bool maximum, Kompassgrenzen g,
                           const Kompassmelder& m)
{
    Kompassstand st;
    st.x = x, st.y = y, st.schritt = s;
    // A failed evaluation (NaN) is never better: every comparison is false.
    auto besser = [&maximum](double neu, double alt) { return maximum ? neu > alt : neu < alt; };
    while (st.durchlaeufe < g.durchlaeufe) {
        if (m.weiter && !m.weiter())
            break;
        if (m.maximum)
            maximum = m.maximum();
        const double x0 = x, y0 = y;
        double zc = hoehe(f, x, y);
        if (std::isnan(zc))
            break;
        double zp = hoehe(f, x, y + s), zm = hoehe(f, x, y - s);
        const double yAlt = y;
        if (besser(zm, zc))
            y = yAlt - s;
        if (besser(zp, zc))
            y = y + s;
        zc = hoehe(f, x, y);
        if (std::isnan(zc))
            break;
        zp = hoehe(f, x + s, y);
        zm = hoehe(f, x - s, y);
        const double xAlt = x;
        if (besser(zm, zc))
            x = xAlt - s;
        if (besser(zp, zc))
            x = x + s;
        const double z = hoehe(f, x, y);
        if (std::isnan(z))
            break;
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
    return st;
}

} // namespace kx
