#pragma once
// The window "Umrechnen von Ebenengleichungen": a plane given by a point and
// two directions turned into its Hesse normal form and back, and the
// coefficients copied into the plane tab of the construction kit.
#include "common/Zahlformat.h"

#include <QWidget>

#include <array>
#include "common/Rechenwert.h"

#include <map>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

// The unit normal (a, b, c) and d of the plane P + t u + s v as computed
// values from the typed numbers; nothing when u and v are parallel or zero
// (their cross product holds 0 within its rounding).
std::optional<std::array<Rechenwert, 4>> hesseNormalform(const std::array<double, 3>& p,
                                                         const std::array<double, 3>& u,
                                                         const std::array<double, 3>& v);

class Form87 : public QWidget {
    Q_OBJECT
public:
    explicit Form87(QWidget* parent = nullptr);

    QLineEdit* text(int n) const { return texte_.at(n); }
    QLabel* label32() const { return label32_; }
    QPushButton* command(int n) const { return knoepfe_.at(n); }

    void inHesse();      // "in Hessesche Normalform umwandeln"
    void inParameter();  // "in Parameterform umwandeln"
    void inBaukasten();  // "in 3D Baukasten Kopieren"

private:
    std::map<int, QLineEdit*> texte_;
    std::map<int, QPushButton*> knoepfe_;
    QLabel* label32_ = nullptr;
};

} // namespace kx
