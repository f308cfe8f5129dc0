#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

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
    return RUN_ALL_TESTS();
}
