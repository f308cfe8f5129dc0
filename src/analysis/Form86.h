#pragma once
// The window "Flächeninhalt (Parameterkurven)": the area between the
// parametric curve of the input bar and the x axis, summed by trapezoids in
// the parameter t.
#include "analysis/Parameterterm.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;

namespace kx {

class Fortschrittsbalken;

struct Parameterflaeche {
    double flaeche = 0;     // every trapezoid counted positive
    long long trapeze = 0;  // trapezoids summed
};

// The trapezoids between t and t + s for t = tMin, tMin + s, ... while
// t <= tMax + s/2 (so the last may reach beyond tMax). The sum ends at the
// first t where a term is not defined; what was summed so far counts.
// fortschritt gets the part of [tMin, tMax] done after each trapezoid.
// The caller checks s (not 0) and the step bound first. The curve is the
// pair the check read (parameterpaarLesen), its terms in x for t.
Parameterflaeche parameterflaecheBerechnen(const GelesenesParameterpaar& kurve, double tMin, double tMax, double s,
                                           const std::function<void(double)>& fortschritt = {});

class Form86 : public QWidget {
    Q_OBJECT
public:
    explicit Form86(QWidget* parent = nullptr);

    // "Berechnen": the pair of terms from the input bar; the area into Text4.
    // A step of 0, or a bar text without "x(t)" and "y(t)", beeps; too many
    // trapezoids give the step-bound message. Either computes nothing.
    void berechnen();

    QLineEdit* text(int n) const;  // Text1 tmin, Text2 tmax, Text3 tstep, Text4 area
    Fortschrittsbalken* picture1() const { return picture1_; }

private:
    QLineEdit* texte_[4] = {};
    Fortschrittsbalken* picture1_ = nullptr;
};

} // namespace kx
