#pragma once
// Prime factors by trial division, and the gcd and lcm of a list of numbers
// with the remainder of whole numbers in the signed 32-bit range.
#include <QString>

#include <optional>
#include <vector>

namespace kx {

// The largest magnitude that is factorised: above it a double no longer
// holds every whole number.
inline constexpr double kGroessteZerlegbareZahl = 9007199254740992.0;  // 2^53

struct Primzerlegung {
    QString zeile;          // the result line (" 12 = 2·2·3")
    bool eingabeLeeren = false;  // the input is cleared and gets the focus
};

// The factorisation of |n|: " a = " and the factors joined by "·"; " 0 =  0 "
// for 0, " 1 = 1" for ±1, " Zahl zu groß" from 2^53 on. A number that is not
// whole is tried with divisors up to its square root and stands for itself
// when none divides it. The input is cleared when the last factor is not 2.
Primzerlegung primfaktorzerlegung(double n);

// The gcd of the list (zeros left out), folded from its end; the remainder
// makes both operands whole first (halves to the even neighbour) and has the
// sign of the dividend. Nothing for an empty list, for an operand that
// rounds to 0 or lies outside the signed 32-bit range.
std::optional<double> ggT(const std::vector<double>& zahlen);
// The lcm of the list: a·b / gcd(a, b) from its end, in floating point.
// Nothing as for ggT, and for a result outside the signed 32-bit range.
std::optional<double> kgV(const std::vector<double>& zahlen);

} // namespace kx
