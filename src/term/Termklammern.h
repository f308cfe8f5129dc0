#pragma once
// Bracket matching in term texts, for the typesetting converters.
#include <string>

namespace kx {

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

} // namespace kx
