// The algebra window: the task lines as termix gets them, the fixed terms,
// the text results read back, the MathML page, and whole runs through the
// exchange with the real termix and with scripted stand-ins that fail.
#include "algebra/Algebraaufgaben.h"
#include "algebra/AlgebraZustand.h"
#include "algebra/form51.h"
#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"
#include "formelsatz/Seitenansicht.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Bibliothek.h"
#include "term/MathML.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "Polynom.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace kx;
using kxtest::warteBis;

namespace {

const std::array<QString, 5> keineFestenTerme{};

TEST(Algebrasendung, AufgabenzeilenFuerTermix)
{
    const struct {
        const char* zeile;
        const char* aufgabe;
    } faelle[] = {
        {"2*x+3", "(2)(x)+3"},
        {"(a+b)^2*c", "((a+b)^2)(c)"},
        {"3,5\xC2\xB7x\xC2\xB2", "(3.5)(x^2)"},
        {"(x+1)^12y", "((x+1)^12)y"},
        {"2*x*3", "(2)(x)(3)"},
        {"a*b*c", "(a)(b)(c)"},
        {"(a+b)*c", "(a+b)(c)"},
        {" 2 * x ", "(2)(x)"},
        {"(a+b)^2(c-d)^3", "((a+b)^2)((c-d)^3)"},
        {"((x+1)^2)^3", "((((x+1)^2))^3)"},
        {"x^2+1", "x^2+1"},
        {"(x+1", "(x+1"},
    };
    for (const auto& f : faelle) {
        const Algebrasendung s = algebraSendung(QString::fromUtf8(f.zeile), keineFestenTerme);
        EXPECT_FALSE(s.abgelehnt) << f.zeile;
        EXPECT_EQ(s.aufgabe, f.aufgabe) << f.zeile;
    }
    // Thirteen bracket powers: the twelve first are enclosed.
    std::string lang;
    for (int i = 0; i < 13; ++i)
        lang += "(x)^2";
    std::string erwartet;
    for (int i = 0; i < 12; ++i)
        erwartet += "((x)^2)";
    EXPECT_EQ(exponentKlammern(lang), erwartet + "(x)^2");

    for (const char* abgelehnt : {"a*-b", "a\xC2\xB7+b", "x * - 1"}) {
        const Algebrasendung s = algebraSendung(QString::fromUtf8(abgelehnt), keineFestenTerme);
        EXPECT_TRUE(s.abgelehnt) << abgelehnt;
        EXPECT_TRUE(s.aufgabe.empty());
    }
}

TEST(Algebrasendung, FesteTermeAlsBuchstaben)
{
    std::array<QString, 5> fest{QStringLiteral("(a+b)"), QStringLiteral("(c)"), QString(), QStringLiteral("x"),
                                QStringLiteral("y")};
    Algebrasendung s = algebraSendung(QStringLiteral("(a+b)^2"), fest);
    EXPECT_EQ(s.aufgabe, "A^2");
    EXPECT_EQ(algebraAntwort(QStringLiteral("A^2+2A+1"), fest, s.ersatz), QStringLiteral("(a+b)^2+2(a+b)+1"));

    // The task holds B: fixed term 1 stays as it is; the others are replaced.
    s = algebraSendung(QStringLiteral("B(c)+x"), fest);
    EXPECT_EQ(s.ersatz[1], QString());
    EXPECT_EQ(s.ersatz[3], QStringLiteral("D"));
    EXPECT_EQ(s.aufgabe, "B(c)+D");
    EXPECT_EQ(algebraAntwort(QStringLiteral("B(c)+D"), fest, s.ersatz), QStringLiteral("B(c)+x"));

    // An empty fixed term has no letter, so a C of the answer stays a C.
    s = algebraSendung(QStringLiteral("Cy"), fest);
    EXPECT_EQ(s.ersatz[2], QString());
    EXPECT_EQ(s.aufgabe, "CE");
    EXPECT_EQ(algebraAntwort(QStringLiteral("CE+C"), fest, s.ersatz), QStringLiteral("Cy+C"));
}

TEST(Algebrasendung, FesteTermeKommenAlsEinFaktorZurueck)
{
    // Each letter stood for one factor; its term comes back as one, so that
    // the answer still means what termix computed.
    const struct {
        const char* a;        // fixed term 0, for A
        const char* b;        // fixed term 1, for B
        const char* antwort;
        const char* gezeigt;
    } faelle[] = {
        {"a+b", "2x", "A^2", "(a+b)^2"},
        {"a+b", "2x", "2A", "2(a+b)"},
        {"a+b", "2x", "B^2", "(2x)^2"},
        {"a+b", "2x", "A^2+2AB+B^2", "(a+b)^2+2(a+b)(2x)+(2x)^2"},
        {"-2", "x", "y^A", "y^(-2)"},
        {"(a)+(b)", "x", "A^2", "((a)+(b))^2"},
        {"sqr(x)", "x", "A^2", "(sqr(x))^2"},
        // Already one factor: no brackets of their own.
        {"(a+b)", "x", "A^2+2A", "(a+b)^2+2(a+b)"},
        {"a", "x", "2A^2B", "2a^2x"},
        {"12", "2,5", "y^A+B^2+By", "y^12+2,5^2+2,5y"},
        // A number that a digit or a letter before it would join.
        {"2,5", "3", "2A+yB", "2(2,5)+y(3)"},
        {"2", "3", "AB", "2(3)"},
        {"2", "x", "A5", "(2)5"},
    };
    for (const auto& f : faelle) {
        const std::array<QString, 5> fest{QString::fromLatin1(f.a), QString::fromLatin1(f.b), {}, {}, {}};
        const std::array<QString, 5> ersatz{QStringLiteral("A"), QStringLiteral("B"), {}, {}, {}};
        EXPECT_EQ(algebraAntwort(QString::fromLatin1(f.antwort), fest, ersatz), QString::fromLatin1(f.gezeigt))
            << f.a << " " << f.b << " " << f.antwort;
    }
}

// A task with a function word cannot be read exactly: there a fixed term
// stands for its letter only in brackets of its own.
TEST(Algebrasendung, FesteTermeInAufgabenMitFunktionen)
{
    const struct {
        const char* fest;
        const char* zeile;
        const char* aufgabe;
    } faelle[] = {
        {"sin(x)", "sin(x)^2+2sin(x)", "A^2+2A"},
        {"sin(x)", "asin(x)", "asin(x)"},
        {"(a+b)", "sin(a+b)+(a+b)^2", "sin(a+b)+A^2"},
        {"x+1", "sqr(x+1)-x+1", "sqr(A)-x+1"},
        {"x+1", "sqr(2x+1)", "sqr(2x+1)"},
    };
    for (const auto& f : faelle) {
        const std::array<QString, 5> fest{QString::fromLatin1(f.fest), {}, {}, {}, {}};
        EXPECT_EQ(algebraSendung(QString::fromLatin1(f.zeile), fest).aufgabe, f.aufgabe) << f.zeile;
    }
}

TEST(Algebrasendung, ZeilenDerListe)
{
    EXPECT_EQ(algebraZeilen(QStringLiteral("(a+b)^2\n\n  \n2 * x\r\n")),
              QStringList({"(a+b)^2", "2*x"}));
    EXPECT_TRUE(algebraZeilen(QStringLiteral(" \n\n   \n")).isEmpty());
    QString viele;
    for (int i = 1; i <= 130; ++i)
        viele += QStringLiteral("x+%1\n").arg(i);
    const QStringList zeilen = algebraZeilen(viele);
    ASSERT_EQ(zeilen.size(), kHoechsteAlgebrazeilen);
    EXPECT_EQ(zeilen.last(), QStringLiteral("x+100"));
}

TEST(Algebraergebnisse, TextergebnisseWerdenZurueckgelesen)
{
    Algebraergebnisse e = algebraErgebnisseLesen(QStringLiteral(" 2x = 2x\r\n abc"));
    EXPECT_EQ(e.aufgaben, QStringList({" 2x ", ""}));
    EXPECT_EQ(e.ergebnisse, QStringList({" 2x", " abc"}));

    // Blank lines give nothing; a last line of one character is not read.
    e = algebraErgebnisseLesen(QStringLiteral(" a = b = c\r\n   \r\n\r\nz"));
    EXPECT_EQ(e.aufgaben, QStringList({" a "}));
    EXPECT_EQ(e.ergebnisse, QStringList({" b = c"}));
}

// The lines of a text ended by CR LF.
QStringList zeilenVon(const std::string& text)
{
    QStringList z = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// True when the lines read as well-formed XML.
bool wohlgeformt(const std::string& mathml)
{
    QXmlStreamReader r(QByteArray::fromStdString(mathml));
    r.setNamespaceProcessing(false);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

TEST(AlgebraMathML, BeispieleDerSeite)
{
    EXPECT_EQ(zeilenVon(MathMLText("x^2", MathMLVariante::Algebra)),
              QStringList({"<m:math>", "<m:mrow>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>",
                           "</m:mrow>", "</m:math>"}));
    EXPECT_EQ(zeilenVon(MathMLText("3/4x", MathMLVariante::Algebra)).mid(2, 7),
              QStringList({"<m:mfrac><m:mrow>", "<m:mn>3</m:mn>", "</m:mrow><m:mrow>", "<m:mn>4</m:mn>",
                           "</m:mrow></m:mfrac>", "<m:mi>x</m:mi>", "</m:mrow>"}));
    EXPECT_EQ(zeilenVon(MathMLText("sqr(x+1)", MathMLVariante::Algebra)).mid(2, 5),
              QStringList({"<m:msqrt>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>", "</m:msqrt>"}));
    EXPECT_EQ(zeilenVon(MathMLText("(a+b)/(c)", MathMLVariante::Algebra)).mid(2, 7),
              QStringList({"<m:mfrac><m:mrow>", "<m:mi>a</m:mi>", "<m:mo>+</m:mo>", "<m:mi>b</m:mi>",
                           "</m:mrow><m:mrow>", "<m:mi>c</m:mi>", "</m:mrow></m:mfrac>"}));
    // Brackets are identifiers in the algebra page.
    EXPECT_TRUE(zeilenVon(MathMLText("2(x)", MathMLVariante::Algebra)).contains("<m:mi>(</m:mi>"));
    EXPECT_TRUE(zeilenVon(MathMLText("2,5", MathMLVariante::Algebra)).contains("<m:mn>2,5</m:mn>"));
    EXPECT_TRUE(zeilenVon(MathMLText("a b", MathMLVariante::Algebra)).contains("<m:mi>&nbsp;</m:mi>"));

    for (const char* term : {"x^12", "sqr(x+1", "x<3&y", "(a+b)/(c", "x_12^34", "x^", "((a)/(b))^2", "2^x^3"}) {
        const std::string m = MathMLText(term, MathMLVariante::Algebra);
        EXPECT_TRUE(wohlgeformt(m)) << term << "\n" << m;
    }
    // A multi-digit exponent closes after its whole number.
    const QStringList hoch = zeilenVon(MathMLText("x^12y", MathMLVariante::Algebra));
    EXPECT_EQ(hoch.mid(2, 5), QStringList({"<m:msup>", "<m:mi>x</m:mi>", "<m:mn>12</m:mn>", "</m:msup>",
                                            "<m:mi>y</m:mi>"}));
}

TEST(AlgebraMathML, SeiteMitFarbenUndLeereSeiteAlsGoldeneDatei)
{
    const std::vector<std::string> leer = algebraMathMLSeite({}, {}, QColor(255, 255, 231), QColor(255, 0, 0));
    QFile gold(KX_FIXTURE("algebra/data/algebramathml_leer.htm"));
    ASSERT_TRUE(gold.open(QIODevice::ReadOnly));
    std::string seite;
    for (const std::string& z : leer)
        seite += z + "\r\n";
    EXPECT_EQ(QByteArray::fromStdString(seite), gold.readAll());

    const std::vector<std::string> s =
        algebraMathMLSeite({"2x"}, {" abc"}, QColor(8, 160, 255), QColor(0, 0, 128));
    const auto hat = [&](const std::string& zeile) { return std::find(s.begin(), s.end(), zeile) != s.end(); };
    EXPECT_TRUE(hat("<BODY bgcolor=\"#08A0FF\">"));
    EXPECT_TRUE(hat("<font color=\"#000080\">"));
    EXPECT_TRUE(hat("&nbsp;&nbsp; = &nbsp;"));
    EXPECT_TRUE(hat("<m:mi>&nbsp;</m:mi>"));
}

TEST(AlgebraMathML, HochgestellteZweiUndDreiBleibenPotenzen)
{
    // A task typed with "²" or "³" goes to the algebra program as a power;
    // its formula on the page shows that power too instead of dropping it
    // (x²+2x+1 had stood there as x+2x+1).
    struct Fall {
        const char* aufgabe;
        std::vector<std::string> potenz;
    };
    const Fall faelle[] = {
        {"x\u00B2+2x+1", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>"}},
        {"a\u00B3", {"<m:msup>", "<m:mi>a</m:mi>", "<m:mn>3</m:mn>", "</m:msup>"}},
        {"(a+b)\u00B2", {"<m:msup>", "<m:mi>)</m:mi>", "<m:mn>2</m:mn>", "</m:msup>"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufgabe);
        const std::vector<std::string> s =
            algebraMathMLSeite({QString::fromUtf8(f.aufgabe)}, {QStringLiteral("1")}, QColor(255, 255, 231),
                               QColor(255, 0, 0));
        EXPECT_NE(std::search(s.begin(), s.end(), f.potenz.begin(), f.potenz.end()), s.end());
    }
}

// ---- whole runs of the window ----

class Form51Lauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        algebraZustandZuruecksetzen();
        shellZustand().festeTerme = {};
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        delete fenster;
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
        shellZustand().festeTerme = {};
        QDir::setCurrent(altesVerzeichnis_);
    }

    // The window open with its profile in the test folder; every message
    // box it shows is answered and its text kept in meldungen.
    void profilMitMeldungen()
    {
        shellZustand().profilPfad = ordner.datei("test.pro");
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        oeffnen();
    }
    QStringList meldungen;

    // The real termix under its name in the PATH.
    void echtesTermix() { ASSERT_TRUE(QFile::link(QStringLiteral(KX_TERMIX), bin.filePath("termix"))); }
    // A stand-in: keeps the files as it found them ("variable<n>.gesehen",
    // "losunga<n>.gesehen"), then runs the rest of the script.
    void termixSkript(const QByteArray& rest)
    {
        ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath("termix"), R"(#!/bin/sh
n=$(cat laeufe 2>/dev/null || echo 0); n=$((n+1)); echo $n > laeufe
cp variable.txt variable$n.gesehen; cp losunga.txt losunga$n.gesehen
)" + rest));
    }
    form51* oeffnen()
    {
        fenster = new form51;
        fenster->show();
        return fenster;
    }
    void rechnen(const QString& liste)
    {
        fenster->text3()->setPlainText(liste);
        fenster->command(1)->click();
    }
    bool fertig()
    {
        return warteBis([] { return !Austauschprotokoll::instanz().wartet(QStringLiteral("form51")); });
    }
    QByteArray datei(const QString& name) const { return kxtest::dateiBytes(ordner.datei(name)); }

    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad{bin.path()};
    QString altesVerzeichnis_;
    form51* fenster = nullptr;
};

TEST_F(Form51Lauf, ZweiZeilenMitDemEchtenTermix)
{
    echtesTermix();
    oeffnen();
    rechnen(QStringLiteral("(a+b)^2\n2*x*3\n"));
    EXPECT_EQ(austauschZustand().austauschStatus, 4);
    ASSERT_TRUE(fertig());
    EXPECT_EQ(fenster->text2Inhalt(), QStringLiteral(" (a+b)^2 = a^2+2ab+b^2\r\n 2*x*3 = 6x\r\n"));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(fenster->kombi1()->currentText().isEmpty());
    EXPECT_EQ(datei("variable.txt"), "(2)(x)(3)\r\n");

    // The page holds both tasks and both answers.
    const QString seite = QString::fromLatin1(kxtest::dateiBytes(algebraMathMLPfad()));
    EXPECT_EQ(seite.count(QStringLiteral("<m:math>")), 4);
    EXPECT_TRUE(seite.contains(QStringLiteral("<m:mn>6</m:mn>")));
    EXPECT_EQ(fenster->webBrowser1()->formeln().size(), 4u);
}

TEST_F(Form51Lauf, AufgabeUndMarkeUndFesterTerm)
{
    termixSkript("printf 'A^2+2A+1\\r\\n' > losunga.txt\n");
    oeffnen();
    fenster->text1(0)->setText(QStringLiteral("(a+b)"));
    rechnen(QStringLiteral("(a+b)^2"));
    ASSERT_TRUE(fertig());
    EXPECT_EQ(datei("variable1.gesehen"), "A^2\r\n");
    EXPECT_EQ(datei("losunga1.gesehen"), "XXXXXXXXXXXX\r\n");
    EXPECT_EQ(fenster->text2Inhalt(), QStringLiteral(" (a+b)^2 = (a+b)^2+2(a+b)+1\r\n"));
    EXPECT_EQ(shellZustand().festeTerme[0], QStringLiteral("(a+b)"));
}

TEST_F(Form51Lauf, FesteTermeBehaltenIhrenSinnMitDemEchtenTermix)
{
    // a+b and 2x are single letters for termix; each answer, with its
    // term put back, must still equal its task.
    echtesTermix();
    oeffnen();
    fenster->text1(0)->setText(QStringLiteral("a+b"));
    fenster->text1(1)->setText(QStringLiteral("2x"));
    rechnen(QStringLiteral("(a+b)^2\n2(a+b)\n(2x)^2\n"));
    ASSERT_TRUE(fertig());
    EXPECT_EQ(fenster->text2Inhalt(),
              QStringLiteral(" (a+b)^2 = (a+b)^2\r\n 2(a+b) = 2(a+b)\r\n (2x)^2 = (2x)^2\r\n"));
}

// A fixed term stands for its letter only where it is a whole operand of
// the task; elsewhere the task goes as typed. Every line shown must be a
// true equation: both sides agree at random values of their letters.
TEST_F(Form51Lauf, FesteTermeNurAlsGanzeOperanden)
{
    const struct {
        std::array<const char*, 3> feste;  // boxes 1 to 3
        const char* aufgabe;
        const char* antwort;               // as the window shows it
    } faelle[] = {
        // Inside a sum, a product, a power or a number: the text stays.
        {{"x-y", "3a", "-b"}, "2x-y", "2x-y"},
        {{"x-y", "3a", "-b"}, "3a^2", "3a^2"},
        {{"x-y", "3a", "-b"}, "a-b", "a-b"},
        {{"x-y", "3a", "-b"}, "4x-y+1", "4x-y+1"},
        {{"x-y", "3a", "-b"}, "a^2-b^2", "a^2-b^2"},
        {{"2", "", ""}, "12x", "12x"},
        {{"2", "", ""}, "x^12+2", "x^12+2"},
        {{"1/2", "", ""}, "31/2", "31/2"},
        {{"a+b", "", ""}, "2a+b", "2a+b"},
        // A whole operand: the letter goes and the term comes back as one.
        {{"x-y", "3a", "-b"}, "(x-y)^2", "(x-y)^2"},
        {{"x-y", "3a", "-b"}, "2(x-y)", "2(x-y)"},
        {{"x-y", "3a", "-b"}, "(3a)^2", "(3a)^2"},
        {{"x-y", "3a", "-b"}, "a+(-b)", "(-b)+a"},
        {{"x-y", "3a", "-b"}, "2x-y+(x-y)^2", "(x-y)^2+2x-y"},
        {{"2", "", ""}, "2x", "2x"},
        {{"1/2", "", ""}, "3(1/2)", "3(1/2)"},
        {{"a+b", "", ""}, "(a+b)^2", "(a+b)^2"},
        {{"a+b", "", ""}, "(a+b)^2-(a+b)", "(a+b)^2-(a+b)"},
        // A task that cannot be read exactly: a term in brackets of its own.
        {{"sin(x)", "x+1", ""}, "sin(x)^2+2sin(x)", "(sin(x))^2+2(sin(x))"},
        {{"sin(x)", "x+1", ""}, "2asin(x)", "Term nicht lesbar"},
    };
    echtesTermix();
    oeffnen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.aufgabe) + " with " + f.feste[0] + ", " + f.feste[1] + ", " + f.feste[2]);
        for (int i = 0; i < 3; ++i)
            fenster->text1(i)->setText(QString::fromUtf8(f.feste[size_t(i)]));
        fenster->text2()->clear();
        rechnen(QString::fromUtf8(f.aufgabe));
        ASSERT_TRUE(fertig());
        const QString zeile = fenster->text2Inhalt();
        EXPECT_EQ(zeile, QStringLiteral(" ") + QString::fromUtf8(f.aufgabe) + QStringLiteral(" = ")
                             + QString::fromUtf8(f.antwort) + QStringLiteral("\r\n"));
        const qsizetype gleich = zeile.indexOf(QStringLiteral(" = "));
        ASSERT_GT(gleich, 0);
        const std::string links = toCp1252(zeile.mid(1, gleich - 1));
        const std::string rechts = toCp1252(zeile.mid(gleich + 3).trimmed());
        if (links.find("sin") != std::string::npos)
            continue;  // no function of the exact reader
        const polynom::Quotient l = polynom::termLesen(links);
        const polynom::Quotient r = polynom::termLesen(rechts);
        std::mt19937 zufall(7);
        std::uniform_int_distribution<int> zahl(-9, 9);
        for (int versuch = 0; versuch < 5; ++versuch) {
            std::map<char, polynom::Bruch> belegung;
            for (char c : links + rechts)
                if (std::isalpha(static_cast<unsigned char>(c)))
                    belegung[c] = polynom::Bruch(zahl(zufall), 5);
            const polynom::Bruch ln = l.nenner.wert(belegung), rn = r.nenner.wert(belegung);
            if (ln.null() || rn.null())
                continue;
            EXPECT_EQ((l.zaehler.wert(belegung) / ln).text(), (r.zaehler.wert(belegung) / rn).text());
        }
    }
}

