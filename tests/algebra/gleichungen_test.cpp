// The equation windows: the lines glypha, aequor and eqsolva get, the
// refusals, the answers in the user's letters, and whole runs of both
// windows through the exchange with scripted stand-ins.
#include "algebra/Form12.h"
#include "algebra/Form16.h"
#include "algebra/Form3.h"
#include "algebra/Gleichungsaufgaben.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Befehle.h"
#include "shell/Feldgrenze.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Bibliothek.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace kx;
using kxtest::warteBis;

namespace {

const QString nichtQuadratisch = QString::fromUtf8(kNichtQuadratisch);
const QString mehrereVariable = QString::fromUtf8(kMehrereVariable);
const QString klammern = QString::fromUtf8(kKlammernZuerst);
const QString strich = QString(80, QLatin1Char('-'));

// An equation as its window hands it on, read by the check.
std::optional<GelesenerTerm> gleichung(const QString& g)
{
    const Gleichungslesung l = gleichungLesen(g, lesarten::gleichung);
    if (l.ablehnung)
        ADD_FAILURE() << l.ablehnung->text(false).toStdString();
    return l.gleichung;
}
std::optional<GelesenerTerm> gleichung(const char* g)
{
    return gleichung(QString::fromUtf8(g));
}

// glypha gets the line as the one writer wrote it: every letter x, square
// brackets round, decimal points, and nothing rewritten after it (glypha
// reads "²", a squared bracket and a factor after a quotient as the check
// does: "1/2x^2" is x^2/2).
TEST(Gleichungssendung, GleichungenFuerGlypha)
{
    const struct {
        const char* gleichung;
        const char* aufgabe;
        char variable;
    } faelle[] = {
        {"3t^2=12", "3x^2=12", 'T'},
        {"3t\xC2\xB2=12", "3x\xB2=12", 'T'},
        {"(a+1)^2=4", "(x+1)^2=4", 'A'},
        {"[x+1]=3", "(x+1)=3", 'X'},
        {"[2[x+1]]^2=4", "(2(x+1))^2=4", 'X'},
        {"1/2x=3", "1/2x=3", 'X'},
        {"1/2x^2=8", "1/2x^2=8", 'X'},
        {"3/12b=1", "3/12x=1", 'B'},
        {"2x+3=7", "2x+3=7", 'X'},
        {"2,5x=5", "2.5x=5", 'X'},
        {"x^2+(x+1)^2=5", "x^2+(x+1)^2=5", 'X'},
        {"((x+1))^2=4", "((x+1))^2=4", 'X'},
        {"x/(x+1)^2=1", "x/(x+1)^2=1", 'X'},
        {"5=5", "5=5", 0},
        // The letters of the language's words are no variables.
        {"sin(x)=0,5", "SIN(x)=0.5", 'X'},
        {"2e=4", "2x=4", 'E'},
    };
    for (const auto& f : faelle) {
        const Gleichungssendung s = glyphaSendung(gleichung(f.gleichung));
        EXPECT_TRUE(s.gesendet()) << f.gleichung << ": " << s.meldung.toStdString();
        EXPECT_EQ(s.aufgabe, f.aufgabe) << f.gleichung;
        EXPECT_EQ(s.variable, f.variable) << f.gleichung;
    }
}

TEST(Gleichungssendung, AbgelehnteGleichungen)
{
    const struct {
        QString gleichung;
        QString meldung;
        bool geschrieben;
        const char* aufgabe;
    } faelle[] = {
        {QStringLiteral("x^3=8"), nichtQuadratisch, false, ""},
        {QStringLiteral("x^9+1=0"), nichtQuadratisch, false, ""},
        {QStringLiteral("(x+1)^22=4"), nichtQuadratisch, false, ""},
        {QStringLiteral("x^21=1"), nichtQuadratisch, false, ""},
        {QString::fromUtf8("x³=8"), nichtQuadratisch, false, ""},
        {QString::fromUtf8("x²0=1"), nichtQuadratisch, false, ""}, // x^20
        {QString::fromUtf8("x²=4"), QString(), true, "x\xB2=4"},
        {QStringLiteral("x)^2=4"), klammern, false, ""},
        {QString::fromUtf8("2=x)²"), klammern, false, ""},
        {QStringLiteral("x+y=1"), mehrereVariable, true, "x+x=1"},
        {QStringLiteral("ab=1"), mehrereVariable, true, "x*x=1"}, // a b, as the check read it
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung.left(40).toStdString());
        const Gleichungssendung s = glyphaSendung(gleichung(f.gleichung));
        EXPECT_EQ(s.meldung, f.meldung);
        EXPECT_EQ(s.aufgabeSchreiben, f.geschrieben);
        if (f.geschrieben) {
            EXPECT_EQ(s.aufgabe, f.aufgabe);
        }
    }
}

TEST(Gleichungssendung, GleichungenFuerAequor)
{
    Gleichungssendung s = aequorSendung(gleichung("3t\xC2\xB2=12,5"));
    EXPECT_TRUE(s.gesendet());
    EXPECT_EQ(s.aufgabe, "3x\xB2=12.5");  // the program reads "²" itself
    EXPECT_EQ(s.variable, 'T');
    s = aequorSendung(gleichung("a+b=1"));
    EXPECT_EQ(s.meldung, mehrereVariable);
    EXPECT_TRUE(s.aufgabeSchreiben);
    EXPECT_EQ(s.aufgabe, "x+x=1");
    // The numeric program reads the language's words.
    s = aequorSendung(gleichung("arctan(t) = 1"));
    EXPECT_TRUE(s.gesendet());
    EXPECT_EQ(s.aufgabe, "ARCTAN(x)=1");
    EXPECT_EQ(s.variable, 'T');
}

