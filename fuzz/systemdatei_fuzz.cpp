// libFuzzer harness for the files of the linear systems and of the matrices.
#include "arbeitsordner.h"
#include "systemdatei_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QString ordner = kxfuzz::fuzzArbeitsordner();
    if (!kxfuzz::systemdateiEingabePruefen(daten, groesse, ordner))
        __builtin_trap();
    return 0;
}
