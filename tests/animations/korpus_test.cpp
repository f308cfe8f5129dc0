// Replays the formula collections that the fuzz harness found interesting.
#include "../../fuzz/formelsammlung_pruefung.h"
#include "korpus.h"

namespace {

TEST(FormelsammlungKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusImOrdnerAbspielen("animations", "fund_formel_", kxfuzz::formelsammlungEingabePruefen);
}

} // namespace
