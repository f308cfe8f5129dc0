#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "testhilfe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct MusterFall {
    double v;
    const char* muster;
    const char* c;       // C locale (and any forced point)
    const char* deutsch; // German locale
};

// QString results are compared as std::string, so failures print readable text.
// No row sits on an exact binary half: how those round is left open.
const MusterFall kMuster[] = {
    // '#' before the point drops leading zeros, '0' keeps them.
    {0.5, "##0.00", "0.50", "0,50"},
    {0.5, "####.00", ".50", ",50"},
    {0, "####.00", ".00", ",00"},
    {0, "0.00", "0.00", "0,00"},
    {3.14159, "#000.00", "003.14", "003,14"},
    {-12.5, "#000.00", "-012.50", "-012,50"},
    {1234.5678, "##0.00", "1234.57", "1234,57"},
    {1234.5678, "#000.00", "1234.57", "1234,57"},
    // '#' after the point drops trailing zeros; the point stays.
    {2, "##0.0##", "2.0", "2,0"},
    {2, "#0.##", "2.", "2,"},
    {2, "###.##", "2.", "2,"},
    {0.5, "###.##", ".5", ",5"},
    {1.2, "##0.0##", "1.2", "1,2"},
    {1.23456, "##0.0##", "1.235", "1,235"},
    {-1.23456, "##0.0##", "-1.235", "-1,235"},
    {0.1, "###0.0#####", "0.1", "0,1"},
    {1.0 / 3, "###0.0#####", "0.333333", "0,333333"},
    {2.0 / 3, "#0.0#", "0.67", "0,67"},
    {123456.789, "####0.0##", "123456.789", "123456,789"},
    {0.1 + 0.2, "#0.0#", "0.3", "0,3"},
    {5, "0.", "5.", "5,"},
    // Rounding, carries; a value whose shown digits are all 0 shows no sign.
    {0.9996, "###0.000", "1.000", "1,000"},
    {99.996, "##0.00", "100.00", "100,00"},
    {-99.996, "##0.00", "-100.00", "-100,00"},
    {0.0004, "###0.000", "0.000", "0,000"},
    {-0.0004, "###0.000", "0.000", "0,000"},
    {-0.001, "0.00", "0.00", "0,00"},
    {-0.005, "0.00", "-0.01", "-0,01"},
    {-0.0, "0.00", "0.00", "0,00"},
    {2.71828, "0", "3", "3"},
    {-2.71828, "0", "-3", "-3"},
    {0.4, "0", "0", "0"},
    {0.5, "0", "1", "1"},
    {0.05, "0.0", "0.1", "0,1"},
    // Past the 15 digits the value keeps, zeros, before and after the point.
    {1234567890.123456789, "0.000000000", "1234567890.123460000", "1234567890,123460000"},
    {98765432109876543.0, "0.0", "98765432109876500.0", "98765432109876500,0"},
    {1e-300, "0.00", "0.00", "0,00"},
    // No point in the pattern; more integer digits than the pattern has.
    {1234567, "0", "1234567", "1234567"},
    {7, "###", "7", "7"},
    {340.4, "##0", "340", "340"},
    {0, "###", "", ""},
    {1e20, "0.00", "100000000000000000000.00", "100000000000000000000,00"},
    {123456789.123456789, "0.0000", "123456789.1235", "123456789,1235"},
    // Grouping (',' in the integer part), literal text around the digits.
    {1234567.891, "#,##0.00", "1,234,567.89", "1.234.567,89"},
    {123, "#,##0", "123", "123"},
    {2.5, "0.0 cm", "2.5 cm", "2,5 cm"},
    {-2.5, "x=0.0", "-x=2.5", "-x=2,5"},
    // No pattern: the general number with a 0 before the point.
    {0.5, "", "0.5", "0,5"},
    {-0.25, "", "-0.25", "-0,25"},
};

} // namespace

