#pragma once
// The window "Rotationskörper": turns the graph of f about the x or the y
// axis, draws the solid on the open ticked sheets, computes its volume and
// hands its inputs to the 3D window.
#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace kx {

class Form73 : public QWidget {
    Q_OBJECT
public:
    explicit Form73(QWidget* parent = nullptr);

    void zeichnen();        // Command1
    void volumen();         // Command3
    void drahtmodell();     // Command4

    QLineEdit* text(int n) const;       // Text1 .. Text8
    QRadioButton* option(int n) const;  // Option1, Option2

private:
    QLineEdit* texte_[8] = {};
    QRadioButton* optionen_[2] = {};
};

} // namespace kx
