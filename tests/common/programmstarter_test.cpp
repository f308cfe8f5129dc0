/*
 * Checks how programs are found and started, and how files are handed to the desktop's default
 * program. A shell stub is put in a temporary folder that PfadVorn places at the front of PATH.
 * When started, the stub records its working directory and its arguments, so the tests can check
 * the name lookup, the working folder and that arguments arrive without any shell processing. The
 * PATH clean-up helpers are checked to hide programs of a build, and file opening is caught by a
 * Qt URL handler, so nothing real is opened.
 */
#include "common/Programmstarter.h"
#include "testhilfe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// The stub writes its working directory and then each argument on a line
// into "<name>.out" in its working directory (through a rename, so the file
// appears whole).
const char kStub[] =
    "#!/bin/sh\n"
    "out=\"$(pwd)/$(basename \"$0\").out\"\n"
    "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";

// Passing false for ausfuehrbar leaves the stub without execute permission, so the lookup must
// pass over it.
bool schreibeProgramm(const QString& pfad, bool ausfuehrbar = true)
{
    return kxtest::schreibeSkript(pfad, kStub, ausfuehrbar);
}

using kxtest::PfadVorn;

// Waits (bounded) for a file to appear.
bool warteAufDatei(const QString& pfad)
{
    // The wait is at most 500 × 20 ms, which is 10 s. The program is started without waiting for
    // it, so its output file appears some time later.
    for (int i = 0; i < 500; ++i) {
        if (QFile::exists(pfad))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

QStringList zeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The final newline is chopped so that split adds no trailing empty entry. An empty argument
    // still gives an empty line of its own. A file that cannot be opened gives an empty list.
    QString s = QString::fromLocal8Bit(f.readAll());
    if (s.endsWith('\n'))
        s.chop(1);
    return s.split('\n');
}

// Paths and texts are compared as std::string, so failures print readable text.
std::string kanonisch(const QString& p)
{
    // canonicalFilePath resolves links and gives an empty string for a path that does not exist,
    // so a missing file compares as "".
    return QFileInfo(p).canonicalFilePath().toStdString();
}

std::vector<std::string> texte(const QStringList& l)
{
    std::vector<std::string> v;
    for (const QString& s : l)
        v.push_back(s.toStdString());
    return v;
}

} // namespace

