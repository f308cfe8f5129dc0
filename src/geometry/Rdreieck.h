#pragma once
// The right triangle as an object: three sides that a caller sets, and
// berechnen, which solves the triangle in place from two of its lengths.
#include "geometry/Dreiecke.h"

#include <QString>

namespace kx {

class rdreieck {
public:
    // The legs a and b and the hypotenuse c; a side set is taken as typed.
    const Rechenwert& seitea() const { return m_.a; }
    void seitea(double v) { m_.a = Rechenwert::eingabe(v); }
    const Rechenwert& seiteb() const { return m_.b; }
    void seiteb(double v) { m_.b = Rechenwert::eingabe(v); }
    const Rechenwert& seitec() const { return m_.c; }
    void seitec(double v) { m_.c = Rechenwert::eingabe(v); }

    // Solves from the first given pair of lengths (with more than two given,
    // the others are overwritten). False, with every value as it was, when
    // fewer than two lengths are given or they allow no right triangle.
    bool berechnen();

    // All eight values: the sides, p, q, h and the angles in degrees.
    const Rechtwinkelmasse& werte() const { return m_; }
    // The row of the table of right triangles for the current values.
    QString tabellenzeile() const { return rechtwinkligZeile(m_); }

private:
    Rechtwinkelmasse m_;
};

} // namespace kx
