/*
 * Helpers for the number cells: reading a cell as a double, with NaN for text that does not read;
 * putting a typed value back into a box; naming a cell for messages.
 */
#include "algebra/Koeffiziententext.h"

#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace kx {

double koeffizientLesen(const QString& text)
{
    const Feldzahl f = feldzahl(QString(), text, politik::leerIstNull);
    return f.gelesen() ? f.wert() : std::numeric_limits<double>::quiet_NaN();
}

void typwertSetzen(QLineEdit* feld, double wert, const Ergebnismuster& form)
{
    ergebnisSetzen(feld, Rechenwert::eingabe(wert), form);
}

QString zellenname(int zeile, int spalte)
{
    // A comma avoids ambiguity: zellenname(10, 5) is "a10,5", while zellenname(1, 5) is "a15".
    if (zeile < 10 && spalte < 10)
        return QStringLiteral("a%1%2").arg(zeile).arg(spalte);
    return QStringLiteral("a%1,%2").arg(zeile).arg(spalte);
}

} // namespace kx
