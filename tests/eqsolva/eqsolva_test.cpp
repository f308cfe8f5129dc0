// The program for two linear equations: its answers as a table, solutions
// that satisfy random systems, answers whose prose the window's letter
// mapping leaves alone, and the program with its exchange files, started by
// the engine under the name the window uses.
#include "Gleichungssystem.h"
#include "Polynom.h"
#include "geschwistertest.h"
#include "testhilfe.h"

#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

namespace {

using Zeilen = std::vector<std::string>;

// Each fixed answer is a one-line table, so every case compares the whole vector that systemLoesen
// returns, not just its first line.
const Zeilen keine{eqsolva::kKeineLoesung};
const Zeilen unendlich{eqsolva::kUnendlich};
const Zeilen nichtLinear{eqsolva::kNichtLinear};
const Zeilen keineGleichung{eqsolva::kKeineGleichung};

TEST(Eqsolva, AntwortenAlsTabelle)
{
    // A case holds the two boxes' texts and the exact lines expected; an empty text stands for an
    // empty box.
    const struct {
        const char* erste;
        const char* zweite;
        Zeilen antwort;
    } faelle[] = {
        {"2x+y=5", "x-y=1", {"x = 2", "y = 1"}},
        {"3x=7", "x+y=3", {"x = 7/3", "y = 2/3"}},
        {"-x+y=0.5", "x+y=1,5", {"x = 1/2", "y = 1"}},
        {"2 x \xB7 3 + y = 7", "y*2=x/2", {"x = 28/25", "y = 7/25"}},
        {"x=y", "y=-4", {"x = -4", "y = -4"}},
        {"2(x-y)=x+1", "(x+1)/3=y", {"x = 5", "y = 2"}},
        // Parallel and equal lines.
        {"2x+2y=2", "x+y=3", keine},
        {"x+y=1", "2x+2y=2", unendlich},
        {"y=1", "2y=2", unendlich},  // x is free
        {"0=1", "x+y=1", keine},
        {"x+y-y=1", "x=1", unendlich},  // the user wrote a y: it is free
        // One equation: the other box was empty.
        {"x+y=1", "", unendlich},
        {"", "x-y=0", unendlich},
        // x alone.
        {"2x=4", "x+1=3", {"x = 2"}},
        {"3x=1", "", {"x = 1/3"}},
        {"2x=4", "x=3", keine},
        {"x=x", "2=2", unendlich},
        {"x=x", "1=2", keine},
        // Not linear, or nothing that can be read as an equation.
        {"x*x+y=1", "x=1", nichtLinear},
        {"xy=1", "x+y=2", nichtLinear},
        {"1/x+y=1", "x=1", nichtLinear},
        {"x+z=1", "x=1", nichtLinear},
        {"x+y", "x-y=1", nichtLinear},
        {"x+y=1=2", "x=1", nichtLinear},
        {"sin(x)=y", "x=1", nichtLinear},
        {"x/0=1", "y=1", nichtLinear},
        // No equation at all.
        {"", "", keineGleichung},
        {" ", "", keineGleichung},
        {"99999999999999999999x+y=1", "x=1", nichtLinear},
        {"x^99999+y=1", "x=1", nichtLinear},
        {"5000000000x+y=1", "x+5000000000y=2", nichtLinear},  // beyond the exact range
    };
    // The message names both equations so a failing case shows its system; for "2x+y=5" and
    // "x-y=1", adding gives 3x = 6, so x = 2 and y = 1.
    for (const auto& f : faelle)
        EXPECT_EQ(eqsolva::systemLoesen(f.erste, f.zweite), f.antwort) << f.erste << " | " << f.zweite;
}

// The window turns every "x" and "y" of the answer into the user's letters:
// the texts that are no solution hold neither.
TEST(Eqsolva, ProsaOhneXUndY)
{
    // Each of the four prose answers must hold no lowercase x or y and must not begin with "XXX".
    for (const char* t :
         {eqsolva::kKeineLoesung, eqsolva::kUnendlich, eqsolva::kNichtLinear, eqsolva::kKeineGleichung}) {
        const std::string s(t);
        EXPECT_EQ(s.find_first_of("xy"), std::string::npos) << s;
        EXPECT_NE(s.compare(0, 3, "XXX"), 0) << s;
    }
}

TEST(Eqsolva, LoesungenErfuellenZufallssysteme)
{
    // The fixed seed makes the 500 systems the same on every run; coefficients lie in -6..6, zero
    // included.
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<int> z(-6, 6);
    int eindeutig = 0;
    int andere = 0;
    for (int i = 0; i < 500; ++i) {
        const int a1 = z(zufall), b1 = z(zufall), c1 = z(zufall), a2 = z(zufall), b2 = z(zufall), c2 = z(zufall);
        // Builds an equation like "3x+(-2)y=5"; the parentheses keep a negative y coefficient
        // readable after the plus.
        const auto gleichung = [](int a, int b, int c) {
            return std::to_string(a) + "x+(" + std::to_string(b) + ")y=" + std::to_string(c);
        };
        const Zeilen antwort = eqsolva::systemLoesen(gleichung(a1, b1, c1), gleichung(a2, b2, c2));
        // A zero determinant means no single solution: for 2x+2y and 1x+1y it is 2·1 − 1·2 = 0, so
        // only "no solution" or "infinitely many" may come back.
        if (a1 * b2 - a2 * b1 == 0) {
            EXPECT_TRUE(antwort == keine || antwort == unendlich) << gleichung(a1, b1, c1) << " " << gleichung(a2, b2, c2);
            ++andere;
            continue;
        }
        ASSERT_EQ(antwort.size(), 2u);
        ASSERT_EQ(antwort[0].substr(0, 4), "x = ");
        ASSERT_EQ(antwort[1].substr(0, 4), "y = ");
        // The text after "x = " is read back as a term and evaluated with no variables into an
        // exact fraction, so "7/3" becomes 7/3 with nothing rounded.
        const polynom::Bruch x = polynom::termLesen(antwort[0].substr(4)).zaehler.wert({});
        const polynom::Bruch y = polynom::termLesen(antwort[1].substr(4)).zaehler.wert({});
        // Putting x and y back into both equations in fraction arithmetic proves the answer
        // exactly.
        EXPECT_EQ(polynom::Bruch(a1) * x + polynom::Bruch(b1) * y, polynom::Bruch(c1));
        EXPECT_EQ(polynom::Bruch(a2) * x + polynom::Bruch(b2) * y, polynom::Bruch(c2));
        ++eindeutig;
    }
    // These bounds check that the sample reached both branches, the single solution and the other
    // one.
    EXPECT_GT(eindeutig, 300);
    EXPECT_GT(andere, 5);
}

// ---- the program with its files ----

class EqsolvaProgramm : public kxtest::Geschwisterprogramm {
protected:
    // Each test of this fixture runs the built program KX_EQSOLVA with its task in "gleichun.txt".
    EqsolvaProgramm() : Geschwisterprogramm(KX_EQSOLVA, "gleichun.txt") {}
};

TEST_F(EqsolvaProgramm, SchreibtDieAntwortInCrLfZeilen)
{
    // Tasks with CRLF or bare LF line ends must both give CRLF answer lines, compared byte for
    // byte as written.
    const kxtest::Antwortfall faelle[] = {
        {"2x+y=5\r\nx-y=1\r\n", "x = 2\r\ny = 1\r\n"},
        {"3x=7\nx+y=3\n", "x = 7/3\r\ny = 2/3\r\n"},
        {"2x+2y=2\r\nx+y=3\r\n", "Keine L\x94sung.\r\n"},
        {"x+y=1\r\n2x+2y=2\r\n", "Unendlich viele L\x94sungen.\r\n"},
        {"x^2+y=1\r\nx=1\r\n", "Nicht linear.\r\n"},
        {"2x=4\r\n", "x = 2\r\n"},
        {"", "Beide Gleichungen fehlen.\r\n"},
    };
    // Each case is written as the task, and its answer is read from "losung.txt".
    antwortenPruefen(faelle, "losung.txt");
}

TEST_F(EqsolvaProgramm, OhneOderMitZuGrosserAufgabeKommtDieFehlerantwort)
{
    // With no task written, the program still answers "Nicht linear." and the folder then holds
    // one file.
    starten();
    EXPECT_EQ(datei("losung.txt"), "Nicht linear.\r\n");
    EXPECT_EQ(dateienImOrdner(), 1);

    // A line of 100000 digits between the equations gets the same fallback answer.
    aufgabe("x=1\r\n" + QByteArray(100000, '1') + "y=1\r\n");
    starten();
    EXPECT_EQ(datei("losung.txt"), "Nicht linear.\r\n");
}

TEST(EqsolvaAustausch, DasFensterFindetDasProgrammUnterSeinemNamen)
{
    // The temporary folder goes in front of the search path, and "eqsolva" in it links to the
    // built program, so a lookup of that name on the path reaches it.
    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad(bin.path());
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_EQSOLVA), bin.filePath("eqsolva")));
    kx::Austauschprotokoll& engine = kx::Austauschprotokoll::instanz();
    // The engine is a shared instance, so it is reset before and after to keep no request across
    // tests.
    engine.zuruecksetzen();

    const struct {
        std::vector<std::string> aufgabe;
        std::string antwort;
    } faelle[] = {
        {{"2x+y=5", "x-y=1"}, "x = 2\r\ny = 1\r\n"},
        {{"x+y=1", "2x+2y=2"}, "Unendlich viele L\x94sungen.\r\n"},
    };
    for (const auto& f : faelle) {
        kx::Austauschauftrag a;
        a.anforderer = QStringLiteral("Form16");
        a.programm = QStringLiteral("EQSOLVA.exe");
        a.aufgabendatei = QStringLiteral("gleichun.txt");
        a.aufgabe = f.aufgabe;
        a.ergebnisdatei = QStringLiteral("losung.txt");
        a.antwortdateien = {QStringLiteral("losung.txt")};
        // Status 1 on the shared state must show while the request runs, and it must be back to 0
        // once both are fetched.
        a.status = 1;
        a.gemeinsamerStatus = true;
        engine.anfordern(a);
        EXPECT_EQ(kx::austauschZustand().austauschStatus, 1);
        // The wait ends once a result for "Form16" is ready; abholen then takes it.
        ASSERT_TRUE(kxtest::warteBis([&] { return engine.bereit(QStringLiteral("Form16")) != nullptr; }));
        const std::optional<kx::Austauschergebnis> e = engine.abholen(QStringLiteral("Form16"));
        ASSERT_TRUE(e);
        // On failure the engine's error text for the result is printed.
        ASSERT_EQ(e->ausgang, kx::Austauschausgang::Antwort) << kx::austauschFehlertext(*e, false).toStdString();
        ASSERT_EQ(e->antworten.size(), 1u);
        EXPECT_EQ(e->antworten[0], f.antwort);
    }
    EXPECT_EQ(kx::austauschZustand().austauschStatus, 0);
    engine.zuruecksetzen();
}

} // namespace
