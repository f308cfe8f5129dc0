#include "analysis/Polynomnullstellen.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "common/Zufall.h"
#include "sheets/BlattZustand.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using kx::PolynomNullstellenBerechnen;

std::vector<double> koeff(std::initializer_list<double> l)
{
    std::vector<double> a(l);
    a.resize(21, 0.0);
    return a;
}

std::vector<QString> nullstellenVon(std::initializer_list<double> l, int modus = 1)
{
    std::vector<double> a = koeff(l);
    int n = int(l.size()) - 1;
    return PolynomNullstellenBerechnen(a, n, modus);
}

// A fixed sequence in place of the clock-seeded generator.
class PolynomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx::setzeZufallsquelle([this] {
            zustand_ = (zustand_ * 1103515245u + 12345u) & 0x7fffffffu;
            return double(zustand_) / 2147483648.0;
        });
        kx::nullstellenTabelle().leeren();
    }
    void TearDown() override { kx::setzeZufallsquelle({}); }

private:
    unsigned zustand_ = 7;
};

TEST(Polynomfeld, ZahlAmPunktAusrichten)
{
    struct Fall {
        double x;
        const char* text;
    } faelle[] = {
        {1.5, "   1.500000"},     {-0.25, "  -0.250000"}, {12, "  12.000000"},
        {0, "   0.000000"},       {-4e-7, "   0.000000"}, {-1, "  -1.000000"},
        {0.7071067811, "   0.707107"},
        // Digits beyond four before the point widen the field.
        {12345.5, "12345.500000"}, {-1234, "-1234.000000"}, {1234, "1234.000000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(kx::ZahlAmPunktAusrichten(f.x), QString::fromLatin1(f.text));
    }
}

TEST_F(PolynomTest, ReelleUndKomplexeNullstellenListen)
{
    struct Fall {
        std::initializer_list<double> a;
        std::vector<const char*> zeilen;
    } faelle[] = {
        {{1, 0, -1, 0}, {"  -1.000000", "   0.000000", "   1.000000"}},
        {{1, -2, 1}, {"   1.000000", "   1.000000"}},
        {{2, 0, -8}, {"  -2.000000", "   2.000000"}},
        {{1, 0, 0, 0, 1}, {"   0.707107 \u00B1    0.707107 i", "  -0.707107 \u00B1    0.707107 i"}},
        {{5}, {}},
        // A leading 0 lowers the degree: x² - 1.
        {{0, 1, 0, -1}, {"  -1.000000", "   1.000000"}},
        {{1, -12345}, {"12345.000000"}},
    };
    for (const Fall& f : faelle) {
        const std::vector<QString> z = nullstellenVon(f.a);
        ASSERT_EQ(z.size(), f.zeilen.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_EQ(z[i], QString::fromUtf8(f.zeilen[i]));
    }
}

TEST_F(PolynomTest, KomplexesPaarOhneReelleNullstelle)
{
    const std::vector<QString> z = nullstellenVon({1, 0, 1});
    ASSERT_EQ(z.size(), 1u);
    EXPECT_TRUE(z[0] == QString::fromUtf8("   0.000000 \u00B1    1.000000 i")
                || z[0] == QString::fromUtf8("   0.000000 \u00B1   -1.000000 i"))
        << z[0].toStdString();
    // Degree 4 without real zeros: two complex lines.
    EXPECT_EQ(nullstellenVon({1, 0, 5, 0, 4}).size(), 2u);
}

// Zeros far from the unit circle, which the descent from r < 5 cannot
// reach by itself.
TEST_F(PolynomTest, KomplexeNullstellenFernVomEinheitskreis)
{
    const QString pm = QString(QChar(0x00B1));
    struct Fall {
        std::initializer_list<double> a;
        std::vector<QString> erlaubt;
    } faelle[] = {
        {{1, 0, 10000},
         {QStringLiteral("   0.000000 ") + pm + QStringLiteral("  100.000000 i"),
          QStringLiteral("   0.000000 ") + pm + QStringLiteral(" -100.000000 i")}},
        {{1, -200, 10100},
         {QStringLiteral(" 100.000000 ") + pm + QStringLiteral("   10.000000 i"),
          QStringLiteral(" 100.000000 ") + pm + QStringLiteral("  -10.000000 i")}},
    };
    for (const Fall& f : faelle) {
        const std::vector<QString> z = nullstellenVon(f.a);
        ASSERT_FALSE(z.empty());
        EXPECT_TRUE(z.back() == f.erlaubt[0] || z.back() == f.erlaubt[1]) << z.back().toStdString();
    }
    std::vector<double> a = koeff({1, 0, 10000});
    int n = 2;
    const std::vector<QString> r = kx::PolynomZerlegenR(a, n);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].endsWith(QString::fromUtf8("   0.000000x+10000.000000)"))) << r[0].toStdString();
    const QString z = kx::PolynomZerlegenZ(a, n);
    EXPECT_TRUE(z == QString::fromUtf8("(x\u00B2+0x+10000)") || z == QString::fromUtf8("(x\u00B2-0x+10000)"))
        << z.toStdString();
}

