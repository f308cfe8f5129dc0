// The exact polynomials and the stand-in algebra program: its answers as a
// table, answers that equal their tasks at random rational points, refused
// terms, limits, and its exchange files.
#include "Polynom.h"
#include "Vereinfachen.h"
#include "geschwistertest.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

namespace {

using polynom::Bruch;
using polynom::Polynom;

// Expected texts show the answer format: a reduced rational coefficient before its monomial
// ("(6)(x)/4" gives 3/2x), letters in a fixed order with capitals first ("Aa+aA" gives 2Aa),
// decimals as fractions ("0.125" gives 1/8), and a quotient kept as "(numerator)/(denominator)"
// when it does not divide out.
TEST(Termix, AntwortenAlsTabelle)
{
    const struct {
        const char* aufgabe;
        const char* antwort;
    } faelle[] = {
        {"(2)(x)+3", "2x+3"},
        {"((a+b)^2)", "a^2+2ab+b^2"},
        {"(x-1)(3.0x^1+1.0)+(0.0x+2.0)", "3x^2-2x+1"},
        {"A^2", "A^2"},
        {"(x^2-1)/(x-1)", "x+1"},
        {"(6)(x)/4", "3/2x"},
        {"ab(a+b)", "a^2b+ab^2"},
        {"(2)(x)(3)", "6x"},
        {"(3,5)(x^2)", "7/2x^2"},
        {"x\xB7y\xB2", "xy^2"},
        {"2 a b", "2ab"},
        {"(a-b)^3", "a^3-3a^2b+3ab^2-b^3"},
        {"x-x", "0"},
        {"-(x+1)", "-x-1"},
        {"1/2x^2", "1/2x^2"},
        {"a*-b", "-ab"},
        {"(x+1)/(x-1)", "(x+1)/(x-1)"},
        {"(x^3-1)/(x-1)y", "x^2y+xy+y"},
        {"Aa+aA", "2Aa"},
        {"0.125", "1/8"},
        {"(x+1)^0", "1"},
        // Common factors are cancelled: a power of a letter, a whole number,
        // a constant ratio, a common divisor in one letter.
        {"(4a^2b)/(2ab)", "2a"},
        {"2/(4x)", "(1)/(2x)"},
        {"(2a+2b)/(a+b)", "2"},
        {"(x^2+x)/(x^2-1)", "(x)/(x-1)"},
        {"1/(x^2-1)-1/(x-1)", "(-x)/(x^2-1)"},
        {"(x^2-2x+1)/(2x^2-2)", "(x-1)/(2x+2)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(termix::vereinfachen(f.aufgabe), f.antwort) << f.aufgabe;
}

// Every refusal must be one of the three shared constants. The kZuLang cases exceed 64-bit ranges:
// 2^64 is one above the largest unsigned value and so too large for a signed 64-bit number, and so
// is a 20-digit number.
TEST(Termix, UnlesbareTermeUndFehlerantworten)
{
    const struct {
        const char* aufgabe;
        const char* antwort;
    } faelle[] = {
        {"sqr(x+1)", termix::kNichtLesbar},
        {"x(sin(x))", termix::kNichtLesbar},
        {"PI(r^2)", termix::kNichtLesbar},
        {"a=b", termix::kNichtLesbar},
        {"SqRt(x)", termix::kNichtLesbar},
        {"xln", termix::kNichtLesbar},
        {"(x+1", termix::kNichtLesbar},
        {"x+1)", termix::kNichtLesbar},
        {"x^", termix::kNichtLesbar},
        {"x^y", termix::kNichtLesbar},
        {"x^-1", termix::kNichtLesbar},
        {"4^0.5", termix::kNichtLesbar},
        {"x^2,5", termix::kNichtLesbar},
        {"(a+b)^1.5", termix::kNichtLesbar},
        {"2..5", termix::kNichtLesbar},
        {"", termix::kNichtLesbar},
        {"x+", termix::kNichtLesbar},
        {"x$", termix::kNichtLesbar},
        {"x/0", termix::kDurchNull},
        {"x/(y-y)", termix::kDurchNull},
        {"(a+b+c+d+e+f)^30", termix::kZuLang},
        {"(x+1)^99999", termix::kZuLang},
        {"x^99999", termix::kZuLang},
        {"2^64", termix::kZuLang},
        {"99999999999999999999", termix::kZuLang},
        {"(x+1)^80", termix::kZuLang},  // binomial coefficients beyond 64 bits
    };
    for (const auto& f : faelle)
        EXPECT_EQ(termix::vereinfachen(f.aufgabe), f.antwort) << f.aufgabe;

    // The window turns capitals A to E into its fixed terms, and the
    // exchange waits while the answer begins with "XXX".
    for (const char* fehler : {termix::kNichtLesbar, termix::kZuLang, termix::kDurchNull}) {
        for (const char c : std::string(fehler))
            EXPECT_FALSE(c >= 'A' && c <= 'E') << fehler;
        EXPECT_NE(std::string(fehler).substr(0, 3), "XXX");
    }
}

// Both refusals together must finish within kxtest::kSofortMs; the second task is a product of two
// eight-letter sums, each raised to the fourth power.
TEST(Termix, GrosseAufgabeWirdSofortAbgelehnt)
{
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(termix::vereinfachen("(a+b+c+d+e+f)^30"), termix::kZuLang);
    EXPECT_EQ(termix::vereinfachen("(a+b+c+d+e+f+g+h)^4(a+b+c+d+e+f+g+h)^4"), termix::kZuLang);
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
}

// A random term of sums, products, powers and quotients by numbers, in the
// task syntax the window sends.
std::string zufallsterm(std::mt19937& zufall, int tiefe)
{
    // At depth 0 only kind 0 (letter) or 1 (number) can be drawn, so the recursion always ends;
    // above that, kinds 2 to 5 build sums, differences, products, and powers or quotients.
    std::uniform_int_distribution<int> art(0, tiefe > 0 ? 5 : 1);
    std::uniform_int_distribution<int> zahl(1, 9);
    const char* buchstaben = "abxyA";
    switch (art(zufall)) {
    // zahl gives 1 to 9, so % 5 indexes the five letters unevenly: only 5 gives 'a', while every
    // other letter has two draws (for example 1 and 6 give 'b').
    case 0: return std::string(1, buchstaben[zahl(zufall) % 5]);
    // A draw of 3, 6 or 9 makes a decimal with a comma from a fresh digit, such as "4,5";
    // otherwise a plain digit from yet another draw.
    case 1: return zahl(zufall) % 3 == 0 ? std::to_string(zahl(zufall)) + ",5" : std::to_string(zahl(zufall));
    case 2: return "(" + zufallsterm(zufall, tiefe - 1) + "+" + zufallsterm(zufall, tiefe - 1) + ")";
    case 3: return "(" + zufallsterm(zufall, tiefe - 1) + "-" + zufallsterm(zufall, tiefe - 1) + ")";
    case 4: return "(" + zufallsterm(zufall, tiefe - 1) + ")(" + zufallsterm(zufall, tiefe - 1) + ")";
    default:
        // Exponents are 0 to 3 (8 gives "^0"), and divisors are 1 to 9, so the generator itself
        // never divides by zero.
        return zahl(zufall) % 2 ? "(" + zufallsterm(zufall, tiefe - 1) + ")^" + std::to_string(zahl(zufall) % 4)
                                : "(" + zufallsterm(zufall, tiefe - 1) + ")/" + std::to_string(zahl(zufall));
    }
}

// The fixed seed 4711 repeats the same 300 tasks of depth 4 on every run; each answer is read back
// with termLesen and compared with its task at three random rational assignments.
TEST(Termix, AntwortGleichtDerAufgabeAnZufallsstellen)
{
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> z(-7, 7);
    std::uniform_int_distribution<int> n(1, 5);
    int geprueft = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string aufgabe = zufallsterm(zufall, 4);
        const std::string antwort = termix::vereinfachen(aufgabe);
        if (antwort == termix::kZuLang)
            continue;
        // Any readable generated task must come back readable; ASSERT stops here because reading
        // an error text back would make no sense.
        ASSERT_NE(antwort, termix::kNichtLesbar) << aufgabe;
        const polynom::Quotient a = polynom::termLesen(aufgabe);
        const polynom::Quotient b = polynom::termLesen(antwort);
        for (int k = 0; k < 3; ++k) {
            std::map<char, Bruch> belegung;
            for (const char s : std::string("abxyA"))
                belegung[s] = Bruch(z(zufall), n(zufall));
            try {
                // Task and answer, evaluated term by term as numbers.
                const Bruch wa = a.zaehler.wert(belegung) / a.nenner.wert(belegung);
                const Bruch wb = b.zaehler.wert(belegung) / b.nenner.wert(belegung);
                EXPECT_EQ(wa, wb) << aufgabe << " -> " << antwort;
                ++geprueft;
            } catch (const polynom::Ueberlauf&) {
            } catch (const polynom::DurchNull&) {
            }
        }
    }
    // At most 900 points can be checked (300 tasks times 3); more than 300 ensures that skipped
    // tasks and caught exceptions do not leave the test empty.
    EXPECT_GT(geprueft, 300);
}

TEST(Polynom, GradKoeffizientenUndDivision)
{
    const Polynom p = polynom::termLesen("3x^3y-2x+y^2+5").zaehler;
    EXPECT_EQ(p.grad('x'), 3);
    EXPECT_EQ(p.grad('y'), 2);
    // The total degree 4 comes from 3x^3y, that is 3 + 1.
    EXPECT_EQ(p.gesamtgrad(), 4);
    EXPECT_EQ(p.symbole(), "xy");
    // One Polynom per power of x from 0 to grad('x'), the index being the exponent; k[2] is zero
    // because p has no x^2 term.
    const std::vector<Polynom> k = p.koeffizienten('x');
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].text(), "y^2+5");
    EXPECT_EQ(k[1].text(), "-2");
    EXPECT_TRUE(k[2].null());
    EXPECT_EQ(k[3].text(), "3y");

