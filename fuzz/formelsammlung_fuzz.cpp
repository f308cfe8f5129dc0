// libFuzzer harness for the formula collection and the formula-chain solver.
#include "arbeitsordner.h"
#include "formelsammlung_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QString ordner = kxfuzz::fuzzArbeitsordner();
    if (!kxfuzz::formelsammlungEingabePruefen(daten, groesse, ordner))
        __builtin_trap();
    return 0;
}
