#include "algebra/Koeffiziententext.h"

#include "common/Zahlformat.h"

#include <QRegularExpression>

#include <limits>

namespace kx {

double koeffizientLesen(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression bruch(QStringLiteral(
        "^([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)/([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)$"));
    const QRegularExpressionMatch m = bruch.match(text);
    if (!m.hasMatch())
        return zahlLesenPunkt(text);
    const double nenner = zahlLesenPunkt(m.captured(2));
    if (nenner == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return zahlLesenPunkt(m.captured(1)) / nenner;
}

} // namespace kx