// Every function word of the term syntax, formed from the capital that a
// fixed term stands for and the letters beside it ("t(x+1)n" would be
// "tAn"), and from two such capitals ("(x+1)(y-2)s"): a line that termix
// can read as typed is answered, and every shown line is a true equation
// at random values, a fixed function call taken as one unknown.
TEST_F(Form51Lauf, FesteTermeBildenKeineFunktionswoerter)
{
    const std::array<std::string, 5> feste{"(x+1)", "(y-2)", "(x-y)", "(2y+1)", "sqrt(x)"};
    // Atoms for the fixed function calls, letters no task holds.
    const auto alsAtome = [&](std::string t) {
        for (std::size_t p = t.find(feste[4]); p != std::string::npos; p = t.find(feste[4]))
            t.replace(p, feste[4].size(), "Q");
        return t;
    };
    const auto feld = [&](char c) { return c >= 'a' && c <= 'e' ? feste[std::size_t(c - 'a')] : std::string(); };
    std::vector<std::string> aufgaben;
    for (const std::string& w : polynom::woerter()) {
        for (std::size_t j = 0; j < w.size(); ++j) {
            if (!feld(w[j]).empty())
                aufgaben.push_back(w.substr(0, j) + feld(w[j]) + w.substr(j + 1));
            if (j + 1 < w.size() && !feld(w[j]).empty() && !feld(w[j + 1]).empty())
                aufgaben.push_back(w.substr(0, j) + feld(w[j]) + feld(w[j + 1]) + w.substr(j + 2));
        }
    }
    // The window's own capital before the next occurrence of a function call.
    aufgaben.insert(aufgaben.end(), {"sqrt(x)sqrt(x)", "sqrt(x)sqrt(x)bs", "(x+1)sqrt(x)"});
    std::set<char> woertlich;
    for (const std::string& w : polynom::woerter())
        woertlich.insert(w.begin(), w.end());
    for (char c = 'a'; c <= 'e'; ++c)
        EXPECT_TRUE(woertlich.count(c)) << c;  // every capital meets a word
    ASSERT_GT(aufgaben.size(), 20u);

    echtesTermix();
    oeffnen();
    for (int i = 0; i < 5; ++i)
        fenster->text1(i)->setText(QString::fromStdString(feste[std::size_t(i)]));
    std::string liste;
    for (const std::string& a : aufgaben)
        liste += a + "\n";
    rechnen(QString::fromStdString(liste));
    // One start of termix for each of the lines.
    ASSERT_TRUE(warteBis([] { return !Austauschprotokoll::instanz().wartet(QStringLiteral("form51")); },
                         int(aufgaben.size()) * 5000));
    const QStringList zeilen = fenster->text2Inhalt().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), qsizetype(aufgaben.size())) << fenster->text2Inhalt().toStdString();
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> zahl(-9, 9);
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const std::string& aufgabe = aufgaben[std::size_t(k)];
        SCOPED_TRACE(zeilen[k].toStdString());
        const qsizetype gleich = zeilen[k].indexOf(QStringLiteral(" = "));
        ASSERT_GT(gleich, 0);
        EXPECT_EQ(toCp1252(zeilen[k].mid(1, gleich - 1)), aufgabe);
        const std::string antwort = toCp1252(zeilen[k].mid(gleich + 3));
        std::optional<polynom::Quotient> links;
        try {
            links = polynom::termLesen(alsAtome(aufgabe));
        } catch (const polynom::NichtLesbar&) {
            // A word of its own beside the fixed term ("ar(x+1)sin").
            EXPECT_EQ(antwort, "Term nicht lesbar");
            continue;
        }
        EXPECT_NE(antwort, "Term nicht lesbar");
        if (antwort == "Term nicht lesbar")
            continue;
        const polynom::Quotient rechts = polynom::termLesen(alsAtome(antwort));
        for (int versuch = 0; versuch < 5; ++versuch) {
            std::map<char, polynom::Bruch> belegung;
            for (char c : alsAtome(aufgabe) + alsAtome(antwort))
                if (std::isalpha(static_cast<unsigned char>(c)))
                    belegung[c] = polynom::Bruch(zahl(zufall), 7);
            const polynom::Bruch ln = links->nenner.wert(belegung), rn = rechts.nenner.wert(belegung);
            if (ln.null() || rn.null())
                continue;
            EXPECT_EQ((links->zaehler.wert(belegung) / ln).text(), (rechts.zaehler.wert(belegung) / rn).text());
        }
    }

    // A fixed term of one letter, put back into the answer beside letters,
    // makes no word there either.
    const std::array<const char*, 5> buchstaben{"t", "s", "", "", ""};
    for (int i = 0; i < 5; ++i)
        fenster->text1(i)->setText(QString::fromLatin1(buchstaben[std::size_t(i)]));
    fenster->text2()->clear();
    rechnen(QStringLiteral("t*a*n\ns*i*n\n"));
    ASSERT_TRUE(fertig());
    EXPECT_EQ(fenster->text2Inhalt(), QStringLiteral(" t*a*n = (t)an\r\n s*i*n = (s)in\r\n"));
}

