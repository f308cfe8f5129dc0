#include "common/Cp1252.h"
#include "shell/Farben.h"
#include "shell/Profil.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kx;
using kxtest::dateiBytes;

namespace {

// The settings of the golden record: defaults with a few telling values.
ShellZustand goldenerZustand()
{
    ShellZustand z;
    standardProfilSetzen(z);
    z.profilPfad = QStringLiteral("C:/Kurvanix/Lehrer Profil.pro");
    z.fensterLinks = 4711;                         // not part of the record
    z.browserEinstellung = Profilwert(QStringLiteral("firefox"));
    // 99 ones and then a zero, so the flag string is 100 characters long.
    z.menueFlags = QString(99, QLatin1Char('1')) + QLatin1Char('0');
    z.iconLeisteEnde = 1770;
    z.blattEchtgroesse = 1;
    z.blattFensterBreitePixel = Profilwert(QStringLiteral("breit"));
    // An empty Profilwert: the golden test expects index 11 to be an empty line, just after
    // "breit" at index 10.
    z.blattFensterHoehePixel = Profilwert();
    z.iconOptionen = 101;
    z.zoomGrenzeX = 290;
    z.iconPositionen[2] = -1000;
    // 0.95 is written without its leading zero, as " .95" at index 37.
    z.druckKorrekturX = 0.95;
    z.druckKorrekturY = 1.2;
    z.malBefehl = QStringLiteral("gimp, datei.bmp");
    z.rasterArt = 4;
    z.farbeParameterManuell = {1, 2, 3};
    // Negative numbers lose the leading blank but keep the trailing one, as "-5 " at index 79,
    // whereas positive numbers get both, as " 1770 ".
    z.profilReserve6 = -5;
    z.farbeHauptfenster = {171, 172, 173};
    z.farbeFunktionseingabe = {9, 9, 9};            // variant colours are not in the record
    z.profilPasswort = QStringLiteral("geheim");
    return z;
}

} // namespace

TEST(Farben, GoldenerDatensatz)
{
    kxtest::Arbeitsordner home;
    // Under a German locale the record still uses a decimal point, which the " .95" and " 1.2"
    // lines rely on.
    kxtest::LocaleWahl deutsch(kxtest::deutsch());
    ASSERT_TRUE(FarbenSchreiben(goldenerZustand()));

    const QByteArray ist = dateiBytes(home.datei("Farben.txt"));
    const QByteArray soll = dateiBytes(KX_FIXTURE("shell/data/farben_golden.txt"));
    ASSERT_FALSE(soll.isEmpty());
    EXPECT_EQ(ist, soll);

    std::vector<std::string> zeilen;
    ASSERT_TRUE(readLines(home.datei("Farben.txt"), zeilen));
    ASSERT_EQ(zeilen.size(), size_t(farbenZeilenAnzahl));
    EXPECT_EQ(zeilen[0], "C:/Kurvanix/Lehrer Profil.pro");
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(zeilen[i], " 0 ");
    EXPECT_EQ(zeilen[8], " 1770 ");
    EXPECT_EQ(zeilen[10], "breit");
    EXPECT_EQ(zeilen[11], "");
    EXPECT_EQ(zeilen[18], "-1000 ");
    EXPECT_EQ(zeilen[37], " .95");
    EXPECT_EQ(zeilen[38], " 1.2");
    EXPECT_EQ(zeilen[39], "gimp, datei.bmp");
    EXPECT_EQ(zeilen[79], "-5 ");
    EXPECT_EQ(zeilen[172], " 173 ");
    for (int i = 173; i < farbenZeilenAnzahl; ++i)
        EXPECT_EQ(zeilen[i], " 0 ");
}

TEST(Farben, ZeilenAchtBis173GleichenDemProfil)
{
    const ShellZustand z = goldenerZustand();
    const std::vector<std::string> farben = farbenZeilen(z);
    const std::vector<std::string> profil = profilZeilen(z);
    for (int i = 8; i <= 173; ++i)
        EXPECT_EQ(farben[i - 1], profil[i - 1]) << "line " << i;
}

TEST(Farben, FehlgeschlagenesSchreibenMeldetDenGrund)
{
    kxtest::Arbeitsordner home;
    // A folder in the place of the file: the record cannot be written.
    ASSERT_TRUE(QDir(home.pfad()).mkdir(QStringLiteral("Farben.txt")));
    QString grund;
    EXPECT_FALSE(FarbenSchreiben(goldenerZustand(), &grund));
    // Only a non-empty reason is required, not any particular wording.
    EXPECT_FALSE(grund.isEmpty());
}
