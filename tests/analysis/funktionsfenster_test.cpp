// The windows for linear, quadratic, polynomial and rational functions: the
// terms they write into the input bar, their results, and what they hand on.
#include "shell/Fensterhilfen.h"
#include "analyse_testhilfe.h"
#include "dezimalerwartung.h"
#include "zahlpruefung.h"
#include "zahlfeldtabelle.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Form1.h"
#include "analysis/Form36.h"
#include "analysis/Form45.h"
#include "analysis/Form52.h"
#include "analysis/Polynomnullstellen.h"
#include "analysis/Suchlisten.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Oberflaechensprache.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "common/Zufall.h"
#include "term/TermAuswerten.h"
#include "sheets/BlattZustand.h"
#include "termui/Eingabeleiste.h"

#include <cstring>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

using namespace kx;
using namespace kxtest;

namespace {

class FunktionsfensterTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        setzeZufallsquelle([this] {
            zustand_ = (zustand_ * 1103515245u + 12345u) & 0x7fffffffu;
            return double(zustand_) / 2147483648.0;
        });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            boxmeldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        setzeZufallsquelle({});
        AnalyseTest::TearDown();
    }

    template <class T> T* oeffnen(const char* name)
    {
        return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    template <class T> T* offen(const char* name)
    {
        return Fensterregister::instanz().offenAls<T>(QString::fromLatin1(name));
    }

    LocaleWahl locale_{deutsch()};
    // The texts of the message boxes shown.
    std::vector<QString> boxmeldungen;

private:
    unsigned zustand_ = 11;
};

QString listenText(QPlainTextEdit* t)
{
    return t->toPlainText();
}

// The factors of a text over Z sorted: each x and each parenthesis; a text
// without factors as it is.
QStringList faktorenUeberZ(const QString& t)
{
    QStringList f;
    for (qsizetype i = 0; i < t.size();) {
        const qsizetype ende = t[i] == QLatin1Char('(') ? t.indexOf(QLatin1Char(')'), i) : i;
        if (ende < 0 || (t[i] != QLatin1Char('x') && t[i] != QLatin1Char('(')))
            return {t};
        f << t.mid(i, ende - i + 1);
        i = ende + 1;
    }
    f.sort();
    return f;
}

// ---- linear ----

TEST_F(FunktionsfensterTest, LinearTermUndNullstelle)
{
    struct Fall {
        const char* m;
        const char* n;
        QString term;
        const char* nullstelle;
    } faelle[] = {
        {"2", "-3", " y = 2x -3", " xo = 1,5"},
        {"3", "1", " y = 3x + 1", " xo = -0,333"},
        // Each box is written as the value it reads.
        {"1/3", "1", " y = 0.3333333333333333x + 1", " xo = -3,0"},
        {"0/5", "1", " y = 0x + 1", " Keine NS"},
        {"0", "2", " y = 0x + 2", "keine Nullstelle"},
        {"", "4", " y = 0x + 4", "keine Nullstelle"},
        {"2", "0", " y = 2x + 0", " xo = 0"},
        {"2", "", " y = 2x ", " xo = 0"},
        {"2,5", "-5", " y = 2.5x -5", " xo = 2,0"},
        {"pi", "-3.14159", " y = 3.14159x -3.14159", " xo = 1,0"},
        {"e", "1", " y = 2.718281828459045x + 1", " xo = -0,368"},
        // n typed before m: its sign is written once, from what n reads.
        {"2", "-0,5", " y = 2x -0.5", " xo = 0,25"},
        {"3", "-pi/2", " y = 3x -1.570795", " xo = 0,524"},
        {"-1", "+2", " y = -1x + 2", " xo = 2,0"},
        // A zero beyond the range of numbers, and a small one, which keeps
        // its digits. (The bar then holds the two values as decimals, 300
        // places long.)
        {"1E-300", "1E300", QString(), " xo = nicht definiert"},
        {"1", "0,0001", " y = 1x + 0.0001", " xo = -0,0001"},
    };
    Form1* f = oeffnen<Form1>("Form1");
    ASSERT_NE(f, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.m) + " / " + fall.n);
        f->text8()->setText(QString::fromUtf8(fall.n));
        f->text6()->setText(QString::fromUtf8(fall.m));
        if (!fall.term.isEmpty()) {
            EXPECT_EQ(eingabeText(), fall.term);
        }
        f->command(7)->click();
        Form24* box = offen<Form24>("Form24");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text1()->text(), QString::fromUtf8(fall.nullstelle));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("y=%1x + %2").arg(QString::fromUtf8(fall.m), QString::fromUtf8(fall.n)));
    }
    EXPECT_TRUE(boxmeldungen.empty());
    // A slope that is no number is named and shows no zero; the box of the
    // zero keeps what it showed.
    for (const char* m : {"3/0", "abc"}) {
        boxmeldungen.clear();
        f->text6()->setText(QString::fromUtf8(m));
        f->command(7)->click();
        EXPECT_EQ(boxmeldungen, std::vector<QString>{QString::fromUtf8("m: \u201E%1\u201C ist keine Zahl.").arg(QString::fromUtf8(m))});
        EXPECT_EQ(offen<Form24>("Form24")->text1()->text(), QStringLiteral(" xo = -0,0001"));
    }
    // Both boxes turn their comma into a point, whichever is typed last.
    f->text6()->setText(QStringLiteral("2,5"));
    f->text8()->setText(QStringLiteral("1,5"));
    EXPECT_EQ(eingabeText(), QStringLiteral(" y = 2.5x + 1.5"));
    f->text6()->setText(QStringLiteral("2"));
    EXPECT_EQ(eingabeText(), QStringLiteral(" y = 2x + 1.5"));
}

// Every button that takes the line reads both boxes when pressed: a box
// that does not read is named, in German and English, and nothing is drawn
// or listed from the line it left in the input bar; the line drawn is the
// one the boxes read.

// The zero -n/m of decimals as the one writer shows it: a small zero keeps its
// digits, a leftover of the division is none.
TEST_F(FunktionsfensterTest, LinearNullstelleMitDenZiffernIhresWerts)
{
    const struct {
        const char* m;
        const char* n;
    } faelle[] = {
        {"2", "-3"}, {"4", "1"}, {"1", "0,0001"}, {"1", "-0,00001"}, {"-3", "0,00003"}, {"0,3", "-0,09"}, {"0,7", "0,49"},
    };
    Form1* f = oeffnen<Form1>("Form1");
    ASSERT_NE(f, nullptr);
    kxtest::inJederEinstellung([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.m) + " / " + fall.n);
            f->text8()->setText(kxtest::getippt(fall.n));
            f->text6()->setText(kxtest::getippt(fall.m));
            f->command(7)->click();
            const kxtest::Dezimal x = kxtest::geteilt(kxtest::dez("0") - kxtest::dez(fall.n), kxtest::dez(fall.m));
            EXPECT_EQ(offen<Form24>("Form24")->text1()->text(), QStringLiteral(" xo = ") + kxtest::erwartetesErgebnis(x, 1, 3));
        }
    });
    EXPECT_TRUE(boxmeldungen.empty());
}
TEST_F(FunktionsfensterTest, LinearLiestBeideFelderBeimDruecken)
{
    Form1* f = oeffnen<Form1>("Form1");
    ASSERT_NE(f, nullptr);
    f->text8()->setText(QStringLiteral("-0,5"));
    f->text6()->setText(QStringLiteral("2"));
    f->command(2)->click();
    ASSERT_EQ(plotaufrufe().size(), 1u);
    EXPECT_EQ(plotaufrufe()[0].beschriftung, QStringLiteral("2x-0.5"));
    EXPECT_TRUE(boxmeldungen.empty());
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        for (const auto& [box, name, text] : {std::tuple{f->text6(), "m", "3x"}, std::tuple{f->text8(), "n", "pi x"}}) {
            SCOPED_TRACE(std::string(name) + (englisch ? " english" : " german"));
            f->text6()->setText(QStringLiteral("2"));
            f->text8()->setText(QStringLiteral("1"));
            box->setText(QString::fromUtf8(text));
            for (int knopf : {2, 3, 8, 7}) {
                plotaufrufe().clear();
                boxmeldungen.clear();
                f->command(knopf)->click();
                EXPECT_TRUE(plotaufrufe().empty()) << knopf;
                EXPECT_EQ(boxmeldungen, std::vector<QString>{keineZahlText(QString::fromUtf8(name),
                                                                           QString::fromUtf8(text), englisch)})
                    << knopf;
            }
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// ---- quadratic ----

TEST_F(FunktionsfensterTest, QuadratischNormalformNullstellenUndScheitel)
{
    struct Fall {
        const char* p;
        const char* q;
        const char* term;
        const char* nullstellen;
        const char* scheitel;
    } faelle[] = {
        {"-3", "2", " y = x\u00B2-3x+2", "x1 = 2,0\nx2 = 1,0", "(1,5 ; -0,25)"},
        {"2", "5", " y = x\u00B2+2x+5", "keine reellen NS", "(-1,0 ; 4,0)"},
        {"0", "1", " y = x\u00B2+1", "keine reellen NS", "(0,0 ; 1,0)"},
        {"-2", "1", " y = x\u00B2-2x+1", "x1 = 1,0\nx2 = 1,0", "(1,0 ; 0,0)"},
        {"2", "0", " y = x\u00B2+2x", "x1 = 0.000\nx2 = -2,0", "(-1,0 ; -1,0)"},
    };
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.p) + " / " + fall.q);
        f->text(6)->setText(QString::fromUtf8(fall.p));
        f->text(8)->setText(QString::fromUtf8(fall.q));
        EXPECT_EQ(eingabeText(), QString::fromUtf8(fall.term));
        f->command(5)->click();
        Form37* box = offen<Form37>("Form37");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->bezeichnung1()->text(), QString::fromUtf8(fall.term));
        EXPECT_EQ(listenText(box->text1()), QString::fromUtf8(fall.nullstellen));
        EXPECT_EQ(box->text2()->text(), QString::fromUtf8(fall.scheitel));
    }

    // p²/4 beyond the range of numbers: the zeros -1E-200 and -1E200 are
    // still found; the height of the vertex lies beyond the range.
    f->text(6)->setText(QStringLiteral("1e200"));
    f->text(8)->setText(QStringLiteral("1"));
    f->command(5)->click();
    Form37* box = offen<Form37>("Form37");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(listenText(box->text1()),
              QStringLiteral("x1 = 0.000\nx2 = -1") + QString(200, QLatin1Char('0')) + QStringLiteral(",0"));
    // The vertex box shows its 200-digit number shorter, and keeps it whole.
    EXPECT_EQ(box->text2()->text(), QString::fromUtf8("(-5E+199 ; Zahlenbereich überschritten)"));
    EXPECT_EQ(ergebnisLesen(box->text2()), QStringLiteral("(-5") + QString(199, QLatin1Char('0'))
                                               + QString::fromUtf8(",0 ; Zahlenbereich überschritten)"));
}

