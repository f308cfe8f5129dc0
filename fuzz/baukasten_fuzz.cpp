// libFuzzer harness for the script of the 3D construction kit, run to its scene.
#include "arbeitsordner.h"
#include "baukasten_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QString ordner = kxfuzz::fuzzArbeitsordner();
    if (!kxfuzz::baukastenEingabePruefen(daten, groesse, ordner))
        __builtin_trap();
    return 0;
}
