// The listing searches as texts: zeros, extrema, inflection points and the
// value table, in their own windows, in the analysis report's rows and in
// the equation window's listing.
#include "analysis/Extrema.h"
#include "analysis/Nullstellen.h"
#include "analysis/Suchlisten.h"
#include "analysis/Themenfenster.h"
#include "analysis/Wendepunkte.h"
#include "analysis/Wertetabelle.h"
#include "render/Zeichenlauf.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"
#include "zahlpruefung.h"
#include "shell/ShellZustand.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kx;

namespace {

class SuchenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        analyseZustandZuruecksetzen();
        termZustandZuruecksetzen();
    }
    void TearDown() override { analyseZustandZuruecksetzen(); }
};

std::string normiert(const char* t)
{
    std::string s = t;
    TermNormieren(s);
    return s;
}

// The lines of a listing, each of which must end in CR LF.
QStringList textZeilen(const QString& text)
{
    QStringList z = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(z.last().isEmpty()) << "the last line does not end in CR LF: " << z.last().toStdString();
    z.removeLast();
    return z;
}

Suchergebnis nullstellen(const char* term, double xmin, double xmax, double schritt = 0.1, int stellen = 3,
                         int ziel = SuchzielFenster)
{
    std::string t = normiert(term);
    return NullstellenSuche(t, xmin, xmax, ziel, schritt, stellen);
}

Suchergebnis extrema(const char* term, double xmin = -8, double xmax = 8, int stellen = 3, int ziel = SuchzielFenster)
{
    std::string t = normiert(term);
    return ExtremaSuche(t, xmin, xmax, ziel, stellen);
}

Suchergebnis wendepunkte(const char* term, double xmin = -8, double xmax = 8, int stellen = 3,
                         int ziel = SuchzielFenster)
{
    std::string t = normiert(term);
    return WendepunktSuche(t, xmin, xmax, ziel, stellen);
}

Suchergebnis tabelle(const char* term, double xmin, double xmax, double schritt, int stellen = 3)
{
    std::string t = normiert(term);
    return WertetabelleRechnen(t, xmin, xmax, schritt, stellen);
}

const QString keineNullstellen = QStringLiteral("Es wurden im Such-\r\nintervall keine \r\nNullstellen gefunden.");

TEST_F(SuchenTest, NullstellenListe)
{
    const Suchergebnis e = nullstellen("x^2-4", -8, 8);
    EXPECT_EQ(e.text, QStringLiteral("      x         f(x)   \r\n"
                                     "    -2.000      0.000          \r\n"
                                     "     2.000      0.000          \r\n"));
    // The touching zero of x^2, without a sign.
    EXPECT_EQ(textZeilen(nullstellen("x^2", -8, 8).text).value(1), QStringLiteral("     0.000      0.000          "));
    // The point of y stands in column stellen + 15, that of x in column 7.
    for (int stellen : {1, 5, 8}) {
        const QStringList z = textZeilen(nullstellen("x-2.5", -8, 8, 0.1, stellen).text);
        ASSERT_EQ(z.size(), 2) << stellen;
        EXPECT_EQ(z[1].size(), 31);
        EXPECT_EQ(z[1].indexOf('.') + 1, 7) << stellen;
        EXPECT_EQ(z[1].lastIndexOf('.') + 1, stellen + 15) << stellen;
        EXPECT_EQ(z[0], QStringLiteral("      x    ") + QString(stellen, ' ') + QStringLiteral("  f(x)   "));
    }
}

TEST_F(SuchenTest, NullstellenNichtGefunden)
{
    const struct {
        const char* term;
        double xmin, xmax, schritt;
    } faelle[] = {
        {"1/x", -8, 8, 0.1},     // a pole is no zero
        {"x^2+1", -8, 8, 0.1},   // none there
        {"x-2", -8, 8, 0},       // a step of 0 scans nothing
        {"x-2", -8, 8, -0.1},
        {"x-2", 8, -8, 0.1},
        {"sqr(-1-x^2)", -8, 8, 0.1},  // undefined everywhere
    };
    for (const auto& f : faelle) {
        const Suchergebnis e = nullstellen(f.term, f.xmin, f.xmax, f.schritt);
        EXPECT_FALSE(e.zuVieleSchritte);
        EXPECT_EQ(e.text, keineNullstellen) << f.term << " " << f.schritt;
        EXPECT_TRUE(e.x.empty());
    }
}

