// The matrix calculator as a user works with it: determinants, inverses,
// quotient, sum, transpose, exchange, clearing and the matrix files.
#include "algebra/Matrix.h"
#include "algebra/Koeffiziententext.h"
#include "algebra/Systemdateifeld.h"
#include "algebra_testhilfe.h"
#include "dezimalerwartung.h"
#include "ergebnisfeld_hilfe.h"
#include "zahlpruefung.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace kx;

namespace {

class MatrixTest : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        fenster = std::make_unique<Matrix>();
    }
    void TearDown() override
    {
        fenster.reset();
        AlgebraTest::TearDown();
    }

    void eingeben(int m, const std::vector<std::vector<const char*>>& zeilen)
    {
        for (size_t r = 0; r < zeilen.size(); ++r)
            for (size_t c = 0; c < zeilen[r].size(); ++c)
                fenster->feld(m, int(r) + 1, int(c) + 1)->setText(QString::fromUtf8(zeilen[r][c]));
    }
    QStringList zeile(int m, int r, int bis = 2) const
    {
        QStringList l;
        for (int c = 1; c <= bis; ++c)
            l << fenster->feld(m, r, c)->text();
        return l;
    }

    std::unique_ptr<Matrix> fenster;
};

// Sums, differences and products are computed with their rounding and shown
// to the digits they hold (a leftover is 0, 1,00001 − 1 is 1E-05); each box
// keeps the value it shows for copying and the next step, not the noise. The expected texts
// come from the exact decimals.
TEST_F(MatrixTest, ErgebnisseZeigenUndBehaltenDieZiffernDieSieHalten)
{
    using kxtest::Dezimal;
    struct Fall {
        int knopf;  // 8 sum, 10 difference, 11 product
        std::array<std::array<const char*, 2>, 2> m1, m2;
    };
    const Fall faelle[] = {
        {8, {{{"1", "2"}, {"3", "4"}}}, {{{"5", "6"}, {"7", "8"}}}},
        {10, {{{"1.00001", "0"}, {"0", "1"}}}, {{{"1", "0"}, {"0", "1"}}}},
        {8, {{{"0.1", "0.7"}, {"0.3", "1000.1"}}}, {{{"0.2", "-0.6"}, {"-0.1", "-1000"}}}},
        {10, {{{"0.3", "1.000001"}, {"0", "0"}}}, {{{"0.29999", "1"}, {"0", "0"}}}},
        {11, {{{"0.1", "0.2"}, {"0.3", "0.4"}}}, {{{"0.5", "0.6"}, {"0.7", "0.8"}}}},
        {11, {{{"0.3", "0.1"}, {"0.01", "0.02"}}}, {{{"0.3", "0.01"}, {"-0.9", "0.01"}}}},
    };
    kxtest::inJederEinstellung([&] {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.knopf);
            fenster->hscroll1()->setValue(2);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) {
                    fenster->feld(1, r + 1, c + 1)->setText(kxtest::getippt(f.m1[size_t(r)][size_t(c)]));
                    fenster->feld(2, r + 1, c + 1)->setText(kxtest::getippt(f.m2[size_t(r)][size_t(c)]));
                }
            fenster->command(f.knopf)->click();
            for (size_t r = 0; r < 2; ++r)
                for (size_t c = 0; c < 2; ++c) {
                    Dezimal e;
                    if (f.knopf == 8)
                        e = kxtest::dez(f.m1[r][c]) + kxtest::dez(f.m2[r][c]);
                    else if (f.knopf == 10)
                        e = kxtest::dez(f.m1[r][c]) - kxtest::dez(f.m2[r][c]);
                    else
                        e = kxtest::dez(f.m1[r][0]) * kxtest::dez(f.m2[0][c]) +
                            kxtest::dez(f.m1[r][1]) * kxtest::dez(f.m2[1][c]);
                    const QString erwartet = kxtest::erwartetesErgebnis(e, 1, 6);
                    QLineEdit* feld = fenster->feld(3, int(r) + 1, int(c) + 1);
                    // A narrow box may show a shorter form of it; it keeps it
                    // whole for a copy and the next step.
                    EXPECT_EQ(ergebnisLesen(feld), erwartet) << r << c;
                    feld->selectAll();
                    EXPECT_EQ(kopierText(feld), erwartet) << r << c;
                }
        }
    });
}

