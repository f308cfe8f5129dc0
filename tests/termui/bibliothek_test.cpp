/*
 * Tests the library window Form48 and the helpers it relies on: kopierZeilen, which cuts copied
 * text at CRLF into at most 100 lines, ordnerLesen, which finds a notebook file whatever the case
 * of its name, and the window's save path for the three notebooks ORDNERF, ORDNERG and ORDNERA,
 * shown in tabs 0, 1 and 2. The fixture resets the shell state and the window register, registers
 * the term windows again, and routes every message into meldungen, so each test opens a fresh
 * Form48 through the register. The save tests check the bytes on disk, that each failed save gives
 * exactly one message, and that files which could not be read or written keep their old content.
 */
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Bibliothek.h"
#include "termui/Eingabeleiste.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFenster.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Returns "<fehlt>" when the file cannot be opened, so a missing file can never pass for an
// expected empty content.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// ASSERT_TRUE inside a void helper only leaves this helper, not the calling test, so a failed open
// is reported and the test goes on.
void schreibe(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(daten);
}

QStringList liste(const QComboBox* k)
{
    QStringList l;
    for (int i = 0; i < k->count(); ++i)
        l << k->itemText(i);
    return l;
}

// Builds "x^1" up to "x^n", each followed by ende; for example zeilen(2, "\r\n") gives
// "x^1\r\nx^2\r\n".
QString zeilen(int n, const QString& ende)
{
    QString s;
    for (int i = 1; i <= n; ++i)
        s += QStringLiteral("x^%1").arg(i) + ende;
    return s;
}

TEST(Kopierzeilen, SchneidetAnCrLfUndPrueftDasLetzteStueck)
{
    struct Fall {
        const char* name;
        QString text;
        QStringList zeilen;
        bool ersteAlsText;
    };
    // In this table a final piece without CRLF is kept when it is "x^2" or "sin(x)" and dropped
    // when it is "2x" or "x"; ersteAlsText is true in every case that contains a CRLF.
    const Fall faelle[] = {
        {"zwei Zeilen mit Ende", "x^2\r\nsin(x)\r\n", {"x^2", "sin(x)"}, true},
        {"letzte ohne Ende", "x^2\r\nsin(x)", {"x^2", "sin(x)"}, true},
        {"ohne jedes Ende", "x^2", {"x^2"}, false},
        {"kurzes letztes Stueck", "x^2\r\n2x", {"x^2"}, true},
        {"ein Zeichen allein", "x", {}, false},
        {"leer", "", {}, false},
        {"leere Zeilen dazwischen", "a\r\n\r\nb\r\n", {"a", "", "b"}, true},
        {"nur LF ist keine Zeilengrenze", "x^2\nsin(x)", {"x^2\nsin(x)"}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const kx::Kopierzeilen k = kx::kopierZeilen(f.text);
        EXPECT_EQ(k.zeilen, f.zeilen);
        EXPECT_EQ(k.ersteAlsText, f.ersteAlsText);
    }
}

TEST(Kopierzeilen, HoertNachHundertZeilenAuf)
{
    // Three inputs: 150 terminated lines, the same with the last CRLF chopped off, and 100 lines
    // followed by an unterminated "rest". Each must give exactly the first 100 lines.
    for (const QString& text : {zeilen(150, "\r\n"), zeilen(150, "\r\n").chopped(2), zeilen(100, "\r\n") + "rest"}) {
        const kx::Kopierzeilen k = kx::kopierZeilen(text);
        ASSERT_EQ(k.zeilen.size(), 100);
        EXPECT_EQ(k.zeilen.first(), "x^1");
        EXPECT_EQ(k.zeilen.last(), "x^100");
    }
    // 99 terminated lines plus the kept final piece "rest" make 100, the limit itself.
    EXPECT_EQ(kx::kopierZeilen(zeilen(99, "\r\n") + "rest").zeilen.size(), 100);
}

TEST(Ordnerdatei, LiestOhneRuecksichtAufGrossKleinUndOhneLetztesCrLf)
{
    QTemporaryDir d;
    // The name on disk differs in case from the name asked for. The file ends in an empty line,
    // and the read text loses exactly one final CRLF.
    schreibe(d.path() + "/ordnerg.TXT", "x+1=2\r\n2x=4\r\n\r\n");
    std::string text;
    EXPECT_EQ(kx::ordnerLesen(d.path(), "ORDNERG.txt", text), kx::Leseergebnis::Gelesen);
    EXPECT_EQ(text, "x+1=2\r\n2x=4\r\n");
    EXPECT_EQ(kx::ordnerLesen(d.path(), "ORDNERA.txt", text), kx::Leseergebnis::Fehlt);
    // On Fehlt the output text is cleared, not left holding the previous read.
    EXPECT_EQ(text, "");
    // The name the library writes wins over an old file of another case.
    schreibe(d.path() + "/ORDNERF.TXT", "alt\r\n");
    // Two names that differ only in case can exist side by side only on a case-sensitive file
    // system.
    schreibe(d.path() + "/ORDNERF.txt", "neu\r\n");
    EXPECT_EQ(kx::ordnerLesen(d.path(), "ORDNERF.txt", text), kx::Leseergebnis::Gelesen);
    EXPECT_EQ(text, "neu");
}

class BibliothekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx::shellZustandZuruecksetzen();
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::termFensterEintragen();
        // The message hook captures this; TearDown swaps in a no-op, so no hook refers to a
        // destroyed fixture.
        kx::Form48::setzeMeldung([this](QWidget*, const QString& titel, const QString& text) {
            meldungen << titel + ": " + text;
        });
    }
    void TearDown() override
    {
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::Form48::setzeMeldung([](QWidget*, const QString&, const QString&) {});
    }

    kx::Form48* oeffnen()
    {
        // zeigen returns a QWidget*, and qobject_cast gives nullptr if it is not a Form48; the
        // first test asserts against that.
        return qobject_cast<kx::Form48*>(kx::Fensterregister::instanz().zeigen("Form48"));
    }
    // Resetting the register and registering again means the next zeigen yields a window that
    // reads the files anew, which the tests use as a restart after a save.
    void neuOeffnen()
    {
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::termFensterEintragen();
        bib = oeffnen();
    }
    // The tab index picks the notebook to copy; Command2 is the copy button, clicked directly.
    void kopiereTab(int tab)
    {
        bib->tabs()->setCurrentIndex(tab);
        bib->findChild<QPushButton*>("Command2")->click();
    }

    kxtest::Arbeitsordner home;
    kx::Form48* bib = nullptr;
    QStringList meldungen;
};

