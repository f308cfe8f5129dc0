#include "algebra/Primfaktoren.h"

#include "algebra/Koeffiziententext.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "shell/Rueckfrage.h"

#include <cmath>
#include <cstdint>

namespace kx {

namespace {

// A factor: a whole number with every digit (the plain number text keeps
// only 15 of them, and a prime factor from 1E15 on would read as a rounded,
// even number); a typed number that is not whole, which stands for itself,
// in the plain number text. Either without the blank of a non-negative
// number.
QString ohneBlank(double v)
{
    if (v == std::floor(v) && std::abs(v) < kGroessteZerlegbareZahl)
        return ganzText(static_cast<std::int64_t>(v));
    return ergebnisText(Rechenwert::eingabe(v), Ergebnismuster::schlicht()).gezeigt.trimmed();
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

// The whole number an operand of the remainder stands for (halves to the
// even neighbour); nothing from 2^53 on, where a double no longer holds
// every whole number.
std::optional<std::int64_t> ganz(double v)
{
    const double r = std::nearbyint(v);
    if (!(std::abs(r) < kGroessteZerlegbareZahl))
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// The gcd of two operands by the remainder of whole numbers; the remainder
// has the sign of the dividend, so two negative operands give a negative
// gcd. Nothing when the smaller one is 0 once made whole.
std::optional<std::int64_t> ggTZwei(std::int64_t a, std::int64_t b)
{
    std::int64_t u = std::max(a, b);
    std::int64_t v = std::min(a, b);
    if (v == 0)
        return std::nullopt;
    for (;;) {
        const std::int64_t r = u % v;
        if (r == 0)
            return v;
        u = v;
        v = r;
    }
}

// The list with its zeros left out, or what keeps it from a result: an
// entry that rounds to 0, or one from 2^53 on.
Teilerergebnis liste(const std::vector<double>& zahlen, std::vector<double>& a)
{
    for (double z : zahlen) {
        if (z == 0)
            continue;
        if (!(std::abs(z) < kGroessteZerlegbareZahl))
            return {Teilerergebnis::ZahlZuGross};
        const std::optional<std::int64_t> g = ganz(z);
        if (!g)
            return {Teilerergebnis::ZahlZuGross};
        if (*g == 0)
            return {Teilerergebnis::NichtBerechenbar};
        a.push_back(z);
    }
    if (a.empty())
        return {Teilerergebnis::NichtBerechenbar};
    return {Teilerergebnis::Wert};
}

} // namespace

Primzerlegung primfaktorzerlegung(double n)
{
    const double a = std::abs(n);
    if (!(a < kGroessteZerlegbareZahl))
        return {englischeOberflaeche() ? QStringLiteral(" number too large") : QString::fromUtf8(" Zahl zu groß"),
                false};
    if (a == 0)
        return {ganzTextMitBlank(0) + QStringLiteral(" = ") + QStringLiteral(" 0 "), false};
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

Teilerergebnis ggT(const std::vector<double>& zahlen)
{
    std::vector<double> a;
    if (const Teilerergebnis l = liste(zahlen, a); l.art != Teilerergebnis::Wert)
        return l;
    // A list of one number is its own gcd, as typed.
    if (a.size() == 1)
        return {Teilerergebnis::Wert, Rechenwert::eingabe(a.front())};
    while (a.size() > 1) {
        const std::optional<std::int64_t> g = ggTZwei(*ganz(a[a.size() - 1]), *ganz(a[a.size() - 2]));
        if (!g)
            return {Teilerergebnis::NichtBerechenbar};
        a.pop_back();
        a.back() = double(*g);
    }
    return {Teilerergebnis::Wert, Rechenwert::exakt(a.front())};
}

Teilerergebnis kgV(const std::vector<double>& zahlen)
{
    std::vector<double> a;
    if (const Teilerergebnis l = liste(zahlen, a); l.art != Teilerergebnis::Wert)
        return l;
    // The lcm so far, folded from the end of the list.
    Rechenwert k = Rechenwert::eingabe(a.back());
    a.pop_back();
    while (!a.empty()) {
        const double x = a.back();
        const double y = k.mitte();
        a.pop_back();
        const std::optional<std::int64_t> gx = ganz(x), gy = ganz(y);
        if (!gx || !gy)
            return {Teilerergebnis::ErgebnisZuGross};
        const std::optional<std::int64_t> g = ggTZwei(*gy, *gx);
        if (!g)
            return {Teilerergebnis::NichtBerechenbar};
        if (x == double(*gx) && y == double(*gy)) {
            // Whole operands: x / gcd is whole, and the product is taken in
            // whole numbers, so every digit below 2^53 is exact.
            std::int64_t p = 0;
            if (__builtin_mul_overflow(*gx / *g, *gy, &p))
                return {Teilerergebnis::ErgebnisZuGross};
            k = Rechenwert::exakt(double(p));
        } else {
            k = Rechenwert::eingabe(x) * k / Rechenwert::exakt(double(*g));
        }
        if (!(std::abs(k.mitte()) < kGroessteZerlegbareZahl))
            return {Teilerergebnis::ErgebnisZuGross};
    }
    return {Teilerergebnis::Wert, k};
}

QString teilerText(const Rechenwert& v)
{
    const double w = v.gerundet();
    if (w == std::floor(w) && std::abs(w) < kGroessteZerlegbareZahl)
        return ganzTextMitBlank(static_cast<std::int64_t>(w));
    return ergebnisText(v, Ergebnismuster::schlicht()).gezeigt;
}

} // namespace kx