// A typed value moved to another matrix or transposed keeps its whole value
// behind its plain text, so the next step computes with 1/3 itself.
TEST_F(MatrixTest, VerschobenerWertBleibtGanz)
{
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1/3", "2/7"}, {"0", "1"}});
    eingeben(2, {{"0", "0"}, {"0", "0"}});
    fenster->command(14)->click();  // M1 <--> M2
    EXPECT_EQ(koeffizientLesen(ergebnisLesen(fenster->feld(2, 1, 1))), 1.0 / 3);
    fenster->command(19)->click();  // transpose M2
    EXPECT_EQ(koeffizientLesen(ergebnisLesen(fenster->feld(2, 2, 1))), 2.0 / 7);
    // M2 + M1 with M1 = 0 gives the typed values back, to their digits.
    fenster->command(8)->click();
    EXPECT_EQ(koeffizientLesen(ergebnisLesen(fenster->feld(3, 1, 1))), 1.0 / 3);
}

TEST_F(MatrixTest, Determinante)
{
    fenster->hscroll1()->setValue(2);
    struct Fall {
        std::vector<std::vector<const char*>> zeilen;
        const char* det;
    };
    const Fall faelle[] = {
        {{{"1", "2"}, {"3", "4"}}, "-2"},
        {{{"0", "1"}, {"1", "0"}}, "-1"},       // one row exchange
        {{{"2", "4"}, {"1", "2"}}, " 0"},       // singular: no message
        {{{"0,5", "0"}, {"0", "8"}}, " 4"},
        // A first pivot of 2^-30 goes down by the swap and is eliminated
        // there: the matrix is singular, its determinant not -1.
        {{{"0.000000000931322574615478515625", "1"}, {"1", "1073741824"}}, " 0"},
        // Proportional rows in decimals: 0, not a rounding rest.
        {{{"0,1", "0,3"}, {"0,3", "0,9"}}, " 0"},
    };
    for (const Fall& f : faelle) {
        eingeben(1, f.zeilen);
        fenster->determinanteZeigen(1);
        EXPECT_EQ(fenster->label18()->text().toStdString(), f.det);
        EXPECT_EQ(fenster->label3()->text(), QStringLiteral("Det(Matrix1)"));
    }
    eingeben(2, {{"0", "0", "1"}, {"0", "2", "0"}, {"3", "0", "0"}});
    fenster->hscroll1()->setValue(3);
    fenster->determinanteZeigen(2);
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("-6"));
    EXPECT_EQ(fenster->label3()->text(), QStringLiteral("Det(Matrix2)"));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(MatrixTest, Inverse)
{
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"2", "0"}, {"0", "4"}});
    fenster->inverseBilden(1);
    EXPECT_EQ(zeile(1, 1), QStringList({"0,5", "0,0"}));
    EXPECT_EQ(zeile(1, 2), QStringList({"0,0", "0,25"}));
    EXPECT_EQ(fenster->label18()->text(), QString());

    // Two equal rows: the message, and M1 stays as typed.
    eingeben(1, {{"1", "2"}, {"1", "2"}});
    fenster->inverseBilden(1);
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("1/M nicht definiert"));
    EXPECT_EQ(zeile(1, 1), QStringList({"1", "2"}));
    EXPECT_EQ(zeile(1, 2), QStringList({"1", "2"}));
    EXPECT_EQ(algebraZustand().matrix.matrix1[1][1], 1);

    // Singular as well: proportional rows in decimals, whose elimination
    // leaves only a rounding rest.
    eingeben(1, {{"0,1", "0,3"}, {"0,3", "0,9"}});
    fenster->inverseBilden(1);
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("1/M nicht definiert"));
    EXPECT_EQ(zeile(1, 1), QStringList({"0,1", "0,3"}));

    // Singular as well, though its first pivot 2^-30 is swapped away.
    eingeben(1, {{"0.000000000931322574615478515625", "1"}, {"1", "1073741824"}});
    fenster->inverseBilden(1);
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("1/M nicht definiert"));
    EXPECT_EQ(zeile(1, 2), QStringList({"1", "1073741824"}));

    // The next inverse empties the line.
    eingeben(2, {{"1", "1"}, {"0", "1"}});
    fenster->inverseBilden(2);
    EXPECT_EQ(fenster->label18()->text(), QString());
    EXPECT_EQ(zeile(2, 1), QStringList({"1,0", "-1,0"}));
}

