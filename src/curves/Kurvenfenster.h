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

} // namespace kx
