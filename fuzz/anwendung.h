#pragma once
// For the harnesses that draw text: the Qt application on the offscreen
// platform, kept to the end of the process (destroyed at exit, after the
// font caches of its thread, it would leave them to the leak checker), and
// fontconfig's own allocations, which it keeps until exit, left out of the
// leak report. Include it in the harness's one source file.
#include <QByteArray>
#include <QtGlobal>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace kxfuzz {

template <class Anwendung>
void anwendungStarten(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Anwendung* anwendung = new Anwendung(*argc, *argv);
    (void)anwendung;
}

} // namespace kxfuzz
