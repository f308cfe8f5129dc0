// The files of linear systems and matrices: their exact lines, and the
// check of a whole file before anything is taken from it.
#include "algebra/Systemdateien.h"
#include "common/Cp1252.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

TEST(Systemdateien, GleichungssystemZeilen)
{
    Gleichungssystemdatei d;
    d.n = 3;
    d.a[1][1] = 2;
    d.a[1][2] = -0.5;
    d.a[10][11] = 1e20;
    const std::vector<std::string> z = gleichungssystemZeilen(d);
    ASSERT_EQ(z.size(), 111u);
    EXPECT_EQ(z[0], " 3 ");
    EXPECT_EQ(z[1], " 2 ");
    // Numbers are written without a leading zero, with a blank in place of a plus sign and a blank
    // after them.
    EXPECT_EQ(z[2], "-.5 ");
    EXPECT_EQ(z[3], " 0 ");
    EXPECT_EQ(z[110], " 1E+20 ");

    const auto zurueck = gleichungssystemAusZeilen(z);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->n, 3);
    // Reading the lines back must give the whole array, untouched cells included.
    EXPECT_EQ(zurueck->a, d.a);
}

TEST(Systemdateien, MatrixdateiZeilen)
{
    Matrixdatei d;
    d.n = 2;
    d.m[0][1][1] = 1;
    d.m[1][1][2] = -0.5;
    d.m[2][10][10] = 7;
    const std::vector<std::string> z = matrixdateiZeilen(d);
    ASSERT_EQ(z.size(), 301u);
    EXPECT_EQ(z[0], " 2 ");
    EXPECT_EQ(z[1], " 1");
    EXPECT_EQ(z[2], " 0");
    EXPECT_EQ(z[102], "-.5");
    EXPECT_EQ(z[300], " 7");
    const auto zurueck = matrixdateiAusZeilen(z);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->n, 2);
    EXPECT_EQ(zurueck->m, d.m);
}

// Each case edits a copy of a valid file for three unknowns. Blank lines may only follow the last
// value, the counts 1, 11 and 2.5 are refused, and a value must be one number alone that a cell
// could show.
TEST(Systemdateien, FehlerhafteDateienWerdenAbgelehnt)
{
    Gleichungssystemdatei gut;
    gut.n = 3;
    const std::vector<std::string> basis = gleichungssystemZeilen(gut);
    struct Fall {
        const char* was;
        std::function<void(std::vector<std::string>&)> aendern;
        bool geht;
    };
    const Fall faelle[] = {
        {"as written", [](auto&) {}, true},
        {"an empty line after the last value", [](auto& z) { z.push_back(""); }, true},
        {"blank lines after the last value", [](auto& z) { z.insert(z.end(), {"  ", "", "\t"}); }, true},
        {"blanks around a value", [](auto& z) { z[5] = "\t -2.5E-3  "; }, true},
        {"count 11", [](auto& z) { z[0] = " 11 "; }, false},
        {"count 1", [](auto& z) { z[0] = " 1 "; }, false},
        {"count 2.5", [](auto& z) { z[0] = " 2.5 "; }, false},
        {"no count", [](auto& z) { z[0] = ""; }, false},
        {"50 lines", [](auto& z) { z.resize(50); }, false},
        {"110 lines", [](auto& z) { z.pop_back(); }, false},
        {"abc", [](auto& z) { z[40] = "abc"; }, false},
        {"1E+400", [](auto& z) { z[40] = "1E+400"; }, false},
        // A cell shows 15 significant digits: the largest double would show
        // as 1.79769313486232E+308, which no box or file reads back.
        {"the largest number a cell shows", [](auto& z) { z[40] = "-1.79769313486231E+308"; }, true},
        {"the largest double", [](auto& z) { z[40] = "1.7976931348623157E+308"; }, false},
        {"just below the largest double, negative", [](auto& z) { z[40] = "-1.7976931348623155E+308"; }, false},
        {"a decimal comma", [](auto& z) { z[40] = "3,5"; }, false},
        {"a number and more", [](auto& z) { z[40] = "3 4"; }, false},
        {"an empty value line", [](auto& z) { z[40] = ""; }, false},
        {"a number after the last value", [](auto& z) { z.push_back(" 5 "); }, false},
        {"text after an empty line", [](auto& z) { z.insert(z.end(), {"", "x"}); }, false},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> z = basis;
        f.aendern(z);
        EXPECT_EQ(gleichungssystemAusZeilen(z).has_value(), f.geht) << f.was;
    }
    // Matrix values are checked the same way: nan and the negative largest double are refused,
    // while -.25 reads back into the last cell.
    std::vector<std::string> m = matrixdateiZeilen(Matrixdatei{});
    m[300] = "nan";
    EXPECT_FALSE(matrixdateiAusZeilen(m));
    m[300] = "-1.7976931348623157E+308";
    EXPECT_FALSE(matrixdateiAusZeilen(m));
    m[300] = "-.25";
    ASSERT_TRUE(matrixdateiAusZeilen(m));
    EXPECT_EQ(matrixdateiAusZeilen(m)->m[2][10][10], -0.25);
}

TEST(Systemdateien, LesenUeberDenBegrenztenLeser)
{
    // Arbeitsordner provides the folder for the files, and the two empty lines appended after the
    // values are accepted on reading.
    kxtest::Arbeitsordner ordner;
    Gleichungssystemdatei d;
    d.n = 4;
    d.a[4][5] = 9;
    std::vector<std::string> z = gleichungssystemZeilen(d);
    z.push_back("");
    z.push_back("");
    ASSERT_TRUE(writeLines(ordner.datei("a.GLS"), z));
    const auto gelesen = gleichungssystemLesen(ordner.datei("a.GLS"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->a[4][5], 9);
    // A missing file yields no result.
    EXPECT_FALSE(gleichungssystemLesen(ordner.datei("fehlt.GLS")));
    // Too many lines to be a system: refused by the reader.
    z.resize(5000, "1");
    ASSERT_TRUE(writeLines(ordner.datei("b.GLS"), z));
    EXPECT_FALSE(gleichungssystemLesen(ordner.datei("b.GLS")));
    // Only the lines end with CR or LF alone.
    ASSERT_TRUE(writeBytes(ordner.datei("c.MTX"), [] {
        std::string s;
        for (const std::string& zeile : matrixdateiZeilen(Matrixdatei{}))
            s += zeile + "\n";
        return s;
    }()));
    EXPECT_TRUE(matrixdateiLesen(ordner.datei("c.MTX")));
}

TEST(Systemdateien, Dateiname)
{
    // systemdateiName cuts the name at its first dot and appends the extension, so "a.b.c" becomes
    // "a.GLS" and an empty name gives the extension alone.
    EXPECT_EQ(systemdateiName(QStringLiteral("test.txt"), QStringLiteral(".GLS")), QStringLiteral("test.GLS"));
    EXPECT_EQ(systemdateiName(QStringLiteral("test"), QStringLiteral(".MTX")), QStringLiteral("test.MTX"));
    EXPECT_EQ(systemdateiName(QStringLiteral("a.b.c"), QStringLiteral(".GLS")), QStringLiteral("a.GLS"));
    EXPECT_EQ(systemdateiName(QString(), QStringLiteral(".GLS")), QStringLiteral(".GLS"));
}

} // namespace
