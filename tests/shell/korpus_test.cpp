// Replays the profiles that the fuzz harness found interesting.
#include "../../fuzz/profil_pruefung.h"
#include "korpus.h"

#include <QTemporaryDir>

namespace {

TEST(ProfilKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("shell", "fund_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::profilEingabePruefen(daten, groesse, arbeit.path());
    });
}

} // namespace
