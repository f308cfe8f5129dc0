// Derivatives through the exchange: the task each requester sends, the texts
// each delivery shows, and the requests of the window for arbitrary
// functions, the derivatives window and the report with a scripted sibling
// and with the derivative program itself.
#include "analyse_testhilfe.h"

#include "analysis/Form21.h"
#include "analysis/Form45.h"
#include "shell/Hauptfenster.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace kx;
using namespace kxtest;

namespace {

// The stand-in sibling "gradix6": answers 2*x and 2 for X^2 and the term
// with "'" and "''" else.
const QByteArray kGradix = kGeschwisterAnfang + R"(case "$t" in
  X^2) printf '2*x\r\n' > ab1.txt; printf '2\r\n' > ab2.txt ;;
  *) printf "%s'\r\n" "$t" > ab1.txt; printf "%s''\r\n" "$t" > ab2.txt ;;
esac
)";

// Prefix of the first-derivative box; every expected text1 below is this prefix followed by the
// delivered derivative.
const QString kF1 = QString::fromUtf8(" f\u00B4(x) = ");
// Prefix of the second-derivative box, with a double quote where the first has its accent; every
// expected text2 starts with it.
const QString kF2 = QStringLiteral(" f\"(x) = ");

// Turns the literals of a table row into the vector that ableitungsAufgabe returns, keeping their
// order.
std::vector<std::string> zeilenAus(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

TEST(Ableitungsaufgabe, JederAnfordererSchreibtSeineZeilen)
{
    using A = Ableitungsanforderer;
    // One row: the requester, the raw bar text, the flag passed on, and the exact lines expected.
    const struct {
        A wer;
        const char* text;
        int flag;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {A::Form10, " y = 1/x", 1, zeilenAus({"1*/X", " 1 "})},
        {A::Form10, " y = (x+1)(x-1)", 1, zeilenAus({"(X+1)*(X-1)", " 1 "})},
        {A::Form21, " y = (x+1)(x-1)", 1, zeilenAus({"(X+1)*(X-1)", " 1 "})},
        {A::Form44, " y = (x+1)(x-1)", 1, zeilenAus({"(X+1)*(X-1)", " 1 "})},
        {A::Form45, " y = (x+1)(x-1)", 1, zeilenAus({"(X+1)(X-1)"})},
        {A::Form20, "(x+1)(x-1)", 1, zeilenAus({"(X+1)(X-1)", " 1 "})},
        {A::Form21, " y = x^2", 0, zeilenAus({"X^2", " 0 "})},
        {A::Form10, " y = ", 1, zeilenAus({"0", " 1 "})},
        {A::Form10, "2 \u00B7 x/3/x", 1, zeilenAus({"2*X*/3*/X", " 1 "})},
        {A::Form45, " y = 1/(2x)", 1, zeilenAus({"1*/(2*X)"})},
        {A::Form20, "1/X", 1, zeilenAus({"1*/X", " 1 "})},
    };
    // A table row can only be checked once its text has been accepted.
    for (const auto& f : faelle) {
        SCOPED_TRACE(anfordererName(f.wer).toStdString() + " " + f.text);
        // The text is first read as a function; ableitungsAufgabe works on the checked term, not
        // the raw string.
        const Auftragspruefung p = auftragstermPruefen(QString::fromUtf8(f.text), lesarten::funktion);
        // A refused text stops this row and prints the refusal, so a typo in the table shows up as
        // its message and not as a wrong line list.
        ASSERT_TRUE(p.term) << p.meldung.toStdString();
        EXPECT_EQ(ableitungsAufgabe(f.wer, *p.term, f.flag), f.zeilen);
    }
}

// Three deliveries turn the bytes of the two answer files into box texts. A1 shows "*" as a middle
// dot and drops the trailing CR LF of f'. A2 keeps f' as it came and joins the lines of f''
// ("2,\r\n5\r\n" gives "2,5"). B1 keeps both unchanged. Empty files leave only the prefixes.
TEST(Ableitungslieferung, DieKaestenBekommenIhreTexte)
{
    // Used in both answer files so the dot conversion is checked in each box separately.
    const std::string dosPunkt = "2\xFAx\r\n"; // the sibling's middle dot
    const struct {
        const char* name;
        // A plain function pointer, so one table drives all three deliveries.
        Ableitungstexte (*lieferung)(const std::string&, const std::string&);
        std::string ab1, ab2;
        QString text1, text2;
    } faelle[] = {
        {"A1", lieferungA1, "2*x\r\n", "2\r\n", kF1 + QString::fromUtf8("2\u00B7x"), kF2 + "2\r\n"},
        {"A2", lieferungA2, "2*x\r\n", "2\r\n", kF1 + "2*x\r\n", kF2 + "2"},
        {"B1", lieferungB1, "2*x\r\n", "2\r\n", kF1 + "2*x\r\n", kF2 + "2\r\n"},
        {"A1 Punkt", lieferungA1, dosPunkt, dosPunkt, kF1 + QString::fromUtf8("2\u00B7x"),
         kF2 + QString::fromUtf8("2\u00B7x\r\n")},
        {"A2 Punkt", lieferungA2, dosPunkt, dosPunkt, kF1 + QString::fromUtf8("2\u00B7x\r\n"),
         kF2 + QString::fromUtf8("2\u00B7x")},
        {"A2 mehrzeilig", lieferungA2, "a\r\nb\r\n", "2,\r\n5\r\n", kF1 + "a\r\nb\r\n", kF2 + "2,5"},
        {"A1 leer", lieferungA1, "", "", kF1, kF2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each delivery works only on the two byte strings; no window or file is involved.
        const Ableitungstexte t = f.lieferung(f.ab1, f.ab2);
        EXPECT_EQ(t.text1, f.text1);
        EXPECT_EQ(t.text2, f.text2);
    }
}

// Every test runs against a shell script called gradix6 written into the temporary folder bin. Its
// answers are fixed for X^2, and for any other term it appends ' and '' to the term.
class AbleitungTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        // An ASSERT in SetUp ends the test before its body, so no test runs without the script in
        // place.
        ASSERT_TRUE(schreibeSkript(bin.filePath("gradix6"), kGradix));
    }

    // The report as far as the derivatives need it: its two boxes.
    void berichtEintragen()
    {
        // The registered Form20 entry is copied and only its factory replaced, so name and other
        // settings stay as registered.
        Fenstereintrag e = *Fensterregister::instanz().eintrag(QStringLiteral("Form20"));
        // The factory gives just two QLineEdits named Text4 and Text5, the boxes the report's
        // derivative delivery fills.
        e.fabrik = [] {
            auto* w = new QWidget;
            for (const char* name : {"Text4", "Text5"}) {
                auto* t = new QLineEdit(w);
                t->setObjectName(QString::fromLatin1(name));
            }
            return w;
        };
        Fensterregister::instanz().eintragen(e);
    }
    QString berichtsbox(const char* name)
    {
        // Returns an empty text while Form20 is not open; an open Form20 is assumed to have the
        // named box.
        QWidget* w = Fensterregister::instanz().offen(QStringLiteral("Form20"));
        return w ? w->findChild<QLineEdit*>(QString::fromLatin1(name))->text() : QString();
    }

    Form10* form10MitSchnellemTakt()
    {
        // A 5 ms timer makes the window poll for its answer quickly, so the waits below stay
        // short.
        Form10* f = form10Oeffnen();
        f->zeit1()->setInterval(5);
        return f;
    }
    Form21* form21() { return Fensterregister::instanz().offenAls<Form21>(QStringLiteral("Form21")); }
    bool form21Zeigt(const QString& titel)
    {
        // The window's title is the term it derives, so a matching title tells this delivery apart
        // from an earlier one.
        return warteBis([&] { return form21() && form21()->isVisible() && form21()->windowTitle() == titel; });
    }
    QByteArray datei(const char* name) const { return dateiBytes(ordner.datei(QString::fromLatin1(name))); }
    // The tests switch this file on before a request and off once they have checked the waiting
    // state.
    void halt(bool an)
    {
        if (an) {
            QFile f(ordner.datei("halt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(ordner.datei("halt"));
        }
    }
    bool gestartet(int lauf)
    {
        // Each run leaves start<n>.log, numbered from 1, so gestartet(2) waits for the second run.
        return warteBis([&] { return QFile::exists(ordner.datei(QStringLiteral("start%1.log").arg(lauf))); });
    }

    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    // Built from bin's path; it has to stay declared after bin, because members are initialised in
    // declaration order.
    PfadVorn pfad{bin.path()};
};

TEST_F(AbleitungTest, AbleitungAusDemFensterFuerBeliebigeFunktionen)
{
    Form10* f = form10MitSchnellemTakt();
    eingabeTextSetzen(QStringLiteral(" y = 1/x"));
    halt(true);
    f->command(15)->click();
    ASSERT_TRUE(gestartet(1));
    EXPECT_EQ(f->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 2);
    EXPECT_EQ(datei("funktion1.gesehen"), "1*/X\r\n 1 \r\n");
    EXPECT_EQ(datei("ab2_1.gesehen"), "XXXXXXXXXXXX\r\n");
    EXPECT_EQ(datei("start1.log"), "0\n" + QFile::encodeName(QDir(ordner.pfad()).canonicalPath()) + "\n");
    halt(false);

    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = 1/x")));
    EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8("1\u00B7/X'"));
    EXPECT_EQ(form21()->text2Inhalt(), kF2 + QString::fromUtf8("1\u00B7/X''\r\n"));
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    // Delivery resets the status to 0 and the cursor to the arrow.
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 0);
    EXPECT_TRUE(meldungen.empty());

    // A fixed answer: "·" in place of "*".
    eingabeTextSetzen(QStringLiteral("x^2"));
    // "x^2" becomes "X^2", which takes the script's fixed branch, so the expected text is 2·x with
    // no primes.
    f->command(15)->click();
    ASSERT_TRUE(form21Zeigt(QStringLiteral("x^2")));
    EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8("2\u00B7x"));
    EXPECT_EQ(form21()->text2Inhalt(), kF2 + "2\r\n");
}

