// The formula collection, its file and the exercise-solving window; the
// exercise editor.
#include "animations/AnimationsFenster.h"
#include "animations/Form6.h"
#include "animations/Form69.h"
#include "animations/Formelsammlung.h"
#include "common/Arbeitsordner.h"
#include "common/Cp437.h"
#include "common/Oberflaechensprache.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptmenue.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "shell/Sprachwahl.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kx;

namespace {

Formelsammlung fuenfThemen()
{
    Formelsammlung s;
    for (int t = 1; t <= 5; ++t) {
        s.themaAnhaengen(QStringLiteral("Thema %1").arg(t));
        for (int i = 1; i <= 100; ++i)
            s.formelAnhaengen(t, QStringLiteral("f%1=%2,%3").arg(i).arg(t).arg(i));
    }
    return s;
}

} // namespace

// Saving and loading must round-trip both the byte image and the decoded strings, including the
// characters that are not ASCII.
TEST(Formelsammlung, DateiHinUndZurueck)
{
    kxtest::Arbeitsordner ordner;
    Formelsammlung s = fuenfThemen();
    // zeile() returns a writable slot: row 0 of a topic is its name and rows 1 to 100 are its
    // formulas. Slots 7 and 8 of topic 2 are given characters outside ASCII so that the save has
    // to map them.
    s.zeile(2, 7) = QString::fromUtf8("c=√(a²+b²)·π");
    s.zeile(2, 8) = QString::fromUtf8("β=90°-α");
    const QString pfad = ordner.datei(QStringLiteral("FORMEL.TXT"));
    ASSERT_TRUE(s.speichern(pfad));
    const QByteArray bytes = kxtest::dateiBytes(pfad);
    // 10100 is 100 topic blocks times 101 lines (the name line plus 100 formulas), each ending in
    // CR LF. The count is the same even though only five blocks are filled.
    EXPECT_EQ(bytes.count("\r\n"), 10100);
    // Each special character is stored as a single byte of the file's character set, not as a
    // multi-byte UTF-8 sequence.
    EXPECT_TRUE(bytes.contains(QByteArray("c=\xFB(a\xFD+b\xFD)\xFA\xE3")));
    EXPECT_TRUE(bytes.contains(QByteArray("\xE1=90\xF8-\xE0\r\n")));
    Formelsammlung wieder;
    ASSERT_TRUE(wieder.laden(pfad));
    // bytes() of the reloaded collection must equal the original, so loading adds nothing and
    // drops nothing.
    EXPECT_EQ(wieder.bytes(), s.bytes());
    EXPECT_EQ(wieder.formel(3, 4), QStringLiteral("f4=3,4"));
    EXPECT_EQ(wieder.formel(2, 8), QString::fromUtf8("β=90°-α"));
}

TEST(Formelsammlung, ZeichenOhneByteHaltenDieDateiUnveraendert)
{
    // A wavelength or a difference typed with a Greek letter the file has
    // no byte for would come back as "?"; the file keeps its content.
    kxtest::Arbeitsordner ordner;
    Formelsammlung s = fuenfThemen();
    const QString pfad = ordner.datei(QStringLiteral("FORMEL.TXT"));
    ASSERT_TRUE(s.speichern(pfad));
    const QByteArray vorher = kxtest::dateiBytes(pfad);
    // themaAnhaengen adds topic 6 after the five filled ones; slots 1 and 2 of that topic then
    // receive characters that have no byte.
    ASSERT_TRUE(s.themaAnhaengen(QString::fromUtf8("Wellen λ")));
    s.zeile(6, 1) = QString::fromUtf8("λ=c/f");
    s.zeile(6, 2) = QString::fromUtf8("Δs=v·Δt");
    QString grund;
    // speichern takes an optional out-parameter for the reason. On refusal it returns false and
    // writes nothing.
    EXPECT_FALSE(s.speichern(pfad, &grund));
    // The reason names the characters that cannot be stored, separated by a blank, in the order
    // they appear. The middle dot has a byte, so it is not named.
    EXPECT_TRUE(grund.contains(QString::fromUtf8("λ Δ"))) << grund.toStdString();
    EXPECT_FALSE(grund.contains(QString::fromUtf8("·")));
    // The old file is left exactly as it was, with no partial write.
    EXPECT_EQ(kxtest::dateiBytes(pfad), vorher);

    // The sharp s shares its byte with the beta and would come back as
    // "Flächen groβ": it is refused as well.
    Formelsammlung gross = fuenfThemen();
    // Only the name of the new topic holds ß, so the refusal comes from a topic name alone.
    ASSERT_TRUE(gross.themaAnhaengen(QString::fromUtf8("Flächen groß")));
    EXPECT_FALSE(gross.speichern(pfad, &grund));
    // Here the reason is exactly the one sentence naming ß; the window test below shows the same
    // sentence as the second line of its message.
    EXPECT_EQ(grund, QString::fromUtf8("Sie kann die Zeichen ß nicht aufnehmen."));
    EXPECT_EQ(kxtest::dateiBytes(pfad), vorher);
}

