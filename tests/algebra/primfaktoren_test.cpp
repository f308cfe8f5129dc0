// Prime factors, gcd and lcm: the result lines and their limits, and the two
// windows as a user drives them.
#include "algebra/Form54.h"
#include "algebra/Form9.h"
#include "algebra/Primfaktoren.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "sheets/druck_testhilfe.h"
#include "shell/hauptfenster_hilfe.h"
#include "testhilfe.h"

#include <limits>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace kx;

namespace {

// Each row of the table is run through primfaktorzerlegung, and every whole, nonzero result is
// then multiplied back out as a second check.
TEST(Primfaktoren, Ergebniszeilen)
{
    // A row holds the number, the exact result line, and whether the window is to empty its input
    // afterwards. In the table the powers of two, zero and the too-large numbers keep the input,
    // and every other row clears it. The factor strings are split into adjacent literals because a
    // hex escape takes every following hex digit, so a digit written straight after it would
    // become part of the escape.
    const struct {
        double n;
        const char* zeile;
        bool leeren;
    } faelle[] = {
        {12, " 12 = 2\xC2\xB7" "2\xC2\xB7" "3", true},
        {8, " 8 = 2\xC2\xB7" "2\xC2\xB7" "2", false},
        {64, " 64 = 2\xC2\xB7" "2\xC2\xB7" "2\xC2\xB7" "2\xC2\xB7" "2\xC2\xB7" "2", false},
        {2, " 2 = 2", false},
        {97, " 97 = 97", true},
        {-30, " 30 = 2\xC2\xB7" "3\xC2\xB7" "5", true},
        {360, " 360 = 2\xC2\xB7" "2\xC2\xB7" "2\xC2\xB7" "3\xC2\xB7" "3\xC2\xB7" "5", true},
        {7.5, " 7.5 = 7.5", true},
        {0, " 0 =  0 ", false},
        {1, " 1 = 1", true},
        {-1, " 1 = 1", true},
        {49, " 49 = 7\xC2\xB7" "7", true},
        // 2^53 - 1: factors beyond what a division in doubles tells apart.
        {9007199254740991.0, " 9007199254740991 = 6361\xC2\xB7" "69431\xC2\xB7" "20394401", true},
        // From 1E15 on the number and its prime factors show all their digits.
        {2000000000000074.0, " 2000000000000074 = 2\xC2\xB7" "1000000000000037", true},
        {1000000000000037.0, " 1000000000000037 = 1000000000000037", true},
        {9007199254740992.0, " Zahl zu gro\xC3\x9F", false},
        {-1e300, " Zahl zu gro\xC3\x9F", false},
    };
    for (const auto& f : faelle) {
        // Streaming n after each check names the failing row in the message.
        const Primzerlegung z = primfaktorzerlegung(f.n);
        EXPECT_EQ(z.zeile, QString::fromUtf8(f.zeile)) << f.n;
        EXPECT_EQ(z.eingabeLeeren, f.leeren) << f.n;
        // As a pupil checks it: the factors multiplied give the number
        // before the "=".
        const QStringList seiten = z.zeile.split(QStringLiteral(" = "));
        // Only lines that split into two sides at " = " are multiplied back. The too-large message
        // has no such split, 7.5 would not read as an integer, and zero has no factors to
        // multiply.
        if (seiten.size() != 2 || f.n != std::floor(f.n) || f.n == 0)
            continue;
        bool gelesen = false;
        // The left side carries a leading blank. For negative input it shows the absolute value,
        // so -30 is checked as 30.
        const qulonglong zahl = seiten[0].trimmed().toULongLong(&gelesen);
        ASSERT_TRUE(gelesen) << z.zeile.toStdString();
        qulonglong produkt = 1;
        // The right side is split at the middle dot, so for " 12 = 2·2·3" the factors 2, 2 and 3
        // give the product 12.
        for (const QString& faktor : seiten[1].split(QChar(0xB7))) {
            const qulonglong k = faktor.toULongLong(&gelesen);
            ASSERT_TRUE(gelesen) << z.zeile.toStdString();
            // __builtin_mul_overflow returns true when the product does not fit in 64 bits, and it
            // would then leave a wrapped value in produkt. Failing here keeps a wrapped product
            // from matching by chance. 6361·69431·20394401 = 2^53 - 1 still fits.
            ASSERT_FALSE(__builtin_mul_overflow(produkt, k, &produkt)) << z.zeile.toStdString();
        }
        EXPECT_EQ(produkt, zahl) << z.zeile.toStdString();
    }
}

// A 15-digit prime must come back as its own only factor within the kSofortMs bound from the test
// helpers.
TEST(Primfaktoren, GrossePrimzahlOhneProbierenBisZurZahl)
{
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(primfaktorzerlegung(999999999999989.0).zeile, QStringLiteral(" 999999999999989 = 999999999999989"));
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs); // dividing up to the number would take hours
}

