// Replays the notebooks that the fuzz harness found interesting.
#include "../../fuzz/ordner_pruefung.h"
#include "korpus.h"

namespace {

TEST(OrdnerKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusImOrdnerAbspielen("termui", "fund_", kxfuzz::ordnerEingabePruefen);
}

} // namespace
