// The window of two arbitrary equations: the letters and the function of the
// system, the compass search from a start point, its stop and the closing
// of the window during a search.
#include "algebra/AlgebraZustand.h"
#include "algebra/Fehlerquadratsumme.h"
#include "algebra/Form8.h"
#include "algebra/Gleichungsaufgaben.h"
#include "algebra_testhilfe.h"
#include "analysis/Kompasssuche.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/TermBand.h"
#include "testhilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace kx;

namespace {

TEST(Zweiersystem, BuchstabenUndVorlage)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        int anzahl;
        char16_t x, y;
        const char* vorlage;
    };
    const Fall faelle[] = {
        {"2a·b = 4", "a=b", 2, u'A', u'B', "((2(X)*(Y))-(4))^2+(((X))-((Y)))^2"},
        // The first letter in the alphabet plays x, whichever comes first.
        {"y = x", "x = 1", 2, u'X', u'Y', "(((Y))-((X)))^2+(((X))-(1))^2"},
        // Function words and a lone e, Euler's number, are no letters; a
        // comma is a point; without "=" the term itself is set to 0.
        {"sinh(t) = e", "2,5t", 1, u'T', 0, "((SINH((X)))-((E^1)))^2+((2.5(X)))^2"},
        {"a = b = 1", "exp(b) = 2", 2, u'A', u'B', "(((X))-((Y))-(1))^2+((EXP((Y)))-(2))^2"},
        {"3 = 3", "", 0, 0, 0, "((3)-(3))^2+(())^2"},
        {"a + b = c", "a = 1", 3, u'A', u'B', ""},
        // pi before a letter is a product, as the check reads it.
        {"pi r^2 = 10", "s = 2 pi r", 2, u'R', u'S', "((PI*(X)^2)-(10))^2+(((Y))-(2PI*(X)))^2"},
        // Each letter goes in brackets, with a "*" before a word, a number or
        // a letter after it: a factor, as the check read it.
        {"r pi = 1", "s r2 = 2", 2, u'R', u'S', "(((X)*PI)-(1))^2+(((Y)*(X)*2)-(2))^2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        const Zweiersystem s =
            zweiersystemLesen(gleichungLesen(QString::fromUtf8(f.erste), lesarten::gleichungMitE).gleichung,
                              gleichungLesen(QString::fromUtf8(f.zweite), lesarten::gleichungMitE).gleichung);
        EXPECT_EQ(s.variablenAnzahl, f.anzahl);
        EXPECT_EQ(s.ersteVariable, f.x);
        EXPECT_EQ(s.zweiteVariable, f.y);
        EXPECT_EQ(s.vorlage, f.vorlage);
    }
}

TEST(Fehlerquadratsumme, YMitAllenStellen)
{
    kxtest::LocaleWahl de{kxtest::deutsch()};
    Fehlerquadratsumme f("((X)-(Y))^2+((Y)-(1))^2");
    EXPECT_EQ(f.text(1.23456789), "((X)-(1.23456789))^2+((1.23456789)-(1))^2");
    EXPECT_EQ(f.text(-2), "((X)-((-2)))^2+(((-2))-(1))^2");

    // y counts exactly as x does: at x = y = 0.1234567 the first square is
    // 0, and at y = 1 + 1E-9 the second is the square of 1E-9.
    f.linie(true, 0.1234567);
    std::vector<double> v{0.1234567, 1};
    f.werte(v);
    EXPECT_EQ(v[0], std::pow(0.1234567 - 1, 2));
    EXPECT_NEAR(v[1], std::pow(1 - 0.1234567, 2) * 2, 1e-12);
    f.linie(true, 1 + 1e-9);
    std::vector<double> nahBeiEins{1 + 1e-9};
    f.werte(nahBeiEins);
    EXPECT_NEAR(nahBeiEins[0], 1e-18, 1e-21);

    // Along a line of constant x each y has its own text.
    f.linie(false, 1);
    std::vector<double> w{0, 1, 3};
    f.werte(w);
    EXPECT_EQ(w, (std::vector<double>{2, 0, 8}));

    // A point without a value is NaN.
    Fehlerquadratsumme wurzel("(SQR(X))^2");
    wurzel.linie(true, 0);
    std::vector<double> u{-1, 4};
    wurzel.werte(u);
    EXPECT_TRUE(std::isnan(u[0]));
    EXPECT_EQ(u[1], 4);

    // A y beyond the numbers is written into no term: no value along its
    // line, nor at it along a line of constant x.
    const double unendlich = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(f.text(unendlich));
    f.linie(true, -unendlich);
    std::vector<double> jenseits{0, 1};
    f.werte(jenseits);
    EXPECT_TRUE(std::isnan(jenseits[0]) && std::isnan(jenseits[1]));
    f.linie(false, 1);
    std::vector<double> spalte{1, unendlich};
    f.werte(spalte);
    EXPECT_EQ(spalte[0], 0);
    EXPECT_TRUE(std::isnan(spalte[1]));
}

