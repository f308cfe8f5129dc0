#pragma once
// Arithmetic of the complex-number calculator and of the quaternion
// calculator, free of windows: the calculator keeps each number in both
// forms (real and imaginary part, modulus and angle) and computes only from
// the stored numbers; powers and roots take the exact argument of the
// stored parts, the shown angle is rounded by the angle rule. Every part is
// a computed value with its rounding (Rechenwert), so a part that is a
// leftover of rounding shows 0 and a real small one keeps its digits.
#include "common/Rechenwert.h"

#include <array>
#include <optional>

namespace kx {

// A complex number as the calculator keeps it: both forms side by side. The
// angle follows the system's angle rule (komplexWinkelNachRegel) whenever it
// is computed from the parts; typed polar values are kept as typed.
struct Komplexzahl {
    Rechenwert re;
    Rechenwert im;
    Rechenwert betrag;
    Rechenwert winkel;
    // Whether all four are numbers with a finite bound.
    bool endlich() const { return re.endlich() && im.endlich() && betrag.endlich() && winkel.endlich(); }
};

// The angle rule of the calculator on computed parts: 0 for 0, 1.57 and
// 4.71 where the real part is 0 (the rule's constants), else the arc tangent
// of im/re, plus 3.141592653 for a real part below 0 and plus 6.283 for an
// angle still below 0. Each case is decided on the parts as judged: a real
// part whose ball holds 0 is 0.
Rechenwert komplexWinkelNachRegel(const Rechenwert& re, const Rechenwert& im);
// From real and imaginary part: modulus and angle by the angle rule.
Komplexzahl komplexAusKartesisch(const Rechenwert& re, const Rechenwert& im);
// From modulus and angle as typed (a negative modulus or an angle outside
// [0, 6.283) is kept); the parts are betrag·cos and betrag·sin.
Komplexzahl komplexAusPolar(const Rechenwert& betrag, const Rechenwert& winkel);

enum class Komplexoperation {
    Summe,      // Z1+Z2
    Differenz,  // Z1-Z2
    Produkt,    // Z1*Z2
    Quotient,   // Z1/Z2
    Kehrwert,   // 1/Z1
    Wurzel,     // SQR(Z1), Z1^0.5 on the exact argument of Z1
    Potenz,     // Z1^Z2 on the exact argument of Z1, as the complex evaluator takes it
};

// The result Z of an operation, with modulus and angle worked out from its
// parts. Nothing when the result is not defined: division by 0, the root of
// a negative stored modulus, a power of a negative stored modulus, a power
// of 0 whose exponent has a real part of 0 or below (but for 0^0 = 1), or
// any result that is not a finite number.
std::optional<Komplexzahl> komplexRechnen(Komplexoperation op, const Komplexzahl& z1, const Komplexzahl& z2);

// Quaternions x1 + x2·i + x3·j + x4·k.
using Quaternion = std::array<Rechenwert, 4>;

Quaternion quaternionSumme(const Quaternion& p, const Quaternion& q);
Quaternion quaternionDifferenz(const Quaternion& p, const Quaternion& q);
// The Hamilton product p·q (not commutative).
Quaternion quaternionProdukt(const Quaternion& p, const Quaternion& q);
// Division from the right, r·q = p; nothing when q is 0.
std::optional<Quaternion> quaternionQuotient(const Quaternion& p, const Quaternion& q);
Rechenwert quaternionNorm(const Quaternion& p);
// p divided by its norm; 0 for p = 0.
Quaternion quaternionEinheit(const Quaternion& p);

} // namespace kx
