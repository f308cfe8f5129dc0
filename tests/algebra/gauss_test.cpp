// The Gauss elimination without pivot search: which cells change in which
// order, where it pauses, when rows are swapped, and what the back
// substitution reports.
#include "algebra/Gauss.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kx;

namespace {

Gausstabelle tabelle(int n, const std::vector<std::vector<double>>& zeilen)
{
    Gausstabelle a{};
    for (size_t r = 0; r < zeilen.size(); ++r)
        for (size_t c = 0; c < zeilen[r].size(); ++c)
            a[r + 1][c + 1] = zeilen[r][c];
    (void)n;
    return a;
}

// What the hooks saw, one word per event: "z2,3" cell, "t1,3" swap, "p"
// pause, "x2" solution, "n2" zero pivot.
struct Protokoll {
    std::vector<std::string> ereignisse;
    Gausshaken haken()
    {
        Gausshaken h;
        h.zelleGeaendert = [this](int r, int c) {
            ereignisse.push_back("z" + std::to_string(r) + "," + std::to_string(c));
        };
        h.zeilenGetauscht = [this](int p, int q) {
            ereignisse.push_back("t" + std::to_string(p) + "," + std::to_string(q));
        };
        h.pause = [this] { ereignisse.push_back("p"); };
        h.loesungGefunden = [this](int i) { ereignisse.push_back("x" + std::to_string(i)); };
        h.nullpivot = [this](int i) { ereignisse.push_back("n" + std::to_string(i)); };
        return h;
    }
    int anzahl(const std::string& wort) const
    {
        int k = 0;
        for (const std::string& e : ereignisse)
            k += e == wort;
        return k;
    }
};

TEST(Gauss, DreiVariableSchrittFuerSchritt)
{
    Gausstabelle a = tabelle(3, {{1, 1, 1, 6}, {1, -1, 2, 5}, {2, 1, -1, 1}});
    Protokoll p;
    const Gausshaken h = p.haken();

    Subtrahieren(a, 3, gaussSpalten, 1, h);
    EXPECT_EQ(a[2][1], 0);
    EXPECT_EQ(a[2][2], -2);
    EXPECT_EQ(a[2][3], 1);
    EXPECT_EQ(a[2][4], -1);
    EXPECT_EQ(a[3][2], -1);
    EXPECT_EQ(a[3][3], -3);
    EXPECT_EQ(a[3][4], -11);
    // Row 2 cell by cell over the columns 1 to 11, a pause, then row 3.
    ASSERT_EQ(p.ereignisse.size(), 2u * 11 + 2);
    EXPECT_EQ(p.ereignisse[0], "z2,1");
    EXPECT_EQ(p.ereignisse[10], "z2,11");
    EXPECT_EQ(p.ereignisse[11], "p");
    EXPECT_EQ(p.ereignisse[12], "z3,1");
    EXPECT_EQ(p.ereignisse[23], "p");

    Subtrahieren(a, 3, gaussSpalten, 2, h);
    EXPECT_EQ(a[3][2], 0);
    EXPECT_EQ(a[3][3], -3.5);
    EXPECT_EQ(a[3][4], -10.5);
    // Column 2 starts at column 2.
    EXPECT_EQ(p.ereignisse[24], "z3,2");

    Gaussloesungen x{};
    ASSERT_EQ(aufloesen(a, 3, x, h), Aufloesung::Geloest);
    EXPECT_DOUBLE_EQ(x[1], 1);
    EXPECT_DOUBLE_EQ(x[2], 2);
    EXPECT_DOUBLE_EQ(x[3], 3);
    EXPECT_EQ(p.ereignisse.back(), "x1");
}

TEST(Gauss, PausenOhneTausch)
{
    // n(n - 1)/2 row pauses and n column pauses: 6 for three variables.
    for (int n : {2, 3, 10}) {
        Gausstabelle a{};
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n + 1; ++j)
                a[size_t(i)][size_t(j)] = i == j ? 2 + i : 1.0 / (i + j);
        Protokoll p;
        eliminieren(a, n, gaussSpalten, p.haken());
        EXPECT_EQ(p.anzahl("p"), n * (n - 1) / 2 + n) << n;
    }
}

