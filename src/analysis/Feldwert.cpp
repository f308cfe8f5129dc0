#include "analysis/Feldwert.h"

#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace kx {

bool feldwertLesen(QWidget* eltern, const QString& feld, const QString& text, double& wert)
{
    // A number too large is told under the window's own title, as these
    // windows have always told it.
    if (const Feldzahl f = feldzahlLesen(feld, text); f.art() == Feldzahl::Art::ZuGross) {
        warnen(eltern, eltern ? eltern->windowTitle() : QStringLiteral("Kurvanix"), f.meldung());
        return false;
    }
    return zahlfeldLesen(eltern, feld, text, wert);
}

bool feldwertLesen(QWidget* eltern, const QLineEdit* box, double& wert)
{
    return feldwertLesen(eltern, zahlfeldName(box), box ? ergebnisLesen(box) : QString(), wert);
}

} // namespace kx
