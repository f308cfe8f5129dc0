/*
 * Enters the term language's windows into the window registry, the input bar, the symbol palette,
 * the library and the formula editor, each with its object name, caption, further names and a
 * lambda that creates a new window whenever the registry needs one. The formula editor supplies
 * its own entry through texEditEintrag.
 */
#include "termui/TermFenster.h"

#include "shell/Fensterregister.h"
#include "termui/Bibliothek.h"
#include "termui/Eingabeleiste.h"
#include "termui/Symbolpalette.h"
#include "termui/TexEdit.h"

namespace kx {

void termFensterEintragen()
{
    Fensterregister& reg = Fensterregister::instanz();
    // The input bar has no title bar; its caption names it in window lists.
    reg.eintragen({QStringLiteral("Form15"), QStringLiteral("Funktionsgleichung"), QString(),
                   QStringLiteral("Kombi1"), QStringLiteral("FKTGL"),
                   [] { return static_cast<QWidget*>(new Form15); }});
    reg.eintragen({QStringLiteral("Form19"), QStringLiteral("Symbole"), QString(), QString(),
                   QStringLiteral("LEER"), [] { return static_cast<QWidget*>(new Form19); }});
    reg.eintragen({QStringLiteral("Form48"), QStringLiteral("Bibliothek"), QString(), QStringLiteral("Text1"),
                   QStringLiteral("LEER"), [] { return static_cast<QWidget*>(new Form48); }});
    reg.eintragen(texEditEintrag());
}

} // namespace kx
