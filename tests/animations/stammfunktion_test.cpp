// The symbolic antiderivative: the table of term shapes, the fraction
// arithmetic, the refusals, and the antiderivative window with its formula
// page.
#include "curves/kurven_testhilfe.h"
#include "leistenablehnungen.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include "animations/AnimationsFenster.h"
#include "animations/Stamm.h"
#include "animations/Stammrechnung.h"
#include "common/Cp1252.h"
#include "term/TermAuswerten.h"
#include "analysis/Form10.h"
#include "termui/Eingabeleiste.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"
#include "termui/Formelansicht.h"
#include "termui/TermFensterHilfe.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <cmath>
#include <utility>

using namespace kx;

namespace {

struct Fall {
    const char* term;
    const char* stamm; // nullptr: not integrable
};

QString integriert(const char* term, Stammrechnung& r)
{
    QString t = QString::fromUtf8(term);
    return r.integral(t).value_or(QStringLiteral("<abgelehnt>"));
}

} // namespace

TEST(Stammrechnung, Termformtabelle)
{
    const Fall faelle[] = {
        // The cases the table's description names.
        {"3x^2", "1/1 x^3  + c"},
        {"2x+3", "1/1 x^2+3 x  + c"},
        {"sin(2x)", "-1/2  cos(2x)  + c"},
        {"ln(x)", "1/1x*ln(x)-1/1x  + c"},
        {"x^(-2)", "-1/1 x^(-1)  + c"},
        {"0,5x", ".5/2 x^2  + c"},
        {"1/2x^2", "1/6 x^3  + c"},
        {"0", "0  + c"},
        {"x^-1", "1/1  ln (x)  + c"},
        {"(2x+1)^3", nullptr},
        {"1(2x+1)^3", "1/8(2x+1)^4  + c"},
        {"3(2x+0)^2", "1/2(2x)^3  + c"},
        // One input per shape, rows 1 to 26.
        {"5", "5 x  + c"},
        {"3x", "3/2 x^2  + c"},
        {"x^2", "1/3 x^3  + c"},
        {"x^(-1)", "1/1  ln (x)  + c"},
        {"2(3x+1)^4", "2/15(3x+1)^5  + c"},
        {"sin(2x)", "-1/2  cos(2x)  + c"},
        {"3xsin(2x)", "3/4sin(2x)-3/2x  cos(2x)  + c"},
        {"cos(x)", "1/1  sin(x)  + c"},
        {"1(sin(x))\u00B2", "1/2x-1/4sin(2x)  + c"},
        {"2cos(3x)*sin(3x)", "1/3(  sin(3x))^2  + c"},
        {"2sin(3x)*cos(3x)", "1/3(  sin(3x))^2  + c"},
        {"1(cos(x))^2", "1/2x+1/4  sin(2x)  + c"},
        {"2e^x", "2e^x  + c"},
        {"1e^(2x)", "1/2e^(2x)  + c"},
        {"1xe^(3x)", "1/9(3x-1)e^(3x)  + c"},
        {"2/(3x)", "2/3ln(3x)  + c"},
        {"2/(3x+1)", "2/3ln(3x+1)  + c"},
        {"3x/(2x+1)", "3/2x-3/4ln(2x+1)  + c"},
        {"3x/((2x+1)^2)", "3/4*1/(2x+1)+3/4ln(2x+1)  + c"},
        {"sqr(2x)", "1/3sqr((2x)^3)  + c"},
        {"3sqr(2x+1)", "1/1sqr((2x+1)^3)  + c"},
        {"sqr(x-1)", "2/3sqr((x-1)^3)  + c"},
        {"2ln(3x)", "2/1x*ln(3x)-2/1x  + c"},
        {"ln(2x)", "1/1x*ln(2x)-1/1x  + c"},
        {"tan(2x)", "-1/2ln(cos(2x))  + c"},
        {"1(tan(x))^2", "1/1tan(x)-1x  + c"},
        {"cot(x)", "1/1ln(sin(x))  + c"},
        // Conditions of the rows that fail.
        {"2cos(3x)*sin(2x)", nullptr},
        {"1(cos(x))^3", nullptr},
        {"3x/((2x+1)^3)", nullptr},
        // The rulings: decimals keep their value, a negative exponent of row
        // 4 is bracketed, an inner coefficient 0 is not integrable.
        {"2,5x", "2.5/2 x^2  + c"},
        {"1(2x+1)^(-3)", "-1/4(2x+1)^(-2)  + c"},
        {"sin(0x)", nullptr},
        {"2/(0x)", nullptr},
        {"1(2x+1)^(-1)", "1/2ln(2x+1)  + c"},
        // A fraction counts by its value in the conditions, and a fraction
        // exponent is bracketed: x^(-1/2) is no 1/x, x^(3/2) no x^3/2.
        {"x^(-1/2)", "2/1 x^(1/2)  + c"},
        {"x^(1/2)", "2/3 x^(3/2)  + c"},
        {"x^(-2/2)", "1/1  ln (x)  + c"},
        {"1(2x+1)^(1/2)", "1/3(2x+1)^(3/2)  + c"},
        {"1(2x+1)^(-1/2)", "1/1(2x+1)^(1/2)  + c"},
        {"2cos(1/2x)*sin(1/3x)", nullptr},
        {"1(cos(x))^(2/3)", nullptr},
        {"1(tan(x))^(2/5)", nullptr},
        // x^2/0 divides by 0, and x^2/3/4 is no division by 3/4.
        {"x^2/0", nullptr},
        {"x^2/3/4", nullptr},
    };
    for (const Fall& f : faelle) {
        Stammrechnung r;
        const QString stamm = integriert(f.term, r);
        if (f.stamm) {
            EXPECT_EQ(stamm, QString::fromUtf8(f.stamm)) << f.term;
            EXPECT_EQ(r.fehlerAnzahl, 0) << f.term;
        } else {
            EXPECT_TRUE(stamm.contains(QStringLiteral("\\int "))) << f.term << " gives " << stamm.toStdString();
            EXPECT_GE(r.fehlerAnzahl, 1) << f.term;
        }
    }
}

