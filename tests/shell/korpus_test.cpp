// Replays the profiles that the fuzz harness found interesting.
#include "../../fuzz/profil_pruefung.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(ProfilKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    QTemporaryDir arbeit;
    const std::filesystem::path ordner = std::filesystem::path(KX_SOURCE_DIR) / "tests" / "shell" / "data";
    int anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        if (!eintrag.is_regular_file() || eintrag.path().filename().string().rfind("fund_", 0) != 0)
            continue;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::vector<char> daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(kxfuzz::profilEingabePruefen(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size(),
                                                 arbeit.path()))
            << eintrag.path().filename();
        ++anzahl;
    }
    EXPECT_GT(anzahl, 0) << "no inputs in " << ordner;
}

} // namespace
