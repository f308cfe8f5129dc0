#include "algebra/Restklassenzerlegung.h"

#include "algebra/Koeffiziententext.h"
#include "common/Zahlformat.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "shell/Rueckfrage.h"

#include <chrono>
#include <cmath>
#include <numeric>

namespace kx {

long long Restklassen::divmod(long long z1, long long z2) const
{
    if (z1 == 0 || m < 1 || z1 <= -m || z1 >= m)
        return 0;
    // For i > 0, (z2 * i) mod m takes the sign of z2: with a = |z2 mod m| it
    // is a * i mod m, negated when z2 is negative.
    long long a = z2 % m, b = z1;
    if (a < 0) {
        a = -a;
        b = -b;
    }
    if (b <= 0)
        return 0;
    if (a == 1)
        return b; // the one solution in 1..m-1; m itself gives 0
    // a * s = g (mod m), g = gcd(a, m).
    long long r0 = m, r1 = a, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const long long q = r0 / r1;
        const long long r = r0 - q * r1;
        r0 = r1;
        r1 = r;
        const long long s = s0 - q * s1;
        s0 = s1;
        s1 = s;
    }
    const long long g = r0;
    if (b % g != 0)
        return 0;
    // The solutions are i0 + k * (m / g); b is not 0 modulo m, so i0 is not 0
    // and the largest of them up to m is the one with k = g - 1.
    const long long schritt = m / g;
    long long s = s0 % schritt;
    if (s < 0)
        s += schritt;
    const long long i0 = ((b / g) % schritt) * s % schritt;
    return i0 + (g - 1) * schritt;
}

long long restklasseVon(double c, long long m)
{
    const double md = double(m);
    const double a = std::fabs(c);
    // A whole coefficient by the exact remainder: from about 1E13 on, the
    // rounding of a / m would move the residue by one.
    const double r = a == std::floor(a) ? std::fmod(a, md) : md * (a / md - std::floor(a / md + 0.001));
    double v = std::floor(r + 0.001);
    if (c < 0)
        v = -v;
    // r lies within a thousandth of m outside 0..m, so one or two steps do.
    while (v < 0)
        v += md;
    while (v >= md)
        v -= md;
    return (long long)v;
}

double restklassenKandidaten(long long m, int n)
{
    double summe = 0, potenz = 1;
    for (int d = 1; d <= n / 2; ++d) {
        potenz *= double(m);
        summe += potenz;
    }
    return summe;
}

QString restklassenUngueltigText()
{
    return englischeOberflaeche() ? QStringLiteral(" invalid input") : QString::fromUtf8(" Eingabe ung\u00fcltig");
}

