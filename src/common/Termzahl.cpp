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

// A mantissa times a power of ten, as the text writes it and as the
// evaluator computes it from that text.
struct Kandidat {
    std::string text;
    double wert;
};

Kandidat malZehnHoch(const std::string& mantisse, double m, int e)
{
    return {mantisse + "*10^" + std::to_string(e), m * zehnHoch(e)};
}

// The shortest text of a mantissa (0.01 to 10^4) in plain decimals, which
// the evaluator's reader of literals reads back to it.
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

// From 10^21 up the plain decimal would be 22 digits and more, of which
// only the first 17 at most carry the value.
constexpr double kAbZehnerpotenz = 1e21;

// The magnitude of a finite a > 0.
std::string betrag(double a)
{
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
    std::string ziffern;
    for (const char c : mantisse)
        if (c != '.')
            ziffern += c;
    const int n = int(ziffern.size());
    // The shortest digits in plain decimals, one literal: zeros after them
    // up to the point, or between the point and them.
    const auto dezimal = [&] {
        if (e >= n - 1)
            return ziffern + std::string(size_t(e - n + 1), '0');
        if (e >= 0)
            return ziffern.substr(0, size_t(e + 1)) + '.' + ziffern.substr(size_t(e + 1));
        return "0." + std::string(size_t(-e - 1), '0') + ziffern;
    };
    if (a < kAbZehnerpotenz)
        return dezimal();
    // The shortest digits with the power of ten of their exponent.
    if (const Kandidat k = malZehnHoch(mantisse, lesen(mantisse), e); k.wert == a)
        return k.text;
    // The digits as an integer below 2^53 times an exact power of ten (up
    // to 10^22): the evaluator rounds once, as the reader of the value did.
    const int k = e - n + 1;
    std::uint64_t d = 0;
    std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), d);
    if (d < (std::uint64_t(1) << 53) && k <= 22)
        if (const Kandidat g = malZehnHoch(ziffern, double(d), k); g.wert == a)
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
            for (const double kandidat : {hoch, tief}) {
                const std::string t = festKuerzest(kandidat);
                if (const Kandidat c = malZehnHoch(t, lesen(t), e - skala); c.wert == a)
                    return c.text;
            }
        }
    }
    // The plain decimal always reads back.
    return dezimal();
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
