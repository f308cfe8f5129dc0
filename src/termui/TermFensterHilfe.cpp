/*
 * Small helpers for the term windows' combo boxes and lines: twips to pixels, the raised dot for a
 * typed "*", and appending to or removing from a combo box's list without disturbing what the user
 * typed.
 */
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
    // Only the key's text is compared, so every key that types "*" gives the dot; any other key
    // and a null line return false untouched.
    if (!zeile || taste->text() != QLatin1String("*"))
        return false;
    zeile->insert(QString(QChar(0x00B7)));
    return true;
}

void kombiEintragAnhaengen(QComboBox* kombi, const QString& eintrag)
{
    if (!kombi)
        return;
    // Text and index are saved before adding, so both can be put back after addItem changed them.
    const QString text = kombi->currentText();
    const int index = kombi->currentIndex();
    {
        // Signals stay blocked while the list changes, so no handler sees the short-lived change
        // of index or text.
        const QSignalBlocker sperre(kombi);
        kombi->addItem(eintrag);
        if (kombi->currentIndex() != index)
            kombi->setCurrentIndex(index);
        if (kombi->isEditable() && kombi->currentText() != text)
            kombi->setEditText(text);
    }
}

bool kombiListentaste(QKeyEvent* taste, QComboBox* kombi)
{
    if (taste->key() == Qt::Key_Escape) {
        const QString text = kombi->currentText();
        const int i = kombi->currentIndex();
        // The entry is removed only while the text still equals it; an edited text removes
        // nothing, and Escape is consumed either way.
        if (i >= 0 && kombi->itemText(i) == text)
            kombi->removeItem(i);
        kombi->setEditText(text);
        return true;
    }
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        kombiEintragAnhaengen(kombi, kombi->currentText());
        return true;
    }
    return false;
}

} // namespace kx
