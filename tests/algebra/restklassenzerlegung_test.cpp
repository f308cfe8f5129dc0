// Factorising modulo m: the residue arithmetic against its definition, the
// result lines of the search, its refusals, and its stop.
#include "algebra/Restklassenzerlegung.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace kx;

namespace {

// The definition: the largest i in 1..m with (z2 * i) mod m = z1, 0 for z1 = 0.
long long divmodNachDefinition(long long z1, long long z2, long long m)
{
    if (z1 == 0)
        return 0;
    long long bester = 0;
    for (long long i = 1; i <= m; ++i)
        if ((z2 * i) % m == z1)
            bester = i;
    return bester;
}

TEST(Restklassen, DivmodWieDefiniertFuerJedenModul)
{
    for (long long m = 1; m <= 40; ++m) {
        const Restklassen rk{m};
        for (long long z1 = -m; z1 <= m; ++z1)
            for (long long z2 = -m; z2 <= m; ++z2)
                ASSERT_EQ(rk.divmod(z1, z2), divmodNachDefinition(z1, z2, m)) << z1 << " " << z2 << " mod " << m;
    }
}

TEST(Restklassen, DivmodBeiGrossenModuln)
{
    // The largest prime the window takes, and an even modulus next to it.
    const Restklassen p{2147483647};
    EXPECT_EQ(p.divmod(1, 2), 1073741824);
    EXPECT_EQ(p.divmod(5, 5), 1);
    const long long i = p.divmod(123456789, 987654321);
    EXPECT_EQ(p.malmod(987654321, i), 123456789);
    const Restklassen g{2147483646};
    // 2i = 2: i = 1 or 1 + m/2, the larger one counts.
    EXPECT_EQ(g.divmod(2, 2), 1073741824);
    EXPECT_EQ(g.divmod(1, 2), 0);
}

TEST(Restklassen, SubmodUndMalmod)
{
    const Restklassen rk{7};
    EXPECT_EQ(rk.submod(2, 5), 4);
    EXPECT_EQ(rk.submod(5, 2), 3);
    EXPECT_EQ(rk.submod(3, 3), 0);
    EXPECT_EQ(rk.malmod(6, 6), 1);
    const Restklassen gross{2147483647};
    EXPECT_EQ(gross.malmod(2147483646, 2147483646), 1); // (-1)(-1), beyond 32 bits on the way
}

TEST(Restklassen, KoeffizientAlsRestklasse)
{
    struct Fall {
        double c;
        long long m, erwartet;
    };
    for (const Fall& f : std::vector<Fall>{{-3, 7, 4}, {10, 7, 3}, {7, 7, 0}, {-7, 7, 0}, {2.5, 7, 2},
                                           {-14.2, 7, 0}, {1e6 + 1, 2, 1}, {-1, 2147483647, 2147483646},
                                           // Whole coefficients from about 1E13 on keep their exact residue.
                                           {778446643620922, 7, 3}, {-778446643620922, 7, 4},
                                           {877774645801907, 97, 95}, {6.995, 7, 6}, {999.5, 1000, 999}})
        EXPECT_EQ(restklasseVon(f.c, f.m), f.erwartet) << f.c << " mod " << f.m;
}

struct Lauf {
    QString text;
    Zerlegungslauf ergebnis;
};

constexpr int kGradDerListe = -1000;

// The degree is the length of the list less one unless given.
Lauf zerlegen(std::vector<double> koeffizienten, double m, int n = kGradDerListe, Zerlegungsmelder melder = {})
{
    std::array<double, 10> roh{};
    for (size_t k = 0; k < koeffizienten.size(); ++k)
        roh[k] = koeffizienten[k];
    Lauf l;
    melder.ausgabe = [&l](const QString& t) { l.text += t; };
    l.ergebnis = restklassenZerlegen(roh, n == kGradDerListe ? int(koeffizienten.size()) - 1 : n, m, melder);
    return l;
}

TEST(Restklassenzerlegung, Ergebniszeilen)
{
    struct Fall {
        std::vector<double> c;
        double m;
        const char* text;
        long long kandidaten;
    };
    const std::vector<Fall> faelle = {
        {{1, 3, 2}, 7, "mod 7: 1x^2+3x^1+2\n(1x^1+1)( 1x^ 1+ 2)\n", 4},
        {{1, 0, 1}, 7, "mod 7: 1x^2+0x^1+1\n nicht zerlegbar in Z/( 7)\n", 7},
        {{1, 0, 1}, 2, "mod 2: 1x^2+0x^1+1\n(1x^1+1)( 1x^ 1+ 1)\n", 3},
        {{1, 1, 1}, 2, "mod 2: 1x^2+1x^1+1\n nicht zerlegbar in Z/( 2)\n", 2},
        // Made monic first; -3 becomes 4.
        {{2, 0, 4}, 7, "mod 7: 1x^2+0x^1+2\n nicht zerlegbar in Z/( 7)\n", 7},
        {{1, -3, 2}, 7, "mod 7: 1x^2+4x^1+2\n(1x^1+5)( 1x^ 1+ 6)\n", 8},
        // A factor found twice over, then the rest.
        {{1, 3, 3, 1}, 5, "mod 5: 1x^3+3x^2+3x^1+1\n(1x^1+1)(1x^1+1)( 1x^ 1+ 1)\n", 4},
        // Two irreducible quadratics: no root, then x^2+1 and the rest.
        {{1, 1, 0, 1, 2}, 3, "mod 3: 1x^4+1x^3+0x^2+1x^1+2\n(1x^2+0x^1+1)( 1x^ 2+ 1x^ 1+ 2)\n", 3 + 7},
        {{1, 0, 0, 1, 1}, 2, "mod 2: 1x^4+0x^3+0x^2+1x^1+1\n nicht zerlegbar in Z/( 2)\n", 2 + 4},
        // Degrees 0 and 1 have no candidates.
        {{5}, 7, "mod 7: 1x^0\n nicht zerlegbar in Z/( 7)\n", 0},
        {{2, 3}, 7, "mod 7: 1x^1+5\n nicht zerlegbar in Z/( 7)\n", 0},
        // A modulus that is no prime, with a leading coefficient that has an
        // inverse modulo 4.
        {{3, 0, 3}, 4, "mod 4: 1x^2+0x^1+1\n nicht zerlegbar in Z/( 4)\n", 4},
    };
    for (const Fall& f : faelle) {
        const Lauf l = zerlegen(f.c, f.m);
        EXPECT_EQ(l.text, QString::fromLatin1(f.text));
        EXPECT_EQ(l.ergebnis.ende, Zerlegungslauf::Ende::fertig);
        EXPECT_EQ(l.ergebnis.kandidaten, f.kandidaten) << f.text;
    }
}

TEST(Restklassenzerlegung, Ablehnungen)
{
    const QString ungueltig = QString::fromUtf8(" Eingabe ung\u00fcltig\n");
    struct Fall {
        std::vector<double> c;
        double m;
        int n;
    };
    for (const Fall& f : std::vector<Fall>{{{1, 0, 1}, 0, 2},
                                           {{1, 0, 1}, 1, 2},
                                           {{1, 0, 1}, -7, 2},
                                           {{1, 0, 1}, 3000000000.0, 2},
                                           {{1, 0, 1}, 2147483648.0, 2},
                                           {{1, 0, 1}, 7.5, 2},
                                           {{7, 3, 1}, 7, 2},   // leading coefficient 0 modulo 7
                                           {{0, 3, 1}, 7, 2},
                                           // no inverse modulo m: 2x^2+2 would be shown as 3x^2+3 modulo 4
                                           {{2, 0, 2}, 4, 2},
                                           {{3, 1, 1}, 6, 2},
                                           {{1, 0, 1}, 7, -1},
                                           {{1, 0, 1}, 7, 10},
                                           {{1, HUGE_VAL, 1}, 7, 2}}) {
        const Lauf l = zerlegen(f.c, f.m, f.n);
        EXPECT_EQ(l.text, ungueltig) << f.m << " " << f.n;
        EXPECT_EQ(l.ergebnis.ende, Zerlegungslauf::Ende::ungueltig);
    }
    // The largest modulus is taken.
    EXPECT_EQ(zerlegen({3, 1}, 2147483647).text,
              QStringLiteral("mod 2147483647: 1x^1+1431655765\n nicht zerlegbar in Z/( 2147483647)\n"));
}

TEST(Restklassenzerlegung, SchrittgrenzeDerKandidaten)
{
    EXPECT_EQ(restklassenKandidaten(31, 8), 954304);
    EXPECT_EQ(restklassenKandidaten(31, 9), 954304);
    EXPECT_EQ(restklassenKandidaten(7, 3), 7);
    EXPECT_EQ(restklassenKandidaten(7, 1), 0);
    // 37^4 alone is 1874161; 32 at degree 8 just passes the bound too.
    for (double m : {37.0, 32.0, 2147483647.0}) {
        const Lauf l = zerlegen({1, 0, 0, 0, 0, 0, 0, 4, 1}, m);
        EXPECT_EQ(l.text, zuVieleSchritteText(Schrittmass::Restklassen, QStringLiteral("m"), schrittGrenze)
                              + QLatin1Char('\n'))
            << m;
        EXPECT_EQ(l.ergebnis.ende, Zerlegungslauf::Ende::zuVieleSchritte);
        EXPECT_EQ(l.ergebnis.kandidaten, 0);
    }
    // Modulo 1000 the quadratic search (1000 candidates) runs.
    EXPECT_EQ(zerlegen({1, 0, 1}, 1000).ergebnis.ende, Zerlegungslauf::Ende::fertig);
}

// The stop is asked for while the search runs; a stop ends the output with
// a line break.
TEST(Restklassenzerlegung, HaeltAufWunsch)
{
    Zerlegungsmelder m;
    m.abstandMs = 0;
    std::vector<Restklassenpolynom> gesehen;
    std::vector<int> grade;
    m.durchlassen = [&](const Restklassenpolynom& g, int d) {
        gesehen.push_back(g);
        grade.push_back(d);
        return gesehen.size() < 3;
    };
    const Lauf l = zerlegen({1, 0, 0, 0, 0, 0, 0, 4, 1}, 31, kGradDerListe, m);
    EXPECT_EQ(l.text, QStringLiteral("mod 31: 1x^8+0x^7+0x^6+0x^5+0x^4+0x^3+0x^2+4x^1+1\n\n"));
    EXPECT_EQ(l.ergebnis.ende, Zerlegungslauf::Ende::abgebrochen);
    // Asked before every 16th candidate: x + 15, x^2 (the 32nd), x^2 + 16.
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(grade, std::vector<int>({1, 2, 2}));
    EXPECT_EQ(std::vector<long long>(gesehen[0].begin(), gesehen[0].begin() + 3), std::vector<long long>({1, 15, 0}));
    EXPECT_EQ(std::vector<long long>(gesehen[1].begin(), gesehen[1].begin() + 3), std::vector<long long>({1, 0, 0}));
    EXPECT_EQ(std::vector<long long>(gesehen[2].begin(), gesehen[2].begin() + 3), std::vector<long long>({1, 0, 16}));
    EXPECT_EQ(l.ergebnis.kandidaten, 47);
}

// The factors written out multiply back to the monic polynomial, and every
// factor but the last is the first candidate of its degree that divides.
std::vector<long long> polynomAus(QString text)
{
    text.remove(QLatin1Char(' '));
    std::vector<long long> c;
    for (const QString& glied : text.split(QLatin1Char('+')))
        c.push_back(glied.section(QStringLiteral("x^"), 0, 0).toLongLong());
    return c;
}

std::vector<long long> mal(const std::vector<long long>& a, const std::vector<long long>& b, long long m)
{
    std::vector<long long> p(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            p[i + j] = (p[i + j] + a[i] * b[j]) % m;
    return p;
}

TEST(Restklassenzerlegung, FaktorenErgebenDasPolynom)
{
    std::mt19937 zufall(46);
    const QRegularExpression faktor(QStringLiteral("\\(([^)]*)\\)"));
    int zerlegt = 0;
    for (int fall = 0; fall < 300; ++fall) {
        const long long m = std::vector<long long>{2, 3, 5, 7}[fall % 4];
        const int n = 2 + int(zufall() % 5);
        std::vector<double> c(size_t(n) + 1);
        c[0] = 1 + double(zufall() % (m - 1));
        for (size_t k = 1; k < c.size(); ++k)
            c[k] = double(int(zufall() % 21) - 10);
        const Lauf l = zerlegen(c, double(m));
        ASSERT_EQ(l.ergebnis.ende, Zerlegungslauf::Ende::fertig);
        const QStringList zeilen = l.text.split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), 3) << l.text.toStdString();
        const std::vector<long long> polynom = polynomAus(zeilen[0].section(QStringLiteral(": "), 1));
        ASSERT_EQ(polynom.size(), size_t(n) + 1);
        EXPECT_EQ(polynom[0], 1);
        if (zeilen[1].startsWith(QStringLiteral(" nicht zerlegbar"))) {
            // Degree 2 and 3: no root.
            if (n <= 3)
                for (long long x = 0; x < m; ++x) {
                    long long w = 0;
                    for (long long k : polynom)
                        w = (w * x + k) % m;
                    EXPECT_NE(w, 0) << l.text.toStdString();
                }
            continue;
        }
        ++zerlegt;
        std::vector<long long> produkt{1};
        int faktoren = 0;
        for (auto it = faktor.globalMatch(zeilen[1]); it.hasNext(); ++faktoren)
            produkt = mal(produkt, polynomAus(it.next().captured(1)), m);
        EXPECT_GE(faktoren, 2);
        EXPECT_EQ(produkt, polynom) << l.text.toStdString();
    }
    EXPECT_GT(zerlegt, 100);
}

} // namespace