// A double zero between two samples of the scan, whose values lie well
// above the axis, is found twice; a lowest point above the axis is no
// zero at all.
TEST_F(PolynomTest, BeruehrpunkteNurAufDerAchse)
{
    kxtest::LocaleWahl l{kxtest::deutsch()};
    for (double w : {1.05, -1.05, 2.04, 7.05, 0.5, -3.27}) {
        SCOPED_TRACE(w);
        const std::initializer_list<double> a{1, -2 * w, w * w};
        const std::vector<QString> z = nullstellenVon(a);
        EXPECT_EQ(z, std::vector<QString>(2, kx::ZahlAmPunktAusrichten(w)));
        kx::nullstellenTabelle().leeren();
        nullstellenVon(a, 2);
        const kx::Nullstellentabelle& t = kx::nullstellenTabelle();
        EXPECT_EQ(t.zeile1[1], kx::formatMuster(w, "###0.000"));
        EXPECT_EQ(t.zeile1[2], QStringLiteral("2"));
        EXPECT_TRUE(t.zeile1[3].isEmpty());
        std::vector<double> b = koeff(a);
        int n = 2;
        EXPECT_EQ(kx::PolynomZerlegenR(b, n),
                  std::vector<QString>(2, QStringLiteral("(x ") + (w > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                              + kx::ZahlAmPunktAusrichten(std::fabs(w)) + QLatin1Char(')')));
    }

    // x² + 0.001 and x² + 0.05 have no real zero: one complex pair, one
    // quadratic factor.
    for (double q : {0.001, 0.05, 0.1}) {
        SCOPED_TRACE(q);
        const std::vector<QString> z = nullstellenVon({1, 0, q});
        ASSERT_EQ(z.size(), 1u);
        EXPECT_TRUE(z[0].contains(QChar(0x00B1))) << z[0].toStdString();
        std::vector<double> b = koeff({1, 0, q});
        int n = 2;
        const std::vector<QString> r = kx::PolynomZerlegenR(b, n);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].startsWith(QString::fromUtf8("(x\u00B2"))) << r[0].toStdString();
        EXPECT_TRUE(r[0].endsWith(QStringLiteral("x+   ") + kx::ZahlAmPunktAusrichten(q).trimmed() + QLatin1Char(')')))
            << r[0].toStdString();
    }
}

// The coefficients of the polynomial with the given zeros, leading first.
std::vector<double> ausNullstellen(std::initializer_list<double> nullstellen)
{
    std::vector<double> c{1.0};
    for (double w : nullstellen) {
        c.push_back(0.0);
        for (size_t i = c.size() - 1; i > 0; --i)
            c[i] -= w * c[i - 1];
    }
    return c;
}