TEST_F(AbleitungTest, DasFormelfensterRechnetMitSeinemHaken)
{
    Form10* f = form10MitSchnellemTakt();
    (void)f;
    eingabeTextSetzen(QStringLiteral(" y = (x+1)(x-1)"));
    // Opened directly, Form21 shows only the prefix and a blank, and its check box starts checked.
    Form21* w = qobject_cast<Form21*>(Fensterregister::instanz().zeigen(QStringLiteral("Form21")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text1Inhalt(), QString::fromUtf8(" f\u00B4(x) =  "));
    EXPECT_TRUE(w->check1()->isChecked());
    // Unchecking the box sends the flag line " 0 " instead of " 1 ", with the brackets joined by
    // "*" as for Form21 in the table above.
    w->check1()->setChecked(false);
    w->command(4)->click();
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = (x+1)(x-1)")));
    EXPECT_EQ(datei("funktion1.gesehen"), "(X+1)*(X-1)\r\n 0 \r\n");
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    // Copy: Text1, CR LF, Text2; print: the caption first.
    w->command(2)->click();
    // Copy joins the two boxes with CR LF. The print text adds the caption as a first line and
    // ends in CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w->text1Inhalt() + "\r\n" + w->text2Inhalt());
    EXPECT_TRUE(w->druckText().startsWith(" y = (x+1)(x-1)\r\n" + w->text1Inhalt() + "\r\n"));
    EXPECT_TRUE(w->druckText().endsWith("\r\n"));

    // The window keeps its height and at least its width.
    const QSize geladen = w->size();
    // The loaded size is the window's twip size converted, with the title bar height taken off.
    EXPECT_EQ(geladen, QSize(twipsZuPixel(Form21::kBreite), twipsZuPixel(Form21::kHoehe - Form21::kTitelleiste)));
    // A smaller width or larger height is refused and the size snaps back to the loaded one.
    w->resize(geladen.width() / 2, geladen.height() * 2);
    EXPECT_EQ(w->size(), geladen);
    w->resize(geladen.width() + 200, geladen.height());
    // A wider window widens both boxes, keeping a 300-twip margin.
    EXPECT_EQ(w->text1()->width(), w->width() - twipsZuPixel(300));
    EXPECT_EQ(w->text2()->width(), w->width() - twipsZuPixel(300));

    // Closing destroys Form21, so form21() finds nothing, and the help topic becomes "LEER".
    w->command(1)->click();
    QApplication::processEvents();
    EXPECT_EQ(form21(), nullptr);
    EXPECT_EQ(shellZustand().hilfeThema, "LEER");
}

// The polynomial window waits in austauschStatus 2 and gets its answer as it
// comes.
TEST_F(AbleitungTest, AbleitungAusDemPolynomfenster)
{
    // Coefficient boxes 14 and 5 build the bar text " y = 1x^1-1"; the polynomial window sends it
    // as one line, "1*X^1-1", with no flag.
    auto* f = qobject_cast<Form45*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form45")));
    ASSERT_NE(f, nullptr);
    f->zeit1()->setInterval(5);
    f->text(14)->setText(QStringLiteral("1"));
    f->text(5)->setText(QStringLiteral("-1"));
    ASSERT_EQ(eingabeText(), QStringLiteral(" y = 1x^1-1"));
    halt(true);
    f->command(4)->click();
    ASSERT_TRUE(gestartet(1));
    // This window waits on austauschStatus, not on ableitungsStatus.
    EXPECT_EQ(austauschZustand().austauschStatus, 2);
    EXPECT_EQ(datei("funktion1.gesehen"), "1*X^1-1\r\n");
    halt(false);
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = 1x^1-1")));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_TRUE(meldungen.empty());
}

// Two requests are in flight together: the report's X^3 and then Form10's x^2. laeufe shows two
// runs, and the second task file holds Form10's term.
TEST_F(AbleitungTest, JedeAntwortGehtAnIhrenAnforderer)
{
    berichtEintragen();
    Form10* f = form10MitSchnellemTakt();
    Fensterregister::instanz().zeigen(QStringLiteral("Form20"));
    analyseZustand().ausgabeZielAlt = 3;
    blattZustand().ausgabeZiel = 5;
    halt(true);
    // The report asks directly, without constants. ausgabeZiel is set to 5 here, and delivery puts
    // back the 3 from ausgabeZielAlt.
    AbleitungAnfordern(Ableitungsanforderer::Form20, QStringLiteral("X^3"), lesarten::ohneKonstanten, 1, nullptr);
    ASSERT_TRUE(gestartet(1));
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    f->command(15)->click();
    halt(false);

    // The report's answer has to be fetched, so fetching is repeated until Text4 fills.
    ASSERT_TRUE(warteBis([&] {
        AbleitungAbholen(Ableitungsanforderer::Form20);
        return !berichtsbox("Text4").isEmpty();
    }));
    // Text4 keeps its CR LF and Text5 is joined without it, as with delivery A2.
    EXPECT_EQ(berichtsbox("Text4"), kF1 + "X^3'\r\n");
    EXPECT_EQ(berichtsbox("Text5"), kF2 + "X^3''");
    EXPECT_EQ(blattZustand().ausgabeZiel, 3);

    // Form10's own answer goes to Form21 and leaves ausgabeZiel alone.
    blattZustand().ausgabeZiel = 4;
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = x^2")));
    EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8("2\u00B7x"));
    EXPECT_EQ(blattZustand().ausgabeZiel, 4);
    EXPECT_EQ(datei("laeufe"), "2\n");
    EXPECT_EQ(datei("funktion2.gesehen"), "X^2\r\n 1 \r\n");
}

