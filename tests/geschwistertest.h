#pragma once
// A stand-in program run as the windows run it: in a folder of its own, with
// its task file written first, and its files read back afterwards.
#include "testhilfe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <span>

namespace kxtest {

struct Antwortfall {
    QByteArray aufgabe;
    QByteArray antwort;
};

class Geschwisterprogramm : public ::testing::Test {
protected:
    Geschwisterprogramm(const char* programm, const char* aufgabendatei, int wartezeitMs = 10000)
        : programm_(QString::fromLocal8Bit(programm)), aufgabendatei_(QString::fromLatin1(aufgabendatei)),
          wartezeitMs_(wartezeitMs)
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
    // The program's exit code; it must end within the waiting time.
    int starten()
    {
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        p.start(programm_, {});
        EXPECT_TRUE(p.waitForFinished(wartezeitMs_));
        return p.exitCode();
    }
    QByteArray datei(const char* name) const { return dateiBytes(ordner.filePath(QString::fromLatin1(name))); }
    // The files in the folder, hidden ones included.
    qsizetype dateienImOrdner() const { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(); }
    // Each task in turn, run as the windows run it (the waiting mark in the
    // result file): the program ends with 0 and its answer is the one given,
    // written whole and renamed, so that only the task and the answer are left.
    void antwortenPruefen(std::span<const Antwortfall> faelle, const char* ergebnisdatei)
    {
        for (const Antwortfall& fall : faelle) {
            SCOPED_TRACE(fall.aufgabe.toStdString());
            aufgabe(fall.aufgabe);
            markeSetzen(ergebnisdatei);
            EXPECT_EQ(starten(), 0);
            EXPECT_EQ(datei(ergebnisdatei), fall.antwort);
            EXPECT_EQ(dateienImOrdner(), 2);
        }
    }
    QTemporaryDir ordner;

private:
    QString programm_;
    QString aufgabendatei_;
    int wartezeitMs_;
};

} // namespace kxtest
