// libFuzzer harness for the settings profile: reading and the write-read round trip.
#include "profil_pruefung.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static QTemporaryDir ordner;
    if (!kxfuzz::profilEingabePruefen(daten, groesse, ordner.path()))
        __builtin_trap();
    return 0;
}
