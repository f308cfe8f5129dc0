// The window of two arbitrary equations: the letters and the function of the
// system, the compass search from a start point, its stop and the closing
// of the window during a search.
#include "algebra/AlgebraZustand.h"
#include "algebra/Fehlerquadratsumme.h"
#include "algebra/Form8.h"
#include "algebra_testhilfe.h"
#include "common/Zahlformat.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>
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
        {"2a·b = 4", "a=b", 2, u'A', u'B', "((2X*Y)-(4))^2+((X)-(Y))^2"},
        // The first letter in the alphabet plays x, whichever comes first.
        {"y = x", "x = 1", 2, u'X', u'Y', "((Y)-(X))^2+((X)-(1))^2"},
        // Function words and E are no letters; a comma is a point; without
        // "=" the term itself is set to 0.
        {"sinh(t) = e", "2,5t", 1, u'T', 0, "((SINH(X))-(E))^2+((2.5X))^2"},
        {"a = b = 1", "exp(b) = 2", 2, u'A', u'B', "((X)-(Y)-(1))^2+((EXP(Y))-(2))^2"},
        {"3 = 3", "", 0, 0, 0, "((3)-(3))^2+(())^2"},
        {"a + b = c", "a = 1", 3, u'A', u'B', ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        const Zweiersystem s = zweiersystemLesen(QString::fromUtf8(f.erste), QString::fromUtf8(f.zweite));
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
    EXPECT_EQ(f.text(1.23456789), "((X)-((1.23456789)))^2+(((1.23456789))-(1))^2");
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

    QPointer<Form8> fenster;
};

TEST_F(Form8Test, LoestSystemeUndBeschriftetDieBuchstaben)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        QStringList anzeige;
        const char* x = "0";
        const char* y = "0";
    };
    const Fall faelle[] = {
        {"x + y = 3", "x - y = 1", {"2,000000", "1,000000", "0,00000000", "0,0000000", "x =", "y ="}},
        {"a + b = 3", "a - b = 1", {"2,000000", "1,000000", "0,00000000", "0,0000000", "a =", "b ="}},
        {"A·B = 2", "a - b - 1", {"-1,000000", "-2,000000", "0,00000000", "0,0000000", "a =", "b ="}},
        // The steps back to 0 leave rounding rests just below it: 0,000000,
        // not -0,000000.
        {"x + y = 0", "x - y = 0", {"0,000000", "0,000000", "0,00000000", "0,0000000", "x =", "y ="}, "0,05", "0,07"},
        {"x + y = 0,1", "x - y = 0,1", {"0,100000", "0,000000", "0,00000000", "0,0000000", "x =", "y ="}, "0,35", "0,25"},
        // The function word's letters are no variables.
        {"sin(u) = 0", "u + v = 1", {"0,000000", "1,000000", "0,00000000", "0,0000000", "u =", "v ="}},
        // One letter: y stays where it started, the label of y keeps the
        // letter of the calculation before.
        {"2c = 1", "c = 0,5", {"0,500000", "0,000000", "0,00000000", "0,0000000", "c =", "v ="}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        rechnen(f.erste, f.zweite, f.x, f.y);
        EXPECT_EQ(anzeige(), f.anzeige);
        EXPECT_FALSE(fenster->sucht());
        EXPECT_TRUE(fenster->command(3)->isEnabled());
    }
    EXPECT_EQ(algebraZustand().form8.zweiteVariable, u'V');
}

