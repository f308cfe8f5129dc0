// The older settings record read back after FarbenSchreiben wrote it.
#include "settings/Farbendatei.h"
#include "settings/Konstante.h"
#include "common/Cp1252.h"
#include "shell/Farben.h"
#include "shell/Profil.h"
#include "testhilfe.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx;

namespace {

// Sets a default profile in the global shell state before each test and resets it afterwards, so
// readings into fresh states compare against known defaults.
class FarbendateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        standardProfilSetzen(shellZustand());
    }
    void TearDown() override { shellZustandZuruecksetzen(); }

    // A state whose settings of lines 8 to 173 all differ from the defaults.
    static ShellZustand beispiel()
    {
        ShellZustand z;
        standardProfilSetzen(z);
        z.profilPfad = QStringLiteral("/tmp/irgendwo/Schule.pro");
        // Fifty ones followed by fifty zeros, so a shifted or shortened flag string would not
        // match.
        z.menueFlags = QString(50, QLatin1Char('1')) + QString(50, QLatin1Char('0'));
        z.iconLeisteEnde = Profilwert(9000);
        z.blattEchtgroesse = Profilwert(1);
        z.blattFensterBreitePixel = Profilwert(640);
        z.blattFensterHoehePixel = Profilwert(480);
        z.iconOptionen = 110;
        z.verschiebungGrenzeX = 55;
        z.verschiebungGrenzeY = 66;
        z.zoomGrenzeX = 300;
        z.zoomGrenzeY = 310;
        for (size_t i = 1; i <= 20; ++i)
            z.iconPositionen[i] = i % 3 == 0 ? -1000 : int(100 * i);
        z.druckKorrekturX = 0.95;
        // 1.25 is exact in single precision, so the value compares equal even after passing
        // through a float.
        z.druckKorrekturY = double(1.25f);
        z.malBefehl = QStringLiteral("mspaint \"bild.bmp\"");
        z.rasterArt = 4;
        z.profilReserve3 = 7;
        // Elements of a braced list are evaluated left to right, so the colours are {0, 101, 254},
        // {1, 102, 253} and so on, each one different.
        int w = 0;
        for (Farbe* f : {&z.farbeParameterManuell, &z.farbeGraph, &z.farbeRaster, &z.farbeHauptfenster,
                         &z.farbeSeite, &z.farbeBeschriftung, &z.farbeVektorAchseZ})
            *f = {w++, 100 + w, 255 - w};
        return z;
    }
    void konstantenDateiSchreiben()
    {
        // Twenty lines of which only the first two are filled; the definition "2,5" contains a
        // comma that must survive as part of the text.
        std::vector<std::string> zeilen(20);
        zeilen[0] = "k";
        zeilen[1] = "2,5";
        ASSERT_TRUE(writeLines(konstantenDatei(), zeilen));
    }

    kxtest::Arbeitsordner home;
};

TEST_F(FarbendateiTest, GeschriebenUndGelesen)
{
    const ShellZustand z = beispiel();
    ASSERT_TRUE(FarbenSchreiben(z));
    konstantenDateiSchreiben();
    ShellZustand gelesen;
    standardProfilSetzen(gelesen);
    // Reading into a state with the default profile shows that the values come from the file and
    // not from what the state already held.
    ASSERT_EQ(FarbenLesen(gelesen), Dateigrund::Keiner);
    EXPECT_EQ(gelesen.profilPfad, z.profilPfad);
    // Lines 8 to 173 are the profile's items 8 to 173.
    const std::vector<std::string> a = profilZeilen(z);
    const std::vector<std::string> b = profilZeilen(gelesen);
    for (size_t i = 7; i < 173; ++i)
        EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    EXPECT_EQ(gelesen.iconPositionen, z.iconPositionen);
    EXPECT_EQ(gelesen.malBefehl, "mspaint \"bild.bmp\"");
    EXPECT_EQ(gelesen.nutzerNamen[1], "k");
    EXPECT_EQ(gelesen.nutzerDefinitionen[1], "2,5");
}

TEST_F(FarbendateiTest, MalbefehlEndetAmKomma)
{
    ShellZustand z = beispiel();
    // The paint command is read back only up to the first comma, so "a,b" returns as "a".
    z.malBefehl = QStringLiteral("a,b");
    ASSERT_TRUE(FarbenSchreiben(z));
    konstantenDateiSchreiben();
    ShellZustand gelesen;
    ASSERT_EQ(FarbenLesen(gelesen), Dateigrund::Keiner);
    EXPECT_EQ(gelesen.malBefehl, "a");
}

TEST_F(FarbendateiTest, KurzerOderFehlerhafterSatz)
{
    konstantenDateiSchreiben();
    const std::vector<std::string> voll = farbenZeilen(beispiel());
    ASSERT_EQ(voll.size(), 185u);
    const QString pfad = home.datei(QStringLiteral("Farben.txt"));

    // 184 lines: everything up to line 184 is read, the constants are not.
    std::vector<std::string> kurz(voll.begin(), voll.end() - 1);
    ASSERT_TRUE(writeLines(pfad, kurz));
    ShellZustand gelesen;
    EXPECT_EQ(FarbenLesen(gelesen), Dateigrund::Beschaedigt);
    EXPECT_EQ(gelesen.farbeHauptfenster, beispiel().farbeHauptfenster);
    EXPECT_TRUE(gelesen.nutzerNamen[1].isEmpty());

    // A colour that is no number stops the reading at that line.
    std::vector<std::string> kaputt = voll;
    kaputt[66] = "gruen";   // line 67: green of farbeGraph
    ASSERT_TRUE(writeLines(pfad, kaputt));
    ShellZustand teil;
    EXPECT_EQ(FarbenLesen(teil), Dateigrund::Beschaedigt);
    EXPECT_EQ(teil.farbeGraph.r, beispiel().farbeGraph.r);
    EXPECT_EQ(teil.farbeGraph.g, 0);
    EXPECT_EQ(teil.farbeRaster, Farbe{});
    EXPECT_EQ(teil.rasterArt, 4);

    // With the file gone, the result is DateiFehlt rather than Beschaedigt.
    QFile::remove(pfad);
    EXPECT_EQ(FarbenLesen(teil), Dateigrund::DateiFehlt);
}

} // namespace
