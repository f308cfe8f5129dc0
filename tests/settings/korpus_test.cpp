// Replays the constants files and colour records that the fuzz harness found
// interesting.
#include "../../fuzz/farben_pruefung.h"
#include "korpus.h"

namespace {

TEST(FarbenKorpus, JedeEingabeHaeltDieRegelnDerLeser)
{
    const kxtest::Arbeitsordner heim;
    kxtest::korpusAbspielen("settings", "fund_farben_", kxfuzz::farbenEingabePruefen);
}

} // namespace
