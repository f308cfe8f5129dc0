#pragma once
// The answer of the numeric equation program: the real solutions of one
// equation in x between -1000 and 1000, found by the scan and refinement of
// the zero search on (left side)-(right side).
#include "term/TermAuswerten.h"

#include <optional>
#include <string>
#include <vector>

namespace aequor {

// The range searched and the step of the scan.
inline constexpr double kVon = -1000;
inline constexpr double kBis = 1000;
inline constexpr double kSchritt = 0.01;
// The most solutions listed: where the range holds more, those nearest 0.
inline constexpr std::size_t kHoechsteAnzahl = 200;

// The answers when the equation cannot be read and when no solution lies in
// the range. Both hold the word "Gleichung", by which the equation window
// knows a task the program could not do, and neither begins with "XXX".
inline constexpr char kNichtLesbar[] = "Die Gleichung ist nicht lesbar.";
inline constexpr char kKeineLoesung[] = "Die Gleichung hat zwischen -1000 und 1000 keine reelle L\xF6sung.";

// A solution as written: at most six decimals, a point, no trailing zeros
// ("-2", "1.414214", "0.5").
std::string loesungText(double x);

// An equation as the program reads it (cp1252, read as the evaluator reads
// a term: commas, "²", "·", blanks): the term (left side)-(right side),
// each "=" made ")-(", so that an equation without "=" is its term set to
// 0 and a = b = c is (a)-(b)-(c) = 0.
class Gleichungswert {
public:
    explicit Gleichungswert(const std::string& gleichung);
    // Whether the evaluator reads the term.
    bool lesbar() const { return lesbar_; }
    // The term's value at x; nothing where it has none (or is not finite).
    std::optional<double> wert(double x);

private:
    bool lesbar_ = false;
    kx::TermMaschine maschine_;
};

// The answer lines for an equation: "x1 = -2", "x2 = 2", ... in increasing
// order (at most kHoechsteAnzahl, those nearest 0), or one line with one of
// the texts above.
std::vector<std::string> loesen(const std::string& gleichung);

// The answer to the lines of "gleichun.txt": the first line is the equation.
std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen);

} // namespace aequor
