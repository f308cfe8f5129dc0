// The polynomial division: reading the polynomials, the columns of a whole
// division, step mode, and the check through termix, also while the algebra
// window waits for termix.
#include "algebra/AlgebraZustand.h"
#include "algebra/Polynomdivision.h"
#include "algebra/form51.h"
#include "algebra/polydiv.h"
#include "exchange/Austauschprotokoll.h"
#include "testhilfe.h"
#include "zahlpruefung.h"
#include "zahlfeldtabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <variant>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kx;
using kxtest::warteBis;

namespace {

Polynomkoeffizienten koeffizienten(std::initializer_list<double> vonNullAn)
{
    Polynomkoeffizienten k{};
    size_t i = 0;
    for (double c : vonNullAn)
        k[i++] = c;
    return k;
}

Polynomkoeffizienten gelesen(const char* text)
{
    const std::variant<GelesenesPolynom, QString> p = polynomLesen(QStringLiteral("Dividend"), QString::fromUtf8(text));
    if (const QString* fehler = std::get_if<QString>(&p)) {
        ADD_FAILURE() << text << ": " << fehler->toStdString();
        return {};
    }
    return std::get<GelesenesPolynom>(p).werte();
}

TEST(PolynomLesen, TermeInJederReihenfolge)
{
    const struct {
        const char* text;
        Polynomkoeffizienten k;
    } faelle[] = {
        {"3x^2-2x+1", koeffizienten({1, -2, 3})},
        {"3+x^2", koeffizienten({3, 0, 1})},
        {"x^2+3", koeffizienten({3, 0, 1})},
        {"-2x + 5x^3 - x^3 + x^0", koeffizienten({1, -2, 0, 4})},
        {"X-1", koeffizienten({-1, 1})},
        {"2,5X^1-X", koeffizienten({0, 1.5})},
        {"-x^19+x^12+.5", [] {
             Polynomkoeffizienten k = koeffizienten({0.5});
             k[19] = -1;
             k[12] = 1;
             return k;
         }()},
        {"2*x^2", koeffizienten({0, 0, 2})},
        {"", koeffizienten({})},
        // Superscript two and three are powers, as in the check sent to the
        // algebra program (x²-1 had been read as x-1).
        {"x\u00B2-1", koeffizienten({-1, 0, 1})},
        {"2x\u00B3+x\u00B2-x", koeffizienten({0, -1, 1, 2})},
        // A coefficient is read whole: a fraction is its value, bare or in
        // brackets as the check writes it (1/2x^2 had been read as 1x^2).
        {"1/2x^2+1/3x-1", koeffizienten({-1, 1.0 / 3, 0.5})},
        {"x-1/2", koeffizienten({-0.5, 1})},
        {"(1/3)x^2-(2/5)x+(-7)", koeffizienten({-7, -2.0 / 5, 1.0 / 3})},
        {"3/4", koeffizienten({0.75})},
        {"0,5x^2+1,5x-2", koeffizienten({-2, 1.5, 0.5})},
        // A blank parts thousands only.
        {"1 000x^2", koeffizienten({0, 0, 1000})},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gelesen(f.text), f.k) << f.text;
}

// What does not follow the rule is refused, naming the box and what does not
// read, with the input rule; nothing is divided. A text without a number is
// no 0, and a term is never read by its leading digits.
TEST(PolynomLesen, WasNichtLiestWirdBenannt)
{
    const struct {
        const char* text;
        const char* genannt; // what the refusal quotes
    } faelle[] = {
        {"abc", "abc"},
        {"x^2 - 2 1/4", "2 1/4"},
        {"2x3", "2x3"},
        {"(x-1)", "(x-1)"},
        {"x^20", "x^20"},
        {"3x^2+x^25", "+x^25"},
        {"x^0020", "x^0020"},
        {"x^2-1/0", "-1/0"},
        {"2x*x", "2x*x"},
        {"x^-1", "x^-1"},
        {"1/2/3x", "1/2/3x"},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + f.text);
            const std::variant<GelesenesPolynom, QString> p =
                polynomLesen(QStringLiteral("Divisor"), QString::fromUtf8(f.text));
            const QString* fehler = std::get_if<QString>(&p);
            ASSERT_TRUE(fehler);
            EXPECT_TRUE(fehler->startsWith(QStringLiteral(" Divisor"))) << fehler->toStdString();
            EXPECT_TRUE(fehler->contains(QString::fromUtf8(f.genannt))) << fehler->toStdString();
            EXPECT_TRUE(fehler->endsWith(QStringLiteral("\r\n") + QString::fromUtf8(kPolynomEingaberegel)
                                         + QStringLiteral("\r\n")))
                << fehler->toStdString();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    // A coefficient beyond a double's range.
    EXPECT_TRUE(std::holds_alternative<QString>(polynomLesen(
        QStringLiteral("Divisor"), QStringLiteral("1") + QString(400, QLatin1Char('0')) + QStringLiteral("x+1"))));
}

TEST(Polynomdivision, Zahlformen)
{
    kxtest::LocaleWahl locale{kxtest::deutsch()};
    EXPECT_EQ(spaltenform(Rechenwert::eingabe(3), 2), QStringLiteral("+   3,0x^2"));
    EXPECT_EQ(spaltenform(Rechenwert::eingabe(-0.125), 0), QStringLiteral("- 0,125x^0"));
    // A coefficient wider than its six places in fewer digits, never cut to
    // its last six (123456,5 read "3456,5").
    for (double c : {123456.5, -1234567.0, 98765432.25, 1e300, 0.000123456}) {
        const QString t = spaltenform(Rechenwert::eingabe(c), 1);
        EXPECT_EQ(t.size(), 10) << t.toStdString();
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(t.mid(1, 6), std::fabs(c))) << t.toStdString();
    }
    EXPECT_EQ(spaltenzeile(QStringLiteral("+   1,0x^1-   1,0x^0")), QStringLiteral("    1,0x^1-   1,0"));
    EXPECT_EQ(quotientenform(Rechenwert::eingabe(-2.5), 3), QStringLiteral("-2,5x^3 "));
    EXPECT_EQ(restform(Rechenwert::exakt(-0.0)), QStringLiteral("+0,0"));
    EXPECT_EQ(restform(Rechenwert::eingabe(-1.25)), QStringLiteral("-1,25"));
}

