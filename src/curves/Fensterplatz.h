#pragma once
// The frame of a topic window: placed at the top left corner of the main
// window's client area the first time it is shown, and unloaded once when it
// is closed.
#include <functional>

class QWidget;

namespace kx {

// entladen runs when the window is closed; the window calls it from its
// destructor as well and keeps it from running twice.
void themenfensterEinrichten(QWidget* fenster, std::function<void()> entladen);

} // namespace kx
