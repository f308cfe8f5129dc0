#pragma once
// The window "Integral": lower and upper sums, the trapezoid rule and the
// arc length of the function in its term box between Xmin and Xmax.
#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace kx {

// The sum of the chord lengths from a by schritt while x <= b - schritt/2,
// rounded to single precision; infinity when it lies beyond that range (or
// a value of f beyond the numbers); nothing when f is not defined at an end
// of a chord, the step is not above 0 or the chords exceed the step bound.
std::optional<double> BogenlaengeRechnen(const std::string& term, double a, double b, double schritt);

class Form26 : public QWidget {
    Q_OBJECT
public:
    explicit Form26(QWidget* parent = nullptr);

    void summenBerechnen();   // Command1
    void trapezBerechnen();   // Command3
    void bogenBerechnen();    // Command4

    QLineEdit* text(int n) const;   // Text1 .. Text4
    QCheckBox* check(int n) const;  // Check1 .. Check4
    // Bezeichnung1, Bezeichnung2, Label1, Label5, Label7, Label8, Label10.
    QLabel* ergebnis(const char* name) const;

private:
    // Registers and draws the area with the mode on every ticked sheet;
    // zeigen gets the sums of each pass and its mode.
    void flaecheBerechnen(int modus);
    void ergebnisseLeeren();
    // Reads Xmin, Xmax and Step; false (with a message) where one holds no number.
    bool intervallLesen(double& a, double& b, double& h);

    QLineEdit* texte_[4] = {};
    QCheckBox* checks_[4] = {};
    QTabWidget* tabs_ = nullptr;
};

} // namespace kx
