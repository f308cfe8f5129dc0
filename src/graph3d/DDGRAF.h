#pragma once
// The window "z=f(x,y)": ranges, steps and colour ramp of a function of two
// variables typed in the input bar; "&OK" draws its oblique picture on the
// ticked sheets as "DDGRAF" records, "Drahtmodell" hands the same inputs to
// the 3D graph window.
#include "graph3d/ZweiVariablenFenster.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kx {

// What a 3D window of another kind of function does differently.
struct DreiDFenster {
    QString name, titel;
    QString drahtmodellText, knopf3;
    std::function<void()> knopf3Aktion, exAktion;
    QString drahtmodus; // the model word handed to the 3D graph window
    QString objektart;
    // The term of the input bar's text as its records keep it, read by the
    // window's check; nothing when it is refused.
    std::function<std::optional<std::string>(const QString&)> term;
    // Tool tips of the buttons (by number; 0 for Drahtmodell), emptied
    // without tool tips except that of Drahtmodell.
    std::map<int, QString> tipps;
};

class DDGRAF : public ZweiVariablenFenster {
    Q_OBJECT
public:
    explicit DDGRAF(QWidget* parent = nullptr);
    DDGRAF(const DreiDFenster& art, QWidget* parent);

    void ok();              // Command5
    void drahtmodell();     // Drahtmodell
    QPushButton* drahtmodellKnopf() const { return drahtmodell_; }

private:
    void zeichnen();
    QPushButton* drahtmodell_ = nullptr;
    DreiDFenster art_;
};

} // namespace kx
