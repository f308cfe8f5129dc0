#pragma once
// The window "Vektoren": a pocket calculator for two vectors p and q in
// space, their 3D picture with boxes or supports and a scale, and their
// VRML scene in the viewer.
#include "geometry/Raumsicht.h"
#include "geometry/Vektorrechnung.h"
#include "graph3d/VektorVrml.h"

#include <QWidget>

#include <map>
#include <optional>
#include <utility>

class QFrame;
class QGroupBox;

namespace kx {

// What the vector window keeps while the program runs: its model and view.
struct Form5Zustand {
    Raumsichtdaten ansicht{vektorKapazitaet};
};
Form5Zustand& form5Zustand();
void form5ZustandZuruecksetzen();

class Form5 : public QWidget, public Raumsicht {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    QGroupBox* frame1() const { return frame1_; }
    QFrame* picture6() const { return picture6_; }
    QCheckBox* check(int n) const;

    // Reads p and q from their boxes (an empty box is 0, an angle that a
    // swap brought in reads with its degree sign); false, with a message
    // naming the box and p and q as they were, for a box that holds no
    // number.
    bool einlesen();
    const Punkt3& p() const { return p_; }
    const Punkt3& q() const { return q_; }

    // An operation button.
    void rechnen(Vektoroperation op);
    // "&Zeichnen".
    void zeichnen();
    // Reads the coordinate boxes of p and q (an empty box as 0), each once;
    // nothing after the box that does not read was named.
    std::optional<std::pair<Punkt3, Punkt3>> vektorenLesen();
    // The scene of "VRML-Grafik anzeigen" for p and q as read, and the panel.
    std::string vrmlSzene(const Punkt3& p, const Punkt3& q) const;
    // "VRML-Grafik anzeigen": the scene written to tmp.wrl and shown.
    void vrmlAnzeigen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vrmlPanelEinrichten();
    void liveAendern(int textNummer);
    void tauschen(const std::array<std::pair<int, int>, 3>& paare);
    void melden(const QString& text);
    bool vektorLesen(const std::array<int, 3>& boxen, Punkt3& v);

    Punkt3 p_, q_, r_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QFrame* picture6_ = nullptr;
    std::map<int, QCheckBox*> checks_;
};

} // namespace kx
