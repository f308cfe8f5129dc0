#pragma once
// Reading the runs of letters of a typed term: the one reading that the
// check of a typed term and every rewrite that puts a value, a letter or a
// placeholder in for a word of the term share, so that what the check
// accepts is what the rewrites and the evaluator read.
#include "term/Termwoerter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// How a window reads the letters of a run beside the words of the language.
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
    // constants where the window reads them ("kt" is k times t). A name is
    // read whole, with any digits it holds ("v0").
    std::vector<std::string> namen = {};
};

// What a piece of a run is: a function word of the language, another word
// of it (x, pi, i), a variable of the window, a user constant's name, or
// the "e" of "e^" (the real language's exp).
enum class Laufteil : unsigned char { Funktion, Wort, Variable, Name, EHoch };

struct Laufstueck {
    Laufteil art;
    size_t anfang;                  // in the text
    size_t laenge;
    const Termwort* wort = nullptr; // the word, for a Funktion or Wort
    size_t name = 0;                // the index into namen, for a Name
};

// Why a run does not read: a letter that is no word, or a variable glued to
// a function word where the window takes that for a mistyped word ("sinn");
// a name of the table of other names (andereNamen); a run that would read
// but for an imaginary unit with no number right before it ("z+i").
enum class Laufbefund : unsigned char { Gelesen, Unbekannt, AndererName, LosesI };

struct Lauf {
    size_t anfang = 0, ende = 0; // the run in the text
    Laufbefund befund = Laufbefund::Gelesen;
    std::vector<Laufstueck> stuecke; // when it reads
    // For an AndererName: where the name stands in the text and its row.
    size_t stelle = 0, laenge = 0;
    const Anderername* anderer = nullptr;
};

// Whether a byte is a letter of a run: a to z in either case and the
// letters of the upper half of the code page; never the placeholder of a
// user constant.
bool laufbuchstabe(unsigned char c);

// Every run of the text, each read from left to right as the evaluator
// reads it:
// - an "e" right before "^" is the "e^" of exp (real language);
// - else the longest of the function words, the names of the user
//   constants (read whole, digits and all) and the other names that the
//   table andereNamen knows (of two letters or more, with any digits:
//   "log10"); a run that meets such another name does not read, before it
//   is split into words and variables ("sqrtt" is no sqr t t, "atan" no a
//   tan), unless a constant's name starts there, which is the user's own
//   word ("acos" beside the constant a is a cos);
// - else a variable of the window: a letter of variablen (in exactly its
//   case where art.gleicheSchreibung is set, else in either case);
// - else x, pi, or in the complex language i (which reads only as the
//   run's first letter right after a number);
// - anything else does not read.
// A variable directly after a function word that does not take its operand
// as the next letter (as mod and exp do) is a mistyped word unless
// art.nachFunktionswort. A run starts at a letter and ends where no letter
// follows, or where its last piece ends when that piece is a name with
// digits; a run that does not read ends where its letters end.
std::vector<Lauf> laeufeLesen(std::string_view text, std::string_view variablen, const Variablenlesart& art);

// The run's text as it stands.
inline std::string_view laufText(std::string_view text, const Lauf& l)
{
    return text.substr(l.anfang, l.ende - l.anfang);
}

// Whether the piece is a variable of the window that is the given letter,
// by the case rule of art.
bool istVariable(char c, char variable, const Variablenlesart& art);

} // namespace kx
