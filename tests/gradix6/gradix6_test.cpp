// The stand-in derivative program: its derivatives read back by the term
// engine agree with difference quotients of the term, its simplified texts,
// and its exchange files.
#include "Ableiten.h"
#include "geschwistertest.h"
#include "testhilfe.h"

#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The value of a term at x through the term engine; NaN when it fails.
double wert(const std::string& term, double x)
{
    // The term is prepared once and evaluated at x. On failure NaN is returned, so any comparison
    // with it fails and isfinite filters it out.
    kx::TermMaschine m;
    m.vorbereiten(term);
    bool fehler = false;
    const double v = m.wert(x, false, fehler);
    return fehler ? NAN : v;
}

std::string ersetzt(std::string text, const std::string& was, const std::string& durch)
{
    // The search resumes after the inserted text, so a replacement containing `was` is not
    // replaced again. For example, "T" becomes "(3)" only once.
    for (std::size_t i = text.find(was); i != std::string::npos; i = text.find(was, i + durch.size()))
        text.replace(i, was.size(), durch);
    return text;
}

bool nahe(double ist, double soll)
{
    // The tolerance is relative for |soll| ≥ 1 and absolute 1e-4 below that. For soll = 250 the
    // bound is 0.025.
    return std::fabs(ist - soll) <= 1e-4 * std::max(1.0, std::fabs(soll));
}

// A term in the program's uppercase notation, with the points where its derivatives are compared.
// The points are chosen per term to stay inside the domain and off kinks.
struct Fall {
    const char* term;
    std::vector<double> stellen;
};

