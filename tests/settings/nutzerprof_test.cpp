// The profile editor: hiding and showing entries, saving as a profile,
// choosing the profile of the next start, and the password.
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "settings/frmScrollBars.h"
#include "settings/nutzerprof.h"
#include "sheets/Dateilisten.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <QDir>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kx;
using kxtest::dateiBytes;

namespace {

// Each test starts from a reset shell state whose standard profile is written as Kurvanix.pro in a
// fresh work folder. Every message box is diverted: its text goes into meldungen and antwort is
// returned as the user's reply.
class NutzerprofTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        // The error flag starts at zero so that tests which check it after a failed choice see
        // only what that choice did.
        termZustand().fehlerFlag = 0;
        ShellZustand& z = shellZustand();
        standardProfilSetzen(z);
        z.profilPfad = home.datei(QStringLiteral("Kurvanix.pro"));
        // The profile must exist on disk, because later tests read it back and compare its bytes;
        // ASSERT_TRUE stops the test here if it cannot be written.
        ASSERT_TRUE(ProfilSchreiben(z.profilPfad, z));
        // The replacement captures this, so it is removed in TearDown before the fixture goes
        // away; it records the text and answers with whatever antwort holds at that moment.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return antwort;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        // The writer source is reset here too, so a test that replaced it and failed before
        // restoring it cannot affect the next test.
        schreibgeraetquelleSetzen({});
        shellZustandZuruecksetzen();
        termZustand().fehlerFlag = 0;
    }

    // Looks up a child widget by object name; a missing one is recorded as a failure naming the
    // widget, and the findChild result is returned as it is.
    template <class T> static T* teil(const nutzerprof& w, const char* name)
    {
        T* t = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Selecting a node and then calling the click handler is what marks it as chosen; a node that
    // is only current is left alone by ausblenden, as NurEinGewaehlterKnotenWirdAusgeblendet
    // shows.
    static void klicken(nutzerprof& w, const char* text)
    {
        w.knotenWaehlen(QString::fromUtf8(text));
        w.knotenGeklickt();
    }
    static QString beschreibung(const nutzerprof& w) { return teil<QPlainTextEdit>(w, "Text1")->toPlainText(); }
    // Reads the text colour of column 0; the tests treat grau as a hidden entry and schwarz as a
    // shown one.
    static QColor farbe(const nutzerprof& w, const char* text)
    {
        return w.knoten(QString::fromUtf8(text))->foreground(0).color();
    }
    // Types into the unlock box Text4 and runs the check; with no stored password only an empty
    // string unlocks.
    static void entsperren(nutzerprof& w, const QString& passwort)
    {
        teil<QLineEdit>(w, "Text4")->setText(passwort);
        w.passwortPruefen();
    }
    // The window counts as locked while Picture3 is not hidden.
    static bool gesperrt(const nutzerprof& w) { return !teil<QWidget>(w, "Picture3")->isHidden(); }

    // The lines of a file, read back.
    static std::vector<std::string> zeilen(const QString& pfad)
    {
        std::vector<std::string> z;
        // The result of readLines is not checked, so a caller sees only the lines it left in z.
        readLines(pfad, z);
        return z;
    }
    // The save panel is shown before its name box is filled, then saving runs. A name such as
    // "test.neu" ends up as test.pro.
    void speichernAls(nutzerprof& w, const QString& name)
    {
        w.speicherfeldZeigen();
        w.speicherListen()->name()->setText(name);
        w.alsProfilSpeichern();
    }
    // Same order for the choose panel; a successful choice writes the pointer file
    // kurvanixsetup.txt.
    void waehlen(nutzerprof& w, const QString& name)
    {
        w.auswahlfeldZeigen();
        w.auswahlListen()->name()->setText(name);
        w.profilWaehlen();
    }

    kxtest::Arbeitsordner home;
    // Every message text, in the order shown; tests clear it before the step they measure.
    QStringList meldungen;
    // Yes by default, so questions about replacing a file are accepted unless a test sets No.
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
};

// Hidden entries show in grau, shown entries in schwarz.
const QColor grau(150, 150, 150);
const QColor schwarz(0, 0, 0);

} // namespace

// With an empty flag text, all 79 tree nodes are grey and the flag text built back is 100 zeros.
// Building the window does not write flags into the running state.
TEST_F(NutzerprofTest, OhneFlagsIstAllesGrau)
{
    shellZustand().menueFlags.clear();
    nutzerprof w;
    int knoten = 0;
    for (QTreeWidgetItemIterator it(w.baum()); *it; ++it, ++knoten)
        EXPECT_EQ((*it)->foreground(0).color(), grau) << (*it)->text(0).toStdString();
    EXPECT_EQ(knoten, 79);
    EXPECT_EQ(w.FlagTextBilden(), QString(100, QLatin1Char('0')));
    EXPECT_TRUE(shellZustand().menueFlags.isEmpty());
}

