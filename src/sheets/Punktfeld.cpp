#include "sheets/Punktfeld.h"

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kx {

std::optional<Punktfeld> punktfeldLesen(const QString& gepackt, int n)
{
    if (n < 1 || n > Punktfeld::maxPunkte)
        return std::nullopt;
    // Point n's y value starts at character 20*(n-1) + 11.
    if (gepackt.size() < 20 * (n - 1) + 11)
        return std::nullopt;
    Punktfeld p;
    p.n = n;
    for (int i = 1; i <= n; ++i) {
        const int slot = 20 * (i - 1);
        const double x = zahlLesenPunkt(gepackt.mid(slot, 9));
        const double y = zahlLesenPunkt(gepackt.mid(slot + 10, 9));
        if (!std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        p.x[size_t(i)] = x;
        p.y[size_t(i)] = y;
    }
    return p;
}

QString punktfeldZahl(double v)
{
    if (!std::isfinite(v))
        v = 0;
    const QString vorzeichen = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double a = std::fabs(v);
    QString t;
    if (a >= 1e8) {
        // The whole part alone would fill the nine characters.
        t = QString::fromStdString(zahlText(a)).trimmed();
    } else {
        // 15 significant digits in plain decimals, trailing zeros dropped.
        const int stellen = a == 0 ? 0 : std::clamp(14 - int(std::floor(std::log10(a))), 0, 340);
        t = QLocale::c().toString(a, 'f', stellen);
        t.remove(QLatin1Char(','));
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        if (t.startsWith(QStringLiteral("0.")))
            t.remove(0, 1);
        if (t.isEmpty())
            t = QStringLiteral("0");
    }
    // What is wider than the eight characters after the sign is rounded to
    // fewer digits, in exponent form where the plain one would keep fewer,
    // and never past the largest number.
    return vorzeichen + zahlKuerzen(t, [](const QString& k) { return k.size() <= 8; });
}

QString punktfeldPacken(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    QString feld(20 * punktfeldPlaetze, QLatin1Char(' '));
    n = std::min({n, punktfeldPlaetze, int(x.size()), int(y.size())});
    for (int i = 0; i < n; ++i) {
        const QString sx = punktfeldZahl(x[size_t(i)]);
        const QString sy = punktfeldZahl(y[size_t(i)]);
        feld.replace(20 * i, int(sx.size()), sx);
        feld.replace(20 * i + 10, int(sy.size()), sy);
    }
    return feld;
}

} // namespace kx
