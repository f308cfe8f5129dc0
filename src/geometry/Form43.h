#pragma once
// The window of right triangles: two of the six lengths given, the other
// four and both angles computed, a row for the table and the drawing to
// scale; the table printed, the formula tables and the animation page opened.
#include "geometry/Dreiecke.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class BildCanvas;
class Canvasansicht;

class Form43 : public QWidget {
    Q_OBJECT
public:
    explicit Form43(QWidget* parent = nullptr);

    // "&Berechnen", "CE", "&Drucken", "Formeln", "Animation".
    void berechnen();
    void leeren();
    void drucken();
    void formeln();
    void animation();
    // "Grafik" (true) or "Text".
    void anzeigeWaehlen(bool grafik);

    QLineEdit* text(int n) const { return texte_.at(size_t(n)); }  // 1 to 6: a, b, c, p, q, h
    QLabel* label1() const { return label1_; }                       // alfa
    QLabel* label2() const { return label2_; }                       // beta
    QLabel* label21() const { return label21_; }                     // message line
    QPlainTextEdit* text7() const { return text7_; }                 // the table
    Canvasansicht* picture1() const { return picture1_; }
    BildCanvas* canvas() const { return canvas_; }
    QPushButton* command(int n) const { return commands_.at(size_t(n)); }
    QRadioButton* option(int n) const { return n == 1 ? option1_ : option2_; }

private:
    void englischSetzen();
    void beiAktivierung(bool aktiv);

    std::array<QLineEdit*, 7> texte_{};
    std::array<QPushButton*, 7> commands_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label21_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPlainTextEdit* text7_ = nullptr;
    BildCanvas* canvas_ = nullptr;
    Canvasansicht* picture1_ = nullptr;
};

} // namespace kx
