// libFuzzer harness for the task files of the analytic-geometry window.
#include "anwendung.h"
#include "arbeitsordner.h"
#include "geo_pruefung.h"

#include <QApplication>

namespace {
kx::Geomet* fenster = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kxfuzz::anwendungStarten<QApplication>(argc, argv);
    // The window stays open to the end, as its application does.
    fenster = new kx::Geomet;
    fenster->listen()->setzeOrdner(kxfuzz::fuzzArbeitsordner());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::geoEingabePruefen(daten, groesse, *fenster, kxfuzz::fuzzArbeitsordner()))
        __builtin_trap();
    return 0;
}