class Form8Test : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        shellZustandZuruecksetzen();
        fenster = new Form8;
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    void TearDown() override
    {
        delete fenster.data();
        shellZustandZuruecksetzen();
        AlgebraTest::TearDown();
    }

    void rechnen(const char* erste, const char* zweite, const char* x = "0", const char* y = "0",
                 const char* schritt = "0,1")
    {
        fenster->text(1)->setText(QString::fromUtf8(erste));
        fenster->text(2)->setText(QString::fromUtf8(zweite));
        fenster->text(3)->setText(QString::fromUtf8(x));
        fenster->text(4)->setText(QString::fromUtf8(y));
        fenster->text(5)->setText(QString::fromUtf8(schritt));
        fenster->command(3)->click();
    }
    // x, y, the error and the step as shown, and the two labels.
    QStringList anzeige() const
    {
        return {fenster->text(6)->text(), fenster->text(7)->text(), fenster->text(8)->text(),
                fenster->text(9)->text(), fenster->label(4)->text(), fenster->label(5)->text()};
    }
    // Whether the error box shows what a solution leaves: 0, or a rounding
    // rest of the steps far below the eight decimals of the box, with its
    // own digits.
    bool loesungsfehler() const
    {
        const QString t = fenster->text(8)->text();
        return t == QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("00000000")
               || (t.contains(u'E') && zahlLesenKomma(t) < 1e-15);
    }

    QPointer<Form8> fenster;
};

TEST_F(Form8Test, LoestSystemeUndBeschriftetDieBuchstaben)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        // x, y, the step and the two labels. The last step shown is the
        // start step 0,1 after seven refinements, 10^-8, below the seven
        // decimals of its box: it shows its own digits.
        QStringList anzeige;
        const char* x = "0";
        const char* y = "0";
    };
    const Fall faelle[] = {
        {"x + y = 3", "x - y = 1", {"2,000000", "1,000000", "1E-08", "x =", "y ="}},
        {"a + b = 3", "a - b = 1", {"2,000000", "1,000000", "1E-08", "a =", "b ="}},
        {"A·B = 2", "a - b - 1", {"-1,000000", "-2,000000", "1E-08", "a =", "b ="}},
        // The steps back to 0 leave rounding rests just below it: 0,000000,
        // not -0,000000.
        {"x + y = 0", "x - y = 0", {"0,000000", "0,000000", "1E-08", "x =", "y ="}, "0,05", "0,07"},
        {"x + y = 0,1", "x - y = 0,1", {"0,100000", "0,000000", "1E-08", "x =", "y ="}, "0,35", "0,25"},
        // The function word's letters are no variables.
        {"sin(u) = 0", "u + v = 1", {"0,000000", "1,000000", "1E-08", "u =", "v ="}},
        // One letter: y stays where it started, the label of y keeps the
        // letter of the calculation before.
        {"2c = 1", "c = 0,5", {"0,500000", "0,000000", "1E-08", "c =", "v ="}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        rechnen(f.erste, f.zweite, f.x, f.y);
        QStringList ohneFehler = anzeige();
        ohneFehler.removeAt(2);
        EXPECT_EQ(ohneFehler, f.anzeige);
        EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
        EXPECT_FALSE(fenster->sucht());
        EXPECT_TRUE(fenster->command(3)->isEnabled());
    }
    EXPECT_EQ(algebraZustand().form8.zweiteVariable, u'V');
}

// From the window's start values (0; 0; 0,1) every shown decimal of the
// point is one of a solution: the shown x and y are a solution's, rounded
// to six decimals, the error is what a solution leaves, and no line stands
// under the buttons. The systems a lesson poses first: a circle and a line
// (the line crossing it at a right angle, or nearly touching it), a product
// and a sum, where the moves along the axes stand still on a saddle or in a
// curved valley of the errors, far from a solution.
TEST_F(Form8Test, LoesungStimmtAufAlleGezeigtenStellen)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        std::vector<std::pair<double, double>> loesungen;
    };
    const double w3 = std::sqrt(3.0), w5 = std::sqrt(5.0), w2 = std::sqrt(0.5);
    const Fall faelle[] = {
        {"x + y = 3", "x - y = 1", {{2, 1}}},
        {"x·y = 2", "x + y = 3", {{1, 2}, {2, 1}}},
        {"y = 2^x", "y = x + 1", {{0, 1}, {1, 2}}},
        {"a·b = 6", "a + b = 5", {{2, 3}, {3, 2}}},
        {"x^2+y^2=4", "x=1", {{1, w3}, {1, -w3}}},
        {"x^2+y^2=9", "x=2", {{2, w5}, {2, -w5}}},
        {"x^2+y^2=5", "y=1", {{2, 1}, {-2, 1}}},
        {"x^2+y^2=25", "x=3", {{3, 4}, {3, -4}}},
        {"x*y=12", "x+y=7", {{3, 4}, {4, 3}}},
        {"x^2+y^2=13", "x+y=5", {{2, 3}, {3, 2}}},
        {"x^2+y^2=25", "x+y=7", {{3, 4}, {4, 3}}},
        {"x*y=10", "x+y=7", {{2, 5}, {5, 2}}},
        {"x^2+y^2=25", "x-y=1", {{4, 3}, {-3, -4}}},
        {"x^2+y^2=1", "y=x", {{w2, w2}, {-w2, -w2}}},
    };
    const Form8 frisch;
    ASSERT_EQ((QStringList{frisch.text(3)->text(), frisch.text(4)->text(), frisch.text(5)->text()}),
              (QStringList{"0", "0", "0,1"}));
    const auto sechs = [](double v) { return formatMuster(rundetZuNull(v, 6) ? 0.0 : v, "####0.000000"); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + " / " + f.zweite);
        rechnen(f.erste, f.zweite, qPrintable(frisch.text(3)->text()), qPrintable(frisch.text(4)->text()),
                qPrintable(frisch.text(5)->text()));
        const QStringList punkt = anzeige().mid(0, 2);
        bool eine = false;
        for (const auto& [x, y] : f.loesungen)
            eine = eine || punkt == QStringList{sechs(x), sechs(y)};
        EXPECT_TRUE(eine) << punkt.join(u';').toStdString();
        EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
        // Where the solutions have six decimals or fewer, the point as shown
        // solves the system and its error reads 0, whatever rounding rest
        // the steps left in the search's point.
        bool kurz = true;
        for (const auto& [x, y] : f.loesungen)
            kurz = kurz && std::round(x * 1e6) / 1e6 == x && std::round(y * 1e6) / 1e6 == y;
        if (kurz) {
            EXPECT_EQ(fenster->text(8)->text(), QStringLiteral("0,00000000"));
        }
        EXPECT_TRUE(fenster->label(8)->text().isEmpty()) << fenster->label(8)->text().toStdString();
    }
}