TEST(Stammrechnung, SummandenUndNichtIntegrierbares)
{
    Stammrechnung r;
    EXPECT_EQ(integriert("-x", r), QStringLiteral("-1/2 x^2  + c"));
    EXPECT_EQ(r.summandenAnzahl, 2) << "the inserted 0 is a summand";
    EXPECT_EQ(integriert("3x^2-2x+1", r), QStringLiteral("1/1 x^3-1/1 x^2+1 x  + c"));
    EXPECT_EQ(r.summandenAnzahl, 3);
    EXPECT_EQ(r.summandenVorzeichen[2], QStringLiteral("-"));
    EXPECT_EQ(r.summandenText[3], QStringLiteral("1"));
    EXPECT_TRUE(r.meldung().isEmpty());

    EXPECT_EQ(integriert("e^x", r), QStringLiteral("\\int e^x  dx     + c"));
    EXPECT_EQ(r.meldung(), QStringLiteral("Ein Term konnte nicht integriert werden."));
    EXPECT_EQ(integriert("e^x+2x-e^(2x)", r), QStringLiteral("\\int e^x  dx   +1/1 x^2-\\int e^(2x)  dx     + c"));
    EXPECT_EQ(r.meldung(), QStringLiteral(" 2 Terme konnten nicht integriert werden."));
    EXPECT_EQ(integriert("sin(0x)", r), QStringLiteral("\\int 1sin(0x)  dx     + c"));
    EXPECT_EQ(r.meldung(), QStringLiteral("Ein Term konnte nicht integriert werden."));
    // A sign right after "^", "/" or "*" ends no summand: what it belongs
    // to stays whole, integrated or not.
    const Fall ganze[] = {
        {"e^-x", "\\int e^-x  dx     + c"},
        {"x^-sin(x)+1", "\\int x^-sin(x)  dx   +1 x  + c"},
        {"2*-x", "\\int 2*-x  dx     + c"},
        {"x^2/-x", "\\int x^2/-x  dx     + c"},
    };
    for (const Fall& f : ganze) {
        EXPECT_EQ(integriert(f.term, r), QString::fromUtf8(f.stamm)) << f.term;
        EXPECT_EQ(r.fehlerAnzahl, 1) << f.term;
    }
    // A new computation starts its count afresh.
    EXPECT_EQ(integriert("1e^x", r), QStringLiteral("1e^x  + c"));
    EXPECT_TRUE(r.meldung().isEmpty());
}