TEST(Formelsammlung, LadenPacktLuecken)
{
    kxtest::Arbeitsordner ordner;
    // Three blocks of 101 lines: block 1 has only the name "Erstes", block 2 is entirely empty,
    // and block 3 is "Drittes" with formulas only in slots 5 and 9.
    std::string datei;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i <= 100; ++i) {
            if (t == 1 && i == 0)
                datei += "Erstes";
            if (t == 3 && i == 0)
                datei += "Drittes";
            if (t == 3 && (i == 5 || i == 9))
                datei += "x" + std::to_string(i) + "=1";
            datei += "\r\n";
        }
    ASSERT_TRUE(kxtest::schreibeSkript(ordner.datei("FORMEL.TXT"), QByteArray::fromStdString(datei), false));
    Formelsammlung s;
    ASSERT_TRUE(s.laden(ordner.datei("FORMEL.TXT")));
    // Loading packs the gaps. The empty block 2 is dropped, but block 1 is kept because it has a
    // name, even with no formulas. The formulas of "Drittes" close up, so x5 moves to slot 1 and
    // x9 to slot 2.
    EXPECT_EQ(s.themenAnzahl(), 2);
    EXPECT_EQ(s.name(2), QStringLiteral("Drittes"));
    EXPECT_EQ(s.formel(2, 1), QStringLiteral("x5=1"));
    EXPECT_EQ(s.formel(2, 2), QStringLiteral("x9=1"));
    // A file longer than the collection is not taken.
    std::string lang;
    // 10200 lines is 100 more than the 10100 that 100 blocks can hold.
    for (int i = 0; i < 10200; ++i)
        lang += "x\r\n";
    ASSERT_TRUE(kxtest::schreibeSkript(ordner.datei("LANG.TXT"), QByteArray::fromStdString(lang), false));
    QString grund;
    // A failed load also empties the collection: the two topics loaded before are gone, and a
    // reason is given.
    EXPECT_FALSE(s.laden(ordner.datei("LANG.TXT"), &grund));
    EXPECT_FALSE(grund.isEmpty());
    EXPECT_EQ(s.themenAnzahl(), 0);
}

TEST(Formelsammlung, LeereZeilenNachDemLetztenBlock)
{
    // A whole file with empty lines after it, as an editor leaves it, is
    // read; a line with text beyond the 10,100 is not.
    kxtest::Arbeitsordner ordner;
    // bytes() is the complete file image of the collection as a std::string.
    const std::string ganz = fuenfThemen().bytes();
    const struct {
        const char* anhang;
        bool gelesen;
    } faelle[] = {{"", true}, {"\r\n", true}, {"\r\n\r\n\r\n", true}, {"\n", true}, {"x\r\n", false}};
    for (const auto& f : faelle) {
        const QString pfad = ordner.datei(QStringLiteral("FORMEL.TXT"));
        ASSERT_TRUE(kxtest::schreibeSkript(pfad, QByteArray::fromStdString(ganz + f.anhang), false));
        Formelsammlung s;
        EXPECT_EQ(s.laden(pfad), f.gelesen) << f.anhang;
        EXPECT_EQ(s.themenAnzahl(), f.gelesen ? 5 : 0) << f.anhang;
        if (f.gelesen) {
            // The extra empty lines are not kept, so the image equals the file without them.
            EXPECT_EQ(s.bytes(), ganz) << f.anhang;
        }
    }
}