TEST_F(MatrixTest, ErgebnisseBehaltenIhreStellenFuerDenNaechstenSchritt)
{
    // The boxes of a result are the input of the next step. Six decimals
    // made 5E-8 a 0 (the inverse of diag(2E7, 4E6) became the zero matrix,
    // and its inverse "not defined"), and 1/3 a 0,333333 whose inverse is
    // 3,000003. Two inverses give the matrix back, as the pupil expects.
    fenster->hscroll1()->setValue(2);
    struct Fall {
        std::vector<std::vector<const char*>> m1;
        std::vector<double> inverse;   // row by row
    };
    const Fall faelle[] = {
        {{{"2E7", "0"}, {"0", "4E6"}}, {5e-8, 0, 0, 2.5e-7}},
        {{{"3", "0"}, {"0", "-7"}}, {1.0 / 3, 0, 0, -1.0 / 7}},
        {{{"1E-5", "0"}, {"1", "1"}}, {1e5, 0, -1e5, 1}},
        {{{"0,5", "0,25"}, {"0", "8"}}, {2, -0.0625, 0, 0.125}},
    };
    const auto werte = [&] {
        std::vector<double> v;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                v.push_back(koeffizientLesen(ergebnisLesen(fenster->feld(1, r, c))));
        return v;
    };
    // Each box shows its value to the digits it shows, and a value that is
    // not 0 does not show as 0.
    const auto zeigt = [](QLineEdit* feld, double wert) {
        return kxtest::zeigtWertAufSeineStellen(feld->text(), wert) && (wert == 0) == (zahlLesenKomma(feld->text()) == 0);
    };
    for (const Fall& f : faelle) {
        eingeben(1, f.m1);
        const std::vector<double> getippt = werte();
        fenster->inverseBilden(1);
        EXPECT_EQ(fenster->label18()->text(), QString()) << f.m1[0][0];
        std::vector<double> v = werte();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(zeigt(fenster->feld(1, int(i / 2) + 1, int(i % 2) + 1), f.inverse[i]))
                << f.m1[0][0] << ": " << fenster->feld(1, int(i / 2) + 1, int(i % 2) + 1)->text().toStdString();
            EXPECT_NEAR(v[i], f.inverse[i], 1e-14 * std::fabs(f.inverse[i])) << f.m1[0][0] << " " << i;
        }
        fenster->inverseBilden(1);
        EXPECT_EQ(fenster->label18()->text(), QString()) << f.m1[0][0];
        v = werte();
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(v[i], getippt[i], 1e-13 * std::max(1.0, std::fabs(getippt[i]))) << f.m1[0][0] << " " << i;
    }
    // The 1/3 shown with six decimals keeps all its digits one step away:
    // the shortest text that reads back as the double nearest 1/3.
    eingeben(1, {{"3", "0"}, {"0", "1"}});
    fenster->inverseBilden(1);
    EXPECT_EQ(ergebnisLesen(fenster->feld(1, 1, 1)), QStringLiteral("0.3333333333333333"));
    EXPECT_EQ(ergebnisLesen(fenster->feld(1, 2, 2)), QStringLiteral("1,0"));

    // A sum of small values stays what it is.
    eingeben(1, {{"1E-7", "4E-7"}, {"0", "3"}});
    eingeben(2, {{"0", "0"}, {"0", "0"}});
    fenster->command(8)->click();
    const double summe[] = {1e-7, 4e-7, 0, 3};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* feld = fenster->feld(3, i / 2 + 1, i % 2 + 1);
        EXPECT_TRUE(zeigt(feld, summe[i])) << feld->text().toStdString();
        EXPECT_EQ(koeffizientLesen(ergebnisLesen(feld)), summe[i]);
    }
}

