// libFuzzer harness for the user constants and the older colour record.
#include "arbeitsordner.h"
#include "farben_pruefung.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kxfuzz::fuzzArbeitsordner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::farbenEingabePruefen(daten, groesse))
        __builtin_trap();
    return 0;
}