TEST_F(BibliothekTest, KopiertFunktionenInDieEingabeleiste)
{
    schreibe(home.datei("ORDNERF.TXT"), "x^2\r\nsin(x)\r\n");
    bib = oeffnen();
    ASSERT_NE(bib, nullptr);
    // The display shows LF line ends and no final line end, although the file holds CRLF.
    EXPECT_EQ(bib->textfeld(0)->toPlainText(), "x^2\nsin(x)");
    kopiereTab(0);
    QComboBox* kombi = kx::eingabeleiste()->kombi();
    EXPECT_EQ(liste(kombi), QStringList({"x^2", "sin(x)"}));
    // The first line becomes the current text because the copied text had a CRLF, so ersteAlsText
    // was true.
    EXPECT_EQ(kombi->currentText(), "x^2");
}

TEST_F(BibliothekTest, OhneZeilenendeBleibtDerTextDerLeiste)
{
    schreibe(home.datei("ORDNERF.TXT"), "x^2");
    bib = oeffnen();
    kopiereTab(0);
    QComboBox* kombi = kx::eingabeleiste()->kombi();
    EXPECT_EQ(liste(kombi), QStringList({"x^2"}));
    // Without any CRLF, ersteAlsText is false: the line is added to the list but the edit text
    // stays " y = ".
    EXPECT_EQ(kombi->currentText(), " y = ");
}

TEST_F(BibliothekTest, HundertVonHundertfuenfzigZeilen)
{
    schreibe(home.datei("ORDNERF.TXT"), zeilen(150, "\r\n").toLatin1());
    bib = oeffnen();
    kopiereTab(0);
    QComboBox* kombi = kx::eingabeleiste()->kombi();
    ASSERT_EQ(kombi->count(), 100);
    EXPECT_EQ(kombi->itemText(99), "x^100");
    EXPECT_EQ(kombi->currentText(), "x^1");
}