TEST(Stammrechnung, AbgelehnteTerme)
{
    Stammrechnung r;
    for (const char* t : {"(x+1", "x+1)", ")x+1(", "sin(2x"}) {
        EXPECT_EQ(integriert(t, r), QStringLiteral("<abgelehnt>")) << t;
        EXPECT_EQ(r.meldung(), QStringLiteral("Die Klammern im Term sind nicht ausgeglichen.")) << t;
    }
    QString viele;
    for (int i = 0; i < 101; ++i)
        viele += QStringLiteral("+x");
    EXPECT_EQ(integriert(viele.toUtf8().constData(), r), QStringLiteral("<abgelehnt>"));
    EXPECT_EQ(r.meldung(), QStringLiteral("Der Term ist zu lang."));
    QString zahlen = QStringLiteral("1");
    for (int i = 0; i < 100; ++i)
        zahlen += QStringLiteral("*2");
    EXPECT_EQ(integriert(zahlen.toUtf8().constData(), r), QStringLiteral("<abgelehnt>"));
    EXPECT_EQ(r.meldung(), QStringLiteral("Der Term ist zu lang."));
    // A coefficient beyond the range of the numbers gives no Inf.
    const QString riesig = QString(320, QLatin1Char('9'));
    for (const QString& t : {riesig + QStringLiteral("x"), QStringLiteral("x+") + riesig + QStringLiteral("sin(2x)")}) {
        EXPECT_EQ(integriert(t.toUtf8().constData(), r), QStringLiteral("<abgelehnt>")) << t.toStdString();
        EXPECT_EQ(r.meldung(), QString::fromUtf8("Zahlenbereich überschritten"));
    }
    // A hundred of each is still taken.
    EXPECT_TRUE(integriert(viele.mid(2).toUtf8().constData(), r).endsWith(QStringLiteral("  + c")));
    // A marker character that reached the text some other way is no marker.
    QString fremd = QStringLiteral("3x") + Stammrechnung::marke(1);
    EXPECT_EQ(r.integral(fremd).value_or(QString()), QStringLiteral("3/2 x^2  + c"));
}

TEST(Stammrechnung, Bruchrechnung)
{
    struct Rechnung {
        char op;
        const char* z1;
        const char* z2;
        const char* ergebnis;
    } rechnungen[] = {
        {'+', "3", "4", "7"},        {'+', "1/2", "1/3", "5/6"},  {'+', "1/2", "1", "3/2"},
        {'+', "2", "1/4", "9/4"},    {'+', "-2", "1", "-1"},      {'+', "0.5", "0.25", ".75"},
        {'*', "2", "0.5", "1"},      {'*', "2/3", "3/4", "1/2"},  {'*', "2/3", "3", "2/1"},
        {'*', "1E+10", "1E+10", "1E+20"},
        {'/', "4", "6", "2/3"},      {'/', "-4", "-6", "2/3"},    {'/', "4", "-6", "-4/6"},
        {'/', "1", "1", "1/1"},      {'/', "2", "1", "2/1"},      {'/', "1/2", "3", "1/6"},
        {'/', "3", "1/2", "6/1"},    {'/', "2/3", "4/9", "3/2"},  {'/', "-3/4", "1/2", "-6/4"},
        {'/', "2.5", "2", "2.5/2"},  {'/', "0.5", "2", ".5/2"},   {'/', "5", "10", "1/2"},
        // The "-" of an exponent form is no sign.
        {'/', "0.00005", "2", "5E-05/2"}, {'/', "0.00005", "-2", "-0.00005/2"},
        {'/', "1E-05", "-1E-05", "-1E-05/1E-05"},
        // Sums and products of decimals show the digits the typed numbers
        // hold; a product that is a whole number is reduced as one.
        {'+', "1.00001", "-1", "1E-05"}, {'+', "1000.1", "-1000", ".1"}, {'*', "10/14", "0.7", "1/2"},
    };
    for (const Rechnung& r : rechnungen) {
        const QString a = QString::fromLatin1(r.z1), b = QString::fromLatin1(r.z2);
        const QString e = r.op == '+' ? Stammrechnung::Z1PZ2(a, b)
                          : r.op == '*' ? Stammrechnung::Z1MZ2(a, b)
                                        : Stammrechnung::Z1DZ2(a, b);
        EXPECT_EQ(e, QString::fromLatin1(r.ergebnis)) << r.z1 << " " << r.op << " " << r.z2;
    }
    QString z = QStringLiteral("3");
    EXPECT_EQ(Stammrechnung::Negativ(z), QStringLiteral("-3"));
    EXPECT_EQ(z, QStringLiteral("-3"));
    EXPECT_EQ(Stammrechnung::Negativ(z), QStringLiteral("3"));
    z = QStringLiteral("- 1/2");
    EXPECT_EQ(Stammrechnung::Negativ(z), QStringLiteral("1/2"));
    z = QStringLiteral("5E-05");
    EXPECT_EQ(Stammrechnung::Negativ(z), QStringLiteral("-5E-05"));
    EXPECT_EQ(Stammrechnung::Negativ(z), QStringLiteral("5E-05"));

    // A small coefficient keeps its size through the table.
    Stammrechnung r;
    EXPECT_EQ(integriert("0.00005x", r), QStringLiteral("5E-05/2 x^2  + c"));
    EXPECT_EQ(integriert("0.00005sin(2x)", r), QStringLiteral("-5E-05/2  cos(2x)  + c"));
}