class Polydiv : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        algebraZustandZuruecksetzen();
        Austauschprotokoll::instanz().zuruecksetzen();
    }
    void TearDown() override
    {
        delete fenster;
        delete algebra;
        Austauschprotokoll::instanz().zuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    polydiv* oeffnen()
    {
        fenster = new polydiv;
        fenster->show();
        return fenster;
    }
    void dividieren(const char* dividend, const char* divisor)
    {
        fenster->text6()->setText(QString::fromUtf8(dividend));
        fenster->text4()->setText(QString::fromUtf8(divisor));
        fenster->command(7)->click();
    }
    // The dash lines, one per step shown.
    int strichzeilen() const
    {
        int n = 0;
        for (const QString& z : fenster->text5Inhalt().split(QStringLiteral("\r\n")))
            n += z.trimmed().startsWith(QStringLiteral("---")) ? 1 : 0;
        return n;
    }
    QString ersteZeile() const { return fenster->text5Inhalt().section(QStringLiteral("\r\n"), 0, 0); }
    bool probeFertig()
    {
        return warteBis([] { return !Austauschprotokoll::instanz().wartet(QStringLiteral("polydiv")); });
    }
    void echtesTermix() { ASSERT_TRUE(QFile::link(QStringLiteral(KX_TERMIX), bin.filePath("termix"))); }
    QByteArray datei(const QString& name) const { return kxtest::dateiBytes(ordner.datei(name)); }

    kxtest::LocaleWahl locale{kxtest::deutsch()};
    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad{bin.path()};
    QString altesVerzeichnis_;
    polydiv* fenster = nullptr;
    form51* algebra = nullptr;
};

