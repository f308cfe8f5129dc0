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
// werte do not name stays its letter, which the evaluator refuses. Nothing
// where a number is no finite value.
std::optional<std::string> werteEinsetzen(std::string_view vorlage, std::string_view buchstaben,
                                          std::span<const Einsetzung> werte);

} // namespace kx
