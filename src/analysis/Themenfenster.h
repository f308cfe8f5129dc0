#pragma once
// What the topic windows of function analysis share: the count of open
// windows that use the input bar, the quick-info texts of their controls,
// buttons that act on a mouse press, and the busy pointer.
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace kx {

struct AnalyseZustand {
    // Open windows that use the input bar; the last one to close also closes
    // the input bar and the sheet panel.
    int anzahlEingabefenster = 0;
    // ausgabeZiel as the report's "OK" found it; the report's derivatives
    // put it back when they arrive.
    int ausgabeZielAlt = 0;
};

AnalyseZustand& analyseZustand();
// Back to the start values, for tests.
void analyseZustandZuruecksetzen();

// A window that uses the input bar was loaded: the count goes up.
void eingabefensterGeladen();
// Such a window was unloaded: the count goes down; at 0 the input bar Form15
// and the sheet panel Form59 are closed.
void eingabefensterEntladen();

// Moving the mouse over the control writes the text into the main window's
// quick-info line.
void quickInfoAnbinden(QWidget* steuerelement, const QString& text);

// A button that acts when a mouse button goes down: the left button runs
// links, the right button runs rechts (when given). The press itself is
// consumed, so no click follows; the keyboard (space, accelerator) still
// runs links through the button's click.
void mausknopfAnbinden(QAbstractButton* knopf, std::function<void()> links,
                       std::function<void()> rechts = {});

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace kx