TEST(Gauss, NullpivotWirdDurchSpaeterZeileErsetzt)
{
    // Pivot 0, row 2 has 0 in column 1, row 3 does not: rows 1 and 3 are
    // exchanged, no row is eliminated in column 1, no pause until the end.
    Gausstabelle a = tabelle(3, {{0, 1, 1, 2}, {0, 2, 1, 3}, {4, 1, 1, 6}});
    Protokoll p;
    Subtrahieren(a, 3, gaussSpalten, 1, p.haken());
    EXPECT_EQ(p.ereignisse, (std::vector<std::string>{"t1,3", "p"}));
    EXPECT_EQ(a[1][1], 4);
    EXPECT_EQ(a[3][1], 0);
    EXPECT_EQ(a[3][4], 2);
    EXPECT_EQ(a[2][2], 2);

    // Pivot 0 with a usable row 2: swapped, then row 3 is eliminated with it,
    // the row passed over (row 2, now the old pivot row) is left alone.
    Gausstabelle b = tabelle(3, {{0, 1, 1, 2}, {2, 2, 1, 3}, {4, 1, 1, 6}});
    Protokoll q;
    Subtrahieren(b, 3, gaussSpalten, 1, q.haken());
    EXPECT_EQ(q.ereignisse.front(), "t1,2");
    EXPECT_EQ(q.anzahl("z2,1"), 0);
    EXPECT_EQ(q.anzahl("z3,1"), 1);
    EXPECT_EQ(b[3][1], 0);
    EXPECT_EQ(b[3][2], -3);
    EXPECT_EQ(b[2][2], 1);
}

TEST(Gauss, KleinerPivotOhneErsatzBleibt)
{
    Gausstabelle a = tabelle(2, {{1e-9, 1, 1}, {0, 1, 2}});
    Protokoll p;
    eliminieren(a, 2, gaussSpalten, p.haken());
    EXPECT_EQ(a[1][1], 1e-9);
    EXPECT_EQ(p.anzahl("t1,2"), 0);
    Gaussloesungen x{};
    ASSERT_EQ(aufloesen(a, 2, x, p.haken()), Aufloesung::Geloest);
    EXPECT_DOUBLE_EQ(x[2], 2);
    EXPECT_DOUBLE_EQ(x[1], (1 - 2) / 1e-9);
}

TEST(Gauss, KleinerPivotWirdNachDemTauschAuchEliminiert)
{
    // A pivot below 1e-8 that is not 0 goes down by the swap; the row that
    // receives it still holds it in column 1 and is eliminated with the new
    // pivot, or the back substitution would solve a different system.
    struct Fall {
        const char* name;
        int n;
        std::vector<std::vector<double>> zeilen;
        std::vector<double> loesung;
    };
    const Fall faelle[] = {
        // A well-posed system in small units: X1 = X2 = 1 (not 0.75 and 1.5).
        {"klein", 2, {{1e-9, 2e-9, 3e-9}, {2e-9, 1e-9, 3e-9}}, {1, 1}},
        // Two swaps in column 1 (1e-10, then 1e-9 go down): both rows passed
        // over hold an entry afterwards.
        {"zweiTausche", 3, {{1e-10, 1, 1, 5.0000000001}, {1e-9, 1, -1, -0.999999999}, {5, 1, 2, 13}}, {1, 2, 3}},
        // The pivot stays small but not 0 after the swap: the row passed
        // over is eliminated with it.
        {"bleibtKlein", 2, {{1e-10, 1, 1}, {1e-9, 1, 2}}, {1 / 9e-10, 1 - 1 / 9.0}},
    };
    for (const Fall& f : faelle) {
        Gausstabelle a = tabelle(f.n, f.zeilen);
        ASSERT_TRUE(eliminieren(a, f.n, gaussSpalten, {})) << f.name;
        for (int i = 2; i <= f.n; ++i)
            for (int j = 1; j < i; ++j)
                EXPECT_NEAR(a[size_t(i)][size_t(j)], 0, 1e-20) << f.name << " row " << i << " column " << j;
        Gaussloesungen x{};
        ASSERT_EQ(aufloesen(a, f.n, x, {}), Aufloesung::Geloest) << f.name;
        for (int i = 1; i <= f.n; ++i)
            EXPECT_NEAR(x[size_t(i)], f.loesung[size_t(i - 1)], 1e-6 * std::max(1.0, std::fabs(f.loesung[size_t(i - 1)])))
                << f.name << " X" << i;
    }
}

TEST(Gauss, NichtEindeutigLoesbar)
{
    // Two equal rows: the back substitution stops at row 2; X3 is found, X1
    // and X2 are not touched.
    Gausstabelle a = tabelle(3, {{1, 1, 1, 3}, {1, 1, 1, 3}, {0, 0, 1, 1}});
    Protokoll p;
    eliminieren(a, 3, gaussSpalten, p.haken());
    Gaussloesungen x{};
    x[1] = 77;
    x[2] = 88;
    EXPECT_EQ(aufloesen(a, 3, x, p.haken()), Aufloesung::Nullpivot);
    EXPECT_EQ(p.ereignisse.back(), "n2");
    EXPECT_EQ(x[3], 1);
    EXPECT_EQ(x[1], 77);
    EXPECT_EQ(x[2], 88);
    EXPECT_EQ(p.anzahl("x3"), 1);
    EXPECT_EQ(p.anzahl("x2"), 0);
}