TEST_F(Form51Lauf, AbgelehnteZeileBeendetDenLauf)
{
    echtesTermix();
    oeffnen();
    // Refused as the first line: nothing sent.
    rechnen(QStringLiteral("a*-b\nx+x"));
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("form51")));
    EXPECT_EQ(fenster->text2Inhalt(),
              QString::fromUtf8(" a*-b\r\n Setzen Sie zunächst die notwendigen Klammern!\r\n\r\n"));
    EXPECT_FALSE(QFile::exists(ordner.datei("variable.txt")));
    EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);

    // Refused as the second line: the first is answered, the third never sent.
    fenster->text2()->clear();
    rechnen(QStringLiteral("x+x\na*+b\ny+y"));
    ASSERT_TRUE(fertig());
    warteBis([] { return false; }, 200);
    EXPECT_EQ(fenster->text2Inhalt(),
              QString::fromUtf8(" x+x = 2x\r\n a*+b\r\n Setzen Sie zunächst die notwendigen Klammern!\r\n\r\n"));
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("form51")));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_EQ(algebraZustand().form51.zeilenAnzahl, 1);
}

TEST_F(Form51Lauf, LeereListeUndLaufenderLaufSendenNichts)
{
    termixSkript("while [ -f halt ]; do sleep 0.02; done\nprintf 'x\\r\\n' > losunga.txt\n");
    oeffnen();
    rechnen(QStringLiteral("  \n\n "));
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("form51")));
    EXPECT_EQ(austauschZustand().austauschStatus, 0);

    QFile halt(ordner.datei("halt"));
    ASSERT_TRUE(halt.open(QIODevice::WriteOnly));
    halt.close();
    rechnen(QStringLiteral("x"));
    ASSERT_TRUE(warteBis([&] { return QFile::exists(ordner.datei("variable1.gesehen")); }));
    rechnen(QStringLiteral("y"));  // ignored while termix is awaited
    QFile::remove(ordner.datei("halt"));
    ASSERT_TRUE(fertig());
    warteBis([] { return false; }, 200);
    EXPECT_EQ(datei("laeufe"), "1\n");
    EXPECT_EQ(fenster->text2Inhalt(), QStringLiteral(" x = x\r\n"));
}