// From the window's start values every shown decimal of the solution is its
// own: within 5E-7 of the true value, with an error of 0.
TEST_F(Form8Test, LoesungStimmtAufAlleGezeigtenStellen)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        double x, y;
    };
    const Fall faelle[] = {
        {"x + y = 3", "x - y = 1", 2, 1},
        {"x·y = 2", "x + y = 3", 1, 2},
        {"y = 2^x", "y = x + 1", 0, 1},
        {"a·b = 6", "a + b = 5", 2, 3},
    };
    const Form8 frisch;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        rechnen(f.erste, f.zweite, qPrintable(frisch.text(3)->text()), qPrintable(frisch.text(4)->text()),
                qPrintable(frisch.text(5)->text()));
        EXPECT_NEAR(zahlLesenKomma(anzeige()[0]), f.x, 5e-7) << anzeige()[0].toStdString();
        EXPECT_NEAR(zahlLesenKomma(anzeige()[1]), f.y, 5e-7) << anzeige()[1].toStdString();
        EXPECT_EQ(anzeige()[2], QStringLiteral("0,00000000"));
        EXPECT_TRUE(fenster->label(8)->text().isEmpty()) << fenster->label(8)->text().toStdString();
    }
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

// The search stands still where no neighbour along x or y is better; the
// point is shown as a minimum of the errors only when no neighbour at a step
// it stood still at, diagonals included, is better, each has a value and
// none is merely as low because the errors underflowed to 0, or where the
// errors are 0 (and not by an underflow). Otherwise a line under the
// buttons says that none was found, and why; a step that moves nowhere is
// not searched. Each row with a point is held against a fine grid of the
// errors around it: a found point has no lower grid point near it, a
// refused one has.
TEST_F(Form8Test, NurEinMinimumWirdAlsSolchesGezeigt)
{
    struct Fall {
        const char* erste;
        const char* zweite;
        const char* x;
        const char* y;
        const char* schritt;
        QStringList punkt; // x, y and the error
        const char* hinweis;
        // What orders the points as the errors do (nullptr: no grid), and
        // the point it is judged at.
        std::function<double(double, double)> gitter = nullptr;
        double gx = 0, gy = 0;
    };
    const auto sq = [](double v) { return v * v; };
    const char* stehen = "kein Extremum gefunden (die Werte ändern sich hier nicht mehr)";
    const auto tieferImGitter = [](const std::function<double(double, double)>& g, double x, double y, double r) {
        const double z = g(x, y);
        for (int i = -200; i <= 200; ++i)
            for (int j = -200; j <= 200; ++j)
                if (g(x + r * i / 200, y + r * j / 200) < z - 1e-12 * std::max(1.0, std::fabs(z)))
                    return true;
        return false;
    };
    const Fall faelle[] = {
        {"x + y = 3", "x - y = 1", "0", "0", "0,1", {"2,000000", "1,000000", "0,00000000"}, ""},
        // The least error of a system without a solution.
        {"x + y = 1", "x + y = 3", "0", "0", "0,1", {"1,000000", "1,000000", "2,00000000"}, ""},
        // (xy - 1)² + (x - y)² at (0, 0): 1, more along either axis, less
        // along the diagonal towards the solutions (1, 1) and (-1, -1).
        {"x·y = 1", "x - y = 0", "0", "0", "100", {"0,000000", "0,000000", "1,00000000"},
         "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)"},
        // The solution lies where the root begins: the errors are 0 there.
        {"sqr(x) = 0", "y = 0", "0", "1", "0,1", {"0,000000", "0,000000", "0,00000000"}, ""},
        {"x + y = 2000", "x = y", "0", "0", "0,001", {"10,000000", "10,000000", "3920400,00000000"},
         "kein Extremum gefunden (Abbruch nach 10000 Schritten)"},
        {"x = 1", "y = 2", "0", "0", "0", {"", "", ""}, "kein Extremum gefunden (der Schritt ist 0)"},
        // The same saddle from the start step 0,1: the drop along the
        // diagonal shows at the steps the point stood still at.
        {"x·y = 1", "x - y = 0", "0", "0", "0,1", {"0,000000", "0,000000", "1,00000000"},
         "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)",
         [sq](double x, double y) { return sq(x * y - 1) + sq(x - y); }},
        // ... and the solutions beside it are found.
        {"x·y = 1", "x - y = 0", "0,5", "0,5", "0,1", {"1,000000", "1,000000", "0,00000000"}, "",
         [sq](double x, double y) { return sq(x * y - 1) + sq(x - y); }, 1, 1},
        // exp(x) = 0 has no solution: far left the square of exp(x) is too
        // small for a double and reads 0, as do its neighbours further
        // left; the error goes on falling there (its logarithm shows it).
        {"exp(x) = 0", "y = 1", "0", "1", "10", {"-380,000000", "1,000000", "0,00000000"}, "kein Extremum gefunden (die Werte verlassen hier den Zahlenbereich)",
         [](double x, double y) {
             const double d = (y - 1) * (y - 1);
             return d > 0 ? std::log(std::exp(2 * x) + d) : 2 * x;
         },
         -380, 1},
        // The least error of a system without a solution is still found.
        {"x^2 + y^2 = -1", "x = y", "0,3", "-0,2", "0,1", {"0,000000", "0,000000", "1,00000000"}, "",
         [sq](double x, double y) { return sq(x * x + y * y + 1) + sq(x - y); }},
        // No solution: far right e^-x + 1 is 1 but for its rounding, and
        // the errors along x no longer change at the steps the point stood
        // still at, while further right they are lower.
        {"y = exp(-x) + 1", "y = 1", "0", "0", "0,1", {"31,550000", "1,000000", "0,00000000"}, stehen,
         [sq](double x, double y) { return std::log(sq(std::exp(-x)) + sq(y - 1)); }, 31.55, 1},
        // The least errors whose neighbours are as low at the last steps but
        // rise at the larger ones are found.
        {"2 + (x^2 + y^2)^4 = 0", "x = y", "0", "0", "0,1", {"0,000000", "0,000000", "4,00000000"}, "",
         [sq](double x, double y) { return sq(2 + std::pow(sq(x) + sq(y), 4)) + sq(x - y); }},
        {"abs(x) + abs(y) = -1", "x = y", "0,3", "-0,2", "0,1", {"0,000000", "0,000000", "1,00000000"}, "",
         [sq](double x, double y) { return sq(std::fabs(x) + std::fabs(y) + 1) + sq(x - y); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + " from " + f.x + ", " + f.y + " step " + f.schritt);
        // The answer of the system before never stands beside this one.
        rechnen("x·y = 1", "x - y = 0", "0", "0", "100");
        rechnen(f.erste, f.zweite, f.x, f.y, f.schritt);
        EXPECT_EQ(anzeige().mid(0, 3), f.punkt);
        EXPECT_EQ(fenster->label(8)->text(), QString::fromUtf8(f.hinweis));
        if (f.gitter) {
            bool tiefer = false;
            for (double r : {1.0, 1e-2, 1e-4})
                tiefer = tiefer || tieferImGitter(f.gitter, f.gx, f.gy, r);
            EXPECT_EQ(tiefer, !QString::fromUtf8(f.hinweis).isEmpty());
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
    const QString ausgangssprache = shellZustand().sprache;
    for (const char* sprache : {"german", "english"}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + f.erste + " / " + f.zweite);
            shellZustand().sprache = ausgangssprache;
            rechnen("x + y = 3", "x - y = 1");
            ASSERT_EQ(anzeige()[0], QStringLiteral("2,000000"));
            shellZustand().sprache = QString::fromLatin1(sprache);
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
    EXPECT_EQ(shellZustand().abbruchStatus, 2);
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"0,001000", "0,001000"}));
    EXPECT_TRUE(fenster->command(3)->isEnabled());

    // A value of 2 left from the stop does not hinder the next search.
    rechnen("x + y = 3", "x - y = 1");
    EXPECT_EQ(anzeige().mid(0, 3), (QStringList{"2,000000", "1,000000", "0,00000000"}));

    // A stop pressed while nothing runs ends the next search at its first
    // look; the boxes keep the last point.
    fenster->command(2)->click();
    rechnen("x + y = 5", "x - y = 1");
    EXPECT_EQ(fenster->durchlaeufe(), 0);
    EXPECT_EQ(shellZustand().abbruchStatus, 2);
    EXPECT_EQ(anzeige().mid(0, 2), (QStringList{"2,000000", "1,000000"}));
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

