// Replays the inputs that the fuzz harness found interesting.
#include "../../fuzz/term_pruefung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(FuzzKorpus, JedeEingabeHaeltDieRegelnDerAufrufe)
{
    const std::filesystem::path ordner = std::filesystem::path(KX_SOURCE_DIR) / "tests" / "term" / "data";
    int anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        if (!eintrag.is_regular_file())
            continue;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::vector<char> daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        kx::termZustandZuruecksetzen();
        EXPECT_TRUE(kxfuzz::termEingabePruefen(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()))
            << eintrag.path().filename();
        ++anzahl;
    }
    EXPECT_GT(anzahl, 0) << "no inputs in " << ordner;
}

} // namespace