// A scan of more than a million steps is refused before anything is done.
TEST_F(SuchenTest, SchrittgrenzeDerSuchen)
{
    EXPECT_TRUE(nullstellen("x^2-4", -8, 8, 0.00001).zuVieleSchritte);
    const Suchergebnis e = nullstellen("x^2-4", -8, 8, 0.0001);  // 160,000 steps
    EXPECT_FALSE(e.zuVieleSchritte);
    EXPECT_EQ(e.x.size(), 2u);
    EXPECT_TRUE(extrema("x^2", 0, 50001).zuVieleSchritte);
    EXPECT_FALSE(extrema("x^2", 0, 49999).zuVieleSchritte);
    EXPECT_TRUE(wendepunkte("x^3", 0, 100001).zuVieleSchritte);
    EXPECT_FALSE(wendepunkte("x^3", 0, 99999).zuVieleSchritte);
    // Numbers so large that a step does not move x end the scan as well.
    EXPECT_EQ(nullstellen("x", 1e20, 1e20 + 1, 0.1).text, keineNullstellen);
    EXPECT_EQ(extrema("x", 1e300, 1e300).x.size(), 0u);
}

// Zeros of a sign change are refined to well below the listed decimals,
// also with a coarse step, and close candidates are one zero.
TEST_F(SuchenTest, NullstellenGenau)
{
    const struct {
        const char* term;
        double schritt;
        std::vector<double> erwartet;
    } faelle[] = {
        {"x^2-2", 0.1, {-1.41421356, 1.41421356}},
        {"x^2-2", 1, {-1.41421356, 1.41421356}},
        {"sin(x)", 0.1, {-6.28318531, -3.14159265, 0, 3.14159265, 6.28318531}},
        {"(x-1)^2", 0.1, {1}},
        // A double zero between scan points whose values are 0.01 or more.
        {"9x^2-6x+1", 0.1, {0.33333333}},
        {"ln(x)", 0.1, {1}},
        // The refinement's first trial left of the sign change cannot be
        // evaluated: the zero is still found, not dropped or moved away.
        {"ln(x)+2", 0.1, {0.13533528}},
    };
    for (const auto& f : faelle) {
        const Suchergebnis e = nullstellen(f.term, -8, 8, f.schritt, 8);
        ASSERT_EQ(e.x.size(), f.erwartet.size()) << f.term << " " << f.schritt;
        for (size_t i = 0; i < e.x.size(); ++i)
            EXPECT_NEAR(e.x[i], f.erwartet[i], 1e-5) << f.term << " " << i;
    }
    // An interval that holds 1000 (where a failed evaluation puts its x)
    // lists no zero there.
    const Suchergebnis weit = nullstellen("ln(x)+2", -8, 2000, 0.1, 8);
    ASSERT_EQ(weit.x.size(), 1u);
    EXPECT_NEAR(weit.x[0], 0.13533528, 1e-5);
    // A downward step over a falling interval scans nothing, however small.
    EXPECT_EQ(nullstellen("x", 8, -8, -0.000001).text, keineNullstellen);
}

