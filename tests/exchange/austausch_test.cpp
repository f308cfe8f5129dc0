// The file exchange with a scripted sibling: what it finds when it starts,
// when an answer is taken, the queue, and the ways a run fails.
#include "exchange/Austauschprotokoll.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx;
using kxtest::warteBis;

namespace {

// The sibling answers with the task's first line.
const QByteArray kGeschwister = kxtest::kGeschwisterAnfang + R"(printf 'f1 %s\r\n' "$t" > ab1.txt
printf 'f2 %s\r\n' "$t" > ab2.txt
)";

// Fixture for the one shared Austauschprotokoll instance, which keeps its queue, statuses and time
// limit from test to test. The sibling script is written into the temporary folder bin, whose path
// is handed to pfad.
class Austausch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first drops requests and statuses that an earlier test may have left in the
        // singleton.
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
    }
    void TearDown() override
    {
        Austauschprotokoll::instanz().zuruecksetzen();
        // A test may have shortened the limit (the timeout test sets 300 ms), so the 30000 ms
        // limit is set again and the next test does not inherit the short one.
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
    }

    // Writes the script as "kxsibling" in bin. The ASSERT inside this void helper ends only the
    // helper, not the calling test.
    void geschwister(const QByteArray& skript) { ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath("kxsibling"), skript)); }

    // Builds a request that writes term and " 1 " as the task lines, reads ab1.txt and ab2.txt as
    // the answers, and passes term as the note. The test at the top expects that note back
    // unchanged in the result's vermerk.
    Austauschauftrag auftrag(const QString& wer, const std::string& term, bool gemeinsam = false)
    {
        Austauschauftrag a;
        a.anforderer = wer;
        a.programm = QStringLiteral("KXSIBLING.EXE");
        a.aufgabendatei = QStringLiteral("funktion.txt");
        a.aufgabe = {term, " 1 "};
        a.ergebnisdatei = QStringLiteral("ab2.txt");
        a.antwortdateien = {QStringLiteral("ab1.txt"), QStringLiteral("ab2.txt")};
        // Status 2 is what the tests then expect in ableitungsStatus under the requester's name,
        // or in the shared austauschStatus when gemeinsam is set.
        a.status = 2;
        a.gemeinsamerStatus = gemeinsam;
        a.vermerk = QString::fromStdString(term);
        return a;
    }

    QByteArray datei(const QString& name) const { return kxtest::dateiBytes(ordner.datei(name)); }
    void anlegen(const QString& name, const QByteArray& inhalt = {})
    {
        QFile f(ordner.datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Polls until the protocol reports the requester ready. It returns false if that does not
    // happen within warteBis's wait.
    bool bereit(const QString& wer) { return warteBis([&] { return Austauschprotokoll::instanz().bereit(wer); }); }
    // Lets the engine work for a while.
    void laufenLassen(int ms) { warteBis([] { return false; }, ms); }

    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    // Declared after bin: members are built in declaration order, so bin.path() already exists
    // when pfad is built.
    kxtest::PfadVorn pfad{bin.path()};
};

// A request puts its status in place at once, before the sibling runs. Its answer can then be
// taken exactly once, and taking it clears both the waiting flag and the status.
TEST_F(Austausch, AufgabeUndMarkeLiegenVorDemStartBereit)
{
    geschwister(kGeschwister);
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form10", "1*/X"));
    EXPECT_TRUE(p.wartet("Form10"));
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 2);
    ASSERT_TRUE(bereit("Form10"));

    // The sibling's copy of the task file shows the two task lines joined and closed with CRLF.
    EXPECT_EQ(datei("funktion1.gesehen"), "1*/X\r\n 1 \r\n");
    EXPECT_EQ(datei("ab2_1.gesehen"), "XXXXXXXXXXXX\r\n");
    // The sibling was started in the work folder: the log holds the folder's canonical path.
    EXPECT_EQ(datei("start1.log"), "0\n" + QFile::encodeName(QDir(ordner.pfad()).canonicalPath()) + "\n");

    const std::optional<Austauschergebnis> e = p.abholen("Form10");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ausgang, Austauschausgang::Antwort);
    // Answers come in the order of antwortdateien, byte for byte, with the CRLF kept.
    EXPECT_EQ(e->antworten, (std::vector<std::string>{"f1 1*/X\r\n", "f2 1*/X\r\n"}));
    EXPECT_EQ(e->vermerk, "1*/X");
    EXPECT_FALSE(p.wartet("Form10"));
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 0);
    EXPECT_FALSE(p.abholen("Form10")); // taken once only
}

