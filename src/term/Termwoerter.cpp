#include "term/Termwoerter.h"

namespace kx {

namespace {

using enum Wortsprache;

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
    return woerter;
}

std::span<const Anderername> andereNamen()
{
    return namen;
}

} // namespace kx
