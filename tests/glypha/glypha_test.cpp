// The equation program for one linear or quadratic equation: its answers as
// a table, solutions that satisfy random equations, refused tasks, and the
// program with its exchange files, started by the engine under the name the
// equations window uses.
#include "Polynom.h"
#include "Umformen.h"
#include "geschwistertest.h"
#include "testhilfe.h"

#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <random>

namespace {

using Zeilen = std::vector<std::string>;

// Each case lists every line gleichungLoesen must return, in order. Comparing whole vectors makes
// any missing, extra or reordered step fail. The first line repeats the equation without blanks
// and with " = ", and a division by the leading factor is appended to its line as "   | :3".
TEST(Glypha, UmformungenUndLoesungenAlsTabelle)
{
    const struct {
        const char* gleichung;
        // The byte \x94 in these lines is the one wieDasFensterLiest turns into "ö".
        Zeilen antwort;
    } faelle[] = {
        {"3x^2=12", {"3x^2 = 12", "3x^2-12 = 0   | :3", "x^2-4 = 0", "x^2 = 4", "x1 = 2", "x2 = -2", "L = {-2; 2}"}},
        {"2x+3=7", {"2x+3 = 7", "2x-4 = 0", "2x = 4", "x = 2", "L = {2}"}},
        {"x^2+2x+1=0", {"x^2+2x+1 = 0", "(x+1)^2 = 0", "x1 = -1", "x2 = -1", "L = {-1}"}},
        {"x^2+1=0", {"x^2+1 = 0", "x^2 = -1", "keine reelle L\x94sung", "L = { }"}},
        {"(x+1)(x+1)=4",
         {"(x+1)(x+1) = 4", "x^2+2x+1 = 4", "x^2+2x-3 = 0", "(x+1)^2 = 4", "x1 = 1", "x2 = -3", "L = {-3; 1}"}},
        {"(x+1)=3", {"(x+1) = 3", "x+1 = 3", "x-2 = 0", "x = 2", "L = {2}"}},
        {"1x/2=3", {"1x/2 = 3", "1/2x = 3", "x = 6", "L = {6}"}},
        // Fractions stay exact; the division by a negative number is bracketed.
        {"-2x^2-3x+2=0",
         {"-2x^2-3x+2 = 0   | :(-2)", "x^2+3/2x-1 = 0", "(x+3/4)^2 = 25/16", "x1 = 1/2", "x2 = -2", "L = {-2; 1/2}"}},
        // Irrational solutions as decimals with a point.
        {"x^2=2", {"x^2 = 2", "x^2-2 = 0", "x^2 = 2", "x1 = 1.414214", "x2 = -1.414214", "L = {-1.414214; 1.414214}"}},
        // Two solutions far apart: the small one keeps its digits.
        {"x^2+3037000500x=1", {"x^2+3037000500x = 1", "x^2+3037000500x-1 = 0", "(x+1518500250)^2 = 2305843009250062501",
                               "x1 = 3.29272E-10", "x2 = -3037000500", "L = {-3037000500; 3.29272E-10}"}},
        {"x^2-x-1=0",
         {"x^2-x-1 = 0", "(x-1/2)^2 = 5/4", "x1 = 1.618034", "x2 = -0.618034", "L = {-0.618034; 1.618034}"}},
        // Blanks, "·", "*", "²", decimal commas and the "(1(" the window makes of "((".
        {" 3 x \xB7 x = 1 2 ", {"3x\xB7x = 12", "3x^2 = 12", "3x^2-12 = 0   | :3", "x^2-4 = 0", "x^2 = 4", "x1 = 2",
                                 "x2 = -2", "L = {-2; 2}"}},
        {"2*x=1,5", {"2*x = 1,5", "2x = 3/2", "x = 3/4", "L = {3/4}"}},
        {"x\xB2=9", {"x\xB2 = 9", "x^2 = 9", "x^2-9 = 0", "x^2 = 9", "x1 = 3", "x2 = -3", "L = {-3; 3}"}},
        {"(1(x+1))=3", {"(1(x+1)) = 3", "x+1 = 3", "x-2 = 0", "x = 2", "L = {2}"}},
        // A cubic term that cancels leaves a linear equation.
        {"x^3+x=x^3+2", {"x^3+x = x^3+2", "x-2 = 0", "x = 2", "L = {2}"}},
        // Already of the form b·x = c: no detour through "= 0".
        {"-3x=0", {"-3x = 0", "x = 0", "L = {0}"}},
        // x^2 = 0 stands once before the solutions, with or without a division.
        {"x^2=0", {"x^2 = 0", "x1 = 0", "x2 = 0", "L = {0}"}},
        {"3x^2=0", {"3x^2 = 0   | :3", "x^2 = 0", "x1 = 0", "x2 = 0", "L = {0}"}},
        {"3x+1=x+5", {"3x+1 = x+5", "2x-4 = 0", "2x = 4", "x = 2", "L = {2}"}},
        // No x left: every number or none.
        {"2x+1=2x+1", {"2x+1 = 2x+1", "0 = 0", "jede Zahl ist L\x94sung", "L = R"}},
        {"x=x+1", {"x = x+1", "0 = 1", "keine L\x94sung", "L = { }"}},
        {"3=4", {"3 = 4", "0 = 1", "keine L\x94sung", "L = { }"}},
    };
    // The equation is streamed after a failure, so the report names the case that failed.
    for (const auto& f : faelle)
        EXPECT_EQ(glypha::gleichungLoesen(f.gleichung), f.antwort) << f.gleichung;
}

// Each refused task yields exactly one line, one of the k* message constants, instead of a table.
// The coefficient 6074001002 is twice the one that still works in the table test, and it is
// refused as too large.
TEST(Glypha, AufgabenDieDasProgrammNichtLoest)
{
    const struct {
        const char* gleichung;
        const char* antwort;
    } faelle[] = {
        {"(x+1)(x+1)(x+1)=0", glypha::kNichtQuadratisch},
        {"x^3=8", glypha::kNichtQuadratisch},
        {"x\xB3=8", glypha::kNichtQuadratisch},
        {"x^10=1", glypha::kNichtQuadratisch},
        {"x^99999=1", glypha::kNichtQuadratisch},
        {"x^9999x^9999=1", glypha::kNichtQuadratisch},
        {"3/x=1", glypha::kImNenner},
        {"x/x=1", glypha::kImNenner},
        {"1=2/(x+1)", glypha::kImNenner},
        // x in a denominator as typed, also where reading takes it out again:
        // 1/(1/x) reads as x, but 0 is no solution of 1/(1/x) = 0.
        {"1/(1/x)=0", glypha::kImNenner},
        {"x/(1/x)=0", glypha::kImNenner},
        {"0=2/(3/(x+1))", glypha::kImNenner},
        {"(1/x)^0=1", glypha::kImNenner},
        {"x/0=1", glypha::kDurchNull},
        {"1/(x-x)=1", glypha::kDurchNull},
        {"99999999999999999999x=1", glypha::kZuGross},
        {"(x+1)^80=0", glypha::kZuGross},
        {"x^2+6074001002x=1", glypha::kZuGross},
        {"x+y=1", glypha::kNichtLesbar},
        {"a=1", glypha::kNichtLesbar},
        {"X=1", glypha::kNichtLesbar},
        {"sin(x)=0", glypha::kNichtLesbar},
        {"x^2-4", glypha::kNichtLesbar},
        {"x=1=1", glypha::kNichtLesbar},
        {"=", glypha::kNichtLesbar},
        {"(x+1=2", glypha::kNichtLesbar},
        {"x^=2", glypha::kNichtLesbar},
        // Only whole exponents: x^0.5 is no x^0 times 0.5.
        {"x^0.5=2", glypha::kNichtLesbar},
        {"x^1.5=8", glypha::kNichtLesbar},
        {"x^2,5=1", glypha::kNichtLesbar},
        {"x$=2", glypha::kNichtLesbar},
        {"", glypha::kNichtLesbar},
        {"XXXXXXXXXXXX", glypha::kNichtLesbar},
    };
    // Wrapping the message in a one-element Zeilen checks that no step lines come before or after
    // it.
    for (const auto& f : faelle)
        EXPECT_EQ(glypha::gleichungLoesen(f.gleichung), Zeilen{f.antwort}) << f.gleichung;

    // The window shows its own message for an answer holding "Aufgabe" and
    // turns every "x" into the user's letter.
    for (const char* t : {glypha::kNichtLesbar, glypha::kNichtQuadratisch, glypha::kImNenner, glypha::kDurchNull,
                          glypha::kZuGross}) {
        // The window recognises a refusal by the word "Aufgabe", so every message must hold it.
        EXPECT_NE(std::string(t).find("Aufgabe"), std::string::npos) << t;
        // A lowercase x in a message would be replaced by the user's letter, so none may hold one.
        EXPECT_EQ(std::string(t).find('x'), std::string::npos) << t;
    }
}

// Every "x" of an answer stands alone: never inside a word, where the window
// would put the user's letter into prose.
TEST(Glypha, DasXStehtNurFuerDieVariable)
{
    // Besides solvable equations, the inputs include refused ones ("x^3=1", "3/x=1", "q=1"), so
    // the message lines are checked as well.
    for (const char* g : {"3x^2=12", "x^2+1=0", "x=x", "x=x+1", "x^2=2", "2x=4", "x^3=1", "3/x=1", "q=1"}) {
        for (const std::string& zeile : glypha::gleichungLoesen(g)) {
            // No answer line may start with "XXX".
            EXPECT_NE(zeile.compare(0, 3, "XXX"), 0) << g;
            // Walks every 'x' in the line, restarting one past the last hit so that each
            // occurrence is visited once.
            for (std::size_t i = zeile.find('x'); i != std::string::npos; i = zeile.find('x', i + 1)) {
                const auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
                // A letter right before or after the x fails. A digit is allowed, so "x1 = 2"
                // passes.
                EXPECT_FALSE(i > 0 && buchstabe(zeile[i - 1])) << g << ": " << zeile;
                EXPECT_FALSE(i + 1 < zeile.size() && buchstabe(zeile[i + 1])) << g << ": " << zeile;
            }
        }
    }
}

// The values after "x1 = " and "x2 = ", or of the last line "x = ".
std::vector<std::string> loesungen(const Zeilen& antwort)
{
    // Collects x1/x2 values in order. A linear answer is kept apart and used only when no x1/x2
    // line exists.
    std::vector<std::string> l;
    std::string linear;
    for (const std::string& z : antwort) {
        // rfind with position 0 can only match at the start, so this is a starts-with test.
        if (z.rfind("x1 = ", 0) == 0 || z.rfind("x2 = ", 0) == 0)
            l.push_back(z.substr(5));
        // "2x = 4" does not start with "x = ", so only the final solved line counts. For "2x+3=7"
        // the result is {"2"}.
        if (z.rfind("x = ", 0) == 0)
            linear = z.substr(4);
    }
    // Answers such as "keine Lösung" or "L = R" contain neither form, so the result stays empty.
    if (l.empty() && !linear.empty())
        l.push_back(linear);
    return l;
}

TEST(Glypha, LoesungenErfuellenZufallsgleichungen)
{
    // A fixed seed makes the 400 equations the same on every run.
    std::mt19937 zufall(815);
    std::uniform_int_distribution<int> z(-9, 9);
    std::uniform_int_distribution<int> n(1, 4);
    int exakt = 0;
    int genaehert = 0;
    int ohne = 0;
    for (int i = 0; i < 400; ++i) {
        // Each coefficient is a fraction with a numerator from -9 to 9 and a denominator from 1 to
        // 4, so zero coefficients occur.
        const polynom::Bruch a(z(zufall), n(zufall));
        const polynom::Bruch b(z(zufall), n(zufall));
        const polynom::Bruch c(z(zufall), n(zufall));
        // With a and b both zero no x is left, and the answer has no solution lines to check.
        if (a.null() && b.null())
            continue;
        // Writing "=(-c)" makes the equation equivalent to a·x²+b·x+c = 0. The brackets let
        // negative fractions stand after "+".
        const std::string gleichung = "(" + a.text() + ")x^2+(" + b.text() + ")x=(" + (-c).text() + ")";
        const Zeilen antwort = glypha::gleichungLoesen(gleichung);
        const std::vector<std::string> l = loesungen(antwort);
        const double diskriminante = std::pow(b.zaehler() / double(b.nenner()), 2)
            - 4 * a.zaehler() / double(a.nenner()) * c.zaehler() / double(c.nenner());
        // With a quadratic term and a negative discriminant, the line before the last "L = { }"
        // must be the no-real-solution text.
        if (!a.null() && diskriminante < 0) {
            EXPECT_EQ(antwort[antwort.size() - 2], glypha::kKeineReelleLoesung) << gleichung;
            EXPECT_TRUE(l.empty()) << gleichung;
            ++ohne;
            continue;
        }
        // A double root still prints x1 and x2, so a quadratic always gives two values and a
        // linear one gives one. ASSERT ends the test, since the loop below relies on the count.
        ASSERT_EQ(l.size(), a.null() ? 1u : 2u) << gleichung;
        for (const std::string& x : l) {
            // A value without a decimal point is an exact integer or fraction such as "1/2".
            if (x.find('.') == std::string::npos) {
                // Exact: a·x² + b·x + c is 0 as a fraction.
                const polynom::Bruch w = polynom::termLesen(x).zaehler.wert({});
                EXPECT_TRUE((a * w * w + b * w + c).null()) << gleichung << " x = " << x;
                ++exakt;
            } else {
                // A decimal value carries about six digits. The tolerance grows with w² so large
                // roots are not held to an absolute 1e-4; for w = 1.618034 the bound is about
                // 3.6e-4.
                const double w = std::stod(x);
                const double rest = (a.zaehler() * w * w) / a.nenner() + (b.zaehler() * w) / b.nenner()
                    + c.zaehler() / double(c.nenner());
                EXPECT_NEAR(rest, 0.0, 1e-4 * (1 + std::abs(w) * std::abs(w))) << gleichung << " x = " << x;
                ++genaehert;
            }
        }
    }
    // The minimum counts make sure the random equations reach the exact, the decimal and the
    // no-solution branches.
    EXPECT_GT(exakt, 50);
    EXPECT_GT(genaehert, 50);
    EXPECT_GT(ohne, 20);
}

// Three oversized inputs must all be answered within kSofortMs together: 5000 bracket factors
// (25000 characters), 60000 nested brackets, and a power of a power.
TEST(Glypha, GrosseAufgabeWirdSofortAbgelehnt)
{
    QElapsedTimer uhr;
    uhr.start();
    std::string lang;
    for (int i = 0; i < 5000; ++i)
        lang += "(x+1)";
    // Only the line count is checked: the long product is refused, whichever message it gets.
    EXPECT_EQ(glypha::gleichungLoesen(lang + "=0").size(), 1u);
    EXPECT_EQ(glypha::gleichungLoesen(std::string(60000, '(') + "x" + std::string(60000, ')') + "=1"),
              Zeilen{glypha::kNichtLesbar});
    EXPECT_EQ(glypha::gleichungLoesen("(x^9999+1)^9999=0"), Zeilen{glypha::kNichtQuadratisch});
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
}

// ---- the program with its files ----

class GlyphaProgramm : public kxtest::Geschwisterprogramm {
protected:
    // The program comes from KX_GLYPHA and reads its task from "gleichun.txt" in the working
    // folder.
    GlyphaProgramm() : Geschwisterprogramm(KX_GLYPHA, "gleichun.txt") {}
};

TEST_F(GlyphaProgramm, SchreibtDieAntwortInCrLfZeilen)
{
    // Each case maps task-file bytes to answer-file bytes. A task ending in a bare "\n" is still
    // answered with "\r\n" lines, and an empty or blank task gives the unreadable message.
    const kxtest::Antwortfall faelle[] = {
        {"3x^2=12\r\n", "3x^2 = 12\r\n3x^2-12 = 0   | :3\r\nx^2-4 = 0\r\nx^2 = 4\r\nx1 = 2\r\nx2 = -2\r\nL = {-2; 2}\r\n"},
        {"2x+3=7\n", "2x+3 = 7\r\n2x-4 = 0\r\n2x = 4\r\nx = 2\r\nL = {2}\r\n"},
        {"x^2+1=0\r\n", "x^2+1 = 0\r\nx^2 = -1\r\nkeine reelle L\x94sung\r\nL = { }\r\n"},
        {"(x+1)(x+1)(x+1)=0\r\n", "Aufgabe nicht linear oder quadratisch\r\n"},
        {"3/x=1\r\n", "Aufgabe mit der Variablen im Nenner\r\n"},
        {"\r\n", "Aufgabe nicht lesbar\r\n"},
        {"", "Aufgabe nicht lesbar\r\n"},
    };
    antwortenPruefen(faelle, "losung.txt");
}

TEST_F(GlyphaProgramm, OhneOderMitZuGrosserAufgabeKommtDieFehlerantwort)
{
    // Runs without any task file written first.
    starten();
    EXPECT_EQ(datei("losung.txt"), "Aufgabe nicht lesbar\r\n");
    // Only the answer file is left in the folder afterwards.
    EXPECT_EQ(dateienImOrdner(), 1);

    // A task of 100000 digits is refused with the same unreadable message.
    aufgabe(QByteArray(100000, '1') + "x=1\r\n");
    starten();
    EXPECT_EQ(datei("losung.txt"), "Aufgabe nicht lesbar\r\n");
}

// The answer as the equations window makes it readable: the byte 148 is
// "ö" and "^2" is "²"; then the cp1252 bytes are decoded.
QString wieDasFensterLiest(std::string antwort)
{
    // Each 148 byte becomes "ö" in cp1252. The search restarts at i because the replaced byte no
    // longer matches.
    for (std::size_t i = antwort.find('\x94'); i != std::string::npos; i = antwort.find('\x94', i))
        antwort[i] = '\xF6';
    // "^2" shrinks to the single byte "²", and searching again from i cannot find that byte as a
    // new start.
    for (std::size_t i = antwort.find("^2"); i != std::string::npos; i = antwort.find("^2", i))
        antwort.replace(i, 2, "\xB2");
    return kx::fromCp1252(antwort);
}

// The program is linked into a temporary folder placed first on the path under the name "glypha".
// The request names "GLYPHA.exe", so the engine must find it under that spelling.
TEST(GlyphaAustausch, DasFensterFindetDasProgrammUnterSeinemNamen)
{
    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad(bin.path());
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    kx::Austauschprotokoll& engine = kx::Austauschprotokoll::instanz();
    // The engine is one shared instance, so it is reset before and after the test to keep other
    // tests' requests out.
    engine.zuruecksetzen();

    const struct {
        const char* gleichung;
        QString gezeigt;
    } faelle[] = {
        {"x^2+1=0", QStringLiteral("x\u00B2+1 = 0\r\nx\u00B2 = -1\r\nkeine reelle L\u00F6sung\r\nL = { }\r\n")},
        {"(x+1)(x+1)=4", QStringLiteral("(x+1)(x+1) = 4\r\nx\u00B2+2x+1 = 4\r\nx\u00B2+2x-3 = 0\r\n(x+1)\u00B2 = 4\r\n"
                                        "x1 = 1\r\nx2 = -3\r\nL = {-3; 1}\r\n")},
    };
    for (const auto& f : faelle) {
        kx::Austauschauftrag a;
        a.anforderer = QStringLiteral("Form3");
        a.programm = QStringLiteral("GLYPHA.exe");
        a.aufgabendatei = QStringLiteral("gleichun.txt");
        a.aufgabe = {f.gleichung};
        a.ergebnisdatei = QStringLiteral("losung.txt");
        a.antwortdateien = {QStringLiteral("losung.txt")};
        a.status = 3;
        a.gemeinsamerStatus = true;
        engine.anfordern(a);
        // Waits until the engine has a result ready for requester "Form3"; if it never does, the
        // test stops here.
        ASSERT_TRUE(kxtest::warteBis([&] { return engine.bereit(QStringLiteral("Form3")) != nullptr; }));
        const std::optional<kx::Austauschergebnis> e = engine.abholen(QStringLiteral("Form3"));
        ASSERT_TRUE(e);
        // Any outcome other than an answer prints the engine's error text.
        ASSERT_EQ(e->ausgang, kx::Austauschausgang::Antwort) << kx::austauschFehlertext(*e, false).toStdString();
        ASSERT_EQ(e->antworten.size(), 1u);
        EXPECT_EQ(wieDasFensterLiest(e->antworten[0]), f.gezeigt) << f.gleichung;
    }
    // After both exchanges the shared exchange status must be back at 0.
    EXPECT_EQ(kx::austauschZustand().austauschStatus, 0);
    engine.zuruecksetzen();
}

} // namespace