TEST_F(NutzerprofTest, FlagtextOhneAenderungKommtGleichZurueck)
{
    // Positions are 1-based, so position 3 is text[2]; 100 ones with zeros at six positions.
    QString text(100, QLatin1Char('1'));
    for (int i : {3, 26, 63, 81, 82, 99})
        text[i - 1] = QLatin1Char('0');
    shellZustand().menueFlags = text;
    nutzerprof w;
    // Nodes whose flag is 0 show grey; Setup, at position 1, stays black.
    EXPECT_EQ(farbe(w, "Raster"), grau);
    EXPECT_EQ(farbe(w, "Statisik"), grau);
    EXPECT_EQ(farbe(w, "Setup"), schwarz);
    // An unchanged tree gives back exactly the 100 characters it was built from.
    EXPECT_EQ(w.FlagTextBilden(), text);
}

TEST_F(NutzerprofTest, KlickZeigtBeschreibungOderLaesstSieStehen)
{
    nutzerprof w;
    QSet<QString> texte;
    // The four texts differ only in spaces. Label1 shows each one exactly, and each has its own
    // description, so nodes are told apart with their spaces kept.
    for (const char* t : {"beliebig", "beliebig ", "beliebig  ", " beliebig"}) {
        klicken(w, t);
        EXPECT_EQ(teil<QLabel>(w, "Label1")->text(), QString::fromUtf8(t));
        texte.insert(beschreibung(w));
    }
    EXPECT_EQ(texte.size(), 4);
    klicken(w, "Rechner");
    const QString vorher = beschreibung(w);
    EXPECT_EQ(vorher, QStringLiteral("Hier wird der übliche Windows-Rechner aufgerufen."));
    // Statisik has no text of its own: the label changes, but the previous description stays in
    // the box.
    klicken(w, "Statisik");
    EXPECT_EQ(teil<QLabel>(w, "Label1")->text(), QStringLiteral("Statisik"));
    EXPECT_EQ(beschreibung(w), vorher);
}

TEST_F(NutzerprofTest, AusblendenUndEinblenden)
{
    nutzerprof w;
    entsperren(w, QString());
    // punktSichtbar is indexed by 1-based position, with -1 for shown and 0 for hidden; for
    // example, [1] is Setup, [43] the group and [68] Info.
    const PunktSichtbar vorher = w.punktSichtbar();

    // Always-shown entries stay shown.
    klicken(w, "Info");
    // Info cannot be hidden: the refusal replaces the description and its flag stays -1.
    w.ausblenden();
    EXPECT_EQ(beschreibung(w), QStringLiteral("Dieser Menüpunkt kann nicht deaktiviert werden."));
    EXPECT_EQ(w.punktSichtbar()[68], -1);
    EXPECT_EQ(farbe(w, "Info"), schwarz);

    // "Setup" is hidden, with the warning.
    klicken(w, "Setup");
    // Hiding Setup sets [1] to 0 and shows the warning in the description; other nodes such as
    // Blatt keep their colour.
    w.ausblenden();
    EXPECT_EQ(beschreibung(w),
              QStringLiteral("Achtung!!!\nWenn Sie diesen Menüpunkt ausblenden können Sie keine Änderungen des "
                             "Nutzerprofils mehr im Programm vornehmen, da dieser Menüpunkt nicht mehr angezeigt wird."));
    EXPECT_EQ(w.punktSichtbar()[1], 0);
    EXPECT_EQ(farbe(w, "Setup"), grau);
    EXPECT_EQ(farbe(w, "Blatt"), schwarz);

    // A group alone: its entries keep their flags.
    klicken(w, "mit 2 Variablen");
    const QString text = beschreibung(w);
    // Hiding the group node changes only its own flag ([43]); its children stay black and the
    // description is unchanged.
    w.ausblenden();
    EXPECT_EQ(beschreibung(w), text);
    PunktSichtbar erwartet = vorher;
    erwartet[1] = 0;
    erwartet[43] = 0;
    EXPECT_EQ(w.punktSichtbar(), erwartet);
    EXPECT_EQ(farbe(w, "linear "), schwarz);
    EXPECT_EQ(farbe(w, "beliebig  "), schwarz);

    // Showing again, and nothing without a selection.
    w.einblenden();
    EXPECT_EQ(w.punktSichtbar()[43], -1);
    EXPECT_EQ(farbe(w, "mit 2 Variablen"), schwarz);
    // With no current item, both buttons leave every flag as it was.
    w.baum()->setCurrentItem(nullptr);
    const PunktSichtbar jetzt = w.punktSichtbar();
    w.ausblenden();
    w.einblenden();
    EXPECT_EQ(w.punktSichtbar(), jetzt);
}