TEST(Zahlformat, FormatMuster)
{
    for (const auto& f : kMuster) {
        SCOPED_TRACE(testing::Message() << f.v << " \"" << f.muster << "\"");
        {
            kxtest::LocaleWahl l{QLocale(QLocale::C)};
            EXPECT_EQ(kx::formatMuster(f.v, f.muster).toStdString(), f.c) << "C";
            EXPECT_EQ(kx::formatMuster(f.v, f.muster, true).toStdString(), f.c) << "C, point";
            EXPECT_EQ(kx::formatMusterPunkt(f.v, f.muster), std::string(f.c)) << "C, bytes";
        }
        {
            kxtest::LocaleWahl l{kxtest::deutsch()};
            EXPECT_EQ(kx::formatMuster(f.v, f.muster).toStdString(), f.deutsch) << "German";
            EXPECT_EQ(kx::formatMuster(f.v, f.muster, true).toStdString(), f.c) << "German, point";
            EXPECT_EQ(kx::formatMusterPunkt(f.v, f.muster), std::string(f.c)) << "German, bytes";
        }
    }
}

// The chosen rule for halves: the value is first reduced to 15 significant
// digits, so 2.675 (stored as 2.67499999999999982...) rounds up like the
// decimal text it was typed as.
TEST(Zahlformat, FormatMusterRundetDieDezimalzahl)
{
    kxtest::LocaleWahl l{QLocale(QLocale::C)};
    EXPECT_EQ(kx::formatMuster(2.675, "0.00").toStdString(), "2.68");
    EXPECT_EQ(kx::formatMuster(-2.675, "0.00").toStdString(), "-2.68");
    EXPECT_EQ(kx::formatMuster(1.005, "0.00").toStdString(), "1.01");
    EXPECT_EQ(kx::formatMuster(0.285, "#0.0#").toStdString(), "0.29");
}

TEST(Zahlformat, FormatMusterNichtEndlich)
{
    EXPECT_EQ(kx::formatMuster(std::numeric_limits<double>::infinity(), "0.00").toStdString(), "Inf");
    EXPECT_EQ(kx::formatMuster(-std::numeric_limits<double>::infinity(), "0.00").toStdString(), "-Inf");
    EXPECT_EQ(kx::formatMuster(std::numeric_limits<double>::quiet_NaN(), "0.00").toStdString(), "NaN");
}

// The fixed-point shortcut writes what its pattern writes, and the zero test
// agrees with what "####0.###" writes: halves on the 15-digit value, signs,
// values that round to zero, carries into a new digit, huge and tiny values,
// and values that are not finite.
TEST(Zahlformat, FestkommaWieDasMuster)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double werte[] = {0, -0.0, 0.00049, 0.0005, -0.0005, 0.000499999999999999, 2.675, -2.675, 1.005,
                            9.9995, -9.99951, 0.99999999, 1234.5678, -1.7320508075688772, 1e-300,
                            5e-16, 123456789012345678.0, 1e300, -1e300, 4.9e-324, nan, inf, -inf};
    for (double v : werte) {
        for (int n : {0, 1, 3, 4, 8}) {
            const std::string muster = "####0." + std::string(size_t(n), '0');
            EXPECT_EQ(kx::festkommaText(v, n).toStdString(), kx::formatMuster(v, muster, true).toStdString())
                << v << " " << n;
        }
        QString drei = kx::formatMuster(std::fabs(v), "####0.###", true);
        if (drei.endsWith(QLatin1Char('.')))
            drei.chop(1);
        EXPECT_EQ(kx::rundetZuNull(v, 3), drei == QLatin1String("0")) << v;
    }
}