// Every product the check read reaches the program as a product: a letter
// before a function word, pi, a digit, a bracket or a letter gets its "*",
// pi before a letter too; a number before a letter stays as typed, which
// the program reads as the check does. The box turns a typed "*" into a
// blank, so the pupil cannot write these products otherwise.
TEST(Gleichungssendung, ProdukteDerPruefungWerdenGesendet)
{
    const struct {
        const char* gleichung;
        const char* aufgabe;
    } faelle[] = {
        {"2x+1 = 5", "2x+1=5"},
        {"x^2 = 4", "x^2=4"},
        {"2 pi r = 10", "2PI*x=10"},
        {"x ln(x) = 2", "x*LN(x)=2"},
        {"xln(x) = 2", "x*LN(x)=2"},
        {"x sin(x) = 1", "x*SIN(x)=1"},
        {"2x sin(x) = 1", "2x*SIN(x)=1"},
        {"r sqr(r) = 8", "x*SQR(x)=8"},
        {"x 2^x = 8", "x*2^x=8"},
        {"x abs(x) = 4", "x*ABS(x)=4"},
        {"r pi = 1", "x*PI=1"},
        {"x(x+1) = 6", "x*(x+1)=6"},
        {"x e^x = 1", "x*E^x=1"},
        {"(x+1)x = 6", "(x+1)x=6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        const Gleichungssendung s = aequorSendung(gleichung(f.gleichung));
        EXPECT_TRUE(s.gesendet()) << s.meldung.toStdString();
        EXPECT_EQ(s.aufgabe, f.aufgabe);
    }
    // The same writing for glypha and for eqsolva.
    EXPECT_EQ(glyphaSendung(gleichung("x(x+1) = 6")).aufgabe, "x*(x+1)=6");
    EXPECT_EQ(eqsolvaSendung(gleichung("a b = 1"), gleichung("a = 1")).aufgabe,
              (std::vector<std::string>{"x*y=1", "x=1"}));
}

TEST(Gleichungssendung, SystemeFuerEqsolva)
{
    const struct {
        const char* g1;
        const char* g2;
        std::vector<std::string> aufgabe;
        char erste, zweite;
    } faelle[] = {
        {"2a+b=5", "a-b=1", {"2x+y=5", "x-y=1"}, 'A', 'B'},
        {"2y+z=4", "y-z=-1", {"2x+y=4", "x-y=-1"}, 'Y', 'Z'},  // y is sent as x, and that x stays x
        {"A+a=2", "3a=1", {"x+x=2", "3x=1"}, 'A', 0},
        {"2=2", "1=1", {"2=2", "1=1"}, 0, 0},
        // A word of the language holds no variable: the program answers that
        // it is not linear.
        {"sin(x)=y", "x=1", {"SIN(x)=y", "x=1"}, 'X', 'Y'},
    };
    for (const auto& f : faelle) {
        const Systemsendung s = eqsolvaSendung(gleichung(f.g1), gleichung(f.g2));
        EXPECT_TRUE(s.meldung.isEmpty()) << f.g1;
        EXPECT_EQ(s.aufgabe, f.aufgabe) << f.g1;
        EXPECT_EQ(s.erste, f.erste) << f.g1;
        EXPECT_EQ(s.zweite, f.zweite) << f.g1;
    }
    for (auto [g1, g2] : {std::pair{"x+y+z=1", "x-y=0"}, std::pair{"ab=c", "a=1"}}) {
        const Systemsendung s = eqsolvaSendung(gleichung(g1), gleichung(g2));
        EXPECT_EQ(s.meldung, QString::fromUtf8(kZuVieleVariable)) << g1;
        EXPECT_TRUE(s.aufgabe.empty());
    }
}

TEST(Gleichungsantwort, AntwortenInDenBuchstabenDesBenutzers)
{
    // glypha: bytes 253 and 148 and "^2" before the bytes are read as text.
    EXPECT_EQ(glyphaAntwort("3x\xFD = 12\r\nx^2 = 4\r\nL\x94sung: x1 = 2\r\n", 'T', true),
              QString::fromUtf8("3t² = 12\r\nt² = 4\r\nLösung: t1 = 2\r\n\r\n"));
    EXPECT_EQ(glyphaAntwort("x = 2\r\n", 'X', false), QStringLiteral("x = 2\r\n"));
    EXPECT_EQ(glyphaAntwort("x = 2\r\n", 0, true), QStringLiteral("x = 2\r\n\r\n"));
    EXPECT_EQ(glyphaAntwort("Falsche Aufgabe: x^3\r\n", 'T', true), QString::fromUtf8(kGlyphaUnloesbar));

    EXPECT_EQ(aequorAntwort("x1 = -1.414214\r\nx2 = 1.414214\r\n", 'A'),
              QStringLiteral("a1 = -1.414214\r\na2 = 1.414214\r\n\r\n"));
    EXPECT_EQ(aequorAntwort("Keine Nullstelle der Gleichung gefunden\r\n", 'A'),
              QString::fromUtf8("Gleichung ist für Programm nicht lösbar.\r\n"));

    // eqsolva: x and y each from the answer as it came, never mapped twice.
    EXPECT_EQ(eqsolvaAntwort("x = 2\r\ny = 1\r\n", 'Y', 'Z'), QStringLiteral("y = 2\r\nz = 1\r\n\r\n"));
    EXPECT_EQ(eqsolvaAntwort("x \xCD 7/3\r\nL\x94sung\r\n", 'A', 'B'), QString::fromUtf8("a = 7/3\r\nLösung\r\n\r\n"));
    EXPECT_EQ(eqsolvaAntwort("x = 2\r\n", 'B', 0), QStringLiteral("b = 2\r\n\r\n"));
}

TEST(Gleichungsliste, ZeilenDerListe)
{
    EXPECT_EQ(listenGleichungen(QStringLiteral("x=1\n\n2x=4")), QStringList({"x=1", "", "2x=4"}));
    EXPECT_EQ(listenGleichungen(QStringLiteral("x=1\r\n")), QStringList({"x=1", ""}));
    QString viele;
    for (int i = 1; i <= 130; ++i)
        viele += QStringLiteral("x=%1\n").arg(i);
    const QStringList z = listenGleichungen(viele);
    ASSERT_EQ(z.size(), kHoechsteListengleichungen);
    EXPECT_EQ(z.last(), QStringLiteral("x=100"));
}

// ---- the windows through the exchange ----

class Gleichungsfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
        setzePiepser([this] { ++piepser; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        delete form3;
        delete form16;
        setzeNachrichtenersatz({});
        shellZustandZuruecksetzen();
        setzePiepser({});
        Austauschprotokoll::instanz().zuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // A stand-in under its name: keeps the files as it found them
    // ("<name><n>.gesehen", "losung<name><n>.gesehen"), waits while "halt"
    // exists, then runs the rest of the script.
    void programm(const char* name, const QByteArray& rest)
    {
        const QByteArray n(name);
        ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath(QString::fromLatin1(name)),
                                           "#!/bin/sh\n"
                                           "n=$(cat " + n + ".laeufe 2>/dev/null || echo 0); n=$((n+1)); echo $n > "
                                               + n + ".laeufe\n"
                                                     "cp gleichun.txt "
                                               + n + "$n.gesehen; cp losung.txt losung" + n
                                               + "$n.gesehen\n"
                                                 "while [ -f halt ]; do sleep 0.02; done\n"
                                               + rest));
    }
    Form3* oeffnen3()
    {
        form3 = new Form3;
        form3->show();
        return form3;
    }
    Form16* oeffnen16()
    {
        form16 = new Form16;
        form16->show();
        return form16;
    }
    bool fertig(const char* wer)
    {
        const QString name = QString::fromLatin1(wer);
        return warteBis([&] { return !Austauschprotokoll::instanz().wartet(name); });
    }
    QByteArray datei(const QString& name) const { return kxtest::dateiBytes(ordner.datei(name)); }
    bool da(const QString& name) const { return QFile::exists(ordner.datei(name)); }
    void entfernen(const QString& name) const { QFile::remove(ordner.datei(name)); }
    void halten() const
    {
        QFile f(ordner.datei("halt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static QString text(const QPlainTextEdit* t) { return Form3::inhalt(t); }

    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad{bin.path()};
    QString altesVerzeichnis_;
    Form3* form3 = nullptr;
    Form16* form16 = nullptr;
    int piepser = 0;
    QStringList meldungen; // the texts of the message boxes
};

TEST_F(Gleichungsfenster, EinzelgleichungenGehenAnGlypha)
{
    programm("glypha", "printf '3x\\375 = 12\\r\\nL\\224sung: x1 = 2; x2 = -2\\r\\n' > losung.txt\n");
    oeffnen3();
    const struct {
        const char* gleichung;
        QByteArray aufgabe;
    } faelle[] = {
        {"3t^2=12", "3x^2=12\r\n"},
        {"(a+1)^2=4", "(x+1)^2=4\r\n"},
        {"[x+1]=3", "(x+1)=3\r\n"},
        {"1/2x=3", "1/2x=3\r\n"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        form3->kombi1()->setEditText(QString::fromUtf8(f.gleichung));
        form3->befehl(1)->click();
        EXPECT_EQ(austauschZustand().austauschStatus, 3);
        EXPECT_EQ(form3->cursor().shape(), Qt::WaitCursor);
        ASSERT_TRUE(fertig("Form3"));
        ++n;
        EXPECT_EQ(datei(QStringLiteral("glypha%1.gesehen").arg(n)), f.aufgabe);
        EXPECT_EQ(datei(QStringLiteral("losungglypha%1.gesehen").arg(n)), "XXXXXXXXXXXX\r\n");
        EXPECT_EQ(austauschZustand().austauschStatus, 0);
        EXPECT_EQ(form3->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(form3->kombi1()->currentText().isEmpty());
    }
    // The last answer in the letter of its equation (x); the first one in t.
    EXPECT_EQ(text(form3->text1()), QString::fromUtf8("3x² = 12\r\nLösung: x1 = 2; x2 = -2\r\n\r\n"));
    form3->kombi1()->setEditText(QStringLiteral("3t^2=12"));
    form3->befehl(1)->click();
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(text(form3->text1()), QString::fromUtf8("3t² = 12\r\nLösung: t1 = 2; t2 = -2\r\n\r\n"));
}

TEST_F(Gleichungsfenster, AbgelehnteGleichungenStartenNichts)
{
    programm("glypha", "printf 'x = 1\\r\\n' > losung.txt\n");
    oeffnen3();
    for (const char* g : {"x^3=8", "x)^2=4", "(x+1)^22=4"}) {
        SCOPED_TRACE(g);
        form3->kombi1()->setEditText(QString::fromUtf8(g));
        form3->befehl(1)->click();
        EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form3")));
        EXPECT_FALSE(da("gleichun.txt"));
        EXPECT_FALSE(da("losung.txt"));
    }
    EXPECT_EQ(text(form3->text1()), nichtQuadratisch);
    form3->kombi1()->setEditText(QStringLiteral("x)^2=4"));
    form3->befehl(1)->click();
    EXPECT_EQ(text(form3->text1()), klammern);

    // Two letters: the task file is written, no mark, no start.
    form3->kombi1()->setEditText(QStringLiteral("x+y=1"));
    form3->befehl(1)->click();
    EXPECT_EQ(text(form3->text1()), mehrereVariable);
    EXPECT_EQ(datei("gleichun.txt"), "x+x=1\r\n");
    EXPECT_FALSE(da("losung.txt"));
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form3")));
    warteBis([] { return false; }, 100);
    EXPECT_FALSE(da("glypha.laeufe"));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);

    // The same for aequor.
    form3->kombi1()->setEditText(QStringLiteral("a*b=2"));
    form3->befehl(2)->click();
    EXPECT_EQ(text(form3->text1()), mehrereVariable);
    EXPECT_EQ(datei("gleichun.txt"), "x*x=2\r\n");
    EXPECT_FALSE(da("losung.txt"));
}

TEST_F(Gleichungsfenster, AufgabedateiOhnePlatzWirdGemeldet)
{
    // A refused equation still goes into the task file; a full disk is
    // reported as every save reports it, and the old file stays.
    QStringList meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    oeffnen3();
    form3->kombi1()->setEditText(QStringLiteral("x+y=1"));
    form3->befehl(1)->click();
    ASSERT_EQ(datei("gleichun.txt"), "x+x=1\r\n");
    ASSERT_TRUE(meldungen.isEmpty());
    {
        kxtest::Schreibfehler fehler(kxtest::Stufe::Leeren, ENOSPC);
        form3->kombi1()->setEditText(QStringLiteral("a+b=2"));
        form3->befehl(1)->click();
        form3->kombi1()->setEditText(QStringLiteral("a*b=2"));
        form3->befehl(2)->click();
    }
    setzeNachrichtenersatz({});
    ASSERT_EQ(meldungen.size(), 2);
    for (const QString& m : meldungen)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Die Datei gleichun.txt konnte nicht gespeichert werden.\n")))
            << m.toStdString();
    EXPECT_EQ(text(form3->text1()), mehrereVariable);
    EXPECT_EQ(datei("gleichun.txt"), "x+x=1\r\n");
}

TEST_F(Gleichungsfenster, AntwortenDerProgrammeUmgeschrieben)
{
    const struct {
        const char* fall;
        const char* name;   // the program
        const char* antwort;
        int knopf;          // Befehl1 glypha, Befehl2 aequor
        const char* gleichung;
        QString text1;
        bool geloest;       // the box is emptied for the next equation; else the equation stays
    } faelle[] = {
        {"glypha Aufgabe", "glypha", "Diese Aufgabe ist nicht quadratisch: x\\r\\n", 1, "(x+1)(x+1)(x+1)=0",
         QString::fromUtf8(kGlyphaUnloesbar), false},
        {"aequor Nullstellen", "aequor", "x1 = -1.414214\\r\\nx2 = 1.414214\\r\\n", 2, "a^2=2",
         QStringLiteral("a1 = -1.414214\r\na2 = 1.414214\r\n\r\n"), true},
        {"aequor Gleichung", "aequor", "Gleichung ohne Nullstelle\\r\\n", 2, "x^2=-1",
         QString::fromUtf8("Gleichung ist für Programm nicht lösbar.\r\n"), false},
        {"leere Antwort", "glypha", "", 1, "x=1", QStringLiteral("\r\n"), false},
        {"glypha Loesung", "glypha", "x = 1\\r\\n", 1, "x=1", QStringLiteral("x = 1\r\n\r\n"), true},
    };
    oeffnen3();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        programm(f.name, QByteArray("printf '") + f.antwort + "' > losung.txt\n");
        form3->kombi1()->setEditText(QString::fromUtf8(f.gleichung));
        form3->befehl(f.knopf)->click();
        EXPECT_EQ(austauschZustand().austauschStatus, f.knopf == 1 ? 3 : 1);
        ASSERT_TRUE(fertig("Form3"));
        EXPECT_EQ(text(form3->text1()), f.text1);
        EXPECT_EQ(form3->kombi1()->currentText(), f.geloest ? QString() : QString::fromUtf8(f.gleichung));
    }
    // aequor got the equation in capitals, its letter made x.
    EXPECT_EQ(datei("aequor1.gesehen"), "x^2=2\r\n");
}

TEST_F(Gleichungsfenster, FehlendesOderStummesProgramm)
{
    oeffnen3();
    form3->kombi1()->setEditText(QStringLiteral("x=1"));
    form3->befehl(1)->click();
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(text(form3->text1()), QStringLiteral("Das Programm glypha konnte nicht gestartet werden."));
    EXPECT_EQ(form3->cursor().shape(), Qt::ArrowCursor);
    // Nothing was solved: the equation stays, and goes out again as it was.
    EXPECT_EQ(form3->kombi1()->currentText(), QStringLiteral("x=1"));

    programm("glypha", "exit 0\n");
    form3->befehl(1)->click();
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(text(form3->text1()), QStringLiteral("Das Programm glypha hat keine Antwort geliefert."));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_EQ(datei("glypha1.gesehen"), "x=1\r\n");
    EXPECT_EQ(form3->kombi1()->currentText(), QStringLiteral("x=1"));
}

TEST_F(Gleichungsfenster, ListeEndetBeiAbgelehnterGleichung)
{
    programm("glypha", "printf 'x = 2\\r\\n' > losung.txt\n");
    oeffnen3();
    form3->ssTab1()->setCurrentIndex(1);
    form3->text2()->setPlainText(QStringLiteral("2t+3=7\nx^3=8\n3x=6"));
    form3->command(1)->click();
    EXPECT_EQ(form3->eingabeArt(), 2);
    EXPECT_EQ(form3->listenAnzahl(), 3);
    ASSERT_TRUE(warteBis([&] { return !text(form3->text1()).isEmpty(); }));
    warteBis([] { return false; }, 300);
    EXPECT_EQ(text(form3->text4()), QStringLiteral("t = 2\r\n") + strich + QStringLiteral("\r\n"));
    EXPECT_EQ(text(form3->text1()), nichtQuadratisch);
    EXPECT_EQ(datei("glypha.laeufe"), "1\n");
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form3")));

    // A whole list, empty lines sent as empty tasks.
    form3->text4()->clear();
    form3->text2()->setPlainText(QStringLiteral("x=2\n\nb^2=4"));
    form3->command(1)->click();
    ASSERT_TRUE(warteBis([&] { return text(form3->text4()).count(strich) == 3; }));
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(datei("glypha3.gesehen"), "\r\n");
    EXPECT_EQ(datei("glypha4.gesehen"), "x^2=4\r\n");
    EXPECT_TRUE(text(form3->text4()).endsWith(QStringLiteral("b = 2\r\n") + strich + QStringLiteral("\r\n")));
}

// A word or a character the language does not know is named before
// anything is sent, as the window of arbitrary equations names it, in a
// message box: the answer box keeps what it shows, no task is written and
// no program started. A list ends at such a line.
TEST_F(Gleichungsfenster, UngelesenesWortOderZeichenGehtNichtAnsProgramm)
{
    programm("glypha", "printf 'x = 2\\r\\n' > losung.txt\n");
    programm("aequor", "printf 'x1 = 2\\r\\n' > losung.txt\n");
    programm("eqsolva", "printf 'x = 2\\r\\ny = 1\\r\\n' > losung.txt\n");
    oeffnen3();
    oeffnen16();
    Form12 beliebig;
    // The answers before.
    form3->kombi1()->setEditText(QStringLiteral("x=2"));
    form3->befehl(1)->click();
    ASSERT_TRUE(fertig("Form3"));
    form16->text1()->setText(QStringLiteral("x+y=3"));
    form16->text2()->setText(QStringLiteral("x-y=1"));
    form16->command(3)->click();
    ASSERT_TRUE(fertig("Form16"));
    const QString antwort3 = text(form3->text1()), antwort16 = form16->text3Inhalt();

    enum Knopf { Glypha, Aequor, Liste, System };
    const struct {
        Knopf knopf;
        const char* gleichung;
        const char* zweite; // the second equation of a system
    } faelle[] = {
        {Aequor, "lg(x)=2", nullptr},     {Aequor, "2\u00D7x=4", nullptr}, {Glypha, "sqrt(x)=2", nullptr},
        {Aequor, "asin(x)=0,5", nullptr}, {Liste, "atan(x)=1", nullptr},   {System, "y=lg(x)", "x+y=1"},
        {System, "2\u00D7x+y=4", "x-y=1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        const QString g = QString::fromUtf8(f.gleichung);
        beliebig.text1()->setText(g);
        beliebig.command(3)->click();
        meldungen.clear();
        const QByteArray aufgabe = datei(QStringLiteral("gleichun.txt"));
        switch (f.knopf) {
        case Glypha:
        case Aequor:
            form3->kombi1()->setEditText(g);
            form3->befehl(f.knopf == Glypha ? 1 : 2)->click();
            break;
        case Liste:
            form3->text2()->setPlainText(QStringLiteral("x=1\n") + g + QStringLiteral("\nx=3"));
            form3->command(1)->click();
            break;
        case System:
            form16->text1()->setText(g);
            form16->text2()->setText(QString::fromUtf8(f.zweite));
            form16->command(3)->click();
            break;
        }
        ASSERT_TRUE(fertig("Form3"));
        ASSERT_TRUE(fertig("Form16"));
        EXPECT_EQ(meldungen, QStringList{beliebig.liste()});
        EXPECT_TRUE(beliebig.liste().startsWith(QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet "
                                                                  "werden: ").arg(g)))
            << beliebig.liste().toStdString();
        if (f.knopf == Liste) {
            // The line before went out; the list ends at the refused one.
            EXPECT_EQ(datei(QStringLiteral("glypha2.gesehen")), "x=1\r\n");
            EXPECT_FALSE(da(QStringLiteral("glypha3.gesehen")));
            continue;
        }
        EXPECT_EQ(text(form3->text1()), antwort3);
        EXPECT_EQ(form16->text3Inhalt(), antwort16);
        EXPECT_EQ(datei(QStringLiteral("gleichun.txt")), aufgabe);
    }
    EXPECT_EQ(beliebig.liste(), QString::fromUtf8("Der Term \u201E2\u00D7x+y=4\u201C kann nicht ausgewertet werden: "
                                                  "Das Zeichen \u201E\u00D7\u201C ist unbekannt. Meinten Sie "
                                                  "\u201E*\u201C?"));
    EXPECT_EQ(datei("glypha.laeufe"), "2\n");
    EXPECT_EQ(datei("aequor.laeufe"), QByteArray());
    EXPECT_EQ(datei("eqsolva.laeufe"), "1\n");
}

// No equation window reads the user's constants: every letter of an
// equation is the equation's own, also beside a constant of its name (a
// constant a = 5 once made "2a+b=5", "a-b=1" answer "Keine Lösung." and
// "a^2=9" "L = { }"), and the e of "e^" is exp, no variable (once "e^x=2"
// was "mehr als eine Variable", sent as "x^x=2").
TEST_F(Gleichungsfenster, BuchstabenGehoerenDerGleichung)
{
    programm("glypha", "printf 'x = 2\\r\\n' > losung.txt\n");
    programm("aequor", "printf 'x1 = 2\\r\\n' > losung.txt\n");
    programm("eqsolva", "printf 'x = 2\\r\\ny = 1\\r\\n' > losung.txt\n");
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("a");
    sh.nutzerDefinitionen[1] = QStringLiteral("5");
    sh.nutzerNamen[2] = QStringLiteral("r");
    sh.nutzerDefinitionen[2] = QStringLiteral("2");
    sh.nutzerNamen[3] = QStringLiteral("e");
    sh.nutzerDefinitionen[3] = QStringLiteral("7");
    oeffnen3();
    oeffnen16();
    const struct {
        const char* gleichung;
        int knopf; // 1 glypha, 2 aequor
        QByteArray aufgabe;
    } faelle[] = {
        {"a^2=9", 1, "x^2=9\r\n"},         {"r^2=16", 2, "x^2=16\r\n"},
        {"e^x=2", 2, "E^x=2\r\n"},         {"x e^x=1", 2, "x*E^x=1\r\n"},
        {"e^(0,5x)=3", 2, "E^(0.5x)=3\r\n"}, {"e^x=2", 1, "E^x=2\r\n"},
        {"pir=3", 2, "PI*x=3\r\n"},
    };
    int n[3] = {0, 0, 0};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        form3->kombi1()->setEditText(QString::fromUtf8(f.gleichung));
        form3->befehl(f.knopf)->click();
        ASSERT_TRUE(fertig("Form3"));
        const char* name = f.knopf == 1 ? "glypha" : "aequor";
        EXPECT_EQ(datei(QStringLiteral("%1%2.gesehen").arg(QLatin1String(name)).arg(++n[f.knopf])), f.aufgabe);
    }
    form16->text1()->setText(QStringLiteral("2a+b=5"));
    form16->text2()->setText(QStringLiteral("a-b=1"));
    form16->command(3)->click();
    ASSERT_TRUE(fertig("Form16"));
    EXPECT_EQ(datei("eqsolva1.gesehen"), "2x+y=5\r\nx-y=1\r\n");
    EXPECT_EQ(form16->text3Inhalt(), QStringLiteral("a = 2\r\nb = 1\r\n\r\n"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

TEST_F(Gleichungsfenster, SystemMitBuchstabenDesBenutzers)
{
    programm("eqsolva", "printf 'x \\315 2\\r\\ny = 1\\r\\n' > losung.txt\n");
    oeffnen16();
    const struct {
        const char* g1;
        const char* g2;
        QByteArray aufgabe;
        QString antwort;
    } faelle[] = {
        {"2a+b=5", "a-b=1", "2x+y=5\r\nx-y=1\r\n", QStringLiteral("a = 2\r\nb = 1\r\n\r\n")},
        {"2y+z=4", "y-z=-1", "2x+y=4\r\nx-y=-1\r\n", QStringLiteral("y = 2\r\nz = 1\r\n\r\n")},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.g1);
        form16->text1()->setText(QString::fromUtf8(f.g1));
        form16->text2()->setText(QString::fromUtf8(f.g2));
        form16->command(3)->click();
        EXPECT_EQ(austauschZustand().austauschStatus, 1);
        ASSERT_TRUE(fertig("Form16"));
        ++n;
        EXPECT_EQ(datei(QStringLiteral("eqsolva%1.gesehen").arg(n)), f.aufgabe);
        EXPECT_EQ(datei(QStringLiteral("losungeqsolva%1.gesehen").arg(n)), "XXXXXXXXXXXX\r\n");
        EXPECT_EQ(form16->text3Inhalt(), f.antwort);
        EXPECT_TRUE(form16->text1()->text().isEmpty());
        EXPECT_TRUE(form16->text2()->text().isEmpty());
        EXPECT_EQ(austauschZustand().austauschStatus, 0);
    }

    // Three letters: refused, nothing written, nothing started; the
    // equations stay.
    entfernen("gleichun.txt");
    entfernen("losung.txt");
    form16->text1()->setText(QStringLiteral("x+y+z=1"));
    form16->text2()->setText(QStringLiteral("x-y=0"));
    form16->command(3)->click();
    EXPECT_EQ(form16->text3Inhalt(), QString::fromUtf8(kZuVieleVariable));
    EXPECT_EQ(form16->variablenAnzahl(), 3);
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form16")));
    EXPECT_FALSE(da("gleichun.txt"));
    EXPECT_FALSE(da("losung.txt"));
    EXPECT_EQ(form16->text1()->text(), QStringLiteral("x+y+z=1"));
    warteBis([] { return false; }, 100);
    EXPECT_EQ(datei("eqsolva.laeufe"), "2\n");
}

TEST_F(Gleichungsfenster, UngeloestesSystemBleibtStehen)
{
    // Only a solved system empties the boxes; after a failure the pupil
    // mends the equations instead of typing them again.
    const struct {
        const char* fall;
        const char* antwort;  // nullptr: no program at all
        const char* g1;
        const char* g2;
        bool geloest;
    } faelle[] = {
        {"kein Programm", nullptr, "2a+b=5", "a-b=1", false},
        {"Klammerfehler", "Nicht linear.\\r\\n", "2(a+b=5", "a-b=1", false},
        {"keine Antwort", "", "2a+b=5", "a-b=1", false},
        {"keine Loesung", "Keine L\\224sung.\\r\\n", "a+b=1", "a+b=2", true},
        {"geloest", "x = 2\\r\\ny = 1\\r\\n", "2a+b=5", "a-b=1", true},
    };
    oeffnen16();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(bin.filePath("eqsolva"));
        if (f.antwort)
            programm("eqsolva", QByteArray("printf '") + f.antwort + "' > losung.txt\n");
        form16->text1()->setText(QString::fromUtf8(f.g1));
        form16->text2()->setText(QString::fromUtf8(f.g2));
        form16->command(3)->click();
        ASSERT_TRUE(fertig("Form16"));
        EXPECT_FALSE(form16->text3Inhalt().isEmpty());
        EXPECT_EQ(form16->text1()->text(), f.geloest ? QString() : QString::fromUtf8(f.g1));
        EXPECT_EQ(form16->text2()->text(), f.geloest ? QString() : QString::fromUtf8(f.g2));
    }
}

// Two empty equation boxes (or boxes of blanks) are named as missing, in
// the words of the window of two arbitrary equations and in the language
// of the interface: nothing is sent and the answer box keeps what it shows.
// One equation alone goes out, and the program answers it.
TEST_F(Gleichungsfenster, FehlendeGleichungenWerdenGenannt)
{
    programm("eqsolva", "printf 'x = 2\\r\\n' > losung.txt\n");
    oeffnen16();
    form16->text1()->setText(QStringLiteral("2x=4"));
    form16->command(3)->click();
    ASSERT_TRUE(fertig("Form16"));
    EXPECT_EQ(datei("eqsolva1.gesehen"), "2x=4\r\n\r\n");
    const QString antwort = form16->text3Inhalt();
    EXPECT_EQ(antwort, QStringLiteral("x = 2\r\n\r\n"));
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& [erste, zweite] : {std::pair{"", ""}, std::pair{"  ", " "}}) {
            SCOPED_TRACE(std::string(sprache) + " \"" + erste + "\" \"" + zweite + "\"");
            meldungen.clear();
            form16->text1()->setText(QString::fromLatin1(erste));
            form16->text2()->setText(QString::fromLatin1(zweite));
            form16->command(3)->click();
            EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form16")));
            EXPECT_EQ(meldungen, QStringList{englischeOberflaeche() ? QStringLiteral("Both equations are missing.")
                                                                    : QStringLiteral("Beide Gleichungen fehlen.")});
            EXPECT_EQ(form16->text3Inhalt(), antwort);
        }
    }
    warteBis([] { return false; }, 100);
    EXPECT_EQ(datei("eqsolva.laeufe"), "1\n");
}

TEST_F(Gleichungsfenster, NumerischWartetAufDasLaufendeSystem)
{
    programm("eqsolva", "printf 'x = 2\\r\\ny = 1\\r\\n' > losung.txt\n");
    programm("aequor", "printf 'x1 = -1.414214\\r\\nx2 = 1.414214\\r\\n' > losung.txt\n");
    halten();
    oeffnen16();
    oeffnen3();
    form16->text1()->setText(QStringLiteral("2a+b=5"));
    form16->text2()->setText(QStringLiteral("a-b=1"));
    form16->command(3)->click();
    ASSERT_TRUE(warteBis([&] { return da("eqsolva1.gesehen"); }));

    form3->kombi1()->setEditText(QStringLiteral("x^2=2"));
    form3->befehl(2)->click();
    // A refused equation does not write over the open task either.
    form3->kombi1()->setEditText(QStringLiteral("x+y=2"));
    form3->befehl(1)->click();
    EXPECT_EQ(text(form3->text1()), mehrereVariable);
    form3->kombi1()->setEditText(QStringLiteral("x^2=2"));
    form3->befehl(2)->click();
    warteBis([] { return false; }, 200);
    EXPECT_EQ(datei("gleichun.txt"), "2x+y=5\r\nx-y=1\r\n");
    EXPECT_FALSE(da("aequor.laeufe"));
    EXPECT_TRUE(Austauschprotokoll::instanz().wartet(QStringLiteral("Form3")));

    entfernen("halt");
    ASSERT_TRUE(fertig("Form16"));
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(form16->text3Inhalt(), QStringLiteral("a = 2\r\nb = 1\r\n\r\n"));
    EXPECT_EQ(datei("aequor1.gesehen"), "x^2=2\r\n");
    EXPECT_EQ(datei("aequor.laeufe"), "1\n");
    EXPECT_EQ(text(form3->text1()), QStringLiteral("x1 = -1.414214\r\nx2 = 1.414214\r\n\r\n"));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
}

TEST_F(Gleichungsfenster, SammelnKopierenHtmlUndTasten)
{
    QStringList geoeffnet;
    setzeSeitenOeffner([&](const QString& p) {
        geoeffnet << p;
        return true;
    });
    shellZustand().browserEinstellung = Profilwert("Standard");
    oeffnen3();
    form3->text1()->setPlainText(QStringLiteral("x = 1"));
    form3->befehl(5)->click();
    form3->text1()->setPlainText(QStringLiteral("x = 2"));
    form3->befehl(5)->click();
    EXPECT_EQ(text(form3->text3()), QStringLiteral("x = 2\r\nx = 1\r\n"));
    form3->befehl(6)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x = 2\r\nx = 1\r\n"));
    form3->command(6)->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(QString::fromLatin1(datei("html.htm")).contains(QStringLiteral("<TT>x&nbsp;=&nbsp;2</TT>")));
    form3->befehl(8)->click();
    EXPECT_TRUE(text(form3->text3()).isEmpty());
    setzeSeitenOeffner({});

    // A press on the window's own area beeps; one on the tab control does not.
    QTest::mouseClick(form3, Qt::LeftButton, {}, QPoint(0, 5));  // the strip left of the tabs
    QTest::mouseClick(form3->ssTab1()->currentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(piepser, 1);
    piepser = 0;

    // "*" typed into the equation becomes a blank, with a beep; Enter and
    // Escape keep and drop list entries. The keys go to the widget that has
    // the focus after a click into the box, as a keyboard's do.
    QApplication::setActiveWindow(form3);
    QComboBox* k = form3->kombi1();
    k->setEditText(QString());
    QTest::mouseClick(k->lineEdit(), Qt::LeftButton);
    const auto tippen = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto taste = [](Qt::Key t) { QTest::keyClick(QApplication::focusWidget(), t); };
    tippen("2*x=4");
    EXPECT_EQ(k->currentText(), QStringLiteral("2 x=4"));
    EXPECT_EQ(piepser, 1);
    taste(Qt::Key_Return);
    tippen("0");
    taste(Qt::Key_Enter);
    ASSERT_EQ(k->count(), 2);
    EXPECT_EQ(k->itemText(1), QStringLiteral("2 x=40"));
    k->setCurrentIndex(0);
    taste(Qt::Key_Escape);
    ASSERT_EQ(k->count(), 1);
    EXPECT_EQ(k->itemText(0), QStringLiteral("2 x=40"));
    EXPECT_EQ(k->currentText(), QStringLiteral("2 x=4"));
}

TEST_F(Gleichungsfenster, EnglischeBeschriftungUndTooltips)
{
    ShellZustand& z = shellZustand();
    const QString alteSprache = kx::englischeOberflaeche() ? QStringLiteral("english") : QStringLiteral("german");
    const int alteTooltips = z.tooltipsAn;
    kxtest::spracheSetzen(QStringLiteral("english"));
    z.tooltipsAn = -1;
    oeffnen3();
    EXPECT_EQ(form3->ssTab1()->tabText(0), QStringLiteral("Single Equation"));
    EXPECT_EQ(form3->befehl(1)->text(), QStringLiteral("&Solve"));
    EXPECT_EQ(form3->befehl(4)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(form3->befehl(2)->text(), QStringLiteral("&numerisch"));
    EXPECT_EQ(form3->kombi1()->toolTip(), QStringLiteral("Input Equation"));
    EXPECT_TRUE(form3->befehl(4)->toolTip().isEmpty());
    EXPECT_EQ(form3->befehl(7)->toolTip(), QString::fromUtf8("löscht das Textfeld"));  // no English text of its own
    delete form3;
    form3 = nullptr;

    kxtest::spracheSetzen(QStringLiteral("german"));
    z.tooltipsAn = 0;
    oeffnen3();
    EXPECT_EQ(form3->befehl(1)->text(), QStringLiteral("&Berechnen"));
    EXPECT_TRUE(form3->kombi1()->toolTip().isEmpty());
    EXPECT_EQ(form3->befehl(7)->toolTip(), QString::fromUtf8("löscht das Textfeld"));
    kxtest::spracheSetzen(alteSprache);
    z.tooltipsAn = alteTooltips;
}

TEST_F(Gleichungsfenster, BibliothekFuelltKombi1)
{
    auto& reg = Fensterregister::instanz();
    reg.zuruecksetzen();
    reg.eintragen({"Form3", "Lineare und quadratische Gleichungen", "", "", "GLEICH",
                   [] { return static_cast<QWidget*>(new Form3); }});
    zeilenInKombiKopieren(QStringLiteral("Form3"), {QStringLiteral("x^2=4"), QStringLiteral("2x=1")}, true);
    auto* f = reg.offenAls<Form3>(QStringLiteral("Form3"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kombi1()->count(), 2);
    EXPECT_EQ(f->kombi1()->currentText(), QStringLiteral("x^2=4"));
    reg.zuruecksetzen();
}

} // namespace

// ---- through the real equation programs, where the tree has them ----

namespace {

#ifdef KX_GLYPHA
TEST_F(Gleichungsfenster, EchtesGlypha)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    oeffnen3();
    form3->kombi1()->setEditText(QString::fromUtf8("3t²=12"));
    form3->befehl(1)->click();
    ASSERT_TRUE(fertig("Form3"));
    const QString t = text(form3->text1());
    EXPECT_TRUE(t.contains(QStringLiteral("t1 = 2")) || t.contains(QStringLiteral("t2 = 2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("= -2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("t²"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QLatin1Char('x'))) << t.toStdString();
}
#endif

#ifdef KX_GLYPHA
// Equations the exact program cannot solve are refused, not misread: x^0.5
// is no x^0 times 0.5, and 1/(1/x) = 0 has no solution 0, though 1/(1/x)
// reads as x. The window gives its refusal, and "&numerisch" solves
// x^0.5 = 2.
TEST_F(Gleichungsfenster, EchtesGlyphaLehntAb)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    oeffnen3();
    for (const char* g : {"x^0.5=2", "x^1.5=8", "x^2,5=1", "1/(1/x)=0", "x/(1/x)=0"}) {
        SCOPED_TRACE(g);
        form3->kombi1()->clearEditText();
        QTest::keyClicks(form3->kombi1(), QString::fromUtf8(g));
        QTest::mouseClick(form3->befehl(1), Qt::LeftButton);
        ASSERT_TRUE(fertig("Form3"));
        EXPECT_EQ(text(form3->text1()), QString::fromUtf8(kGlyphaUnloesbar));
    }
#ifdef KX_AEQUOR
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    form3->kombi1()->clearEditText();
    QTest::keyClicks(form3->kombi1(), QStringLiteral("x^0.5=2"));
    QTest::mouseClick(form3->befehl(2), Qt::LeftButton);
    ASSERT_TRUE(fertig("Form3"));
    EXPECT_EQ(text(form3->text1()), QStringLiteral("x1 = 4\r\n\r\n"));
#endif
}
#endif

#ifdef KX_AEQUOR
TEST_F(Gleichungsfenster, EchtesAequor)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    oeffnen3();
    form3->kombi1()->setEditText(QStringLiteral("a^2=2"));
    form3->befehl(2)->click();
    ASSERT_TRUE(fertig("Form3"));
    const QString t = text(form3->text1());
    EXPECT_TRUE(t.contains(QStringLiteral("a1 = -1.414214"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("a2 = 1.414214"))) << t.toStdString();
}
#endif

#ifdef KX_AEQUOR
// The numeric program reads the words of the language: the word the check
// suggests for one it does not know is solved, and so are the inverse
// functions; no constant is read, every letter being the equation's.
TEST_F(Gleichungsfenster, EchtesAequorLoestDieWoerterDerSprache)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    shellZustand().nutzerNamen[1] = QStringLiteral("R");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("3");
    oeffnen3();
    form3->kombi1()->setEditText(QStringLiteral("lg(x)=2"));
    form3->befehl(2)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].endsWith(QString::fromUtf8("Meinten Sie \u201Eln(x)/ln(10)\u201C?")))
        << meldungen[0].toStdString();
    const struct {
        const char* gleichung;
        const char* loesung;
    } faelle[] = {
        {"ln(x)/ln(10)=2", "x1 = 100\r\n\r\n"},
        {"arctan(t)=1", "t1 = 1.557408\r\n\r\n"},
        {"sqr(a)=3", "a1 = 9\r\n\r\n"},
        // The e of e^ is exp, and R beside a constant R is the equation's.
        {"e^x=2", "x1 = 0.693147\r\n\r\n"},
        {"Rx=6", "Die Gleichung enth\u00E4lt mehr als eine Variable."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        form3->kombi1()->setEditText(QString::fromUtf8(f.gleichung));
        form3->befehl(2)->click();
        ASSERT_TRUE(fertig("Form3"));
        EXPECT_EQ(text(form3->text1()), QString::fromUtf8(f.loesung));
    }
    EXPECT_EQ(meldungen.size(), 1);
}
#endif

#ifdef KX_EQSOLVA
TEST_F(Gleichungsfenster, EchtesEqsolva)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_EQSOLVA), bin.filePath("eqsolva")));
    oeffnen16();
    form16->text1()->setText(QStringLiteral("2a+b=5"));
    form16->text2()->setText(QStringLiteral("a-b=1"));
    form16->command(3)->click();
    ASSERT_TRUE(fertig("Form16"));
    const QString t = form16->text3Inhalt();
    EXPECT_TRUE(t.contains(QStringLiteral("a = 2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("b = 1"))) << t.toStdString();
}
#endif

} // namespace

// A text longer than the equation box holds is not cut without a word: the
// paste is refused, the box keeps the equation the user sees, a message
// says why, and "Berechnen" sends that equation, never the cut task.
TEST_F(Gleichungsfenster, ZuLangerEingefuegterTextWirdNichtGekuerztGerechnet)
{
    programm("glypha", "printf 'x = 1\\r\\n' > losung.txt\n");
    feldgrenzeWachen();
    QStringList meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    oeffnen3();
    QLineEdit* feld = form3->kombi1()->lineEdit();
    const QString zuLang = QStringLiteral("x^2=4") + QStringLiteral("+0").repeated(20000) + QStringLiteral("+5");
    const struct {
        const char* fall;
        QString vorher;     // what the box holds before the paste
        QString eingefuegt; // the text pasted
        QByteArray aufgabe; // what "Berechnen" sends then ("" for nothing)
    } faelle[] = {
        {"leeres Feld", QString(), zuLang, QByteArray()},
        {"Feld mit Gleichung", QStringLiteral("x^2=9"), zuLang, "x^2=9\r\n"},
        // One character more than the room left.
        {"ein Zeichen zu viel", QStringLiteral("x^2=25"),
         QStringLiteral("+") + QStringLiteral("0").repeated(32761), "x^2=25\r\n"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        meldungen.clear();
        entfernen(QStringLiteral("gleichun.txt"));
        form3->kombi1()->setEditText(f.vorher);
        feld->setFocus();
        feld->end(false);
        QGuiApplication::clipboard()->setText(f.eingefuegt);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld->text(), f.vorher);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen[0], feldZuKurzText(32767, false));
        if (f.aufgabe.isEmpty())
            continue;
        form3->befehl(1)->click();
        ASSERT_TRUE(fertig("Form3"));
        ++n;
        EXPECT_EQ(datei(QStringLiteral("glypha%1.gesehen").arg(n)), f.aufgabe);
    }
    // A text that fits is pasted as it stands, up to the box's limit, and no
    // message comes.
    for (const int laenge : {206, 32766, 32767}) {
        meldungen.clear();
        form3->kombi1()->setEditText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("x^2=16") + QStringLiteral("0").repeated(laenge - 6));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld->text().size(), laenge);
        EXPECT_TRUE(meldungen.isEmpty());
    }
    // Typed up to the limit: every character is taken. A paste that does
    // not fit after typing goes alone; what was typed stays.
    meldungen.clear();
    form3->kombi1()->setEditText(QStringLiteral("x^2=1") + QStringLiteral("0").repeated(32755));
    feld->end(false);
    QTest::keyClicks(feld, QStringLiteral("+0+0+0+"));
    EXPECT_EQ(feld->text().size(), 32767);
    EXPECT_TRUE(meldungen.isEmpty());
    form3->kombi1()->setEditText(QStringLiteral("x^2=1") + QStringLiteral("0").repeated(32750));
    feld->end(false);
    QTest::keyClicks(feld, QStringLiteral("+0+0"));
    const QString getippt = feld->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("+0+0+0+0+0+0+0"));
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), getippt);
    EXPECT_EQ(meldungen, QStringList{feldZuKurzText(32767, false)});
    meldungen.clear();
    // A text the program puts in and that is cut is named as cut.
    form3->kombi1()->setEditText(zuLang);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], feldGekuerztText(32767, false));
    setzeNachrichtenersatz({});
}
