#include "algebra/Koeffiziententext.h"

#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeldleer.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace kx {

namespace {

// A fraction of two plain numbers, blanks left out and a comma read as a
// point: its quotient (not finite over 0 or beyond a double). Also where
// the term language would not read it (3/-2, 1E2/4). Nothing for any other
// text.
std::optional<double> bruchwert(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression bruch(QStringLiteral(
        "^([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)/([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)$"));
    const QRegularExpressionMatch m = bruch.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double nenner = zahlLesenPunkt(m.captured(2));
    if (nenner == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return zahlLesenPunkt(m.captured(1)) / nenner;
}

} // namespace

double koeffizientLesen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    if (const std::optional<double> q = bruchwert(text))
        return std::isfinite(*q) ? *q : std::numeric_limits<double>::quiet_NaN();
    double w = 0;
    if (!konstantenwertLesen(text, w))
        return std::numeric_limits<double>::quiet_NaN();
    return w;
}

bool koeffizientJenseitsDesBereichs(const QString& text)
{
    if (zahlJenseitsDesBereichs(text))
        return true;
    const std::optional<double> q = bruchwert(text);
    return q && std::isinf(*q);
}

QString zellenname(int zeile, int spalte)
{
    if (zeile < 10 && spalte < 10)
        return QStringLiteral("a%1%2").arg(zeile).arg(spalte);
    return QStringLiteral("a%1,%2").arg(zeile).arg(spalte);
}

bool koeffizientfeldLesen(QWidget* eltern, const QLineEdit* zelle, double& wert)
{
    const QString text = ergebnisLesen(zelle);
    const double w = koeffizientLesen(text);
    if (std::isfinite(w)) {
        wert = w;
        return true;
    }
    // Else the one reader names the cell and quotes its text.
    const Feldzahl f = feldzahlLesen(zahlfeldName(zelle), text);
    if (f.gelesen()) {
        wert = f.wert();
        return true;
    }
    warnen(eltern, QStringLiteral("Kurvanix"), f.meldung());
    return false;
}

} // namespace kx
