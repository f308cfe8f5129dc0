#pragma once
// The words of the term language, in one table that the reader, the name
// rewrites, the TeX writer and the unknown-word message read, and the names
// users type for them or for functions the language lacks.
#include <span>
#include <string_view>

namespace kx {

// Which language knows a word: both, the real one only ("int") or the complex
// one only (the imaginary unit "i").
enum class Wortsprache : unsigned char { Beide, Reell, Komplex };

struct Termwort {
    std::string_view wort; // upper case, as the reader reads it
    char code;             // the reader's code letter; 0 for x, pi and i, which it reads otherwise
    Wortsprache sprache;
    std::string_view tex;  // how a TeX formula sets it; empty: its letters as they stand
    // A letter written directly after the word is its operand, never the
    // rest of a mistyped word: MOD stands between two operands ("7modn"),
    // and the normaliser writes "e^n" as EXPN.
    bool operandFolgt = false;
    bool gilt(bool komplex) const
    {
        return sprache == Wortsprache::Beide || (sprache == Wortsprache::Komplex) == komplex;
    }
    // A function word: one the reader turns into an operation.
    bool funktion() const { return code != 0; }
};

// Every word of both languages, in the order the reader turns them into
// codes: a word before any shorter word it contains ("SINH" before "SIN",
// "EXP" before "X").
std::span<const Termwort> termwoerter();

// The byte that stands in a prepared term for the user constant of slot 1
// to 10, and whether a byte is such a placeholder.
constexpr char konstantenPlatzhalter(int slot)
{
    return char(210 + slot);
}
constexpr bool istKonstantenPlatzhalter(unsigned char c)
{
    return c >= 211 && c <= 220;
}

// What a user may have meant by a word the language does not know: the
// name the function has elsewhere or in German or English ("sqrt": "sqr",
// "sign": "sgn", "lg": "ln(x)/ln(10)"), two where the name means either
// ("log": "ln" or "ln(x)/ln(10)"), or, with an empty meaning, a function of
// another meaning that the language lacks ("tanh", "arsinh"), for which no
// word is suggested.
struct Anderername {
    std::string_view name; // upper case
    std::string_view gemeint;
    std::string_view oder = {};
};
std::span<const Anderername> andereNamen();

// Whether the term language reads a character of a typed term that is no
// letter: a digit, an operator, a bracket, the decimal point or comma, a
// blank, the "=" of a left side, "·", "²" and "³".
bool zeichenGelesen(char16_t c);

// What a user may have meant by a character the language does not read
// ("×": "*", "÷" and ":": "/"); empty when the language has nothing like it.
std::string_view gemeintesZeichen(char16_t c);

// The variable a suggested term is written in for the unknown word that ends
// at nachWort in text: the first of the variables that stands alone in the
// bracket after the word ("lg(t)": t), else the first of the variables; 0
// when there are none. variablen are lower case.
char vorschlagsvariable(std::string_view text, size_t nachWort, std::string_view variablen);

} // namespace kx
