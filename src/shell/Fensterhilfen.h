#pragma once
// Small things every window of the program uses: the quick-info text of a
// control and the busy pointer.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace kx {

// Moving the mouse over the control writes the text into the main window's
// quick-info line.
void quickInfoAnbinden(QWidget* steuerelement, const QString& text);

// Writes a result into a single-line box with the cursor at its start. A
// number wider than the box is shown shorter as the same number (exponent
// form, fewer digits: zahlKuerzen), and so are the numbers of a wider term
// (zahlenImTextKuerzen); ergebnisLesen still gives all of it.
void ergebnisSetzen(QLineEdit* feld, const QString& text);
// The same for a label, within its contents rectangle.
void ergebnisSetzen(QLabel* feld, const QString& text);
// What a box holds for reading back: the whole number that ergebnisSetzen
// wrote, as long as the box still shows its shorter form; else the text.
QString ergebnisLesen(const QLineEdit* feld);
// The width a box leaves for its text, the frame and the inner margins off.
int textRaum(const QLineEdit* feld);

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace kx
