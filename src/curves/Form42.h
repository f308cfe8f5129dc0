#pragma once
// The window "Statistik": typed values x give their sum, mean and mean
// squared deviation, and hand mean and standard deviation to the
// distribution window as a normal distribution. The values are kept in
// ".WMS" value tables.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "curves/Wertefenster.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;

namespace kx {

class Form42 : public Wertefenster {
    Q_OBJECT
public:
    explicit Form42(QWidget* parent = nullptr);

    QLineEdit* text2() const { return mittel_; }   // mean
    QLineEdit* text3() const { return summe_; }    // sum
    QLineEdit* text4() const { return abweichung_; } // mean squared deviation
    QLabel* label7() const { return label7_; }

    // "&Berechnen".
    void berechnen();
    // "&Grafik": the distribution window with the normal distribution of
    // the values; with fewer than two values it beeps.
    void grafik();

private:
    QLineEdit* mittel_ = nullptr;
    QLineEdit* summe_ = nullptr;
    QLineEdit* abweichung_ = nullptr;
    QLabel* label7_ = nullptr;
};

// Sum, mean and mean squared deviation (divided by n - 1) of the values,
// each a computed value that carries its rounding from the values as read
// (a sum of 0,1, 0,2 and -0,3 is 0 within it); the deviation is nothing for
// fewer than two values, the mean for none.
struct Kennwerte {
    Rechenwert summe;
    std::optional<Rechenwert> mittel;
    std::optional<Rechenwert> abweichung;
};
Kennwerte kennwerte(const std::vector<double>& x);

} // namespace kx