// Closing Form10 while its run is held leaves the answer ready but undelivered, and the status
// stays at 2.
TEST_F(AbleitungTest, GeschlossenesFensterBekommtSeineAntwortBeimWiederoeffnen)
{
    Form10* f = form10MitSchnellemTakt();
    eingabeTextSetzen(QStringLiteral("x^2"));
    halt(true);
    f->command(15)->click();
    ASSERT_TRUE(gestartet(1));
    Fensterregister::instanz().schliessen(QStringLiteral("Form10"));
    QApplication::processEvents();
    halt(false);
    ASSERT_TRUE(warteBis([] { return Austauschprotokoll::instanz().bereit(QStringLiteral("Form10")); }));
    QApplication::processEvents();
    EXPECT_EQ(form21(), nullptr);
    EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 2);

    // The reopened window finds its request still pending: it shows the wait cursor, and once its
    // timer runs it delivers to Form21.
    f = form10Oeffnen();
    EXPECT_EQ(f->cursor().shape(), Qt::WaitCursor);
    f->zeit1()->setInterval(5);
    ASSERT_TRUE(form21Zeigt(QStringLiteral("x^2")));
    EXPECT_EQ(form21()->text2Inhalt(), kF2 + "2\r\n");
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
}

// Closing Form21 withdraws its request at once, so ableitungWartet is false before its run ends.
TEST_F(AbleitungTest, GeschlossenesFormelfensterZiehtSeineAnfrageZurueck)
{
    // Its own late answer must not come back over another term's derivatives.
    Form10* f = form10MitSchnellemTakt();
    eingabeTextSetzen(QStringLiteral(" y = x^3"));
    auto* w = qobject_cast<Form21*>(Fensterregister::instanz().zeigen(QStringLiteral("Form21")));
    halt(true);
    w->command(4)->click();
    ASSERT_TRUE(gestartet(1));
    w->command(1)->click();
    QApplication::processEvents();
    EXPECT_FALSE(ableitungWartet(Ableitungsanforderer::Form21));

    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    f->command(15)->click();
    halt(false);
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = x^2")));
    // A predicate that never holds makes warteBis a fixed 200 ms pause. This gives the withdrawn
    // answer time to arrive, and it must not replace 2·x.
    warteBis([] { return false; }, 200);
    EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8("2\u00B7x"));
    EXPECT_EQ(datei("laeufe"), "2\n");
}

