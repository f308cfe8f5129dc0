#include "termui/TermFensterHilfe.h"

#include "shell/Hauptfenster.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kx {

int twips(int t)
{
    return twipsZuPixel(t);
}

bool malpunktEinsetzen(QKeyEvent* taste, QLineEdit* zeile)
{
    if (!zeile || taste->text() != QLatin1String("*"))
        return false;
    zeile->insert(QString(QChar(0x00B7)));
    return true;
}

void kombiEintragAnhaengen(QComboBox* kombi, const QString& eintrag)
{
    if (!kombi)
        return;
    const QString text = kombi->currentText();
    const int index = kombi->currentIndex();
    {
        const QSignalBlocker sperre(kombi);
        kombi->addItem(eintrag);
        if (kombi->currentIndex() != index)
            kombi->setCurrentIndex(index);
        if (kombi->isEditable() && kombi->currentText() != text)
            kombi->setEditText(text);
    }
}

} // namespace kx