TEST_F(Form51Lauf, FehlschlaegeBeendenDasWarten)
{
    const struct {
        const char* fall;
        const char* skript;  // nullptr: no program at all
        int zeitlimit;
        QString text2;
    } faelle[] = {
        {"kein Programm", nullptr, 30000, QStringLiteral(" Das Programm termix konnte nicht gestartet werden.\r\n")},
        {"endet ohne Antwort", "exit 0\n", 30000,
         QStringLiteral(" Das Programm termix hat keine Antwort geliefert.\r\n")},
        {"zu spaet", "sleep 3\nprintf 'x\\r\\n' > losunga.txt\n", 300,
         QStringLiteral(" Das Programm termix hat keine Antwort geliefert.\r\n")},
        {"erst XXXX, dann die Antwort",
         "printf 'XXXX\\r\\n' > losunga.txt\nsleep 0.3\nprintf 'x^2\\r\\n' > losunga.txt\n", 30000,
         QStringLiteral(" x*x = x^2\r\n")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(bin.filePath("termix"));
        if (f.skript)
            termixSkript(f.skript);
        Austauschprotokoll::instanz().setzeZeitlimit(f.zeitlimit);
        oeffnen();
        rechnen(QStringLiteral("x*x\nz"));
        ASSERT_TRUE(fertig());
        warteBis([] { return false; }, 100);
        EXPECT_EQ(fenster->text2Inhalt().left(f.text2.size()), f.text2);
        if (QString(f.fall) != QStringLiteral("erst XXXX, dann die Antwort")) {
            EXPECT_EQ(fenster->text2Inhalt(), f.text2);  // the run ended at the failure
            EXPECT_EQ(austauschZustand().austauschStatus, 0);
            EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);
        }
        delete fenster;
        fenster = nullptr;
        Austauschprotokoll::instanz().zuruecksetzen();
    }
}