// A value below the decimals of its box shows its own digits, in every
// language and number setting: a solution x = 3·10^-7, which six decimals
// would show as 0, and the last step, 0,1·10^-7; beside them the pattern's
// digits. A coordinate the steps bring back to 0 reads 0, without a sign.
TEST_F(Form8Test, WerteUnterDenStellenZeigenIhreZiffern)
{
    kxtest::inJederEinstellung([&] {
        const QString komma = QLocale().decimalPoint();
        const auto sechs = [&](const char* ganz) { return QString::fromLatin1(ganz) + komma + QStringLiteral("000000"); };
        rechnen("x = 0,0000003", "y = 1");
        EXPECT_EQ(anzeige().mid(0, 4), (QStringList{"3E-07", sechs("1"), fenster->text(8)->text(), "1E-08"}));
        EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
        rechnen("x = -0,00002", "y = 0,5");
        EXPECT_EQ(anzeige().mid(0, 2), (QStringList{QStringLiteral("-0") + komma + QStringLiteral("000020"),
                                                    QStringLiteral("0") + komma + QStringLiteral("500000")}));
        rechnen("x + y = 0", "x - y = 0", "0,05", "0,07");
        EXPECT_EQ(anzeige().mid(0, 2), (QStringList{sechs("0"), sechs("0")}));
    });
}

// The error box shows "0,00000000" only where the error is 0: an error
// below its eight decimals shows its own digits, as the least error of two
// parallel lines 1E-5 apart, 2 * (5E-6)^2 = 5E-11, does, which is no
// solution; an error of 0 (the steps reach 0,5 exactly) reads 0.
TEST_F(Form8Test, FehlerUnterDenStellenZeigtSeineZiffern)
{
    rechnen("x + y = 1", "x + y = 1,00001");
    const QString fehler = fenster->text(8)->text();
    EXPECT_NE(fehler, QStringLiteral("0,00000000"));
    EXPECT_NEAR(zahlLesenKomma(fehler), 5e-11, 1e-14) << fehler.toStdString();
    EXPECT_EQ(fenster->label(8)->text(), QString::fromUtf8("keine Lösung gefunden (der Fehler ist hier am kleinsten)"));

    rechnen("x = 0,5", "y = 0,5");
    EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"0,500000", "0,500000", "0,00000000"}));
}

TEST_F(Form8Test, DreiBuchstabenWerdenAbgelehnt)
{
    rechnen("x + y = 3", "x - y = 1");
    const QStringList vorher = anzeige();
    rechnen("a + b = c", "a = 1", "0", "0", "0,5");
    EXPECT_EQ(fenster->text(2)->text(), QString::fromUtf8("Das System enthält zu viele Variable."));
    EXPECT_EQ(fenster->text(1)->text(), QStringLiteral("a + b = c"));
    // Nothing is computed: the step box took the start step, and the
    // answer of the system before does not stand beside the refusal.
    QStringList erwartet = vorher;
    erwartet[0] = erwartet[1] = erwartet[2] = QString();
    erwartet[3] = QStringLiteral("0,5");
    EXPECT_EQ(anzeige(), erwartet);
    EXPECT_EQ(algebraZustand().form8.variablenAnzahl, 3);

    kxtest::spracheSetzen(QStringLiteral("english"));
    rechnen("a + b = c", "a = 1");
    EXPECT_EQ(fenster->text(2)->text(), QStringLiteral("The system contains too many variables."));
}

TEST_F(Form8Test, StartOhneWertSagtNichtDefiniert)
{
    // The start point has no value: the search ends where it began, the
    // answer of the system before does not stand as this one's, and the
    // error box tells that the function has no value there.
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* x;
    };
    const Fall faelle[] = {
        {"sqr(x) = 1", "y = 2", "-1"},
        {"1/x = y", "x = 2", "0"},
        {"ln(a) = b", "a = 1", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        rechnen("x + y = 3", "x - y = 1");
        rechnen(f.erste, f.zweite, f.x, "0", "1");
        EXPECT_EQ(fenster->durchlaeufe(), 0);
        EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", "nicht definiert"}));
    }
}