// For every term, both derivatives are checked in both modes, simplified and unsimplified, against
// numerical difference quotients of the original term.
TEST(Gradix6, AbleitungenStimmenMitDifferenzenquotientenUeberein)
{
    const std::vector<double> ueblich{0.3, 0.7, 1.3, 1.9, 2.6};
    const Fall faelle[] = {
        {"X^2", ueblich},
        {"SINX^2", ueblich},
        {"SQRX^2", {-2.1, -0.6, 0.4, 1.3, 2.6}},
        {"1*/X", ueblich},
        {"EXPX", ueblich},
        {"(X+1)(X-1)", ueblich},
        {"X^X", ueblich},
        {"ARCTAN(2*X)", {-1.1, -0.2, 0.3, 0.9, 1.7}},
        {"ARCSIN(X*/2)", {-1.5, -0.4, 0.3, 1.1, 1.8}},
        {"ABS(X-1)", {-0.5, 0.3, 0.7, 1.3, 2.6}},
        {"2^3^X", {-1.0, -0.3, 0.4, 0.8, 1.2}},
        {"LN(X)*/X", ueblich},
        {"TAN(X)", {-1.2, -0.4, 0.3, 1.2, 2.6}},
        {"-X^2", ueblich},
        {"7MODX", {1.2, 1.9, 3.1, 4.2, 6.3}},
        {"COSH(X)-SINH(X)", ueblich},
        {"ARCCOS(X)+ARCCOT(X)", {-0.8, -0.3, 0.2, 0.5, 0.9}},
        {"COT(X)+INT(X)*SGN(X)", ueblich},
        {"X*/(X+1)", ueblich},
        {"-SIN(X)*COS(X)", ueblich},
    };
    for (const Fall& fall : faelle) {
        for (bool einfach : {true, false}) {
            SCOPED_TRACE(std::string(fall.term) + (einfach ? " [1]" : " [0]"));
            const gradix6::Ableitungen a = gradix6::ableiten(fall.term, einfach);
            SCOPED_TRACE("f' = " + a.erste + ", f'' = " + a.zweite);
            std::string f = fall.term;
            f = ersetzt(f, "*/", "/");
            for (const std::string& antwort : {a.erste, a.zweite}) {
                // Answers are expressions only, in lowercase: no "=" and no uppercase letter.
                EXPECT_EQ(antwort.find('='), std::string::npos);
                EXPECT_TRUE(std::none_of(antwort.begin(), antwort.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
            }
            for (double x : fall.stellen) {
                SCOPED_TRACE(x);
                // The second difference divides by h², so it uses a larger step than the first to
                // keep rounding from dominating.
                const double h1 = 1e-4, h2 = 1e-3;
                const double d1 = (wert(f, x + h1) - wert(f, x - h1)) / (2 * h1);
                const double d2 = (wert(f, x + h2) - 2 * wert(f, x) + wert(f, x - h2)) / (h2 * h2);
                EXPECT_TRUE(nahe(wert(a.erste, x), d1)) << wert(a.erste, x) << " / " << d1;
                EXPECT_TRUE(nahe(wert(a.zweite, x), d2)) << wert(a.zweite, x) << " / " << d2;
            }
        }
    }
}

// A term of the function words, the operators, x and small numbers, with
// minus signs and brackets at random places.
std::string zufallsterm(std::mt19937& zufall, int tiefe)
{
    // At depth 0 only a leaf is returned. Otherwise choices 4 to 6 all give a binary operator, so
    // three in seven nodes join two subterms, and "X" is twice as likely as each number.
    static const char* const woerter[] = {"SIN", "COS", "EXP", "LN", "SQR", "ARCTAN", "TAN", "ABS",
                                          "SINH", "COSH", "ARCSIN", "COT", "ARCCOT", "ARCCOS"};
    static const char* const zeichen[] = {"+", "-", "*", "/", "^", "*/"};
    static const char* const blaetter[] = {"X", "X", "2", "0.5", "3"};
    auto bis = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    switch (tiefe <= 0 ? 0 : bis(7)) {
    case 0: return blaetter[bis(5)];
    case 1: return std::string(woerter[bis(14)]) + "(" + zufallsterm(zufall, tiefe - 1) + ")";
    case 2: return "-" + zufallsterm(zufall, tiefe - 1);
    case 3: return "(" + zufallsterm(zufall, tiefe - 1) + ")";
    default: return zufallsterm(zufall, tiefe - 1) + zeichen[bis(6)] + zufallsterm(zufall, tiefe - 1);
    }
}

// Covers 1500 random terms in both modes at three points each, 9000 checks in all.
TEST(Gradix6, ZufallstermeWerdenRichtigGeklammert)
{
    // Where the term is smooth (two difference quotients agree) and the
    // engine reads the answer back, f' is the difference quotient: the
    // brackets of the answer group as the rules meant.
    std::mt19937 zufall(11);
    int geprueft = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string term = zufallsterm(zufall, 3);
        for (bool einfach : {true, false}) {
            const std::string f1 = gradix6::ableiten(term, einfach).erste;
            for (double x : {0.37, 0.81, 1.23}) {
                const double h = 1e-5;
                const double d = (wert(term, x + h) - wert(term, x - h)) / (2 * h);
                const double d2 = (wert(term, x + 2 * h) - wert(term, x - 2 * h)) / (4 * h);
                const double v = wert(f1, x);
                // Points where a value is not finite, or where the quotients with steps h and 2h
                // disagree (a pole or kink), are skipped.
                if (!std::isfinite(d) || !std::isfinite(v) || !nahe(d2, d))
                    continue;
                ++geprueft;
                EXPECT_TRUE(nahe(v, d)) << term << (einfach ? " [1]" : " [0]") << " at " << x << ": " << f1;
            }
        }
    }
    // At least a third of the 9000 checks must survive the filter, so the test cannot pass by
    // skipping.
    EXPECT_GT(geprueft, 3000);
}

// Puts a value for a one-letter constant of an answer: the letter where it
// stands alone, not inside a function word ("t" in "2*t*tan(x)" only once).
std::string einsetzen(const std::string& text, char name, const std::string& wert)
{
    // Replaces only a standalone letter. In "2*t*tan(x)" the t of "tan" stays, giving
    // "2*(3)*tan(x)".
    auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool allein = text[i] == name && (i == 0 || !buchstabe(text[i - 1]))
                            && (i + 1 == text.size() || !buchstabe(text[i + 1]));
        r += allein ? wert : std::string(1, text[i]);
    }
    return r;
}