TEST_F(FunktionsfensterTest, QuadratischUmrechnungen)
{
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    // The vertex form written into the boxes never takes exponent form.
    f->text(6)->setText(QStringLiteral("0,2"));
    f->text(8)->setText(QStringLiteral("0,01"));
    f->command(8)->click();
    EXPECT_TRUE(f->frame(2)->isVisibleTo(f));
    EXPECT_FALSE(f->frame(1)->isVisibleTo(f));
    EXPECT_EQ(f->text(2)->text(), QStringLiteral(" .1"));
    EXPECT_EQ(f->text(1)->text(), QStringLiteral(" 0"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = (x+0.1)\u00B2+0"));

    // Vertex form d 0,5, e -1, then the normal form.
    f->text(2)->setText(QStringLiteral("0,5"));
    f->text(1)->setText(QStringLiteral("-1"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = (x+0.5)\u00B2-1"));
    f->command(7)->click();
    EXPECT_EQ(f->text(6)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f->text(8)->text(), QStringLiteral("-.75"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = x\u00B2+1x-0.75"));

    // Normal form p 2, q 1 to the general form: first with no a typed, then
    // with a 3 typed earlier.
    f->text(6)->setText(QStringLiteral("2"));
    f->text(8)->setText(QStringLiteral("1"));
    f->command(9)->click();
    EXPECT_EQ(f->text(3)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" 2"));
    EXPECT_EQ(f->text(5)->text(), QStringLiteral(" 1"));
    f->text(3)->setText(QStringLiteral("3"));
    f->command(7)->click();
    f->text(6)->setText(QStringLiteral("2"));
    f->text(8)->setText(QStringLiteral("1"));
    f->command(9)->click();
    EXPECT_EQ(f->text(3)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" 6"));
    EXPECT_EQ(f->text(5)->text(), QStringLiteral(" 3"));
}

TEST_F(FunktionsfensterTest, QuadratischAllgemeineForm)
{
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    f->command(9)->click();
    f->text(3)->setText(QStringLiteral("2"));
    f->text(4)->setText(QStringLiteral("-4"));
    f->text(5)->setText(QStringLiteral("0"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = 2x\u00B2-4x+0"));
    f->command(5)->click();
    Form37* box = offen<Form37>("Form37");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(listenText(box->text1()), QStringLiteral("x1 = 2,0\nx2 = 0.000"));
    EXPECT_EQ(box->text2()->text(), QStringLiteral("(1,0 ; -2,0)"));

    // Pressed again while the general form is the one edited: unchanged.
    for (int i = 0; i < 2; ++i) {
        f->command(9)->click();
        EXPECT_DOUBLE_EQ(zahlLesenPunkt(f->text(3)->text()), 2);
        EXPECT_DOUBLE_EQ(zahlLesenPunkt(f->text(4)->text()), -4);
        EXPECT_DOUBLE_EQ(zahlLesenPunkt(f->text(5)->text()), 0);
        EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = 2x\u00B2-4x+0"));
    }

    // a = 0 is no quadratic function.
    f->text(3)->setText(QStringLiteral("0"));
    f->command(5)->click();
    EXPECT_EQ(listenText(box->text1()), QStringLiteral("keine quadratische Funktion"));
}

// A decimal zaehler / 10^stellen as the pattern "####0.0###" writes it: at
// least one decimal, no trailing zeros, the decimal separator of the
// number settings.
QString quadratDezimaltext(long long zaehler, int stellen)
{
    const bool negativ = zaehler < 0;
    const unsigned long long b = negativ ? 0ull - (unsigned long long)zaehler : (unsigned long long)zaehler;
    unsigned long long teiler = 1;
    for (int i = 0; i < stellen; ++i)
        teiler *= 10;
    QString nachkomma = QString::number(b % teiler).rightJustified(stellen, QLatin1Char('0'));
    while (nachkomma.size() > 1 && nachkomma.endsWith(QLatin1Char('0')))
        nachkomma.chop(1);
    return (negativ ? QStringLiteral("-") : QString()) + QString::number(b / teiler) + QLocale().decimalPoint()
           + nachkomma;
}

// A text with a decimal comma in the separator of the number settings.
QString quadratLandesform(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(','), QLocale().decimalPoint());
}

// x² + px + q with q = p²/4 is (x + p/2)²: a double zero at -p/2 and the
// vertex on the x axis, also where p²/4 - q leaves a rounding leftover in
// doubles (1,4 and 0,49), in the normal form and in the general form with
// a = 2. p = 1, q = 0,26 has no real zeros (p²/4 - q = -0,01 is real).
TEST_F(FunktionsfensterTest, QuadratischDoppelteNullstelleMitDezimalen)
{
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    unterJederEinstellung([this, f] {
        const bool englisch = englischeOberflaeche();
        auto nullstellenUndScheitel = [this] {
            Form37* box = offen<Form37>("Form37");
            return box ? std::pair(listenText(box->text1()), box->text2()->text()) : std::pair(QString(), QString());
        };
        // p = k/10: q = k²/400, the zero -k/20.
        for (const int k : {2, 4, -8, 7, -7, 14, -14, 17, -17, 23, -23, 28, -28, 34, -34, 46, -46, 56, -56}) {
            const QString p = quadratDezimaltext(k, 1), q = quadratDezimaltext(25LL * k * k, 4);
            const QString null = quadratDezimaltext(-5LL * k, 2);
            const QString nullstellen = QStringLiteral("x1 = ") + null + QStringLiteral("\nx2 = ") + null;
            const QString scheitel = QStringLiteral("(") + null + (quadratLandesform(" ; 0,0)"));
            SCOPED_TRACE(("p " + p + " q " + q).toStdString());
            f->command(7)->click();
            f->text(6)->setText(p);
            f->text(8)->setText(q);
            f->command(5)->click();
            EXPECT_EQ(nullstellenUndScheitel(), std::pair(nullstellen, scheitel));
            // a = 2, b = 2p, c = 2q.
            f->command(9)->click();
            f->text(3)->setText(QStringLiteral("2"));
            f->text(4)->setText(quadratDezimaltext(2LL * k, 1));
            f->text(5)->setText(quadratDezimaltext(50LL * k * k, 4));
            f->command(5)->click();
            EXPECT_EQ(nullstellenUndScheitel(), std::pair(nullstellen, QStringLiteral("(") + null
                                                                         + (quadratLandesform(" ; 0,0)"))));
        }
        // a 0,5, b 0,1, c 0,005 is 0,5(x + 0,1)².
        f->command(9)->click();
        f->text(3)->setText(quadratLandesform("0,5"));
        f->text(4)->setText(quadratLandesform("0,1"));
        f->text(5)->setText(quadratLandesform("0,005"));
        f->command(5)->click();
        EXPECT_EQ(nullstellenUndScheitel(),
                  std::pair(quadratLandesform("x1 = -0,1\nx2 = -0,1"), quadratLandesform("(-0,1 ; 0,0)")));

        // The control: x² + x + 0,26 has its vertex 0,01 above the axis.
        f->command(7)->click();
        f->text(6)->setText(QStringLiteral("1"));
        f->text(8)->setText(quadratLandesform("0,26"));
        f->command(5)->click();
        EXPECT_EQ(nullstellenUndScheitel(),
                  std::pair(englisch ? QStringLiteral("no real zeros") : QStringLiteral("keine reellen NS"),
                            quadratLandesform("(-0,5 ; 0,01)")));
    });
}

// The shortest text that reads back to v, as the one term writer writes a
// value into a term.
std::string quadratTermzahltext(double v)
{
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
    return std::string(puffer, r.ptr);
}

// The forms converted into one another without typing keep the typed
// values: "Scheitelpunktform" or "Allgemeine Form", then "Normalform",
// heads the term with p and q as typed, to the last digit.
TEST_F(FunktionsfensterTest, QuadratischeFormenBehaltenDieGetipptenWerte)
{
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    const QString normalform = QString::fromStdString("x\u00B2+" + quadratTermzahltext(1.0 / 3) + "x"
                                                      + quadratTermzahltext(-2.0 / 7));
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    unterJederEinstellung([&] {
        for (const int ueber : {8, 9}) {
            SCOPED_TRACE(ueber == 8 ? "Scheitelpunktform" : "Allgemeine Form");
            f->command(7)->click();
            f->text(6)->setText(QStringLiteral("1/3"));
            f->text(8)->setText(QStringLiteral("-2/7"));
            f->command(ueber)->click();
            f->command(7)->click();
            EXPECT_EQ(eingabeText(), QStringLiteral(" y = ") + normalform);
            f->command(5)->click();
            Form37* box = offen<Form37>("Form37");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(ergebnisLesen(box->bezeichnung1()), QStringLiteral(" y = ") + normalform);
        }
    });
}

TEST_F(FunktionsfensterTest, QuadratischZeichnetAufMausdruck)
{
    Form36* f = oeffnen<Form36>("Form36");
    ASSERT_NE(f, nullptr);
    f->text(6)->setText(QStringLiteral("-3"));
    f->text(8)->setText(QStringLiteral("2"));
    mausKlick(f->command(2), Qt::LeftButton);
    mausKlick(f->command(3), Qt::LeftButton);
    mausKlick(f->command(4), Qt::LeftButton);
    ASSERT_EQ(plotaufrufe().size(), 3u);
    EXPECT_EQ(plotaufrufe()[0].art, "FX");
    EXPECT_EQ(plotaufrufe()[0].term, "X^2-3*X+2");
    EXPECT_EQ(plotaufrufe()[1].art, "FX1");
    EXPECT_EQ(plotaufrufe()[2].art, "FX2");
    EXPECT_EQ(plotaufrufe()[2].farbe.r, 70);
    mausKlick(f->command(2), Qt::RightButton);
    EXPECT_EQ(plotaufrufe().size(), 3u);
    EXPECT_EQ(farbpalettenZiel(), QStringLiteral("f(x)"));
}

// ---- polynomial ----

TEST_F(FunktionsfensterTest, PolynomTermUndLabels)
{
    Form45* f = oeffnen<Form45>("Form45");
    ASSERT_NE(f, nullptr);
    f->text(14)->setText(QStringLiteral("3"));
    f->text(4)->setText(QStringLiteral("1"));
    f->text(5)->setText(QStringLiteral("0"));
    f->text(6)->setText(QStringLiteral("-2"));
    f->text(7)->setText(QStringLiteral("1,5"));
    EXPECT_EQ(eingabeText(), QStringLiteral(" y = 1x^3+0x^2-2x^1+1.5"));
    const char* labels[] = {"a3=", "a2=", "a1=", "ao=", "a =", "a ="};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(f->bezeichnung(k)->text(), QString::fromLatin1(labels[k]));
    EXPECT_TRUE(f->text(7)->isEnabled());
    EXPECT_FALSE(f->text(8)->isEnabled());

    // A degree above 9 changes nothing.
    f->text(14)->setText(QStringLiteral("1"));
    const QString grad1 = eingabeText();
    EXPECT_EQ(grad1, QStringLiteral(" y = 1x^1+0"));
    f->text(14)->setText(QStringLiteral("12"));
    EXPECT_EQ(eingabeText(), grad1);
    EXPECT_EQ(f->bezeichnung(1)->text(), QStringLiteral("ao="));
    f->text(5)->setText(QStringLiteral("7"));
    EXPECT_EQ(eingabeText(), grad1);

    f->text(14)->setText(QStringLiteral("0"));
    f->text(4)->setText(QStringLiteral("5"));
    EXPECT_EQ(eingabeText(), QStringLiteral(" y = 5x^0"));
    EXPECT_FALSE(f->text(5)->isEnabled());
    // Nor does a degree below 0 or one that is not whole (once rounded to a
    // degree, or taken as the empty polynomial).
    for (const char* grad : {"-1", "2,5", "0,5", "1/2"}) {
        f->text(14)->setText(QString::fromLatin1(grad));
        EXPECT_EQ(eingabeText(), QStringLiteral(" y = 5x^0")) << grad;
        EXPECT_EQ(f->bezeichnung(0)->text(), QStringLiteral("ao=")) << grad;
        EXPECT_FALSE(f->text(5)->isEnabled()) << grad;
    }
    f->text(14)->setText(QStringLiteral("9"));
    EXPECT_TRUE(f->text(13)->isEnabled());
}

TEST_F(FunktionsfensterTest, PolynomTermOhneExponentform)
{
    // 1E-20 once became "+0".
    EXPECT_EQ(PolynomTermBilden({0.00001, 1e-20}, 1), QStringLiteral(" y = 0.00001x^1+0.00000000000000000001"));
    EXPECT_EQ(PolynomTermBilden({-1.5e21, 0.5, -2}, 2), QStringLiteral(" y = -(1.5*10^21)x^2+0.5x^1-2"));
}

TEST_F(FunktionsfensterTest, PolynomNullstellenUndZerlegungen)
{
    Form45* f = oeffnen<Form45>("Form45");
    ASSERT_NE(f, nullptr);
    // Degree 9: all ten boxes are read, so a second "&NS" lists the same.
    f->text(14)->setText(QStringLiteral("9"));
    const char* koeff[] = {"1", "0", "-13", "0", "35", "0", "13", "0", "-36", "0"};
    for (int k = 0; k <= 9; ++k)
        f->text(4 + k)->setText(QString::fromLatin1(koeff[k]));
    f->command(8)->click();
    Form46* ns = offen<Form46>("Form46");
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ns->windowTitle(), eingabeText());
    const QString erste = listenText(ns->text1());
    EXPECT_EQ(erste.count(QLatin1Char('\n')), 8) << erste.toStdString();
    EXPECT_TRUE(erste.startsWith(QStringLiteral("  -3.000000\n  -2.000000\n  -1.000000\n   0.000000\n")))
        << erste.toStdString();
    EXPECT_TRUE(erste.contains(QString::fromUtf8(" \u00B1 ")));
    f->command(8)->click();
    EXPECT_EQ(listenText(ns->text1()), erste);

    // Degree 2 x² - 3x + 2 over R and over Z.
    f->text(14)->setText(QStringLiteral("2"));
    f->text(4)->setText(QStringLiteral("1"));
    f->text(5)->setText(QStringLiteral("-3"));
    f->text(6)->setText(QStringLiteral("2"));
    f->command(1)->click();
    Form47* r = offen<Form47>("Form47");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(listenText(r->text1()), QStringLiteral("(x -   1.000000)\n(x -   2.000000)\n"));
    f->command(2)->click();
    Form49* z = offen<Form49>("Form49");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(listenText(z->text1()), QStringLiteral("(x-1)(x-2)"));
    f->text(5)->setText(QStringLiteral("0,5"));
    z->berechnen();
    EXPECT_EQ(listenText(z->text1()), QStringLiteral(" Koeffizienten sind nicht ganzzahlig - Polynom normieren!"));

    // "Z/p" shows the algebra's window with the term as caption.
    f->command(3)->click();
    QWidget* zp = Fensterregister::instanz().offen(QStringLiteral("Form60"));
    ASSERT_NE(zp, nullptr);
    EXPECT_EQ(zp->windowTitle(), eingabeText());
}

// A coefficient box up to the degree that holds no number (1E999 lies
// beyond the numbers) is named in a message by "&NS", "R" and "Z", and the
// result window's listing stays; a box beyond the degree is not read.
TEST_F(FunktionsfensterTest, PolynomErgebnisseNennenDasFeldOhneZahl)
{
    Form45* f = oeffnen<Form45>("Form45");
    ASSERT_NE(f, nullptr);
    const struct {
        int knopf;
        const char* fenster;
    } knoepfe[] = {{8, "Form46"}, {1, "Form47"}, {2, "Form49"}};
    for (const auto& k : knoepfe) {
        SCOPED_TRACE(k.fenster);
        f->text(14)->setText(QStringLiteral("2"));
        f->command(k.knopf)->click();
        auto* box = offen<Polynomergebnis>(k.fenster);
        ASSERT_NE(box, nullptr);
        const QString vorher = listenText(box->text1());
        for (const char* text : {"1E999", "2x"}) {
            boxmeldungen.clear();
            f->text(5)->setText(QString::fromUtf8(text));
            f->command(k.knopf)->click();
            const QString erwartet = std::string_view(text) == "1E999"
                                         ? zahlZuGrossText(QStringLiteral("a1"))
                                         : QString::fromUtf8("a1: \u201E%1\u201C ist keine Zahl.").arg(QString::fromUtf8(text));
            EXPECT_EQ(boxmeldungen, std::vector<QString>{erwartet});
            EXPECT_EQ(listenText(box->text1()), vorher);
        }
        // The same text in a box the degree leaves out.
        boxmeldungen.clear();
        f->text(5)->setText(QStringLiteral("0"));
        f->text(8)->setText(QStringLiteral("1E999"));
        f->command(k.knopf)->click();
        EXPECT_TRUE(boxmeldungen.empty());
        f->text(8)->setText(QStringLiteral("0"));
    }
}

// Every zero of a polynomial with its multiplicity, in the polynomial
// window ("&NS", "R", "Z") and in every list the rational window makes from
// the same table: from the window's own default x² and the zero 0 of the
// plainest cases, whose multiplicity the coefficients state, to
// coefficients of any size, for which the scan of the real axis is as wide
// as the polynomial needs.
TEST_F(FunktionsfensterTest, NullstellenInJederListe)
{
    struct Fall {
        const char* name;
        std::vector<const char*> koeffizienten;        // the leading one first
        std::vector<double> nullstellen;               // ascending
        std::vector<std::pair<double, double>> paare;  // re, |im|
        const char* z = nullptr;                       // the factors over Z, when the row shows them
        bool getippt = true;                           // false: the window as it opens
    };
    const double w6 = std::sqrt(60000.0), w5 = std::sqrt(50000.0), w1 = std::sqrt(100000.0);
    // The true zeros of the rows below these come from a computation in 50
    // digits: no real zero is invented beside a pair or lost beside a large
    // one, and a pair is right at the six decimals shown.
    const double w4 = 22.3606797749979;
    const Fall faelle[] = {
        {"the defaults: x^2", {"1", "0", "0"}, {0, 0}, {}, "xx", false},
        {"x^3", {"1", "0", "0", "0"}, {0, 0, 0}, {}, "xxx"},
        {"x^2 (x - 1)", {"1", "-1", "0", "0"}, {0, 0, 1}, {}, "xx(x-1)"},
        {"3x^3 - 6x^2", {"3", "-6", "0", "0"}, {0, 0, 2}, {}, " Neueingabe mit ao = 1"},
        {"x^4 + 2x^3", {"1", "2", "0", "0", "0"}, {-2, 0, 0, 0}, {}, "xxx(x+2)"},
        {"x^4 - x^2", {"1", "0", "-1", "0", "0"}, {-1, 0, 0, 1}, {}, "xx(x+1)(x-1)"},
        {"x^4 + x^2", {"1", "0", "1", "0", "0"}, {0, 0}, {{0, 1}}, nullptr},
        {"x^3 - x", {"1", "0", "-1", "0"}, {-1, 0, 1}, {}, "x(x+1)(x-1)"},
        // A pair whose real part is a real zero stays a pair.
        {"(x + 1)(x^2 + 2x + 3)", {"1", "3", "5", "3"}, {-1}, {{-1, std::sqrt(2.0)}}, nullptr},
        {"x^2 - 40000", {"1", "0", "-40000"}, {-200, 200}, {}},
        {"x^2 - 60000", {"1", "0", "-60000"}, {-w6, w6}, {}},
        {"0,00001x^2 - 1", {"0,00001", "0", "-1"}, {-w1, w1}, {}},
        {"x^3 - 50000x", {"1", "0", "-50000", "0"}, {-w5, 0, w5}, {}},
        {"x^2 - 1E12", {"1", "0", "-1E12"}, {-1e6, 1e6}, {}},
        {"(x - 1)(x - 1E7)", {"1", "-10000001", "10000000"}, {1, 1e7}, {}},
        {"1000000x^2 + 0,001", {"1000000", "0", "0,001"}, {}, {{0, 3.16227766016838e-5}}},
        {"x^2 - 20000x + 100000000,001", {"1", "-20000", "100000000,001"}, {}, {{10000, 0.0316227766016838}}},
        {"x^3 - 1E9x^2 + x", {"1", "-1E9", "1", "0"}, {0, 1e-9, 1e9}, {}},
        {"x^3 - 0,003x^2 + 0,0000029x - 0,00000000087", {"1", "-0,003", "0,0000029", "-0,00000000087"},
         {0.000584936113473843}, {{0.00120753194326308, 0.000170905009943093}}},
        {"x^2 + 3x + 12345678", {"1", "3", "12345678"}, {}, {{-1.5, 3513.64138039157}}},
        {"x^4 + 1E6", {"1", "0", "0", "0", "1E6"}, {}, {{w4, w4}, {-w4, w4}}},
        {"0,000001x^3 + x^2 + 1E9", {"0,000001", "1", "0", "1E9"}, {-1000998.00697014228},
         {{499.003485071137927, 31603.0692113379279}}},
        {"(x - 0,5)^2 (x - 1E7)", {"1", "-10000001", "10000000,25", "-2500000"}, {0.5, 0.5, 1e7}, {}},
    };
    // The zeros in the column of a rational list: each line after the two
    // headings starts with one.
    const auto spalte = [](const QString& liste) {
        QStringList z;
        const QStringList zeilen = liste.split(QStringLiteral("\r\n"));
        for (qsizetype i = 2; i < zeilen.size(); ++i)
            if (const QString t = zeilen[i].trimmed(); !t.isEmpty())
                z << t.section(QLatin1Char(' '), 0, 0);
        return z;
    };
    // Each line of a rational list after the two headings: the zero and its
    // multiplicity or order; the line that says there is none.
    const auto eintraege = [](const QString& liste) {
        QStringList z;
        const QStringList zeilen = liste.split(QStringLiteral("\r\n"));
        for (qsizetype i = 2; i < zeilen.size(); ++i)
            if (const QString t = zeilen[i].simplified(); !t.isEmpty())
                z << t;
        return z;
    };
    const QString pm = QString(QChar(0x00B1));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int grad = int(fall.koeffizienten.size()) - 1;
        QString erwartetNs;
        QStringList erwartetTabelle;
        QString vorige;
        for (double w : fall.nullstellen) {
            erwartetNs += ZahlAmPunktAusrichten(w) + QLatin1Char('\n');
            // The zero at three decimals, fitted to the columns before the
            // point as the lists write it.
            QString t = formatMuster(rundetZuNull(w, 3) ? 0.0 : w, "###0.000").replace(QLatin1Char(','), QLatin1Char('.'));
            QString spalte(27, QLatin1Char(' '));
            amPunktSchreiben(spalte, 10, t);
            t = spalte.trimmed();
            if (t == vorige)
                erwartetTabelle.last() = t + QLatin1Char(' ') + QString::number(erwartetTabelle.last().section(QLatin1Char(' '), 1).toInt() + 1);
            else
                erwartetTabelle << t + QStringLiteral(" 1");
            vorige = t;
        }
        // The pairs follow, each with either sign of its imaginary part.
        QStringList erwartetPaare, auchPaare;
        for (const auto& [re, im] : fall.paare) {
            const QString kopf = ZahlAmPunktAusrichten(re) + QLatin1Char(' ') + pm + QLatin1Char(' ');
            erwartetPaare << kopf + ZahlAmPunktAusrichten(im) + QStringLiteral(" i");
            auchPaare << kopf + ZahlAmPunktAusrichten(-im) + QStringLiteral(" i");
        }
        const QStringList keine = erwartetTabelle.isEmpty()
                                      ? QStringList{QStringLiteral("Es wurden keine reellen Nullstellen gefunden.")}
                                      : erwartetTabelle;
        const QStringList keineUnstetigkeit =
            erwartetTabelle.isEmpty() ? QStringList{QStringLiteral("Es wurden keine Unstetigkeitsstellen gefunden.")}
                                      : erwartetTabelle;

        Form45* p = oeffnen<Form45>("Form45");
        ASSERT_NE(p, nullptr);
        if (fall.getippt) {
            p->text(14)->setText(QString::number(grad));
            for (int k = 0; k <= grad; ++k)
                p->text(4 + k)->setText(QString::fromLatin1(fall.koeffizienten[size_t(k)]));
        }
        p->command(8)->click();
        Form46* ns = offen<Form46>("Form46");
        ASSERT_NE(ns, nullptr);
        const QString gezeigt = listenText(ns->text1());
        EXPECT_TRUE(gezeigt.startsWith(erwartetNs)) << gezeigt.toStdString();
        const QStringList paarZeilen = gezeigt.mid(erwartetNs.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(paarZeilen.size(), erwartetPaare.size()) << gezeigt.toStdString();
        for (const QString& z : paarZeilen)
            EXPECT_TRUE(erwartetPaare.contains(z) || auchPaare.contains(z)) << z.toStdString();
        // Over R: the same zeros as factors, the zero 0 as x.
        p->command(1)->click();
        Form47* zerlegt = offen<Form47>("Form47");
        ASSERT_NE(zerlegt, nullptr);
        const QStringList faktoren = listenText(zerlegt->text1()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(faktoren.size(), fall.nullstellen.size() + fall.paare.size()) << faktoren.join(QLatin1Char('|')).toStdString();
        for (size_t i = 0; i < fall.nullstellen.size(); ++i) {
            const double w = fall.nullstellen[i];
            EXPECT_EQ(faktoren[qsizetype(i)], w == 0 ? QStringLiteral("x")
                                                     : QStringLiteral("(x ") + (w < 0 ? QLatin1Char('+') : QLatin1Char('-'))
                                                           + ZahlAmPunktAusrichten(std::fabs(w)) + QLatin1Char(')'));
        }
        for (const auto& [re, im] : fall.paare)
            EXPECT_TRUE(faktoren.contains(QString::fromUtf8("(x\u00B2") + (re > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                          + ZahlAmPunktAusrichten(std::fabs(2 * re)) + QStringLiteral("x+")
                                          + ZahlAmPunktAusrichten(re * re + im * im) + QLatin1Char(')')))
                << faktoren.join(QLatin1Char('|')).toStdString();
        // Over Z: the factors in any order, the zero 0 with either sign.
        if (fall.z) {
            p->command(2)->click();
            Form49* ganz = offen<Form49>("Form49");
            ASSERT_NE(ganz, nullptr);
            EXPECT_EQ(faktorenUeberZ(listenText(ganz->text1())), faktorenUeberZ(QString::fromUtf8(fall.z)))
                << listenText(ganz->text1()).toStdString();
        }

        Form52* r = oeffnen<Form52>("Form52");
        ASSERT_NE(r, nullptr);
        const auto setzen = [&](bool zaehler, const std::vector<const char*>& k) {
            for (int i = 0; i <= 9; ++i) {
                const int stelle = int(k.size()) - 1 - i;
                (zaehler ? r->text1(i) : r->text2(i))->setText(stelle >= 0 ? QString::fromLatin1(k[size_t(stelle)])
                                                                           : QStringLiteral("0"));
            }
        };
        const auto liste = [&](int knopf) {
            r->text5()->clear();
            r->command(knopf)->click();
            return r->text5()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        };
        // The polynomial over 1: the zeros of the numerator and of f.
        setzen(true, fall.koeffizienten);
        setzen(false, {"1"});
        EXPECT_EQ(eintraege(liste(5)), keine);
        EXPECT_EQ(eintraege(liste(12)), keine);
        // 1 over the polynomial: the zeros of the denominator, each a pole.
        setzen(true, {"1"});
        setzen(false, fall.koeffizienten);
        EXPECT_EQ(eintraege(liste(6)), keine);
        EXPECT_EQ(eintraege(liste(2)), keineUnstetigkeit);
    }

    // (x² - 60000)/(x - 1): f is 0 at ±244.949, with a pole at 1.
    Form52* r = oeffnen<Form52>("Form52");
    ASSERT_NE(r, nullptr);
    for (int i = 0; i <= 9; ++i) {
        r->text1(i)->setText(i == 0 ? QStringLiteral("-60000") : i == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        r->text2(i)->setText(i == 0 ? QStringLiteral("-1") : i == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    r->text5()->clear();
    r->command(12)->click();
    EXPECT_EQ(spalte(r->text5()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))),
              (QStringList{"-244.949", "244.949"}));
    r->text5()->clear();
    r->command(2)->click();
    EXPECT_EQ(spalte(r->text5()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))),
              (QStringList{"1.000"}));

    const auto sagenZuGross = [&](std::initializer_list<int> knoepfe) {
        for (int knopf : knoepfe) {
            SCOPED_TRACE(knopf);
            r->text5()->clear();
            r->command(knopf)->click();
            const QString t = r->text5()->toPlainText();
            EXPECT_TRUE(t.contains(zahlenbereichText())) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("keine"))) << t.toStdString();
        }
    };
    // 1E-300x² - 1E300: divided by the leading coefficient the constant is
    // beyond the number range, and no zero is looked for. Every list says
    // so rather than that there is none.
    for (int i = 0; i <= 9; ++i) {
        r->text1(i)->setText(i == 0 ? QStringLiteral("-1E300") : i == 2 ? QStringLiteral("1E-300") : QStringLiteral("0"));
        r->text2(i)->setText(i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    sagenZuGross({5, 12});
    for (int i = 0; i <= 9; ++i) {
        r->text2(i)->setText(r->text1(i)->text());
        r->text1(i)->setText(i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    sagenZuGross({6, 2});
}

// A zero too wide for its column keeps a blank before the multiplicity,
// order or gap word beside it: each line of the three lists reads as the
// zero and what stands beside it, and the zero as the value found.
TEST_F(FunktionsfensterTest, BreiteNullstellenLaufenNichtInDieNaechsteSpalte)
{
    Form52* r = oeffnen<Form52>("Form52");
    ASSERT_NE(r, nullptr);
    // x^2 - 1E40 and x^2 - 1E24: zeros of 21 and 13 digits.
    for (const char* c : {"-1E40", "-1E24"}) {
        SCOPED_TRACE(c);
        const double w = std::sqrt(-QString::fromLatin1(c).toDouble());
        const auto setzen = [&](bool zaehler, bool polynom) {
            for (int i = 0; i <= 9; ++i)
                (zaehler ? r->text1(i) : r->text2(i))
                    ->setText(!polynom ? QString::fromLatin1(i == 0 ? "1" : "0")
                                       : QString::fromLatin1(i == 0 ? c : i == 2 ? "1" : "0"));
        };
        for (int knopf : {5, 12, 6, 2}) {
            SCOPED_TRACE(knopf);
            const bool imZaehler = knopf == 5 || knopf == 12;
            setzen(true, imZaehler);
            setzen(false, !imZaehler);
            r->text5()->clear();
            r->command(knopf)->click();
            const QStringList zeilen = r->text5()->toPlainText().split(QLatin1Char('\n'));
            int zeros = 0;
            for (qsizetype i = 2; i < zeilen.size(); ++i) {
                const QStringList teile = zeilen[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (teile.isEmpty())
                    continue;
                ASSERT_EQ(teile.size(), 2) << zeilen[i].toStdString();
                EXPECT_NEAR(std::abs(zahlLesenPunkt(teile[0])) / w, 1.0, 1e-3) << zeilen[i].toStdString();
                EXPECT_EQ(teile[1], QStringLiteral("1")) << zeilen[i].toStdString();
                ++zeros;
            }
            EXPECT_EQ(zeros, 2) << r->text5()->toPlainText().toStdString();
        }
    }
}

// A coefficient or the degree that does not read is named when a button
// that uses the polynomial is pressed, whatever term the input bar still
// holds from before; nothing is drawn. The same for the quadratic window's
// boxes of the form shown.
TEST_F(FunktionsfensterTest, PolynomUndQuadratischLesenIhreFelderBeimDruecken)
{
    Form45* f = oeffnen<Form45>("Form45");
    ASSERT_NE(f, nullptr);
    const QString vorher = eingabeText();
    for (const auto& [box, name] : {std::pair{4, "a2"}, {5, "a1"}, {14, "n"}}) {
        SCOPED_TRACE(name);
        f->text(box)->setText(QStringLiteral("3x"));
        EXPECT_EQ(eingabeText(), vorher);
        for (int knopf : {11, 10, 9, 4, 6}) {
            plotaufrufe().clear();
            boxmeldungen.clear();
            f->command(knopf)->click();
            EXPECT_TRUE(plotaufrufe().empty()) << knopf;
            EXPECT_EQ(boxmeldungen, std::vector<QString>{keineZahlText(QString::fromUtf8(name), QStringLiteral("3x"), false)})
                << knopf;
        }
        f->text(box)->setText(box == 14 ? QStringLiteral("2") : box == 4 ? QStringLiteral("1") : QStringLiteral("0"));
    }

    Form36* q = oeffnen<Form36>("Form36");
    ASSERT_NE(q, nullptr);
    q->text(6)->setText(QStringLiteral("-3"));
    q->text(8)->setText(QStringLiteral("2"));
    q->text(6)->setText(QStringLiteral("3x"));
    q->text(8)->setText(QStringLiteral("1"));
    plotaufrufe().clear();
    boxmeldungen.clear();
    for (int knopf : {2, 3, 4})
        mausKlick(q->command(knopf), Qt::LeftButton);
    for (int knopf : {5, 6, 7, 8, 9})
        q->command(knopf)->click();
    EXPECT_TRUE(plotaufrufe().empty());
    EXPECT_EQ(boxmeldungen, std::vector<QString>(8, keineZahlText(QStringLiteral("p"), QStringLiteral("3x"), false)));
    // A constant term is one factor of the term, and drawn.
    q->text(6)->setText(QStringLiteral("pi"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = x\u00B2+3.14159x+1"));
    boxmeldungen.clear();
    mausKlick(q->command(2), Qt::LeftButton);
    EXPECT_TRUE(boxmeldungen.empty());
    EXPECT_EQ(plotaufrufe().size(), 1u);
}

TEST_F(FunktionsfensterTest, PolynomZeichnet)
{
    Form45* f = oeffnen<Form45>("Form45");
    ASSERT_NE(f, nullptr);
    f->text(14)->setText(QStringLiteral("3"));
    f->text(6)->setText(QStringLiteral("-1"));
    f->command(11)->click();
    f->command(10)->click();
    ASSERT_EQ(plotaufrufe().size(), 2u);
    EXPECT_EQ(plotaufrufe()[0].art, "FX");
    EXPECT_EQ(plotaufrufe()[0].beschriftung, QStringLiteral("1x^3+0x^2-1x^1+0"));
    EXPECT_EQ(plotaufrufe()[1].art, "FX1");
}

// ---- terms built from boxes ----

// The value of a drawn term at x, as the evaluator computes it; nothing
// where it has none.
std::optional<double> gezeichneterWert(const std::string& term, double x)
{
    TermMaschine m;
    m.vorbereiten(term);
    bool fehler = false;
    const double w = m.wert(x, false, fehler);
    return fehler ? std::nullopt : std::optional<double>(w);
}

// "f(x)" of the linear and the quadratic window draws the function the
// boxes read, whatever they were typed as: a lone "e", an exponent, a
// fraction, pi; no message comes, and the curve has the values the boxes
// give, as "Nullstelle" computes with them.
TEST_F(FunktionsfensterTest, LinearUndQuadratischZeichnenDieWerteIhrerFelder)
{
    const double e = std::exp(1.0), pi = 3.14159;
    const struct {
        const char* a;
        const char* b;
        double m, n;
    } faelle[] = {
        {"", "", 0, 0},          {"2", "-0,5", 2, -0.5},       {"1", "1", 1, 1},
        {"e", "1", e, 1},        {"1E3", "1", 1000, 1},        {"2", "1,5E-05", 2, 1.5e-5},
        {"pi", "-pi/2", pi, -pi / 2}, {"-e/2", "e", -e / 2, e}, {"1/3", "-1e2", 1.0 / 3, -100},
    };
    kxtest::inJederEinstellung([&] {
        Form1* lin = oeffnen<Form1>("Form1");
        ASSERT_NE(lin, nullptr);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string("linear m = ") + f.a + ", n = " + f.b);
            lin->text6()->setText(QString::fromUtf8(f.a));
            lin->text8()->setText(QString::fromUtf8(f.b));
            plotaufrufe().clear();
            boxmeldungen.clear();
            lin->command(2)->click();
            EXPECT_TRUE(boxmeldungen.empty()) << boxmeldungen.front().toStdString();
            ASSERT_EQ(plotaufrufe().size(), 1u);
            for (const double x : {-2.0, 0.0, 0.5, 3.0}) {
                const std::optional<double> y = gezeichneterWert(plotaufrufe()[0].term, x);
                ASSERT_TRUE(y.has_value()) << plotaufrufe()[0].term;
                EXPECT_NEAR(*y, f.m * x + f.n, 1e-12 * (1 + std::fabs(f.m * x + f.n))) << x;
            }
        }
        Form36* quad = oeffnen<Form36>("Form36");
        ASSERT_NE(quad, nullptr);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string("quadratic p = ") + f.a + ", q = " + f.b);
            quad->text(6)->setText(QString::fromUtf8(f.a));
            quad->text(8)->setText(QString::fromUtf8(f.b));
            plotaufrufe().clear();
            boxmeldungen.clear();
            mausKlick(quad->command(2), Qt::LeftButton);
            EXPECT_TRUE(boxmeldungen.empty()) << boxmeldungen.front().toStdString();
            ASSERT_EQ(plotaufrufe().size(), 1u);
            for (const double x : {-2.0, 0.0, 0.5, 3.0}) {
                const std::optional<double> y = gezeichneterWert(plotaufrufe()[0].term, x);
                ASSERT_TRUE(y.has_value()) << plotaufrufe()[0].term;
                EXPECT_NEAR(*y, x * x + f.m * x + f.n, 1e-12 * (1 + std::fabs(x * x + f.m * x + f.n))) << x;
            }
        }
        // The plain cases keep their bar: p = e and q = -1 draw the parabola
        // whose zeros "Nullstelle / Scheitel" lists.
        lin->text6()->setText(QStringLiteral("2"));
        lin->text8()->setText(QStringLiteral("-0,5"));
        EXPECT_EQ(eingabeText(), QStringLiteral(" y = 2x -0.5"));
        quad->text(6)->setText(QStringLiteral("e"));
        quad->text(8)->setText(QStringLiteral("-1"));
        plotaufrufe().clear();
        mausKlick(quad->command(2), Qt::LeftButton);
        ASSERT_EQ(plotaufrufe().size(), 1u);
        for (const double s : {+1.0, -1.0}) {
            const double x0 = (-e + s * std::sqrt(e * e + 4)) / 2;
            EXPECT_NEAR(*gezeichneterWert(plotaufrufe()[0].term, x0), 0, 1e-12);
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form1"));
        Fensterregister::instanz().schliessen(QStringLiteral("Form36"));
    });
}

// A result window is headed by the term of what it computed, not by what
// the input bar holds at the press: the bar is shared, and the user or
// another window may have written it since the boxes did.
TEST_F(FunktionsfensterTest, ErgebnisfensterTragenDenBerechnetenTerm)
{
    // One parabola in its three forms: x² + 2x - 3 = (x + 1)² - 4 =
    // (2x² + 4x - 6)/2, with the zeros -1 ± sqrt(1 + 3) and the vertex
    // (-1; -4).
    const double p = 2, q = -3, wurzel = std::sqrt(p * p / 4 - q);
    const double x1 = -p / 2 + wurzel, x2 = -p / 2 - wurzel;
    // The general form's vertex is a·(x + 1)² - 4a at x = -1.
    const struct {
        int formknopf;
        std::vector<std::pair<int, const char*>> boxen;
        const char* term;
        double a;
    } formen[] = {
        {7, {{6, "2"}, {8, "-3"}}, " y = x\u00B2+2x-3", 1},
        {8, {{2, "1"}, {1, "-4"}}, " y = (x+1)\u00B2-4", 1},
        {9, {{3, "2"}, {4, "4"}, {5, "-6"}}, " y = 2x\u00B2+4x-6", 2},
    };
    kxtest::inJederEinstellung([&] {
        Form36* f = oeffnen<Form36>("Form36");
        ASSERT_NE(f, nullptr);
        for (const auto& form : formen) {
            SCOPED_TRACE(form.term);
            f->command(form.formknopf)->click();
            for (const auto& [box, text] : form.boxen)
                f->text(box)->setText(QString::fromUtf8(text));
            ASSERT_EQ(eingabeText(), QString::fromUtf8(form.term));
            eingabeTextSetzen(QStringLiteral(" y = x^3"));
            f->command(5)->click();
            Form37* box = offen<Form37>("Form37");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->bezeichnung1()->text(), QString::fromUtf8(form.term));
            EXPECT_EQ(listenText(box->text1()), QStringLiteral("x1 = ") + formatMuster(x1, "####0.0###")
                                                    + QStringLiteral("\nx2 = ") + formatMuster(x2, "####0.0###"));
            EXPECT_EQ(box->text2()->text(), QStringLiteral("(") + formatMuster(-p / 2, "###0.0##")
                                                + QStringLiteral(" ; ") + formatMuster(-form.a * (p * p / 4 - q), "###0.0##")
                                                + QStringLiteral(")"));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form37"));
        Fensterregister::instanz().schliessen(QStringLiteral("Form36"));

        // "Polynom": the same parabola, degree 2, its term as the boxes
        // write it; every result window and "Z/p" are headed by it.
        Form45* poly = oeffnen<Form45>("Form45");
        ASSERT_NE(poly, nullptr);
        poly->text(14)->setText(QStringLiteral("2"));
        poly->text(4)->setText(QStringLiteral("1"));
        poly->text(5)->setText(QStringLiteral("2"));
        poly->text(6)->setText(QStringLiteral("-3"));
        const QString term = QStringLiteral(" y = 1x^2+2x^1-3");
        ASSERT_EQ(eingabeText(), term);
        for (const auto& [knopf, fenster] : {std::pair{8, "Form46"}, {1, "Form47"}, {2, "Form49"}, {3, "Form60"}}) {
            SCOPED_TRACE(fenster);
            eingabeTextSetzen(QStringLiteral(" y = x^3"));
            poly->command(knopf)->click();
            QWidget* w = Fensterregister::instanz().offen(QString::fromLatin1(fenster));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), term);
        }
        // "Z"'s own "Berechnen" as well.
        eingabeTextSetzen(QStringLiteral(" y = x^3"));
        Form49* z = offen<Form49>("Form49");
        ASSERT_NE(z, nullptr);
        z->setWindowTitle(QString());
        z->berechnen();
        EXPECT_EQ(z->windowTitle(), term);
        // Factorised is x² + 2x - 3, not x³.
        EXPECT_TRUE(listenText(z->text1()).contains(QStringLiteral("(x-1)")));
        EXPECT_TRUE(listenText(z->text1()).contains(QStringLiteral("(x+3)")));
        for (const char* fenster : {"Form46", "Form47", "Form49", "Form60", "Form45"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(fenster));
    });
}

// "Polynom" reads the degree and the coefficients when a button is
// pressed: a degree that is no whole number from 0 to 9 (above 9 typed key
// by key, whose "1" made a legal degree on the way; below 0; a decimal or a
// fraction, which once were rounded to a degree) is named by every button,
// which draws, lists and sends nothing; with the degree back in range the
// polynomial the boxes show is drawn.
TEST_F(FunktionsfensterTest, PolynomNenntEinenGradUeber9BeiJedemKnopf)
{
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        Form45* f = oeffnen<Form45>("Form45");
        ASSERT_NE(f, nullptr);
        auto tippen = [](QLineEdit* box, const char* text) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromLatin1(text));
        };
        // The design values: x².
        plotaufrufe().clear();
        f->command(11)->click();
        ASSERT_EQ(plotaufrufe().size(), 1u);
        EXPECT_NEAR(*gezeichneterWert(plotaufrufe()[0].term, 1.5), 2.25, 1e-12);
        for (const bool mitKoeffizienten : {false, true}) {
            if (mitKoeffizienten) {
                tippen(f->text(14), "3");
                tippen(f->text(4), "2");
                tippen(f->text(5), "-1/3");
                tippen(f->text(6), "1");
                tippen(f->text(7), "1");
            }
            for (const char* grad : {"10", "12", "-1", "2,5", "2.5", "1/2", "-0,5"}) {
                SCOPED_TRACE(std::string("n = ") + grad + (mitKoeffizienten ? " after 2x^3-1/3x^2+x+1" : ""));
                tippen(f->text(14), grad);
                ASSERT_EQ(f->text(14)->text(), QString::fromLatin1(grad));
                const bool zuGross = grad[0] == '1' && grad[1] != '/';
                const QString meldung =
                    zuGross ? (e.englisch ? QStringLiteral("n: \"%1\" is larger than 9, the highest degree.")
                                          : QString::fromUtf8("n: \u201E%1\u201C ist gr\u00F6\u00DFer als 9, der h\u00F6chste Grad."))
                                  .arg(QString::fromLatin1(grad))
                            : (e.englisch ? QStringLiteral("n: \"%1\" is no degree: a degree is a whole number from 0 to 9.")
                                          : QString::fromUtf8("n: \u201E%1\u201C ist kein Grad: Der Grad ist eine ganze Zahl von 0 bis 9."))
                                  .arg(QString::fromLatin1(grad));

                for (const int knopf : {11, 10, 9, 8, 1, 2, 3, 6, 4}) {
                    plotaufrufe().clear();
                    boxmeldungen.clear();
                    f->command(knopf)->click();
                    EXPECT_TRUE(plotaufrufe().empty()) << knopf;
                    EXPECT_EQ(boxmeldungen, std::vector<QString>{meldung}) << knopf;
                    for (const char* ergebnis : {"Form46", "Form47", "Form49", "Form60", "Form13"})
                        EXPECT_FALSE(Fensterregister::instanz().offen(QString::fromLatin1(ergebnis))) << knopf << ergebnis;
                }
            }
        }
        // Back to degree 2, typed the same way: 2x² - x/3 + 1.
        tippen(f->text(14), "2");
        plotaufrufe().clear();
        boxmeldungen.clear();
        f->command(11)->click();
        EXPECT_TRUE(boxmeldungen.empty());
        ASSERT_EQ(plotaufrufe().size(), 1u);
        for (const double x : {-1.0, 0.5, 2.0})
            EXPECT_NEAR(*gezeichneterWert(plotaufrufe()[0].term, x), 2 * x * x - x / 3 + 1, 1e-12) << x;
        Fensterregister::instanz().schliessen(QStringLiteral("Form45"));
    });
}

// ---- rational ----

class RationalTest : public FunktionsfensterTest {
protected:
    Form52* bruch()
    {
        Form52* f = oeffnen<Form52>("Form52");
        // (x² - 1)/(x - 1) by coefficients.
        f->text1(0)->setText(QStringLiteral("-1"));
        f->text1(2)->setText(QStringLiteral("1"));
        f->text2(0)->setText(QStringLiteral("-1"));
        f->text2(1)->setText(QStringLiteral("1"));
        return f;
    }
};

TEST_F(RationalTest, DarstellungUndDivision)
{
    Form52* f = bruch();
    ASSERT_NE(f, nullptr);
    f->command(8)->click();
    EXPECT_EQ(f->text6()->text(), QStringLiteral("1x^2-1"));
    EXPECT_EQ(f->text4()->text(), QStringLiteral("1x^1-1"));
    EXPECT_EQ(f->text3()->text(), QStringLiteral(" y = (1x^2-1)/(1x^1-1)"));
    f->command(7)->click();
    EXPECT_EQ(listenText(f->text5()),
              QString::fromUtf8(" Division Z\u00E4hler/Nenner:\n 1,0x+1,0\n Rest:\n 0,0x+0,0\n\n"));

    const Bruchreihe x1{1, 1}, x2p1{1, 0, 1}, leer{};
    EXPECT_EQ(divisionZeilen(x1, x2p1),
              (std::vector<QString>{QString::fromUtf8(" Division Z\u00E4hler/Nenner:"), QStringLiteral(" Ergebnis: 0"),
                                    QStringLiteral(" Rest: +1,0x+1,0")}));
    EXPECT_EQ(divisionZeilen(x1, leer), std::vector<QString>{QStringLiteral(" Funktion nicht definiert, Nenner=0")});
    // Same degree: the quotient is a number.
    EXPECT_EQ(divisionZeilen(Bruchreihe{3, 2}, Bruchreihe{1, 1})[1], QStringLiteral(" 2,0"));
    // Degree 3 over degree 1: (x³ - 2x + 5) / (x - 2) = x² + 2x + 2, rest 9.
    const std::vector<QString> z = divisionZeilen(Bruchreihe{5, -2, 0, 1}, Bruchreihe{-2, 1});
    EXPECT_EQ(z[1], QStringLiteral(" 1,0x^2+2,0x+2,0"));
    EXPECT_EQ(z[3], QStringLiteral(" 0,0x+9,0"));
}

// The division by x + b0 = x - c worked out exactly (Horner's scheme on decimals):
// the quotient's and the remainder's coefficients as the one writer shows
// them, a "+" before each not shown with a minus. A remainder whose terms
// cancel is 0 without a sign; a small one keeps its digits.
TEST_F(RationalTest, DivisionDurchLinearfaktorMitDemWertDesRests)
{
    using kxtest::Dezimal;
    const struct {
        std::vector<const char*> zaehler; // a0, a1, ...
        const char* b0; // the denominator x + b0
    } faelle[] = {
        {{"-2", "0", "1"}, "-1"},
        {{"5", "-2", "0", "1"}, "-2"},
        {{"-0,49", "0", "1"}, "-0,7"},
        {{"0,01", "0,2", "1"}, "0,1"},
        {{"0,09", "0", "-1"}, "-0,3"},
        {{"-1,00001", "1"}, "-1"},
        {{"0,3", "-0,1", "0,1"}, "-0,2"},
    };
    const auto mitPlus = [](Dezimal d) {
        const QString t = kxtest::erwartetesErgebnis(d, 1, 3);
        return (t.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+")) + t;
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.b0);
            Form52* f = oeffnen<Form52>("Form52");
            ASSERT_NE(f, nullptr);
            for (int i = 0; i < 10; ++i) {
                f->text1(i)->setText(i < int(fall.zaehler.size()) ? kxtest::getippt(fall.zaehler[size_t(i)]) : QString());
                f->text2(i)->setText(i == 0 ? kxtest::getippt(fall.b0) : i == 1 ? QStringLiteral("1") : QString());
            }
            f->text5()->clear();
            f->command(7)->click();
            // Horner: q(n-1) = a(n), q(k-1) = a(k) + c q(k), rest a(0) + c q(0).
            const int n = int(fall.zaehler.size()) - 1;
            const Dezimal c = kxtest::dez("0") - kxtest::dez(fall.b0);
            std::vector<Dezimal> q(static_cast<size_t>(n));
            Dezimal laufend = kxtest::dez(fall.zaehler[size_t(n)]);
            for (int k = n; k >= 1; --k) {
                q[size_t(k - 1)] = laufend;
                laufend = kxtest::dez(fall.zaehler[size_t(k - 1)]) + c * laufend;
            }
            QString quotient;
            if (n == 1) {
                quotient = QLatin1Char(' ') + kxtest::erwartetesErgebnis(q[0], 1, 3);
            } else {
                for (int i = n - 1; i >= 2; --i)
                    quotient += mitPlus(q[size_t(i)]) + QStringLiteral("x^") + QString::number(i);
                quotient += mitPlus(q[1]) + QStringLiteral("x") + mitPlus(q[0]);
                // A leading "+" is a blank.
                if (quotient.startsWith(QLatin1Char('+')))
                    quotient[0] = QLatin1Char(' ');
            }
            QString rest = mitPlus(kxtest::dez("0")) + QStringLiteral("x") + mitPlus(laufend);
            rest[0] = QLatin1Char(' ');
            const QString kopf = e.englisch ? QStringLiteral(" Division numerator/denominator:\n")
                                            : QString::fromUtf8(" Division Z\u00E4hler/Nenner:\n");
            EXPECT_EQ(listenText(f->text5()), kopf + quotient + (e.englisch ? QStringLiteral("\n Remainder:\n") : QStringLiteral("\n Rest:\n")) + rest + QStringLiteral("\n\n"));
        }
    });
}