TEST(Formelsammlung, LoeschenUndVoll)
{
    Formelsammlung s = fuenfThemen();
    // Topic 1 already holds 100 formulas, so appending returns false.
    EXPECT_FALSE(s.formelAnhaengen(1, QStringLiteral("neu=1")));
    EXPECT_EQ(s.themaLoeschen(QStringLiteral("Thema 3")), 1);
    EXPECT_EQ(s.name(3), QStringLiteral("Thema 4"));
    EXPECT_EQ(s.name(4), QStringLiteral("Thema 5"));
    EXPECT_EQ(s.formel(4, 100), QStringLiteral("f100=5,100"));
    for (int i = 0; i <= 100; ++i)
        EXPECT_TRUE(s.zeile(5, i).isEmpty());
    // formelLoeschen does not shift the formulas after the gap. The last formula moves into it:
    // slot 2 receives "f100=1,100" and slot 100 is cleared.
    EXPECT_EQ(s.formelLoeschen(1, QStringLiteral("f2=1,2")), 1);
    EXPECT_EQ(s.formel(1, 2), QStringLiteral("f100=1,100"));
    EXPECT_TRUE(s.formel(1, 100).isEmpty());
    // After the deletion 4 topics are left. T5 to T100 adds 96 more, for 100 in total, and a 101st
    // topic is refused.
    for (int t = 5; t <= 100; ++t)
        ASSERT_TRUE(s.themaAnhaengen(QStringLiteral("T%1").arg(t)));
    EXPECT_FALSE(s.themaAnhaengen(QStringLiteral("zu viel")));
}