// Every term uses constant T, some also B; the program must keep them as letters in its answers.
TEST(Gradix6, KonstantenStehenWoDieMaschineZahlenLiest)
{
    // A constant is a factor beside x, a number, a bracket, a function word
    // or another constant, on either side. With 3 put for t and 2 for b, the
    // answers agree with difference quotients of the term.
    const std::vector<double> stellen{0.4, 1.1, 1.9};
    const Fall faelle[] = {
        {"TX^2", stellen},     {"2*TX", stellen},   {"XT", stellen},      {"T(X+1)^2", stellen},
        {"SIN(TX)", stellen},  {"T*X+T^2", stellen}, {"2TX", stellen},    {"TSIN(X)", stellen},
        {"(X+1)T^2", stellen}, {"BTX^3", stellen},  {"X^T", stellen},     {"T^X", stellen},
        {"SQR(T+X)", stellen}, {"EXP(TX)", stellen}, {"X*/T", stellen},
    };
    for (const Fall& fall : faelle) {
        for (bool einfach : {true, false}) {
            SCOPED_TRACE(std::string(fall.term) + (einfach ? " [1]" : " [0]"));
            const gradix6::Ableitungen a = gradix6::ableiten(fall.term, einfach);
            SCOPED_TRACE("f' = " + a.erste + ", f'' = " + a.zweite);
            // The derivative keeps t as a letter instead of folding it into a number.
            EXPECT_NE(a.erste.find('t'), std::string::npos);
            // The terms hold no function word with a T or a B.
            const std::string f = ersetzt(ersetzt(ersetzt(fall.term, "*/", "/"), "T", "(3)"), "B", "(2)");
            const std::string f1 = einsetzen(einsetzen(a.erste, 't', "(3)"), 'b', "(2)");
            const std::string f2 = einsetzen(einsetzen(a.zweite, 't', "(3)"), 'b', "(2)");
            for (double x : fall.stellen) {
                SCOPED_TRACE(x);
                const double h1 = 1e-4, h2 = 1e-3;
                const double d1 = (wert(f, x + h1) - wert(f, x - h1)) / (2 * h1);
                const double d2 = (wert(f, x + h2) - 2 * wert(f, x) + wert(f, x - h2)) / (h2 * h2);
                // A non-finite quotient here means the term itself failed, so the case stops
                // instead of comparing against NaN.
                ASSERT_TRUE(std::isfinite(d1) && std::isfinite(d2)) << f;
                EXPECT_TRUE(nahe(wert(f1, x), d1)) << wert(f1, x) << " / " << d1;
                EXPECT_TRUE(nahe(wert(f2, x), d2)) << wert(f2, x) << " / " << d2;
            }
        }
    }
    EXPECT_EQ(gradix6::ableiten("T*X", true).erste, "t");
    EXPECT_EQ(gradix6::ableiten("TX^2", true).erste, "2*t*x");
    EXPECT_EQ(gradix6::ableiten("2B*X", true).erste, "2*b");
    // Letters the engine reads as function codes keep that reading: K is
    // the tangent, as "TAN" is.
    EXPECT_EQ(gradix6::ableiten("KX", true).erste, gradix6::ableiten("TAN(X)", true).erste);
}

