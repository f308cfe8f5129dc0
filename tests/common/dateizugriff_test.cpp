#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Oberflaechensprache.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using kx::Dateigrund;
using kxtest::Stufe;

namespace {

QStringList dateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Fehlerfall {
    Stufe stufe;
    int nummer;
    Dateigrund grund;
};

// Every step, each kind of failure: the old file keeps every byte, nothing
// else is left in the folder, and the reason is the step's.
TEST(SicheresSchreiben, FehlerInJedemSchrittLaesstDieAlteDateiUnveraendert)
{
    const Fehlerfall faelle[] = {
        {Stufe::Schreiben, ENOSPC, Dateigrund::DatentraegerVoll},
        {Stufe::Leeren, ENOSPC, Dateigrund::DatentraegerVoll},
        {Stufe::Festschreiben, ENOSPC, Dateigrund::DatentraegerVoll},
        {Stufe::Leeren, EDQUOT, Dateigrund::DatentraegerVoll},
        {Stufe::Oeffnen, EACCES, Dateigrund::OrdnerSchreibgeschuetzt},
        {Stufe::Oeffnen, EROFS, Dateigrund::DatentraegerSchreibgeschuetzt},
        {Stufe::Festschreiben, EROFS, Dateigrund::DatentraegerSchreibgeschuetzt},
        {Stufe::Oeffnen, EISDIR, Dateigrund::OrdnerStattDatei},
        {Stufe::Festschreiben, EISDIR, Dateigrund::OrdnerStattDatei},
        {Stufe::Oeffnen, ENOENT, Dateigrund::OrdnerFehlt},
        {Stufe::Festschreiben, EBUSY, Dateigrund::DateiGesperrt},
        {Stufe::Schreiben, EIO, Dateigrund::SchreibfehlerAnderer},
        {Stufe::Leeren, EIO, Dateigrund::SchreibfehlerAnderer},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Stufe " << int(f.stufe) << ", errno " << f.nummer);
        QTemporaryDir d;
        const QString pfad = d.filePath("blatt.fkt");
        const std::string alt = "alter Inhalt\r\nzweite Zeile\r\n";
        ASSERT_EQ(kx::dateiSchreiben(pfad, alt), Dateigrund::Keiner);

        const std::string neu(20000, 'n');
        {
            const kxtest::Schreibfehler fehler(f.stufe, f.nummer);
            EXPECT_EQ(kx::dateiSchreiben(pfad, neu), f.grund);
            QString text;
            EXPECT_FALSE(kx::writeBytes(pfad, neu, &text));
            EXPECT_EQ(text, kx::dateigrundText(f.grund, false));
        }
        EXPECT_EQ(kxtest::dateiBytes(pfad).toStdString(), alt);
        EXPECT_EQ(dateienIn(d.path()), QStringList{"blatt.fkt"});
    }
}

// Without a failure the same device writes the file.
TEST(SicheresSchreiben, OhneFehlerWirdDieDateiErsetzt)
{
    QTemporaryDir d;
    const QString pfad = d.filePath("a.txt");
    ASSERT_EQ(kx::dateiSchreiben(pfad, "alt"), Dateigrund::Keiner);
    ASSERT_EQ(kx::dateiSchreiben(pfad, "neu\r\n"), Dateigrund::Keiner);
    EXPECT_EQ(kxtest::dateiBytes(pfad), QByteArray("neu\r\n"));
    ASSERT_EQ(kx::dateiSchreiben(pfad, ""), Dateigrund::Keiner);
    EXPECT_EQ(kxtest::dateiBytes(pfad), QByteArray());
    EXPECT_EQ(dateienIn(d.path()), QStringList{"a.txt"});
}

// What the real file system answers, without injection.
TEST(SicheresSchreiben, GruendeDerEchtenDateien)
{
    QTemporaryDir d;
    EXPECT_EQ(kx::dateiSchreiben(d.filePath("fehlt/x.txt"), "x"), Dateigrund::OrdnerFehlt);
    EXPECT_EQ(kx::dateiSchreiben(QString(), "x"), Dateigrund::SchreibfehlerAnderer);
    ASSERT_TRUE(QDir(d.path()).mkdir("ordner"));
    EXPECT_EQ(kx::dateiSchreiben(d.filePath("ordner"), "x"), Dateigrund::OrdnerStattDatei);
    EXPECT_TRUE(QFileInfo(d.filePath("ordner")).isDir());
    EXPECT_EQ(dateienIn(d.path()), QStringList{});

    // The administrator may write anywhere; the permission cases need a user.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions are not enforced";
    ASSERT_TRUE(QDir(d.path()).mkdir("nurlesen"));
    const QString geschuetzt = d.filePath("nurlesen/x.txt");
    ASSERT_EQ(kx::dateiSchreiben(geschuetzt, "alt"), Dateigrund::Keiner);
    QFile::setPermissions(d.filePath("nurlesen"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(kx::dateiSchreiben(geschuetzt, "neu"), Dateigrund::OrdnerSchreibgeschuetzt);
    EXPECT_EQ(kx::dateiSchreiben(d.filePath("nurlesen/y.txt"), "neu"), Dateigrund::OrdnerSchreibgeschuetzt);
    QFile::setPermissions(d.filePath("nurlesen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(kxtest::dateiBytes(geschuetzt), QByteArray("alt"));
}

// A read-only medium, as a locked stick or a read-only mount: the reason is
// the medium, for a new file and for one that is there. Needs the right to
// mount a small file system of its own.
TEST(SicheresSchreiben, NurLesbarerDatentraeger)
{
    QTemporaryDir d;
    const QByteArray punkt = QFile::encodeName(d.filePath("stick"));
    ASSERT_TRUE(QDir(d.path()).mkdir("stick"));
    if (::mount("tmpfs", punkt.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no right to mount a file system here";
    const QString vorhanden = d.filePath("stick/fest.txt");
    const bool geschrieben = kx::dateiSchreiben(vorhanden, "alt") == Dateigrund::Keiner;
    const bool nurLesbar = ::mount("tmpfs", punkt.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    Dateigrund neu = Dateigrund::Keiner;
    Dateigrund ersetzt = Dateigrund::Keiner;
    QByteArray danach;
    if (geschrieben && nurLesbar) {
        neu = kx::dateiSchreiben(d.filePath("stick/neu.txt"), "x");
        ersetzt = kx::dateiSchreiben(vorhanden, "neu");
        danach = kxtest::dateiBytes(vorhanden);
    }
    ::umount2(punkt.constData(), MNT_DETACH);
    ASSERT_TRUE(geschrieben);
    ASSERT_TRUE(nurLesbar);
    EXPECT_EQ(neu, Dateigrund::DatentraegerSchreibgeschuetzt);
    EXPECT_EQ(ersetzt, Dateigrund::DatentraegerSchreibgeschuetzt);
    EXPECT_EQ(danach, QByteArray("alt"));
}

TEST(SicheresSchreiben, GrundAusFehlernummer)
{
    const std::pair<int, Dateigrund> faelle[] = {
        {0, Dateigrund::Keiner},
        {ENOSPC, Dateigrund::DatentraegerVoll},
        {EDQUOT, Dateigrund::DatentraegerVoll},
        {EACCES, Dateigrund::OrdnerSchreibgeschuetzt},
        {EPERM, Dateigrund::OrdnerSchreibgeschuetzt},
        {EROFS, Dateigrund::DatentraegerSchreibgeschuetzt},
        {EISDIR, Dateigrund::OrdnerStattDatei},
        {ENOENT, Dateigrund::OrdnerFehlt},
        {ENOTDIR, Dateigrund::OrdnerFehlt},
        {EBUSY, Dateigrund::DateiGesperrt},
        {ETXTBSY, Dateigrund::DateiGesperrt},
        {EAGAIN, Dateigrund::DateiGesperrt},
        {EIO, Dateigrund::SchreibfehlerAnderer},
        {EFBIG, Dateigrund::SchreibfehlerAnderer},
    };
    for (const auto& [nummer, grund] : faelle)
        EXPECT_EQ(kx::schreibgrundAusFehlernummer(nummer), grund) << nummer;
}

// Every reason has a sentence in both languages, none of them Qt's; the
// interface language comes from the hook.
TEST(SicheresSchreiben, GruendeInBeidenSprachen)
{
    for (int g = int(Dateigrund::DatentraegerVoll); g <= int(Dateigrund::LesefehlerAnderer); ++g) {
        const QString de = kx::dateigrundText(Dateigrund(g), false);
        const QString en = kx::dateigrundText(Dateigrund(g), true);
        EXPECT_FALSE(de.isEmpty()) << g;
        EXPECT_FALSE(en.isEmpty()) << g;
        EXPECT_NE(de, en) << g;
    }
    EXPECT_TRUE(kx::dateigrundText(Dateigrund::Keiner).isEmpty());
    EXPECT_TRUE(kx::dateigrundText(Dateigrund::OrdnerSchreibgeschuetzt, false).contains("Ordner"));
    EXPECT_TRUE(kx::dateigrundText(Dateigrund::DatentraegerVoll, false).contains("voll"));
    // A read-only medium is neither a protected file nor a missing permission.
    const QString medium = kx::dateigrundText(Dateigrund::DatentraegerSchreibgeschuetzt, false);
    EXPECT_TRUE(medium.contains("Datenträger")) << medium.toStdString();
    EXPECT_FALSE(medium.contains("Berechtigung") || medium.contains("Datei ist")) << medium.toStdString();
    EXPECT_TRUE(kx::dateigrundText(Dateigrund::OrdnerStattDatei, false).contains("Ordner"));

    // Without a language given, the interface language as the shell set it.
    EXPECT_EQ(kx::dateigrundText(Dateigrund::DatentraegerVoll), "Der Datenträger ist voll.");
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Englisch);
    EXPECT_EQ(kx::dateigrundText(Dateigrund::DatentraegerVoll), "The disk is full.");
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Deutsch);
    EXPECT_EQ(kx::dateigrundText(Dateigrund::DatentraegerVoll), "Der Datenträger ist voll.");
}

// ---------------------------------------------------------------------------

std::vector<std::string> geteilt(std::string_view daten, size_t stueck)
{
    std::vector<std::string> zeilen;
    const auto nimm = [&zeilen](std::string&& z) {
        zeilen.push_back(std::move(z));
        return true;
    };
    kx::Zeilenteiler t;
    for (size_t i = 0; i < daten.size(); i += stueck)
        t.futter(daten.substr(i, stueck), nimm);
    t.ende(nimm);
    return zeilen;
}

// However the bytes arrive, a CR LF split between two pieces is one line end.
TEST(Zeilenteiler, StueckeAendernNichtsAnDenZeilen)
{
    using V = std::vector<std::string>;
    const std::pair<std::string, V> faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"a\r\n\nb", {"a", "", "b"}},
    };
    for (const auto& [daten, erwartet] : faelle) {
        for (size_t stueck : {size_t(1), size_t(2), size_t(3), size_t(1000)})
            EXPECT_EQ(geteilt(daten, stueck), erwartet) << '"' << daten << "\" in pieces of " << stueck;
        EXPECT_EQ(kx::splitLines(daten), erwartet);
    }
}

TEST(BegrenztesLesen, ZeilenUndBytesNachDerGrenze)
{
    QTemporaryDir d;
    const QString pfad = d.filePath("x.txt");
    struct Fall {
        std::string inhalt;
        kx::Lesegrenze grenze;
        Dateigrund grund;
        size_t zeilen;
    };
    const Fall faelle[] = {
        {"1\r\n2\r\n3\r\n", {3, 0, 100}, Dateigrund::Keiner, 3},
        {"1\r\n2\r\n3\r\n4\r\n", {3, 0, 100}, Dateigrund::ZuGross, 0},
        // Blank lines after the bound are tolerated up to their number.
        {"1\r\n2\r\n3\r\n\r\n  \r\n", {3, 2, 100}, Dateigrund::Keiner, 5},
        {"1\r\n2\r\n3\r\n\r\n\r\n\r\n", {3, 2, 100}, Dateigrund::ZuGross, 0},
        {"1\r\n2\r\n3\r\n\r\nx\r\n", {3, 2, 100}, Dateigrund::ZuGross, 0},
        {"1\r\n2\r\n3", {3, 0, 100}, Dateigrund::Keiner, 3},
        {std::string(101, 'x'), {0, 0, 100}, Dateigrund::ZuGross, 0},
        {std::string(100, 'x'), {0, 0, 100}, Dateigrund::Keiner, 1},
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(kx::dateiSchreiben(pfad, f.inhalt), Dateigrund::Keiner);
        std::vector<std::string> zeilen = {"vorher"};
        EXPECT_EQ(kx::zeilenLesen(pfad, f.grenze, zeilen), f.grund) << f.inhalt;
        if (f.grund == Dateigrund::Keiner)
            EXPECT_EQ(zeilen.size(), f.zeilen) << f.inhalt;
        else
            EXPECT_EQ(zeilen, std::vector<std::string>{"vorher"}) << f.inhalt;
    }
    std::vector<std::string> zeilen;
    EXPECT_EQ(kx::zeilenLesen(d.filePath("fehlt.txt"), {}, zeilen), Dateigrund::DateiFehlt);
    EXPECT_EQ(kx::zeilenLesen(d.path(), {}, zeilen), Dateigrund::OrdnerStattDatei);

    std::string daten = "vorher";
    EXPECT_EQ(kx::bytesLesen(pfad, 3, daten), Dateigrund::ZuGross);
    EXPECT_EQ(daten, "vorher");
}

// What is not an ordinary file is refused unread: a pipe would keep the
// reader waiting for a writer. A helper tries to write into the pipe the
// whole time, which would release a reader that waits for it and hand it a
// line. Asked whether the file is there, the program does not wait either.
TEST(BegrenztesLesen, PipeUndOrdnerWerdenUngelesenAbgewiesen)
{
    QTemporaryDir d;
    const QString pipe = d.filePath("Kurvanix.pro");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(kx::DateiVorhanden(pipe), 1);
    std::atomic<bool> fertig = false;
    std::thread schreiber([&] {
        while (!fertig) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, "Pipe\r\n", 6);
                ::close(fd);
            }
            std::this_thread::yield();
        }
    });
    std::vector<std::string> zeilen = {"vorher"};
    std::string daten = "vorher";
    const Dateigrund zeilenGrund = kx::zeilenLesen(pipe, {}, zeilen);
    const Dateigrund bytesGrund = kx::bytesLesen(pipe, 100, daten);
    fertig = true;
    schreiber.join();
    EXPECT_EQ(zeilenGrund, Dateigrund::KeineGewoehnlicheDatei);
    EXPECT_EQ(bytesGrund, Dateigrund::KeineGewoehnlicheDatei);
    EXPECT_EQ(zeilen, std::vector<std::string>{"vorher"});
    EXPECT_EQ(daten, "vorher");
    EXPECT_TRUE(kx::dateigrundText(zeilenGrund, false).contains("Pipe"));

    // A folder of the file's name is named as such.
    ASSERT_TRUE(QDir(d.path()).mkdir("NeuFunktion.txt"));
    EXPECT_EQ(kx::bytesLesen(d.filePath("NeuFunktion.txt"), 100, daten), Dateigrund::OrdnerStattDatei);
    // A link to an ordinary file is read as the file.
    ASSERT_EQ(kx::dateiSchreiben(d.filePath("ziel.txt"), "a\r\n"), Dateigrund::Keiner);
    ASSERT_TRUE(QFile::link(d.filePath("ziel.txt"), d.filePath("verweis.txt")));
    EXPECT_EQ(kx::zeilenLesen(d.filePath("verweis.txt"), {}, zeilen), Dateigrund::Keiner);
    EXPECT_EQ(zeilen, std::vector<std::string>{"a"});
}

// A pipe put in the file's place between the look at the file and its
// opening: what is read is judged by what was opened. A helper swaps an
// ordinary file and a pipe under the file's name the whole time and writes a
// line into the pipe whenever a reader holds it open; a reader that took the
// pipe for the file would wait for it and read that line.
TEST(BegrenztesLesen, UntergeschobenePipeWirdNichtGelesen)
{
    QTemporaryDir d;
    const QByteArray name = QFile::encodeName(d.filePath("Kurvanix.pro"));
    const QByteArray datei = QFile::encodeName(d.filePath("datei"));
    const QByteArray pipe = QFile::encodeName(d.filePath("pipe"));
    const QByteArray zwischen = QFile::encodeName(d.filePath("zwischen"));
    ASSERT_EQ(kx::dateiSchreiben(QFile::decodeName(datei), "Datei\r\n"), Dateigrund::Keiner);
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    auto einsetzen = [&](const QByteArray& was) {
        ::unlink(zwischen.constData());
        return ::link(was.constData(), zwischen.constData()) == 0 && ::rename(zwischen.constData(), name.constData()) == 0;
    };
    ASSERT_TRUE(einsetzen(datei));
    // A reader that lets go of the pipe before the line is in gives the
    // writer a signal that would end the test.
    const auto vorher = ::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> fertig = false;
    // One line for each read at most, so that a reader that took the pipe
    // meets its end.
    std::atomic<int> lesung = 0;
    std::thread tauscher([&] {
        int beschrieben = -1;
        while (!fertig) {
            for (const QByteArray* was : {&pipe, &datei}) {
                einsetzen(*was);
                if (beschrieben == lesung)
                    continue;
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    beschrieben = lesung;
                    (void)!::write(fd, "Pipe\r\n", 6);
                    ::close(fd);
                }
            }
        }
    });
    int alsDatei = 0;
    int alsPipe = 0;
    std::vector<std::string> falsch;
    for (int i = 0; i < 20000 && falsch.size() < 5; ++i) {
        lesung = i;
        std::vector<std::string> zeilen;
        const Dateigrund g = kx::zeilenLesen(QFile::decodeName(name), {}, zeilen);
        if (g == Dateigrund::Keiner && zeilen == std::vector<std::string>{"Datei"})
            ++alsDatei;
        else if (g == Dateigrund::KeineGewoehnlicheDatei && zeilen.empty())
            ++alsPipe;
        else
            falsch.push_back(std::to_string(int(g)) + ": " + (zeilen.empty() ? std::string() : zeilen[0]));
    }
    fertig = true;
    tauscher.join();
    ::signal(SIGPIPE, vorher);
    EXPECT_TRUE(falsch.empty()) << falsch.size() << " Mal falsch gelesen, zuerst " << falsch[0];
    // Both kinds were met.
    EXPECT_GT(alsDatei, 0);
    EXPECT_GT(alsPipe, 0);
}

// A file of many empty lines is refused as soon as the bound is passed: the
// lines read are not kept and the file is not read to its end.
TEST(BegrenztesLesen, GrosseDateiAusLeerzeilenWirdFruehAbgewiesen)
{
    QTemporaryDir d;
    const QString pfad = d.filePath("leer.fkt");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, '\n');
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(f.write(block), block.size());
    }
    std::vector<std::string> zeilen;
    EXPECT_EQ(kx::zeilenLesen(pfad, {12501, 8, 64ll * 1024 * 1024}, zeilen), Dateigrund::ZuGross);
    EXPECT_TRUE(zeilen.empty());
}

} // namespace