TEST_F(Polydiv, SpaltenDerGanzenDivision)
{
    oeffnen();
    dividieren("3x^2-2x+1", "x-1");
    EXPECT_EQ(fenster->text5Inhalt(),
              QStringLiteral("(    3,0x^2-   2,0x^1+   1,0x^0) : (x-1) = 3,0x^1 +1,0 \r\n"
                             "     3,0x^2-   3,0x^1\r\n"
                             " ----------------------\r\n"
                             "     0,0x^2+   1,0x^1\r\n"
                             "               1,0x^1-   1,0\r\n"
                             "           -------------------\r\n"
                             "               0,0x^1+   2,0\r\n"
                             "\r\n"
                             "Rest:   0,0x+2,0\r\n"
                             "\r\n"));
    EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("polydiv")));

    // A divisor of degree 0 halves every coefficient and leaves the
    // remainder 0; equal degrees show the constant quotient on a line of its own.
    dividieren("4x+2", "2");
    EXPECT_TRUE(ersteZeile().endsWith(QStringLiteral(" = 2,0x^1 +1,0 "))) << ersteZeile().toStdString();
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral("\r\nRest:   0,0\r\n\r\n")));
    dividieren("2x^2+1", "x^2-1");
    EXPECT_TRUE(ersteZeile().endsWith(QStringLiteral(" = 2,0 ")));
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral("\r\n 2,0\r\n\r\nRest:   0,0x+3,0\r\n\r\n")))
        << fenster->text5Inhalt().toStdString();
}

// (x² - a²) : (x - a) leaves the remainder 0 also where a² has no exact
// double (0,49 = 0,7²): the remainder is shown as the division makes it,
// not as its rounding leftover, in its line and in the last column.
TEST_F(Polydiv, RestNullMitDezimalen)
{
    oeffnen();
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    kxtest::unterJederEinstellung([this] {
        const QString punkt = QLocale().decimalPoint();
        auto landesform = [&punkt](QString t) { return t.replace(QLatin1Char(','), punkt); };
        for (int k = 1; k <= 9; ++k) {
            const QString a = landesform(QStringLiteral("0,%1").arg(k));
            const QString quadrat = landesform(QStringLiteral("0,") + QString::number(k * k).rightJustified(2, QLatin1Char('0')));
            SCOPED_TRACE(a.toStdString());
            dividieren(("x^2 - " + quadrat).toUtf8().constData(), ("x - " + a).toUtf8().constData());
            EXPECT_TRUE(ersteZeile().endsWith(landesform(QStringLiteral(" = 1,0x^1 +")) + a + QStringLiteral(" ")))
                << ersteZeile().toStdString();
            EXPECT_TRUE(fenster->text5Inhalt().endsWith(
                landesform(QStringLiteral("   0,0x^1+   0,0\r\n\r\nRest:   0,0x+0,0\r\n\r\n"))))
                << fenster->text5Inhalt().toStdString();
        }
    });
}

// Fractions are divided as typed: (1/2 x^2 + 1/3 x - 1) : (x - 1/2) is
// 1/2 x + 7/12 (1/3 + 1/2 * 1/2), remainder -1 + 1/2 * 7/12 = -17/24; the
// columns show 1/3 as 0,333, 7/12 as 0,583 and -17/24 as -0,708, under the
// head of the divisor as typed (not x^2 + x - 1 divided by x - 1).
TEST_F(Polydiv, BruecheWerdenGanzGelesen)
{
    oeffnen();
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        dividieren("1/2x^2+1/3x-1", "x-1/2");
        EXPECT_EQ(ersteZeile(), QStringLiteral("(    0,5x^2+ 0,333x^1-   1,0x^0) : (x-1/2) = 0,5x^1 +0,583 "));
        EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral("\r\nRest:   0,0x-0,708\r\n\r\n")))
            << fenster->text5Inhalt().toStdString();
        // A mixed number is refused as the input bar refuses it.
        dividieren("x^2 - 2 1/4", "x-1");
        EXPECT_TRUE(fenster->text5Inhalt().startsWith(QStringLiteral(" Dividend: ")))
            << fenster->text5Inhalt().toStdString();
        EXPECT_TRUE(fenster->text5Inhalt().contains(QString::fromUtf8("2 1/4")));
        EXPECT_FALSE(fenster->text5Inhalt().contains(QStringLiteral("Rest")));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