// Triple zeros keep their multiplicity in the rational window's table.
TEST_F(PolynomTest, DreifacheNullstellenInDerTabelle)
{
    kxtest::LocaleWahl l{kxtest::deutsch()};
    struct Fall {
        std::initializer_list<double> nullstellen;
        std::vector<const char*> tabelle;
    } faelle[] = {
        {{1.17, 1.17, 1.17}, {"1,170", "3"}},
        {{-2.28, -2.28, -2.28}, {"-2,280", "3"}},
        {{3.17, 3.17, 3.17, -4.35, -4.35}, {"-4,350", "2", "3,170", "3"}},
    };
    for (const Fall& f : faelle) {
        std::vector<double> a = ausNullstellen(f.nullstellen);
        int n = int(a.size()) - 1;
        a.resize(21, 0.0);
        kx::nullstellenTabelle().leeren();
        PolynomNullstellenBerechnen(a, n, 2);
        const kx::Nullstellentabelle& t = kx::nullstellenTabelle();
        for (size_t i = 0; i < 20; ++i)
            EXPECT_EQ(t.zeile1[i + 1], i < f.tabelle.size() ? QString::fromLatin1(f.tabelle[i]) : QString())
                << f.tabelle[0] << " position " << i + 1;
    }
}

TEST_F(PolynomTest, TabelleFasstGleicheNullstellenZusammen)
{
    kxtest::LocaleWahl l{kxtest::deutsch()};
    nullstellenVon({1, -2, 1}, 2);
    const kx::Nullstellentabelle& t = kx::nullstellenTabelle();
    EXPECT_EQ(t.zeile1[1], QStringLiteral("1,000"));
    EXPECT_EQ(t.zeile1[2], QStringLiteral("2"));
    EXPECT_TRUE(t.zeile1[3].isEmpty());

    kx::nullstellenTabelle().leeren();
    nullstellenVon({1, 0, 1}, 2); // complex pairs are not entered
    nullstellenVon({7}, 2);
    for (const QString& s : t.zeile1)
        EXPECT_TRUE(s.isEmpty());

    nullstellenVon({1, 0, -1, 0}, 2);
    EXPECT_EQ(t.zeile1[1], QStringLiteral("-1,000"));
    EXPECT_EQ(t.zeile1[3], QStringLiteral("0,000"));
    EXPECT_EQ(t.zeile1[5], QStringLiteral("1,000"));
    EXPECT_EQ(t.zeile1[6], QStringLiteral("1"));
}

TEST_F(PolynomTest, NullstelleNullOhneVorzeichenInDerTabelle)
{
    kxtest::LocaleWahl l{kxtest::deutsch()};
    // The scan reaches the zero at 0 from below in each of these.
    const struct {
        std::initializer_list<double> a;
        std::vector<const char*> nullstellen;
    } faelle[] = {
        {{1, 0}, {"0,000"}},
        {{1, -1, 0}, {"0,000", "1,000"}},
        {{2, 1, 0}, {"-0,500", "0,000"}},
        {{1, 3, 2, 0}, {"-2,000", "-1,000", "0,000"}},
    };
    for (const auto& f : faelle) {
        kx::nullstellenTabelle().leeren();
        nullstellenVon(f.a, 2);
        const kx::Nullstellentabelle& t = kx::nullstellenTabelle();
        for (size_t i = 0; i < f.nullstellen.size(); ++i) {
            EXPECT_EQ(t.zeile1[2 * i + 1], QString::fromLatin1(f.nullstellen[i])) << f.nullstellen.back();
            EXPECT_EQ(t.zeile1[2 * i + 2], QStringLiteral("1"));
        }
    }
}

TEST_F(PolynomTest, ArrayNormiertUndReduziert)
{
    std::vector<double> a = koeff({2, 0, -8});
    int n = 2;
    PolynomNullstellenBerechnen(a, n, 0);
    EXPECT_EQ(n, 0);
    EXPECT_DOUBLE_EQ(a[0], 1);
}