struct Aufgabenfenster : ::testing::Test {
    kxtest::Arbeitsordner ordner;
    QStringList meldungen;
    // Every message box is routed to a hook that records its text and answers Ok, so the window
    // code runs without dialogs.
    void SetUp() override
    {
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    // The empty hook restores real message boxes for the tests that follow.
    void TearDown() override { setzeNachrichtenersatz({}); }
};

TEST_F(Aufgabenfenster, ThemaFormelnTastenUndRechnen)
{
    Formelsammlung s = fuenfThemen();
    ASSERT_TRUE(s.speichern(imArbeitsordner(QStringLiteral("FORMEL.TXT"))));
    Form69 w;
    // kombi(2) lists the topics and shows the last one; kombi(1) lists the formulas of the current
    // topic.
    EXPECT_EQ(w.kombi(2)->count(), 5);
    EXPECT_EQ(w.kombi(2)->currentText(), QStringLiteral("Thema 5"));
    // A topic of 100 formulas lists 99 and takes no further one.
    EXPECT_EQ(w.kombi(1)->count(), 99);
    w.text(18)->setText(QStringLiteral("zu=viel"));
    // On the full topic, neueFormel shows exactly one message and adds nothing.
    w.neueFormel();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Formelsammlung ist voll.")});

    // A new topic with the Pythagorean formula typed with F1 and F6.
    w.text(18)->setText(QStringLiteral("Pythagoras"));
    // neuesThema takes its name from text(18) and selects the new topic.
    w.neuesThema();
    EXPECT_EQ(w.kombi(2)->currentText(), QStringLiteral("Pythagoras"));
    w.text(18)->setText(QStringLiteral("c="));
    // A real key event is sent so the window's own key handling runs. Typed text is appended with
    // setText between the key presses; the expected result shows F1 giving √ and F6 giving ².
    auto taste = [&](QWidget* feld, int k, const QString& text = {}) {
        QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(feld, &druck);
    };
    taste(w.text(18), Qt::Key_F1);
    w.text(18)->setText(w.text(18)->text() + QStringLiteral("(a"));
    taste(w.text(18), Qt::Key_F6);
    w.text(18)->setText(w.text(18)->text() + QStringLiteral("+b"));
    taste(w.text(18), Qt::Key_F6);
    w.text(18)->setText(w.text(18)->text() + QStringLiteral(")"));
    EXPECT_EQ(w.text(18)->text(), QString::fromUtf8("c=√(a²+b²)"));
    w.neueFormel();
    EXPECT_EQ(w.kombi(1)->currentText(), QString::fromUtf8("c=√(a²+b²)"));
    // F3 and F2 give the angles β and α.
    w.text(18)->clear();
    // F3 gives β and F2 gives α, which builds "β=90-α".
    taste(w.text(18), Qt::Key_F3);
    w.text(18)->setText(w.text(18)->text() + QStringLiteral("=90-"));
    taste(w.text(18), Qt::Key_F2);
    w.neueFormel();
    EXPECT_EQ(w.kombi(1)->currentText(), QString::fromUtf8("β=90-α"));
    // F5 belongs to the wanted boxes, not to the given ones.
    taste(w.text(1), Qt::Key_F5);
    EXPECT_EQ(w.text(1)->text(), QString());
    taste(w.text(10), Qt::Key_F5);
    EXPECT_EQ(w.text(10)->text(), QString::fromUtf8("π"));

    w.text(1)->setText(QStringLiteral("a=3"));
    w.text(2)->setText(QStringLiteral("b=4"));
    w.text(10)->setText(QStringLiteral("c"));
    // The value of hbildlauf1, shown in bezeichnung5, is the number of decimals in the result
    // line: 2 gives c=5.00.
    w.hbildlauf1()->setValue(2);
    EXPECT_EQ(w.bezeichnung5()->text(), QStringLiteral("2"));
    w.berechnen();
    // text9 shows the protocol with LF line ends instead of CR LF.
    EXPECT_TRUE(w.text9()->toPlainText().contains(QStringLiteral("         c=5.00\n")));
    // A second calculation appends its protocol rather than replacing it, so c=5.00 appears twice.
    w.berechnen();
    EXPECT_EQ(w.text9()->toPlainText().count(QStringLiteral("c=5.00")), 2);

    // The new topic is saved as block 6, after the five from the file.
    w.speichern();
    Formelsammlung wieder;
    ASSERT_TRUE(wieder.laden(imArbeitsordner(QStringLiteral("FORMEL.TXT"))));
    EXPECT_EQ(wieder.name(6), QStringLiteral("Pythagoras"));
    EXPECT_EQ(wieder.formel(6, 1), QString::fromUtf8("c=√(a²+b²)"));
    EXPECT_EQ(wieder.formel(6, 2), QString::fromUtf8("β=90-α"));

    // A sharp s would come back as a beta, a euro sign as "?": the text is
    // refused where it is typed in, stays in the box to be mended, and the
    // collection and its file stay as they were.
    const QByteArray vorher = kxtest::dateiBytes(imArbeitsordner(QStringLiteral("FORMEL.TXT")));
    const struct {
        const char* text;
        bool thema;
        const char* zeichen;
    } abgelehnt[] = {
        {"Flächen groß", true, "ß"},
        {"s=groß·2", false, "ß"},
        {"p=2€+ß", false, "€ ß"},
    };
    for (const auto& a : abgelehnt) {
        SCOPED_TRACE(a.text);
        meldungen.clear();
        const int themen = w.kombi(2)->count();
        const int formeln = w.kombi(1)->count();
        w.text(18)->setText(QString::fromUtf8(a.text));
        // a.thema chooses between the two buttons, since both of them have to refuse.
        a.thema ? w.neuesThema() : w.neueFormel();
        ASSERT_EQ(meldungen.size(), 1);
        // A two-line message names the characters that cannot be stored, in order and separated by
        // a blank; for example "p=2€+ß" gives "€ ß".
        EXPECT_EQ(meldungen.first(), QString::fromUtf8("Die Formelsammlung nimmt diesen Text nicht auf.\n"
                                                       "Sie kann die Zeichen %1 nicht aufnehmen.")
                                         .arg(QString::fromUtf8(a.zeichen)));
        // Neither list grows, and the text stays in the box so it can be corrected.
        EXPECT_EQ(w.kombi(2)->count(), themen);
        EXPECT_EQ(w.kombi(1)->count(), formeln);
        EXPECT_EQ(w.text(18)->text(), QString::fromUtf8(a.text));
    }
    meldungen.clear();
    // Nothing was added, so saving shows no message and leaves the bytes unchanged.
    w.speichern();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(kxtest::dateiBytes(imArbeitsordner(QStringLiteral("FORMEL.TXT"))), vorher);
}

// The formulas of a topic typed as a pupil types them, products with
// blanks: "Neue Formel" takes them, and "Berechnen" with r = 3, a = 2,
// b = 3, c = 4 shows U = W = 2·3·π, V = 24 and A = 9π (they were 233.1,
// 234 and 66.3). A formula with a blank between two numbers is refused,
// naming them, and not stored.
TEST_F(Aufgabenfenster, FormelnMitLeerzeichenRechnenProdukte)
{
    // The expected lines are computed with this same π and formatted with two decimals. For
    // example, U = 2·3·3.141593 = 18.849558 gives "18.85", and A = 9·3.141593 gives "28.27".
    const double pi = 3.141593; // the window's π
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        meldungen.clear();
        Form69 w;
        w.text(18)->setText(QStringLiteral("Kreis und Quader"));
        w.neuesThema();
        for (const char* f : {"U=2 r π", "V=a b c", "W=2r π", "A=r²π"}) {
            w.text(18)->setText(QString::fromUtf8(f));
            w.neueFormel();
            EXPECT_EQ(w.kombi(1)->currentText(), QString::fromUtf8(f));
        }
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        // Two numbers separated by a blank are refused. The quote marks around them depend on the
        // language: German low and high quotes, English straight quotes.
        w.text(18)->setText(QStringLiteral("U=2 3r"));
        w.neueFormel();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().contains(QString::fromUtf8(englischeOberflaeche() ? "\"2 3\"" : "\u201E2 3\u201C")))
            << meldungen.first().toStdString();
        // The refused formula leaves the list at four, with the last accepted formula still
        // selected.
        EXPECT_EQ(w.kombi(1)->count(), 4);
        EXPECT_EQ(w.kombi(1)->currentText(), QString::fromUtf8("A=r²π"));

