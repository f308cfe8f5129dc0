#pragma once
// The dialog "Blatt- und Fenstergröße / Verschiebung und Zoom": the size of
// the sheets to come (in cm, two cm per size step), the pixel size of new
// sheet windows, drawing at true size, and the limits of the sheet panel's
// unit and shift bars.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kx {


// A whole number nearest to v, a half going to the even neighbour; values
// beyond a million, infinite ones too, are held at a million.
int ganzNaechste(double v);

class Form70 : public QWidget {
    Q_OBJECT
public:
    explicit Form70(QWidget* parent = nullptr);

    QScrollBar* hBildlauf1() const { return hBildlauf1_; }  // width in cm
    QScrollBar* hBildlauf2() const { return hBildlauf2_; }  // height in cm
    QScrollBar* hScroll1() const { return hScroll1_; }      // window width, pixels
    QScrollBar* hScroll2() const { return hScroll2_; }      // window height, pixels
    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QCheckBox* check1() const { return check1_; }
    QLineEdit* text(int i) const;                           // Text1 .. Text4

    // "&Übernehmen"; false (with a message, nothing changed) when a box
    // holds no number or a largest unit below 0.01.
    bool uebernehmen();
    void speichern();       // "S&peichern"
    void standard();        // "Standard wiederherstellen"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void breiteGeaendert(int w);
    void hoeheGeaendert(int h);

    QScrollBar* hBildlauf1_ = nullptr;
    QScrollBar* hBildlauf2_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label7_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLineEdit* text_[5] = {};
    bool erstesZeigen_ = true;
};


} // namespace kx
