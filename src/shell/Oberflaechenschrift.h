#pragma once
// The one interface font of every window: Liberation Sans 8 pt, whose
// letters have the widths the twips layouts of the windows were made for.
#include <QFont>

class QTabBar;

namespace kx {

// The family the layouts are made for.
inline constexpr const char* kOberflaechenFamilie = "Liberation Sans";

// Liberation Sans 8 pt when it is installed; otherwise the system's
// sans-serif at the pixel size that gives the same average character width.
QFont oberflaechenschrift();

// The font at the pixel size whose letters are on average as wide as those
// of Liberation Sans 8 pt.
QFont aufMittlereBreite(QFont f);

// Makes it the application's font (once at start, before any window).
void oberflaechenschriftSetzen();

// Gives the tabs of a tab bar a narrower padding beside their captions, for
// windows whose width is fixed and whose tab captions need all of it.
void reiterEngSetzen(QTabBar* leiste);

} // namespace kx