        const char* gegeben[] = {"r=3", "a=2", "b=3", "c=4"};
        const char* gesucht[] = {"U", "V", "W", "A"};
        for (int i = 0; i < 4; ++i) {
            // text(1) to text(4) take the given values and text(10) to text(13) take the wanted
            // names.
            w.text(1 + i)->setText(QString::fromLatin1(gegeben[i]));
            w.text(10 + i)->setText(QString::fromLatin1(gesucht[i]));
        }
        w.hbildlauf1()->setValue(2);
        w.berechnen();
        const QString loesung = w.text9()->toPlainText();
        for (const auto& [zeile, wert] : {std::pair{"U=", 2 * 3 * pi}, std::pair{"V=", 2.0 * 3 * 4},
                                          std::pair{"W=", 2 * 3 * pi}, std::pair{"A=", 3 * 3 * pi}})
            EXPECT_TRUE(loesung.contains(QStringLiteral("         ") + QLatin1String(zeile) + QString::number(wert, 'f', 2)
                                         + QLatin1Char('\n')))
                << zeile << "\n" << loesung.toStdString();
        // The substituted line shows each factor joined by ·, with the blanks read as products.
        EXPECT_TRUE(loesung.contains(QString::fromUtf8("         U=2·3·3.141593\n"))) << loesung.toStdString();
        EXPECT_TRUE(loesung.contains(QString::fromUtf8("         V=2·3·4\n")));
    }
    // The language is reset so later tests start in German.
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// The exercise window is the way to the language choice: English chosen
// there gives English captions to the windows opened afterwards.
TEST_F(Aufgabenfenster, FuehrtZurSprachwahl)
{
    // The registry is a singleton. It is reset and both groups of windows are registered so that
    // Form69, Form74 and Form56 can be opened by name.
    auto& reg = Fensterregister::instanz();
    reg.zuruecksetzen();
    shellFensterEintragen();
    animationsFensterEintragen();
    kxtest::spracheSetzen(QStringLiteral("german"));
    // qobject_cast yields null if the window registered under "Form69" is not a Form69.
    auto* w = qobject_cast<Form69*>(reg.zeigen(QStringLiteral("Form69")));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->command(12), nullptr);
    EXPECT_EQ(w->command(12)->text(), QStringLiteral("Sprache/Language"));
    w->command(12)->click();
    // offen finds a window that is already open, so this checks that the click opened Form74.
    auto* sprache = qobject_cast<Form74*>(reg.offen(QStringLiteral("Form74")));
    ASSERT_NE(sprache, nullptr);
    sprache->option(2)->click();
    EXPECT_TRUE(kx::englischeOberflaeche());
    // A window opened after the choice has its English title.
    QWidget* start = reg.zeigen(QStringLiteral("Form56"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Start Up Position"));
    // Both the language and the registry are reset for the tests that follow.
    kxtest::spracheSetzen(QStringLiteral("german"));
    reg.zuruecksetzen();
}

TEST_F(Aufgabenfenster, UnlesbareSammlungWirdNurNachFrageErsetzt)
{
    // A file the window could not read is not replaced by the empty
    // collection it shows, unless the user says so.
    const QString pfad = imArbeitsordner(QStringLiteral("FORMEL.TXT"));
    std::string fremd;
    // 10200 lines is too long to load, as in LadenPacktLuecken, so the window starts with an empty
    // collection.
    for (int i = 0; i < 10200; ++i)
        fremd += "x\r\n";
    ASSERT_TRUE(kxtest::schreibeSkript(pfad, QByteArray::fromStdString(fremd), false));
    QStringList fragen;
    // The same steps run twice: answering No keeps the foreign file, answering Yes replaces it.
    for (const QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Yes}) {
        // Boxes that offer Yes count as questions and get the answer under test; all other boxes
        // are plain messages answered with Ok.
        setzeNachrichtenersatz([&](QMessageBox& box) {
            if (box.standardButtons() & QMessageBox::Yes) {
                fragen << box.text();
                return antwort;
            }
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        Form69 w;
        // Building the window reports the failed load exactly once.
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.takeFirst().startsWith(QStringLiteral("Die Formelsammlung FORMEL.TXT konnte nicht")));
        w.text(18)->setText(QStringLiteral("Neu"));
        w.neuesThema();
        w.speichern();
        // Exactly one question is asked before the unreadable file would be overwritten.
        EXPECT_EQ(fragen.size(), 1);
        fragen.clear();
        Formelsammlung wieder;
        if (antwort == QMessageBox::No) {
            EXPECT_EQ(kxtest::dateiBytes(pfad), QByteArray::fromStdString(fremd));
            // With No the file is byte-for-byte the foreign one, and the checks for Yes are
            // skipped.
            continue;
        }
        ASSERT_TRUE(wieder.laden(pfad));
        EXPECT_EQ(wieder.name(1), QStringLiteral("Neu"));
        // Once written, the file is the window's own and is saved without asking.
        w.speichern();
        EXPECT_TRUE(fragen.isEmpty());
    }
}

TEST(Aufgabenseite, ZeilenDerSeite)
{
    // seitenZeilen turns CR LF text into HTML lines. "--" becomes a rule, runs of blanks become
    // &nbsp;, "<" is escaped, α becomes its numeric reference, and each line ends with <BR>.
    const std::vector<std::string> z = Form69::seitenZeilen(QString::fromUtf8("--\r\na  b\r\nx<3\r\nα\r\nletzte"));
    const auto hat = [&](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    EXPECT_TRUE(hat("<HR><BR>"));
    EXPECT_TRUE(hat("a&nbsp;&nbsp;b<BR>"));
    EXPECT_TRUE(hat("x&lt;3<BR>"));
    EXPECT_TRUE(hat("&#945;<BR>"));
    EXPECT_TRUE(hat("letzte<BR>"));
    ASSERT_GE(z.size(), 5u);
    // The page ends with its closing tags, followed by one empty string.
    EXPECT_EQ(std::vector<std::string>(z.end() - 5, z.end()),
              (std::vector<std::string>{"</FONT>", "</SPAN>", "</BODY>", "</HTML>", ""}));
    // The header and body tags appear only once, however many text lines there are.
    EXPECT_EQ(std::count(z.begin(), z.end(), std::string("<HTML>")), 1);
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("<BODY", 0) == 0; }), 1);
}