TEST(Gauss, RundungsrestIstKeinPivot)
{
    // 0,3 - 0,1·(0,3/0,1) leaves about 1E-16 in binary numbers: the second
    // row of a singular system must become 0, not a tiny pivot that turns
    // the system into a "solution" of size 1E+15.
    struct Fall {
        const char* name;
        std::vector<std::vector<double>> zeilen;
        bool eindeutig;
        std::vector<double> loesung;
    };
    const Fall faelle[] = {
        {"keineLoesung", {{0.1, 0.3, 0.5}, {0.3, 0.9, 1.6}}, false, {}},
        {"unendlichViele", {{0.1, 0.3, 0.5}, {0.3, 0.9, 1.5}}, false, {}},
        {"dreiZeilen", {{0.1, 0.2, 0.3, 1}, {0.4, 0.5, 0.6, 2}, {0.7, 0.8, 0.9, 3}}, false, {}},
        // A system that is nearly singular but not singular keeps its solution.
        {"fastSingulaer", {{1, 1, 2}, {1, 1.000001, 2.000001}}, true, {1, 1}},
        {"kleineZahlen", {{1e-9, 2e-9, 3e-9}, {3e-9, 1e-9, 4e-9}}, true, {1, 1}},
    };
    for (const Fall& f : faelle) {
        const int n = int(f.zeilen.size());
        Gausstabelle a = tabelle(n, f.zeilen);
        ASSERT_TRUE(eliminieren(a, n, gaussSpalten, {})) << f.name;
        for (int i = 2; i <= n; ++i)
            for (int j = 1; j < i; ++j)
                EXPECT_EQ(a[size_t(i)][size_t(j)], 0) << f.name << " row " << i << " column " << j;
        Gaussloesungen x{};
        const Aufloesung e = aufloesen(a, n, x, {});
        if (!f.eindeutig) {
            EXPECT_EQ(e, Aufloesung::Nullpivot) << f.name << " X1 = " << x[1];
            EXPECT_EQ(a[size_t(n)][size_t(n)], 0) << f.name;
            continue;
        }
        ASSERT_EQ(e, Aufloesung::Geloest) << f.name;
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(x[size_t(i)], f.loesung[size_t(i - 1)], 1e-6) << f.name << " X" << i;
    }
}

TEST(Gauss, UeberlaufEndetDenSchritt)
{
    // Row 2 minus 1e300 times row 1 overflows in column 2: the cell keeps
    // its value, the rest of the row is not touched.
    // The step reports that the table is no elimination of the system any
    // more: back substitution on it would give X2 = 1, X1 = -1e308.
    Gausstabelle a = tabelle(2, {{1e-8, 1e300, 1}, {1e300, 1, 1}});
    Protokoll p;
    EXPECT_FALSE(Subtrahieren(a, 2, gaussSpalten, 1, p.haken()));
    EXPECT_EQ(a[2][2], 1);
    EXPECT_EQ(a[2][3], 1);
    EXPECT_EQ(p.anzahl("p"), 0);
    for (const auto& zeile : a)
        for (double w : zeile)
            EXPECT_TRUE(std::isfinite(w));

    Gausstabelle voll = tabelle(2, {{1e-8, 1e300, 1}, {1e300, 1, 1}});
    EXPECT_FALSE(eliminieren(voll, 2, gaussSpalten, {}));
    Gausstabelle gut = tabelle(2, {{2, 1, 3}, {1, 3, 4}});
    EXPECT_TRUE(eliminieren(gut, 2, gaussSpalten, {}));

    Gausstabelle b = tabelle(2, {{1e-300, 0, 1e300}, {0, 1, 1}});
    Gaussloesungen x{};
    EXPECT_EQ(aufloesen(b, 2, x, {}), Aufloesung::Ueberlauf);
    EXPECT_EQ(x[2], 1);
    EXPECT_EQ(x[1], 0);
}

TEST(Gauss, SchmaleTabelle)
{
    // A 3 by 4 system leaves the columns beyond its width alone.
    Gausstabelle a = tabelle(3, {{2, 1, -1, 8, 99}, {-3, -1, 2, -11, 99}, {-2, 1, 2, -3, 99}});
    eliminieren(a, 3, 4, {});
    EXPECT_EQ(a[2][5], 99);
    EXPECT_EQ(a[3][5], 99);
    Gaussloesungen x{};
    ASSERT_EQ(aufloesen(a, 3, x, {}), Aufloesung::Geloest);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(x[2], 3, 1e-12);
    EXPECT_NEAR(x[3], -1, 1e-12);
}

} // namespace
