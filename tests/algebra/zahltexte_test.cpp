// The number texts of the grid and matrix boxes: reading with comma or
// point, blanks and tabs left out; the plain form, the user's form and the
// table pattern under German settings.
#include "algebra/Koeffiziententext.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "testhilfe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Zahltexte, Zahlwert)
{
    struct Fall {
        const char* text;
        double wert;
    };
    const Fall faelle[] = {
        {"0,5", 0.5},   {"0.5", 0.5},  {"3x", 3},      {"1 000", 1000}, {"1\t000", 1000}, {"abc", 0},
        {"", 0},        {"-2,5E2", -250}, {" - 4", -4}, {"1,5,3", 1.5},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kx::zahlLesenOhneLeerzeichen(QString::fromUtf8(f.text)), f.wert) << f.text;
    // Beyond a double: not finite, so the caller keeps the cell's value.
    EXPECT_FALSE(std::isfinite(kx::zahlLesenOhneLeerzeichen(QStringLiteral("1E+400"))));
}

// A box of the grid or a matrix is read whole: a fraction counts as its
// quotient, a constant term as its value, an empty box as 0.
TEST(Zahltexte, Koeffizient)
{
    struct Fall {
        const char* text;
        double wert;
    };
    const Fall faelle[] = {
        {"1/2", 0.5},   {"-3/4", -0.75}, {"2,5/5", 0.5}, {" 1 / 8 ", 0.125}, {"3/(-2)", -1.5},
        {"0,5", 0.5},    {"", 0},        {"  ", 0},           {"1 000", 1000},
        {"pi/2", 3.14159 / 2}, {"sqr(4)", 2},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(kx::koeffizientLesen(QString::fromUtf8(f.text)), f.wert) << f.text;
    // No value: a text left over after a number, a word, a fraction over 0,
    // a number beyond a double; a cell reads as every number box does, so
    // what the language does not read is no number in a cell either (a sign
    // after "/", an exponent inside a term).
    for (const char* t : {"3x", "1/2x", "abc", "1/0", "0/0", "1E300/1E-300", "1E+400", "3/-2", "1E2/4"})
        EXPECT_FALSE(std::isfinite(kx::koeffizientLesen(QString::fromUtf8(t)))) << t;
}

TEST(Zahltexte, Schreibformen)
{
    kxtest::LocaleWahl deutsch(kxtest::deutsch());
    struct Fall {
        double v;
        const char* punktform;
        const char* landesform;
    };
    const Fall faelle[] = {
        {3, " 3", "3"},           {0.5, " .5", "0,5"},       {-0.25, "-.25", "-0,25"},
        {1e20, " 1E+20", "1E+20"}, {-10.5, "-10.5", "-10,5"}, {0, " 0", "0"},
        {1.5e-5, " 1.5E-05", "1,5E-05"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(kx::zahlText(f.v), f.punktform) << f.v;
        EXPECT_EQ(kx::Landesform(f.v).toStdString(), f.landesform) << f.v;
    }
    struct Tabelle {
        double v;
        const char* text;
    };
    const Tabelle tabelle[] = {{2, "2,0"}, {0.125, "0,125"}, {-0.5, "-0,5"}, {1.0 / 3, "0,333333"}, {1e-7, "0,0"},
                               {12345.6, "12345,6"}};
    for (const Tabelle& t : tabelle)
        EXPECT_EQ(kx::formatMuster(t.v, "#####0.0#####").toStdString(), t.text) << t.v;
}

} // namespace