TEST_F(AbleitungTest, GeschlossenerBerichtZiehtSeineAnfrageZurueck)
{
    berichtEintragen();
    Fensterregister::instanz().zeigen(QStringLiteral("Form20"));
    analyseZustand().ausgabeZielAlt = 2;
    blattZustand().ausgabeZiel = 5;
    halt(true);
    AbleitungAnfordern(Ableitungsanforderer::Form20, QStringLiteral("X^3"), lesarten::ohneKonstanten, 1, nullptr);
    ASSERT_TRUE(gestartet(1));
    // Withdrawing gives ausgabeZiel back from ausgabeZielAlt straight away, not only when an
    // answer comes.
    AbleitungZuruecknehmen(Ableitungsanforderer::Form20);
    EXPECT_EQ(blattZustand().ausgabeZiel, 2);
    EXPECT_FALSE(ableitungWartet(Ableitungsanforderer::Form20));
    halt(false);
    warteBis([] { return false; }, 300);
    // A fetch after the late answer fills nothing and shows no message.
    AbleitungAbholen(Ableitungsanforderer::Form20);
    EXPECT_EQ(berichtsbox("Text4"), "");
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(AbleitungTest, OhneProgrammOderAntwortEndetDieWarteMitMeldung)
{
    const struct {
        const char* name;
        QByteArray skript; // empty: no program
        const char* meldung;
    } faelle[] = {
        {"fehlt", {}, "Das Programm gradix6 konnte nicht gestartet werden."},
        {"ohne Antwort", "#!/bin/sh\nexit 0\n", "Das Programm gradix6 hat keine Antwort geliefert."},
        // The first answer file could not be written (a full disk for a
        // moment); an earlier run's f' lies in the folder.
        {"erste Antwort fehlt", "#!/bin/sh\nprintf '6*x\\r\\n' > ab2.txt\nexit 1\n",
         "Das Programm gradix6 hat keine Antwort geliefert."},
    };
    berichtEintragen();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(bin.filePath("gradix6"));
        // An empty script means nothing named gradix6 is left in bin for this case.
        if (!fall.skript.isEmpty()) {
            ASSERT_TRUE(schreibeSkript(bin.filePath("gradix6"), fall.skript));
        }
        {
            QFile alt(ordner.datei(QStringLiteral("ab1.txt")));
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("cos(x)\r\n");
        }
        Form10* f = form10MitSchnellemTakt();
        meldungen.clear();
        f->command(15)->click();
        ASSERT_TRUE(warteBis([&] { return !meldungen.empty(); }));
        EXPECT_EQ(meldungen, std::vector<QString>{QString::fromUtf8(fall.meldung)});
        EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(austauschZustand().ableitungsStatus["Form10"], 0);

        // The report's wait ends the same way and gives ausgabeZiel back.
        Fensterregister::instanz().zeigen(QStringLiteral("Form20"));
        analyseZustand().ausgabeZielAlt = 2;
        blattZustand().ausgabeZiel = 5;
        meldungen.clear();
        AbleitungAnfordern(Ableitungsanforderer::Form20, QStringLiteral("X"), lesarten::ohneKonstanten, 1, nullptr);
        ASSERT_TRUE(warteBis([&] { return !meldungen.empty(); }));
        EXPECT_EQ(blattZustand().ausgabeZiel, 2);
        EXPECT_EQ(austauschZustand().ableitungsStatus["Form20"], 0);

        // English words when English is chosen.
        kxtest::spracheSetzen(QStringLiteral("english"));
        meldungen.clear();
        f->command(15)->click();
        ASSERT_TRUE(warteBis([&] { return !meldungen.empty(); }));
        EXPECT_TRUE(meldungen.front().startsWith("The program gradix6 "));
        kxtest::spracheSetzen(QStringLiteral("german"));
    }
    EXPECT_EQ(form21(), nullptr);
}