TEST_F(MatrixTest, KleineEintraegeSindKeineRundungsreste)
{
    // A rounding rest is judged at the rounding of the computation, not by
    // its size beside the largest entry: a small true value shows as itself
    // (the 5E-5 of diag(1E8; 5E-5) + 0, every row of its inverse), and a
    // rest where the true value is 0 reads 0,0 (0,3 - 0,1·3; a back
    // substitution 0,1·0,3 - 0,03).
    fenster->hscroll1()->setValue(3);
    struct Fall {
        const char* name;
        int knopf;   // the button clicked
        int ziel;    // the matrix that shows the result
        std::vector<std::vector<const char*>> m1, m2;
        std::vector<std::vector<double>> wahr;  // the exact result
    };
    const std::vector<std::vector<const char*>> null3 = {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}};
    const std::vector<std::vector<const char*>> eins3 = {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}};
    const std::vector<std::vector<const char*>> klein = {{"1E8", "0", "0"}, {"0", "0,00005", "0"}, {"0", "0", "1"}};
    const Fall faelle[] = {
        {"Summe", 8, 3, klein, null3, {{1e8, 0, 0}, {0, 5e-5, 0}, {0, 0, 1}}},
        {"Differenz", 10, 3, null3, klein, {{-1e8, 0, 0}, {0, -5e-5, 0}, {0, 0, -1}}},
        {"Produkt", 11, 3, klein, eins3, {{1e8, 0, 0}, {0, 5e-5, 0}, {0, 0, 1}}},
        {"Inverse", 2, 1, klein, null3, {{1e-8, 0, 0}, {0, 2e4, 0}, {0, 0, 1}}},
        {"Inverse oben", 2, 1, {{"1E7", "1", "0"}, {"0", "1E-6", "0"}, {"0", "0", "1"}}, null3,
         {{1e-7, -0.1, 0}, {0, 1e6, 0}, {0, 0, 1}}},
        {"Quotient", 12, 3, eins3, klein, {{1e-8, 0, 0}, {0, 2e4, 0}, {0, 0, 1}}},
        {"Inverse 1/M2", 17, 2, null3, {{"2E-9", "0", "0"}, {"0", "1", "0"}, {"1", "0", "3E9"}},
         {{5e8, 0, 0}, {0, 1, 0}, {-5e8 / 3e9, 0, 1 / 3e9}}},
        // Rests of a true 0.
        {"Produktrest", 11, 3, {{"0,3", "0,1", "0"}, {"0,1", "0,3", "0"}, {"0", "0", "1"}},
         {{"1", "0", "0"}, {"-3", "1", "0"}, {"0", "0", "1"}}, {{0, 0.1, 0}, {-0.8, 0.3, 0}, {0, 0, 1}}},
        {"Inversenrest", 2, 1, {{"1", "0,1", "0,03"}, {"0", "1", "0,3"}, {"0", "0", "1"}}, null3,
         {{1, -0.1, 0}, {0, 1, -0.3}, {0, 0, 1}}},
    };
    for (const Fall& f : faelle) {
        eingeben(1, f.m1);
        eingeben(2, f.m2);
        fenster->command(f.knopf)->click();
        EXPECT_EQ(fenster->label18()->text(), QString()) << f.name;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                QLineEdit* feld = fenster->feld(f.ziel, r, c);
                const double wahr = f.wahr[size_t(r - 1)][size_t(c - 1)];
                const std::string ort = std::string(f.name) + " (" + std::to_string(r) + "," + std::to_string(c)
                                        + "): " + feld->text().toStdString();
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(feld->text(), wahr)) << ort;
                EXPECT_EQ(wahr == 0, koeffizientLesen(feld->text()) == 0) << ort;
                EXPECT_NEAR(koeffizientLesen(ergebnisLesen(feld)), wahr, 1e-13 * std::fabs(wahr) + 1e-15) << ort;
            }
    }
}

