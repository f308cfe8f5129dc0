#include "common/Termzahl.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace kx {

namespace {

// A power of ten as the evaluator computes "10^k": its integer powers 2 to 4
// are products, the others std::pow; for a power of ten both are the same
// double.
double zehnHoch(int k) { return std::pow(10.0, k); }

// The largest power of ten the evaluator can divide by at once.
constexpr int kGroessteZehnerpotenz = 300;

// A mantissa times or over a power of ten, as the text writes it and as the
// evaluator computes it from that text.
struct Kandidat {
    std::string text;
    double wert;
};

Kandidat mitZehnerpotenz(std::string mantisse, double m, int e)
{
    if (e == 0)
        return {std::move(mantisse), m};
    if (e > 0)
        return {mantisse + "*10^" + std::to_string(e), m * zehnHoch(e)};
    if (-e <= 308)
        return {mantisse + "/10^" + std::to_string(-e), m / zehnHoch(-e)};
    // Beyond 10^308 the power itself would overflow: two divisions.
    const int rest = -e - kGroessteZehnerpotenz;
    return {mantisse + "/10^" + std::to_string(kGroessteZehnerpotenz) + "/10^" + std::to_string(rest),
            m / zehnHoch(kGroessteZehnerpotenz) / zehnHoch(rest)};
}

// The shortest text of a positive double in plain decimals, which the
// evaluator's reader of literals reads back to it.
std::string festKuerzest(double a)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

double lesen(std::string_view text)
{
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The magnitude of a finite a > 0.
std::string betrag(double a)
{
    if (a >= 1e-4 && a < 1e15)
        return festKuerzest(a);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const std::string_view s(buf, size_t(r.ptr - buf));
    const size_t ePos = s.find('e');
    const std::string mantisse(s.substr(0, ePos));
    int e = 0;
    {
        std::string_view ex = s.substr(ePos + 1);
        if (!ex.empty() && ex.front() == '+')
            ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), e);
    }
    // The shortest digits with the power of ten of their exponent.
    if (const Kandidat k = mitZehnerpotenz(mantisse, lesen(mantisse), e); k.wert == a)
        return k.text;
    // The digits as an integer below 2^53 over an exact power of ten (up
    // to 10^22): the evaluator rounds once, as the reader of the value did.
    std::string ziffern;
    for (const char c : mantisse)
        if (c != '.')
            ziffern += c;
    const int k = e - int(ziffern.size()) + 1;
    std::uint64_t d = 0;
    std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), d);
    if (d < (std::uint64_t(1) << 53) && k >= -22 && k <= 22)
        if (const Kandidat g = mitZehnerpotenz(ziffern, double(d), k); g.wert == a)
            return g.text;
    // The mantissa scaled by a few powers of ten ("10*10^22" for 1E23), then
    // its nearest neighbours, until the power rounds one onto a.
    for (int schritt = 0; schritt < 4; ++schritt) {
        for (const int skala : {0, 1, -1, 2, -2, 3}) {
            const double m = lesen(mantisse + "e" + std::to_string(skala));
            double hoch = m, tief = m;
            for (int i = 0; i < schritt; ++i) {
                hoch = std::nextafter(hoch, HUGE_VAL);
                tief = std::nextafter(tief, -HUGE_VAL);
            }
            for (const double n : {hoch, tief}) {
                const std::string t = festKuerzest(n);
                if (const Kandidat c = mitZehnerpotenz(t, lesen(t), e - skala); c.wert == a)
                    return c.text;
            }
        }
    }
    // Every digit in plain decimals always reads back.
    return festKuerzest(a);
}

bool zusammengesetzt(const std::string& b) { return b.find_first_of("*/") != std::string::npos; }

} // namespace

std::optional<std::string> termzahl(double v, Termstelle stelle)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const bool minus = v < 0;
    const std::string b = v == 0 ? std::string("0") : betrag(std::fabs(v));
    const std::string geklammert = zusammengesetzt(b) ? '(' + b + ')' : b;
    switch (stelle) {
    case Termstelle::Allein:
        return (minus ? "-" : "") + b;
    case Termstelle::Summand:
        return (minus ? "-" : "+") + b;
    case Termstelle::Faktor:
    case Termstelle::Basis:
        return minus ? "(-" + b + ')' : geklammert;
    case Termstelle::Vorfaktor:
        return (minus ? "-" : "") + geklammert;
    case Termstelle::Summandvorfaktor:
        return (minus ? "-" : "+") + geklammert;
    }
    return std::nullopt;
}

} // namespace kx
