#pragma once
// Small helpers the windows of the term language share: twips, following
// activation (from the shell), and adding an entry to an input combo box.
#include "shell/Kleinfenster.h"

#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kx {

// Twips (1/1440 inch) as pixels of the screen.
int twips(int t);

// Appends an entry to the list of an editable combo box without touching its
// text or its chosen entry (Qt itself would choose the first entry of a list
// that was empty, which would replace the text the user typed).
void kombiEintragAnhaengen(QComboBox* kombi, const QString& eintrag);

// The list keys of an equation or term combo box: Escape takes the chosen
// entry out of the list (the text stays), Enter appends the text to the list.
// True when the key was one of them.
bool kombiListentaste(QKeyEvent* taste, QComboBox* kombi);

// A typed "*" goes into the line as the raised dot "·" (cp1252 183), which
// the evaluators read as "*". True when the key was that "*".
bool malpunktEinsetzen(QKeyEvent* taste, QLineEdit* zeile);

} // namespace kx
