#pragma once
// Putting a value or another letter in place of a window's variable (the n
// of a sequence, the z of a complex term, the t of a parameter) before the
// term is checked and evaluated.
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct Variablenlesart {
    // The variable may follow a function word directly: "sint" is sin t.
    bool nachFunktionswort = false;
    // The words of the complex language: "i", and no "int".
    bool komplex = false;
    // Only the variable in exactly its case is the variable.
    bool gleicheSchreibung = false;
    // Further letters, lower case, that are words of the window's language
    // beside the variable (the other parameters of a family: "ab" is a
    // times b).
    std::string_view weitere = {};
    // Further words of any length, in any case: the names of the user
    // constants where the window reads them ("kt" is k times t).
    std::vector<std::string> namen = {};
};

// Replaces the variable by the replacement where it stands alone. The term
// is read in runs of letters; a run is read from left to right as the term
// language reads it, the longest function word first, with the variable,
// the other words of the language (x, pi, i) and the further letters as
// words. In a run that reads as such a row each variable is replaced; a run
// that does not ("sinn", "wurzel", "zwei") stays as typed, so that the
// check refuses it naming the word the user typed. A variable directly
// after a function word ("sinn") is taken for a mistyped word and its run
// stays, unless the window reads it as the function's argument
// (nachFunktionswort) or the word takes it as its operand (mod, and exp,
// as the normaliser writes e^n).
void variableErsetzen(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art = {});

// The same with a number for the variable. A number put into a term never
// runs into another: it goes in brackets where it is negative or a digit or
// point stands right before or after it ("tt" at 2 is 2(2), "2.0b" at 3 is
// 2.0(3.0)); a number that comes in brackets stays as it is.
void zahlEinsetzen(std::string& term, char variable, const std::string& zahl, const Variablenlesart& art = {});

// The number text as it goes between the characters davor and danach (0 for
// none) by the rule of zahlEinsetzen.
std::string zahlAnStelle(const std::string& zahl, char davor, char danach);

// Every occurrence of text in the term replaced by the number, by the rule
// of zahlEinsetzen.
void zahlFuerText(std::string& term, std::string_view text, const std::string& zahl);

// The text as typed, with the variable in brackets where it stands as a run
// of its own after a blank that follows a letter ("sin n", "7 mod n"): a
// blank ends a run, and the brackets keep it ended once the blanks are
// gone, as the reader reads "sin(n)" as "sin n".
std::string abgesetzteVariable(const std::string& text, char variable, const Variablenlesart& art = {});

} // namespace kx
