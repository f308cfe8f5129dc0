#pragma once
// The 18 buttons of the icon bar: what each opens, its tool tips, its picture.
#include <QIcon>
#include <QString>
#include <span>

class QToolButton;

namespace kx {

enum class Iconaktion {
    Zeigen,      // show a window (focus control optional)
    Aktivieren,  // activate a window
    Einfuegen,   // paste into the focused control of the active child window
    Kopieren,    // copy from it
    Beenden,     // close the main window
};

struct Iconknopf {
    int nummer;              // 1 to 18: SSCommand1 .. SSCommand18
    const char* editorText;  // the label the icon bar editor shows beside it
    Iconaktion aktion;
    const char* ziel;        // window name
    const char* fokus;       // control focused afterwards ("" none)
    const char* tippDe;
    const char* tippEn;
};

std::span<const Iconknopf> iconknoepfe();
const Iconknopf* iconknopf(int nummer);

// The tool tip a button gets when the mouse comes over it: none when the
// quick-info texts are off (tooltipsAn 0), else the text in the interface
// language.
QString iconTooltip(int nummer, int tooltipsAn);

// The picture of a button (button 17 shows the text "f(x)" instead).
QIcon iconBild(int nummer);
// Dresses a button as icon button nummer, seite pixels square: its picture,
// or for button 17 the text "f(x)" in bold italic type.
void iconKnopfGestalten(QToolButton* knopf, int nummer, int seite);

} // namespace kx
