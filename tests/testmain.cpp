#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

// The program's end (shell/Drucksystem.h), where a test program holds the
// print system's questions; a weak reference, so that a test program
// without them needs none of the shell.
namespace kx {
int programmende(int code) __attribute__((weak));
}

namespace kxtest {
const char* quellverzeichnis() { return KX_SOURCE_DIR; }
}

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::C));
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    return kx::programmende ? kx::programmende(code) : code;
}