TEST_F(Form51Lauf, MathMLReiterLiestDieTextergebnisse)
{
    oeffnen();
    fenster->text2()->setPlainText(QStringLiteral(" 2x = 2x\n abc"));
    fenster->ssTab1()->setCurrentIndex(1);
    const Form51Zustand& z = algebraZustand().form51;
    EXPECT_EQ(z.zeilenAnzahl, 2);
    EXPECT_EQ(z.aufgabenZeilen, QStringList({" 2x ", ""}));
    const QString seite = QString::fromLatin1(kxtest::dateiBytes(algebraMathMLPfad()));
    EXPECT_EQ(seite.count(QStringLiteral("<m:math>")), 4);
    EXPECT_TRUE(seite.contains(QStringLiteral("<m:mi>a</m:mi>\r\n<m:mi>b</m:mi>\r\n<m:mi>c</m:mi>")));
    EXPECT_EQ(fenster->webBrowser1()->formeln().size(), 4u);

    // Back on the text tab the counts are 0.
    fenster->ssTab1()->setCurrentIndex(0);
    EXPECT_EQ(z.zeilenAnzahl, 0);
}

TEST_F(Form51Lauf, SeiteOhneOrdnerUndUnschreibbar)
{
    // The folder "Formel" is made when it is missing.
    ASSERT_FALSE(QDir(ordner.pfad()).exists(QStringLiteral("Formel")));
    oeffnen();
    EXPECT_TRUE(QFile::exists(ordner.datei("Formel/algebramathml.htm")));
    EXPECT_EQ(fenster->webBrowser1()->seitenpfad(), algebraMathMLPfad());

    // A page that cannot be written leaves no old page in view, and says so.
    setzeNachrichtenersatz([this](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Ok;
    });
    fenster->text2()->setPlainText(QStringLiteral(" 2x = 2x"));
    fenster->ssTab1()->setCurrentIndex(1);
    ASSERT_FALSE(fenster->webBrowser1()->toPlainText().isEmpty() && fenster->webBrowser1()->formeln().empty());
    QFile::remove(ordner.datei("Formel/algebramathml.htm"));
    QDir(ordner.pfad()).mkpath(QStringLiteral("Formel/algebramathml.htm"));
    ASSERT_TRUE(meldungen.isEmpty());
    fenster->ssTab1()->setCurrentIndex(0);
    fenster->ssTab1()->setCurrentIndex(1);
    EXPECT_TRUE(fenster->webBrowser1()->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(meldungen.size(), 1);
}

// The page of the results cannot be written (a folder in its place, a full
// disk): the window says so with the reason, and "&Html" hands no old page to
// the viewer as the new results; once the page is written again, it does.
TEST_F(Form51Lauf, SeiteDieNichtGeschriebenWirdMeldetUndHtmlZeigtKeineAlte)
{
    const QString viewerLog = ordner.datei("vistrel.log");
    ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath("vistrel"), "#!/bin/sh\necho \"$1\" >> '" + viewerLog.toUtf8() + "'\n"));
    const auto viewerLaeufe = [&] { return kxtest::dateiBytes(viewerLog).count('\n'); };
    termixSkript("printf '7'$n'7\\r\\n' > losunga.txt\n");
    profilMitMeldungen();
    const QString seite = ordner.datei("Formel/algebramathml.htm");
    const QString folderText = QString::fromUtf8("Fehler beim Speichern|Die Datei algebramathml.htm konnte nicht "
                                                 "gespeichert werden.\nEin Ordner trägt den Namen der Datei.");

    rechnen(QStringLiteral("x*x"));
    ASSERT_TRUE(fertig());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    fenster->command(4)->click();
    ASSERT_TRUE(kxtest::warteBis([&] { return viewerLaeufe() == 1; }));

    // A folder takes the page's place: the next run's page cannot be written.
    ASSERT_TRUE(QFile::remove(seite));
    ASSERT_TRUE(QDir().mkpath(seite));
    // Message boxes are recorded with their titles from here on.
    setzeNachrichtenersatz([this](QMessageBox& box) {
        meldungen << box.windowTitle() + "|" + box.text();
        return QMessageBox::Ok;
    });
    rechnen(QStringLiteral("y+y"));
    ASSERT_TRUE(fertig());
    ASSERT_TRUE(kxtest::warteBis([&] { return !meldungen.isEmpty(); }));
    EXPECT_EQ(meldungen, QStringList{folderText});
    EXPECT_TRUE(fenster->webBrowser1()->toPlainText().trimmed().isEmpty());
    meldungen.clear();
    for (int knopf : {4, 6}) {
        fenster->command(knopf)->click();
        EXPECT_EQ(meldungen, QStringList{folderText}) << knopf;
        meldungen.clear();
    }

    // A full disk while the page is written again: the same, with its
    // reason; "&Html" tries the page again and says the same while the disk
    // stays full.
    ASSERT_TRUE(QDir(seite).removeRecursively());
    const QString voll = QString::fromUtf8("\nDer Datenträger ist voll.");
    {
        const kxtest::Schreibfehler fehler(kxtest::Stufe::Leeren, ENOSPC);
        fenster->command(12)->click();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().endsWith(voll)) << meldungen.first().toStdString();
        for (int knopf : {4, 6})
            fenster->command(knopf)->click();
        ASSERT_EQ(meldungen.size(), 3);
        EXPECT_TRUE(meldungen[1].endsWith(voll) && meldungen[2].endsWith(voll));
        // Back on the text tab the counts are 0; the page still owes the results.
        fenster->ssTab1()->setCurrentIndex(1);
        fenster->ssTab1()->setCurrentIndex(0);
    }
    EXPECT_FALSE(QFile::exists(seite));
    EXPECT_EQ(viewerLaeufe(), 1);

    // The disk has room again: "&Html" writes the page with the new results
    // and hands it to the viewer, without a word.
    meldungen.clear();
    fenster->command(4)->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(kxtest::dateiBytes(seite).contains("727")) << kxtest::dateiBytes(seite).toStdString();
    ASSERT_TRUE(kxtest::warteBis([&] { return viewerLaeufe() == 2; }));
    EXPECT_EQ(fenster->webBrowser1()->formeln().size(), 4u);
    fenster->command(6)->click();
    ASSERT_TRUE(kxtest::warteBis([&] { return viewerLaeufe() == 3; }));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Form51Lauf, KombiTasten)
{
    // Typed as on a keyboard: a click into the box, then every key to the
    // widget that has the focus.
    oeffnen();
    QApplication::setActiveWindow(fenster);
    QComboBox* k = fenster->kombi1();
    QTest::mouseClick(k->lineEdit(), Qt::LeftButton);
    const auto tippen = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto taste = [](Qt::Key t) { QTest::keyClick(QApplication::focusWidget(), t); };
    tippen("2*x");
    EXPECT_EQ(k->currentText(), QString::fromUtf8("2\xC2\xB7x"));
    taste(Qt::Key_Return);
    tippen("+1");
    taste(Qt::Key_Enter);
    ASSERT_EQ(k->count(), 2);
    EXPECT_EQ(k->itemText(0), QString::fromUtf8("2\xC2\xB7x"));
    EXPECT_EQ(k->itemText(1), QString::fromUtf8("2\xC2\xB7x+1"));
    // Escape removes the entry chosen from the list and keeps the text.
    k->setCurrentIndex(0);
    taste(Qt::Key_Escape);
    ASSERT_EQ(k->count(), 1);
    EXPECT_EQ(k->itemText(0), QString::fromUtf8("2\xC2\xB7x+1"));
    EXPECT_EQ(k->currentText(), QString::fromUtf8("2\xC2\xB7x"));
}

} // namespace

