// libFuzzer harness for the reader of VRML scenes.
#include "vrml_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::vrmlEingabePruefen(daten, groesse))
        __builtin_trap();
    return 0;
}
