#pragma once
// Bracket matching in term texts, for the typesetting converters.
#include <string>

namespace kx {

constexpr auto npos = std::string::npos;

// A character of a written number: a digit or a decimal point or comma.
inline bool zahlZeichen(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// A letter of the English alphabet, as names in terms are written.
inline bool buchstabe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Walking right from ab, "(" counts one up and ")" one down: the position of
// the ")" at which the count comes back to 0, or npos when there is none.
inline std::size_t schliessendeKlammer(const std::string& t, std::size_t ab)
{
    int n = 0;
    for (std::size_t i = ab; i < t.size(); ++i) {
        if (t[i] == '(') {
            ++n;
        } else if (t[i] == ')') {
            if (--n == 0)
                return i;
        }
    }
    return std::string::npos;
}

// Walking left from ab, ")" counts one up and "(" one down: the position of
// the "(" at which the count comes back to 0, or npos when there is none.
inline std::size_t oeffnendeKlammer(const std::string& t, std::size_t ab)
{
    int n = 0;
    for (std::size_t i = ab + 1; i-- > 0;) {
        if (t[i] == ')') {
            ++n;
        } else if (t[i] == '(') {
            if (--n == 0)
                return i;
        }
    }
    return std::string::npos;
}

// The end of the powers and indices that follow an operand ending before e:
// in x^2, (x-1)^2, e^(x+1) and b_10 the exponent or index belongs to the
// operand, since it binds more tightly than "/". An exponent or index is a
// bracket group, a number, pi or one letter; 2^3^2 raises twice. e itself
// when no "^" or "_" follows.
inline std::size_t potenzEnde(const std::string& t, std::size_t e)
{
    while (e + 1 < t.size() && (t[e] == '^' || t[e] == '_')) {
        const std::size_t h = e + 1;
        std::size_t n = h;
        if (t[h] == '(') {
            const std::size_t zu = schliessendeKlammer(t, h);
            if (zu == std::string::npos)
                return e;
            n = zu + 1;
        } else if (zahlZeichen(t[h])) {
            while (n < t.size() && zahlZeichen(t[n]))
                ++n;
        } else if (t.compare(h, 2, "PI") == 0 || t.compare(h, 2, "pi") == 0) {
            n = h + 2;
        } else if (buchstabe(t[h])) {
            n = h + 1;
        } else {
            return e;
        }
        e = n;
    }
    return e;
}

} // namespace kx