// Where the moves along the axes stand still, the search goes on to a lower
// neighbour, diagonals included, at the step it stands at or at a larger one
// it stood still at; it divides its step only where none is lower. The
// point is shown as a minimum of the errors only when no neighbour at a step
// it stood still at is lower, each has a value and none is merely as low
// because the errors underflowed to 0, or where the errors are 0 (and not by
// an underflow). Otherwise a line under the buttons says that none was
// found, and why; a step that moves nowhere leaves the start with its error
// and names the box of the step. Each row with a
// grid is held against it around the point shown: a found point has no lower
// grid point near it, a refused one has.
TEST_F(Form8Test, NurEinMinimumWirdAlsSolchesGezeigt)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* x;
        const char* y;
        const char* schritt;
        // x, y and the error as shown (nullptr: not asserted; an error of
        // nullptr is one a solution leaves).
        std::array<const char*, 3> punkt;
        const char* hinweis;
        // What orders the points as the errors do (nullptr: no grid).
        std::function<double(double, double)> gitter = nullptr;
    };
    const auto sq = [](double v) { return v * v; };
    const char* stehen = "keine Lösung gefunden (der Fehler ändert sich hier nicht mehr)";
    // The least error of a system without a solution: found, and said to be no solution.
    const char* kleinster = "keine Lösung gefunden (der Fehler ist hier am kleinsten)";
    const auto tieferImGitter = [](const std::function<double(double, double)>& g, double x, double y, double r) {
        const double z = g(x, y);
        for (int i = -200; i <= 200; ++i)
            for (int j = -200; j <= 200; ++j)
                if (g(x + r * i / 200, y + r * j / 200) < z - 1e-12 * std::max(1.0, std::fabs(z)))
                    return true;
        return false;
    };
    const auto xy = [sq](double x, double y) { return sq(x * y - 1) + sq(x - y); };
    const Fall faelle[] = {
        // The steps of 0,1 leave x a rounding rest above 2: the point as shown
        // solves the system, and so its error reads 0.
        {"x + y = 3", "x - y = 1", "0", "0", "0,1", {"2,000000", "1,000000", "0,00000000"}, ""},
        // The least error of a system without a solution.
        {"x + y = 1", "x + y = 3", "0", "0", "0,1", {"1,000000", "1,000000", "2,00000000"}, kleinster},
        // (xy - 1)² + (x - y)² at (0, 0): 1, more along either axis, less
        // along the diagonal towards the solutions (1, 1) and (-1, -1): the
        // search goes on along it, from the first step it stood still at
        // or from the step 1 below the start step 100.
        {"x·y = 1", "x - y = 0", "0", "0", "100", {"-1,000000", "-1,000000", "0,00000000"}, "", xy},
        {"x·y = 1", "x - y = 0", "0", "0", "0,1", {"-1,000000", "-1,000000", "0,00000000"}, "", xy},
        {"x·y = 1", "x - y = 0", "0,5", "0,5", "0,1", {"1,000000", "1,000000", "0,00000000"}, "", xy},
        // The solution lies where the root begins: the errors are 0 there.
        {"sqr(x) = 0", "y = 0", "0", "1", "0,1", {"0,000000", "0,000000", "0,00000000"}, ""},
        {"x + y = 2000", "x = y", "0", "0", "0,001", {"10,000000", "10,000000", "3920400,00000000"},
         "Abbruch nach 10000 Schritten am gezeigten Punkt"},
        // A step that moves nowhere: the start with its error, and the box to change.
        {"x = 1", "y = 2", "0", "0", "0", {"0,000000", "0,000000", "5,00000000"},
         "der Schritt bewegt den Punkt nicht: unter „Step“ einen größeren eingeben"},
        // exp(x) = 0 has no solution: far left the square of exp(x) is too
        // small for a double and reads 0, as do its neighbours further
        // left; the error goes on falling there (its logarithm shows it).
        {"exp(x) = 0", "y = 1", "0", "1", "10", {"-380,000000", "1,000000", "0,00000000"},
         "keine Lösung gefunden (die Werte verlassen hier den Zahlenbereich)",
         [](double x, double y) {
             const double d = (y - 1) * (y - 1);
             return d > 0 ? std::log(std::exp(2 * x) + d) : 2 * x;
         }},
        // The least error of a system without a solution is still found.
        {"x^2 + y^2 = -1", "x = y", "0,3", "-0,2", "0,1", {"0,000000", "0,000000", "1,00000000"}, kleinster,
         [sq](double x, double y) { return sq(x * x + y * y + 1) + sq(x - y); }},
        // No solution: far right e^-x + 1 is 1 but for its rounding, and
        // the errors along x no longer change at the steps the point stood
        // still at, while further right they are lower. The error (about
        // 1E-30) is no 0 and shows its digits.
        {"y = exp(-x) + 1", "y = 1", "0", "0", "0,1", {nullptr, "1,000000", nullptr}, stehen,
         [sq](double x, double y) { return std::log(sq(std::exp(-x)) + sq(y - 1)); }},
        // The least errors whose neighbours are as low at the last steps but
        // rise at the larger ones are found.
        {"2 + (x^2 + y^2)^4 = 0", "x = y", "0", "0", "0,1", {"0,000000", "0,000000", "4,00000000"}, kleinster,
         [sq](double x, double y) { return sq(2 + std::pow(sq(x) + sq(y), 4)) + sq(x - y); }},
        {"abs(x) + abs(y) = -1", "x = y", "0,3", "-0,2", "0,1", {"0,000000", "0,000000", "1,00000000"}, kleinster,
         [sq](double x, double y) { return sq(std::fabs(x) + std::fabs(y) + 1) + sq(x - y); }},
        // ... also where the errors are one value within about 1E-4 of the
        // least one (9 + 1E-16 is 9): the point stands at the middle.
        {"x^4 + y^4 + 3 = 0", "x = y", "1", "1", "0,3", {"0,000000", "0,000000", "9,00000000"}, kleinster,
         [sq](double x, double y) { return sq(std::pow(x, 4) + std::pow(y, 4) + 3) + sq(x - y); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + " from " + f.x + ", " + f.y + " step " + f.schritt);
        // The answer of the system before never stands beside this one.
        rechnen("x + y = 1", "x + y = 3", "5", "-7", "1");
        rechnen(f.erste, f.zweite, f.x, f.y, f.schritt);
        // "0,00000000" stands only beside a point that, as shown, solves the
        // system.
        if (fenster->text(8)->text() == QStringLiteral("0,00000000")) {
            EXPECT_STREQ(f.punkt[2], "0,00000000");
        }
        for (int i = 0; i < 3; ++i)
            if (f.punkt[size_t(i)]) {
                EXPECT_EQ(anzeige()[i], QString::fromUtf8(f.punkt[size_t(i)])) << i;
            }
        if (!f.punkt[2]) {
            EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
        }
        EXPECT_EQ(fenster->label(8)->text(), QString::fromUtf8(f.hinweis));
        if (f.gitter) {
            const double gx = zahlLesenKomma(anzeige()[0]), gy = zahlLesenKomma(anzeige()[1]);
            bool tiefer = false;
            for (double r : {1.0, 1e-2, 1e-4})
                tiefer = tiefer || tieferImGitter(f.gitter, gx, gy, r);
            const bool gefunden = QString::fromUtf8(f.hinweis).isEmpty() || f.hinweis == kleinster;
            EXPECT_EQ(tiefer, !gefunden);
        }
    }
}

