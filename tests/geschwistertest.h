#pragma once
// A stand-in program run as the windows run it: in a folder of its own, with
// its task file written first, and its files read back afterwards.
#include "testhilfe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kxtest {

class Geschwisterprogramm : public ::testing::Test {
protected:
    Geschwisterprogramm(const char* programm, const char* aufgabendatei)
        : programm_(QString::fromLocal8Bit(programm)), aufgabendatei_(QString::fromLatin1(aufgabendatei))
    {
    }
    void aufgabe(const QByteArray& inhalt)
    {
        QFile f(ordner.filePath(aufgabendatei_));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The waiting mark that the windows put into a result file before the start.
    void markeSetzen(const char* name)
    {
        QFile mark(ordner.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write("XXXXXXXXXXXX\r\n");
    }
    // The program's exit code; it must end within ten seconds.
    int starten()
    {
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        p.start(programm_, {});
        EXPECT_TRUE(p.waitForFinished(10000));
        return p.exitCode();
    }
    QByteArray datei(const char* name) const { return dateiBytes(ordner.filePath(QString::fromLatin1(name))); }
    QTemporaryDir ordner;

private:
    QString programm_;
    QString aufgabendatei_;
};

} // namespace kxtest
