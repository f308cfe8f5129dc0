// The stand-in numeric equation program: the solutions it writes for
// equations as typed, its refusals, and its run on the exchange files.
#include "wurzelliste.h"
#include "Gleichungloesen.h"
#include "exchange/Austauschprotokoll.h"
#include "geschwistertest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(Aequor, LoesungstextHatHoechstensSechsStellen)
{
    const struct {
        double x;
        const char* text;
    } faelle[] = {
        {-2, "-2"},           {1.41421356, "1.414214"}, {0.5, "0.5"},     {-0.00000004, "0"},
        {2.9999999997, "3"},  {-999.5, "-999.5"},       {0.0000006, "0.000001"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(aequor::loesungText(f.x), f.text) << f.x;
}

class AequorProgramm : public kxtest::Geschwisterprogramm {
protected:
    AequorProgramm() : Geschwisterprogramm(KX_AEQUOR, "gleichun.txt", 20000) {}
};

const QByteArray keineLoesung = QByteArray(aequor::kKeineLoesung) + "\r\n";
const QByteArray nichtLesbar = QByteArray(aequor::kNichtLesbar) + "\r\n";

TEST_F(AequorProgramm, LoesungenAlsTabelle)
{
    const kxtest::Antwortfall faelle[] = {
        {"x^2=2\r\n", "x1 = -1.414214\r\nx2 = 1.414214\r\n"},
        {"X^2=4", "x1 = -2\r\nx2 = 2\r\n"},
        {"3x\xB2 = 12\r\n", "x1 = -2\r\nx2 = 2\r\n"},      // "²" and blanks
        {"2,5\xB7x=5\r\n", "x1 = 2\r\n"},                    // a comma and "·"
        {"2X^2-3=X\r\n", "x1 = -1\r\nx2 = 1.5\r\n"},
        {"(x-1)^2=0\r\n", "x1 = 1\r\n"},                     // a touching zero
        {"x^3-x\r\n", "x1 = -1\r\nx2 = 0\r\nx3 = 1\r\n"},   // no "=": the term is 0
        {"x=2=1\r\n", "x1 = 3\r\n"},                         // (x)-(2)-(1)
        {"x=999.5\r\n", "x1 = 999.5\r\n"},
        {"sinh(x)=1\r\n", "x1 = 0.881374\r\n"},
        {"x^2+1=0\r\n", keineLoesung},
        {"1/x=0\r\n", keineLoesung},                         // a pole is no zero
        {"x=1000\r\n", keineLoesung},                        // only inside the range
        {"3=3\r\n", keineLoesung},
        {"x^2=\r\n", nichtLesbar},
        {"x+*2=1\r\n", nichtLesbar},
        {"y=2\r\n", nichtLesbar},
        {"\r\n", nichtLesbar},
        {"", nichtLesbar},
    };
    antwortenPruefen(faelle, "losung.txt");
}

TEST_F(AequorProgramm, OhneAufgabeKommtDieFehlerantwort)
{
    EXPECT_EQ(starten(), 0);
    EXPECT_EQ(datei("losung.txt"), nichtLesbar);
    EXPECT_EQ(dateienImOrdner(), 1);
}

// x cos(x) = 0,2 has 636 solutions in the range: the answer lists the 200
// nearest 0 (0,204 and 1,431 among them), in increasing order, and the last
// line still ends in CR LF. The solutions are the test's own: each sign
// change of x cos(x) - 0,2 on a fine grid, halved down to its root.
TEST_F(AequorProgramm, HoechstensZweihundertLoesungenNaheNull)
{
    std::vector<double> alle = kxtest::wurzelnVonXCosX();
    ASSERT_GT(alle.size(), aequor::kHoechsteAnzahl);
    // Ties at the edge of the list would leave the choice open.
    ASSERT_LT(std::fabs(alle[aequor::kHoechsteAnzahl - 1]), std::fabs(alle[aequor::kHoechsteAnzahl]) - 1e-4);
    alle.resize(aequor::kHoechsteAnzahl);
    std::sort(alle.begin(), alle.end());

    aufgabe("x*cos(x)=0,2\r\n");
    EXPECT_EQ(starten(), 0);
    const QList<QByteArray> zeilen = datei("losung.txt").split('\n');
    ASSERT_EQ(zeilen.size(), qsizetype(aequor::kHoechsteAnzahl) + 1);
    EXPECT_TRUE(zeilen.last().isEmpty());
    for (size_t i = 0; i < alle.size(); ++i) {
        const QByteArray vorn = "x" + QByteArray::number(qsizetype(i) + 1) + " = ";
        const QByteArray& z = zeilen[qsizetype(i)];
        ASSERT_TRUE(z.startsWith(vorn) && z.endsWith('\r')) << z.toStdString();
        const double gezeigt = z.mid(vorn.size()).chopped(1).toDouble();
        EXPECT_NEAR(gezeigt, alle[i], 1e-6) << z.toStdString();
    }
}

// The exchange finds the program by the name the equation window uses and
// takes its answer lines whole.
TEST(Aequor, UeberDenAustausch)
{
    kxtest::Arbeitsordner ordner;
    kxtest::PfadVorn pfad{QStringLiteral(KX_AEQUOR_ORDNER)};
    kx::Austauschprotokoll& p = kx::Austauschprotokoll::instanz();
    p.zuruecksetzen();
    kx::Austauschauftrag a;
    a.anforderer = QStringLiteral("Form3");
    a.programm = QStringLiteral("Aequor.exe");
    a.aufgabendatei = QStringLiteral("gleichun.txt");
    a.aufgabe = {"X^2=2"};
    a.ergebnisdatei = QStringLiteral("losung.txt");
    a.antwortdateien = {QStringLiteral("losung.txt")};
    a.status = 1;
    a.gemeinsamerStatus = true;
    p.anfordern(a);
    ASSERT_TRUE(kxtest::warteBis([&] { return p.bereit(QStringLiteral("Form3")) != nullptr; }, 20000));
    const std::optional<kx::Austauschergebnis> e = p.abholen(QStringLiteral("Form3"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ausgang, kx::Austauschausgang::Antwort);
    EXPECT_EQ(e->antworten, std::vector<std::string>{"x1 = -1.414214\r\nx2 = 1.414214\r\n"});
    EXPECT_EQ(kx::austauschZustand().austauschStatus, 0);
    p.zuruecksetzen();
}

TEST(Aequor, AntwortenSagenGleichungUndBeginnenNichtMitXXX)
{
    for (const char* a : {aequor::kNichtLesbar, aequor::kKeineLoesung}) {
        EXPECT_NE(std::string(a).find("Gleichung"), std::string::npos) << a;
        EXPECT_NE(std::string(a).substr(0, 3), "XXX") << a;
    }
}

} // namespace
