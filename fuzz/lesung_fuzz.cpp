// libFuzzer harness for the one check of a typed term and the reader of the
// number boxes.
#include "lesung_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::lesungEingabePruefen(daten, groesse))
        __builtin_trap();
    return 0;
}
