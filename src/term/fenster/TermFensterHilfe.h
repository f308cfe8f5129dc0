#pragma once
// Small helpers the windows of the term language share: twips, following
// activation, and adding an entry to an input combo box.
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

// A typed "*" goes into the line as the raised dot "·" (cp1252 183), which
// the evaluators read as "*". True when the key was that "*".
bool malpunktEinsetzen(QKeyEvent* taste, QLineEdit* zeile);

// Calls the handler with true when the window becomes the active window and
// with false when it stops being it: through its frame inside the main
// window's MDI area, or its own activation when it is a top-level window.
void aktivierungVerfolgen(QWidget* fenster, std::function<void(bool aktiv)> handler);

} // namespace kx