// Every antiderivative the table gives must have the summand as its
// derivative: the result, read as a term, is differentiated numerically at
// several points. A minus sign in front of a summand whose antiderivative has
// several terms (x - ln(x), -3x sin(2x)) holds for all of them.
TEST(Stammrechnung, AbleitungDesErgebnissesIstDerTerm)
{
    const struct {
        const char* term;
        const char* stamm;
        const char* gelesen = nullptr;  // the term as the term language writes it, where it differs
    } faelle[] = {
        {"x-ln(x)", "1/2 x^2-(1/1x*ln(x)-1/1x)  + c"},
        {"-3x*sin(2x)", "-(3/4sin(2x)-3/2x  cos(2x))  + c"},
        {"1-1(sin(x))\u00B2", "1 x-(1/2x-1/4sin(2x))  + c"},
        {"x-3x/(2x+1)", "1/2 x^2-(3/2x-3/4ln(2x+1))  + c"},
        {"2-1(tan(x))^2", "2 x-(1/1tan(x)-1x)  + c"},
        {"5-1(cos(2x))^2", "5 x-(1/2x+1/8  sin(4x))  + c"},
        {"-3x/((2x+1)^2)", "-(3/4*1/(2x+1)+3/4ln(2x+1))  + c"},
        {"1-2ln(3x)", "1 x-(2/1x*ln(3x)-2/1x)  + c"},
        // A power divided by a number: the number after "^" ends before "/".
        {"x^2/2", "1/6 x^3  + c"},
        {"x^2/3", "1/9 x^3  + c"},
        {"3x^2/4", "1/4 x^3  + c"},
        {"x^3/2+1", "1/8 x^4+1 x  + c"},
        {"x^2,5/2", "1/7 x^3.5  + c"},
        {"x^(1/2)/3", "2/9 x^(3/2)  + c"},
        {"x^(-2)/2", "-1/2 x^(-1)  + c"},
        {"x^(-1)/2", "1/2  ln (x)  + c"},
        // A sign right after "^", "/" or "*" belongs to the number after it;
        // the term language wants such a number in brackets.
        {"x^-2/2", "-1/2 x^(-1)  + c", "x^(-2)/2"},
        {"x^2/-2", "-1/6 x^3  + c", "x^2/(-2)"},
        {"3-x^-3", "3 x+1/2 x^(-2)  + c", "3-x^(-3)"},
        {"x^+2-4x^--1", "1/3 x^3-2/1 x^2  + c", "x^2-4x"},
        {"2x^-1/4+1", "1/2  ln (x)+1 x  + c", "2x^(-1)/4+1"},
        // One summand of each shape more, with a plus sign and alone.
        {"3x^2-2x+1", nullptr},
        {"x^(-1/2)+2(3x+1)^4", nullptr},
        {"sin(2x)-cos(x)+3x*sin(2x)", nullptr},
        {"2cos(3x)*sin(3x)-2sin(3x)*cos(3x)+1(sin(x))\u00B2", nullptr},
        {"1e^(2x)-1xe^(3x)+2e^x", nullptr},
        {"2/(3x)-2/(3x+1)+3x/((2x+1)^2)", nullptr},
        {"sqr(2x)-3sqr(2x+1)+sqr(x-1)", nullptr},
        {"ln(2x)+tan(x)-cot(x)", nullptr},
    };
    for (const auto& f : faelle) {
        Stammrechnung r;
        const QString stamm = integriert(f.term, r);
        ASSERT_EQ(r.fehlerAnzahl, 0) << f.term << " gives " << stamm.toStdString();
        if (f.stamm) {
            EXPECT_EQ(stamm, QString::fromUtf8(f.stamm)) << f.term;
        }
        QString F = stamm;
        F.chop(QStringLiteral("  + c").size());
        // The term language wants the product of x and cos written out.
        F.replace(QStringLiteral("x  cos"), QStringLiteral("x*cos"));
        TermMaschine fm, Fm;
        fm.vorbereiten(toCp1252(QString::fromUtf8(f.gelesen ? f.gelesen : f.term)));
        Fm.vorbereiten(toCp1252(F));
        for (double x : {1.1, 1.2, 1.4, 1.5}) {
            bool fehler = false;
            const double y = fm.wert(x, false, fehler);
            ASSERT_FALSE(fehler) << f.term;
            const double h = 1e-5;
            const double F1 = Fm.wert(x + h, false, fehler);
            ASSERT_FALSE(fehler) << F.toStdString();
            const double F0 = Fm.wert(x - h, false, fehler);
            const double ableitung = (F1 - F0) / (2 * h);
            EXPECT_NEAR(ableitung, y, 1e-5 * std::max(1.0, std::fabs(y)))
                << f.term << " -> " << F.toStdString() << " at x = " << x;
        }
    }
}