TEST_F(Form8Test, UnlesbareGleichungWirdGemeldet)
{
    // An equation the evaluator cannot read is named in a message, and no
    // search runs: before, the boxes simply stayed empty.
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"x + = 3", "y = 1", "x + = 3"},
        {"x^2 + y^2 = 25", "x - y = (1", "x - y = (1"},
        {"sin() = y", "x = 1", "sin() = y"},
        {"2a·b = 4", "a = b)", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        rechnen("x + y = 3", "x - y = 1");
        const QStringList vorher = anzeige();
        meldungen.clear();
        rechnen(f.erste, f.zweite);
        if (!f.genannt) {
            // A bracket too many is read as the evaluator reads it.
            EXPECT_TRUE(meldungen.isEmpty());
            continue;
        }
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Der Term \u201E") + QString::fromUtf8(f.genannt)
                                          + QString::fromUtf8("\u201C kann nicht ausgewertet werden")))
            << meldungen[0].toStdString();
        ASSERT_FALSE(vorher[0].isEmpty());
        EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", ""}));
        EXPECT_FALSE(fenster->sucht());
    }
    // A system that can be read gives no message.
    meldungen.clear();
    rechnen("sqr(x) = 1", "y = 2", "-1", "0", "1");
    rechnen("x + y = 3", "x - y = 1");
    EXPECT_TRUE(meldungen.isEmpty());
}

// The system is checked with y as the search puts it in, with its sign: a
// system that the evaluator holds with y = 1 but not with a negative y is
// refused as too long, naming both equations, in German and English, and
// no search runs (before, the check put in y = 1 and the search evaluated
// the function with holes).
TEST_F(Form8Test, ZuLangBeiNegativemYWirdGemeldet)
{
    auto mitY = [](const std::string& vorlage, const char* y) {
        std::string t;
        for (char c : vorlage)
            t += c == 'Y' ? std::string(y) : std::string(1, c);
        return TermBefund(t);
    };
    // The shortest second equation of y's that is too long with y = -1.
    std::string zweite = "y";
    for (;;) {
        const Zweiersystem s = zweiersystemLesen(
            gleichungLesen(QStringLiteral("x = 1"), lesarten::gleichungMitE).gleichung,
            gleichungLesen(QString::fromLatin1(zweite.c_str()), lesarten::gleichungMitE).gleichung);
        if (mitY(s.vorlage, "(-1)") == Termbefund::ZuLang) {
            ASSERT_EQ(mitY(s.vorlage, "(1)"), Termbefund::Lesbar);
            break;
        }
        zweite += "+y";
    }
    const QString teile = QString::number(detail::kTermteileHoechstens);
    const QString beide = QStringLiteral("x = 1; ") + QString::fromLatin1(zweite.c_str());
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        rechnen("x + y = 3", "x - y = 1");
        meldungen.clear();
        rechnen("x = 1", zweite.c_str(), "0", "-1");
        const QString satz =
            englisch ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most %2 numbers, "
                                      "operators and functions together.")
                           .arg(beide, teile)
                     : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                         "höchstens %2 Zahlen, Rechenzeichen und Funktionen zusammen enthalten.")
                           .arg(beide, teile);
        EXPECT_EQ(meldungen, QStringList{fenster->windowTitle() + QLatin1Char('|') + satz});
        EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", ""}));
        EXPECT_FALSE(fenster->sucht());
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A word the language does not know is named as typed, as the input bar
// names it, before the letters are counted: its letters are no variables.
// Letters side by side are a product of the system's variables.
TEST_F(Form8Test, UnbekanntesWortWirdGenannt)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* wort;
    };
    const Fall faelle[] = {
        {"x·y = 12", "x + y = 7", nullptr},
        {"xy = 12", "x + y = 7", nullptr},
        {"ab = 6", "a + b = 5", nullptr},
        {"lg(x) + y = 2", "x = y", "lg"},
        {"sqrt(x) = y", "x = 4", "sqrt"},
        {"x = 1", "atan(x) = y", "atan"},
        {"asin(y) = x", "y = 0,5", "asin"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + " / " + f.zweite);
        rechnen("x + y = 3", "x - y = 1");
        meldungen.clear();
        rechnen(f.erste, f.zweite);
        if (!f.wort) {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'/').toStdString();
            EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
            continue;
        }
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Das Wort \u201E%1\u201C ist unbekannt.")
                                              .arg(QString::fromUtf8(f.wort))))
            << meldungen[0].toStdString();
        EXPECT_EQ(fenster->text(1)->text(), QString::fromUtf8(f.erste));
        EXPECT_EQ(fenster->text(2)->text(), QString::fromUtf8(f.zweite));
        EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", ""}));
        EXPECT_FALSE(fenster->sucht());
    }
}

