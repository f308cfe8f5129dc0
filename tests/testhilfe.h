#pragma once
// Small helpers shared by the tests.
#include "common/Oberflaechensprache.h"
#include "quelltext.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QString>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kxtest {

// The bytes of a file, empty when it cannot be read.
inline QByteArray dateiBytes(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Pins the default locale for the lifetime of the object.
class LocaleWahl {
public:
    explicit LocaleWahl(const QLocale& l) : alt_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleWahl() { QLocale::setDefault(alt_); }
    LocaleWahl(const LocaleWahl&) = delete;
    LocaleWahl& operator=(const LocaleWahl&) = delete;
private:
    QLocale alt_;
};

inline QLocale deutsch() { return QLocale(QLocale::German, QLocale::Germany); }

// Sets the interface language, as the shell does, by the word a test's table
// names it with: "english" is English, any other word German.
inline void spracheSetzen(const QString& wort)
{
    kx::oberflaechenspracheSetzen(wort == QLatin1String("english") ? kx::Oberflaechensprache::Englisch
                                                                  : kx::Oberflaechensprache::Deutsch);
}

// Pins the interface language for the lifetime of the object.
class SpracheWahl {
public:
    explicit SpracheWahl(bool englisch) : alt_(kx::englischeOberflaeche()) { setzen(englisch); }
    ~SpracheWahl() { setzen(alt_); }
    SpracheWahl(const SpracheWahl&) = delete;
    SpracheWahl& operator=(const SpracheWahl&) = delete;
private:
    static void setzen(bool englisch)
    {
        kx::oberflaechenspracheSetzen(englisch ? kx::Oberflaechensprache::Englisch : kx::Oberflaechensprache::Deutsch);
    }
    bool alt_;
};

// One setting a window test runs under: the numbers of the default locale
// and the interface language.
struct Einstellung {
    QLocale zahlen;
    bool englisch;
    // "C german", "de_DE english": the trace of a run.
    std::string name() const { return zahlen.name().toStdString() + (englisch ? " english" : " german"); }
};

// The number settings a window test runs under: the C locale's and the
// German ones (a decimal comma, a point between thousands).
inline std::vector<QLocale> zahleinstellungen() { return {QLocale::c(), deutsch()}; }

// Runs pruefen(einstellung) (or pruefen(), where it asks for nothing) once
// for every number setting under every interface language (German,
// English), each run in a trace naming both; the locale and the language
// are set for the run and restored after it.
template <class F> void inJederEinstellung(F&& pruefen)
{
    for (const QLocale& zahlen : zahleinstellungen())
        for (const bool englisch : {false, true}) {
            const Einstellung e{zahlen, englisch};
            LocaleWahl locale(zahlen);
            SpracheWahl sprache(englisch);
            SCOPED_TRACE(e.name());
            if constexpr (std::is_invocable_v<F&, const Einstellung&>)
                pruefen(e);
            else
                pruefen();
        }
}

// The same for every number setting alone, in the language set before.
template <class F> void inJederZahleinstellung(F&& pruefen)
{
    for (const QLocale& zahlen : zahleinstellungen()) {
        LocaleWahl locale(zahlen);
        SCOPED_TRACE(zahlen.name().toStdString());
        pruefen(zahlen);
    }
}

// A temporary work folder: sets KURVANIX_HOME to it while the object lives.
class Arbeitsordner {
public:
    Arbeitsordner() : alt_(qgetenv("KURVANIX_HOME")) { qputenv("KURVANIX_HOME", dir_.path().toLocal8Bit()); }
    ~Arbeitsordner() { if (alt_.isEmpty()) qunsetenv("KURVANIX_HOME"); else qputenv("KURVANIX_HOME", alt_); }
    QString pfad() const { return dir_.path(); }
    QString datei(const QString& name) const { return dir_.path() + "/" + name; }
private:
    QTemporaryDir dir_;
    QByteArray alt_;
};

// Puts a folder first on PATH while the object lives.
class PfadVorn {
public:
    explicit PfadVorn(const QString& ordner) : alt_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(ordner) + ":" + alt_);
    }
    ~PfadVorn() { qputenv("PATH", alt_); }
    PfadVorn(const PfadVorn&) = delete;
    PfadVorn& operator=(const PfadVorn&) = delete;
