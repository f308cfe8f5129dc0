#pragma once
// Small things every window of the program uses: the quick-info text of a
// control and the busy pointer.
#include <QString>

class QLineEdit;
class QWidget;

namespace kx {

// Moving the mouse over the control writes the text into the main window's
// quick-info line.
void quickInfoAnbinden(QWidget* steuerelement, const QString& text);

// Writes a result into a single-line box with the cursor at its start, so
// that a number longer than the box shows its first digits.
void ergebnisSetzen(QLineEdit* feld, const QString& text);

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace kx