// The words of the language are no letters of the system: a system with a
// function word in its two variables is solved, and the second equation
// stays as typed.
TEST_F(Form8Test, FunktionswoerterSindKeineVariablen)
{
    const struct {
        const char* erste;
        const char* zweite;
        double x, y;
    } faelle[] = {
        {"y = arctan(x)", "y = 0,5x", 0, 0},
        {"y = arcsin(x)", "x = 0,5", 0.5, 0.523599},
        {"cot(x) = y", "x = 1", 1, 0.642093},
        {"y = sgn(x)", "x = 2", 2, 1},
        {"arccos(y) = x", "y = 0,5", 1.047198, 0.5},
        {"y = arccot(x)", "x = 1", 1, 0.785398},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + " / " + f.zweite);
        meldungen.clear();
        rechnen(f.erste, f.zweite, "0,5", "0,5");
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'/').toStdString();
        EXPECT_EQ(fenster->text(2)->text(), QString::fromUtf8(f.zweite));
        EXPECT_EQ(algebraZustand().form8.variablenAnzahl, 2);
        EXPECT_NEAR(zahlLesenKomma(fenster->text(6)->text()), f.x, 1e-4);
        EXPECT_NEAR(zahlLesenKomma(fenster->text(7)->text()), f.y, 1e-4);
    }
}

// An empty equation box (or one of blanks) is named as missing, in the
// language of the interface; nothing is searched and no answer of the
// system before stands beside the message.
TEST_F(Form8Test, FehlendeGleichungWirdGenannt)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"x = 1", "", "Die zweite Gleichung fehlt.", "The second equation is missing."},
        {"  ", "x - y = 1", "Die erste Gleichung fehlt.", "The first equation is missing."},
        {"", "", "Beide Gleichungen fehlen.", "Both equations are missing."},
    };
    const QString ausgangssprache = kx::englischeOberflaeche() ? QStringLiteral("english") : QStringLiteral("german");
    for (const char* sprache : {"german", "english"}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + f.erste + " / " + f.zweite);
            kxtest::spracheSetzen(ausgangssprache);
            rechnen("x + y = 3", "x - y = 1");
            ASSERT_EQ(anzeige()[0], QStringLiteral("2,000000"));
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            meldungen.clear();
            rechnen(f.erste, f.zweite);
            const char* erwartet = QString::fromLatin1(sprache) == QLatin1String("english") ? f.englisch : f.deutsch;
            EXPECT_EQ(meldungen, QStringList{QStringLiteral("Gleichungssysteme|") + QString::fromUtf8(erwartet)});
            EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", ""}));
        }
    }
}

TEST_F(Form8Test, HoechstensZehntausendDurchlaeufe)
{
    rechnen("x + y = 2000", "x = y", "0", "0", "0,001");
    EXPECT_EQ(fenster->durchlaeufe(), 10000);
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"10,000000", "10,000000"}));
    EXPECT_EQ(fenster->text(9)->text(), QStringLiteral("0,001"));
}