TEST_F(SuchenTest, GleichungslisteStehtUnterDemGleichheitszeichen)
{
    std::string t = normiert("(x^2)-(2)");
    const Suchergebnis e = NullstellenSuche(t, -8, 8, SuchzielGleichung, 0.1, 3, QStringLiteral("x^2=2"));
    const QStringList z = textZeilen(e.text);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0], QStringLiteral("      x^2=2"));
    EXPECT_EQ(z[1], QStringLiteral("       x = -1.414") + QString(27, ' '));
    EXPECT_EQ(z[2], QStringLiteral("       x = 1.414") + QString(28, ' '));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(z[i].indexOf('=') + 1, 10) << i;
    // Between 0 and 1 a second blank follows the "=".
    std::string t2 = normiert("(x)-(0.5)");
    EXPECT_EQ(textZeilen(NullstellenSuche(t2, -8, 8, SuchzielGleichung, 0.1, 3, QStringLiteral("x=0.5")).text).value(1),
              QStringLiteral("     x =  0.500") + QString(29, ' '));
    // A term without "=" (set to 0) and a left side reaching past the
    // line's 44 characters: each zero is still shown, under the term's first
    // character or under the "=", the line made as long as it needs
    // (before, both got a line of blanks).
    struct Fall {
        const char* term;
        QString gleichung;
        QString zeile;
    };
    const QString lang = QStringLiteral("x+0*(1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16)=1");
    const Fall faelle[] = {
        {"(x-1)", QStringLiteral("x-1"), QStringLiteral("      x = 1.000") + QString(29, ' ')},
        {"(x+0*(1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16))-(1)", lang,
         QString(int(lang.indexOf('=')) + 4, ' ') + QStringLiteral("x = 1.000")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        std::string t4 = normiert(f.term);
        const QStringList z4 = textZeilen(NullstellenSuche(t4, -8, 8, SuchzielGleichung, 0.1, 3, f.gleichung).text);
        ASSERT_EQ(z4.size(), 2);
        EXPECT_EQ(z4[1], f.zeile);
    }
    // No zero: the equation line alone.
    std::string t3 = normiert("(x^2)-(-1)");
    EXPECT_EQ(NullstellenSuche(t3, -8, 8, SuchzielGleichung, 0.1, 3, QStringLiteral("x^2=-1")).text,
              QStringLiteral("      x^2=-1\r\n"));
}

TEST_F(SuchenTest, ExtremaListe)
{
    EXPECT_EQ(extrema("x^3-3x").text, QStringLiteral("       x          f(x)  \r\n\r\n"
                                                     "H    -1.000       2.000        \r\n"
                                                           "T     1.000      -2.000        \r\n"));
    EXPECT_EQ(textZeilen(extrema("x^2-2x").text).value(2), QStringLiteral("T     1.000      -1.000        "));
    // Beyond xmax, as the scan runs past it.
    EXPECT_EQ(textZeilen(extrema("(x-8.03)^2", 0, 8).text).value(2), QStringLiteral("T     8.030       0.000        "));
    for (const char* ohne : {"x", "1/(x-0.01)^2", "exp(x)"})
        EXPECT_EQ(extrema(ohne).text, QStringLiteral("Es wurden im Such-\r\nintervall keine \r\nExtrema gefunden."))
            << ohne;
    EXPECT_EQ(extrema("x^2", 8, -8).text, QStringLiteral("Es wurden im Such-\r\nintervall keine \r\nExtrema gefunden."));
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(extrema("x").text, QStringLiteral("No extrema\r\nwere found in the\r\nsearch interval."));
    kxtest::spracheSetzen(QStringLiteral("german"));
    // Decimals: the point of y in column stellen + 17.
    for (int stellen : {1, 6}) {
        const QStringList z = textZeilen(extrema("(x-0.5)^2+1", -8, 8, stellen).text);
        ASSERT_EQ(z.size(), 3);
        EXPECT_EQ(z[0], QStringLiteral("       x       ") + QString(stellen, ' ') + QStringLiteral("f(x)  "));
        EXPECT_EQ(z[2].indexOf('.') + 1, 8);
        EXPECT_EQ(z[2].lastIndexOf('.') + 1, stellen + 17);
        EXPECT_EQ(z[2].size(), 31);
    }
}

TEST_F(SuchenTest, ExtremaGenau)
{
    // A minimum inside a gap of the domain: the bracket's failed points
    // never count as better, so nothing far away is listed.
    const Suchergebnis luecke = extrema("(x-0.3)^2*(1+0*sqr(abs(x-0.3)-0.01))");
    ASSERT_EQ(luecke.x.size(), 1u);
    EXPECT_NEAR(luecke.x[0], 0.3, 0.0101);
    EXPECT_NEAR(luecke.y[0], (luecke.x[0] - 0.3) * (luecke.x[0] - 0.3), 1e-12);
    EXPECT_EQ(luecke.marke[0], 'T');

    const Suchergebnis e = extrema("sin(x)");
    ASSERT_EQ(e.x.size(), 6u);
    const double pi = 3.14159265358979;
    const double erwartet[] = {-2.5 * pi, -1.5 * pi, -0.5 * pi, 0.5 * pi, 1.5 * pi, 2.5 * pi};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(e.x[i], erwartet[i], 1e-4) << i;
        EXPECT_EQ(e.marke[i], i % 2 == 0 ? 'T' : 'H') << i;
    }
}

