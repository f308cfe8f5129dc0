#pragma once
// Putting a window's own values into a term the check has read: the slider's
// value, the family's t, the y of a line of z = f(x, y), or the evaluator's
// variable a window draws in. The check writes each letter of the window as
// an open mark into the text it read; one function here puts the values in,
// so that what a window evaluates is what the check read.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kx {

// The open mark of the window's letter of index i of its entry's letters
// (Lesart::variablen). The marks lie below the blank and outside every
// character the language reads.
inline constexpr unsigned char kOffenerBuchstabe = 0x10;
inline constexpr char offenerBuchstabe(size_t i)
{
    return char(kOffenerBuchstabe + i);
}
inline bool istOffenerBuchstabe(unsigned char c)
{
    return c >= kOffenerBuchstabe && c < kOffenerBuchstabe + 8;
}

// What goes in for one letter of the window: a number, written by the one
// writer of a value into a term, or a variable of the evaluator ('X').
class Einsetzwert {
public:
    static Einsetzwert zahl(double v) { return Einsetzwert(v, 0); }
    static Einsetzwert variable(char v) { return Einsetzwert(0, v); }
    bool istZahl() const { return variable_ == 0; }
    double wert() const { return wert_; }
    char variable() const { return variable_; }

private:
    Einsetzwert(double w, char v) : wert_(w), variable_(v) {}
    double wert_;
    char variable_;
};

// A letter of the window (as its entry lists it) and what goes in for it.
struct Einsetzung {
    char buchstabe;
    Einsetzwert wert;
};

// A factorial of a window's letter in a read text with open marks, as a
// series writes it: "m!" for the mark m, or the factorial of a bracket
// "(am+b)!" with whole numbers a and b, the "*" after a and the "+b"
// optional ("(2m)!", "(2*m+1)!", "(m+1)!"): the factorial of a*n + b for the
// letter's value n (blanks are gone from a read text). A bracket of
// anything else ("(m-1)!", "(m/2)!", "(m*m)!") is none, and so is "(m)!",
// the bracket the read text puts around a function word's argument.
struct Fakultaet {
    size_t anfang;    // where it starts in the text
    size_t ende;      // right after its "!"
    size_t buchstabe; // the index of the letter among the entry's letters
    double faktor;    // the factorial is that of faktor*n + summand
    double summand;
};
// The factorial that the "!" at p of a read text with open marks closes;
// nothing where it closes none (or p holds no "!").
std::optional<Fakultaet> fakultaetBis(std::string_view vorlage, size_t p);
// 1 * 2 * ... over the whole numbers from 2 up to v (1 when there are none,
// as for every v below 2); infinite beyond 170.
double fakultaetVon(double v);

// The number text as it goes between the characters davor and danach (0 for
// none): a number never runs into what stands beside it; it goes in
// brackets where it is negative or anything but an operator, a bracket that
// opens before it or one that closes after it touches it ("tt" at 2 is
// (2)(2), "pit" at 2 is pi*(2), as the evaluator reads pi before a bracket
// as no product); a number that comes in brackets stays as it is.
std::string zahlAnStelle(const std::string& zahl, char davor, char danach);

// The read text with the open marks of the window's letters (letters: the
// entry's letters, Lesart::variablen) put in: each mark by what werte give
// for its letter, a number by the one writer of a value into a term and the
// bracket rule of zahlAnStelle, a variable as it stands; a mark whose letter
// werte do not name stays its letter, which the evaluator refuses. A
// factorial of a letter that gets a number (fakultaetBis; only an entry that
// reads them lets a "!" through) goes in whole as the number it is, written
// alike; one of a letter that gets a variable stays as it stands, with the
// variable. Nothing where a number is no finite value (a factorial beyond
// 170!).
std::optional<std::string> werteEinsetzen(std::string_view vorlage, std::string_view buchstaben,
                                          std::span<const Einsetzung> werte);

} // namespace kx
