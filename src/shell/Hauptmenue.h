#pragma once
// The menu tree of the main window, as one table.
//
// Every entry of the menu bar is one row, in menu order, with its depth, its
// control name, its caption, its flag in the menu index (0: none), whether
// the design hides it for good, and what it does. The menu index (flags 1 to
// 100 of the profile's flag text) is not a second table: it is the rows of
// this one that carry a flag, so the menu, the start-up visibility and the
// profile editor all use the same numbering.
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenuBar;

namespace kx {

enum class Menueaktion {
    Untermenue,        // opens a submenu
    Trenner,           // separator line
    Zeigen,            // load the window if needed and show it
    Aktivieren,        // load, show, bring to the front, focus
    ZeigenAktivieren,  // show, then activate
    Starten,           // start a sibling program (nothing when it is not there)
    Oeffnen,           // open a shipped page of the work folder with its default program
    Webseite,          // open a page of the product's site (shipped in online/)
    Hilfe,             // context help for the current help topic
    Keine,             // no action
};

struct Menuepunkt {
    int ebene;              // 0: on the menu bar, 1: in its menu, ...
    const char* name;       // control name ("lin"); unique
    const char* text;       // caption with "&" for the access key
    int flag;               // number in the menu index, 0 when none
    bool verborgen;         // hidden by the design; never shown
    Menueaktion aktion;
    const char* ziel;       // window name, program name or page path
    const char* fokus;      // control focused afterwards ("" none)
};

// All rows in menu order.
std::span<const Menuepunkt> hauptmenue();
// The row of a control name, or nullptr.
const Menuepunkt* menuepunkt(const QString& name);
// The row with that flag, or nullptr (flags 63, 68, 69, 72, 73, 81..100 have none).
const Menuepunkt* menuepunktMitFlag(int flag);
// The caption of the menu a row sits under ("" for the menu bar).
QString menueOberbegriff(const Menuepunkt& p);
// The rows that carry a flag, ordered by flag.
std::vector<const Menuepunkt*> menueindex();
// Entries that are made visible whatever the flags say.
bool immerSichtbar(const Menuepunkt& p);

// The 100 flags of a flag text: character i is "1" for shown; anything else,
// and a missing character, means hidden. Index 0 is unused.
std::vector<bool> menueFlagsLesen(const QString& menueFlags);

// Builds the menu bar from the table. Every action gets the row's control
// name as objectName; a submenu's action is its QMenu's menuAction().
// ausloesen is called with the row when an entry is chosen.
void menueleisteAufbauen(QMenuBar* leiste, const std::function<void(const Menuepunkt&)>& ausloesen);
// The action of a row in a menu bar built by menueleisteAufbauen.
QAction* menueaktion(QMenuBar* leiste, const QString& name);
// Shows or hides the indexed entries by the flag text; the entries without a
// flag keep their design visibility, "&Info", "&Struktur" and "&Über" are
// always shown.
void menueSichtbarkeitAnwenden(QMenuBar* leiste, const QString& menueFlags);

} // namespace kx