TEST(Stammrechnung, VorzeichenVorOperanden)
{
    // The typed term, its formula, and what it means written out for the
    // term language: the formula means the same as the typed term.
    const struct {
        const char* term;
        const char* formel;
        const char* bedeutung;
    } faelle[] = {
        {"x^-x+2/-x+3*-x^2", "x^(-x)+2/(-x)+3*(-x^2)", "1/x^x-2/x-3x^2"},
        {"x^-sin(x)", "x^(-sin(x))", "1/x^sin(x)"},
        {"x^-(x+1)", "x^(-(x+1))", "1/x^(x+1)"},
        {"1/x^-x", "1/x^(-x)", "x^x"},
        {"2^-x^2", "2^(-x^2)", "1/2^(x^2)"},
        {"x^-pi", "x^(-pi)", "1/x^pi"},
        {"4/-e^x+1", "4/(-e^x)+1", "1-4/e^x"},
        {"3*-sin(x)^2", "3*(-sin(x)^2)", "-3(sin(x))^2"},
        {"x*-x\u00B2", "x*(-x\u00B2)", "-x^3"},
        {"2/-(x+1)*x", "2/(-(x+1))*x", "-2x/(x+1)"},
        {"x^-x^-2", "x^(-x^(-2))", "1/x^(1/x^2)"},
        {"x^--x+x^-+x", "x^x+x^(-x)", "x^x+1/x^x"},
        // Numbers as before: the number alone, the rest of the term after it.
        {"x^-2/2", "x^(-2)/2", "1/(2x^2)"},
        {"x^2/-3x", "x^2/(-3)x", "-x^3/3"},
        {"2x^-1,5", "2x^(-1,5)", "2/x^1.5"},
        // Nothing to group: a sign that starts a summand, a sign before
        // nothing.
        {"-x^2-3", "-x^2-3", "-(x^2)-3"},
    };
    for (const auto& f : faelle) {
        const QString formel = vorzeichenOperandenEinklammern(QString::fromUtf8(f.term));
        EXPECT_EQ(formel, QString::fromUtf8(f.formel)) << f.term;
        TermMaschine gezeigt, gemeint;
        gezeigt.vorbereiten(toCp1252(formel));
        gemeint.vorbereiten(toCp1252(QString::fromUtf8(f.bedeutung)));
        for (double x : {0.7, 1.3, 2.2}) {
            bool fehlerGezeigt = false, fehlerGemeint = false;
            const double y = gezeigt.wert(x, false, fehlerGezeigt);
            const double erwartet = gemeint.wert(x, false, fehlerGemeint);
            ASSERT_FALSE(fehlerGemeint) << f.bedeutung;
            ASSERT_FALSE(fehlerGezeigt) << formel.toStdString();
            EXPECT_NEAR(y, erwartet, 1e-12 * std::max(1.0, std::fabs(erwartet)))
                << f.term << " shown as " << formel.toStdString() << " at x = " << x;
        }
    }
}

