// The window of arbitrary equations as a user works with it: equations in
// any one letter solved over a range, the refusals, the step bound, the
// listing's letter and decimals, captions, tool tips and size; and the
// window of cubic equations, which computes nothing.
#include "algebra/Form12.h"
#include "algebra/Gleichungsaufgaben.h"
#include "algebra/kubik.h"
#include "algebra_testhilfe.h"
#include "analysis/Themenfenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <memory>

using namespace kx;

namespace {

TEST(Gleichungsterm, BuchstabeUndTerm)
{
    const struct {
        const char* gleichung;
        const char* term;
        int buchstaben;
        char variable;
    } faelle[] = {
        {"2A + 1 = 0", "(2(X)+1)-(0)", 1, 'a'},
        {"x^2 = 4", "((X)^2)-(4)", 1, 'x'},
        {"sinh(x) = 1", "(SINH((X)))-(1)", 1, 'x'},
        // A lone e is Euler's number, e^1; the e of "e^" is exp.
        {"exp(t)+e = pi", "(EXP((X))+(E^1))-(PI)", 1, 't'},
        {"2\u00B7t\u00B2 = 1", "(2*(X)\xB2)-(1)", 1, 't'},
        {"a = b = c", "((X))-((X))-((X))", 3, 'c'},
        {"arcsin(x) = 1", "(ARCSIN((X)))-(1)", 1, 'x'},
        {"sgn(t) + arccot(t) = 1", "(SGN((X))+ARCCOT((X)))-(1)", 1, 't'},
        {"3 = 3", "(3)-(3)", 0, ' '},
        {"x^3-x", "((X)^3-(X))", 1, 'x'},
        // pi before a letter is a product, as the check reads it.
        {"pi r^2 = 10", "(PI*(X)^2)-(10)", 1, 'r'},
        {"2 pi r = 10", "(2PI*(X))-(10)", 1, 'r'},
        {"pi r = e", "(PI*(X))-((E^1))", 1, 'r'},
        // So is pi before a lone e, written as the e^1 it is read as.
        {"pi e r = 1", "(PI*(E^1)(X))-(1)", 1, 'r'},
        {"x = 2 pi e", "((X))-(2PI*(E^1))", 1, 'x'},
        // Each letter goes in brackets, with a "*" before a word, a number or
        // a letter after it: a factor, as the check read it.
        {"r pi e = 1", "((X)*PI*(E^1))-(1)", 1, 'r'},
        {"r2 r = 8", "((X)*2(X))-(8)", 1, 'r'},
    };
    for (const auto& f : faelle) {
        const Gleichungslesung l = gleichungLesen(QString::fromUtf8(f.gleichung), lesarten::gleichungMitE);
        ASSERT_TRUE(l.gleichung) << f.gleichung;
        const Gleichungsterm g = gleichungAlsTerm(*l.gleichung);
        EXPECT_EQ(g.term, f.term) << f.gleichung;
        EXPECT_EQ(g.buchstaben, f.buchstaben) << f.gleichung;
        EXPECT_EQ(g.variable, QLatin1Char(f.variable)) << f.gleichung;
    }
}

class Form12Test : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        analyseZustandZuruecksetzen();
        termZustandZuruecksetzen();
        fenster = std::make_unique<Form12>();
    }
    void TearDown() override
    {
        fenster.reset();
        shellZustandZuruecksetzen();
        AlgebraTest::TearDown();
    }
    // Solves the equation with the range, step and decimals and gives the
    // listing's lines.
    QStringList loesen(const char* gleichung, const char* von = "-10", const char* bis = "10",
                       const char* schritt = "0,1", int stellen = 1)
    {
        fenster->text1()->setText(QString::fromUtf8(gleichung));
        fenster->text(3)->setText(QString::fromUtf8(von));
        fenster->text(4)->setText(QString::fromUtf8(bis));
        fenster->text(5)->setText(QString::fromUtf8(schritt));
        fenster->hBildlauf1()->setValue(stellen);
        fenster->command(3)->click();
        QStringList z = fenster->liste().split(QStringLiteral("\r\n"));
        if (z.last().isEmpty())
            z.removeLast();
        return z;
    }
    // A result line: "x = " and the value with its "=" under column e.
    static QString zeile(const char* text, int e)
    {
        QString z(44, QLatin1Char(' '));
        const QString t = QString::fromUtf8(text);
        z.replace(e - 3, t.size(), t);
        return z;
    }

    std::unique_ptr<Form12> fenster;
};

