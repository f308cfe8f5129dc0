// libFuzzer harness for the real and the complex term evaluator.
#include "term_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::termEingabePruefen(daten, groesse))
        __builtin_trap();
    return 0;
}
