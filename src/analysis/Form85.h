#pragma once
// The window "f(x)": the value of the input-bar term at one x, with 1 to 8
// decimals chosen by an up-down control.
#include <QWidget>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace kx {

class Rechenwert;

class Form85 : public QWidget {
    Q_OBJECT
public:
    explicit Form85(QWidget* parent = nullptr);

    // "&Berechnen".
    void berechnen();

    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QLabel* label4() const { return label4_; }
    QSpinBox* upDown1() const { return upDown1_; }

    // The value text for n decimals (1 to 8; anything else gives "").
    static QString wertText(const Rechenwert& v, int stellen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label4_ = nullptr;
    QSpinBox* upDown1_ = nullptr;
    bool platziert_ = false;
};

} // namespace kx
