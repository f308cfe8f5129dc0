// Replays the kit scripts that the fuzz harness found interesting.
#include "../../fuzz/baukasten_pruefung.h"
#include "korpus.h"

#include <QTemporaryDir>

namespace {

TEST(BaukastenKorpus, JedesSkriptHaeltDieRegelnDesLaufs)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("models3d", "fund_wrs_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::baukastenEingabePruefen(daten, groesse, arbeit.path());
    });
}

} // namespace