TEST_F(Polydiv, RandfaelleUndEingaberegel)
{
    oeffnen();
    dividieren("3x^2-2x+1", "");
    EXPECT_EQ(fenster->text5Inhalt(),
              QStringLiteral("(+   3,0x^2-   2,0x^1+   1,0x^0) : () = \r\n Funktion nicht definiert, Nenner=0\r\n"));

    dividieren("x^2", "x^3");
    EXPECT_EQ(fenster->text5Inhalt(), QStringLiteral("(    1,0x^2+   0,0x^1+   0,0x^0) : (x^3) = 0\r\n\r\n"
                                                     " Rest: +0,0x^3+1,0x^2+0,0x+0,0\r\n"));

    // Terms in any order: the same division as with descending powers.
    dividieren("x^2+3", "x+1");
    const QString absteigend = fenster->text5Inhalt();
    dividieren("3+x^2", "x+1");
    EXPECT_EQ(fenster->text5Inhalt(), absteigend);
    EXPECT_TRUE(absteigend.contains(QStringLiteral("Rest:   0,0x+4,0"))) << absteigend.toStdString();

    // The box that does not read is named with its text and the term, then
    // the rule.
    for (const auto& [dividend, divisor, satz] :
         {std::tuple{"x^20", "x", "Dividend \u201Ex^20\u201C: \u201Ex^20\u201C"},
          std::tuple{"x^2", "x^21-1", "Divisor \u201Ex^21-1\u201C: \u201Ex^21\u201C"}}) {
        dividieren(dividend, divisor);
        EXPECT_TRUE(fenster->text5Inhalt().startsWith(QStringLiteral(" ") + QString::fromUtf8(satz)))
            << fenster->text5Inhalt().toStdString();
        EXPECT_TRUE(fenster->text5Inhalt().endsWith(
            QStringLiteral("\r\n Eingabe: anx^n+....+ao (Eingabe ohne Klammer, n<20)\r\n")))
            << dividend << divisor;
        EXPECT_TRUE(fenster->command(7)->isEnabled());
    }

    fenster->command(1)->click();
    EXPECT_TRUE(fenster->text4()->text().isEmpty());
    EXPECT_TRUE(fenster->text6()->text().isEmpty());
}

TEST_F(Polydiv, UeberlaufBeendetDieDivision)
{
    // Dividing by 1E-20x+1 makes each quotient coefficient 1E20 times the
    // last; the 16th would lie beyond the range of a double.
    oeffnen();
    fenster->check2()->setChecked(true);
    for (const bool schrittweise : {false, true}) {
        fenster->check1()->setChecked(schrittweise);
        dividieren("x^19", "0.00000000000000000001x+1");
        while (fenster->wartetAufWeiter())
            fenster->command(2)->click();
        const QString text = fenster->text5Inhalt();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(" Zahlenbereich überschritten\r\n"))) << text.toStdString();
        for (const char* falsch : {"Inf", "NaN", "Rest:", "Probe:"})
            EXPECT_FALSE(text.contains(QLatin1String(falsch))) << falsch << schrittweise;
        EXPECT_EQ(strichzeilen(), 15) << schrittweise;
        EXPECT_TRUE(fenster->command(7)->isEnabled());
        EXPECT_FALSE(fenster->command(2)->isEnabled());
        EXPECT_FALSE(Austauschprotokoll::instanz().wartet(QStringLiteral("polydiv")));
    }
}

TEST_F(Polydiv, SchrittweiseMitWeiter)
{
    oeffnen();
    fenster->check1()->setChecked(true);
    // x^3 by x-1: three steps.
    dividieren("x^3", "x-1");
    for (int gedrueckt = 0; gedrueckt < 3; ++gedrueckt) {
        EXPECT_TRUE(fenster->wartetAufWeiter()) << gedrueckt;
        EXPECT_FALSE(fenster->command(7)->isEnabled());
        EXPECT_TRUE(fenster->command(2)->isEnabled());
        EXPECT_FALSE(fenster->text5Inhalt().contains(QStringLiteral("Rest:")));
        EXPECT_EQ(strichzeilen(), gedrueckt + 1);
        // A second start is refused while the run waits.
        const QString vorher = fenster->text5Inhalt();
        fenster->dividieren();
        EXPECT_EQ(fenster->text5Inhalt(), vorher);
        fenster->command(2)->click();
    }
    EXPECT_FALSE(fenster->wartetAufWeiter());
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral("Rest:   0,0x+1,0\r\n\r\n")));
    EXPECT_TRUE(ersteZeile().endsWith(QStringLiteral(" = 1,0x^2 +1,0x^1 +1,0 "))) << ersteZeile().toStdString();
    EXPECT_TRUE(fenster->command(7)->isEnabled());
    EXPECT_FALSE(fenster->command(2)->isEnabled());

    // Closing the window while it waits ends the run: nothing more is written.
    dividieren("x^3", "x-1");
    ASSERT_TRUE(fenster->wartetAufWeiter());
    const QString beimSchliessen = fenster->text5Inhalt();
    fenster->close();
    EXPECT_FALSE(fenster->wartetAufWeiter());
    fenster->weiter();
    EXPECT_EQ(fenster->text5Inhalt(), beimSchliessen);
    EXPECT_TRUE(fenster->command(7)->isEnabled());
}

