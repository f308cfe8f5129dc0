#pragma once
// Symbolic derivatives of terms in the system's term syntax.
//
// A term is read by the term engine itself (its normalising, its prepared
// form and its order of reductions), so "SINX^2" is (sin x)^2, "SQRX^2" is
// the root of x^2 and "2^3^X" is 8^x. Letters that are no function word
// stand for constants. The derivative is by x; the second derivative is that
// of the first. Answers are written so that the term engine reads them back
// as the same function: lower case, explicit "*", arguments in brackets,
// plain decimals.
#include <string>
#include <utility>
#include <vector>

namespace gradix6 {

// The answer for a term that cannot be read.
inline constexpr char kNichtLesbar[] = "Fehler: Term nicht lesbar";
// The answer for a derivative too long to be of use.
inline constexpr char kZuLang[] = "Fehler: Ableitung zu lang";
// The longest answer written.
inline constexpr std::size_t kHoechsteLaenge = 20000;

struct Ableitungen {
    std::string erste;   // f'(x)
    std::string zweite;  // f''(x)
};

// The two derivatives of a term (cp1252). With vereinfachen, constants are
// folded, terms of 0 and factors of 1 dropped, x^1 written as x and numeric
// factors merged; without, the results of the rules stand as they come.
Ableitungen ableiten(const std::string& term, bool vereinfachen);

// The answers to the lines of a task file: line 1 the term ("*/" stands for
// "/"), line 2 " 1 " or " 0 " (simplify or not; missing means simplify).
Ableitungen aufgabeBeantworten(const std::vector<std::string>& zeilen);

} // namespace gradix6