TEST_F(MatrixTest, KeineAlteMeldungNachEinerOperation)
{
    // "1/M nicht definiert" stayed under "Det(Matrix1)" through later sums
    // and products that were computed well. Every button that computes,
    // exchanges or clears takes the refusal away; only another refused
    // inverse brings it back.
    fenster->hscroll1()->setValue(2);
    const QString meldung = QStringLiteral("1/M nicht definiert");
    std::vector<QPushButton*> knoepfe;
    for (QPushButton* k : fenster->findChildren<QPushButton*>()) {
        const QString t = k->text();
        // The file panel, closing, and the inverse refused again.
        if (k->parent() == fenster.get() && t != QStringLiteral("&Speichern/Laden") && t != QString::fromUtf8("&Schließen")
            && t != QStringLiteral("1/M1"))
            knoepfe.push_back(k);
    }
    ASSERT_EQ(knoepfe.size(), 13u);
    for (QPushButton* k : knoepfe) {
        eingeben(1, {{"1", "2"}, {"2", "4"}});
        eingeben(2, {{"2", "0"}, {"0", "4"}});
        fenster->command(2)->click();
        ASSERT_EQ(fenster->label18()->text(), meldung);
        k->click();
        EXPECT_NE(fenster->label18()->text(), meldung) << k->text().toStdString();
    }
    // Loading matrices from a file as well.
    eingeben(1, {{"1", "2"}, {"2", "4"}});
    fenster->dateifeld()->speicher()->setText(QStringLiteral("neu"));
    fenster->speichern();
    fenster->command(2)->click();
    ASSERT_EQ(fenster->label18()->text(), meldung);
    fenster->laden();
    EXPECT_EQ(fenster->label18()->text(), QString());
}

TEST_F(MatrixTest, BruecheInDenFeldern)
{
    // Cells typed as fractions count as their quotients.
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1/2", "0"}, {"0", "-1/4"}});
    fenster->determinanteZeigen(1);
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("-.125"));
    fenster->inverseBilden(1);
    EXPECT_EQ(zeile(1, 1), QStringList({"2,0", "0,0"}));
    EXPECT_EQ(zeile(1, 2), QStringList({"0,0", "-4,0"}));
}

