// Replays the seeds and the inputs that the fuzz harness found interesting.
#include "../../fuzz/term_pruefung.h"
#include "korpus.h"

namespace {

TEST(FuzzKorpus, JedeEingabeHaeltDieRegelnDerAufrufe)
{
    kxtest::korpusAbspielen("term", "", [](const std::uint8_t* daten, std::size_t groesse) {
        kx::termZustandZuruecksetzen();
        return kxfuzz::termEingabePruefen(daten, groesse);
    });
}

} // namespace