namespace {

QString zahl(long long v)
{
    return ganzTextMitBlank(v);
}

// "c0x^n+c1x^(n-1)+...+cn" with the plain number texts (their blanks kept);
// degree 0 gives "c0x^0".
QString polynomText(const Restklassenpolynom& p, int n)
{
    QString s;
    for (int k = 0; k <= n; ++k) {
        if (k > 0)
            s += QLatin1Char('+');
        s += zahl(p[size_t(k)]);
        if (k < n || n == 0)
            s += QStringLiteral("x^") + zahl(n - k);
    }
    return s;
}

QString ohneBlanks(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

} // namespace

Zerlegungslauf restklassenZerlegen(const std::array<double, 10>& roh, int n, double m, const Zerlegungsmelder& melder)
{
    Zerlegungslauf lauf;
    const auto aus = [&melder](const QString& t) {
        if (melder.ausgabe)
            melder.ausgabe(t);
    };
    const auto ablehnen = [&](Zerlegungslauf::Ende ende, const QString& text) {
        lauf.ende = ende;
        aus(text + QLatin1Char('\n'));
        return lauf;
    };

    if (!(m >= double(restklassenModulMin) && m <= double(restklassenModulMax)) || m != std::floor(m)
        || n < 0 || n > restklassenGradMax)
        return ablehnen(Zerlegungslauf::Ende::ungueltig, restklassenUngueltigText());
    for (int k = 0; k <= n; ++k)
        if (!std::isfinite(roh[size_t(k)]))
            return ablehnen(Zerlegungslauf::Ende::ungueltig, restklassenUngueltigText());
    const Restklassen rk{(long long)m};
    Restklassenpolynom p{};
    for (int k = 0; k <= n; ++k)
        p[size_t(k)] = restklasseVon(roh[size_t(k)], rk.m);
    // Made monic by dividing by the leading coefficient: without an inverse
    // modulo m (0, or a common divisor with m) the division gives a
    // polynomial that is no multiple of the typed one, and its factors would
    // be shown as the typed polynomial's.
    if (std::gcd(p[0], rk.m) != 1)
        return ablehnen(Zerlegungslauf::Ende::ungueltig, restklassenUngueltigText());
    if (zuVieleSchritte(1, restklassenKandidaten(rk.m, n), 1))
        return ablehnen(Zerlegungslauf::Ende::zuVieleSchritte,
                        zuVieleSchritteText(Schrittmass::Restklassen, QStringLiteral("m"), schrittGrenze));

    // Monic: every coefficient divided by the leading one.
    const long long a = p[0];
    for (int k = 0; k <= n; ++k)
        if (p[size_t(k)] > 0)
            p[size_t(k)] = rk.divmod(p[size_t(k)], a);
    aus(QStringLiteral("mod") + zahl(rk.m) + QStringLiteral(": ") + ohneBlanks(polynomText(p, n))
        + QLatin1Char('\n'));

    using Uhr = std::chrono::steady_clock;
    const auto abstand = std::chrono::milliseconds(melder.abstandMs);
    auto naechsterDurchlass = Uhr::now() + abstand;
    unsigned zaehler = 0;

    Restklassenpolynom& g = lauf.g;
    Restklassenpolynom w{}, t{};
    bool gefunden = false;
    bool pIstFaktor = false;
    for (int d = 1; d <= n / 2 && !pIstFaktor; ++d) {
        lauf.d = d;
        g.fill(0);
        g[0] = 1;
        for (;;) {
            if (melder.durchlassen && (++zaehler & 15u) == 0 && Uhr::now() >= naechsterDurchlass) {
                if (!melder.durchlassen(g, d)) {
                    lauf.ende = Zerlegungslauf::Ende::abgebrochen;
                    aus(QStringLiteral("\n"));
                    return lauf;
                }
                naechsterDurchlass = Uhr::now() + abstand;
            }
            ++lauf.kandidaten;

            // P divided by g: the window w slides over P, t takes the quotient.
            for (int j = 0; j <= d; ++j)
                w[size_t(j)] = p[size_t(j)];
            for (int q = 0; q <= n - d; ++q) {
                const long long tq = rk.divmod(w[0], g[0]);
                t[size_t(q)] = tq;
                for (int j = 0; j <= d; ++j)
                    w[size_t(j)] = rk.submod(w[size_t(j)], rk.malmod(g[size_t(j)], tq));
                for (int j = 0; j < d; ++j)
                    w[size_t(j)] = w[size_t(j + 1)];
                w[size_t(d)] = q + d + 1 <= n ? p[size_t(q + d + 1)] : 0;
            }
            long long rest = 0;
            for (int j = 0; j <= d; ++j)
                rest += w[size_t(j)];

            if (rest == 0) {
                if (d == n) {
                    pIstFaktor = true;
                    break;
                }
                aus(QStringLiteral("(") + ohneBlanks(polynomText(g, d)) + QStringLiteral(")"));
                p.fill(0);
                for (int k = 0; k <= n - d; ++k)
                    p[size_t(k)] = t[size_t(k)];
                n -= d;
                gefunden = true;
                continue; // the same candidate again, for a repeated factor
            }

            // The next candidate: a counter over g[1..d] in base m, g[d] fastest.
            int j = d;
            while (j > 0 && g[size_t(j)] == rk.m - 1)
                g[size_t(j--)] = 0;
            if (j == 0)
                break;
            ++g[size_t(j)];
        }
    }

    if (gefunden)
        aus(QStringLiteral("(") + polynomText(p, n) + QStringLiteral(")\n"));
    else
        aus((englischeOberflaeche() ? QStringLiteral(" not reducible in Z/(") : QStringLiteral(" nicht zerlegbar in Z/("))
            + zahl(rk.m) + QStringLiteral(")\n"));
    return lauf;
}

} // namespace kx
