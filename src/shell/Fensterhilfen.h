#pragma once
// Small things every window of the program uses: the quick-info text of a
// control and the busy pointer.
#include <QString>

class QWidget;

namespace kx {

// Moving the mouse over the control writes the text into the main window's
// quick-info line.
void quickInfoAnbinden(QWidget* steuerelement, const QString& text);

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace kx