TEST_F(SuchenTest, WendepunkteListe)
{
    EXPECT_EQ(wendepunkte("x^3").text, QStringLiteral("       x      ") + QString(3, ' ') + QStringLiteral(" f(x)   \r\n\r\n"
                                                      "      0.000       0.000       \r\n"));
    const Suchergebnis s = wendepunkte("sin(x)");
    QStringList xs;
    for (double x : s.x)
        xs << suchzahlText(x, 3);
    EXPECT_EQ(xs.join(' '), QStringLiteral("-6.283 -3.142 0.000 3.142 6.283"));
    const QStringList z = textZeilen(wendepunkte("x^3-3x^2").text);
    EXPECT_EQ(z.value(2), QStringLiteral("      1.000      -2.000       "));
    for (const char* ohne : {"x^2", "1/(x-0.05)", "x"})
        EXPECT_EQ(wendepunkte(ohne).text,
                  QStringLiteral("Es wurden im Such-\r\nintervall keine \r\nWendepunkte gefunden."))
            << ohne;
}

TEST_F(SuchenTest, WertetabelleZeilen)
{
    const QStringList quadrat = textZeilen(tabelle("x^2", -8, 8, 1).text);
    ASSERT_EQ(quadrat.size(), 2 + 17);
    EXPECT_EQ(quadrat[0], QStringLiteral("      x           f(x)  "));
    EXPECT_EQ(quadrat[1], QString());
    EXPECT_EQ(quadrat[2], QStringLiteral("    -8.000       64.000      "));
    EXPECT_EQ(quadrat[18], QStringLiteral("     8.000       64.000      "));

    const QStringList kehrwert = textZeilen(tabelle("1/x", -1, 1, 1).text);
    ASSERT_EQ(kehrwert.size(), 5);
    EXPECT_EQ(kehrwert[3], QStringLiteral("     0.000     nicht definiert  "));
    EXPECT_EQ(kehrwert[4], QStringLiteral("     1.000        1.000      "));

    const QStringList gross = textZeilen(tabelle("10^x", 14, 16, 1).text);
    ASSERT_EQ(gross.size(), 5);
    EXPECT_TRUE(gross[2].contains(QStringLiteral("100000000000"))) << gross[2].toStdString();
    EXPECT_EQ(gross[3], QStringLiteral("    15.000    unbekannt      "));
    EXPECT_EQ(gross[4], QStringLiteral("    16.000    unbekannt      "));

    const Suchergebnis lang = tabelle("x", -8, 8, 0.1);
    ASSERT_EQ(lang.x.size(), 100u);
    const QStringList langZeilen = textZeilen(lang.text);
    EXPECT_EQ(langZeilen.last().left(10), QStringLiteral("     1.900"));
    // x = 0 after eighty steps of 0.1 shows as 0.000 without a sign.
    EXPECT_EQ(langZeilen.value(2 + 80), QStringLiteral("     0.000        0.000      "));

    EXPECT_EQ(tabelle("x", 8, -8, 1).x.size(), 0u);   // only the header
    EXPECT_EQ(tabelle("x", 8, -8, -1).x.size(), 17u);  // a downward step runs down
    const Suchergebnis null = tabelle("x", 2, 8, 0);
    EXPECT_EQ(null.x.size(), 100u);
    EXPECT_EQ(null.x.back(), 2);
}