TEST(Programmstarter, FindetProgrammUnterSeinemSystemnamen)
{
    QTemporaryDir bin;
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/kxstub"));
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/kxnurlesbar", false));
    PfadVorn pfad(bin.path());
    const std::string stub = kanonisch(bin.path() + "/kxstub");

    struct Fall {
        QString name;
        bool gefunden;
    };
    // Letter case is ignored, a trailing ".exe" is dropped and a Windows folder prefix is ignored,
    // so only the base name is searched. "kxstub.ex" is not found because only an exact ".exe" is
    // stripped, and "" and ".exe" leave no name to search.
    const Fall faelle[] = {
        {"kxstub", true},
        {"kxstub.exe", true},
        {"KXSTUB.EXE", true},
        {"KxStub", true},
        {"C:\\Programme\\Kurvanix\\KXSTUB.EXE", true},
        {"kxstub.ex", false},
        {"kxnurlesbar", false}, // not executable
        {"kxgibtesnicht", false},
        {"kxgibtesnicht.exe", false},
        {"", false},
        {".exe", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        const QString p = kx::programmFinden(f.name);
        if (f.gefunden)
            EXPECT_EQ(kanonisch(p), stub);
        else
            EXPECT_TRUE(p.isEmpty()) << p.toStdString();
    }
}

TEST(Programmstarter, EigenerOrdnerVorPath)
{
    QTemporaryDir bin;
    // The process id in the name keeps parallel runs from colliding in the shared application
    // folder.
    const QString name = QStringLiteral("kxstubvorrang%1").arg(QCoreApplication::applicationPid());
    const QString eigen = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/" + name));
    ASSERT_TRUE(schreibeProgramm(eigen));
    // The destructor removes the copy in the application folder even when an assertion leaves the
    // test early.
    struct Aufraeumen {
        QString pfad;
        ~Aufraeumen() { QFile::remove(pfad); }
    } aufraeumen{eigen};
    PfadVorn pfad(bin.path());

    // While both copies exist, the one beside the application wins over PATH. Once it is removed,
    // the PATH copy is found.
    EXPECT_EQ(kanonisch(kx::programmFinden(name.toUpper() + ".EXE")), kanonisch(eigen));
    QFile::remove(eigen);
    EXPECT_EQ(kanonisch(kx::programmFinden(name)), kanonisch(bin.path() + "/" + name));
}

TEST(Programmstarter, StartetMitArgumentlisteImArbeitsordner)
{
    kxtest::Arbeitsordner home;
    QTemporaryDir bin;
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/kxstub"));
    PfadVorn pfad(bin.path());

    // No shell: blanks, quotes, "$" and ";" arrive as they are.
    const QStringList argumente = {"a b", "$HOME", "c;d", "\"x\"", "*", ""};
    // The upper-case ".EXE" name still resolves to the stub. Its output landing under home shows
    // that it ran in the work folder.
    ASSERT_TRUE(kx::programmStarten("KXSTUB.EXE", argumente));
    const QString aus = home.datei("kxstub.out");
    ASSERT_TRUE(warteAufDatei(aus));
    const QStringList z = zeilen(aus);
    // The extra entry is the working-directory line the stub writes first.
    ASSERT_EQ(z.size(), argumente.size() + 1) << z.join('|').toStdString();
    EXPECT_EQ(kanonisch(z.at(0)), kanonisch(home.pfad()));
    EXPECT_EQ(texte(z.mid(1)), texte(argumente));
}

TEST(Programmstarter, OhneArgumente)
{
    kxtest::Arbeitsordner home;
    QTemporaryDir bin;
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/kxstub"));
    PfadVorn pfad(bin.path());

    ASSERT_TRUE(kx::programmStarten("kxstub"));
    ASSERT_TRUE(warteAufDatei(home.datei("kxstub.out")));
    // With no arguments, only the working-directory line is written.
    EXPECT_EQ(zeilen(home.datei("kxstub.out")).size(), 1);
}

TEST(Programmstarter, NichtGefundenGibtFalse)
{
    kxtest::Arbeitsordner home;
    QTemporaryDir bin;
    ASSERT_TRUE(schreibeProgramm(bin.path() + "/kxnurlesbar", false));
    PfadVorn pfad(bin.path());
    // A missing program, a file that is not executable and an empty name all give false.
    EXPECT_FALSE(kx::programmStarten("kxgibtesnicht.exe", {"x"}));
    EXPECT_FALSE(kx::programmStarten("kxnurlesbar"));
    EXPECT_FALSE(kx::programmStarten(""));
}

// Every test starts with a PATH on which no program of a build is found, so
// that a build's bin/ folder on the caller's PATH changes no test: the
// folders that hold one are left out, the others kept in their order.
TEST(Programmstarter, TestsSehenKeinProgrammEinesBausAufDemPfad)
{
    // The list must name these two programs, and none of its programs may be found on the test
    // PATH.
    const QByteArrayList programme = kxtest::binProgramme();
    ASSERT_TRUE(programme.contains("kurvanix"));
    ASSERT_TRUE(programme.contains("vistrel"));
    for (const QByteArray& p : programme)
        EXPECT_TRUE(kx::programmFinden(QString::fromLatin1(p)).isEmpty()) << p.toStdString();

    QTemporaryDir bau, fremd, nurLesbar;
    ASSERT_TRUE(schreibeProgramm(bau.path() + "/vistrel"));
    ASSERT_TRUE(schreibeProgramm(fremd.path() + "/kxanderes"));
    ASSERT_TRUE(schreibeProgramm(nurLesbar.path() + "/gradix6", false));
    const QByteArray b = QFile::encodeName(bau.path()), f = QFile::encodeName(fremd.path()),
                     n = QFile::encodeName(nurLesbar.path());
    // Only the folder holding vistrel is dropped. The other folder, the one whose file is not
    // executable, the empty entry and the nonexistent folder all stay, in their order.
    EXPECT_EQ(kxtest::pfadOhneProgramme(f + ':' + b + ':' + n + "::/kxgibtesnicht", programme),
              f + ':' + n + "::/kxgibtesnicht");
    // A PATH made only of dropped folders becomes empty.
    EXPECT_EQ(kxtest::pfadOhneProgramme(b, programme), QByteArray());
    EXPECT_EQ(kxtest::pfadOhneProgramme(f, {"kxanderes"}), QByteArray());
}

namespace {

// Collects the URLs that QDesktopServices passes to it instead of opening them.
class UrlFaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

} // namespace

TEST(Programmstarter, DateiOeffnenMitStandardprogramm)
{
    QTemporaryDir d;
    const QString datei = d.path() + "/seite.html";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    f.close();

    UrlFaenger faenger;
    // The slot is named as a string and gets every file URL, so no real program opens the page.
    QDesktopServices::setUrlHandler("file", &faenger, "oeffne");
    EXPECT_TRUE(kx::dateiOeffnen(datei));
    EXPECT_FALSE(kx::dateiOeffnen(d.path() + "/fehlt.html"));
    EXPECT_FALSE(kx::dateiOeffnen(QString()));
    QDesktopServices::unsetUrlHandler("file");

    // The missing file and the empty path are refused before they reach QDesktopServices, so just
    // one URL arrives.
    ASSERT_EQ(faenger.urls.size(), 1);
    EXPECT_TRUE(faenger.urls.at(0).isLocalFile());
    // The URL converts back to exactly the path that was given.
    EXPECT_EQ(faenger.urls.at(0).toLocalFile().toStdString(), datei.toStdString());
}

#include "programmstarter_test.moc"