TEST_F(BibliothekTest, SpeichernUndWiederLesenGibtJedesByteZurueck)
{
    // cp1252 bytes: a-umlaut, raised dot, superscript two, non-breaking blank.
    const std::string texte[3] = {
        "x^2\r\n3\xB7x+1\r\n\r\nx\xB2 \xA0 sin(x)",
        "",
        "(a+b)^2\r\n\xE4 = 1\r\n",
    };
    bib = oeffnen();
    for (int i = 0; i < 3; ++i)
        bib->textfeld(i)->setPlainText(kx::notizbuchZurAnzeige(texte[i]));
    ASSERT_TRUE(bib->speichern());
    EXPECT_TRUE(meldungen.isEmpty());

    const char* namen[3] = {"ORDNERF.txt", "ORDNERG.txt", "ORDNERA.txt"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(namen[i]);
        // Each file gets exactly one CRLF appended, even the empty notebook, which is saved as
        // "\r\n".
        EXPECT_EQ(lies(home.datei(namen[i])), QByteArray::fromStdString(texte[i] + "\r\n"));
    }
    neuOeffnen();
    for (int i = 0; i < 3; ++i) {
        // toRawText keeps non-breaking blanks as they are, unlike toPlainText, and marks line
        // breaks as QChar::ParagraphSeparator; mapping those to '\n' lets every original byte be
        // compared.
        EXPECT_EQ(kx::notizbuchAusAnzeige(bib->textfeld(i)->document()->toRawText()
                                              .replace(QChar::ParagraphSeparator, '\n')),
                  texte[i]);
    }
    // Saved again unchanged, the files stay byte for byte the same.
    ASSERT_TRUE(bib->speichern());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lies(home.datei(namen[i])), QByteArray::fromStdString(texte[i] + "\r\n"));
}

TEST_F(BibliothekTest, DateiMitLfZeilenendenGewinntBeimSpeichernKeineLeereZeile)
{
    schreibe(home.datei("ORDNERF.txt"), "x^2\nsin(x)\n");
    schreibe(home.datei("ORDNERA.txt"), "a\n\n");
    bib = oeffnen();
    EXPECT_EQ(bib->textfeld(0)->toPlainText(), "x^2\nsin(x)");
    // "a\n\n" shows as "a\n": only the final line end is dropped, so saving gives back both line
    // ends as CRLF.
    EXPECT_EQ(bib->textfeld(2)->toPlainText(), "a\n");
    ASSERT_TRUE(bib->speichern());
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "x^2\r\nsin(x)\r\n");
    EXPECT_EQ(lies(home.datei("ORDNERA.txt")), "a\r\n\r\n");
}

TEST_F(BibliothekTest, GespeichertesWirdBeimNaechstenStartGelesen)
{
    // An old shipped-style name in capitals, then a save under the exact name.
    schreibe(home.datei("ORDNERF.TXT"), "alt\r\n");
    bib = oeffnen();
    bib->textfeld(0)->setPlainText("neu");
    ASSERT_TRUE(bib->speichern());
    neuOeffnen();
    EXPECT_EQ(bib->textfeld(0)->toPlainText(), "neu");
}

TEST_F(BibliothekTest, FehlgeschlagenesSpeichernMeldetUndBehaeltDieAlteDatei)
{
    schreibe(home.datei("ORDNERF.txt"), "f\r\n");
    schreibe(home.datei("ORDNERA.txt"), "a alt\r\n");
    // A folder in the place of the equations notebook: it cannot be written.
    ASSERT_TRUE(QDir(home.pfad()).mkdir("ORDNERG.txt"));
    bib = oeffnen();
    // Typed by the user: the notebook counts as changed.
    bib->textfeld(1)->insertPlainText("x=1");
    bib->textfeld(2)->selectAll();
    bib->textfeld(2)->insertPlainText("a neu");
    // speichern reports false when any notebook fails, yet the remaining notebooks are still
    // saved.
    EXPECT_FALSE(bib->speichern());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Bibliothek: Die Datei ORDNERG.txt konnte nicht gespeichert werden. "
                            "Ein Ordner trägt den Namen der Datei.");
    // The other notebooks are still written.
    EXPECT_EQ(lies(home.datei("ORDNERA.txt")), "a neu\r\n");
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "f\r\n");

    meldungen.clear();
    // The message follows the language in force at the time of the save, not at the time the
    // window was opened.
    kxtest::spracheSetzen("english");
    EXPECT_FALSE(bib->speichern());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Library: The file ORDNERG.txt could not be saved. A folder has the name of the file.");
}