TEST(Zahlformat, ZahlText)
{
    struct Fall {
        double v;
        const char* text;
    };
    const Fall faelle[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {1, " 1"},
        {-1, "-1"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {100, " 100"},
        {123.456, " 123.456"},
        {1234567.5, " 1234567.5"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {-2.0 / 3, "-.666666666666667"},
        {0.1 + 0.2, " .3"},
        {999999999999999, " 999999999999999"},
        {999999999999999.9, " 1E+15"}, // rounds to 15 digits first
        {1e15, " 1E+15"},
        {-1.5e15, "-1.5E+15"},
        {1.23456789012345e20, " 1.23456789012345E+20"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {-0.00012345, "-.00012345"},
        {0.0000999999999999999999, " .0001"},
        {1e-5, " 1E-05"},
        {1.5e-5, " 1.5E-05"},
        {-2.5e-300, "-2.5E-300"},
        {std::numeric_limits<double>::infinity(), " Inf"},
    };
    for (const char* name : {"C", "de"}) {
        kxtest::LocaleWahl l{std::string(name) == "C" ? QLocale(QLocale::C) : kxtest::deutsch()};
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << name << " " << f.v);
            EXPECT_EQ(kx::zahlText(f.v), f.text);
        }
    }
}

TEST(Zahlformat, ZahlLesenPunkt)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* text;
        double v;
    };
    const Fall faelle[] = {
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"x1", 0},
        {"2.5", 2.5},
        {"  2.5", 2.5},
        {"\t7", 7},
        {"-2.5", -2.5},
        {"+4", 4},
        {"- 5", 0},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"007", 7},
        {"3,5", 3},
        {"1,5", 1},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"7 8", 7},
        {"2.5 ", 2.5},
        {"1.5e3", 1500},
        {"1.5E-2", 0.015},
        {"1.5e+2", 150},
        {"2D2", 200},
        {"2d-1", 0.2},
        {"1.5e", 1.5},
        {"1.5e+", 1.5},
        {"1.5ex", 1.5},
        {"1E400", inf},
        {"-1E400", -inf},
        {"1E-400", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"  &H10g", 16},
        {"&H", 0},
        {"&O17", 15},
        {"&", 0},
        {"0x10", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const char* name : {"C", "de"}) {
        kxtest::LocaleWahl l{std::string(name) == "C" ? QLocale(QLocale::C) : kxtest::deutsch()};
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << name << " \"" << f.text << "\"");
            EXPECT_DOUBLE_EQ(kx::zahlLesenPunkt(std::string_view(f.text)), f.v);
            EXPECT_DOUBLE_EQ(kx::zahlLesenPunkt(QString::fromLatin1(f.text)), f.v);
        }
    }
    // Characters outside ASCII end the number (a typographic minus is no sign).
    EXPECT_DOUBLE_EQ(kx::zahlLesenPunkt(QString(QChar(0x2212)) + "5"), 0);
    EXPECT_DOUBLE_EQ(kx::zahlLesenPunkt(QStringLiteral("2²")), 2);
}

TEST(Zahlformat, ZahlLesenLocale)
{
    struct Fall {
        const char* text;
        bool ok;
        double v;
    };
    const Fall c[] = {
        {"2.5", true, 2.5},
        {" 2.5 ", true, 2.5},
        {"-3", true, -3},
        {"+0.25", true, 0.25},
        {".5", true, 0.5},
        {"1e3", true, 1000},
        {"1,234.5", true, 1234.5},
        {"2,5", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"3abc", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e400", false, 0},
    };
    const Fall de[] = {
        {"2,5", true, 2.5},
        {" 2,5 ", true, 2.5},
        {"-0,25", true, -0.25},
        {"+2,5", true, 2.5},
        {"1.234,5", true, 1234.5},
        {"1234,5", true, 1234.5},
        {"1.234", true, 1234},
        {"1,5E3", true, 1500},
        {"2.5", false, 0}, // not a German number: no silent 25
        {"1,234.5", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"3abc", false, 0},
    };
    auto pruefe = [](const QLocale& loc, const auto& faelle) {
        kxtest::LocaleWahl l{loc};
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << loc.name().toStdString() << " \"" << f.text << "\"");
            bool ok = !f.ok;
            EXPECT_DOUBLE_EQ(kx::zahlLesenLocale(QString::fromLatin1(f.text), &ok), f.v);
            EXPECT_EQ(ok, f.ok);
            EXPECT_DOUBLE_EQ(kx::zahlLesenLocale(QString::fromLatin1(f.text)), f.v);
        }
    };
    pruefe(QLocale(QLocale::C), c);
    pruefe(kxtest::deutsch(), de);
}