    // x^3 + 2x^2 - 5 = (x^2 + 3x + 3)(x - 1) - 2
    Polynom q;
    Polynom r;
    // teilen writes the quotient and remainder into q and r and reports whether the division could
    // be done.
    ASSERT_TRUE(polynom::teilen(polynom::termLesen("x^3+2x^2-5").zaehler, polynom::termLesen("x-1").zaehler, 'x', q, r));
    EXPECT_EQ(q.text(), "x^2+3x+3");
    EXPECT_EQ(r.text(), "-2");
    // Division over the rationals: (1/2x - 1/4)(2x + 1) = x^2 - 1/4, so the remainder is 1/4.
    ASSERT_TRUE(polynom::teilen(polynom::termLesen("x^2").zaehler, polynom::termLesen("2x+1").zaehler, 'x', q, r));
    EXPECT_EQ(q.text(), "1/2x-1/4");
    EXPECT_EQ(r.text(), "1/4");
    // A divisor in two symbols, or zero, is refused.
    EXPECT_FALSE(polynom::teilen(p, polynom::termLesen("x+y").zaehler, 'x', q, r));
    EXPECT_FALSE(polynom::teilen(p, Polynom(), 'x', q, r));
}

TEST(Polynom, BruecheBleibenImBereich)
{
    const std::int64_t gross = std::numeric_limits<std::int64_t>::max();
    // The sign moves to the numerator and the fraction is reduced: 6/-4 becomes -3/2.
    EXPECT_EQ(Bruch(6, -4).text(), "-3/2");
    EXPECT_EQ((Bruch(1, 3) + Bruch(1, 6)).text(), "1/2");
    EXPECT_THROW(Bruch(gross) + Bruch(1), polynom::Ueberlauf);
    EXPECT_THROW(Bruch(gross) * Bruch(2), polynom::Ueberlauf);
    // gross and gross - 1 share no factor, so the common denominator gross*(gross-1) cannot fit in
    // 64 bits.
    EXPECT_THROW(Bruch(1, gross) - Bruch(1, gross - 1), polynom::Ueberlauf);
    EXPECT_EQ((Bruch(gross) * Bruch(1, gross)).text(), "1");  // reduced before it is checked
    EXPECT_THROW(Bruch(1) / Bruch(0), polynom::DurchNull);
    // A decimal comma is accepted, and 250/1000 reduces to 1/4.
    EXPECT_EQ(polynom::dezimalLesen("0,250").text(), "1/4");
    // Leading and trailing zeros beyond what 64 bits could hold as digits do not count against the
    // range.
    EXPECT_EQ(polynom::dezimalLesen("000000000000000000000000012.50000000000000000000000").text(), "25/2");
    // More places after the point than a 64-bit denominator holds: the
    // value is out of range, never a number ten or a hundred times as large.
    EXPECT_EQ(polynom::dezimalLesen("0.000000000000000001").text(), "1/1000000000000000000");
    for (const char* zuFein : {"0.00000000000000000001", "0,00000000000000000000000000000000000000000001",
                               "0.0000000000000000000000000000000000000000000000000000000000000000000000000002"})
        EXPECT_THROW(polynom::dezimalLesen(zuFein), polynom::Ueberlauf) << zuFein;
    // Any number of zero places gives 0 and not Ueberlauf.
    EXPECT_EQ(polynom::dezimalLesen("0.000000000000000000000000000000000000000000000000000000000000000000000").text(), "0");
}

// ---- the program with its files ----

class TermixProgramm : public kxtest::Geschwisterprogramm {
protected:
    TermixProgramm() : Geschwisterprogramm(KX_TERMIX, "variable.txt") {}
};

TEST_F(TermixProgramm, SchreibtDieAntwortAlsCrLfZeile)
{
    // An input with LF only still gets a CRLF answer, and an empty task gets the unreadable
    // answer.
    const kxtest::Antwortfall faelle[] = {
        {"((a+b)^2)(c)\r\n", "a^2c+2abc+b^2c\r\n"},
        {"(3.5)(x^2)\n", "7/2x^2\r\n"},
        {"sqr(x+1)\r\n", "Term nicht lesbar\r\n"},
        {"", "Term nicht lesbar\r\n"},
    };
    antwortenPruefen(faelle, "losunga.txt");
}

TEST_F(TermixProgramm, OhneAufgabeKommtDieFehlerantwort)
{
    starten();
    EXPECT_EQ(datei("losunga.txt"), "Term nicht lesbar\r\n");
    // Without a task the program still writes losunga.txt with the error answer, and that file is
    // the only one in the folder.
    EXPECT_EQ(dateienImOrdner(), 1);
}

} // namespace
