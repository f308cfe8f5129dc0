// libFuzzer harness for the construction file, drawn on the board's picture.
#include "anwendung.h"
#include "arbeitsordner.h"
#include "konstruktion_pruefung.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kxfuzz::anwendungStarten<QGuiApplication>(argc, argv);
    kxfuzz::fuzzArbeitsordner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::konstruktionEingabePruefen(daten, groesse, kxfuzz::fuzzArbeitsordner()))
        __builtin_trap();
    return 0;
}