TEST(Stammrechnung, Hochgruppen)
{
    EXPECT_EQ(hochgruppenSetzen(QStringLiteral("x^(-2)+x^(-2)")), QStringLiteral("x^{-2}+x^{-2}"));
    EXPECT_EQ(hochgruppenSetzen(QStringLiteral("e^(2^(x))")), QStringLiteral("e^{2^{x}}"));
    EXPECT_EQ(hochgruppenSetzen(QStringLiteral("x^2")), QStringLiteral("x^2"));
    // An unclosed group runs to the end and loses its last character.
    EXPECT_EQ(hochgruppenSetzen(QStringLiteral("x^(3")), QStringLiteral("x^{}"));
    EXPECT_EQ(hochgruppenSetzen(QStringLiteral("x^(34")), QStringLiteral("x^{3}"));
}

// ---- The window ----

namespace {

class Stammfenster : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
        setzeShellMeldung([this](QMessageBox::Icon, const QString&, const QString& text) { meldungen.push_back(text); });
    }
    void TearDown() override
    {
        setzeShellMeldung({});
        KurvenTest::TearDown();
    }
    Stamm* oeffnen()
    {
        return qobject_cast<Stamm*>(Fensterregister::instanz().aktivieren(QStringLiteral("Stamm")));
    }
    static QByteArray seite()
    {
        QFile f(Stamm::seitenpfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    kxtest::Arbeitsordner ordner;
};

} // namespace