// The line under the buttons ends every search in the words of the system,
// in the language of the interface: nothing beside a solution; where the
// error is smallest at a point but not 0, that no solution was found there;
// where the sweeps ran out, that the search stopped at the point shown; where
// the step moves nowhere, the box to change; else why the point is none. The
// window starts from its defaults (0; 0; 0,1) unless a row needs another
// start. The boxes show the point the line speaks of (nullptr: not asserted;
// where a row names a point, the boxes stand within 0,1 of it).
TEST_F(Form8Test, EndenInDenWortenDesSystems)
{
    struct Fall {
        std::array<const char*, 5> system;
        std::array<const char*, 3> punkt;
        const char* deutsch;
        const char* englisch;
        double nahX = 0, nahY = 0;
    };
    const Fall faelle[] = {
        // A solution.
        {{"x + y = 3", "x - y = 1", "0", "0", "0,1"}, {"2,000000", "1,000000", "0,00000000"}, "", ""},
        // Parallel lines: the least error, on the line 2x + 3y = 2,4 between
        // them, (2,4 - 6)² + (4,8 - 3)² = 16,2.
        {{"2x+3y=6", "4x+6y=3", "0", "0", "0,1"}, {"0,300000", "0,600000", "16,20000000"},
         "keine Lösung gefunden (der Fehler ist hier am kleinsten)", "no solution found (the error is smallest here)"},
        // A parabola above a line: (y - x² - 1)² + (y - x + 1)² is least at
        // x = 0,5, y = 0,375, where it is 2 · 0,875² = 1,53125.
        {{"y=x^2+1", "y=x-1", "0", "0", "0,1"}, {"0,500000", "0,375000", "1,53125000"},
         "keine Lösung gefunden (der Fehler ist hier am kleinsten)", "no solution found (the error is smallest here)"},
        // A parabola and its tangent touch at (1; 1), where the errors'
        // valley flattens out so that the search creeps towards it and runs
        // out of sweeps next to it.
        {{"y=x^2", "y=2x-1", "0", "0", "0,1"}, {nullptr, nullptr, nullptr},
         "Abbruch nach 10000 Schritten am gezeigten Punkt", "stopped after 10000 steps at the point shown", 1, 1},
        {{"y = sqr(x)", "y = -1", "0", "0", "0,1"}, {nullptr, nullptr, nullptr},
         "keine Lösung gefunden (die Gleichungen haben an einem Nachbarpunkt keinen Wert)",
         "no solution found (the equations have no value at a neighbouring point)"},
        // exp(x) = 0 far left: the square of exp(x) underflows to 0.
        {{"exp(x) = 0", "y = 1", "0", "1", "10"}, {nullptr, "1,000000", "0,00000000"},
         "keine Lösung gefunden (die Werte verlassen hier den Zahlenbereich)",
         "no solution found (the values leave the range of numbers here)"},
        // Far right e^-x + 1 is 1 but for its rounding.
        {{"y = exp(-x) + 1", "y = 1", "0", "0", "0,1"}, {nullptr, "1,000000", nullptr},
         "keine Lösung gefunden (der Fehler ändert sich hier nicht mehr)",
         "no solution found (the error no longer changes here)"},
        // A step of 0 moves nowhere: the start with its error, at a solution
        // nothing more, at the least error that it is no solution, elsewhere
        // the box of the step.
        {{"x = 1", "y = 2", "1", "2", "0"}, {"1,000000", "2,000000", "0,00000000"}, "", ""},
        {{"2x+3y=6", "4x+6y=3", "0,3", "0,6", "0"}, {"0,300000", "0,600000", "16,20000000"},
         "keine Lösung gefunden (der Fehler ist hier am kleinsten)", "no solution found (the error is smallest here)"},
        {{"x = 1", "y = 2", "0", "0", "0"}, {"0,000000", "0,000000", "5,00000000"},
         "der Schritt bewegt den Punkt nicht: unter „Step“ einen größeren eingeben",
         "the step does not move the point: enter a larger one under \"Step\""},
        // A start without a value: the error box says so, the line nothing.
        {{"sqr(x) = 1", "y = 2", "-1", "0", "1"}, {"", "", nullptr}, "", ""},
    };
    for (const bool englisch : {false, true}) {
        kx::oberflaechenspracheSetzen(englisch ? kx::Oberflaechensprache::Englisch : kx::Oberflaechensprache::Deutsch);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(englisch ? "english: " : "german: ") + f.system[0] + " / " + f.system[1]
                         + " from " + f.system[2] + "; " + f.system[3] + " step " + f.system[4]);
            // The answer of a system before never stands beside this one.
            rechnen("x + y = 1", "x + y = 3", "5", "-7", "1");
            rechnen(f.system[0], f.system[1], f.system[2], f.system[3], f.system[4]);
            EXPECT_EQ(fenster->label(8)->text(), QString::fromUtf8(englisch ? f.englisch : f.deutsch));
            for (int i = 0; i < 3; ++i)
                if (f.punkt[size_t(i)]) {
                    EXPECT_EQ(anzeige()[i], QString::fromUtf8(f.punkt[size_t(i)])) << i;
                }
            if (f.nahX != 0 || f.nahY != 0) {
                EXPECT_NEAR(zahlLesenKomma(anzeige()[0]), f.nahX, 0.1);
                EXPECT_NEAR(zahlLesenKomma(anzeige()[1]), f.nahY, 0.1);
            }
            if (QString::fromUtf8(f.system[0]).startsWith(QStringLiteral("sqr(x) = 1"))) {
                EXPECT_EQ(fenster->text(8)->text(), englisch ? QStringLiteral("not defined")
                                                             : QStringLiteral("nicht definiert"));
            }
        }
    }
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Deutsch);
}

