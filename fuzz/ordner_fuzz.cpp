// libFuzzer harness for the notebooks of the library of equations.
#include "ordner_pruefung.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static QTemporaryDir ordner;
    if (!kxfuzz::ordnerEingabePruefen(daten, groesse, ordner.path()))
        __builtin_trap();
    return 0;
}