TEST_F(MatrixTest, UeberlaufStattFalscherErgebnisse)
{
    // Eliminating row 2 overflows; the half-eliminated table would give the
    // determinant 1E-08 and an "inverse" with 1E+08 in its corner.
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1e-8", "1e300"}, {"1e300", "1"}});
    fenster->determinanteZeigen(1);
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    fenster->inverseBilden(1);
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    EXPECT_EQ(zeile(1, 1), QStringList({"1e-8", "1e300"}));
    EXPECT_EQ(algebraZustand().matrix.matrix1[1][1], 1e-8);

    // The product of the diagonal overflows.
    eingeben(1, {{"1e200", "0"}, {"0", "1e200"}});
    fenster->determinanteZeigen(1);
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));

    // The inverse exists but its corner -1e600 overflows in the back
    // substitution: no "not defined", no quotient, M2 and M3 unchanged.
    eingeben(2, {{"1", "1e300"}, {"0", "1e-300"}});
    eingeben(3, {{"7", "7"}, {"7", "7"}});
    fenster->quotientBilden();
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    EXPECT_EQ(zeile(2, 1), QStringList({"1", "1e300"}));
    EXPECT_EQ(zeile(3, 1), QStringList({"7", "7"}));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(MatrixTest, ZahlJenseitsDesBereichsWirdNichtDurchAltenWertErsetzt)
{
    // A box beyond a double's range ended the reading, and the operation
    // went on with the values the later cells held before.
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1", "2"}, {"3", "4"}});
    eingeben(2, {{"1", "0"}, {"0", "1"}});
    fenster->produktBilden();
    ASSERT_EQ(zeile(3, 1), QStringList({"1,0", "2,0"}));

    eingeben(1, {{"1e400", "5"}, {"6", "7"}});
    eingeben(2, {{"2", "0"}, {"0", "2"}});
    const struct {
        const char* name;
        std::function<void()> aktion;
    } faelle[] = {
        {"Produkt", [this] { fenster->produktBilden(); }},
        {"Summe", [this] { fenster->summeBilden(); }},
        {"Determinante", [this] { fenster->determinanteZeigen(2); }},
        {"Inverse", [this] { fenster->inverseBilden(2); }},
        {"Quotient", [this] { fenster->quotientBilden(); }},
    };
    for (const auto& f : faelle) {
        fenster->label18()->clear();
        f.aktion();
        EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten")) << f.name;
        EXPECT_EQ(zeile(3, 1), QStringList({"1,0", "2,0"})) << f.name;
        EXPECT_EQ(zeile(2, 1), QStringList({"2", "0"})) << f.name;
    }

    fenster->dateifeld()->speicher()->setText(QStringLiteral("gross"));
    fenster->speichern();
    EXPECT_FALSE(QFile::exists(ordner.datei("gross.MTX")));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(MatrixTest, UeberlaufInSummeDifferenzProduktQuotient)
{
    // A cell beyond the range kept the value M3 held before, so 1E308 + 1E308
    // showed the old 1,0 as if it were the sum.
    fenster->hscroll1()->setValue(2);
    eingeben(3, {{"1", "2"}, {"3", "4"}});
    const struct {
        const char* name;
        std::vector<std::vector<const char*>> m1, m2;
        std::function<void()> aktion;
    } faelle[] = {
        {"Summe", {{"1e308", "0"}, {"0", "1"}}, {{"1e308", "0"}, {"0", "1"}}, [this] { fenster->summeBilden(); }},
        {"Differenz", {{"1", "0"}, {"0", "-1e308"}}, {{"1", "0"}, {"0", "1e308"}},
         [this] { fenster->differenzBilden(); }},
        {"Produkt", {{"1e200", "0"}, {"0", "1"}}, {{"1e200", "0"}, {"0", "1"}}, [this] { fenster->produktBilden(); }},
        {"Quotient", {{"1e200", "0"}, {"0", "1"}}, {{"1e-200", "0"}, {"0", "1"}},
         [this] { fenster->quotientBilden(); }},
    };
    for (const auto& f : faelle) {
        eingeben(1, f.m1);
        eingeben(2, f.m2);
        fenster->label18()->clear();
        f.aktion();
        EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten")) << f.name;
        EXPECT_EQ(zeile(3, 1), QStringList({"1", "2"})) << f.name;
        EXPECT_EQ(zeile(3, 2), QStringList({"3", "4"})) << f.name;
        EXPECT_EQ(algebraZustand().matrix.matrix3[2][2], 4) << f.name;
    }
    // The quotient put M2 back, not its inverse.
    EXPECT_EQ(algebraZustand().matrix.matrix2[1][1], 1e-200);
    EXPECT_EQ(zeile(1, 1), QStringList({"1e200", "0"}));
    // A sum in range shows itself and no longer the message.
    eingeben(1, {{"1", "0"}, {"0", "1"}});
    eingeben(2, {{"2", "0"}, {"0", "2"}});
    fenster->summeBilden();
    EXPECT_EQ(fenster->label18()->text(), QString());
    EXPECT_EQ(zeile(3, 1), QStringList({"3,0", "0,0"}));
}

// A product wider than its box is shown shorter; the whole number is in the
// box's tool tip and is what copying the box gives.
TEST_F(MatrixTest, GekuerztesProduktGanzImTooltipUndBeimKopieren)
{
    fenster->show();
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"123456789012345", "0"}, {"0", "1"}});
    eingeben(2, {{"-123456789012345", "0"}, {"0", "1"}});
    fenster->command(11)->click();

    QLineEdit* produkt = fenster->feld(3, 1, 1);
    // The product is -15241578753238669120562399025, held to the sixteen
    // digits its rounding holds.
    const QString ganz = QStringLiteral("-1.524157875323867E+28");
    EXPECT_LT(produkt->text().size(), ganz.size());
    EXPECT_EQ(kxtest::tooltipUeber(produkt), ganz);
    EXPECT_EQ(kxtest::allesKopieren(produkt), ganz);
    QGuiApplication::clipboard()->clear();
    produkt->selectAll();
    EXPECT_TRUE(kxtest::kontextmenueWaehlen(produkt, QLineEdit::tr("&Copy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ganz);

    // A result that fits shows no tool tip of its own.
    EXPECT_EQ(fenster->feld(3, 2, 2)->text(), QStringLiteral("1,0"));
    EXPECT_EQ(kxtest::tooltipUeber(fenster->feld(3, 2, 2)), std::nullopt);
}

TEST_F(MatrixTest, InverseZehnMalZehn)
{
    // A well-conditioned 10 by 10 matrix times its inverse is the unit matrix.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            fenster->feld(1, r, c)->setText(QString::number(r == c ? 10 + r : (r * 7 + c * 3) % 5 - 2));
    fenster->feld(1, 1, 1)->setText(QStringLiteral("0"));  // a zero first pivot
    const Matrixtabelle m = [&] {
        Matrixtabelle t{};
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                t[size_t(r)][size_t(c)] = fenster->feld(1, r, c)->text().toDouble();
        return t;
    }();
    fenster->inverseBilden(1);
    const Matrixtabelle& inv = algebraZustand().matrix.matrix1;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            double s = 0;
            for (int j = 1; j <= 10; ++j)
                s += m[size_t(r)][size_t(j)] * inv[size_t(j)][size_t(c)];
            // The cells of the inverse keep the digits their rounding holds
            // through ten eliminations: about twelve.
            EXPECT_NEAR(s, r == c ? 1 : 0, 1e-10) << r << "," << c;
        }
}

TEST_F(MatrixTest, Quotient)
{
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1", "0"}, {"0", "1"}});
    eingeben(2, {{"3", "0"}, {"0", "3"}});
    fenster->quotientBilden();
    // 0,333333 is wider than its cell: fewer digits of the same number.
    EXPECT_EQ(zeile(3, 1), QStringList({"0,333", "0,0"}));
    EXPECT_EQ(zeile(3, 2), QStringList({"0,0", "0,333"}));
    EXPECT_EQ(zeile(2, 1), QStringList({"3,0", "0,0"}));
    EXPECT_EQ(algebraZustand().matrix.matrix2[1][1], 3);

    // With the unrounded inverse M/M is the unit matrix also for large M.
    eingeben(1, {{"10000000", "0"}, {"0", "10000000"}});
    eingeben(2, {{"10000000", "0"}, {"0", "10000000"}});
    fenster->quotientBilden();
    EXPECT_EQ(zeile(3, 1), QStringList({"1,0", "0,0"}));
    EXPECT_EQ(zeile(3, 2), QStringList({"0,0", "1,0"}));

    // A singular M2: the message, M2 and M3 unchanged.
    eingeben(2, {{"1", "1"}, {"1", "1"}});
    fenster->quotientBilden();
    EXPECT_EQ(fenster->label18()->text(), QStringLiteral("1/M nicht definiert"));
    EXPECT_EQ(zeile(2, 1), QStringList({"1", "1"}));
    EXPECT_EQ(zeile(3, 1), QStringList({"1,0", "0,0"}));
}

TEST_F(MatrixTest, SummeDifferenzProduktNurImBlock)
{
    fenster->hscroll1()->setValue(5);
    fenster->feld(3, 1, 5)->setText(QStringLiteral("8"));
    fenster->feld(3, 5, 1)->setText(QStringLiteral("9"));
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1", "2"}, {"3", "4"}});
    eingeben(2, {{"5", "6"}, {"7", "8"}});
    fenster->summeBilden();
    EXPECT_EQ(zeile(3, 1, 5), QStringList({"6,0", "8,0", "0,0", "0,0", "8,0"}));
    EXPECT_EQ(zeile(3, 2), QStringList({"10,0", "12,0"}));
    // Rows beyond n are not rewritten.
    EXPECT_EQ(fenster->feld(3, 5, 1)->text(), QStringLiteral("9"));
    fenster->differenzBilden();
    EXPECT_EQ(zeile(3, 1), QStringList({"-4,0", "-4,0"}));
    fenster->produktBilden();
    EXPECT_EQ(zeile(3, 1), QStringList({"19,0", "22,0"}));
    EXPECT_EQ(zeile(3, 2), QStringList({"43,0", "50,0"}));

    // 0.3·1 + 0.1·(-3) leaves a rounding rest just below 0: it reads 0,0,
    // not -0,0.
    eingeben(1, {{"0,3", "0,1"}, {"0,1", "0,3"}});
    eingeben(2, {{"1", "0"}, {"-3", "1"}});
    fenster->produktBilden();
    EXPECT_EQ(zeile(3, 1), QStringList({"0,0", "0,1"}));
    EXPECT_EQ(zeile(3, 2), QStringList({"-0,8", "0,3"}));
    // The rest is kept as it is for the next step.
    EXPECT_NEAR(koeffizientLesen(ergebnisLesen(fenster->feld(3, 1, 1))), algebraZustand().matrix.matrix3[1][1], 1e-30);
}

TEST_F(MatrixTest, TransponierenTauschenLoeschen)
{
    fenster->hscroll1()->setValue(5);
    fenster->feld(1, 1, 5)->setText(QStringLiteral("7"));
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1", "2"}, {"3", "0,5"}});
    fenster->transponiere(1);
    EXPECT_EQ(zeile(1, 1), QStringList({" 1", " 3"}));
    EXPECT_EQ(zeile(1, 2), QStringList({" 2", " .5"}));
    EXPECT_EQ(fenster->feld(1, 5, 1)->text(), QStringLiteral(" 7"));
    EXPECT_EQ(fenster->feld(1, 1, 5)->text(), QStringLiteral(" 0"));

    eingeben(2, {{"4", "4"}, {"4", "4"}});
    fenster->tauschen(1, 2);
    EXPECT_EQ(zeile(1, 1), QStringList({" 4", " 4"}));
    EXPECT_EQ(zeile(2, 2), QStringList({" 2", " .5"}));
    EXPECT_EQ(fenster->feld(2, 5, 1)->text(), QStringLiteral(" 7"));
    fenster->tauschen(2, 3);
    EXPECT_EQ(zeile(3, 2), QStringList({" 2", " .5"}));
    EXPECT_EQ(zeile(2, 2), QStringList({" 0", " 0"}));

    fenster->hscroll1()->setValue(3);
    fenster->loeschenAlle();
    fenster->hscroll1()->setValue(10);
    for (int m = 1; m <= 3; ++m)
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                ASSERT_EQ(fenster->feld(m, r, c)->text(), QStringLiteral("0"));
}

TEST_F(MatrixTest, LayoutUndStreifen)
{
    fenster->hscroll1()->setValue(3);
    EXPECT_EQ(fenster->label2()->text(), QStringLiteral(" 3"));
    for (int m = 1; m <= 3; ++m) {
        EXPECT_TRUE(fenster->feld(m, 3, 3)->isVisibleTo(fenster.get()));
        EXPECT_FALSE(fenster->feld(m, 3, 4)->isVisibleTo(fenster.get()));
        EXPECT_FALSE(fenster->feld(m, 4, 1)->isVisibleTo(fenster.get()));
    }
    // The panels stand side by side, 200 twips apart.
    EXPECT_LT(fenster->panel(1)->geometry().right(), fenster->panel(2)->x());
    EXPECT_LT(fenster->panel(2)->geometry().right(), fenster->panel(3)->x());
    const int vorher = fenster->streifen()->x();
    fenster->hscroll3()->setValue(5000);
    EXPECT_LT(fenster->streifen()->x(), vorher);
}

TEST_F(MatrixTest, DateiHatImmer301Zeilen)
{
    fenster->hscroll1()->setValue(2);
    eingeben(1, {{"1", "-0,5"}, {"3", "4"}});
    eingeben(2, {{"2", "0"}, {"0", "2"}});
    fenster->dateifeld()->speicher()->setText(QStringLiteral("m.txt"));
    fenster->speichern();
    const QStringList z = dateiZeilen(QStringLiteral("m.MTX"));
    ASSERT_EQ(z.size(), 301);
    EXPECT_EQ(z[0], QStringLiteral(" 2 "));
    EXPECT_EQ(z[1], QStringLiteral(" 1"));
    EXPECT_EQ(z[2], QStringLiteral("-.5"));
    EXPECT_EQ(z[101], QStringLiteral(" 2"));
    EXPECT_EQ(z[300], QStringLiteral(" 0"));

    fenster->loeschenAlle();
    fenster->hscroll1()->setValue(6);
    fenster->dateifeld()->show();
    fenster->laden();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(fenster->hscroll1()->value(), 2);
    EXPECT_EQ(zeile(1, 1), QStringList({" 1", "-.5"}));
    EXPECT_EQ(zeile(2, 2), QStringList({" 0", " 2"}));
    EXPECT_FALSE(fenster->dateifeld()->isVisibleTo(fenster.get()));

    // A file with a bad value changes nothing.
    QStringList schlecht = z;
    schlecht[150] = QStringLiteral("abc");
    dateiAnlegen(QStringLiteral("s.MTX"), schlecht);
    fenster->feld(1, 1, 1)->setText(QStringLiteral("getippt"));
    fenster->dateifeld()->speicher()->setText(QStringLiteral("s"));
    fenster->laden();
    EXPECT_EQ(meldungen, QStringList({kxtest::ladefehler("s.MTX", kxtest::beschaedigt)}));
    EXPECT_EQ(fenster->feld(1, 1, 1)->text(), QStringLiteral("getippt"));
    EXPECT_EQ(fenster->hscroll1()->value(), 2);
}

} // namespace
