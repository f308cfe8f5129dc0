/*
 * Holds the table of the term language's words, the table of other names users type for them or
 * for functions the language lacks, and small lookups on typed characters. The word table is kept
 * in the order the reader scans it, so a longer word comes before any shorter word it contains.
 * termwoerter and andereNamen hand out spans over these static arrays. vorschlagsvariable chooses
 * the variable a suggested replacement term is written in.
 */
#include "term/Termwoerter.h"

#include <algorithm>

namespace kx {

namespace {

using enum Wortsprache;

// Order matters: EXP before X, SINH before SIN and ARCSIN before SIN, so a scan that takes the
// first match finds the longer word; EXP and MOD let a letter follow as their operand.
constexpr Termwort woerter[] = {
    {"EXP", 'M', Beide, "", true},
    {"X", 0, Beide, ""},
    {"MOD", 'D', Beide, "", true},
    {"SINH", 'V', Beide, "\\sinh "},
    {"COSH", 'U', Beide, "\\cosh "},
    {"ARCSIN", 'J', Beide, "\\arcsin "},
    {"SIN", 'S', Beide, "\\sin "},
    {"ARCCOS", 'Q', Beide, "\\arccos "},
    {"COS", 'C', Beide, "\\cos "},
    {"SQR", 'W', Beide, ""},
    {"ARCTAN", 'G', Beide, "\\arctan "},
    {"TAN", 'T', Beide, "\\tan "},
    {"ARCCOT", 'R', Beide, ""},
    {"COT", 'F', Beide, "\\cot "},
    {"INT", 'I', Reell, ""},
    {"ABS", 'A', Beide, ""},
    {"LN", 'L', Beide, "\\ln "},
    {"SGN", 'Z', Beide, ""},
    {"PI", 0, Beide, " \\pi "},
    {"I", 0, Komplex, ""},
};

// An entry with an empty meaning suggests nothing; LOG alone carries a second meaning in oder.
constexpr Anderername namen[] = {
    {"SQRT", "sqr"},
    {"WURZEL", "sqr"},
    {"ROOT", "sqr"},
    {"SINUS", "sin"},
    {"SINE", "sin"},
    {"SEN", "sin"},
    {"KOSINUS", "cos"},
    {"COSINUS", "cos"},
    {"COSINE", "cos"},
    {"TANGENS", "tan"},
    {"TANGENT", "tan"},
    {"KOTANGENS", "cot"},
    {"COTANGENS", "cot"},
    {"COTANGENT", "cot"},
    {"BETRAG", "abs"},
    {"LOG", "ln", "ln(x)/ln(10)"},
    {"LOG10", "ln(x)/ln(10)"},
    {"LG", "ln(x)/ln(10)"},
    {"LOG2", "ln(x)/ln(2)"},
    {"LD", "ln(x)/ln(2)"},
    {"LB", "ln(x)/ln(2)"},
    {"ASIN", "arcsin"},
    {"ACOS", "arccos"},
    {"ATAN", "arctan"},
    {"ACOT", "arccot"},
    {"SIGNUM", "sgn"},
    {"SIGN", "sgn"},
    {"E", "exp"},
    // Functions the language lacks: a word near them means another thing.
    {"TANH", ""},
    {"COTH", ""},
    {"SECH", ""},
    {"CSCH", ""},
    {"ARSINH", ""},
    {"ARCOSH", ""},
    {"ARTANH", ""},
    {"ARCOTH", ""},
    {"ARCSINH", ""},
    {"ARCCOSH", ""},
    {"ARCTANH", ""},
    {"ARCCOTH", ""},
    {"ASINH", ""},
    {"ACOSH", ""},
    {"ATANH", ""},
    {"ACOTH", ""},
    {"SEC", ""},
    {"CSC", ""},
    {"COSEC", ""},
    {"MIN", ""},
    {"MAX", ""},
};

} // namespace

std::span<const Termwort> termwoerter()
{
    // The span views the static array, which lives for the whole program.
    return woerter;
}

std::span<const Anderername> andereNamen()
{
    return namen;
}

bool zeichenGelesen(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return true;
    // Digits are tested first; every other accepted character is found in this one list.
    return std::u16string_view(u" .,+-*/^()[]=\u00B7\u00B2\u00B3").find(c) != std::u16string_view::npos;
}

std::string_view gemeintesZeichen(char16_t c)
{
    switch (c) {
    case u'\u00D7':
        return "*";
    case u'\u00F7':
    case u':':
        return "/";
    case u'\u03C0': // the Greek small letter pi
        return "pi";
    case u'\u221A': // the root sign
        return "sqr";
    case u'\u2013': // the en dash
    case u'\u2212': // the minus sign
        return "-";
    default:
        // An empty view tells the caller there is nothing to suggest.
        return {};
    }
}

char vorschlagsvariable(std::string_view text, size_t nachWort, std::string_view variablen)
{
    // Clamped so a position past the end reads nothing beyond the text.
    size_t p = std::min(nachWort, text.size());
    // Skips digits and blanks after the word, so "log2 (t)" still reaches its bracket.
    while (p < text.size() && ((text[p] >= '0' && text[p] <= '9') || text[p] == ' '))
        ++p;
    // Needs exactly one character between the brackets: for "lg(t)" with nachWort 2, p stays 2,
    // text[2] is "(" and text[4] is ")".
    if (p + 2 < text.size() && text[p] == '(' && text[p + 2] == ')') {
        // Upper case is folded, since variablen holds lower case only.
        const char v = char(text[p + 1] >= 'A' && text[p + 1] <= 'Z' ? text[p + 1] - 'A' + 'a' : text[p + 1]);
        if (variablen.find(v) != std::string_view::npos)
            return v;
    }
    return variablen.empty() ? 0 : variablen[0];
}

} // namespace kx