// The plain-decimal text written into terms and into boxes read back: never
// an exponent, so the evaluator and the reader take the value whole.
TEST(Zahlformat, ZahlTextDezimal)
{
    struct Fall {
        double v;
        const char* text;
    } faelle[] = {
        {0, " 0"},
        {0.1, " .1"},
        {-0.25, "-.25"},
        {2, " 2"},
        {-4, "-4"},
        {1.5e-05, " .000015"},
        {-1.73472347597681e-18, " 0"},
        {4e-16, " 0"},
        {1e-15, " .000000000000001"},
        {1.0 / 3.0, " .333333333333333"},
        {123456.789, " 123456.789"},
        {1e15, " 1000000000000000"},
        {-2.5e16, "-25000000000000000"},
        {0.1 + 0.2, " .3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(kx::zahlTextDezimal(f.v), f.text);
        EXPECT_NEAR(kx::zahlLesenPunkt(kx::zahlTextDezimal(f.v)), f.v, 1e-15 + 1e-14 * std::fabs(f.v));
    }
}

// A number text for a narrow place: the same number, shorter, with its sign,
// its separator and its exponent; a text that is no number stays as it is.
TEST(Zahlformat, ZahlKuerzenSagtDieselbeZahlKuerzer)
{
    struct Fall {
        const char* voll;
        int zeichen; // room in characters
        const char* kurz;
    } faelle[] = {
        {"-9.87654321098765E+299", 22, "-9.87654321098765E+299"}, // fits
        {"-9.87654321098765E+299", 12, "-9.8765E+299"},
        {"-9.87654321098765E+299", 13, "-9.87654E+299"},
        {"-9.87654321098765E+299", 6, "-1E+300"},       // rounded up, the exponent too; at least one digit
        {"30483157506477300000000000000.00000000", 20, "3.04831575064773E+28"},
        {"30483157506477300000000000000.00000000", 10, "3.0483E+28"},
        {"-123456789012345", 9, "-1.23E+14"},
        {" 1.52415787532387E+29", 7, "1.5E+29"},
        {"0,000000000001", 8, "1E-12"},                 // a decimal comma
        {"-0,1234567891", 9, "-0,123457"},              // plain decimals where they keep more digits
        {" .333333333333333", 8, ".3333333"},
        {"-999999999999996", 10, "-1E+15"},
        {"1E-300", 3, "1E-300"},                        // nothing shorter: the shortest form
        {"-.0000012345", 9, "-1.23E-06"},
        {"0.15600000000000000001", 19, "0.156"},             // zeros that the rounding drops
        {"nicht definiert", 5, "nicht definiert"},
        {"3+4i", 2, "3+4i"},
        {"0.00000000", 4, "0.00000000"},
        // Where no form fits: the shortest of them, the text itself where
        // every other form is longer.
        {"-0.5", 2, "-0.5"},
        {"12", 1, "12"},
        {"9.5", 1, "9.5"},                             // rounded up, 1E+01 is longer
        {"2E+1", 3, "2E+1"},
        {"0.123456789", 2, "0.1"},                     // plain decimals shorter than 1E-01
        {"-123456789", 4, "-1E+08"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.voll) + " in " + std::to_string(f.zeichen));
        const int zeichen = f.zeichen;
        EXPECT_EQ(kx::zahlKuerzen(QString::fromLatin1(f.voll), [zeichen](const QString& t) { return t.size() <= zeichen; }),
                  QString::fromLatin1(f.kurz));
    }
}

