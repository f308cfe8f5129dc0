#pragma once
// Reading the runs of letters of a typed term: the one reading that the
// check of a typed term and every rewrite that puts a value, a letter or a
// placeholder in for a word of the term share, so that what the check
// accepts is what the rewrites and the evaluator read.
#include "common/Pflichtfeld.h"
#include "term/Termwoerter.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The user constants: slots 1 to kNutzerkonstanten (an array of them has
// one place more, slot 0 unused); a reading that takes the names of the
// slots before kAlleKonstanten takes all of them.
inline constexpr int kNutzerkonstanten = 10;
inline constexpr int kAlleKonstanten = kNutzerkonstanten + 1;

// One entry of the table of readings: how a kind of window reads the runs
// of letters of a typed term beside the words of the language. Every place
// that reads a typed term names the entry of its window; there is no
// reading by default, and no member has one (each is a Pflichtfeld): an
// entry that leaves a rule out does not compile.
struct Lesart {
    // The window's own letters (lower case), read before the user's
    // constants; x is a word of the real language and is listed only where
    // the window rewrites it itself.
    Pflichtfeld<std::string_view> variablen;
    // Only the letters in exactly their case are the window's letters.
    Pflichtfeld<bool> gleicheSchreibung;
    // A letter may follow a function word directly: "sint" is sin t.
    Pflichtfeld<bool> nachFunktionswort;
    // The words of the complex language: "i", and no "int".
    Pflichtfeld<bool> komplex;
    // The user's constants are words of the window: their names are put in
    // as placeholders (the window computes with them). Where not, a
    // constant's name is named as one the window does not know.
    Pflichtfeld<bool> konstanten;
    // An equation: every "=" parts two sides, read as their difference, and
    // every letter that is no part of a word of the language is a variable
    // of it (the "e" of "e^" is exp, pi is pi); no name of a user constant
    // is read in it, every letter being the equation's own.
    Pflichtfeld<bool> gleichung;
    // A constant term: x is no word of it (nor, in the real language, is
    // the imaginary unit).
    Pflichtfeld<bool> konstant;
    // The variable a suggested word is written in when the typed text does
    // not show one ("ln(x)/ln(10)" for "lg").
    Pflichtfeld<char> vorschlag;
    // A lone "e" (no letter, digit, point or comma beside it, no "^" after
    // it) is Euler's number, e^1: a number box's "e" and "-e/2".
    Pflichtfeld<bool> eAllein;
    // pi is refused as an angle in radians (a box that holds degrees).
    Pflichtfeld<bool> ohnePi;
    // The factorials of the window's letter as a series writes them: "n!",
    // "(2n)!" and "(2n+1)!" (blanks anywhere) are numbers, which the values
    // put in fill; any other "!" is a character the language does not read.
    Pflichtfeld<bool> fakultaet;
};

