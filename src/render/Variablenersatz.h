#pragma once
// Putting a value or another letter in place of a window's variable (the n
// of a sequence, the z of a complex term, the t of a parameter) before the
// term is checked and evaluated.
#include "term/Einsetzen.h"
#include "term/Termlaeufe.h"

#include <string>
#include <string_view>

namespace kx {

// Replaces the variable by the replacement where it stands alone: each run
// of letters is read by laeufeLesen, with the variable and the further
// letters as the window's variables; in a run that reads, each piece that
// is the variable is replaced; a run that does not ("sinn", "wurzel",
// "zwei", "sqrtt") stays as typed, so that the check refuses it naming the
// word the user typed. In the real language a replacement beside another
// piece of its run is written as the factor it is read as ("tt" is X*X,
// "pit" PI*X), except after a function word, whose argument it is ("sint"
// is SINX).
void variableErsetzen(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art);

// The same with a number for the variable. A number put into a term never
// runs into what stands beside it: it goes in brackets where it is negative
// or anything but an operator, a bracket that opens before it or one that
// closes after it touches it ("tt" at 2 is (2)(2), "pit" at 2 is pi*(2), as
// the evaluator reads pi before a bracket as no product); a number that
// comes in brackets stays as it is.
void zahlEinsetzen(std::string& term, char variable, const std::string& zahl, const Variablenlesart& art);

// Every occurrence of text in the term replaced by the number, by the rule
// of zahlEinsetzen.
void zahlFuerText(std::string& term, std::string_view text, const std::string& zahl);

// The text as typed, with the variable in brackets where it stands as a run
// of its own after a blank that follows a function word ("sin n", "7 mod
// n", "sqr t"): a blank ends a run, and the brackets keep it ended once the
// blanks are gone, as the reader reads "sin(n)" as "sin n".
std::string abgesetzteVariable(const std::string& text, char variable, const Variablenlesart& art);

} // namespace kx