// However narrow the room, a shortened number or term is never longer than
// the text given.
TEST(Zahlformat, GekuerztNieLaengerAlsGegeben)
{
    const char* const texte[] = {
        "-0.5", "9.5", "99.96", "-0,000123", " .333333333333333", "2E+1", "-9.99E+99", "123456789012345",
        "0.000000000001", "y = 2E+1-0.5x", "y = -9.5x^2+99.96", "(3.14159265358979 ; 2.71828182845905)",
    };
    for (const char* t : texte) {
        const QString voll = QString::fromLatin1(t);
        for (qsizetype raum = 0; raum <= voll.size(); ++raum) {
            SCOPED_TRACE(std::string(t) + " in " + std::to_string(raum));
            const auto passt = [raum](const QString& k) { return k.size() <= raum; };
            EXPECT_LE(kx::zahlKuerzen(voll, passt).size(), voll.size());
            EXPECT_LE(kx::zahlenImTextKuerzen(voll, passt).size(), voll.size());
        }
    }
}

// The numbers inside a term are shortened the same way, the rest of the
// term left as it stands.
TEST(Zahlformat, ZahlenImTextKuerzenLaesstDenTermStehen)
{
    struct Fall {
        const char* voll;
        int zeichen;
        const char* kurz;
    } faelle[] = {
        {"y = (-9876543210987650000000000000x^2-123456789012345)/(x+1)", 80,
         "y = (-9876543210987650000000000000x^2-123456789012345)/(x+1)"},
        {"y = (-9876543210987650000000000000x^2-123456789012345)/(x+1)", 50,
         "y = (-9.876543210988E+27x^2-123456789012345)/(x+1)"},
        {"y = (-9876543210987650000000000000x^2-123456789012345)/(x+1)", 40, "y = (-9.87654E+27x^2-1.23457E+14)/(x+1)"},
        {" .000000000000001x^1+2", 12, " 1E-15x^1+2"},
        {"(3.14159265358979 ; 2.71828182845905)", 16, "(3.142 ; 2.718)"},
        {"x2+Text1234567890123", 5, "x2+Text1234567890123"}, // digits of names stay
        // A number that fits in no form keeps its own where that is shortest.
        {"y = 2E+1", 6, "y = 2E+1"},
        {"y = 2E+1-0.5x", 8, "y = 2E+1-0.5x"},
        // An "E" that digits do not follow is a letter of the term.
        {"y = 123456789E+x", 12, "y = 1E+08E+x"},
        {"y = 123456789exp(x)", 15, "y = 1E+08exp(x)"},
        // A separator right after a letter starts no number; the digits
        // after it are one.
        {"(x,1234567)", 9, "(x,1E+06)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.voll) + " in " + std::to_string(f.zeichen));
        const int zeichen = f.zeichen;
        EXPECT_EQ(kx::zahlenImTextKuerzen(QString::fromLatin1(f.voll),
                                          [zeichen](const QString& t) { return t.size() <= zeichen; }),
                  QString::fromLatin1(f.kurz));
    }
}

// At the top of the number range, a rounding up would pass the largest
// number and the text would read back as infinity: the digits are cut
// toward zero there, and only there.
TEST(Zahlformat, ObenImZahlbereichRundetNichtUeberDieGroessteZahl)
{
    const std::string groesste = "17976931348623157" + std::string(292, '0');
    struct Fall {
        std::string voll;
        int zeichen;
        const char* kurz;
    } faelle[] = {
        {"1.797E+308", 9, "1.79E+308"},
        {"-1.797E+308", 10, "-1.79E+308"},
        {" 1.7976931348623157E+308", 8, "1.7E+308"},
        {"-1.7E+308", 8, "-1E+308"},
        {"1.79E+308", 6, "1E+308"},
        {"1,7976931348623157E+308", 11, "1,7976E+308"},
        {groesste, 9, "1.79E+308"},
        {"-" + groesste + ".5", 12, "-1.7976E+308"},
        {"1.7976931348623157E+308", 22, "1.797693134862315E+308"},
        {"1.7976931348623157E+308", 21, "1.79769313486231E+308"},
        // Past the largest number, yet below half its last step beyond it:
        // a number still, so rounding up stays.
        {"1.797693134862315795E+308", 23, "1.7976931348623158E+308"},
        // Already past the range: rounded as anywhere else.
        {"1.85E+308", 8, "1.9E+308"},
        // Rounding up that stays in range, and what is no number.
        {"1.75E+307", 8, "1.8E+307"},
        {"9.99E+307", 6, "1E+308"},
        {"1.7976E+308", 11, "1.7976E+308"},
        {"-1.79685E+308", 11, "-1.797E+308"},
        {"nicht definiert", 5, "nicht definiert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.voll.substr(0, 30) + " in " + std::to_string(f.zeichen));
        const int zeichen = f.zeichen;
        const QString kurz = kx::zahlKuerzen(QString::fromStdString(f.voll),
                                                      [zeichen](const QString& t) { return t.size() <= zeichen; });
        EXPECT_EQ(kurz, QString::fromLatin1(f.kurz));
    }

    // The writers of 15 significant digits: the largest numbers come back.
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(kx::zahlText(max), " 1.79769313486231E+308");
    EXPECT_EQ(kx::zahlText(-max), "-1.79769313486231E+308");
    // Cut only where rounding up would pass it: the next lower numbers too,
    // but not one whose rounding stays below it.
    for (const auto& [v, text] : {std::pair{std::nextafter(max, 0.0), " 1.79769313486231E+308"},
                                  std::pair{1.797693134862296e308, " 1.7976931348623E+308"},
                                  std::pair{1.23456789012345678e308, " 1.23456789012346E+308"},
                                  std::pair{-9.99999999999999999e307, "-1E+308"}}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(kx::zahlText(v), text);
    }
    for (const double v : {max, -max, std::nextafter(max, 0.0), 1.797693134862315e308, 1.7976931348623e308}) {
        SCOPED_TRACE(v);
        for (const std::string& text : {kx::zahlText(v), kx::zahlTextDezimal(v), kx::formatMusterPunkt(v, "##0.00")}) {
            const double zurueck = kx::zahlLesenPunkt(text);
            ASSERT_TRUE(std::isfinite(zurueck)) << text.substr(0, 30);
            EXPECT_NEAR(zurueck / v, 1.0, 1e-14);
        }
    }
}

TEST(Zahlformat, InSpalteSchreibenLaesstEinLeerzeichenUndSchneidetNichts)
{
    const struct {
        const char* zeile;
        int spalte;
        const char* text;
        const char* danach;
    } faelle[] = {
        {"          ", 4, "12", "   12     "},
        // Right after a text, or inside it: one blank after it.
        {"1234      ", 5, "56", "1234 56   "},
        {"123456    ", 4, "7", "123456 7  "},
        {"1         ", 2, "2", "1 2       "},
        // Past the end the line grows; a start below 1 counts as 1.
        {"          ", 8, "123456", "       123456"},
        {"12345678  ", 6, "9", "12345678 9"},
        {"12345678  ", 9, "90", "12345678 90"},
        {"     ", 0, "-1.5", "-1.5 "},
        {"     ", 12, "7", "           7"},
        // A blank before it already: the column as it stands.
        {"12  ", 4, "3", "12 3"},
        // A text further on that it would cover: after that one as well.
        {"H 1234567     ", 2, "-100", "H 1234567 -100"},
        {"ab      cd    ", 4, "123456", "ab      cd 123456"},
    };
    for (const auto& f : faelle) {
        QString z = QString::fromLatin1(f.zeile);
        kx::inSpalteSchreiben(z, f.spalte, QString::fromLatin1(f.text));
        EXPECT_EQ(z, QString::fromLatin1(f.danach)) << f.zeile << " | " << f.spalte << " | " << f.text;
    }
    // Fitted to a column: fewer digits, the same number.
    EXPECT_EQ(kx::spaltenzahl(QStringLiteral("30001.50"), 7), QStringLiteral("30001.5"));
    EXPECT_EQ(kx::spaltenzahl(QStringLiteral("30000.00"), 6), QStringLiteral("3E+04"));
    EXPECT_EQ(kx::spaltenzahl(QStringLiteral("12.5"), 6), QStringLiteral("12.5"));
    EXPECT_EQ(kx::spaltenzahl(QStringLiteral("-123456789012.25"), 8), QStringLiteral("-1.2E+11"));
}