// The rows of a table lie on its points, as typed: a step of 0.1 reaches 0
// and 1 themselves, so a function defined from 0 on, or one that jumps at 1,
// shows its value there.
TEST_F(SuchenTest, WertetabelleTrifftDiePunkte)
{
    struct Fall {
        const char* term;
        double xmin, schritt;
        int zeile;  // the row of the point, counted from 0
        const char* erwartet;
    } faelle[] = {
        {"sqr(x)", -1, 0.1, 10, "     0.000        0.000      "},
        {"sqr(x)", -8, 0.1, 80, "     0.000        0.000      "},
        {"sqr(x)", -2, 0.2, 10, "     0.000        0.000      "},
        {"1/x", -1, 0.1, 10, "     0.000     nicht definiert  "},
        {"1/x", -8, 0.1, 80, "     0.000     nicht definiert  "},
        {"int(x)", -1, 0.1, 20, "     1.000        1.000      "},
        {"int(x)", -8, 0.1, 90, "     1.000        1.000      "},
    };
    for (const Fall& f : faelle) {
        const QStringList z = textZeilen(tabelle(f.term, f.xmin, 8, f.schritt).text);
        EXPECT_EQ(z.value(2 + f.zeile), QString::fromLatin1(f.erwartet))
            << f.term << " from " << f.xmin << " in steps of " << f.schritt;
    }
}

// Target 5 fills the report's rows: zeros from column 1 (31 characters),
// extrema from column 32, inflection points from column 58.
TEST_F(SuchenTest, KurzinfoZeilen)
{
    EXPECT_EQ(nullstellen("x^3-3x", -8, 8, 0.1, 4, SuchzielKurzinfo).text,
              QStringLiteral("     x           f(x)\r\n\r\n"
                             "    -1.7321      0.0000\r\n"
                             "     0.0000      0.0000\r\n"
                             "     1.7321      0.0000\r\n"));
    EXPECT_EQ(extrema("x^3-3x", -8, 8, 3, SuchzielKurzinfo).text,
              QStringLiteral("      x          f(x)\r\n\r\n"
                             "H    -1.000      2.000 \r\n"
                             "T     1.000     -2.000 \r\n"));
    EXPECT_EQ(wendepunkte("x^3-3x", -8, 8, 3, SuchzielKurzinfo).text,
              QStringLiteral("      x         f(x)\r\n\r\n"
                             "      0.000     0.000  \r\n"));
    const std::vector<QString>& r = analyseZustand().kurzinfoZeilen;
    const QString acht(8, ' '), drei(3, ' ');
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], QStringLiteral("    -1.7321      0.0000") + acht + QStringLiteral("H    -1.000      2.000 ") + drei
                        + QStringLiteral("      0.000     0.000  "));
    EXPECT_EQ(r[1], QStringLiteral("     0.0000      0.0000") + acht + QStringLiteral("T     1.000     -2.000 ") + drei);
    EXPECT_EQ(r[2], QStringLiteral("     1.7321      0.0000") + acht);
    EXPECT_EQ(r[0].indexOf('H') + 1, 32);
    EXPECT_EQ(r[0].indexOf('.', 57) + 1, 58 + 7);

    // Without zeros, the extremum still starts in column 32 and the
    // inflection point in column 58.
    analyseZustandZuruecksetzen();
    extrema("x^2+1", -8, 8, 3, SuchzielKurzinfo);
    wendepunkte("x^3+x+5", -0.5, 0.5, 3, SuchzielKurzinfo);
    ASSERT_EQ(analyseZustand().kurzinfoZeilen.size(), 1u);
    EXPECT_EQ(analyseZustand().kurzinfoZeilen[0],
              QString(31, ' ') + QStringLiteral("T     0.000      1.000 ") + drei + QStringLiteral("      0.000     5.000  "));
    analyseZustandZuruecksetzen();
    wendepunkte("x^3+x+5", -0.5, 0.5, 3, SuchzielKurzinfo);
    EXPECT_EQ(analyseZustand().kurzinfoZeilen[0], QString(57, ' ') + QStringLiteral("      0.000     5.000  "));
}