TEST_F(RationalTest, UnstetigkeitsstellenUndNullstellenUnterBeidenLocales)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        Form52* f = bruch();
        ASSERT_NE(f, nullptr);
        f->command(3)->click();
        EXPECT_TRUE(f->text5()->toPlainText().isEmpty());
        f = bruch();
        f->command(2)->click();
        EXPECT_EQ(listenText(f->text5()), QString::fromUtf8("   Unstetigkeitsstellen\n   Polstelle       Ordnung \n"
                                                            "        1.000            0 (L\u00FCcke)  \n\n"));
        f->command(3)->click();
        f = bruch();
        f->command(12)->click();
        EXPECT_EQ(listenText(f->text5()), QStringLiteral("   reelle Nullstellen von f(x)\n   Nullstelle      Vielfachheit \n"
                                                         "       -1.000            1          \n\n"));
        f->command(3)->click();
    });
}

TEST_F(RationalTest, ZaehlerNennerListen)
{
    Form52* f = oeffnen<Form52>("Form52");
    ASSERT_NE(f, nullptr);
    // Numerator (x - 2)², denominator x² + 1.
    const Bruchreihe zaehler{4, -4, 1}, nenner{1, 0, 1};
    EXPECT_EQ(nullstellenListe(zaehler, true),
              QString::fromUtf8("   Z\u00E4hler\r\n   Nullstellen     Vielfachheit\r\n        2.000           2  \r\n\r\n"));
    EXPECT_EQ(nullstellenListe(nenner, false),
              QStringLiteral("   Nenner:\r\n   Nullstellen     Vielfachheit\r\nEs wurden keine reellen Nullstellen gefunden.\r\n"));
    // A double pole that the numerator lacks.
    EXPECT_TRUE(unstetigkeitsListe(Bruchreihe{1}, Bruchreihe{1, 2, 1}).contains(QStringLiteral("       -1.000            2")));
    // The same where both samples of the scan around it lie well above the axis.
    const QString doppelt = unstetigkeitsListe(Bruchreihe{1}, Bruchreihe{1.1025, -2.1, 1});
    EXPECT_TRUE(doppelt.contains(QStringLiteral("        1.050            2"))) << doppelt.toStdString();
    EXPECT_TRUE(unstetigkeitsListe(Bruchreihe{1}, nenner).contains(QStringLiteral("Es wurden keine Unstetigkeitsstellen gefunden.")));

    // (x² + x)/x: the zero 0 of numerator and denominator is a gap, not a
    // pole, and no zero of f.
    const Bruchreihe xx{0, 1, 1}, x{0, 1};
    const QString luecke = unstetigkeitsListe(xx, x);
    EXPECT_TRUE(luecke.contains(QString::fromUtf8("0 (L\u00FCcke)"))) << luecke.toStdString();
    const QString null = reelleNullstellenListe(xx, x);
    EXPECT_TRUE(null.contains(QStringLiteral("-1")) && !null.contains(QStringLiteral("0.000"))
                && !null.contains(QStringLiteral("0,000"))) << null.toStdString();
}

