// Replays the inputs that the fuzz harnesses of the linear-system and matrix
// files and of the sibling programs' answers found interesting (the answers
// are read by the algebra and equation windows, so they are replayed here).
#include "../../fuzz/antworten_pruefung.h"
#include "../../fuzz/systemdatei_pruefung.h"
#include "korpus.h"

namespace {

TEST(SystemdateiKorpus, JedeEingabeHaeltDieRegelnDerLeser)
{
    kxtest::korpusImOrdnerAbspielen("algebra", "fund_sys_", kxfuzz::systemdateiEingabePruefen);
}

TEST(AntwortenKorpus, JedeEingabeHaeltDieRegelnDerLeser)
{
    kxtest::korpusImOrdnerAbspielen("exchange", "fund_antwort_", kxfuzz::antwortenEingabePruefen);
}

} // namespace