TEST_F(Stammfenster, SeitentextUndFormelseite)
{
    eingabeTextSetzen(QStringLiteral("f(x)=3x^2"));
    Stamm* w = oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text1()->text(), QStringLiteral("f(x)=3x^2"));
    EXPECT_EQ(w->label2()->text(), QStringLiteral("Info"));
    EXPECT_EQ(seite(), QByteArray(" \r\n")) << "the folder Formel is made and the page started at load";
    struct Fall {
        const char* text1;
        const char* text2;
        const char* seitentext;
    } faelle[] = {
        {"f(x)=3x^2", "1/1 x^3  + c", "INTEGRAL 3x^2 dx   =  1/1 x^3  + c"},
        {"x+1", "1/2 x^2+1 x  + c", "INTEGRAL ( x+1) dx   =  1/2 x^2+1 x  + c"},
        {"x^(-2)", "-1/1 x^(-1)  + c", "INTEGRAL x^{-2} dx   =  -1/1 x^{-1}  + c"},
        {"", "0  + c", "INTEGRAL 0 dx   =  0  + c"},
        {" y = 3x^2 + 2x", "1/1 x^3+1/1 x^2  + c", "INTEGRAL ( 3x^2+2x) dx   =  1/1 x^3+1/1 x^2  + c"},
        // A sign right after "^" or "/" stays with its number in the formula too.
        {"3x^-4/2+x^2/-5", "-3/6 x^(-3)-1/15 x^3  + c",
         "INTEGRAL ( 3x^{-4}/2+x^2/(-5)) dx   =  -3/6 x^{-3}-1/15 x^3  + c"},
        // So does a sign before a letter, a function or a bracket, in the
        // term and in what the result leaves unintegrated.
        {"x^-x+2/-x+3*-x^2", "\\int x^-x  dx   +\\int 2/-x  dx   +\\int 3*-x^2  dx     + c",
         "INTEGRAL ( x^{-x}+2/(-x)+3*(-x^2)) dx   =  \\int x^{-x}  dx   +\\int 2/(-x)  dx   +\\int 3*(-x^2)  dx     + c"},
    };
    for (const Fall& f : faelle) {
        w->text1()->setText(QString::fromUtf8(f.text1));
        w->berechnen();
        EXPECT_EQ(w->text2()->text(), QString::fromUtf8(f.text2)) << f.text1;
        EXPECT_EQ(w->seitentext(), QString::fromUtf8(f.seitentext)) << f.text1;
    }
    // The page holds the formula for the applet and the view shows it.
    const QByteArray page = seite();
    EXPECT_TRUE(page.contains("\\int")) << page.constData();
    EXPECT_TRUE(page.contains("HotEqnAll.zip"));
    EXPECT_TRUE(page.endsWith("\r\n"));
    EXPECT_TRUE(w->formelansicht()->seite().darstellbar);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Stammfenster, FehlerLassenErgebnisUndSeiteStehen)
{
    eingabeTextSetzen(QStringLiteral("y = e^x"));
    Stamm* w = oeffnen();
    w->berechnen();
    EXPECT_EQ(w->text2()->text(), QStringLiteral("\\int e^x  dx     + c"));
    EXPECT_EQ(w->label2()->text(), QStringLiteral("Ein Term konnte nicht integriert werden."));
    const QByteArray vorher = seite();

    // The brackets are the integrator's to name.
    w->text1()->setText(QStringLiteral("(x+1"));
    w->berechnen();
    EXPECT_EQ(w->label2()->text(), QStringLiteral("Die Klammern im Term sind nicht ausgeglichen."));
    EXPECT_EQ(w->text2()->text(), QStringLiteral("\\int e^x  dx     + c"));
    EXPECT_EQ(seite(), vorher);
    EXPECT_TRUE(meldungen.empty());

    // A number the check refuses is told as "f(x)" tells it.
    w->text1()->setText(QStringLiteral("2 1/2x"));
    w->berechnen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8("Der Term \u201E2 1/2x\u201C kann nicht ausgewertet werden")))
        << meldungen[0].toStdString();
    meldungen.clear();
    EXPECT_EQ(w->text2()->text(), QStringLiteral("\\int e^x  dx     + c"));
    EXPECT_EQ(seite(), vorher);

    // A page that cannot be written is reported; the result stays shown.
    w->text1()->setText(QStringLiteral("2x"));
    {
        kxtest::Schreibfehler voll(kxtest::Stufe::Schreiben, ENOSPC);
        w->berechnen();
    }
    EXPECT_EQ(w->text2()->text(), QStringLiteral("1/1 x^2  + c"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Seite konnte nicht geschrieben werden:")));
    EXPECT_EQ(seite(), vorher);
}

// The window reads the term of the input bar as "f(x)" reads it: a number
// typed with a blank that parts no thousands, two runs with no operator
// between, a second "=" are refused in the same words, and nothing is
// integrated for them; a blank between groups of three digits parts
// thousands. Opened as the user opens it, with the bar holding the term.
TEST_F(Stammfenster, LiestDenTermWieFxIhnLiest)
{
    const struct {
        const char* leiste;
        const char* stamm;
    } gelesen[] = {
        {" y = x^2", "1/3 x^3  + c"},
        {" y = 3x^2 - 1", "1/1 x^3-1 x  + c"},
        {" y = 1 000x^2", "1000/3 x^3  + c"}, // 1000/3 x^3
    };
    for (const auto& g : gelesen) {
        SCOPED_TRACE(g.leiste);
        Fensterregister::instanz().schliessen(QStringLiteral("Stamm"));
        eingabeTextSetzen(QString::fromUtf8(g.leiste));
        Stamm* w = oeffnen();
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_EQ(w->text2()->text(), QString::fromUtf8(g.stamm));
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    }
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& r : kxtest::leistenablehnungen) {
            SCOPED_TRACE(std::string(r.leiste) + " " + sprache);
            Fensterregister::instanz().schliessen(QStringLiteral("Stamm"));
            eingabeTextSetzen(QString::fromUtf8(r.leiste));
            Stamm* w = oeffnen();
            ASSERT_NE(w, nullptr);
            const QByteArray vorher = seite();
            meldungen.clear();
            w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(en ? r.en : r.de))) << meldungen[0].toStdString();
            EXPECT_TRUE(w->text2()->text().isEmpty()) << w->text2()->text().toStdString();
            EXPECT_EQ(seite(), vorher);
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// The antiderivative computes without the user's constants: beside a
// constant e (the physics value 1,602·10^-19) the "e^" of the term is the
// exponential, as with no constant defined (the control, run first): the
// same result and the same word, and no refusal. In German and English,
// with a decimal comma and a point.
TEST_F(Stammfenster, EineKonstanteEIstKeinExponentialE)
{
    kxtest::inJederEinstellung([&] {
        for (const char* term : {" y = e^x", " y = 3x^2 + e^(2x)"}) {
            SCOPED_TRACE(term);
            auto rechnen = [&] {
                Fensterregister::instanz().schliessen(QStringLiteral("Stamm"));
                eingabeTextSetzen(QString::fromLatin1(term));
                Stamm* w = oeffnen();
                EXPECT_NE(w, nullptr);
                meldungen.clear();
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                return std::make_pair(w->text2()->text(), w->label2()->text());
            };
            const auto ohne = rechnen();
            EXPECT_TRUE(ohne.first.contains(QStringLiteral("e^"))) << ohne.first.toStdString();
            shellZustand().nutzerNamen[1] = QStringLiteral("e");
            shellZustand().nutzerDefinitionen[1] = QStringLiteral("1,602*10^(-19)");
            EXPECT_EQ(rechnen(), ohne);
            shellZustand().nutzerNamen[1].clear();
            shellZustand().nutzerDefinitionen[1].clear();
        }
    });
}

