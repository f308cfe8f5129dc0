// Replays the seeds and the inputs that the fuzz harness of the check and
// the box reader kept.
#include "../../fuzz/lesung_pruefung.h"
#include "korpus.h"

namespace {

TEST(LesungKorpus, JedeEingabeHaeltDieRegelnDerLesung)
{
    kxtest::korpusAbspielen("lesung", "fund_", [](const std::uint8_t* daten, std::size_t groesse) {
        kx::termZustandZuruecksetzen();
        return kxfuzz::lesungEingabePruefen(daten, groesse);
    });
}

} // namespace