struct Uebungseditor : ::testing::Test {
    kxtest::Arbeitsordner ordner;
    QStringList fragen;
    bool antwort = true;
    void SetUp() override
    {
        // Every box counts as a question; the field antwort chooses between Yes and No, and tests
        // can change it midway.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            fragen << box.text();
            return antwort ? QMessageBox::Yes : QMessageBox::No;
        });
    }
    void TearDown() override { setzeNachrichtenersatz({}); }
};

TEST_F(Uebungseditor, SpeichernNachArt)
{
    Form6 w;
    EXPECT_EQ(w.text2()->text(), QString());
    const QString text = QStringLiteral("x + 1 = 3\n\n\n2x = 4");
    w.text1()->setPlainText(text);
    w.text2()->setText(QStringLiteral("lin"));
    w.speichern();
    // Under the kind selected at start, blanks and empty lines are dropped and the lines end in CR
    // LF, so "x + 1 = 3\n\n\n2x = 4" becomes "x+1=3\r\n2x=4\r\n" in lin.gle.
    EXPECT_EQ(kxtest::dateiBytes(Form6::ordner() + "/lin.gle"), QByteArray("x+1=3\r\n2x=4\r\n"));
    // option(4) changes the kind: the label shows a note and the name box is cleared. For .gls the
    // blanks go but the empty lines stay.
    w.option(4)->click();
    EXPECT_TRUE(w.label(1)->text().startsWith(QStringLiteral("Beachten Sie")));
    EXPECT_EQ(w.text2()->text(), QString());
    w.text1()->setPlainText(text);
    w.text2()->setText(QStringLiteral("sys"));
    w.speichern();
    EXPECT_EQ(kxtest::dateiBytes(Form6::ordner() + "/sys.gls"), QByteArray("x+1=3\r\n\r\n\r\n2x=4\r\n"));

    // Under option(2) the typed extension ".txt" is replaced by the kind's own, .trm.
    w.option(2)->click();
    w.text1()->setPlainText(QStringLiteral("(a+b)^2"));
    w.text2()->setText(QStringLiteral("neu.txt"));
    w.speichern();
    EXPECT_TRUE(QFileInfo::exists(Form6::ordner() + "/neu.trm"));
    // Writing a new file asks nothing.
    EXPECT_TRUE(fragen.isEmpty());
    // Overwriting an existing file asks once, and the answer No keeps the old content.
    antwort = false;
    w.text1()->setPlainText(QStringLiteral("anders"));
    w.speichern();
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(kxtest::dateiBytes(Form6::ordner() + "/neu.trm"), QByteArray("(a+b)^2\r\n"));

    // A kind with files names the first one; loading shows it.
    w.option(1)->click();
    EXPECT_EQ(w.text2()->text(), QStringLiteral("lin.gle"));
    w.text1()->clear();
    w.laden();
    EXPECT_EQ(w.text1()->toPlainText(), QStringLiteral("x+1=3\n2x=4\n"));
}