// A complex search that cannot converge gives up instead of hanging.
TEST_F(PolynomTest, KomplexeSucheGibtAuf)
{
    kx::Suchkoeffizienten c{};
    c[8] = 1; // the constant 1 has no zero
    float r = 0;
    double phi = 0;
    EXPECT_FALSE(kx::KomplexesPaarSuchen(c, r, phi));
    // Beyond the nine numbers of the pair search (x^10 + 1): the rational
    // window's table is not complete, and its caller is told so.
    std::vector<double> a = koeff({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    int n = 10;
    EXPECT_EQ(PolynomNullstellenBerechnen(a, n, 2), std::vector<QString>{QStringLiteral("Keine Konvergenz")});
}

// Coefficients far beyond the leading one still give their zeros, the scan
// as wide as the polynomial needs; a coefficient beyond the number range
// (typed so, or once divided by the leading one) is refused with the
// message for a number too large, never scanned in steps of no number.
TEST_F(PolynomTest, RiesigeKoeffizienten)
{
    struct Fall {
        std::initializer_list<double> koeffizienten;
        std::vector<double> nullstellen;
    };
    const Fall faelle[] = {
        {{1, 0, -1e300}, {-1e150, 1e150}},
        {{1, -1e300, 0}, {0, 1e300}},
        {{1e-300, 0, -1e-300 * 4e200}, {-2e100, 2e100}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nullstellen.back());
        const std::vector<QString> z = nullstellenVon(f.koeffizienten);
        ASSERT_EQ(z.size(), f.nullstellen.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i].trimmed().toDouble(), f.nullstellen[i], 1e-12 * f.nullstellen.back());
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (auto l : {std::initializer_list<double>{1, 0, -inf}, std::initializer_list<double>{inf, 1, 1},
                   std::initializer_list<double>{inf, inf, inf}, std::initializer_list<double>{1, std::nan(""), 1},
                   std::initializer_list<double>{1e-300, 0, -1e300}}) {
        const std::vector<QString> z = nullstellenVon(l);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0], kx::zahlenbereichText());
        // The rational window's table stays empty and says why.
        kx::nullstellenTabelle().leeren();
        EXPECT_EQ(nullstellenVon(l, 2), std::vector<QString>{kx::zahlenbereichText()});
        EXPECT_TRUE(kx::nullstellenTabelle().zeile1[1].isEmpty());
    }
    std::vector<double> a = koeff({1, -inf, 0});
    int n = 2;
    EXPECT_EQ(kx::PolynomZerlegenR(a, n).back(), kx::zahlenbereichText());
    EXPECT_EQ(kx::PolynomZerlegenZ(a, n), QStringLiteral("Faktor nicht gefunden"));
}

// The zeros of a polynomial as the lists show them: real ones beside large
// ones and no invented ones, complex ones right at the six decimals shown.
// The true zeros of each row come from a computation in 50 digits.
struct Wahrezeros {
    const char* name;
    std::vector<double> koeffizienten;        // leading first
    std::vector<double> reell;                // ascending, each as often as it counts
    std::vector<std::pair<double, double>> paare; // re, |im|
};

