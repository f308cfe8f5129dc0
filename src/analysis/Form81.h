#pragma once
// The window "Flächeninhalt/Bogenlänge": approximates the polar curve
// r = r(x) of the input bar by chords and computes the area swept by the
// radius, the length of the curve and the centroid of the area; on request
// it draws the chords or the filled triangles on the first ticked sheet.
#include "analysis/Parameterterm.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace kx {

class Fortschrittsbalken;

struct Polarflaeche {
    bool berechnet = false;  // false: the angle step was not above 0
    double flaeche = 0;
    double laenge = 0;
    double schwerpunktX = 0;
    double schwerpunktY = 0;
    // The chords summed: those between two neighbouring points where the
    // term is defined.
    int sehnen = 0;
    // True when a point lies beyond the range of numbers: area, length and
    // centroid are then beyond the numbers too.
    bool jenseits = false;
    // The points (x, y) at the angles a, a + d, ...; a point where the term
    // is not defined is NaN and joins no chord.
    std::vector<QPointF> punkte;
};

// The n chords between the angles a, a + d, ... (d = (b - a)/n) while the
// angle is not beyond b + d/10, with the triangles they form with the origin.
// The caller checks n against the step bound first. fortschritt gets the
// angle of each point.
Polarflaeche polarflaecheBerechnen(const Polarterme& kurve, double a, double b, double n,
                                   const std::function<void(double)>& fortschritt = {});

// The sheet pixel of the point (x, y) by the sheet's own view, and of the
// origin, as the chords and triangles are drawn.
QPointF polarPixel(int blatt, double x, double y);

class Form81 : public QWidget {
    Q_OBJECT
public:
    explicit Form81(QWidget* parent = nullptr);

    // "&OK".
    void berechnen();

    QLineEdit* text(int n) const;   // Text1 .. Text7
    QCheckBox* check(int n) const;  // Check1 .. Check3
    Fortschrittsbalken* picture1() const { return picture1_; }
    // The sheet drawn on by the last "&OK" (0: none ticked).
    int zielblatt() const { return zielblatt_; }

private:
    void zeichnen(int blatt, const Polarflaeche& e);

    QLineEdit* texte_[7] = {};
    QCheckBox* checks_[3] = {};
    Fortschrittsbalken* picture1_ = nullptr;
    int zielblatt_ = 0;
};

} // namespace kx