// In simplified mode the exact texts are fixed, including factored-out constants such as "3.14159"
// for PI*X.
TEST(Gradix6, VereinfachteTexte)
{
    const struct {
        const char* term;
        const char* erste;
        const char* zweite;
    } faelle[] = {
        {"X^2", "2*x", "2"},
        {"X^3", "3*x^2", "6*x"},
        {"x^2", "2*x", "2"},
        {"EXPX", "exp(x)", "exp(x)"},
        {"-X^2", "-2*x", "-2"},
        {"1*/X", "-1/x^2", "(2*x)/(x^2)^2"},
        {"(X+1)(X-1)", "x-1+x+1", "2"},
        {"SINX^2", "2*sin(x)*cos(x)", "2*(cos(x)*cos(x)-sin(x)*sin(x))"},
        {"ABS(X-1)", "sgn(x-1)", "0"},
        {"7MODX", "0", "0"},
        {"PI*X", "3.14159", "0"},
        {"X*/4", "0.25", "0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.term);
        const gradix6::Ableitungen a = gradix6::ableiten(fall.term, true);
        EXPECT_EQ(a.erste, fall.erste);
        EXPECT_EQ(a.zweite, fall.zweite);
    }
    // Without simplifying, the rules' results stand as they come.
    EXPECT_EQ(gradix6::ableiten("X^2", false).erste, "2*x^(2-1)*1");
}

TEST(Gradix6, UnlesbareTermeGebenDieFehlermeldung)
{
    // Each unreadable term puts the same message into both derivatives.
    for (const char* term : {"SIN(", "X*-2", "X+", ")(", "1E5*X", "2.5E3", "\xC4X", "(((("}) {
        SCOPED_TRACE(term);
        const gradix6::Ableitungen a = gradix6::ableiten(term, true);
        EXPECT_EQ(a.erste, gradix6::kNichtLesbar);
        EXPECT_EQ(a.zweite, gradix6::kNichtLesbar);
    }
}

// Line two may carry blanks around 1 or 0. Without a line two the answer is simplified, and an
// empty task gives the unreadable message.
TEST(Gradix6, ZeileZweiSagtObVereinfachtWird)
{
    EXPECT_EQ(gradix6::aufgabeBeantworten({"X^2", " 1 "}).erste, "2*x");
    EXPECT_EQ(gradix6::aufgabeBeantworten({"X^2", " 0 "}).erste, "2*x^(2-1)*1");
    EXPECT_EQ(gradix6::aufgabeBeantworten({"X^2"}).erste, "2*x");
    EXPECT_EQ(gradix6::aufgabeBeantworten({}).erste, gradix6::kNichtLesbar);
}

// Forty nested SIN levels unsimplified make the second derivative too long, and it is refused with
// kZuLang.
TEST(Gradix6, SehrLangeAbleitungenWerdenAbgelehnt)
{
    std::string term = "X";
    for (int i = 0; i < 40; ++i)
        term = "SIN(" + term + "+X)";
    const gradix6::Ableitungen a = gradix6::ableiten(term, false);
    EXPECT_EQ(a.zweite, gradix6::kZuLang);
}

// ---- the program with its files ----

class Gradix6Programm : public kxtest::Geschwisterprogramm {
protected:
    // The program comes from KX_GRADIX6 and reads its task from "funktion.txt".
    Gradix6Programm() : Geschwisterprogramm(KX_GRADIX6, "funktion.txt") {}
};

TEST_F(Gradix6Programm, SchreibtBeideAntwortenAlsCrLfZeilen)
{
    // The first derivative goes to ab1.txt and the second to ab2.txt, each as one "\r\n" line.
    const struct {
        QByteArray aufgabe;
        QByteArray ab1, ab2;
    } faelle[] = {
        {"X^3\r\n 1 \r\n", "3*x^2\r\n", "6*x\r\n"},
        {"X^2\n 0 \n", "2*x^(2-1)*1\r\n", "(0*x^(2-1)+2*(2-1)*x^(2-1-1)*1)*1+2*x^(2-1)*0\r\n"},
        {"1*/X\r\n", "-1/x^2\r\n", "(2*x)/(x^2)^2\r\n"},
        {"SIN(\r\n 1 \r\n", "Fehler: Term nicht lesbar\r\n", "Fehler: Term nicht lesbar\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.aufgabe.toStdString());
        aufgabe(fall.aufgabe);
        // Removing ab2.txt first means a file left from the previous case cannot pass for this
        // one.
        QFile(ordner.filePath("ab2.txt")).remove();
        EXPECT_EQ(starten(), 0);
        EXPECT_EQ(datei("ab1.txt"), fall.ab1);
        EXPECT_EQ(datei("ab2.txt"), fall.ab2);
    }
}

TEST_F(Gradix6Programm, OhneAufgabeKommtDieFehlermeldungInBeideDateien)
{
    markeSetzen("ab2.txt");
    starten();
    EXPECT_EQ(datei("ab1.txt"), "Fehler: Term nicht lesbar\r\n");
    EXPECT_EQ(datei("ab2.txt"), "Fehler: Term nicht lesbar\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(dateienImOrdner(), 2);
}

} // namespace
