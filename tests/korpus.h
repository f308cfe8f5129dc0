#pragma once
// Replays the inputs that a fuzz harness kept: every file whose name begins
// with praefix in tests/<unterordner>/data goes through the harness's check.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "testhilfe.h"

#include <QString>
#include <QTemporaryDir>

namespace kxtest {

inline void korpusAbspielen(const char* unterordner, const std::string& praefix,
                            const std::function<bool(const std::uint8_t*, std::size_t)>& pruefen)
{
    const std::filesystem::path ordner = std::filesystem::path(quellverzeichnis()) / "tests" / unterordner / "data";
    int anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        if (!eintrag.is_regular_file() || eintrag.path().filename().string().rfind(praefix, 0) != 0)
            continue;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        const std::vector<char> daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(pruefen(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()))
            << eintrag.path().filename();
        ++anzahl;
    }
    EXPECT_GT(anzahl, 0) << "no inputs in " << ordner;
}

// The same for a harness whose check works in a folder: a temporary folder
// for the whole replay.
inline void korpusImOrdnerAbspielen(
    const char* unterordner, const std::string& praefix,
    const std::function<bool(const std::uint8_t*, std::size_t, const QString& ordner)>& pruefen)
{
    QTemporaryDir arbeit;
    korpusAbspielen(unterordner, praefix, [&](const std::uint8_t* daten, std::size_t groesse) {
        return pruefen(daten, groesse, arbeit.path());
    });
}

} // namespace kxtest
