#pragma once
// The difference-quotient window "Differentialq.": the slider sets h, and
// every position draws the secant of the input-bar function through x0 and
// x0 + h with its slope triangle over the saved picture of the chosen sheet,
// while a fraction shows f(x0 + h) - f(x0), h and their quotient.
#include "animations/Reglerrahmen.h"
#include "common/Rechenwert.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

// One frame of the difference quotient.
struct Differenzenquotient {
    double x0 = 0;
    double h = 0;
    double f0 = 0;          // f(x0)
    double f1 = 0;          // f(x0 + h)
    double q = 0;           // (f1 - f0) / h
    Rechenwert quotient;    // the same in the value type, from f1 and f0 as the evaluator gives them
    bool definiert = false; // f could be evaluated at x0 and at x0 + h
    bool ueberlauf = false; // it exists, but lies beyond the range of numbers (a value of f beyond it is infinite)
    bool polnaehe = false;  // both values exist, but a pole lies between them: no slope
    std::string sekante;    // "5,0(x-2,0)+4,0" (the separator of QLocale())
};

// h at slider position wert of a slider whose maximum is max, running from
// von to bis; 0.0001 where it would be 0 or the maximum is 0. An h beyond
// the range of numbers is returned as it is (not finite).
double schrittweiteH(double von, double bis, int wert, int max);

// The quotient of the term (cp1252, not yet prepared; user-constant
// placeholders take their values) at x0 with step h.
Differenzenquotient differenzenquotientBerechnen(const std::string& term, double x0, double h);

// Draws the frame on sheet s: the picture put back, the secant in blue over
// the sheet's x range, the slope triangle (blue horizontal leg, red vertical
// leg, two pixels wide). An undefined quotient puts the picture back only.
void sekanteZeichnen(int s, const QImage& hintergrund, const Differenzenquotient& d);

class DQuot : public Reglerrahmen {
    Q_OBJECT
public:
    explicit DQuot(QWidget* parent = nullptr);

    // Sets the slider maximum from "von", "bis" and "Schrittweite ".
    void MasStab() override;
    // Draws one frame.
    void zeichnen();
    // "f(x)" pressed with the left button: the graph of the input-bar term
    // becomes a record of the chosen sheet and part of the saved picture.
    void graphEintragen();

    QLineEdit* text(int n) const;
    QLabel* label(int n) const;
    QPushButton* command9() const { return command9_; }
    // The frame drawn last.
    const Differenzenquotient& letzterRahmen() const { return letzter_; }

protected:
    void reglerGeaendert() override { zeichnen(); }

private:
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text9_ = nullptr;
    QLabel* labels_[12] = {};
    QPushButton* command9_ = nullptr;
    Differenzenquotient letzter_;
};

} // namespace kx