std::vector<Wahrezeros> wahreNullstellen()
{
    const double w = 22.3606797749979;
    return {
        {"1E6x^2 + 0,001", {1e6, 0, 0.001}, {}, {{0, 3.16227766016838e-5}}},
        {"x^2 - 20000x + 100000000,001", {1, -20000, 100000000.001}, {}, {{10000, 0.0316227766016838}}},
        {"x^3 - 1E9x^2 + x", {1, -1e9, 1, 0}, {0, 1e-9, 1e9}, {}},
        {"x^3 - 0,003x^2 + 0,0000029x - 0,00000000087", {1, -0.003, 0.0000029, -0.00000000087},
         {0.000584936113473843}, {{0.00120753194326308, 0.000170905009943093}}},
        {"x^2 + 3x + 12345678", {1, 3, 12345678}, {}, {{-1.5, 3513.64138039157}}},
        {"x^4 + 1E6", {1, 0, 0, 0, 1e6}, {}, {{w, w}, {-w, w}}},
        // Fresh rows: a pair close to the axis, a spread from 1E-6 to 1E9, a
        // double zero beside a far one, a triple and a fourfold one.
        {"x^2 - 2x + 1,0000000001", {1, -2, 1.0000000001}, {}, {{1, 1e-5}}},
        {"0,000001x^3 + x^2 + 1E9", {0.000001, 1, 0, 1e9}, {-1000998.00697014228}, {{499.003485071137927, 31603.0692113379279}}},
        {"(x - 0,5)^2 (x - 1E7)", {1, -10000001, 10000000.25, -2500000}, {0.5, 0.5, 1e7}, {}},
        {"(x - 1,17)^3", {1, -3.51, 4.1067, -1.601613}, {1.17, 1.17, 1.17}, {}},
        {"(x - 1,17)^4", {1, -4.68, 8.2134, -6.406452, 1.87388721}, {1.17, 1.17, 1.17, 1.17}, {}},
        {"(x - 1)^3 - 0,000001", {1, -3, 3, -1.000001}, {1.01}, {{0.995, 0.00866025403784439}}},
        // At the edges of the number range: a pair and a double zero of
        // size 1E-150, a zero below the last bit of its neighbour.
        {"x^2 + 1E-300", {1, 0, 1e-300}, {}, {{0, 1e-150}}},
        {"(x - 1E-150)^2", {1, -2e-150, 1e-300}, {1e-150, 1e-150}, {}},
        {"x^2 + 1E9x + 0,000001", {1, 1e9, 0.000001}, {-1e9, -1e-15}, {}},
        // Multiple zeros beside others: no two neighbours taken for one
        // multiple zero, no pair taken for a double zero at the real part
        // of another or wandering to one.
        {"(x + 1)(x - 1)(x - 0,5)^2", {1, -1, -0.75, 1, -0.25}, {-1, 0.5, 0.5, 1}, {}},
        {"(x + 2)^3 (x - 3)^4", {1, -6, -6, 80, -15, -378, 108, 648}, {-2, -2, -2, 3, 3, 3, 3}, {}},
        {"x^2 (x - 2,5)^2 (x - 3)(x^2 - 3x + 5,25)", {1, -11, 50.5, -124.5, 167.8125, -98.4375, 0, 0},
         {0, 0, 2.5, 2.5, 3}, {{1.5, 1.73205080756888}}},
    };
}

