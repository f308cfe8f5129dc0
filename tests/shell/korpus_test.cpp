// Replays the profiles that the fuzz harness found interesting.
#include "../../fuzz/profil_pruefung.h"
#include "korpus.h"

namespace {

TEST(ProfilKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusImOrdnerAbspielen("shell", "fund_", kxfuzz::profilEingabePruefen);
}

} // namespace