TEST_F(Stammfenster, BreiteUndGeoeffnetVomFensterBeliebig)
{
    auto* f10 = form10Oeffnen();
    ASSERT_NE(f10, nullptr);
    auto* knopf = f10->findChild<QPushButton*>(QStringLiteral("Command27"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    auto* w = Fensterregister::instanz().offenAls<Stamm>(QStringLiteral("Stamm"));
    ASSERT_NE(w, nullptr);
    const int breite = twips(9000), hoehe = w->height();
    w->resize(twips(5000), twips(8000));
    EXPECT_EQ(w->width(), breite);
    EXPECT_EQ(w->height(), hoehe);
    w->resize(twips(12000), hoehe);
    EXPECT_EQ(w->text1()->width(), twips(12000) - twips(345));
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Stamm")), nullptr);
}

namespace {

// The formula tree as a term text: a fraction as (numerator)/(denominator),
// a power as base^(exponent), the integral sign as "S".
QString baumText(const formelsatz::Knoten& k)
{
    using formelsatz::Art;
    switch (k.art) {
    case Art::Zeichen:
        return k.text == QString(QChar(0x2212)) ? QStringLiteral("-") : k.text;
    case Art::Bruch:
        return "(" + baumText(k.kinder.at(0)) + ")/(" + baumText(k.kinder.at(1)) + ")";
    case Art::Hoch:
        return baumText(k.kinder.at(0)) + "^(" + baumText(k.kinder.at(1)) + ")";
    case Art::Wurzel:
        return "sqrt(" + baumText(k.kinder.at(0)) + ")";
    case Art::Abstand:
        return QString();
    default: {
        QString t;
        for (const auto& c : k.kinder)
            t += baumText(c);
        return t;
    }
    }
}

} // namespace

// A summand left as an integral is shown as the term was read: a sign after
// "^", "/" or "*" stays with its number on both sides of the formula, also
// inside brackets and powers of powers.
TEST_F(Stammfenster, UnintegrierteSummandenWieGelesen)
{
    const struct {
        const char* term;
        const char* baum;  // the page's formula tree, as baumText writes it
    } faelle[] = {
        {"x/-2+(x^-2)", "\u222B((x)/(-2)+(x^(-2)))dx=\u222B(x)/(-2)dx+\u222B(x^(-2))dx+c"},
        {"2*-3x+e^(x^-2)", "\u222B(2\u00B7(-3)x+e^(x^(-2)))dx=\u222B2\u00B7(-3)xdx+\u222Be^(x^(-2))dx+c"},
        {"(x+1)/-4*((x^-3))", "\u222B(x+1)/(-4)\u00B7((x^(-3)))dx=\u222B(x+1)/(-4)\u00B7((x^(-3)))dx+c"},
        {"x^-2.5*e^x-1", "\u222B(x^(-2.5)\u00B7e^(x)-1)dx=\u222Bx^(-2.5)\u00B7e^(x)dx-1x+c"},
        {"sin(x/-2)+x^--2", "\u222B(sin((x)/(-2))+x^(2))dx=\u222B1sin((x)/(-2))dx+(1)/(3)x^(3)+c"},
        {"e^(x^-1)/-2,5", "\u222B(e^(x^(-1)))/(-2,5)dx=\u222B(e^(x^(-1)))/(-2,5)dx+c"},
        {"((x^-2)+1)^-3", "\u222B((x^(-2))+1)^(-3)dx=\u222B((x^(-2))+1)^(-3)dx+c"},
    };
    Stamm* w = oeffnen();
    ASSERT_NE(w, nullptr);
    for (const auto& f : faelle) {
        w->text1()->setText(QString::fromUtf8(f.term));
        w->berechnen();
        const formelsatz::Seite& s = w->formelansicht()->seite();
        ASSERT_TRUE(s.darstellbar) << f.term;
        ASSERT_FALSE(s.zeilen.empty() || s.zeilen.front().empty()) << f.term;
        EXPECT_EQ(baumText(s.zeilen.front().front().formel), QString::fromUtf8(f.baum)) << f.term;
    }
    EXPECT_TRUE(meldungen.empty());
}