// Zeros and poles at 0 with their multiplicities and orders, typed as a
// pupil types the fraction; each list as its lines read after the headings.
TEST_F(RationalTest, NullUndPolstellenAnDerNull)
{
    Form52* f = oeffnen<Form52>("Form52");
    ASSERT_NE(f, nullptr);
    const QString keineNullstellen = QStringLiteral("Es wurden keine reellen Nullstellen gefunden.");
    const struct {
        const char* zaehler;
        const char* nenner;
        QStringList zaehlerListe, nennerListe, nullstellen, unstetigkeiten;
    } faelle[] = {
        {"x+2", "x^2", {"-2.000 1"}, {"0.000 2"}, {"-2.000 1"}, {"0.000 2"}},
        {"1", "x^3-x^2", {keineNullstellen}, {"0.000 2", "1.000 1"}, {keineNullstellen}, {"0.000 2", "1.000 1"}},
        {"x^2-4", "x^3-2x^2", {"-2.000 1", "2.000 1"}, {"0.000 2", "2.000 1"}, {"-2.000 1"},
         {"0.000 2", QString::fromUtf8("2.000 0 (L\u00FCcke)")}},
        {"x^3", "x^2+x", {"0.000 3"}, {"-1.000 1", "0.000 1"}, {keineNullstellen},
         {"-1.000 1", QString::fromUtf8("0.000 -2 (L\u00FCcke)")}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zaehler) + " / " + fall.nenner);
        f->option(2)->setChecked(true);
        f->text6()->setText(QString::fromLatin1(fall.zaehler));
        f->text4()->setText(QString::fromLatin1(fall.nenner));
        f->command(8)->click();
        const std::pair<int, const QStringList*> listen[] = {
            {5, &fall.zaehlerListe}, {6, &fall.nennerListe}, {12, &fall.nullstellen}, {2, &fall.unstetigkeiten}};
        for (const auto& [knopf, erwartet] : listen) {
            SCOPED_TRACE(knopf);
            f->text5()->clear();
            f->command(knopf)->click();
            QStringList zeilen = f->text5()->toPlainText().split(QLatin1Char('\n'));
            QStringList gelesen;
            for (qsizetype i = 2; i < zeilen.size(); ++i)
                if (const QString t = zeilen[i].simplified(); !t.isEmpty())
                    gelesen << t;
            EXPECT_EQ(gelesen, *erwartet) << f->text5()->toPlainText().toStdString();
        }
    }
}