TEST_F(BibliothekTest, VollerDatentraegerBehaeltDieAltenNotizbuecher)
{
    schreibe(home.datei("ORDNERF.txt"), "f alt\r\n");
    bib = oeffnen();
    bib->textfeld(0)->selectAll();
    bib->textfeld(0)->insertPlainText("f neu");
    {
        // The scope limits the injected ENOSPC at stage Leeren to this one save; the message must
        // name a full disk and the old bytes must survive.
        const kxtest::Schreibfehler seam(kxtest::Stufe::Leeren, ENOSPC);
        EXPECT_FALSE(bib->speichern());
    }
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("Die Datei ORDNERF.txt konnte nicht gespeichert werden. Der Datenträger ist voll."))
        << meldungen[0].toStdString();
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "f alt\r\n");
}

// A notebook larger than a notebook can be is not read, shows empty and is
// not overwritten by a save of the others.
TEST_F(BibliothekTest, UebergrosseDateiWirdNichtGelesen)
{
    // A 2 MiB file, larger than a notebook may be.
    const QByteArray gross(2 * 1024 * 1024, 'x');
    schreibe(home.datei("ORDNERA.txt"), gross);
    bib = oeffnen();
    EXPECT_TRUE(bib->textfeld(2)->toPlainText().isEmpty());
    bib->textfeld(0)->insertPlainText("f");
    EXPECT_TRUE(bib->speichern());
    // The oversized file stays byte for byte, although the save of the edited notebook succeeds.
    EXPECT_EQ(lies(home.datei("ORDNERA.txt")), gross);
}

// Typing into a notebook whose file could not be read must not replace that
// file without a question: only a Yes replaces it.
TEST_F(BibliothekTest, NichtGeleseneDateiWirdNurNachRueckfrageErsetzt)
{
    const QByteArray gross(2 * 1024 * 1024, 'x');
    schreibe(home.datei("ORDNERA.txt"), gross);
    QStringList fragen;
    auto antwort = QMessageBox::No;
    // The hook records each question and returns antwort by reference, so setting antwort later
    // changes the next answer.
    kx::setzeNachrichtenersatz([&](QMessageBox& box) {
        fragen << box.text();
        return antwort;
    });
    bib = oeffnen();
    bib->textfeld(2)->insertPlainText("a^2");
    bib->textfeld(0)->insertPlainText("f");
    EXPECT_TRUE(bib->speichern());
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QString::fromUtf8("Die Datei ORDNERA.txt konnte beim Öffnen nicht gelesen werden. "
                                           "Soll sie durch das angezeigte Notizbuch ersetzt werden?"));
    // After No the file is kept, yet speichern still returns true, and the other notebook is
    // written.
    EXPECT_EQ(lies(home.datei("ORDNERA.txt")), gross);
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "f\r\n");

    antwort = QMessageBox::Yes;
    EXPECT_TRUE(bib->speichern());
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_EQ(lies(home.datei("ORDNERA.txt")), "a^2\r\n");
    // Once written, the notebook is the file's content: no further question.
    bib->textfeld(2)->insertPlainText("+1");
    EXPECT_TRUE(bib->speichern());
    EXPECT_EQ(fragen.size(), 2);
    // An empty function removes the hook, so it no longer refers to this test's locals.
    kx::setzeNachrichtenersatz({});
}