// The boxes of x, y and the error follow the search at the pace of the
// screen: at most once in the window's interval of the clock, and once more
// for the search's last point. Counted with a clock the test moves on: one
// that stands still shows the first point and the last of 10000 passes; one
// that moves a millisecond at each reading shows a point at most once in
// 40 readings, and the boxes end on the last point.
TEST_F(Form8Test, KaestenFolgenDerSucheImTaktDesBildschirms)
{
    const auto beginn = std::chrono::steady_clock::time_point{};
    fenster->uhrSetzen([beginn] { return beginn; });
    int geaendert = 0;
    QObject::connect(fenster->text(6), &QLineEdit::textChanged, fenster, [&geaendert] { ++geaendert; });
    rechnen("x + y = 2000", "x = y", "0", "0", "0,001");
    ASSERT_EQ(fenster->durchlaeufe(), 10000);
    EXPECT_EQ(fenster->anzeigen(), 2);
    EXPECT_EQ(geaendert, 2);
    EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"10,000000", "10,000000", "3920400,00000000"}));

    long long lesungen = 0;
    fenster->uhrSetzen([&lesungen, beginn] { return beginn + std::chrono::milliseconds(++lesungen); });
    rechnen("x + y = 2000", "x = y", "0", "0", "0,001");
    ASSERT_EQ(fenster->durchlaeufe(), 10000);
    const long long takt = Form8::anzeigeAbstand.count();
    EXPECT_LE(fenster->anzeigen(), lesungen / takt + 2) << lesungen;
    EXPECT_GE(fenster->anzeigen(), lesungen / (2 * takt)) << lesungen;
    EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"10,000000", "10,000000", "3920400,00000000"}));

    // A short search shows its last point as well, whatever the clock.
    fenster->uhrSetzen([beginn] { return beginn; });
    rechnen("x + y = 3", "x - y = 1");
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"2,000000", "1,000000"}));
    EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
}

// Stop, pressed as a message among the window's messages, ends the search
// within a tenth of a second of the clock, although the messages are not
// let through at every pass.
TEST_F(Form8Test, StopKommtInnerhalbEinerZehntelsekundeDurch)
{
    const auto beginn = std::chrono::steady_clock::time_point{};
    long long lesungen = 0;
    fenster->uhrSetzen([&lesungen, beginn] { return beginn + std::chrono::milliseconds(++lesungen); });
    long long gedrueckt = -1;
    QObject::connect(fenster->text(6), &QLineEdit::textChanged, fenster, [this, &gedrueckt, &lesungen] {
        if (gedrueckt >= 0)
            return;
        gedrueckt = lesungen;
        QTimer::singleShot(0, fenster->command(2), &QPushButton::click);
    });
    rechnen("x + y = 1000", "x = y", "0", "0", "0,001");
    ASSERT_GE(gedrueckt, 0);
    EXPECT_LT(fenster->durchlaeufe(), 10000);
    EXPECT_GT(fenster->durchlaeufe(), 1);
    EXPECT_LE(lesungen - gedrueckt, 100);
    EXPECT_TRUE(fenster->label(8)->text().isEmpty()) << fenster->label(8)->text().toStdString();
}

TEST_F(Form8Test, StopEndetNachEinemDurchlauf)
{
    // During the search: the buttons but Stop and Close are grey, and a
    // second start is refused.
    bool gesehen = false;
    QObject::connect(fenster->text(6), &QLineEdit::textChanged, fenster, [this, &gesehen] {
        if (gesehen)
            return;
        gesehen = true;
        EXPECT_TRUE(fenster->sucht());
        EXPECT_FALSE(fenster->command(3)->isEnabled());
        EXPECT_TRUE(fenster->command(2)->isEnabled());
        EXPECT_TRUE(fenster->command(1)->isEnabled());
        fenster->berechnen();
        fenster->command(2)->click();
    });
    rechnen("x + y = 1000", "x = y", "0", "0", "0,001");
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(fenster->durchlaeufe(), 1);
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"0,001000", "0,001000"}));
    EXPECT_TRUE(fenster->command(3)->isEnabled());

    // A value of 2 left from the stop does not hinder the next search.
    rechnen("x + y = 3", "x - y = 1");
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"2,000000", "1,000000"}));
    EXPECT_TRUE(loesungsfehler());

    // A stop pressed while nothing runs ends no later search: the next
    // system is solved, and the last one's answer is gone.
    fenster->command(2)->click();
    rechnen("x + y = 3", "x - y = 2");
    EXPECT_GT(fenster->durchlaeufe(), 0);
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"2,500000", "0,500000"}));
    EXPECT_TRUE(loesungsfehler()) << fenster->text(8)->text().toStdString();
    EXPECT_TRUE(fenster->label(8)->text().isEmpty()) << fenster->label(8)->text().toStdString();
}

// A stop pressed during a search that has shown no point yet ends it, and
// the boxes show nothing of the system before.
TEST_F(Form8Test, StopVorDemErstenPunktLaesstKeineAlteAntwortStehen)
{
    rechnen("x + y = 3", "x - y = 1");
    ASSERT_EQ(anzeige().mid(0, 2), (QStringList{"2,000000", "1,000000"}));
    QTimer::singleShot(0, fenster->command(2), &QPushButton::click);
    rechnen("x + y = 3", "x - y = 2");
    EXPECT_EQ(fenster->durchlaeufe(), 0);
    EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"", "", ""}));
}

TEST_F(Form8Test, SchliessenEndetDieSuche)
{
    QObject::connect(fenster->text(6), &QLineEdit::textChanged, fenster, [this] { fenster->close(); });
    rechnen("x + y = 1000", "x = y", "0", "0", "0,001");
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->durchlaeufe(), 1);
    EXPECT_FALSE(fenster->sucht());
    for (int i = 0; i < 10 && fenster; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(fenster);
}

TEST_F(Form8Test, SternWirdMalpunkt)
{
    fenster->show();
    fenster->text(1)->setFocus();
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    QApplication::sendEvent(fenster->text(1), &taste);
    EXPECT_EQ(fenster->text(1)->text(), QString(QChar(0xB7)));
}

} // namespace

