#pragma once
// The window of arbitrary triangles: three of the six parts given, the
// others computed with the area, the perimeter and the heights, a row for
// the table and the drawing to scale; the table printed, the formula tables
// and the animation page opened.
#include "geometry/Dreiecke.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class BildCanvas;
class Canvasansicht;

class Form50 : public QWidget {
    Q_OBJECT
public:
    explicit Form50(QWidget* parent = nullptr);

    // "&Berechnen", "CE", "&Drucken", "Formeln", "Animation".
    void berechnen();
    void leeren();
    void drucken();
    void formeln();
    void animation();
    // "Grafik" (true) or "Text".
    void anzeigeWaehlen(bool grafik);

    // 1 to 6: a, b, c, alfa, beta, gamma; 8 to 12: area, perimeter, ha, hb, hc.
    QLineEdit* text(int n) const { return texte_.at(size_t(n)); }
    QLabel* label1() const { return label1_; }  // message line
    QPlainTextEdit* text7() const { return text7_; }
    QCheckBox* check1() const { return check1_; }
    QWidget* picture2() const { return picture2_; }
    Canvasansicht* picture1() const { return picture1_; }
    BildCanvas* canvas() const { return canvas_; }
    QPushButton* command(int n) const { return commands_.at(size_t(n)); }
    QRadioButton* option(int n) const { return options_.at(size_t(n)); }

private:
    void englischSetzen();
    void beiAktivierung(bool aktiv);

    std::array<QLineEdit*, 13> texte_{};
    std::array<QPushButton*, 7> commands_{};
    std::array<QRadioButton*, 4> options_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLabel* label1_ = nullptr;
    QPlainTextEdit* text7_ = nullptr;
    BildCanvas* canvas_ = nullptr;
    Canvasansicht* picture1_ = nullptr;
};

} // namespace kx
