#pragma once
// The antiderivative slider window "Stammfunkion": the slider frame with the
// boxes of an interval and a "Start" button, unfinished: the slider only puts
// the saved picture back on the chosen sheet and shows its position, and
// "Start" does nothing. Nothing in the program opens it.
#include "animations/Reglerrahmen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class AniStamm : public Reglerrahmen {
    Q_OBJECT
public:
    explicit AniStamm(QWidget* parent = nullptr);

    QLineEdit* text(int n) const;
    QLabel* label1() const { return label1_; }
    QPushButton* command2() const { return command2_; }

protected:
    // The slider runs from the number in Text1 to 32767.
    void reglerFokus() override;
    void reglerGeaendert() override;

private:
    QLineEdit* text1_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace kx
