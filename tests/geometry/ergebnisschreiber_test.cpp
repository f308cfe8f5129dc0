// The geometry windows write no number text of their own: every computed
// value they show goes through the one writer of results, from a value that
// carries its rounding. Only the file formats of the construction board
// (its task file, the SVG and TeX texts) keep the writers of numbers that
// their formats need.
#include "testhilfe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

TEST(Ergebnisschreiber, GeometriefensterSchreibenNurDurchDenEinenSchreiber)
{
    const QRegularExpression schreiber(QStringLiteral(
        R"(\b(zahlText|zahlTextDezimal|zahlTextAlleStellen|formatMuster|festkommaText|Landesform|Ergebnis)\b)"));
    std::map<QString, int> inGeometrie;
    for (const auto& [datei, n] : kxtest::aufrufeInDenQuellen(schreiber))
        if (datei.startsWith(QLatin1String("geometry/")))
            inGeometrie[datei] = n;
    // The file formats of the board (its file, SVG, TeX) are found, so the
    // search sees the sources.
    ASSERT_EQ(inGeometrie.erase(QStringLiteral("geometry/Konstruktionsdatei.cpp")), 1u);
    EXPECT_EQ(inGeometrie, (std::map<QString, int>{}));
}
