// Replays the notebooks that the fuzz harness found interesting.
#include "../../fuzz/ordner_pruefung.h"
#include "korpus.h"

#include <QTemporaryDir>

namespace {

TEST(OrdnerKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("termui", "fund_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::ordnerEingabePruefen(daten, groesse, arbeit.path());
    });
}

} // namespace
