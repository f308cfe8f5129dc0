#pragma once
// The window of arbitrary triangles: three of the six parts given, the
// others computed with the area, the perimeter and the heights, a row for
// the table and the drawing to scale; the table printed, the formula tables
// and the animation page opened.
#include "geometry/Dreieckfensterbasis.h"
#include "geometry/Dreiecke.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kx {

class Form50 : public Dreieckfensterbasis {
    Q_OBJECT
public:
    explicit Form50(QWidget* parent = nullptr);

    // "&Berechnen", "CE".
    void berechnen();
    void leeren();

    // 1 to 6: a, b, c, alfa, beta, gamma; 8 to 12: area, perimeter, ha, hb, hc.
    QLineEdit* text(int n) const { return texte_.at(size_t(n)); }
    QLabel* label1() const { return meldung_; }  // message line
    QCheckBox* check1() const { return check1_; }
    QWidget* picture2() const { return picture2_; }

private:
    void englischSetzen();

    std::array<QLineEdit*, 13> texte_{};
    QGroupBox* frame1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QWidget* picture2_ = nullptr;
};

} // namespace kx