private:
    QByteArray alt_;
};

// Writes a shell script (or any file) and makes it executable or not.
inline bool schreibeSkript(const QString& pfad, const QByteArray& inhalt, bool ausfuehrbar = true)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(inhalt);
    f.close();
    auto rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (ausfuehrbar)
        rechte |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return f.setPermissions(rechte);
}

// The start of a scripted sibling of the derivative exchange: it counts its
// runs in "laeufe", keeps the task and the result file as it found them
// ("funktion<n>.gesehen", "ab2_<n>.gesehen"), notes its argument count and
// its folder in "start<n>.log" (last, so the rest is there when it appears)
// and waits while a file "halt" exists.
inline const QByteArray kGeschwisterAnfang = R"(#!/bin/sh
n=$(cat laeufe 2>/dev/null || echo 0); n=$((n+1)); echo $n > laeufe
cp funktion.txt funktion$n.gesehen; cp ab2.txt ab2_$n.gesehen
{ echo "$#"; pwd; } > log.tmp; mv log.tmp start$n.log
while [ -f halt ]; do sleep 0.02; done
t=$(head -n1 funktion.txt | tr -d '\r')
)";

// The bound for an operation that must end at once instead of running
// through a huge or endless loop, or a long pause: far above what it takes on
// any machine, loaded and under the sanitizers too, and far below the loop or
// pause it avoids. It guards against hangs; speed is measured in the
// benchmarks.
inline constexpr qint64 kSofortMs = 30000;

// Lets events through until the condition holds or the time is up. Between
// events it sleeps, and a timer wakes it every few milliseconds to look at a
// condition that no event of its own brings about (a file that a started
// program writes), so that waiting takes no processor from the programs and
// tests that run meanwhile.
inline bool warteBis(const std::function<bool()>& bedingung, int ms = 10000)
{
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    wecker.start(5);
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Lets events through until the condition holds, waiting each time for the
// next event, with no clock: for a condition that the program's own events
// bring about (the timer of a running animation, say), however slowly a
// loaded machine delivers them. The time limit of the test run bounds it.
inline void warteAufEreignis(const std::function<bool()>& bedingung)
{
    while (!bedingung())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace kxtest

namespace kxtest {
// A value with six decimals in the current number setting, as the search
// windows show a point.
inline QString sechsStellen(double v) { return QLocale().toString(v, 'f', 6); }
} // namespace kxtest

namespace kxtest {
// The source tree the tests were built from (set in testmain.cpp only, so the
// test objects do not depend on where the tree lies).
const char* quellverzeichnis();
inline QString quelle() { return QString::fromLocal8Bit(quellverzeichnis()); }
// The names of the programs the build puts into its bin/ folder.
QByteArrayList binProgramme();
// A PATH without the folders that hold one of these programs; the shared
// main starts every test with the PATH it was given so reduced.
QByteArray pfadOhneProgramme(const QByteArray& pfad, const QByteArrayList& programme);

// How often a pattern stands in the code of each source below src/ (*.cpp;
// quellcode: not in a comment, a text or a character), by the path below
// src/ ("analysis/Form10.cpp"); a source where it does not stand is left
// out. The tests that go over every caller of a function find the callers so.
inline std::map<QString, int> aufrufeInDenQuellen(const QRegularExpression& aufruf)
{
    const QString src = quelle() + QStringLiteral("/src/");
    std::map<QString, int> gefunden;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString text = quellcode(QString::fromUtf8(dateiBytes(pfad)));
        int n = 0;
        for (auto m = aufruf.globalMatch(text); m.hasNext(); m.next())
            ++n;
        if (n > 0)
            gefunden[pfad.mid(src.size())] = n;
    }
    return gefunden;
}
} // namespace kxtest

#define KX_FIXTURE(rel) (kxtest::quelle() + "/tests/" + rel)
