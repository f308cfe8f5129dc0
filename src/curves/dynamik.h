#pragma once
// The parameter slider window "y = f(x,a,b,c,d)": four sliders set the
// parameters a to d of the input-bar term, and every movement draws the graph
// anew on the chosen sheet over the saved picture of that sheet.
#include "curves/Hintergrundbild.h"
#include "curves/Kurvenfenster.h"

#include <QImage>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class Reglerablehnung;

// The slider maximum of a range from von to bis in steps of schritt, as the
// slider windows count it: Int((bis - von) / schritt + 0.5), capped at 64000.
// Nothing when the step is 0 or the count does not fit a 16-bit slider
// (above 32767 or below -32768): the slider then keeps its maximum.
std::optional<int> reglerMaximum(double von, double bis, double schritt);

class dynamik : public Kurvenfenster {
    Q_OBJECT
public:
    explicit dynamik(QWidget* parent = nullptr);

    static double minimum(double a, double b) { return a < b ? a : b; }
    // Sets the slider maxima from the bounds and the step; a step of 0 or a
    // count beyond the slider leaves them as they are.
    void MasStab();
    // Draws the graph for the current slider positions.
    void zeichnen();

    void hintergrundNehmen();     // "Grafik als Hintergrund"
    void koordinatensystemNeu();  // "KS neu"

    // The value of parameter i (0 for a .. 3 for d) at the slider's position.
    double wert(int i) const;
    // The term drawn last.
    const std::string& term() const { return term_; }

    QLineEdit* text(int n) const { return n >= 1 && n <= 9 ? texte_[n - 1] : nullptr; }
    QScrollBar* hscroll(int n) const { return n >= 1 && n <= 4 ? regler_[n - 1] : nullptr; }
    QLabel* label(int n) const { return n >= 1 && n <= 4 ? labels_[n - 1] : nullptr; }
    QRadioButton* option(int n) const { return n >= 1 && n <= 4 ? optionen_[n - 1] : nullptr; }
    int massstab(int n) const { return massstab_[n - 1]; }
    // The picture kept for the chosen sheet.
    const QImage& hintergrundbild() const { return hintergrund_.bild(gewaehltesBlatt()); }

private:
    int gewaehltesBlatt() const;
    // The number of box i (0 .. 8) read whole; a number beyond the range of
    // numbers as it reads. Nothing for a box that holds no number.
    std::optional<double> feldwert(int i) const;

    QLineEdit* texte_[9] = {};
    QScrollBar* regler_[4] = {};
    QLabel* labels_[4] = {};
    QRadioButton* optionen_[4] = {};
    QPushButton* command1_ = nullptr;
    QPushButton* command4_ = nullptr;
    // The maximum of each slider as counted (negative when the upper bound
    // lies below the lower one; the slider then runs from it to 0).
    int massstab_[4] = {100, 100, 100, 100};
    Blatthintergrund hintergrund_;
    std::string term_;
    Reglerablehnung* ablehnung_ = nullptr;
};

} // namespace kx