// With the shared status, the wait is recorded only in austauschStatus and no per-window entry is
// made. It stays 2 until the answer is taken.
TEST_F(Austausch, DerGemeinsameStatusTraegtDieWarteUndWirdFrei)
{
    geschwister(kGeschwister);
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form45", "X^2", true));
    EXPECT_EQ(austauschZustand().austauschStatus, 2);
    EXPECT_EQ(austauschZustand().ableitungsStatus.count("Form45"), 0u);
    ASSERT_TRUE(bereit("Form45"));
    EXPECT_EQ(austauschZustand().austauschStatus, 2);
    p.abholen("Form45");
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
}

TEST_F(Austausch, AntwortErstWennDasProgrammEndetUndDieDateiLesbarIst)
{
    // The sibling has written its answer but has not ended: not taken.
    geschwister(kGeschwister + "while [ -f halt2 ]; do sleep 0.02; done\n");
    anlegen("halt2");
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form10", "X"));
    // Both answer files exist at this point. The extra 300 ms shows that written files alone do
    // not make the request ready while the program still runs.
    ASSERT_TRUE(warteBis([&] { return datei("ab1.txt").startsWith("f1"); }));
    laufenLassen(300);
    EXPECT_FALSE(p.bereit("Form10"));
    QFile::remove(ordner.datei("halt2"));
    EXPECT_TRUE(bereit("Form10"));

    // An answer file that cannot be read (here a folder) is never taken;
    // once it can be read, it is.
    geschwister("#!/bin/sh\nprintf 'a\\r\\n' > ab1.txt\nrm -f ab2.txt\nmkdir ab2.txt\n");
    // Taking the first answer leaves no ready result behind before the second run starts.
    p.abholen("Form10");
    p.anfordern(auftrag("Form10", "X"));
    // The script has replaced ab2.txt with a folder, so one answer file cannot be read as a file.
    ASSERT_TRUE(warteBis([&] { return QFileInfo(ordner.datei("ab2.txt")).isDir(); }));
    laufenLassen(300);
    EXPECT_FALSE(p.bereit("Form10"));
    EXPECT_TRUE(p.wartet("Form10"));
    QDir(ordner.pfad()).rmdir("ab2.txt");
    // The program has already ended. Once the folder becomes a readable file, the protocol takes
    // the answer, so readiness is checked again after the program's end.
    anlegen("ab2.txt", "b\r\n");
    ASSERT_TRUE(bereit("Form10"));
    EXPECT_EQ(p.abholen("Form10")->antworten.at(1), "b\r\n");
}

// One sibling run at a time: the halt file holds the first run, and the next request starts only
// after that run ends.
TEST_F(Austausch, AnfragenWerdenNacheinanderBedient)
{
    geschwister(kGeschwister);
    anlegen("halt");
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form20", "A"));
    // start1.log appearing means the first run has begun.
    ASSERT_TRUE(warteBis([&] { return QFile::exists(ordner.datei("start1.log")); }));
    // While the first run works, the second waits: its task is not written yet.
    p.anfordern(auftrag("Form10", "B"));
    laufenLassen(200);
    EXPECT_EQ(datei("funktion.txt"), "A\r\n 1 \r\n");
    EXPECT_FALSE(QFile::exists(ordner.datei("start2.log")));
    QFile::remove(ordner.datei("halt"));

    ASSERT_TRUE(bereit("Form20"));
    ASSERT_TRUE(bereit("Form10"));
    // laeufe counts the runs, one per request here.
    EXPECT_EQ(datei("laeufe"), "2\n");
    EXPECT_EQ(p.abholen("Form20")->antworten.at(0), "f1 A\r\n");
    EXPECT_EQ(p.abholen("Form10")->antworten.at(0), "f1 B\r\n");
}

// A queued request is replaced by a newer one from the same window. A new request from the window
// whose run is still going is queued, and the running answer is dropped. That gives three runs: A,
// C, D.
TEST_F(Austausch, EineNeueAnfrageErsetztDieUnbeantworteteDesselbenFensters)
{
    geschwister(kGeschwister);
    anlegen("halt");
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form21", "A"));
    ASSERT_TRUE(warteBis([&] { return QFile::exists(ordner.datei("start1.log")); }));
    p.anfordern(auftrag("Form10", "B"));
    p.anfordern(auftrag("Form10", "C"));  // replaces the queued B
    p.anfordern(auftrag("Form21", "D"));  // the running A's answer goes to nobody
    QFile::remove(ordner.datei("halt"));

    ASSERT_TRUE(bereit("Form10"));
    ASSERT_TRUE(bereit("Form21"));
    EXPECT_EQ(p.abholen("Form10")->antworten.at(0), "f1 C\r\n");
    EXPECT_EQ(p.abholen("Form21")->antworten.at(0), "f1 D\r\n");
    EXPECT_EQ(datei("laeufe"), "3\n");
}

