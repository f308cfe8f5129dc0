// Replays the inputs that the fuzz harnesses of the linear-system and matrix
// files and of the sibling programs' answers found interesting (the answers
// are read by the algebra and equation windows, so they are replayed here).
#include "../../fuzz/antworten_pruefung.h"
#include "../../fuzz/systemdatei_pruefung.h"
#include "korpus.h"

#include <QTemporaryDir>

namespace {

TEST(SystemdateiKorpus, JedeEingabeHaeltDieRegelnDerLeser)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("algebra", "fund_sys_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::systemdateiEingabePruefen(daten, groesse, arbeit.path());
    });
}

TEST(AntwortenKorpus, JedeEingabeHaeltDieRegelnDerLeser)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("exchange", "fund_antwort_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::antwortenEingabePruefen(daten, groesse, arbeit.path());
    });
}

} // namespace
