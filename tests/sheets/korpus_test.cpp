// Replays the sheet files that the fuzz harness found interesting.
#include "../../fuzz/blatt_pruefung.h"
#include "blatt_testhilfe.h"
#include "korpus.h"

namespace {

class BlattKorpus : public kxtest::BlattTest {};

TEST_F(BlattKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusAbspielen("sheets", "fund_", kxfuzz::blattdateiEingabePruefen);
}

} // namespace