// Removing the script leaves the folder named by KX_GRADIX6_ORDNER to provide gradix6. The real
// program has to give the same texts as the script's fixed branch.
TEST_F(AbleitungTest, DasAbleitungsprogrammSelbst)
{
    // The real stand-in instead of the script.
    PfadVorn echt{QStringLiteral(KX_GRADIX6_ORDNER)};
    QFile::remove(bin.filePath("gradix6"));
    Form10* f = form10MitSchnellemTakt();
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    f->command(15)->click();
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = x^2")));
    EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8("2\u00B7x"));
    EXPECT_EQ(form21()->text2Inhalt(), kF2 + "2\r\n");
}

// A term the derivative program would misread is refused before anything
// is sent, with the message the window's own drawing gives for it (here
// the graph of the window of arbitrary functions, and of the polynomial
// window, which computes without constants); the derivatives window keeps
// the derivatives it shows, and the task file stays as it was.
TEST_F(AbleitungTest, UngelesenerTermGehtNichtAnsProgramm)
{
    PfadVorn echt{QStringLiteral(KX_GRADIX6_ORDNER)};
    QFile::remove(bin.filePath("gradix6"));
    // Collects the text of every message box that is actually drawn, separately from the recorded
    // meldungen.
    std::vector<QString> gezeichnet;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        gezeichnet.push_back(box.text());
        return QMessageBox::Ok;
    });
    // Constant R = 3, so that Rx^2 is a known constant term that the polynomial window must still
    // refuse.
    shellZustand().nutzerNamen[1] = QStringLiteral("R");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("3");
    Form10* f = form10MitSchnellemTakt();
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    f->command(15)->click();
    ASSERT_TRUE(form21Zeigt(QStringLiteral(" y = x^2")));
    // The derivatives and task file of an accepted term, which no refused term below may change.
    const QString f1 = form21()->text1Inhalt(), f2 = form21()->text2Inhalt();
    const QByteArray aufgabe = datei("funktion.txt");
    auto* polynom = qobject_cast<Form45*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form45")));
    ASSERT_NE(polynom, nullptr);

    const struct {
        const char* sprache;
        const char* leiste;
        const char* meldung;
        bool polynomfenster = false; // requested and drawn in the polynomial window
    } faelle[] = {
        {"german", " y = lg(x)",
         "Der Term \u201Elg(x)\u201C kann nicht ausgewertet werden: Das Wort \u201Elg\u201C ist unbekannt. "
         "Meinten Sie \u201Eln(x)/ln(10)\u201C?"},
        {"german", " y = asin(x)",
         "Der Term \u201Easin(x)\u201C kann nicht ausgewertet werden: Das Wort \u201Easin\u201C ist unbekannt. "
         "Meinten Sie \u201Earcsin\u201C?"},
        {"german", " y = sqrt(x)",
         "Der Term \u201Esqrt(x)\u201C kann nicht ausgewertet werden: Das Wort \u201Esqrt\u201C ist unbekannt. "
         "Meinten Sie \u201Esqr\u201C?"},
        {"german", " y = 2 \u00D7 x",
         "Der Term \u201E2 \u00D7 x\u201C kann nicht ausgewertet werden: Das Zeichen \u201E\u00D7\u201C ist "
         "unbekannt. Meinten Sie \u201E*\u201C?"},
        {"german", " y = sin(",
         "Der Term \u201Esin(\u201C kann nicht ausgewertet werden. Bitte prüfen Sie Rechenzeichen und Klammern, "
         "z. B. 2^(-x) statt 2^-x."},
        {"english", " y = lg(x)",
         "The term \"lg(x)\" cannot be evaluated: the word \"lg\" is unknown. Did you mean \"ln(x)/ln(10)\"?"},
        {"german", " y = Rx^2",
         "Der Term \u201ERx^2\u201C kann nicht ausgewertet werden: \u201ER\u201C ist eine Konstante; dieses "
         "Fenster rechnet ohne Konstanten.",
         true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.leiste) + " " + fall.sprache);
        kxtest::spracheSetzen(QString::fromLatin1(fall.sprache));
        const QString meldung = QString::fromUtf8(fall.meldung);
        eingabeTextSetzen(QString::fromUtf8(fall.leiste));
        meldungen.clear();
        gezeichnet.clear();
        // The polynomial path sends one request (command 4) and then draws (command 11). The
        // Form10 path sends two requests, from Form10 and from Form21, and then draws the graph.
        if (fall.polynomfenster) {
            polynom->command(4)->click();
            polynom->command(11)->click();
        } else {
            f->command(15)->click();
            form21()->command(4)->click();
            f->graphZeichnen();
        }
        // Each request records the refusal: two on the Form10 path, one on the polynomial path.
        // Exactly one box with the same text is shown.
        EXPECT_EQ(meldungen, std::vector<QString>(fall.polynomfenster ? 1 : 2, meldung));
        EXPECT_EQ(gezeichnet, std::vector<QString>{meldung});
        // A refused term leaves no window waiting and does not change the cursor.
        EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form10")));
        EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form21")));
        EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form45")));
        EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    // A pause so that any answer would have arrived; Form21's title and boxes, the task file and
    // the plot calls must all be unchanged.
    warteBis([] { return false; }, 200);
    EXPECT_EQ(form21()->windowTitle(), QStringLiteral(" y = x^2"));
    EXPECT_EQ(form21()->text1Inhalt(), f1);
    EXPECT_EQ(form21()->text2Inhalt(), f2);
    EXPECT_EQ(datei("funktion.txt"), aufgabe);
    EXPECT_TRUE(kxtest::plotaufrufe().empty());
    setzeNachrichtenersatz({});
}