TEST_F(PolynomTest, NullstellenWieSieWirklichSind)
{
    kxtest::LocaleWahl l{kxtest::deutsch()};
    const QString pm = QString(QChar(0x00B1));
    for (const Wahrezeros& f : wahreNullstellen()) {
        SCOPED_TRACE(f.name);
        const int n = int(f.koeffizienten.size()) - 1;
        // "NS": the real zeros, then one line per pair (the sign of the
        // imaginary part as the search found it).
        std::vector<double> a = f.koeffizienten;
        a.resize(21, 0.0);
        int m = n;
        const std::vector<QString> z = PolynomNullstellenBerechnen(a, m, 1);
        ASSERT_EQ(z.size(), f.reell.size() + f.paare.size());
        for (size_t i = 0; i < f.reell.size(); ++i)
            EXPECT_EQ(z[i], kx::ZahlAmPunktAusrichten(f.reell[i]));
        std::vector<QString> paare(z.begin() + std::ptrdiff_t(f.reell.size()), z.end());
        for (const auto& paar : f.paare) {
            const QString kopf = kx::ZahlAmPunktAusrichten(paar.first) + QLatin1Char(' ') + pm + QLatin1Char(' ');
            const QString plus = kopf + kx::ZahlAmPunktAusrichten(paar.second) + QStringLiteral(" i");
            const QString minus = kopf + kx::ZahlAmPunktAusrichten(-paar.second) + QStringLiteral(" i");
            const auto it = std::find_if(paare.begin(), paare.end(),
                                         [&](const QString& t) { return t == plus || t == minus; });
            EXPECT_NE(it, paare.end()) << plus.toStdString() << " in "
                                       << QStringList(paare.begin(), paare.end()).join(QLatin1Char('|')).toStdString();
            if (it != paare.end())
                paare.erase(it);
        }

        // The rational window's table: the real zeros only, equal ones merged.
        std::vector<QString> tabelle;
        for (double r : f.reell) {
            const QString t = kx::formatMuster(kx::rundetZuNull(r, 3) ? 0.0 : r, "###0.000");
            if (!tabelle.empty() && tabelle[tabelle.size() - 2] == t)
                tabelle.back() = QString::number(tabelle.back().toInt() + 1);
            else
                tabelle.insert(tabelle.end(), {t, QStringLiteral("1")});
        }
        kx::nullstellenTabelle().leeren();
        a = f.koeffizienten;
        a.resize(21, 0.0);
        m = n;
        EXPECT_TRUE(PolynomNullstellenBerechnen(a, m, 2).empty());
        for (size_t i = 0; i < 20; ++i)
            EXPECT_EQ(kx::nullstellenTabelle().zeile1[i + 1], i < tabelle.size() ? tabelle[i] : QString())
                << "position " << i + 1;

        // Over R: one linear factor per real zero, one quadratic factor
        // x² + px + q per pair, p = -2 re and q = re² + im².
        a = f.koeffizienten;
        a.resize(21, 0.0);
        m = n;
        const std::vector<QString> r = kx::PolynomZerlegenR(a, m);
        ASSERT_EQ(r.size(), f.reell.size() + f.paare.size());
        for (size_t i = 0; i < f.reell.size(); ++i)
            EXPECT_EQ(r[i], f.reell[i] == 0 ? QStringLiteral("x")
                                            : QStringLiteral("(x ") + (f.reell[i] < 0 ? QLatin1Char('+') : QLatin1Char('-'))
                                                  + kx::ZahlAmPunktAusrichten(std::fabs(f.reell[i])) + QLatin1Char(')'));
        std::vector<QString> faktoren(r.begin() + std::ptrdiff_t(f.reell.size()), r.end());
        for (const auto& [re, im] : f.paare) {
            const QString t = QString::fromUtf8("(x\u00B2") + (re > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                              + kx::ZahlAmPunktAusrichten(std::fabs(2 * re)) + QStringLiteral("x+")
                              + kx::ZahlAmPunktAusrichten(re * re + im * im) + QLatin1Char(')');
            const auto it = std::find(faktoren.begin(), faktoren.end(), t);
            EXPECT_NE(it, faktoren.end()) << t.toStdString() << " in "
                                          << QStringList(faktoren.begin(), faktoren.end()).join(QLatin1Char('|')).toStdString();
            if (it != faktoren.end())
                faktoren.erase(it);
        }
    }
}

TEST_F(PolynomTest, ZerlegungInR)
{
    struct Fall {
        std::initializer_list<double> a;
        std::vector<const char*> zeilen;
    } faelle[] = {
        {{1, -3, 2}, {"(x -   1.000000)", "(x -   2.000000)"}},
        {{3, 0, -3}, {"(x +   1.000000)", "(x -   1.000000)"}},
        {{1, -2, 1}, {"(x -   1.000000)", "(x -   1.000000)"}},
        {{0, 1, -3, 2}, {"(x -   1.000000)", "(x -   2.000000)"}},
    };
    for (const Fall& f : faelle) {
        std::vector<double> a = koeff(f.a);
        const std::vector<double> vorher = a;
        int n = int(f.a.size()) - 1;
        const std::vector<QString> z = kx::PolynomZerlegenR(a, n);
        ASSERT_EQ(z.size(), f.zeilen.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_EQ(z[i], QString::fromUtf8(f.zeilen[i]));
        EXPECT_EQ(a, vorher);
        EXPECT_EQ(n, int(f.a.size()) - 1);
    }
}

TEST_F(PolynomTest, ZerlegungInRQuadratischerFaktor)
{
    std::vector<double> a = koeff({1, 2, 5});
    int n = 2;
    const std::vector<QString> z = kx::PolynomZerlegenR(a, n);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_TRUE(z[0].startsWith(QString::fromUtf8("(x\u00B2+   2.000000x+   ")));
    const double q = z[0].mid(17, 11).toDouble();
    EXPECT_NEAR(q, 5, 2e-6);

    a = koeff({1, 0, 1, 0});
    n = 3;
    const std::vector<QString> z3 = kx::PolynomZerlegenR(a, n);
    ASSERT_EQ(z3.size(), 2u);
    EXPECT_EQ(z3[0], QStringLiteral("x"));
    EXPECT_TRUE(z3[1].endsWith(QStringLiteral("   0.000000x+   1.000000)"))) << z3[1].toStdString();
}

TEST_F(PolynomTest, ZerlegungInZ)
{
    struct Fall {
        std::initializer_list<double> a;
        std::vector<const char*> erlaubt;
    } faelle[] = {
        {{1, -3, 2}, {"(x-1)(x-2)"}},
        {{1, -4, 4}, {"(x-2)(x-2)"}},
        {{1, 0, -2}, {"(x^2+0x^1-2)", "(x^2-0x^1-2)"}},
        {{1, 0, 1}, {"(x\u00B2+0x+1)", "(x\u00B2-0x+1)"}},
        {{1, 1, -5, 3}, {"(x-1)(x+3)(x-1)"}},
        {{2, 0, 1}, {" Neueingabe mit ao = 1"}},
        {{0, 1, -3, 2}, {" Neueingabe mit ao = 1"}},
        {{1, 0.5, 0}, {" Koeffizienten sind nicht ganzzahlig - Polynom normieren!"}},
        {{1}, {"Faktor nicht gefunden"}},
        // Double zeros that are not whole: (x² - 2)² and (x² - x - 1)².
        {{1, 0, -4, 0, 4},
         {"(x^2+0x^1-2)(x^2-0x^1-2)", "(x^2-0x^1-2)(x^2+0x^1-2)", "(x^2+0x^1-2)(x^2+0x^1-2)",
          "(x^2-0x^1-2)(x^2-0x^1-2)"}},
        {{1, -2, -1, 2, 1}, {"(x^2-1x^1-1)(x^2-1x^1-1)"}},
        {{1, 0, 0, 0, -4}, {"(x\u00B2+0x+2)(x^2+0x^1-2)", "(x\u00B2-0x+2)(x^2+0x^1-2)", "(x\u00B2+0x+2)(x^2-0x^1-2)",
                            "(x\u00B2-0x+2)(x^2-0x^1-2)"}},
        // Zeros that round to whole numbers without being whole: 1E-7 and
        // 10000000.9999999, 1E-9 beside 0 and 1E9. Only factors the
        // polynomial has are written.
        {{1, -10000001, 1}, {"(x^2-10000001x^1+1)"}},
        {{1, -1000000000, 1, 0}, {"x(x^2-1000000000x^1+1)"}},
    };
    for (const Fall& f : faelle) {
        std::vector<double> a = koeff(f.a);
        const std::vector<double> vorher = a;
        int n = int(f.a.size()) - 1;
        const QString z = kx::PolynomZerlegenZ(a, n);
        bool passt = false;
        for (const char* e : f.erlaubt)
            passt = passt || z == QString::fromUtf8(e);
        EXPECT_TRUE(passt) << z.toStdString();
        EXPECT_EQ(a, vorher);
    }
}

TEST_F(PolynomTest, ZerlegungInZZweiProdukte)
{
    std::vector<double> a = koeff({1, 0, -5, 0, 6});
    int n = 4;
    const QString z = kx::PolynomZerlegenZ(a, n);
    EXPECT_TRUE(z.contains(QStringLiteral("3)")) && z.contains(QStringLiteral("2)"))) << z.toStdString();
    EXPECT_EQ(z.count(QStringLiteral("(x^2")), 2) << z.toStdString();
    // A second run gives the same.
    EXPECT_EQ(kx::PolynomZerlegenZ(a, n), z);
}

} // namespace