// Every row of a listing or a value table splits at blanks into its
// columns, each the number found to the digits it shows: a value wider than
// its column ran into the next (10^x at x = 14 wrote over its x) or was
// not written at all (an x of twelve digits).
TEST_F(SuchenTest, ZeilenTrennenJedenWert)
{
    const auto pruefen = [](const QString& zeile, const std::vector<double>& werte, const char* marke) {
        QStringList teile = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (*marke) {
            ASSERT_FALSE(teile.isEmpty()) << zeile.toStdString();
            EXPECT_EQ(teile.takeFirst(), QString::fromLatin1(marke)) << zeile.toStdString();
        }
        ASSERT_EQ(teile.size(), qsizetype(werte.size())) << zeile.toStdString();
        for (size_t i = 0; i < werte.size(); ++i)
            EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(teile[qsizetype(i)], werte[i]))
                << zeile.toStdString() << ": " << teile[qsizetype(i)].toStdString() << " for " << werte[i];
    };
    // The value table.
    const struct {
        const char* term;
        double xmin, xmax, schritt;
        int stellen;
    } tabellen[] = {
        {"10^x", 11, 14, 1, 3}, {"-10^x", 11, 14, 1, 6}, {"x", 123456789012.0, 123456789014.0, 1, 3},
        {"x^3", -98765, -98763, 1, 1}, {"x^2", -8, 8, 4, 2},
    };
    for (const auto& t : tabellen) {
        const Suchergebnis e = tabelle(t.term, t.xmin, t.xmax, t.schritt, t.stellen);
        const QStringList z = textZeilen(e.text);
        ASSERT_EQ(z.size(), qsizetype(2 + e.x.size())) << t.term;
        for (size_t i = 0; i < e.x.size(); ++i)
            pruefen(z[qsizetype(2 + i)], {e.x[i], e.y[i]}, "");
    }
    // The lines of the listings, in the window and in the report, as each
    // search writes them.
    const struct {
        const char* suche;
        const char* marke;
        int breite, xPunkt, yPunkt;   // yPunkt below 0: stellen + its amount
    } listen[] = {
        {"zeros", "", 31, 7, -15}, {"zeros, report", "", 23, 7, 19},
        {"extrema", "H", 30, 8, -17}, {"extrema, report", "T", 22, 8, 19},
        {"inflection points", "", 30, 8, -17}, {"inflection points, report", "", 23, 8, 18},
    };
    const double funde[][2] = {{1.5, -2.25}, {-123456.75, 98765432.5}, {123456789012.0, -1e14},
                               {-0.0001, 1e-5}, {9999999.5, 0}};
    for (const auto& l : listen)
        for (int stellen : {1, 3, 6})
            for (const auto& f : funde) {
                const int yPunkt = l.yPunkt < 0 ? stellen - l.yPunkt : l.yPunkt;
                const Fundtexte t(f[0], f[1], stellen);
                SCOPED_TRACE(std::string(l.suche) + ", " + std::to_string(stellen) + " decimals");
                pruefen(t.zeile(QString::fromLatin1(l.marke) + QString(l.breite, QLatin1Char(' ')), l.xPunkt, yPunkt),
                        {std::fabs(f[0]) < 5 * std::pow(10.0, -4) ? 0.0 : f[0],
                         std::fabs(f[1]) < 5 * std::pow(10.0, -4) ? 0.0 : f[1]},
                        l.marke);
            }
}

TEST_F(SuchenTest, FesteSpaltenSchneidenNichts)
{
    const struct {
        int spalte;
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {1, "ab", "ab   "}, {4, "ab", "   ab"}, {4, "abc", "   abc"}, {0, "ab", "ab   "}, {-3, "ab", "ab   "},
        {6, "ab", "     ab"},
    };
    for (const auto& f : faelle) {
        QString z(5, ' ');
        spalteSchreiben(z, f.spalte, QString::fromLatin1(f.text));
        EXPECT_EQ(z, QString::fromLatin1(f.ergebnis)) << f.spalte;
    }
    EXPECT_EQ(suchzahlText(-0.0004, 3), QStringLiteral("0.000"));
    EXPECT_EQ(suchzahlText(-0.0004, 6), QStringLiteral("0.000000"));
    EXPECT_EQ(suchzahlText(-0.0005, 3), QStringLiteral("-0.001"));
    EXPECT_EQ(suchzahlText(1234.5678, 2), QStringLiteral("1234.57"));
}

} // namespace
