#pragma once
// A small window that solves a right triangle with the legs 12 and 18 as an
// object and shows its hypotenuse.
#include "geometry/Rdreieck.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace kx {

class Form11 : public QWidget {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent = nullptr);

    // The click of Command1.
    void command1Klick();

    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }
    // The triangle of the last click (nullptr before the first).
    const rdreieck* dreieck() const { return dreieck_.get(); }

private:
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::unique_ptr<rdreieck> dreieck_;
};

} // namespace kx