TEST_F(Polydiv, ProbeMitDemEchtenTermix)
{
    echtesTermix();
    oeffnen();
    fenster->check2()->setChecked(true);
    dividieren("3x^2-2x+1", "x-1");
    EXPECT_EQ(austauschZustand().austauschStatus, 4);
    EXPECT_EQ(fenster->cursor().shape(), Qt::WaitCursor);
    ASSERT_TRUE(probeFertig());
    EXPECT_EQ(datei("variable.txt"), "(x-1)(3.0x^1+1.0)+(0.0x+2.0)\r\n");
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral("Rest:   0,0x+2,0\r\n\r\n\r\nProbe:\r\n\r\n"
                                                               "(x-1)(3,0x^1 +1,0 )+( 0,0x+2,0) \r\n"
                                                               " = 3x^2-2x+1\r\n")))
        << fenster->text5Inhalt().toStdString();
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);

    // A capital X in the divisor goes to termix as x.
    dividieren("x^2-1", "X-1");
    ASSERT_TRUE(probeFertig());
    EXPECT_TRUE(datei("variable.txt").startsWith("(x-1)(")) << datei("variable.txt").constData();
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral(" = x^2-1\r\n"))) << fenster->text5Inhalt().toStdString();
}

// The check is built from the exact quotient and remainder, so that it gives
// the dividend back, as a pupil multiplies it out: 1/3 is no 0.333.
TEST_F(Polydiv, ProbeGibtDenDividendenZurueck)
{
    echtesTermix();
    oeffnen();
    fenster->check2()->setChecked(true);
    const struct {
        const char* dividend;
        const char* divisor;
        const char* probe;   // as the window shows it
        const char* ergebnis;
    } faelle[] = {
        {"x^2+1", "3x", "(3x)((1/3)x^1 +0,0 )+( 0,0x+1,0)", "x^2+1"},
        {"x^2+1", "3x+1", "(3x+1)((1/3)x^1 -(1/9) )+( 0,0x+(10/9))", "x^2+1"},
        {"2x^3-x+5", "7x^2+3", "(7x^2+3)((2/7)x^1 +0,0 )+(-(13/7)x+5,0)", "2x^3-x+5"},
        {"0,1x^2+1", "0,3x", "(0,3x)((1/3)x^1 +0,0 )+( 0,0x+1,0)", "1/10x^2+1"},
        // Coefficients with at most three decimals keep their form.
        {"x^2-1", "2x", "(2x)(0,5x^1 +0,0 )+( 0,0x-1,0)", "x^2-1"},
        // Fractions typed are read whole: (1/2 x^2 + 1/3 x - 1) : (x - 1/2)
        // is x/2 (1/2 : 1) and 1/3 + 1/2 * 1/2 = 7/12, remainder
        // -1 + 1/2 * 7/12 = -17/24; termix multiplies it back to the dividend.
        {"1/2x^2+1/3x-1", "x-1/2", "(x-1/2)(0,5x^1 +(7/12) )+( 0,0x-(17/24))", "1/2x^2+1/3x-1"},
        {"(1/3)x^2", "3x", "(3x)((1/9)x^1 +0,0 )+( 0,0x+0,0)", "1/3x^2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dividend + std::string(" : ") + f.divisor);
        dividieren(f.dividend, f.divisor);
        ASSERT_TRUE(probeFertig());
        const QString text = fenster->text5Inhalt();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nProbe:\r\n\r\n") + QString::fromUtf8(f.probe)
                                  + QStringLiteral(" \r\n = ") + QString::fromUtf8(f.ergebnis) + QStringLiteral("\r\n")))
            << text.toStdString();
    }
}