TEST_F(NutzerprofTest, SpeichernAlsProfilUndAuswaehlen)
{
    ShellZustand& z = shellZustand();
    const QString profilVorher = z.profilPfad;
    nutzerprof w;
    entsperren(w, QString());
    klicken(w, "Setup");
    w.ausblenden();
    // Setup is hidden in the tree before saving, so the file can be told apart from the running
    // flags.
    speichernAls(w, QStringLiteral("test.neu"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();

    const QString pfad = home.datei(QStringLiteral("test.pro"));
    const std::vector<std::string> l = zeilen(pfad);
    // The saved file has profilAnzahl lines; index 7 is the flag line, and its first character is
    // the Setup flag.
    ASSERT_EQ(l.size(), size_t(profilAnzahl));
    EXPECT_EQ(l[7].substr(0, 1), "0");
    // The running program's flags and profile path are untouched by saving as another profile.
    EXPECT_EQ(z.menueFlags, QString(100, QLatin1Char('1')));
    EXPECT_EQ(z.profilPfad, profilVorher);

    // Choosing it: the pointer names it; the program's flags and profile stay.
    waehlen(w, QStringLiteral("test.pro"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The pointer file holds the chosen profile's full path followed by CRLF.
    EXPECT_EQ(dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt"))), pfad.toUtf8() + "\r\n");
    EXPECT_EQ(z.menueFlags, QString(100, QLatin1Char('1')));
    EXPECT_EQ(z.profilPfad, profilVorher);
    // The tree now shows the chosen profile's flags, while the running flags above stay all ones;
    // Picture2 is hidden after a successful choice.
    EXPECT_EQ(farbe(w, "Setup"), grau);
    EXPECT_TRUE(teil<QWidget>(w, "Picture2")->isHidden());
}

// For a file of three lines, and for a file that does not exist, choosing gives one message naming
// the file. The pointer file, the tree flags and the error flag all stay as they were.
TEST_F(NutzerprofTest, UnlesbaresProfilAendertNichts)
{
    nutzerprof w;
    entsperren(w, QString());
    const QString zeiger = home.datei(QStringLiteral("kurvanixsetup.txt"));
    // The pointer first names some other path, so any overwrite would show in the byte comparison.
    ASSERT_TRUE(profilzeigerSchreiben(QStringLiteral("/irgendwo/alt.pro")));
    const QByteArray zeigerVorher = dateiBytes(zeiger);
    kxtest::schreibeSkript(home.datei(QStringLiteral("kaputt.pro")), "1\r\n2\r\n3\r\n", false);
    // Reset after preparing the files, so the check after each choice measures only that choice.
    termZustand().fehlerFlag = 0;
    const PunktSichtbar vorher = w.punktSichtbar();

    for (const char* name : {"kaputt.pro", "fehlt.pro"}) {
        meldungen.clear();
        waehlen(w, QString::fromLatin1(name));
        ASSERT_EQ(meldungen.size(), 1) << name;
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("kann nicht als Profil gelesen werden"))) << name;
        EXPECT_TRUE(meldungen[0].contains(QString::fromLatin1(name)));
        EXPECT_EQ(dateiBytes(zeiger), zeigerVorher);
        EXPECT_EQ(w.punktSichtbar(), vorher);
        EXPECT_EQ(termZustand().fehlerFlag, 0);
        // Picture2 stays visible after a failed choice, unlike after a successful one.
        EXPECT_FALSE(teil<QWidget>(w, "Picture2")->isHidden());
    }
}

TEST_F(NutzerprofTest, KurzeFlagzeileZeigtDenRestGrau)
{
    // A copy of the state with a flag line of only 50 characters is written as kurz.pro.
    ShellZustand kurz = shellZustand();
    kurz.menueFlags = QString(50, QLatin1Char('1'));
    ASSERT_TRUE(ProfilSchreiben(home.datei(QStringLiteral("kurz.pro")), kurz));
    shellZustand().menueFlags = QString(100, QLatin1Char('1'));
    nutzerprof w;
    entsperren(w, QString());
    waehlen(w, QStringLiteral("kurz.pro"));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // Positions beyond the short line read as hidden: 1 to 50 give -1, 51 to 100 give 0; for
    // example Vektoren (54) is grey and Geometrie (48) black.
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(w.punktSichtbar()[size_t(i)], i <= 50 ? -1 : 0) << i;
    EXPECT_EQ(farbe(w, "Vektoren"), grau);       // 54
    EXPECT_EQ(farbe(w, "Geometrie"), schwarz);   // 48
}

// The choose panel's name box starts with the full path of the current profile. Choosing without
// editing it takes that file, although the lists show another folder.
TEST_F(NutzerprofTest, AnfangspfadImAuswahlfeldGiltAlsDieserPfad)
{
    // The profile lies in another folder than the lists show.
    QDir(home.pfad()).mkdir(QStringLiteral("lehrer"));
    ShellZustand lehrer = shellZustand();
    lehrer.menueFlags = QString(100, QLatin1Char('0'));
    const QString pfad = home.datei(QStringLiteral("lehrer/Klasse.7b.pro"));
    ASSERT_TRUE(ProfilSchreiben(pfad, lehrer));
    shellZustand().profilPfad = pfad;
    nutzerprof w;
    entsperren(w, QString());
    EXPECT_EQ(w.auswahlListen()->name()->text(), pfad);
    w.auswahlfeldZeigen();
    w.profilWaehlen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt"))), pfad.toUtf8() + "\r\n");
    EXPECT_EQ(farbe(w, "Setup"), grau);
}

// An existing file is replaced only when the question is answered Yes.
TEST_F(NutzerprofTest, VorhandeneDateiNurNachFrage)
{
    nutzerprof w;
    entsperren(w, QString());
    speichernAls(w, QStringLiteral("test.neu"));
    const QString pfad = home.datei(QStringLiteral("test.pro"));
    const QByteArray erst = dateiBytes(pfad);
    ASSERT_FALSE(erst.isEmpty());

    klicken(w, "Rechner");
    w.ausblenden();
    // Answered No: one question about the existing file, and the file keeps its bytes.
    antwort = QMessageBox::No;
    speichernAls(w, QStringLiteral("test.neu"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("existiert bereits")));
    EXPECT_EQ(dateiBytes(pfad), erst);

    antwort = QMessageBox::Yes;
    // "test" without extension also goes to test.pro. The second question brings the count to 2,
    // and with Yes the Rechner flag at position 47 (index 46) is now 0.
    speichernAls(w, QStringLiteral("test"));
    EXPECT_EQ(meldungen.size(), 2);
    EXPECT_EQ(zeilen(pfad)[7][46], '0');
}

// The message names the name as typed, whether it is to be saved or chosen.
TEST_F(NutzerprofTest, UngueltigerNameSpeichertNichts)
{
    nutzerprof w;
    entsperren(w, QString());
    const QString flags = shellZustand().menueFlags;
    const QByteArray zeiger = dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt")));
    // Blank names, an extension alone, a wildcard, a name with a folder separator and names
    // reaching into the parent folder; each one is tried both for saving and for choosing.
    for (const char* name : {"", "  ", ".neu", "*.pro", "a/b", "../evil", "../evil.pro"}) {
        for (const bool speichern : {true, false}) {
            meldungen.clear();
            if (speichern)
                speichernAls(w, QString::fromLatin1(name));
            else
                waehlen(w, QString::fromLatin1(name));
            ASSERT_EQ(meldungen.size(), 1) << name << " " << speichern;
            // An empty box is asked to be filled; no message quotes a name
            // that is not there.
            const QString erwartet = QString::fromLatin1(name).trimmed().isEmpty()
                ? QStringLiteral("Bitte geben Sie einen Dateinamen ein.")
                : QStringLiteral("Der Dateiname %1 ist ungültig. Bitte geben Sie einen einzelnen Dateinamen ein.")
                      .arg(QString::fromLatin1(name));
            EXPECT_EQ(meldungen[0], erwartet);
        }
    }
    // After every refused name, the pointer file is unchanged, no file was made outside the folder
    // or named ".pro", and the running flags are untouched.
    EXPECT_EQ(dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt"))), zeiger);
    EXPECT_FALSE(QFile::exists(QDir(home.pfad()).filePath(QStringLiteral("../evil.pro"))));
    EXPECT_FALSE(QFile::exists(home.datei(QStringLiteral(".pro"))));
    // QDir::Hidden is included so that a dot file such as ".pro" would be listed if it had been
    // written.
    EXPECT_EQ(QDir(home.pfad()).entryList({QStringLiteral("*.pro")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kurvanix.pro")});
    EXPECT_EQ(shellZustand().menueFlags, flags);
}

TEST_F(NutzerprofTest, FehlgeschlagenesSpeichernWirdGemeldet)
{
    nutzerprof w;
    entsperren(w, QString());
    // This first save creates voll.pro, so the failing second save must first ask about replacing
    // it.
    speichernAls(w, QStringLiteral("voll"));
    const QString pfad = home.datei(QStringLiteral("voll.pro"));
    const QByteArray alt = dateiBytes(pfad);
    const QString flags = shellZustand().menueFlags;
    klicken(w, "Rechner");
    w.ausblenden();

    // A disk that fills up while the profile is written.
    struct VollesGeraet : Schreibgeraet {
        // Opening, flushing and committing succeed; only writing fails, with DatentraegerVoll.
        Dateigrund oeffnen() override { return Dateigrund::Keiner; }
        Dateigrund schreiben(std::string_view) override { return Dateigrund::DatentraegerVoll; }
        Dateigrund leeren() override { return Dateigrund::Keiner; }
        Dateigrund festschreiben() override { return Dateigrund::Keiner; }
        void verwerfen() override {}
    };
    // The source receives the target path and gives a fresh failing device each time it is asked.
    schreibgeraetquelleSetzen([](const QString&) { return std::make_unique<VollesGeraet>(); });
    meldungen.clear();
    speichernAls(w, QStringLiteral("voll"));
    // Restored at once, so any write later in this test goes to real files.
    schreibgeraetquelleSetzen({});
    ASSERT_EQ(meldungen.size(), 2);   // the question, then the failure
    EXPECT_TRUE(meldungen[1].contains(QStringLiteral("nicht gespeichert"))) << meldungen[1].toStdString();
    // After the failure, the old file keeps its bytes and the running flags are unchanged.
    EXPECT_EQ(dateiBytes(pfad), alt);
    EXPECT_EQ(shellZustand().menueFlags, flags);
}

TEST_F(NutzerprofTest, PasswortSpeichernUndPruefen)
{
    {
        nutzerprof w;
        EXPECT_TRUE(gesperrt(w));
        EXPECT_TRUE(teil<QWidget>(w, "Text5")->isHidden());
        // No password is stored, so "x" leaves the window locked.
        entsperren(w, QStringLiteral("x"));   // an empty password takes only an empty entry
        EXPECT_TRUE(gesperrt(w));
        entsperren(w, QString());
        EXPECT_FALSE(gesperrt(w));
        // Text5, the box for a new password, is shown only once the window is unlocked.
        EXPECT_FALSE(teil<QWidget>(w, "Text5")->isHidden());

        // Too short: the message under the box, nothing stored.
        const QByteArray vorher = dateiBytes(shellZustand().profilPfad);
        // "ab" is rejected: Label14 shows the message and the box is emptied. A second click with
        // the empty box stores nothing either, and the profile file keeps its bytes.
        teil<QLineEdit>(w, "Text5")->setText(QStringLiteral("ab"));
        w.passwortSpeichern();
        EXPECT_EQ(teil<QLabel>(w, "Label14")->text(), QStringLiteral("ungültigesPasswort!"));
        EXPECT_TRUE(teil<QLineEdit>(w, "Text5")->text().isEmpty());
        w.passwortSpeichern();   // a second click stores nothing either
        EXPECT_TRUE(shellZustand().profilPasswort.isEmpty());
        EXPECT_EQ(dateiBytes(shellZustand().profilPfad), vorher);

        // "geheim" is accepted: Label14 is cleared and no message box appears.
        teil<QLineEdit>(w, "Text5")->setText(QStringLiteral("geheim"));
        w.passwortSpeichern();
        EXPECT_TRUE(teil<QLabel>(w, "Label14")->text().isEmpty());
        EXPECT_TRUE(meldungen.isEmpty());
    }
    const std::vector<std::string> l = zeilen(shellZustand().profilPfad);
    ASSERT_EQ(l.size(), size_t(profilAnzahl));
    const QString eintrag = QString::fromStdString(l[194]);
    EXPECT_TRUE(eintrag.startsWith(QStringLiteral("pbkdf2-sha256$"))) << l[194];
    EXPECT_FALSE(eintrag.contains(QStringLiteral("geheim"), Qt::CaseInsensitive));

    // The next start reads it back; any case unlocks, anything else does not.
    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(shellZustand().profilPfad, gelesen));
    shellZustand().profilPasswort = gelesen.profilPasswort;
    nutzerprof w;
    // A wrong entry leaves the window locked, shows "Falsches Passwort!", empties the box and
    // keeps it in password echo mode.
    entsperren(w, QStringLiteral("geheimx"));
    EXPECT_TRUE(gesperrt(w));
    EXPECT_EQ(teil<QLabel>(w, "Label13")->text(), QStringLiteral("Falsches Passwort!"));
    EXPECT_TRUE(teil<QLineEdit>(w, "Text4")->text().isEmpty());
    EXPECT_EQ(teil<QLineEdit>(w, "Text4")->echoMode(), QLineEdit::Password);
    // The check ignores case, so "GeHeIm" unlocks a password set as "geheim".
    entsperren(w, QStringLiteral("GeHeIm"));
    EXPECT_FALSE(gesperrt(w));
    EXPECT_TRUE(teil<QLabel>(w, "Label13")->text().isEmpty());
}

TEST_F(NutzerprofTest, AltesKlartextpasswortWirdBeimSchreibenGeschuetzt)
{
    ShellZustand& z = shellZustand();
    std::vector<std::string> l = profilZeilen(z);
    l[194] = "alt";
    ASSERT_EQ(writeLines(z.profilPfad, l), true);
    ASSERT_TRUE(ProfilLesen(z.profilPfad, z));
    ASSERT_EQ(z.profilPasswort, QStringLiteral("alt"));

    nutzerprof w;
    // The plain entry is compared without regard to case, so "ALT" unlocks "alt".
    entsperren(w, QStringLiteral("ALT"));
    ASSERT_FALSE(gesperrt(w));
    speichernAls(w, QStringLiteral("neu"));
    const QString eintrag = QString::fromStdString(zeilen(home.datei(QStringLiteral("neu.pro")))[194]);
    EXPECT_TRUE(eintrag.startsWith(QStringLiteral("pbkdf2-sha256$")));
    // Saving writes the old plain password in protected form, and passwortPasst confirms that
    // "alt" still matches it.
    EXPECT_TRUE(passwortPasst(QStringLiteral("alt"), eintrag));
}

// A profile taken from the list by its full name is that file, also when its
// name holds more than one dot and a file of the shorter name is there too.
TEST_F(NutzerprofTest, GewaehlteDateiMitMehrerenPunktenIstDieseDatei)
{
    // Klasse.7b.pro has every entry hidden and Klasse.pro every entry shown, so Setup's colour
    // shows which file was taken.
    ShellZustand klasse = shellZustand();
    klasse.menueFlags = QString(100, QLatin1Char('0'));
    ASSERT_TRUE(ProfilSchreiben(home.datei(QStringLiteral("Klasse.7b.pro")), klasse));
    klasse.menueFlags = QString(100, QLatin1Char('1'));
    ASSERT_TRUE(ProfilSchreiben(home.datei(QStringLiteral("Klasse.pro")), klasse));
    nutzerprof w;
    entsperren(w, QString());

    waehlen(w, QStringLiteral("Klasse.7b.pro"));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt"))),
              home.datei(QStringLiteral("Klasse.7b.pro")).toUtf8() + "\r\n");
    EXPECT_EQ(farbe(w, "Setup"), grau);

    // A typed name without its extension still gets ".pro" after its first dot.
    waehlen(w, QStringLiteral("Klasse.neu"));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dateiBytes(home.datei(QStringLiteral("kurvanixsetup.txt"))),
              home.datei(QStringLiteral("Klasse.pro")).toUtf8() + "\r\n");
    EXPECT_EQ(farbe(w, "Setup"), schwarz);
}

// The tree that gets the focus after unlocking has a current node, the first
// one, that nobody chose: the editing buttons leave it alone.
TEST_F(NutzerprofTest, NurEinGewaehlterKnotenWirdAusgeblendet)
{
    nutzerprof w;
    entsperren(w, QString());
    const PunktSichtbar vorher = w.punktSichtbar();
    const QString text = beschreibung(w);
    QTreeWidget* baum = w.baum();
    // NoUpdate makes the first node current without selecting or clicking it.
    baum->selectionModel()->setCurrentIndex(baum->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(baum->currentItem()->text(0), "Setup");
    // ausblenden leaves the merely current node alone: the flags, the description and Setup's
    // colour are unchanged.
    w.ausblenden();
    EXPECT_EQ(w.punktSichtbar(), vorher);
    EXPECT_EQ(beschreibung(w), text);
    EXPECT_EQ(farbe(w, "Setup"), schwarz);

    // Once it is chosen, it is hidden.
    klicken(w, "Setup");
    w.ausblenden();
    EXPECT_EQ(w.punktSichtbar()[1], 0);
}

// The pointer file holds Windows-1252 text. A profile in a work folder whose
// path lies beyond it (a home folder named "Łukasz") is named relative to the
// work folder; one elsewhere under such a path is refused with a message,
// never written as a path with "?" that the next start cannot find.
TEST_F(NutzerprofTest, ZeigerNenntNurPfadeDieErHaltenKann)
{
    // A work folder whose path holds a character outside Windows-1252 is set as KURVANIX_HOME.
    const QString heim = home.datei(QString::fromUtf8("Łukasz/Kurvanix"));
    ASSERT_TRUE(QDir().mkpath(heim));
    qputenv("KURVANIX_HOME", heim.toUtf8());   // the fixture's folder object restores it
    ShellZustand schueler = shellZustand();
    schueler.menueFlags = QString(100, QLatin1Char('0'));
    ASSERT_TRUE(ProfilSchreiben(heim + QStringLiteral("/schueler.pro"), schueler));
    // Another folder with such a character, outside the work folder.
    const QString fremd = home.datei(QString::fromUtf8("Ωmega"));
    ASSERT_TRUE(QDir().mkpath(fremd));
    ASSERT_TRUE(ProfilSchreiben(fremd + QStringLiteral("/x.pro"), schueler));

    nutzerprof w;
    entsperren(w, QString());
    w.auswahlListen()->setzeOrdner(heim);
    waehlen(w, QStringLiteral("schueler.pro"));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    const QString zeiger = heim + QStringLiteral("/kurvanixsetup.txt");
    // The pointer file lies in the work folder and holds only the name relative to it.
    EXPECT_EQ(dateiBytes(zeiger), QByteArray("schueler.pro\r\n"));
    EXPECT_EQ(farbe(w, "Setup"), grau);

    // The next start finds it.
    shellZustandZuruecksetzen();
    // After a reset, loading at start returns an empty string and takes the flags of schueler.pro.
    EXPECT_EQ(profilBeimStartLaden(), QString());
    EXPECT_EQ(shellZustand().menueFlags, schueler.menueFlags);

    w.auswahlListen()->setzeOrdner(fremd);
    // A profile outside the work folder gives one message naming kurvanixsetup.txt, and the
    // pointer file keeps its earlier content.
    waehlen(w, QStringLiteral("x.pro"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("kurvanixsetup.txt"))) << meldungen[0].toStdString();
    EXPECT_EQ(dateiBytes(zeiger), QByteArray("schueler.pro\r\n"));
}

namespace {

// The flag line (item 8) of a profile file, or "" when it cannot be read.
QString nutzerprofFlagzeile(const QString& pfad)
{
    std::vector<std::string> l;
    // The size check guards index 7; an unreadable or short file gives an empty string, which the
    // table uses for "no file".
    return readLines(pfad, l) && l.size() > 7 ? QString::fromStdString(l[7]) : QString();
}

// All entries shown but those at the given positions (1-based).
QString nutzerprofFlags(std::initializer_list<int> aus)
{
    // For example, nutzerprofFlags({1}) is "0" followed by 99 ones.
    QString t(100, QLatin1Char('1'));
    for (int i : aus)
        t[i - 1] = QLatin1Char('0');
    return t;
}

} // namespace

// Saving the settings as another profile gives that profile the flags of the
// tree; the running program keeps its own, so that no later write of its
// profile, by whichever window, carries the other profile's flags, and the
// next start reads each profile's own.
TEST_F(NutzerprofTest, AlsProfilSpeichernLaesstDieEigenenFlags)
{
    const QString alle = nutzerprofFlags({});
    const QString ohneSetup = nutzerprofFlags({1});
    const QString ohneRechner = nutzerprofFlags({47});
    const QString eigenesProfil = shellZustand().profilPfad;
    const QString b = home.datei(QStringLiteral("schueler.pro"));
    const QString c = home.datei(QStringLiteral("klasse.pro"));
    const QByteArray eigenesVorher = dateiBytes(eigenesProfil);

    using Ablauf = std::function<void(nutzerprof&)>;
    // The step shared by most rows: hide Setup and save as schueler.pro.
    const Ablauf alsBOhneSetup = [this](nutzerprof& w) {
        klicken(w, "Setup");
        w.ausblenden();
        speichernAls(w, QStringLiteral("schueler"));
    };
    const struct {
        const char* fall;
        Ablauf ablauf;
        QString erwartetEigenes;   // the own profile's flag line
        QString erwartetB;
        QString erwartetC;         // "" for no file
        QString erwartetLaufend;   // menueFlags of the running program
    } faelle[] = {
        {"nur als B", alsBOhneSetup, alle, ohneSetup, {}, alle},
        {"dann Farben speichern",
         [&](nutzerprof& w) {
             alsBOhneSetup(w);
             // Saving the colours writes the program's own profile; its flag line must stay all
             // ones.
             frmScrollBars farben;
             EXPECT_TRUE(farben.speichern());
         },
         alle, ohneSetup, {}, alle},
        {"dann der gemeinsame Profilschreiber (Skalierung, Blatt, Startposition, Icons)",
         [&](nutzerprof& w) {
             alsBOhneSetup(w);
             // The shared profile writer, called without a window, must not carry B's flags into
             // the own profile either.
             EXPECT_TRUE(profilSpeichern(nullptr));
         },
         alle, ohneSetup, {}, alle},
        {"dann Passwort speichern",
         [&](nutzerprof& w) {
             alsBOhneSetup(w);
             teil<QLineEdit>(w, "Text5")->setText(QStringLiteral("geheim"));
             // Storing a password also writes the own profile and must keep its own flags.
             w.passwortSpeichern();
         },
         alle, ohneSetup, {}, alle},
        {"B waehlen und neu starten: B gilt, das eigene bleibt",
         [&](nutzerprof& w) {
             alsBOhneSetup(w);
             // Choosing B and resetting stands for a restart: loading reports no error, takes B's
             // path and flags, and the own profile file keeps all ones.
             waehlen(w, QStringLiteral("schueler.pro"));
             shellZustandZuruecksetzen();
             EXPECT_TRUE(profilBeimStartLaden(shellZustand()).isEmpty());
             EXPECT_EQ(shellZustand().profilPfad, b);
         },
         alle, ohneSetup, {}, ohneSetup},
        {"als B und als C mit anderen Flags",
         [&](nutzerprof& w) {
             alsBOhneSetup(w);
             // Setup is still current, so it is shown again before Rechner is hidden. C then gets
             // only position 47 off, while B keeps its own flags.
             w.einblenden();
             klicken(w, "Rechner");
             w.ausblenden();
             speichernAls(w, QStringLiteral("klasse"));
             EXPECT_TRUE(profilSpeichern(nullptr));
         },
         alle, ohneSetup, ohneRechner, alle},
        {"ueber das eigene Profil, dann Farben speichern",
         [&](nutzerprof& w) {
             klicken(w, "Rechner");
             w.ausblenden();
             // Saving over the own profile changes both that file and the running flags to Setup
             // shown and Rechner hidden. The colour save that follows keeps them.
             speichernAls(w, QStringLiteral("Kurvanix"));
             // Only the question before the file is replaced.
             EXPECT_EQ(meldungen.size(), 1);
             meldungen.clear();
             frmScrollBars farben;
             EXPECT_TRUE(farben.speichern());
         },
         ohneRechner, {}, {}, ohneRechner},
    };
    // Every row starts alike: B, C and the pointer file removed, the own profile rewritten with
    // its first bytes, and the state read back from it.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(b);
        QFile::remove(c);
        QFile::remove(home.datei(QStringLiteral("kurvanixsetup.txt")));
        {
            QFile d(eigenesProfil);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(eigenesVorher);
        }
        shellZustandZuruecksetzen();
        ASSERT_TRUE(ProfilLesen(eigenesProfil, shellZustand()));
        // The path is set explicitly after the reset so that every write in the row goes to the
        // own profile.
        shellZustand().profilPfad = eigenesProfil;
        meldungen.clear();
        {
            // The window lives only in this block, so the checks see what is left after it is
            // destroyed.
            nutzerprof w;
            entsperren(w, QString());
            f.ablauf(w);
        }
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(nutzerprofFlagzeile(eigenesProfil), f.erwartetEigenes);
        EXPECT_EQ(nutzerprofFlagzeile(b), f.erwartetB);
        EXPECT_EQ(nutzerprofFlagzeile(c), f.erwartetC);
        EXPECT_EQ(shellZustand().menueFlags, f.erwartetLaufend);
    }
}

// A damaged password item is not a wrong password: the window says that the
// item is damaged and how to get in again, and that way works.
TEST_F(NutzerprofTest, BeschaedigterPasswortEintragWirdGenanntUndBehoben)
{
    ShellZustand& z = shellZustand();
    // The protected form has four fields separated by '$'; each damaged row alters or drops one of
    // them, or the prefix.
    const QString sicher = passwortSchuetzen(QStringLiteral("geheim"));
    const QStringList teile = sicher.split(QLatin1Char('$'));
    ASSERT_EQ(teile.size(), 4);
    const struct {
        const char* fall;
        QString eintrag;
        const char* eingabe;
        bool beschaedigt;
    } faelle[] = {
        {"zehn Millionen Durchlaeufe", teile[0] + "$10000000$" + teile[2] + "$" + teile[3], "geheim", true},
        {"Schluessel fehlt", teile[0] + "$" + teile[1] + "$" + teile[2], "geheim", true},
        {"Salz kein Base64", teile[0] + "$" + teile[1] + "$!!$" + teile[3], "", true},
        {"Praefix vertippt", "pbkdf2-sha265$" + teile[1] + "$" + teile[2] + "$" + teile[3], "geheim", true},
        {"Praefix in Grossbuchstaben", "PBKDF2-SHA256$" + teile[1] + "$" + teile[2] + "$" + teile[3], "geheim", true},
        {"Zeile im Praefix abgeschnitten", "pbkdf2-sha", "pbkdf2-sha", true},
        {"heil, falsches Passwort", sicher, "geheimx", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<std::string> l = profilZeilen(z);
        l[194] = f.eintrag.toStdString();
        ASSERT_TRUE(writeLines(z.profilPfad, l));
        ASSERT_TRUE(ProfilLesen(z.profilPfad, z));
        meldungen.clear();
        nutzerprof w;
        entsperren(w, QString::fromLatin1(f.eingabe));
        EXPECT_TRUE(gesperrt(w));
        const QString label = teil<QLabel>(w, "Label13")->text();
        if (!f.beschaedigt) {
            EXPECT_EQ(label, QStringLiteral("Falsches Passwort!"));
            EXPECT_TRUE(meldungen.isEmpty());
            continue;
        }
        EXPECT_EQ(label, QStringLiteral("Passworteintrag beschädigt!"));
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Passworteintrag ist beschädigt"))) << meldungen[0].toStdString();
        EXPECT_TRUE(meldungen[0].contains(QDir::toNativeSeparators(z.profilPfad)));
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Zeile 195")));
        EXPECT_FALSE(meldungen[0].contains(QStringLiteral("Falsches Passwort")));

        // What the message advises: line 195 emptied, an empty entry unlocks.
        l[194].clear();
        ASSERT_TRUE(writeLines(z.profilPfad, l));
        ShellZustand gelesen;
        ASSERT_TRUE(ProfilLesen(z.profilPfad, gelesen));
        z.profilPasswort = gelesen.profilPasswort;
        entsperren(w, QString());
        EXPECT_FALSE(gesperrt(w));
        // Locked again for the next row.
        z.profilPasswort.clear();
    }
}

// A work folder deep in the tree: in both file panels every folder on the
// way shows its whole name in the narrow list, and the chosen folder's name
// is in view.
TEST_F(NutzerprofTest, TiefeOrdnerSindInDenListenLesbar)
{
    // cleanPath gives the same form of the path that the model's paths are compared with below.
    const QString tief = QDir::cleanPath(home.pfad() + QStringLiteral(
        "/Schuljahr 2026-27/Mathematik Klasse 10b/Analysis und Funktionen/Kurvendiskussion/Unterordner"));
    ASSERT_TRUE(QDir().mkpath(tief));
    nutzerprof w;
    // The window is shown so that the views have real geometry for visualRect and the viewport.
    w.show();
    entsperren(w, QString());
    for (const bool speichern : {true, false}) {
        SCOPED_TRACE(speichern ? "Einstellungen als Profil speichern" : "Vorhandenes Profil auswählen");
        speichern ? w.speicherfeldZeigen() : w.auswahlfeldZeigen();
        Dateilisten* l = speichern ? w.speicherListen() : w.auswahlListen();
        ASSERT_TRUE(l->setzeOrdner(tief));
        QTreeView* baum = l->verzeichnis();
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        ASSERT_NE(modell, nullptr);
        // The folder on the way that is cut, if any, as "name: shown of needed".
        auto abgeschnitten = [&]() -> QString {
            const QModelIndex hier = baum->currentIndex();
            if (!hier.isValid() || QDir::cleanPath(modell->filePath(hier)) != tief)
                return QStringLiteral("nicht gewählt");
            for (QModelIndex i = hier; i.isValid() && i != baum->rootIndex(); i = i.parent()) {
                const int gezeigt = baum->visualRect(i).width();
                const int gebraucht = baum->sizeHintForIndex(i).width();
                if (gezeigt < gebraucht)
                    return QStringLiteral("%1: %2 von %3").arg(modell->fileName(i)).arg(gezeigt).arg(gebraucht);
            }
            // The chosen folder's name lies in the list, whole or, when wider
            // than the list, from its start.
            const QRect r = baum->visualRect(hier);
            const int ende = r.left() + baum->sizeHintForIndex(hier).width();
            const QRect sicht = baum->viewport()->rect();
            // Out of view means a left edge below zero, or a name running past the right edge
            // without starting near the indentation, or no overlap with the viewport at all.
            if (r.left() < 0 || (ende > sicht.width() && r.left() > baum->indentation()) || !sicht.intersects(r))
                return QStringLiteral("außer Sicht: %1 bis %2").arg(r.left()).arg(ende);
            return QString();
        };
        (void)QTest::qWaitFor([&] { return abgeschnitten().isEmpty(); }, 5000);
        EXPECT_EQ(abgeschnitten(), QString());
        // The list reaches the rest sideways.
        EXPECT_GT(baum->horizontalScrollBar()->maximum(), 0);
    }
}
