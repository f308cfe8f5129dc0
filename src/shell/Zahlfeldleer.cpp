/*
 * Each reader takes the box's text through ergebnisLesen, so a box showing a shortened result is
 * read by its whole value. The text then goes to feldzahlLesen, zahlfeldLesen or
 * konstantenwertLesen. Before those readers run, a plain number beyond the double range becomes
 * its infinite value, and an empty text becomes 0.
 */
#include "shell/Zahlfeldleer.h"

#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"

#include "common/Zahlformat.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace kx {

Feldzahl feldzahlLesen(const QLineEdit* box)
{
    return feldzahlLesen(zahlfeldName(box), ergebnisLesen(box));
}

bool zahlfeldOderNullLesen(QWidget* eltern, const QString& feld, const QString& text, double& wert)
{
    const Feldzahl f = feldzahlLesen(feld, text);
    if (f.leer()) {
        wert = 0;
        return true;
    }
    return zahlfeldLesen(eltern, feld, text, wert);
}

bool ergebnisfeldLesen(QWidget* eltern, const QLineEdit* box, double& wert, bool leerIstNull)
{
    const QString text = ergebnisLesen(box);
    // This check comes first, so a number such as 1E999 never reaches zahlfeldLesen, the reader
    // that names a box in a message.
    if (zahlJenseitsDesBereichs(text)) {
        wert = zahlLesenKomma(text.trimmed());
        return true;
    }
    return leerIstNull ? zahlfeldOderNullLesen(eltern, zahlfeldName(box), text, wert)
                       : zahlfeldLesen(eltern, zahlfeldName(box), text, wert);
}

bool zahlfeldLesenBisUnendlich(QWidget* eltern, const QLineEdit* box, double& wert)
{
    const QString text = ergebnisLesen(box);
    if (zahlJenseitsDesBereichs(text)) {
        wert = zahlLesenKomma(text.trimmed());
        return true;
    }
    return zahlfeldLesen(eltern, zahlfeldName(box), text, wert);
}

bool stillLesen(const QString& text, double& wert)
{
    // Only blank text counts as 0 here, and no message is ever shown. zahlfeldOderNullLesen
    // instead asks feldzahlLesen whether the field is empty.
    if (text.trimmed().isEmpty()) {
        wert = 0;
        return true;
    }
    return konstantenwertLesen(text, wert);
}

} // namespace kx