// The derivative program knows no constants: each one the term needs goes
// as its value in brackets, one whose value depends on x as its
// definition, so that the derivative is that of the graph drawn.
TEST_F(AbleitungTest, KonstantenGehenAlsIhreWerte)
{
    // R = 3, k = x^2 and c = R/2 go out as (3), (X^2) and (1.5). So Rx^2 gives 6x, sin(Rx) gives
    // 3cos(3x) and -9sin(3x), and 2k+R gives 4x, as for the drawn graph.
    PfadVorn echt{QStringLiteral(KX_GRADIX6_ORDNER)};
    QFile::remove(bin.filePath("gradix6"));
    ShellZustand& sh = shellZustand();
    const char* namen[] = {"R", "k", "c"};
    const char* definitionen[] = {"3", "x^2", "R/2"};
    for (size_t i = 0; i < 3; ++i) {
        sh.nutzerNamen[i + 1] = QString::fromLatin1(namen[i]);
        sh.nutzerDefinitionen[i + 1] = QString::fromLatin1(definitionen[i]);
    }
    const struct {
        const char* leiste;
        QByteArray aufgabe;
        const char* f1;
        const char* f2;
    } faelle[] = {
        {" y = Rx^2", "(3)X^2\r\n 1 \r\n", "6\u00B7x", "6\r\n"},
        {" y = sin(Rx)", "SIN((3)X)\r\n 1 \r\n", "3\u00B7cos(3\u00B7x)", "-9\u00B7sin(3\u00B7x)\r\n"},
        {" y = cx^2", "(1.5)X^2\r\n 1 \r\n", "3\u00B7x", "3\r\n"},
        {" y = 2k+R", "2*(X^2)+(3)\r\n 1 \r\n", "4\u00B7x", "4\r\n"},
    };
    Form10* f = form10MitSchnellemTakt();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.leiste);
        eingabeTextSetzen(QString::fromUtf8(fall.leiste));
        f->command(15)->click();
        ASSERT_TRUE(form21Zeigt(QString::fromUtf8(fall.leiste)));
        // The task file is read only after the request has ended, so it is this case's task.
        ASSERT_TRUE(warteBis([] { return !ableitungWartet(Ableitungsanforderer::Form10); }));
        EXPECT_EQ(datei("funktion.txt"), fall.aufgabe);
        EXPECT_EQ(form21()->text1Inhalt(), kF1 + QString::fromUtf8(fall.f1));
        EXPECT_EQ(form21()->text2Inhalt(), kF2 + QString::fromUtf8(fall.f2));
        // Closing Form21 makes the next case's form21Zeigt wait for a fresh window instead of
        // matching the last one.
        Fensterregister::instanz().schliessen(QStringLiteral("Form21"));
        QApplication::processEvents();
    }
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
}

} // namespace