TEST_F(BibliothekTest, UnlesbareDateiWirdNichtMitLeeremTextUeberschrieben)
{
    // A notebook that cannot be read shows empty; saving the other notebooks
    // must not wipe it.
    ASSERT_TRUE(QDir(home.pfad()).mkdir("ORDNERA.TXT"));
    schreibe(home.datei("ORDNERA.TXT/inhalt"), "bleibt");
    bib = oeffnen();
    EXPECT_TRUE(bib->textfeld(2)->toPlainText().isEmpty());
    bib->textfeld(0)->setPlainText("x^2");
    EXPECT_TRUE(bib->speichern());
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(lies(home.datei("ORDNERA.TXT/inhalt")), "bleibt");
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "x^2\r\n");
}

// The notebook files hold the code page of the system's files: a notebook
// with a character outside it is not written (it would come back with "?"),
// and the user is told which characters stand in the way.
TEST_F(BibliothekTest, ZeichenAusserhalbDesZeichensatzesWerdenGemeldetStattVerfaelscht)
{
    schreibe(home.datei("ORDNERF.txt"), "f alt\r\n");
    bib = oeffnen();
    // π appears twice but is listed once in the expected message, in the order of first
    // appearance; ² is not listed, so it fits the code page.
    bib->textfeld(0)->setPlainText(QString::fromUtf8("A = \u03c0r\u00b2\nx \u2264 \U0001D465 \u03c0"));
    bib->textfeld(1)->setPlainText(QString::fromUtf8("x\u00b7x = 4"));
    EXPECT_FALSE(bib->speichern());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QString::fromUtf8("Bibliothek: Die Datei ORDNERF.txt konnte nicht gespeichert werden. "
                                              "Sie kann die Zeichen \u03c0 \u2264 \U0001D465 nicht aufnehmen."));
    EXPECT_EQ(lies(home.datei("ORDNERF.txt")), "f alt\r\n");
    // The other notebooks are written.
    EXPECT_EQ(lies(home.datei("ORDNERG.txt")), "x\xB7x = 4\r\n");

    meldungen.clear();
    kxtest::spracheSetzen("english");
    EXPECT_FALSE(bib->speichern());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].endsWith(QString::fromUtf8("It cannot hold the characters \u03c0 \u2264 \U0001D465.")))
        << meldungen[0].toStdString();
}

// A stand-in for a topic window that receives library lines in its Kombi1.
class Empfaenger : public QWidget {
public:
    // The edit text "vorher" is there so the test can see that it is replaced by the first copied
    // line.
    Empfaenger()
    {
        auto* l = new QVBoxLayout(this);
        kombi = new QComboBox(this);
        kombi->setObjectName("Kombi1");
        kombi->setEditable(true);
        kombi->setEditText("vorher");
        l->addWidget(kombi);
    }
    QComboBox* kombi;
};

TEST_F(BibliothekTest, GleichungenUndAlgebraGehenNurAnGebauteFenster)
{
    schreibe(home.datei("ORDNERG.TXT"), "x^2=4\r\n2x=1\r\n");
    schreibe(home.datei("ORDNERA.TXT"), "(a+b)^2\r\n");
    auto& reg = kx::Fensterregister::instanz();
    // Form3 is only a placeholder, form51 not known at all: nothing opens.
    reg.eintragen({"Form3", "Gleichungen", "", "", "LEER", nullptr});
    bib = oeffnen();
    kopiereTab(1);
    kopiereTab(2);
    EXPECT_EQ(reg.offen("Form3"), nullptr);
    EXPECT_EQ(reg.offen("form51"), nullptr);
    EXPECT_EQ(reg.offen("Form15"), nullptr);

    reg.eintragen({"Form3", "Gleichungen", "", "", "LEER", [] { return static_cast<QWidget*>(new Empfaenger); }});
    kopiereTab(1);
    auto* gleichungen = dynamic_cast<Empfaenger*>(reg.offen("Form3"));
    ASSERT_NE(gleichungen, nullptr);
    // The copied lines fill the list, and the first one replaces the edit text "vorher".
    EXPECT_EQ(liste(gleichungen->kombi), QStringList({"x^2=4", "2x=1"}));
    EXPECT_EQ(gleichungen->kombi->currentText(), "x^2=4");
    EXPECT_EQ(reg.offen("Form15"), nullptr);
}

} // namespace
