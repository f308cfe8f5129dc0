#pragma once
// The one writer of a value into a term: every builder that puts a number
// into a term's text (a box's value, a coefficient, a computed constant)
// writes it here, so a term reads back to exactly the value it was built
// from and the sign and the brackets are chosen in one place.
#include <optional>
#include <string>

namespace kx {

// Where a value stands in the term, which decides its sign and its brackets.
// The examples are 2, -0.5 and 6.022E23 (written "6022*10^20", see
// termzahl).
enum class Termstelle {
    // The whole term, or the first summand of one: "2", "-0.5",
    // "6022*10^20".
    Allein,
    // A summand after another: the sign written once, "+2", "-0.5",
    // "+6022*10^20".
    Summand,
    // A factor of a product, on either side of it, or a value put in for a
    // letter: "2", "(-0.5)", "(6022*10^20)" (bracketed where it holds a
    // sign or an operator of its own).
    Faktor,
    // The base of a power, bracketed as a factor: "2", "(-0.5)".
    Basis,
    // The number before the rest of a first summand ("2x^3"): "2", "-0.5",
    // "(6022*10^20)", "-(6022*10^20)".
    Vorfaktor,
    // The number before the rest of a later summand ("+2x^3"): "+2",
    // "-0.5", "+(6022*10^20)", "-(6022*10^20)".
    Summandvorfaktor,
};

// The value v written into a term at the place stelle, as cp1252 text
// (ASCII): the shortest decimal that the evaluator reads back to exactly v,
// in the notation of the term language, which has no exponent:
// - from 1E-4 to below 1E15 (as the plain number text switches) plain
//   decimals with a point: "0.1", "0.3333333333333333", "3.141592653589793",
//   "6700000000000";
// - otherwise the shortest digits as a mantissa times or over a power of
//   ten, "1.5*10^20", "2.5/10^100" (below 1E-308 "5/10^300/10^24"); where
//   the evaluator's power of ten would round that off, the digits as an
//   integer over an exact power ("6022*10^20"), else the mantissa's nearest
//   neighbour that reads back to v; where no such form reads back, every
//   digit in plain decimals.
// 0 (and -0) is "0". Nothing for a value that is no finite number, which no
// term holds.
std::optional<std::string> termzahl(double v, Termstelle stelle);

} // namespace kx