TEST_F(Uebungseditor, WasDieDateiNichtHaltenKannWirdNichtGespeichert)
{
    Form6 w;
    w.text1()->setPlainText(QStringLiteral("x+1=3"));
    w.text2()->setText(QStringLiteral("lin"));
    w.speichern();
    const QString datei = Form6::ordner() + "/lin.gle";
    const QByteArray vorher = kxtest::dateiBytes(datei);
    ASSERT_EQ(vorher, QByteArray("x+1=3\r\n"));

    // Signs the file has no byte for would come back as "?".
    w.text1()->setPlainText(QString::fromUtf8("x ≤ 3\n√x = 2\nx ≤ 4"));
    w.speichern();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].contains(QString::fromUtf8("≤ √"))) << fragen[0].toStdString();
    EXPECT_EQ(kxtest::dateiBytes(datei), vorher);

    // A name that leads out of the trainer's folder is refused.
    fragen.clear();
    // A parent-folder name and a subfolder name each give one message containing "ungültig". No
    // file is written outside, and no subfolder is created.
    for (const char* name : {"../aussen", "unter/aufgaben"}) {
        w.text1()->setPlainText(QStringLiteral("x=1"));
        w.text2()->setText(QString::fromLatin1(name));
        w.speichern();
    }
    EXPECT_EQ(fragen.size(), 2);
    for (const QString& f : fragen)
        EXPECT_TRUE(f.contains(QString::fromUtf8("ungültig"))) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(imArbeitsordner(QStringLiteral("aussen.gle"))));
    EXPECT_FALSE(QFileInfo::exists(Form6::ordner() + "/unter"));
}

