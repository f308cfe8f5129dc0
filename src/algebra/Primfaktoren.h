#pragma once
// Prime factors by trial division, and the gcd and lcm of a list of numbers
// with the remainder of whole numbers below 2^53.
#include "common/Rechenwert.h"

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

// What the gcd or the lcm of a list comes to.
struct Teilerergebnis {
    enum Art {
        Wert,              // wert holds it
        NichtBerechenbar,  // no number, or one that rounds to 0
        ZahlZuGross,       // a number from 2^53 on, beyond the whole numbers a double holds
        ErgebnisZuGross,   // the lcm (or a step of it) reaches 2^53
    };
    Art art = NichtBerechenbar;
    // Exact for whole operands; a product of numbers that are not whole
    // carries its rounding.
    Rechenwert wert{};
};

// The gcd of the list (zeros left out), folded from its end; the remainder
// makes both operands whole first (halves to the even neighbour) and has the
// sign of the dividend. Every operand lies below 2^53 in magnitude, where the
// remainder of whole numbers is exact.
Teilerergebnis ggT(const std::vector<double>& zahlen);
// The lcm of the list: a·b / gcd(a, b) from its end, exact for whole
// operands; a result from 2^53 on is too large to be shown exactly.
Teilerergebnis kgV(const std::vector<double>& zahlen);
// A result of the two: a whole number with all its digits and the blank of
// the plain number text before a non-negative one; any other number in the
// plain number text, to the digits its rounding holds.
QString teilerText(const Rechenwert& v);

} // namespace kx
