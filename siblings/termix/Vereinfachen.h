#pragma once
// The answer of the algebra program to one task: the term expanded, like
// terms collected, numbers divided out, and a quotient by a polynomial in one
// variable cancelled when it divides exactly.
#include <string>
#include <vector>

namespace termix {

// The answers for a task that cannot be read and for one whose result would
// be too long. Neither holds a capital A to E (the algebra window turns
// those into its fixed terms) or begins with "XXX".
inline constexpr char kNichtLesbar[] = "Term nicht lesbar";
inline constexpr char kZuLang[] = "Term zu lang";
inline constexpr char kDurchNull[] = "Teilung durch 0";

// The simplified term (cp1252) or one of the texts above.
std::string vereinfachen(const std::string& term);

// The answer to the lines of "variable.txt": the first line is the task.
std::string aufgabeBeantworten(const std::vector<std::string>& zeilen);

} // namespace termix
