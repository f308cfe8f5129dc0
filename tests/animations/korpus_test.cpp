// Replays the formula collections that the fuzz harness found interesting.
#include "../../fuzz/formelsammlung_pruefung.h"
#include "korpus.h"

#include <QTemporaryDir>

namespace {

TEST(FormelsammlungKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    QTemporaryDir arbeit;
    kxtest::korpusAbspielen("animations", "fund_formel_", [&arbeit](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::formelsammlungEingabePruefen(daten, groesse, arbeit.path());
    });
}

} // namespace
