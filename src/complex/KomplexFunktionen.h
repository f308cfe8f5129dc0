#pragma once
// The windows of complex functions w = f(x + yi): the height-colour map
// "z = f(x+yi)", the oblique 3D picture "z=f(x+yi)", the extremum search of
// the modulus and the value of f at one point.
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kx {

class funkomplex : public Form78 {
    Q_OBJECT
public:
    explicit funkomplex(QWidget* parent = nullptr);
};

class Dkomplex : public DDGRAF {
    Q_OBJECT
public:
    explicit Dkomplex(QWidget* parent = nullptr);
};

class kextrem : public Form80 {
    Q_OBJECT
public:
    explicit kextrem(QWidget* parent = nullptr);
};

class wertkomplex : public QWidget {
    Q_OBJECT
public:
    explicit wertkomplex(QWidget* parent = nullptr);

    void berechnen(); // Command1
    void loeschen();  // Command2
    QLineEdit* text(int n) const; // Text1, 2, 3, 5, 6

private:
    QLineEdit* texte_[7] = {};
};

} // namespace kx