TEST_F(RationalTest, BruchWirdInKoeffizientenZerlegt)
{
    Form52* f = oeffnen<Form52>("Form52");
    ASSERT_NE(f, nullptr);
    f->option(2)->setChecked(true);
    f->text6()->setText(QStringLiteral("x^2-3x+2"));
    f->text4()->setText(QStringLiteral("x"));
    f->command(8)->click();
    EXPECT_EQ(f->text3()->text(), QStringLiteral("y = (x^2-3x+2)/(x)"));
    EXPECT_EQ(f->text1(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->text1(1)->text(), QStringLiteral("-3"));
    EXPECT_EQ(f->text1(0)->text(), QStringLiteral("+2"));
    EXPECT_EQ(f->text2(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->text2(0)->text(), QStringLiteral("0"));

    // Coefficients wider than their narrow boxes are shown as the same
    // number in fewer digits and read back whole (the box showed the end
    // of the digits, "012345").
    f->text6()->setText(QStringLiteral("-123456789012345x^2+0.000012345678901x"));
    f->text4()->setText(QStringLiteral("1"));
    f->command(8)->click();
    const struct {
        QLineEdit* feld;
        const char* ganz;
    } breit[] = {{f->text1(2), "-123456789012345"}, {f->text1(1), "+0.000012345678901"}};
    for (const auto& b : breit) {
        const QString gezeigt = b.feld->text();
        EXPECT_LT(gezeigt.size(), qsizetype(std::strlen(b.ganz))) << gezeigt.toStdString();
        EXPECT_EQ(ergebnisLesen(b.feld), QString::fromLatin1(b.ganz));
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(gezeigt, zahlLesenPunkt(QString::fromLatin1(b.ganz))))
            << gezeigt.toStdString();
    }

    const std::array<QString, 10> b = bruchZerlegen(QStringLiteral("x^2"));
    EXPECT_EQ(b[2], QStringLiteral("1"));
    EXPECT_EQ(b[1], QStringLiteral("0"));
    EXPECT_EQ(b[0], QStringLiteral("0"));
    const std::array<QString, 10> c = bruchZerlegen(QStringLiteral("x-1"));
    EXPECT_EQ(c[1], QStringLiteral("1"));
    EXPECT_EQ(c[0], QStringLiteral("-1"));
}

TEST_F(RationalTest, ZeichnenOeffnetDasFensterFuerBeliebigeFunktionen)
{
    Form52* f = bruch();
    ASSERT_NE(f, nullptr);
    f->command(4)->click();
    ASSERT_EQ(plotaufrufe().size(), 1u);
    EXPECT_EQ(plotaufrufe()[0].art, "FX");
    EXPECT_EQ(plotaufrufe()[0].term, "(1*X^2-1)/(1*X^1-1)");
    EXPECT_TRUE(sichtbar(QStringLiteral("Form10")));
    EXPECT_EQ(eingabeText(), QStringLiteral(" y = (1x^2-1)/(1x^1-1)"));
}

} // namespace
