#include "algebra/Primfaktoren.h"

#include "common/Zahlformat.h"

#include <cmath>
#include <cstdint>

namespace kx {

namespace {

QString text(double v)
{
    return QString::fromStdString(zahlText(v));
}

// A factor: a whole number with all its digits (the plain text form keeps
// only 15 of them, and a prime factor from 1E15 on would read as a rounded,
// even number); any other number in the plain text form without its blank.
QString ohneBlank(double v)
{
    if (v == std::floor(v) && std::abs(v) < kGroessteZerlegbareZahl)
        return QString::number(static_cast<std::int64_t>(v));
    QString t = text(v);
    if (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    return t;
}

// The smallest i from erster up to grenze that divides m; 0 when none does.
// A whole m is divided exactly; another is taken as divided when m / i
// comes out whole up to 1e-8.
double teiler(double m, double erster, double grenze)
{
    if (m == std::floor(m)) {
        const auto mm = static_cast<std::uint64_t>(m);
        const auto g = static_cast<std::uint64_t>(grenze);
        for (auto i = static_cast<std::uint64_t>(erster); i <= g; ++i)
            if (mm % i == 0)
                return double(i);
        return 0;
    }
    for (double i = erster; i <= grenze; ++i)
        if (std::floor(m / i + 1e-8) == m / i)
            return i;
    return 0;
}

constexpr double kKleinste32 = -2147483648.0;
constexpr double kGroesste32 = 2147483647.0;

// The whole number an operand of the remainder stands for; nothing outside
// the signed 32-bit range.
std::optional<std::int64_t> ganz(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= kKleinste32 && r <= kGroesste32))
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// The gcd of two numbers by the remainder of whole numbers.
std::optional<double> ggTZwei(double a, double b)
{
    double u = std::max(a, b);
    double v = std::min(a, b);
    for (;;) {
        const std::optional<std::int64_t> uu = ganz(u);
        const std::optional<std::int64_t> vv = ganz(v);
        if (!uu || !vv || *vv == 0)
            return std::nullopt;
        const std::int64_t r = *uu % *vv;
        if (r == 0)
            return v;
        u = v;
        v = double(r);
    }
}

// The list with its zeros left out; nothing when an entry rounds to 0 or
// lies outside the signed 32-bit range.
std::optional<std::vector<double>> liste(const std::vector<double>& zahlen)
{
    std::vector<double> a;
    for (double z : zahlen) {
        if (z == 0)
            continue;
        const std::optional<std::int64_t> g = ganz(z);
        if (!g || *g == 0)
            return std::nullopt;
        a.push_back(z);
    }
    if (a.empty())
        return std::nullopt;
    return a;
}

} // namespace

Primzerlegung primfaktorzerlegung(double n)
{
    const double a = std::abs(n);
    if (!(a < kGroessteZerlegbareZahl))
        return {QString::fromUtf8(" Zahl zu groß"), false};
    if (a == 0)
        return {text(a) + QStringLiteral(" = ") + QStringLiteral(" 0 "), false};
    // The number with all its digits, as its factors are written.
    QString zeile = QLatin1Char(' ') + ohneBlank(a) + QStringLiteral(" = ");
    double m = a;
    double erster = 2;
    for (;;) {
        if (m == 2) {
            if (m < a)
                zeile += QLatin1Char('*');
            zeile += QLatin1Char('2');
            return {zeile.replace(QLatin1Char('*'), QChar(0xB7)), false};
        }
        if (m < a)
            zeile += QLatin1Char('*');
        const double i = teiler(m, erster, std::sqrt(m) + 1);
        if (i == 0) {
            zeile += ohneBlank(m);
            return {zeile.replace(QLatin1Char('*'), QChar(0xB7)), true};
        }
        zeile += ohneBlank(i);
        m /= i;
        erster = i;
    }
}

std::optional<double> ggT(const std::vector<double>& zahlen)
{
    std::optional<std::vector<double>> a = liste(zahlen);
    if (!a)
        return std::nullopt;
    while (a->size() > 1) {
        const std::optional<double> g = ggTZwei((*a)[a->size() - 1], (*a)[a->size() - 2]);
        if (!g)
            return std::nullopt;
        a->pop_back();
        a->back() = *g;
    }
    return a->front();
}

std::optional<double> kgV(const std::vector<double>& zahlen)
{
    std::optional<std::vector<double>> a = liste(zahlen);
    if (!a)
        return std::nullopt;
    while (a->size() > 1) {
        const double x = (*a)[a->size() - 2];
        const double y = (*a)[a->size() - 1];
        const std::optional<double> g = ggTZwei(y, x);
        if (!g)
            return std::nullopt;
        const double k = x * y / *g;
        if (!ganz(k))
            return std::nullopt;
        a->pop_back();
        a->back() = k;
    }
    if (!(a->front() >= kKleinste32 && a->front() <= kGroesste32))
        return std::nullopt;
    return a->front();
}

} // namespace kx
