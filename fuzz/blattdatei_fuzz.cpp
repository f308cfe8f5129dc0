// libFuzzer harness for the sheet-file reader with the replay into both exports.
#include "blatt_pruefung.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (!kxfuzz::blattdateiEingabePruefen(daten, groesse))
        __builtin_trap();
    return 0;
}
