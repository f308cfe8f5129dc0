#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArrayList>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace kxtest {

const char* quellverzeichnis() { return KX_SOURCE_DIR; }

QByteArrayList binProgramme() { return QByteArray(KX_BIN_PROGRAMME).split(':'); }

// PATH without the folders that hold a program of this build's bin/ folder
// (the program and its siblings), of whichever build: a test that means a
// sibling to be found puts it on PATH itself, and one that means it to be
// missing must not find a build the caller happens to have on PATH (a real
// viewer window would even hold the run until it is closed).
QByteArray pfadOhneProgramme(const QByteArray& pfad, const QByteArrayList& programme)
{
    QByteArrayList behalten;
    for (const QByteArray& ordner : pfad.split(':')) {
        bool mitProgramm = false;
        for (const QByteArray& p : programme) {
            const QFileInfo datei(QString::fromLocal8Bit(ordner + '/' + p));
            if (!ordner.isEmpty() && !p.isEmpty() && datei.isFile() && datei.isExecutable())
                mitProgramm = true;
        }
        if (!mitProgramm)
            behalten << ordner;
    }
    return behalten.join(':');
}

} // namespace kxtest

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (const char* pfad = std::getenv("PATH"))
        setenv("PATH", kxtest::pfadOhneProgramme(pfad, kxtest::binProgramme()).constData(), 1);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::C));
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    const ::testing::UnitTest& lauf = *::testing::UnitTest::GetInstance();
    // CTest runs each suite with a filter: one that selects no test (a name
    // that has changed since CTest listed the tests) must not pass unseen.
    if (!GTEST_FLAG_GET(list_tests) && lauf.test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\".\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    // CTest runs a suite in one process and reports it as skipped only by
    // this line: every test it ran was skipped, none passed or failed.
    if (lauf.skipped_test_count() > 0 && lauf.successful_test_count() == 0 && lauf.failed_test_count() == 0)
        std::printf("[ KX ALLE UEBERSPRUNGEN ]\n");
    return code;
}
