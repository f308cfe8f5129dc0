#pragma once
// The main menu as a tree for the profile editor and the structure scheme:
// one node per entry of the menu index, black when the entry is shown and
// grey when the profile hides it, with a short description of each entry.
//
// A node names the main window's menu control it stands for; its flag is
// that control's number in the main menu table (shell/Hauptmenue.h). Only
// the entries that are always shown, and "Tour", which governs no entry,
// carry a number of their own.
#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <span>

class QTreeWidget;
class QTreeWidgetItem;

namespace kx {

struct Menueknoten {
    const char* text;          // node text, compared exactly (blanks belong to it)
    const char* unter;         // text of the parent node; nullptr for a root
    const char* steuerelement; // the main menu's control, nullptr when none
    int eigenesFlag;           // flag of a node whose control has no number (0: the control's)
    bool zugeklappt = false;   // a root that is not expanded when added
};

// The profile editor's tree (79 nodes) and the structure scheme's (80 nodes).
std::span<const Menueknoten> menuebaum();
std::span<const Menueknoten> strukturbaum();

// The flag of a node: 1 to 100.
int knotenFlag(const Menueknoten& k);
// The node of that text in the tree, or nullptr.
const Menueknoten* knotenMitText(std::span<const Menueknoten> baum, const QString& text);

// The description shown when a node is clicked; none for a few nodes.
std::optional<QString> menuebeschreibung(const QString& text);
std::optional<QString> strukturbeschreibung(const QString& text);
// The number of rows of each description table.
int menuebeschreibungAnzahl();
int strukturbeschreibungAnzahl();

// The 100 visibility flags behind a tree, indexed 1 to 100: -1 shown, 0 hidden.
using PunktSichtbar = std::array<short, 101>;

// The table of a flag text: "1" at position i shows entry i; every other
// character, and a missing one, hides it.
PunktSichtbar punktSichtbarAus(const QString& menueFlags);
// The flag text of a table: 100 characters "1" or "0".
QString flagTextAus(const PunktSichtbar& p);

// The colours of a shown and a hidden node.
inline QColor knotenFarbe(short flag) { return flag == 0 ? QColor(150, 150, 150) : QColor(0, 0, 0); }

// Fills the tree view with the nodes in order, each coloured by its flag;
// roots are expanded unless marked otherwise.
void menuebaumAufbauen(QTreeWidget* ansicht, std::span<const Menueknoten> baum, const PunktSichtbar& p);

} // namespace kx
