// libFuzzer harness for the answers the sibling programs write back.
#include "antworten_pruefung.h"
#include "arbeitsordner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QString ordner = kxfuzz::fuzzArbeitsordner();
    if (!kxfuzz::antwortenEingabePruefen(daten, groesse, ordner))
        __builtin_trap();
    return 0;
}