TEST(Uebungseditormenue, KeinMenuepunktOeffnetIhn)
{
    // No main-menu entry targets Form6, yet the registry still opens it by name.
    for (const Menuepunkt& p : hauptmenue())
        EXPECT_NE(QString::fromUtf8(p.ziel), QStringLiteral("Form6")) << p.name;
    Fensterregister::instanz().zuruecksetzen();
    animationsFensterEintragen();
    kxtest::Arbeitsordner ordner;
    EXPECT_NE(qobject_cast<Form6*>(Fensterregister::instanz().zeigen(QStringLiteral("Form6"))), nullptr);
    Fensterregister::instanz().zuruecksetzen();
}

// "Neue Formel" with k = m a, typed as a pupil types it, then "Berechnen"
// for k from m and a: the protocol shows the formula and k = m·a. The
// wanted name may carry blanks too.
TEST_F(Aufgabenfenster, LeerzeichenUmDasGleichheitszeichen)
{
    const struct {
        const char* formel;
        const char* gesucht;
    } faelle[] = {
        {"k = m a", "k"},
        {"k=m a", "k"},
        {"  k  =  m·a  ", " k "},
        {"k =m a", "k"},
    };
    // The block runs once for each setting the helper sets up; the message checks follow the
    // language through englischeOberflaeche().
    kxtest::inJederEinstellung([&] {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.formel);
            meldungen.clear();
            Form69 w;
            w.text(18)->setText(QStringLiteral("Mechanik"));
            w.command(9)->click();
            w.text(18)->setText(QString::fromUtf8(f.formel));
            w.command(8)->click();
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
            EXPECT_EQ(w.kombi(1)->count(), 1);
            // Given values may carry blanks and a decimal comma; "m = 2,5" enters the protocol as
            // 2.5.
            w.text(1)->setText(QStringLiteral("m = 2,5"));
            w.text(2)->setText(QStringLiteral("a = 4"));
            w.text(10)->setText(QString::fromLatin1(f.gesucht));
            w.hbildlauf1()->setValue(2);
            w.command(6)->click();
            const QString loesung = w.text9()->toPlainText();
            const QString neun(9, QLatin1Char(' '));
            // 2.5·4 = 10, formatted with a point as "k=10.00".
            EXPECT_TRUE(loesung.contains(neun + QStringLiteral("k=") + QString::number(2.5 * 4, 'f', 2) + '\n'))
                << loesung.toStdString();
            EXPECT_TRUE(loesung.contains(neun + QString::fromUtf8("k=2.5·4\n"))) << loesung.toStdString();
            // Neither language's "missing formula" line may appear, so the formula with blanks was
            // found for k.
            EXPECT_FALSE(loesung.contains(QString::fromUtf8(englischeOberflaeche() ? "no suitable formula"
                                                                                   : "geeignete Formel")))
                << loesung.toStdString();
        }
    });
}

// A text without "=" or without a name before it gives no formula the
// solver could find: "Neue Formel" names the fault and stores nothing; the
// text stays in the box.
TEST_F(Aufgabenfenster, OhneNamenVorDemGleichheitszeichen)
{
    const struct {
        const char* text;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"m a", "Die Formel \u201Em a\u201C enth\u00E4lt kein \u201E=\u201C. Eine Formel lautet Name = Term.",
         "The formula \"m a\" contains no \"=\". A formula reads name = term."},
        {"= m a", "Der Formel \u201E= m a\u201C fehlt der Name vor dem \u201E=\u201C.",
         "The formula \"= m a\" has no name before its \"=\"."},
        {"  =m", "Der Formel \u201E  =m\u201C fehlt der Name vor dem \u201E=\u201C.",
         "The formula \"  =m\" has no name before its \"=\"."},
    };
    kxtest::inJederEinstellung([&] {
        Form69 w;
        w.text(18)->setText(QStringLiteral("Mechanik"));
        w.command(9)->click();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            meldungen.clear();
            w.text(18)->setText(QString::fromUtf8(f.text));
            w.command(8)->click();
            // Each faulty text gives exactly one message, its wording chosen by the interface
            // language.
            EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(englischeOberflaeche() ? f.englisch : f.deutsch)});
            // The topic just created stays empty, and the rejected text remains in the box.
            EXPECT_EQ(w.kombi(1)->count(), 0);
            EXPECT_EQ(w.text(18)->text(), QString::fromUtf8(f.text));
        }
    });
}
