#pragma once
// The window "Interpolation: numerisch": typed pairs (x, y) get the
// least-squares line or the Newton polynomial as a formula, which is then
// evaluated at a typed x. The values are kept in ".INT" value tables.
#include "curves/Wertefenster.h"

#include <array>

class QPlainTextEdit;
class QRadioButton;

namespace kx {

class Form41 : public Wertefenster {
    Q_OBJECT
public:
    explicit Form41(QWidget* parent = nullptr);

    QLineEdit* text2() const { return text2_; }
    QPlainTextEdit* text3() const { return text3_; }
    QLineEdit* text4() const { return text4_; }
    QLineEdit* text5() const { return text5_; }
    QRadioButton* option1() const { return option1_; }
    QRadioButton* option2() const { return option2_; }

    // "F&ormel bestimmen": the formula of the chosen method into Text3; the
    // values come back sorted by x while the list keeps the typed order.
    void formelBestimmen();
    // "&f(x) =": the formula of Text3 at the x of Text4 into Text5.
    void funktionswert();

private:
    QPlainTextEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

} // namespace kx