namespace {

TEST_F(Form51Lauf, SpeichernSchreibtDieFestenTermeInsProfil)
{
    shellZustand().profilPfad = ordner.datei("test.pro");
    oeffnen();
    fenster->text1(0)->setText(QStringLiteral("(a+b)"));
    fenster->text1(3)->setText(QStringLiteral("x^2+1"));
    fenster->command(5)->click();
    EXPECT_EQ(shellZustand().festeTerme[3], QStringLiteral("x^2+1"));
    QStringList zeilen = QString::fromLatin1(datei("test.pro")).split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 239);
    EXPECT_EQ(zeilen.mid(234, 5), QStringList({"(a+b)", "", "", "x^2+1", ""}));

    // A new window shows them again.
    delete fenster;
    oeffnen();
    EXPECT_EQ(fenster->text1(3)->text(), QStringLiteral("x^2+1"));
}

TEST_F(Form51Lauf, SpeichernDasScheitertWirdGemeldet)
{
    profilMitMeldungen();
    fenster->text1(3)->setText(QStringLiteral("x^2+1"));
    {
        kxtest::Schreibfehler fehler(kxtest::Stufe::Leeren, ENOSPC);
        fenster->command(5)->click();
    }
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")))
        << meldungen.first().toStdString();
    EXPECT_FALSE(QFile::exists(ordner.datei("test.pro")));
}

