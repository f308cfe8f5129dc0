#pragma once
// No modal box opens under a held mouse button: a box opened while the
// button is held takes its release from the widget that holds it, and that
// widget goes on as if the button were still down (a slider's repeat runs
// on to its end, a wire model goes on turning).
#include <QObject>

#include <functional>

namespace kx {

// Tells a message by sagen at once when no mouse button is held, else once
// the button is released and the release has reached its widget. A message
// whose kontext (its window) has gone by then is dropped; waiting messages
// are told in their order.
enum class Tastenstand {
    // Held as the program's state of the buttons says.
    WieDasProgrammSieht,
    // Held: the caller saw a press on its own widget, which a press sent to
    // that widget alone does not show in the program's state.
    AufDemEigenenWidgetGedrueckt,
};
void nachDemLoslassen(QObject* kontext, std::function<void()> sagen, Tastenstand stand);

} // namespace kx
