#pragma once
// The window of right triangles: two of the six lengths given, the other
// four and both angles computed, a row for the table and the drawing to
// scale; the table printed, the formula tables and the animation page opened.
#include "geometry/Dreieckfensterbasis.h"
#include "geometry/Dreiecke.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kx {

class Form43 : public Dreieckfensterbasis {
    Q_OBJECT
public:
    explicit Form43(QWidget* parent = nullptr);

    // "&Berechnen", "CE".
    void berechnen();
    void leeren();

    QLineEdit* text(int n) const { return texte_.at(size_t(n)); }  // 1 to 6: a, b, c, p, q, h
    QLabel* label1() const { return label1_; }                       // alfa
    QLabel* label2() const { return label2_; }                       // beta
    QLabel* label21() const { return meldung_; }                     // message line

private:
    void englischSetzen();

    std::array<QLineEdit*, 7> texte_{};
    QGroupBox* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
};

} // namespace kx