// The profile is Windows-1252 text: a root sign would come back as "?".
TEST_F(Form51Lauf, SpeichernEinesTermsMitZeichenOhneByteWirdAbgelehnt)
{
    profilMitMeldungen();
    fenster->text1(0)->setText(QStringLiteral("(a+b)"));
    fenster->command(5)->click();
    ASSERT_TRUE(meldungen.isEmpty());
    const QByteArray vorher = datei("test.pro");

    fenster->text1(0)->setText(QString::fromUtf8("\u221A(a+b)"));
    fenster->text1(2)->setText(QString::fromUtf8("2\u03C0r"));
    fenster->command(5)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")))
        << meldungen.first().toStdString();
    EXPECT_TRUE(meldungen.first().contains(QString::fromUtf8("\u221A \u03C0"))) << meldungen.first().toStdString();
    EXPECT_EQ(datei("test.pro"), vorher);
    EXPECT_EQ(shellZustand().festeTerme[0], QStringLiteral("(a+b)"));
}

TEST_F(Form51Lauf, BibliothekFuelltKombi1)
{
    auto& reg = Fensterregister::instanz();
    reg.zuruecksetzen();
    reg.eintragen({"form51", "Algebra", "", "", "ALGEBRA", [] { return static_cast<QWidget*>(new form51); }});
    zeilenInKombiKopieren(QStringLiteral("form51"), {QStringLiteral("(a+b)^2"), QStringLiteral("x*y")}, true);
    auto* f = reg.offenAls<form51>(QStringLiteral("form51"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kombi1()->count(), 2);
    EXPECT_EQ(f->kombi1()->currentText(), QStringLiteral("(a+b)^2"));
    reg.zuruecksetzen();
}

} // namespace

namespace {

TEST(Algebrasendung, ProbeDerPolynomdivision)
{
    const struct {
        const char* ausdruck;
        const char* aufgabe;
    } faelle[] = {
        {"(x+1)^2 * (x-1)", "((x+1)^2)*(x-1)"},
        {"(x-1)\xC2\xB7(3,0x^1+1,0)+(0,0x+2,0)", "(x-1)*(3.0x^1+1.0)+(0.0x+2.0)"},
        {"a*-b+x\xC2\xB2()", "a*-b+x^2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(probeAufgabe(QString::fromUtf8(f.ausdruck)), f.aufgabe) << f.ausdruck;
}

} // namespace
