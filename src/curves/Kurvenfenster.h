#pragma once
// What the curve windows that use the input bar share: loading shows the
// sheet panel and the input bar and counts the window; placing, unloading
// and refusing to close during a drawing come from Eingabefenster.
#include "analysis/Themenfenster.h"

namespace kx {

class Kurvenfenster : public Eingabefenster {
    Q_OBJECT
protected:
    explicit Kurvenfenster(QWidget* parent);
};

// A typed number beyond the range of numbers (1E999) cannot be kept in a
// sheet record: the sheet file would write it as a word that no reader
// takes back. A window refuses it with this text, and registers or
// computes nothing.
QString zahlZuGrossText();

} // namespace kx
