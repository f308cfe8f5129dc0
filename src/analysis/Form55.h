#pragma once
// The window "Symmetrie": tests the graph of the equation for symmetry to
// the y axis and to the origin.
#include <QWidget>

class QLineEdit;

namespace kx {

class Form55 : public QWidget {
    Q_OBJECT
public:
    explicit Form55(QWidget* parent = nullptr);

    // "&Berechnen": the verdict of the equation in Text1(1) goes into Text1(0).
    void berechnen();

    QLineEdit* gleichung() const { return gleichung_; }  // Text1(1)
    QLineEdit* urteil() const { return urteil_; }        // Text1(0)

private:
    QLineEdit* gleichung_ = nullptr;
    QLineEdit* urteil_ = nullptr;
};

} // namespace kx
