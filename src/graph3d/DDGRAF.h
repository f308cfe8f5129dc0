#pragma once
// The window "z=f(x,y)": ranges, steps and colour ramp of a function of two
// variables typed in the input bar; "&OK" draws its oblique picture on the
// ticked sheets as "DDGRAF" records, "Drahtmodell" hands the same inputs to
// the 3D graph window.
#include "graph3d/ZweiVariablenFenster.h"

namespace kx {

class DDGRAF : public ZweiVariablenFenster {
    Q_OBJECT
public:
    explicit DDGRAF(QWidget* parent = nullptr);

    void ok();              // Command5
    void drahtmodell();     // Drahtmodell
    void stop();            // Command4
    QPushButton* drahtmodellKnopf() const { return drahtmodell_; }

private:
    void zeichnen();
    QPushButton* drahtmodell_ = nullptr;
};

} // namespace kx
