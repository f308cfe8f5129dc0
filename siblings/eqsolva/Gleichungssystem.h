#pragma once
// The answer of the program for two linear equations in x and y, solved
// exactly by Cramer's rule: "x = 2" and "y = 1" as two lines, fractions
// such as "7/3". A system in x alone is answered for x alone.
//
// The answer is meant for the window of two linear equations, which turns
// every "x" and "y" into the user's letters and the byte 148 into "ö"; so
// no other text of the answer holds an x or a y, and "ö" is the byte 148.
#include <string>
#include <vector>

namespace eqsolva {

inline constexpr char kKeineLoesung[] = "Keine L\x94sung.";
inline constexpr char kUnendlich[] = "Unendlich viele L\x94sungen.";
// Also the answer to equations that cannot be read, to other letters, to a
// letter in a denominator and to numbers beyond the exact range.
inline constexpr char kNichtLinear[] = "Nicht linear.";
// The answer to two empty equations, in the words of the systems windows.
inline constexpr char kKeineGleichung[] = "Beide Gleichungen fehlen.";

// The answer to two equations (cp1252 bytes; blanks, "*" and "·" allowed).
// An empty equation counts as none; two empty ones are no system
// (kKeineGleichung).
std::vector<std::string> systemLoesen(const std::string& erste, const std::string& zweite);

// The answer to the lines of "gleichun.txt": the first two lines are the
// equations.
std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen);

} // namespace eqsolva
