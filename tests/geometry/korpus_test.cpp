// Replays the construction files and the task files that the fuzz harnesses
// found interesting.
#include "../../fuzz/geo_pruefung.h"
#include "../../fuzz/konstruktion_pruefung.h"
#include "korpus.h"

namespace {

TEST(KonstruktionKorpus, JedeEingabeHaeltDieRegelnDesLesers)
{
    kxtest::korpusImOrdnerAbspielen("geometry", "fund_kst_", kxfuzz::konstruktionEingabePruefen);
}

TEST(GeoKorpus, JedeEingabeHaeltDieRegelnDesFensters)
{
    const kxtest::Arbeitsordner heim;
    kx::Geomet f;
    f.listen()->setzeOrdner(heim.pfad());
    kxtest::korpusAbspielen("geometry", "fund_geo_", [&f, &heim](const std::uint8_t* daten, std::size_t groesse) {
        return kxfuzz::geoEingabePruefen(daten, groesse, f, heim.pfad());
    });
}

} // namespace