// Withdrawing the running request clears its waiting flag and status at once. The queued request
// of another window is still served, and the withdrawn one never becomes ready.
TEST_F(Austausch, ZurueckgenommeneAnfrageBekommtNichts)
{
    geschwister(kGeschwister);
    anlegen("halt");
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.anfordern(auftrag("Form20", "A"));
    p.anfordern(auftrag("Form10", "B"));
    ASSERT_TRUE(warteBis([&] { return QFile::exists(ordner.datei("start1.log")); }));
    p.zuruecknehmen("Form20");
    EXPECT_FALSE(p.wartet("Form20"));
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form20"], 0);
    QFile::remove(ordner.datei("halt"));
    ASSERT_TRUE(bereit("Form10"));
    EXPECT_FALSE(p.bereit("Form20"));
}

// Every failure still ends with a ready result carrying the outcome. The text names the program
// without its extension; the second argument false gives the German text and true the English one.
TEST_F(Austausch, FehlschlaegeBeendenDieWarte)
{
    struct Fall {
        const char* name;
        QByteArray skript;     // empty: no program at all
        bool ausfuehrbar;
        Austauschausgang ausgang;
        const char* text;
    };
    const Fall faelle[] = {
        {"fehlt", {}, true, Austauschausgang::NichtGestartet, "Das Programm KXSIBLING konnte nicht gestartet werden."},
        {"nicht ausfuehrbar", kGeschwister, false, Austauschausgang::NichtGestartet,
         "Das Programm KXSIBLING konnte nicht gestartet werden."},
        {"endet ohne Antwort", "#!/bin/sh\nexit 0\n", true, Austauschausgang::KeineAntwort,
         "Das Programm KXSIBLING hat keine Antwort geliefert."},
        {"stuerzt ab", "#!/bin/sh\nkill -9 $$\n", true, Austauschausgang::KeineAntwort,
         "Das Programm KXSIBLING hat keine Antwort geliefert."},
        {"zu lange Antwort", "#!/bin/sh\nhead -c 1100000 /dev/zero | tr '\\0' 'x' > ab1.txt\necho 1 > ab2.txt\n",
         true, Austauschausgang::KeineAntwort, "Das Programm KXSIBLING hat keine Antwort geliefert."},
    };
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removed before each case, so the "fehlt" case runs with no program at all.
        QFile::remove(bin.filePath("kxsibling"));
        if (!f.skript.isEmpty()) {
            // With ausfuehrbar false the script is written but cannot be run, which also counts as
            // not started.
            ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath("kxsibling"), f.skript, f.ausfuehrbar));
        }
        p.anfordern(auftrag("Form10", "X"));
        ASSERT_TRUE(bereit("Form10"));
        const std::optional<Austauschergebnis> e = p.abholen("Form10");
        EXPECT_EQ(e->ausgang, f.ausgang);
        EXPECT_EQ(austauschFehlertext(*e, false), QString::fromUtf8(f.text));
        EXPECT_FALSE(p.wartet("Form10"));
        EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 0);
    }
    // The program's name is shown in its own case ("gradix6"), with the ".exe" dropped, just as
    // "KXSIBLING.EXE" became "KXSIBLING".
    Austauschergebnis e{Austauschausgang::KeineAntwort, "gradix6.exe", {}, {}};
    EXPECT_EQ(austauschFehlertext(e, true), "The program gradix6 gave no answer.");
    e.ausgang = Austauschausgang::NichtGestartet;
    EXPECT_EQ(austauschFehlertext(e, true), "The program gradix6 could not be started.");
}

// After 300 ms without an answer, the run is ended as KeineAntwort. The queued request then gets
// its own run, which hangs as well and ends the same way.
TEST_F(Austausch, OhneAntwortInDerFristEndetDerLaufUndDerNaechsteKommtDran)
{
    geschwister("#!/bin/sh\nexec sleep 60\n");
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    p.setzeZeitlimit(300);
    p.anfordern(auftrag("Form20", "A"));
    p.anfordern(auftrag("Form10", "B"));
    ASSERT_TRUE(bereit("Form20"));
    EXPECT_EQ(p.abholen("Form20")->ausgang, Austauschausgang::KeineAntwort);
    // The hanging program was ended, so the next request got its own run.
    ASSERT_TRUE(bereit("Form10"));
    EXPECT_EQ(p.abholen("Form10")->ausgang, Austauschausgang::KeineAntwort);
}

} // namespace