// The table of readings.
namespace lesarten {
// A term in x: "Funktion", the analysis windows, the input bar.
inline constexpr Lesart funktion{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                 .komplex = false, .konstanten = true, .gleichung = false, .konstant = false,
                                 .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// A term in x of a window that computes without the user's constants (the
// derivative of "Ableitung", the curve discussion).
inline constexpr Lesart ohneKonstanten{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                       .komplex = false, .konstanten = false, .gleichung = false,
                                       .konstant = false, .vorschlag = 'x', .eAllein = false, .ohnePi = false,
                                       .fakultaet = false};
// A sequence or series a(n): n in either case; "sinn" is a mistyped word.
inline constexpr Lesart folge{.variablen = "n", .gleicheSchreibung = false, .nachFunktionswort = false,
                              .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                              .vorschlag = 'n', .eAllein = false, .ohnePi = false, .fakultaet = false};
// A series of functions f(n, x): n beside x, as the sequence reads n, and
// the factorials of n, 2n and 2n+1.
inline constexpr Lesart reihe{.variablen = "n", .gleicheSchreibung = false, .nachFunktionswort = false,
                              .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                              .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = true};
// A parameter curve x(t), y(t) and y = f(t, x): t, also right after a
// function word ("sint", "cost").
inline constexpr Lesart parameter{.variablen = "t", .gleicheSchreibung = false, .nachFunktionswort = true,
                                  .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                                  .vorschlag = 't', .eAllein = false, .ohnePi = false, .fakultaet = false};
// Polar coordinates r(t) and the areas built from them: as a parameter
// curve, with the user's constants.
inline constexpr Lesart polar{.variablen = "t", .gleicheSchreibung = false, .nachFunktionswort = true,
                              .komplex = false, .konstanten = true, .gleichung = false, .konstant = false,
                              .vorschlag = 't', .eAllein = false, .ohnePi = false, .fakultaet = false};
// A family f(t, x): t in lower case only (an upper-case T is named).
inline constexpr Lesart schar{.variablen = "t", .gleicheSchreibung = true, .nachFunktionswort = true,
                              .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                              .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// The sliders a, b, c, d of f(a, b, c, d, x): in lower case only.
inline constexpr Lesart dynamik{.variablen = "abcd", .gleicheSchreibung = true, .nachFunktionswort = true,
                                .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                                .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// A term of x and y (3D graphs).
inline constexpr Lesart zweiVariablen{.variablen = "xy", .gleicheSchreibung = false, .nachFunktionswort = true,
                                      .komplex = false, .konstanten = false, .gleichung = false,
                                      .konstant = false, .vorschlag = 'x', .eAllein = false, .ohnePi = false,
                                      .fakultaet = false};
// A complex term of z, in either case.
inline constexpr Lesart komplex{.variablen = "z", .gleicheSchreibung = false, .nachFunktionswort = false,
                                .komplex = true, .konstanten = false, .gleichung = false, .konstant = false,
                                .vorschlag = 'z', .eAllein = false, .ohnePi = false, .fakultaet = false};
// An equation or a system of the equation programs' windows: every letter
// that is no word of the language is a variable (a lone e too), and every
// letter is the equation's own: no equation window reads the user's
// constants.
inline constexpr Lesart gleichung{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                  .komplex = false, .konstanten = false, .gleichung = true, .konstant = false,
                                  .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// The definition of a user constant: x and the constants before it.
inline constexpr Lesart definition{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                   .komplex = false, .konstanten = true, .gleichung = false, .konstant = false,
                                   .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// A term of the notes line.
inline constexpr Lesart notiz{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                              .komplex = false, .konstanten = false, .gleichung = false, .konstant = false,
                              .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};
// An equation of a window that searches with the evaluator ("beliebig",
// the system of two equations): as gleichung, but a lone "e" is Euler's
// number, which the evaluator computes, and no letter of the equation.
inline constexpr Lesart gleichungMitE{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                      .komplex = false, .konstanten = false, .gleichung = true, .konstant = false,
                                      .vorschlag = 'x', .eAllein = true, .ohnePi = false, .fakultaet = false};
// A number box: a constant term, no x, no letters, no constants; a lone
// "e" is Euler's number.
inline constexpr Lesart zahl{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                             .komplex = false, .konstanten = false, .gleichung = false, .konstant = true,
                             .vorschlag = 'x', .eAllein = true, .ohnePi = false, .fakultaet = false};
// A number box that holds degrees: as zahl, without pi.
inline constexpr Lesart zahlInGrad{.variablen = "", .gleicheSchreibung = false, .nachFunktionswort = true,
                                   .komplex = false, .konstanten = false, .gleichung = false, .konstant = true,
                                   .vorschlag = 'x', .eAllein = true, .ohnePi = true, .fakultaet = false};
// A right side of the formula collection once the window has put in its
// numbers (the known values, pi and its other signs): a constant term of
// numbers, sin, cos, tan and sqr; no x, and no lone e, a letter of a
// formula being the name of a quantity.
inline constexpr Lesart formel{.variablen = "", .gleicheSchreibung = true, .nachFunktionswort = true,
                               .komplex = false, .konstanten = false, .gleichung = false, .konstant = true,
                               .vorschlag = 'x', .eAllein = false, .ohnePi = false, .fakultaet = false};

// Every entry of the table, with its name: the tests go over this list, so
// an entry added later is covered by them. An entry is added at the end:
// the inputs the fuzz harness kept pick their entry by its place.
struct Eintrag {
    Pflichtfeld<std::string_view> name;
    Pflichtfeld<const Lesart*> lesart;
};
inline constexpr Eintrag alle[] = {
    {"funktion", &funktion},     {"folge", &folge},           {"reihe", &reihe},
    {"parameter", &parameter},   {"polar", &polar},           {"schar", &schar},
    {"dynamik", &dynamik},       {"zweiVariablen", &zweiVariablen}, {"komplex", &komplex},
    {"gleichung", &gleichung},   {"definition", &definition}, {"notiz", &notiz},
    {"zahl", &zahl},             {"ohneKonstanten", &ohneKonstanten},
    {"zahlInGrad", &zahlInGrad}, {"gleichungMitE", &gleichungMitE}, {"formel", &formel},
};
} // namespace lesarten

// A reading at work: the entry of the window (which outlives the reading:
// the entries of the table, or a place's own copy of one), and the names of
// the user's constants that are words of it (read whole, with any digits
// they hold, in exactly their case).
struct Variablenlesart {
    explicit Variablenlesart(const Lesart& l, std::vector<std::string> n) : lesart(l), namen(std::move(n)) {}
    const Lesart& lesart;
    std::vector<std::string> namen;
};

// What a piece of a run is: a function word of the language, another word
// of it (x, pi, i), a variable of the window, a user constant's name, the
// "e" of "e^" (the real language's exp), or a lone "e" that the entry reads
// as Euler's number (eAllein).
enum class Laufteil : unsigned char { Funktion, Wort, Variable, Name, EHoch, Euler };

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
// - where art.lesart.eAllein, a run that is a lone "e" (in either case, no
//   digit, point or comma right before it, none of them, "^" or "(" right
//   after it) is Euler's number, before any name or letter of the window;
// - where the entry reads the user constants (art.lesart.konstanten), a
//   name of a user constant that stands whole before "^" ("Kante^3");
// - an "e" right before "^" is the "e^" of exp (real language), also
//   beside a constant named e or E in a window that computes without the
//   constants;
// - else the longest of the function words, the names of the user
//   constants (read whole, digits and all, in exactly their case; none
//   starts at a letter of the window in the case the entry lists it, which
//   is the window's own; a window letter in the other case is the letter
//   only where no name stands there) and the
//   other names that the table andereNamen knows (of two letters or more,
//   with any digits: "log10"); a run that meets such another name does not
//   read, before it is split into words and variables ("sqrtt" is no sqr t
//   t, "atan" no a tan), unless a constant's name starts there, which is
//   the user's own word ("acos" beside the constant a is a cos);
// - else a variable of the window: a letter of art.lesart.variablen (in exactly
//   its case where art.lesart.gleicheSchreibung is set, else in either case); in
//   an equation (art.lesart.gleichung) every letter a to z, after pi, which stays
//   pi;
// - else x (not in a constant term, art.lesart.konstant), pi, or in the complex
//   language i (which reads only as the run's first letter right after a
//   number);
// - anything else does not read.
// A variable directly after a function word that does not take its operand
// as the next letter (as mod and exp do) is a mistyped word unless
// art.lesart.nachFunktionswort. A run starts at a letter and ends where no letter
// follows, or where its last piece ends when that piece is a name with
// digits; a run that does not read ends where its letters end.
std::vector<Lauf> laeufeLesen(std::string_view text, const Variablenlesart& art);

// The run's text as it stands.
inline std::string_view laufText(std::string_view text, const Lauf& l)
{
    return text.substr(l.anfang, l.ende - l.anfang);
}

// Whether the piece is a variable of the window that is the given letter,
// by the case rule of art.
bool istVariable(char c, char variable, const Variablenlesart& art);

// Whether the character is one of the window's letters (in an equation,
// every letter a to z).
bool fensterbuchstabe(char c, const Variablenlesart& art);

// The text with every name of a user constant that the runs read (art's
// names) replaced by ersatz(index into art.namen), with a "*" before it
// after pi (produktZeichen); a run that does not read keeps its letters, so
// that the check names them.
std::string namenErsetzen(std::string_view text, const Variablenlesart& art,
                          const std::function<std::string(size_t)>& ersatz);

// The text written anew piece by piece: each piece of a run that reads is
// handed to stueck with what is written so far, which appends what stands
// for it; a run that does not read keeps its letters, and what lies between
// the runs stays as it is. The one walk over the runs that the rewrites of a
// typed term share.
std::string laeufeUmschreiben(std::string_view text, const std::vector<Lauf>& laeufe,
                              const std::function<void(std::string& aus, const Laufstueck& s)>& stueck);

// What a value or a variable put in after the character davor needs before
// it to be read as a product: "*" after pi (its "I"), which the evaluator
// reads before a bracket or a letter as no product; else nothing.
std::string produktZeichen(char davor);

} // namespace kx