// termix is busy with the algebra window's task when the check is sent: the
// check waits for it, and each window gets its own answer.
TEST_F(Polydiv, ProbeWartetAufDasAlgebrafenster)
{
    ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath("termix"), R"(#!/bin/sh
n=$(cat laeufe 2>/dev/null || echo 0); n=$((n+1)); echo $n > laeufe
cp variable.txt variable$n.gesehen
sleep 0.3
printf 'Antwort %s\r\n' $n > losunga.txt
)"));
    algebra = new form51;
    algebra->show();
    algebra->text3()->setPlainText(QStringLiteral("x+x"));
    algebra->command(1)->click();
    ASSERT_TRUE(Austauschprotokoll::instanz().wartet(QStringLiteral("form51")));

    oeffnen();
    fenster->check2()->setChecked(true);
    dividieren("x^2", "x");
    ASSERT_TRUE(probeFertig());
    ASSERT_TRUE(warteBis([] { return !Austauschprotokoll::instanz().wartet(QStringLiteral("form51")); }));
    EXPECT_EQ(datei("variable1.gesehen"), "x+x\r\n");
    EXPECT_EQ(datei("variable2.gesehen"), "(x)(1.0x^1+0.0)+(0.0x+0.0)\r\n");
    EXPECT_EQ(algebra->text2Inhalt(), QStringLiteral(" x+x = Antwort 1\r\n"));
    EXPECT_TRUE(fenster->text5Inhalt().endsWith(QStringLiteral(" = Antwort 2\r\n")))
        << fenster->text5Inhalt().toStdString();
}

// Where the exact quotient or remainder needs fractions beyond 64 bits, the
// check says that it cannot be made exactly and sends nothing: the rounded
// quotient would check to another dividend. Just inside the range the
// check still gives the dividend back.
TEST_F(Polydiv, ProbeJenseitsDerExaktenBrueche)
{
    echtesTermix();
    oeffnen();
    fenster->check2()->setChecked(true);
    const struct {
        const char* dividend;
        const char* divisor;
        const char* ergebnis;  // termix's answer; nullptr: no exact check
    } faelle[] = {
        // 13^19 in the denominators of the quotient.
        {"x^19+1", "13x-7", nullptr},
        {"2x^19-x", "17x+1", nullptr},
        // A coefficient that no 64-bit fraction holds.
        {"123456789012345678901x^2+1", "x+1", nullptr},
        {"x^2+1", "0,00000000000000000001x+1", nullptr},
        {"x^12+1", "13x-7", "x^12+1"},
        {"x^18-x+2", "0,3x^2+7", "x^18-x+2"},
        {"x^19+1", "2x-7", "x^19+1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dividend + std::string(" : ") + f.divisor);
        QFile::remove(ordner.datei(QStringLiteral("variable.txt")));
        dividieren(f.dividend, f.divisor);
        ASSERT_TRUE(probeFertig());
        const QString text = fenster->text5Inhalt();
        ASSERT_TRUE(text.contains(QStringLiteral("\r\nRest:  "))) << text.toStdString();
        if (f.ergebnis) {
            EXPECT_TRUE(text.endsWith(QStringLiteral(" \r\n = ") + QString::fromUtf8(f.ergebnis) + QStringLiteral("\r\n")))
                << text.toStdString();
            continue;
        }
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nProbe:\r\n\r\n ") + QString::fromUtf8(kProbeNichtExakt)
                                  + QStringLiteral("\r\n")))
            << text.toStdString();
        EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("variable.txt"))));
        EXPECT_EQ(austauschZustand().austauschStatus, 0);
        EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(fenster->command(7)->isEnabled());
    }
}

// A termix that cannot be started ends the wait with the exchange's message.
TEST_F(Polydiv, ProbeOhneTermix)
{
    oeffnen();
    fenster->check2()->setChecked(true);
    dividieren("x^2", "x");
    ASSERT_TRUE(probeFertig());
    EXPECT_TRUE(fenster->text5Inhalt().contains(QStringLiteral("termix"))) << fenster->text5Inhalt().toStdString();
    EXPECT_EQ(austauschZustand().austauschStatus, 0);
    EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