TEST_F(Form12Test, LoesungenMitDemBuchstabenDesNutzers)
{
    const struct {
        const char* gleichung;
        QStringList erwartet;
    } faelle[] = {
        {"x^2 = 4", {"      x^2 = 4", zeile("x = -2.0", 11), zeile("x = 2.0", 11)}},
        // The letter in lower case in the result lines only: the equation
        // line stays as typed.
        {"2A + 1 = 0", {"      2A + 1 = 0", zeile("a = -0.5", 14)}},
        {"exp(a) = 2", {"      exp(a) = 2", zeile("a =  0.7", 14)}},
        {"sinh(x) = 1", {"      sinh(x) = 1", zeile("x =  0.9", 15)}},
        {"2t^2 - 3 = t", {"      2t^2 - 3 = t", zeile("t = -1.0", 16), zeile("t = 1.5", 16)}},
        {"x^2 = -1", {"      x^2 = -1"}},
        // A term without "=" is set to 0; its zero stands under its start.
        {"2b - 1", {"      2b - 1", zeile("b =  0.5", 9)}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(loesen(f.gleichung), f.erwartet) << f.gleichung;
        // A solved equation leaves the box empty for the next one.
        EXPECT_TRUE(fenster->text1()->text().isEmpty()) << f.gleichung;
    }
    // pi before a lone e is a product, as pi before a letter is, and a
    // letter before pi, a number or a word is a factor, as the check reads
    // it (the language's pi is 3.14159): r = 1/(pi e), x = pi e, r = 1/pi,
    // r = 0.5 (before, "r pi = 1" and "r2 = 1" were accepted and no
    // solution was listed).
    EXPECT_EQ(loesen("pi e r = 1", "-10", "10", "0,1", 4),
              (QStringList{QStringLiteral("      pi e r = 1"),
                           zeile(qPrintable(QStringLiteral("r =  %1").arg(1 / (3.14159 * std::exp(1.0)), 0, 'f', 4)), 14)}));
    EXPECT_EQ(loesen("r pi e = 1", "-10", "10", "0,1", 4),
              (QStringList{QStringLiteral("      r pi e = 1"),
                           zeile(qPrintable(QStringLiteral("r =  %1").arg(1 / (3.14159 * std::exp(1.0)), 0, 'f', 4)), 14)}));
    EXPECT_EQ(loesen("r pi = 1", "-10", "10", "0,1", 4),
              (QStringList{QStringLiteral("      r pi = 1"),
                           zeile(qPrintable(QStringLiteral("r =  %1").arg(1 / 3.14159, 0, 'f', 4)), 12)}));
    EXPECT_EQ(loesen("r2 = 1", "-10", "10", "0,1", 4),
              (QStringList{QStringLiteral("      r2 = 1"), zeile("r =  0.5000", 10)}));
    EXPECT_EQ(loesen("x = pi e", "-10", "10", "0,1", 4),
              (QStringList{QStringLiteral("      x = pi e"),
                           zeile(qPrintable(QStringLiteral("x = %1").arg(3.14159 * std::exp(1.0), 0, 'f', 4)), 9)}));
    // Eight decimals from the scroll bar, shown beside it.
    EXPECT_EQ(loesen("x^2 = 2", "0", "10", "0,1", 8).value(1), zeile("x = 1.41421356", 11));
    EXPECT_EQ(fenster->bezeichnung3()->text(), QStringLiteral("8"));
}

TEST_F(Form12Test, AblehnungenUndSchrittgrenze)
{
    const QString mehrere = QString::fromUtf8("Die Gleichung enthält mehr als eine Variable.");
    EXPECT_EQ(loesen("a + b = 1"), QStringList{mehrere});
    EXPECT_EQ(fenster->text1()->text(), QStringLiteral("a + b = 1"));

    // A step of 0 or below is refused naming its box, at once, and so is a
    // number beyond the range: the bare equation line read as "no solution".
    const QString schrittweite = schrittweiteText(QStringLiteral("Step"), true);
    const struct {
        const char *von, *bis, *schritt;
        QString meldung;
    } abgelehnt[] = {{"-10", "10", "0", schrittweite},
                     {"-10", "10", "-0,1", schrittweite},
                     {"1e999", "10", "0,1", zahlZuGrossText(QStringLiteral("Xmin"))},
                     {"-10", "1E999", "0,1", zahlZuGrossText(QStringLiteral("Xmax"))},
                     {"-10", "10", "-1e999", zahlZuGrossText(QStringLiteral("Step"))}};
    for (const auto& f : abgelehnt) {
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_EQ(loesen("x^2 = 4", f.von, f.bis, f.schritt), QStringList{f.meldung}) << f.von << f.bis << f.schritt;
        EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
    }
    // Two million steps are not scanned.
    EXPECT_EQ(loesen("x^2 = 4", "-10", "10", "0,00001"),
              QStringList{zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step"))});
    EXPECT_EQ(fenster->text1()->text(), QStringLiteral("x^2 = 4"));

    // An equation the evaluator cannot read says so.
    const QStringList z = loesen("x+*2 = 1");
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z[0].contains(QStringLiteral("x+*2 = 1"))) << z[0].toStdString();
    EXPECT_TRUE(z[0].contains(QStringLiteral("kann nicht ausgewertet werden"))) << z[0].toStdString();

    // No letter: the term is a constant and nothing is listed.
    EXPECT_EQ(loesen("3 = 3"), QStringList{QStringLiteral("      3 = 3")});
}

// An empty box (or one of blanks) is named as missing, in the language of
// the interface, and nothing is solved; the equation typed then is solved.
TEST_F(Form12Test, FehlendeGleichungWirdGenannt)
{
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const QString fehlt = englischeOberflaeche() ? QStringLiteral("The equation is missing.")
                                                     : QStringLiteral("Die Gleichung fehlt.");
        for (const char* leer : {"", "   "}) {
            SCOPED_TRACE(std::string(sprache) + " \"" + leer + "\"");
            EXPECT_EQ(loesen(leer), QStringList{fehlt});
        }
    }
    EXPECT_EQ(loesen("x = 1"), (QStringList{QStringLiteral("      x = 1"), zeile("x = 1.0", 9)}));
}

// A word the check does not know is named with the word meant, and the
// window reads that word: its letters are no variables. So it is for every
// word the check can suggest, the names of other notations' words and the
// words of the language.
TEST_F(Form12Test, VorgeschlageneWoerterWerdenGelesen)
{
    const QString mehrere = QString::fromUtf8("Die Gleichung enthält mehr als eine Variable.");
    const QStringList atan = loesen("atan(x) = 1");
    ASSERT_EQ(atan.size(), 1);
    EXPECT_TRUE(atan[0].endsWith(QString::fromUtf8("Meinten Sie \u201Earctan\u201C?"))) << atan[0].toStdString();
    const struct {
        const char* gleichung;
        const char* loesung;
    } faelle[] = {
        {"arctan(x) = 1", "x = 1.6"},
        {"arcsin(x) = 0,5", "x =  0.5"},
        {"arccos(t) = 1", "t =  0.5"},
        {"cot(x) = 1", "x =  0.8"},
        {"arccot(x) = 1", "x =  0.6"},
        {"sgn(x) = x/2", "x = 2.0"},
        {"ln(x)/ln(10) = 2", "x = 100.0"},
    };
    for (const auto& f : faelle) {
        const QStringList z = loesen(f.gleichung, "-10", "200");
        EXPECT_TRUE(z.join(u'|').contains(QString::fromUtf8(f.loesung))) << f.gleichung << ": "
                                                                         << z.join(u'|').toStdString();
    }

    QStringList vorschlaege;
    for (const Anderername& n : andereNamen())
        for (std::string_view g : {n.gemeint, n.oder})
            if (!g.empty())
                vorschlaege << QString::fromLatin1(g.data(), qsizetype(g.size()));
    for (const Termwort& w : termwoerter())
        if (w.gilt(false) && w.wort.size() > 1)
            vorschlaege << QString::fromLatin1(w.wort.data(), qsizetype(w.wort.size())).toLower();
    for (const QString& v : vorschlaege) {
        const QString gleichung = v.contains(QStringLiteral("(x)")) ? v + QStringLiteral(" = 2")
                                  : v == QLatin1String("mod")    ? QStringLiteral("x mod 3 = 1")
                                                                 : v + QStringLiteral("(x) = 0,5");
        const QStringList z = loesen(gleichung.toUtf8().constData());
        ASSERT_FALSE(z.isEmpty()) << gleichung.toStdString();
        EXPECT_NE(z[0], mehrere) << gleichung.toStdString();
        EXPECT_FALSE(z[0].contains(QStringLiteral("unbekannt"))) << z[0].toStdString();
    }
}

TEST_F(Form12Test, MalzeichenWirdPunktUndDasMinusLeert)
{
    fenster->show();
    fenster->text1()->setFocus();
    QTest::keyClicks(fenster->text1(), QStringLiteral("2*x=1"));
    EXPECT_EQ(fenster->text1()->text(), QString::fromUtf8("2·x=1"));
    fenster->command(3)->click();
    EXPECT_EQ(fenster->liste(), QString::fromUtf8("      2·x=1\r\n") + zeile("x =  0.5", 10) + QStringLiteral("\r\n"));
    EXPECT_EQ(fenster->text2()->toPlainText(), QString::fromUtf8("      2·x=1\n") + zeile("x =  0.5", 10) + "\n");
    fenster->command(2)->click();
    EXPECT_TRUE(fenster->text2()->toPlainText().isEmpty());
}

TEST_F(Form12Test, BreiteFestHoeheMitUntergrenze)
{
    const int rahmenHoehe = 405;
    fenster->show();
    fenster->resize(fenster->width(), twipsZuPixel(8000 - rahmenHoehe));
    const int h = pixelZuTwips(fenster->height()) + rahmenHoehe;
    EXPECT_NEAR(pixelZuTwips(fenster->text2()->height()), h - 2685, 15);
    EXPECT_NEAR(pixelZuTwips(fenster->command(2)->y()), h - 750, 15);
    const int breite = fenster->width();
    fenster->resize(breite + 200, twipsZuPixel(3000));
    EXPECT_EQ(fenster->width(), breite);
    EXPECT_NEAR(pixelZuTwips(fenster->height()) + rahmenHoehe, Form12::kMinHoehe, 15);
    EXPECT_NEAR(pixelZuTwips(fenster->width()) + 120, Form12::kBreite, 15);
}

TEST_F(Form12Test, EnglischeBeschriftungUndTipps)
{
    shellZustand().tooltipsAn = -1;
    fenster = std::make_unique<Form12>();
    EXPECT_EQ(fenster->command(3)->toolTip(), QString::fromUtf8("löst die Gleichung"));
    EXPECT_EQ(fenster->command(4)->toolTip(), QString::fromUtf8("druckt unteres Textfeld"));
    kxtest::spracheSetzen(QStringLiteral("english"));
    fenster = std::make_unique<Form12>();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Arbitrary Equations"));
    EXPECT_EQ(fenster->command(1)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(fenster->command(3)->text(), QStringLiteral("&Solve"));
    EXPECT_EQ(fenster->command(4)->text(), QStringLiteral("&Print"));
    EXPECT_EQ(fenster->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("Setup"));
    EXPECT_EQ(fenster->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Equation:"));
    EXPECT_EQ(fenster->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Result:"));
    EXPECT_EQ(fenster->findChild<QLabel*>(QStringLiteral("Bezeichnung2"))->text(), QStringLiteral("Signs:"));
    EXPECT_EQ(fenster->command(1)->toolTip(), QStringLiteral("Close the window"));
    EXPECT_EQ(fenster->command(2)->toolTip(), QStringLiteral("Delete the text"));
    EXPECT_EQ(fenster->command(4)->toolTip(), QStringLiteral("Print the equation"));

    // Tool tips switched off are cleared when the window becomes active.
    shellZustand().tooltipsAn = 0;
    fenster->show();
    fenster->activateWindow();
    QTRY_COMPARE(shellZustand().hilfeThema, QStringLiteral("GLbeliebig"));
    EXPECT_TRUE(fenster->command(3)->toolTip().isEmpty());
}

TEST_F(Form12Test, KubikRechnetNichtsUndSchliesst)
{
    auto& reg = Fensterregister::instanz();
    reg.zuruecksetzen();
    Fenstereintrag e;
    e.name = QStringLiteral("kubik");
    e.fabrik = [] { return new kubik; };
    reg.eintragen(e);
    auto* k = qobject_cast<kubik*>(reg.zeigen(QStringLiteral("kubik")));
    ASSERT_TRUE(k);
    for (int i = 0; i < 4; ++i)
        k->text1(i)->setText(QStringLiteral("1"));
    k->command(1)->click();
    EXPECT_TRUE(k->webBrowser1()->toPlainText().isEmpty());
    EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QString::fromUtf8("x³ +"));
    k->command(2)->click();
    QTRY_VERIFY(!reg.offen(QStringLiteral("kubik")));
    reg.zuruecksetzen();
}

} // namespace
