#pragma once
// The texts of the input bar that its "f(x)" refuses, with the start of the
// refusal in German and English (a suggestion may follow): every window that
// reads the input bar refuses them in the same words.
#include <array>

namespace kxtest {

struct Leistenablehnung {
    const char* leiste;
    const char* de;
    const char* en;
};

inline constexpr std::array<Leistenablehnung, 5> leistenablehnungen{{
    {" y = 2 1/2x",
     "Der Term \u201E2 1/2x\u201C kann nicht ausgewertet werden: Das Leerzeichen in der Zahl \u201E2 1/2\u201C "
     "trennt keine Tausender.",
     "The term \"2 1/2x\" cannot be evaluated: the blank in the number \"2 1/2\" does not separate thousands."},
    {" y = x^2-2 1/4",
     "Der Term \u201Ex^2-2 1/4\u201C kann nicht ausgewertet werden: Das Leerzeichen in der Zahl \u201E2 1/4\u201C "
     "trennt keine Tausender.",
     "The term \"x^2-2 1/4\" cannot be evaluated: the blank in the number \"2 1/4\" does not separate "
     "thousands."},
    {" y = 3 4x",
     "Der Term \u201E3 4x\u201C kann nicht ausgewertet werden: Das Leerzeichen in der Zahl \u201E3 4\u201C "
     "trennt keine Tausender.",
     "The term \"3 4x\" cannot be evaluated: the blank in the number \"3 4\" does not separate thousands."},
    {" y = x sin(x)",
     "Der Term \u201Ex sin(x)\u201C kann nicht ausgewertet werden: Zwischen \u201Ex\u201C und \u201Esin\u201C "
     "fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201Ex*sin(x)\u201C.",
     "The term \"x sin(x)\" cannot be evaluated: between \"x\" and \"sin\" an operator is missing, e.g. "
     "\"*\": \"x*sin(x)\"."},
    // The bar's " y = " with an equation typed after it: the second "=" is
    // named, quoting the bar as typed, not the word before it.
    {" y = y = 3x - 1",
     "Die Eingabezeile \u201E y = y = 3x - 1\u201C enth\u00E4lt \u201E=\u201C zweimal. Nach dem ersten "
     "\u201E=\u201C darf nur der Term stehen.",
     "The input line \" y = y = 3x - 1\" contains \"=\" twice. Only the term may follow the first \"=\"."},
}};

} // namespace kxtest
