// The value a picture's line puts into its term, rounded as the pattern of
// the term's text rounds it: this is the text the evaluator reads.
#include "graph3d/Hoehenbilder.h"

#include "common/Zahlschrift.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kx {

double bildLinienwert(double v)
{
    if (!(std::fabs(v) >= 0.000001))
        return std::isnan(v) ? v : 0;
    if (!std::isfinite(v))
        return v;
    std::string t = formatMusterAscii(v, "####0.0#####");
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    double r = v;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), r, std::chars_format::fixed);
    return ec == std::errc() && p == t.data() + t.size() ? r : v;
}

} // namespace kx