// Each row sets both results for a list. Zeros are passed over, and an empty, all-zero or
// non-whole list cannot be computed. An input of 2^53 or more, or an infinite one, makes both
// results ZahlZuGross, while in the table only the lcm becomes ErgebnisZuGross. With 94906263 and
// 94906265 the product 9007198946437695 stays just below 2^53 = 9007199254740992, while
// 94906265·94906267 = 9007199326062755 passes it.
TEST(GgTKgV, ListenUndGrenzen)
{
    using T = Teilerergebnis;
    const T nichts{T::NichtBerechenbar};
    const T zahlZuGross{T::ZahlZuGross};
    const T zuGross{T::ErgebnisZuGross};
    // w builds a Wert result with an exact value; it is the only expected kind that carries a
    // number.
    const auto w = [](double v) { return T{T::Wert, Rechenwert::exakt(v)}; };
    const struct {
        std::vector<double> zahlen;
        T ggt;
        T kgv;
    } faelle[] = {
        {{12, 18, 30}, w(6), w(180)},
        {{0, 12, 0, 18, 30}, w(6), w(180)},
        {{7}, w(7), w(7)},
        {{-4, -6}, w(-2), w(-12)},
        {{4, 6, 0, 0, 0, 0, 0, 0, 0, 0}, w(2), w(12)},
        {{}, nichts, nichts},
        {{0, 0}, nichts, nichts},
        {{0.3, 6}, nichts, nichts},
        // Beyond 32 bits and below 2^53 every digit is exact.
        {{1048576, 1594323}, w(1), w(1671768834048.0)},
        {{3e9, 6}, w(6), w(3e9)},
        {{2147483647, 2}, w(1), w(4294967294.0)},
        {{65536, 65537}, w(1), w(4295032832.0)},
        {{-2147483648.0, -1}, w(-1), w(-2147483648.0)},
        {{46340, 46341}, w(1), w(2147441940)},
        {{94906265, 94906263}, w(1), w(9007198946437695.0)},
        {{3377699720527872.0, 2251799813685248.0}, w(1125899906842624.0), w(6755399441055744.0)},
        {{9007199254740991.0, 3}, w(1), zuGross},
        {{94906267, 94906265}, w(1), zuGross},
        {{9007199254740992.0, 6}, zahlZuGross, zahlZuGross},
        {{6, -1e300}, zahlZuGross, zahlZuGross},
        {{6, std::numeric_limits<double>::infinity()}, zahlZuGross, zahlZuGross},
        // A step of the fold that passes 2^53 though a later gcd would bring
        // it back is too large as well.
        {{4294967291.0, 4294967279.0, 1}, w(1), zuGross},
    };
    for (const auto& f : faelle) {
        const T g = ggT(f.zahlen), k = kgV(f.zahlen);
        // The kind and the middle of the value are compared separately. For the failing kinds this
        // requires the returned value to match that of an expected result built without a value.
        EXPECT_EQ(g.art, f.ggt.art) << ::testing::PrintToString(f.zahlen);
        EXPECT_EQ(g.wert.mitte(), f.ggt.wert.mitte()) << ::testing::PrintToString(f.zahlen);
        EXPECT_EQ(k.art, f.kgv.art) << ::testing::PrintToString(f.zahlen);
        EXPECT_EQ(k.wert.mitte(), f.kgv.wert.mitte()) << ::testing::PrintToString(f.zahlen);
    }
}

TEST(Form9Fenster, BerechnenSammelnUndEnter)
{
    // text2 is the input and befehl(5) factorises it into text4. befehl(1) appends the current
    // result line to the list in text1, and befehl(4) empties that list.
    Form9 f;
    f.show();
    f.text2()->setText(QStringLiteral("12"));
    f.befehl(5)->click();
    EXPECT_EQ(f.text4()->text(), QString::fromUtf8(" 12 = 2·2·3"));
    EXPECT_TRUE(f.text2()->text().isEmpty());

    f.text2()->setText(QStringLiteral("64"));
    f.befehl(5)->click();
    EXPECT_EQ(f.text4()->text(), QString::fromUtf8(" 64 = 2·2·2·2·2·2"));
    // 64 keeps its input, matching the false flag for 64 in the Ergebniszeilen table.
    EXPECT_EQ(f.text2()->text(), QStringLiteral("64"));

    // A comma is a decimal comma: 7,5 is not whole and stands for itself.
    f.text2()->setText(QStringLiteral("7,5"));
    f.befehl(5)->click();
    EXPECT_EQ(f.text4()->text(), QStringLiteral(" 7.5 = 7.5"));

    // Enter factorises, then is typed as a blank.
    f.text2()->clear();
    QTest::keyClicks(f.text2(), QStringLiteral("360"));
    QTest::keyClick(f.text2(), Qt::Key_Return);
    EXPECT_EQ(f.text4()->text(), QString::fromUtf8(" 360 = 2·2·2·3·3·5"));
    EXPECT_EQ(f.text2()->text(), QStringLiteral(" "));

    f.befehl(1)->click();
    f.text2()->setText(QStringLiteral("0"));
    f.befehl(5)->click();
    f.befehl(1)->click();
    // Each collected line ends with a line break. The earlier results are absent because befehl(1)
    // was first clicked after 360.
    EXPECT_EQ(f.text1()->toPlainText(), QString::fromUtf8(" 360 = 2·2·2·3·3·5\n 0 =  0 \n"));
    f.befehl(4)->click();
    EXPECT_TRUE(f.text1()->toPlainText().isEmpty());
}

