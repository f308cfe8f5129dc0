// Replays the kit scripts that the fuzz harness found interesting.
#include "../../fuzz/baukasten_pruefung.h"
#include "korpus.h"

namespace {

TEST(BaukastenKorpus, JedesSkriptHaeltDieRegelnDesLaufs)
{
    kxtest::korpusImOrdnerAbspielen("models3d", "fund_wrs_", kxfuzz::baukastenEingabePruefen);
}

} // namespace