TEST(Form9Fenster, FormeltafelnUndDrucken)
{
    // Stubordner records each call of lexiva. command1 opens it on the prime-number page, and the
    // first two '|' fields of the recorded call are the program and that page.
    kxtest::Stubordner stubs({"lexiva"});
    Form9 f;
    f.command1()->click();
    EXPECT_EQ(stubs.naechsterAufruf().section('|', 0, 1), "lexiva|primzahlen.htm");

    // Under OhneDrucker, printing the collected list with befehl(2) must leave exactly one PDF
    // file; if it does not, the recorded messages are printed.
    kxtest::OhneDrucker ohne;
    f.text2()->setText(QStringLiteral("12"));
    f.befehl(5)->click();
    f.befehl(1)->click();
    f.befehl(2)->click();
    EXPECT_EQ(ohne.pdfDateien().size(), 1) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST(Form54Fenster, GgTUndKgV)
{
    // text(1) to text(10) are the inputs. command(3) computes the gcd and command(2) the lcm into
    // text(11), and the title of frame2 names which one was computed.
    Form54 f;
    f.show();
    f.command(3)->click();
    // With all inputs empty there is nothing to compute, and the title keeps its starting caption.
    EXPECT_EQ(f.text(11)->text(), QStringLiteral("ggT nicht berechenbar"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("Ergebnis"));
    f.command(2)->click();
    EXPECT_EQ(f.text(11)->text(), QStringLiteral("kgV nicht berechenbar"));

    f.text(2)->setText(QStringLiteral("12"));
    f.text(5)->setText(QStringLiteral("18"));
    f.text(9)->setText(QStringLiteral("30"));
    // The 0 in text(10) is passed over, as in the table, so the results are those of 12, 18 and
    // 30.
    f.text(10)->setText(QStringLiteral("0"));
    f.command(3)->click();
    EXPECT_EQ(f.text(11)->text(), QStringLiteral(" 6"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("ggT"));
    f.command(2)->click();
    EXPECT_EQ(f.text(11)->text(), QStringLiteral(" 180"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("kgV"));

    // Beyond 32 bits every digit, as a pupil multiplies it out.
    for (int n = 1; n <= 10; ++n)
        f.text(n)->clear();
    f.text(1)->setText(QStringLiteral("1048576"));
    f.text(2)->setText(QStringLiteral("1594323"));
    f.command(2)->click();
    // 1048576 = 2^20 and 1594323 = 3^13 share no factor, so the lcm is their product,
    // 1671768834048.
    EXPECT_EQ(ergebnisLesen(f.text(11)), QStringLiteral(" 1671768834048"));
    // 3377699720527872 = 3·2^50 and 2251799813685248 = 2^51, so the gcd is 2^50 = 1125899906842624
    // and the lcm is 3·2^51 = 6755399441055744.
    f.text(1)->setText(QStringLiteral("3377699720527872"));
    f.text(2)->setText(QStringLiteral("2251799813685248"));
    f.command(3)->click();
    EXPECT_EQ(ergebnisLesen(f.text(11)), QStringLiteral(" 1125899906842624"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("ggT"));
    f.command(2)->click();
    EXPECT_EQ(ergebnisLesen(f.text(11)), QStringLiteral(" 6755399441055744"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("kgV"));

    // Too large: the message, the caption as it was.
    f.text(1)->setText(QStringLiteral("9007199254740991"));
    f.text(2)->setText(QStringLiteral("3"));
    f.command(2)->click();
    EXPECT_EQ(f.text(11)->text(), QString::fromUtf8("kgV zu gro\u00DF"));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("kgV"));
    // 1E16 is above 2^53, so the gcd refuses the input itself. text(2) still holds 3, and the
    // caption keeps the kgV of the last result computed.
    f.text(1)->setText(QStringLiteral("1E16"));
    f.command(3)->click();
    EXPECT_EQ(f.text(11)->text(), zahlZuGrossText(QStringLiteral("Eingabe")));
    EXPECT_EQ(f.frame2()->title(), QStringLiteral("kgV"));
}

} // namespace
