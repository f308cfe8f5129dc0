// The vector window as a calculator: reading the boxes, the nine operations
// with their number forms and frame captions, the swaps and "CE".
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "vektor_testhilfe.h"
#include "zahlpruefung.h"

#include <QGroupBox>

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

struct Rechenfall {
    const char* name;
    std::array<const char*, 3> p, q;
    int knopf;
    std::array<const char*, 3> erwartet;
    const char* rahmen;
};

class Vektorfenster : public VektorTest {
protected:
    // The case's vectors in, its button pressed: the result boxes and the frame's title.
    static void rechnen(Form5* f, const Rechenfall& c)
    {
        vektorenSetzen(f, c.p, c.q);
        f->command(c.knopf)->click();
        const std::array<QString, 3> r = ergebnis(f);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(r[i], QString::fromUtf8(c.erwartet[i])) << i;
        EXPECT_EQ(f->frame1()->title(), QString::fromUtf8(c.rahmen));
    }
};

TEST_F(Vektorfenster, OperationenMitZahlformenUndRahmentitel)
{
    const std::array<Rechenfall, 16> faelle{{
        {"dot product", {"1", "2", "3"}, {"4", "5", "6"}, 4, {"32,0", "", ""}, "p·q"},
        {"right angle", {"1", "0", "0"}, {"0", "1", "0"}, 5, {"90,0°", "", ""}, "| Winkel(p,q) |"},
        {"parallel", {"1", "0", "0"}, {"2", "0", "0"}, 5, {"0,0°", "", ""}, "| Winkel(p,q) |"},
        {"antiparallel", {"1", "0", "0"}, {"-1", "0", "0"}, 5, {"180,0°", "", ""}, "| Winkel(p,q) |"},
        // c comes out just above 1 here.
        {"rounded parallel", {"0,1", "0,1", "2"}, {"0,3", "0,3", "6"}, 5, {"0,0°", "", ""}, "| Winkel(p,q) |"},
        // c comes out just below 1 here: the formula alone gives a negative angle.
        {"rounded parallel, below 1", {"1", "1", "1"}, {"0,3", "0,3", "0,3"}, 5, {"0,0°", "", ""},
         "| Winkel(p,q) |"},
        {"rounded antiparallel", {"0,1", "0,1", "2"}, {"-0,3", "-0,3", "-6"}, 5, {"180,0°", "", ""},
         "| Winkel(p,q) |"},
        {"60 degrees", {"1", "0", "0"}, {"1", "1,7320508075688772", "0"}, 5, {"60,0°", "", ""}, "| Winkel(p,q) |"},
        {"length of p", {"1", "2", "2"}, {"", "", ""}, 9, {" 3", "", ""}, "Ergebnis N(p)"},
        {"length of q", {"", "", ""}, {"0", "0,5", "0"}, 12, {" .5", "", ""}, "Ergebnis N(q)"},
        {"sum of empty boxes", {"", "", ""}, {"", "", ""}, 1, {"0,0", "0,0", "0,0"}, "Ergebnis p+q"},
        {"sum, comma and point", {"12", "2,5", "2.5"}, {"0", "0,25", "-1"}, 1, {"12,0", "2,75", "1,5"},
         "Ergebnis p+q"},
        {"difference", {"1", "2", "3"}, {"0,00001", "5", "-6"}, 2, {"1,0", "-3,0", "9,0"}, "Ergebnis p-q"},
        {"cross product", {"1", "0", "0"}, {"0", "1", "0"}, 3, {"0,0", "0,0", "1,0"}, "Ergebnis pxq"},
        {"four decimals at most", {"0,123456", "0", "0"}, {"", "", ""}, 1, {"0,1235", "0,0", "0,0"},
         "Ergebnis p+q"},
        {"exponent", {"3", "0", "-2e1"}, {"", "", ""}, 1, {"3,0", "0,0", "-20,0"}, "Ergebnis p+q"},
    }};
    Form5* f = oeffnen();
    ASSERT_NE(f, nullptr);
    for (const Rechenfall& c : faelle) {
        SCOPED_TRACE(c.name);
        rechnen(f, c);
    }
}

TEST_F(Vektorfenster, EinheitsvektorInSchlichterFormOhneNeuenRahmentitel)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"3", "0", "4"}, {"0", "0", "0"});
    f->command(2)->click();
    f->command(10)->click();
    EXPECT_EQ(ergebnis(f), (std::array<QString, 3>{" .6", " 0", " .8"}));
    EXPECT_EQ(f->frame1()->title(), QStringLiteral("Ergebnis p-q"));
    vektorenSetzen(f, {"0", "0", "0"}, {"0", "-0,6", "0,8"});
    f->command(11)->click();
    EXPECT_EQ(ergebnis(f), (std::array<QString, 3>{" 0", "-.6", " .8"}));
}

// Squares of coordinates beyond about 1E154 overflow and those below about
// 1E-162 vanish, though the length, the unit vector and the angle are
// ordinary numbers: they must not show the previous result or 0.
TEST_F(Vektorfenster, SehrGrosseUndSehrKleineVektoren)
{
    const std::array<Rechenfall, 11> faelle{{
        // Sizes where the product of the squared lengths leaves the number
        // range give the angle of the same vectors at size 1.
        {"angle, 1E90", {"1E90", "1E90", "0"}, {"1E90", "0", "0"}, 5, {"45,0°", "", ""}, "| Winkel(p,q) |"},
        {"angle, 1E-90", {"1E-90", "0", "0"}, {"2E-90", "0", "0"}, 5, {"0,0°", "", ""}, "| Winkel(p,q) |"},
        {"angle, 1E-90 and 1E90", {"1E-90", "1E-90", "0"}, {"0", "-3E90", "0"}, 5, {"135,0°", "", ""},
         "| Winkel(p,q) |"},
        {"length, large", {"3E200", "0", "4E200"}, {"", "", ""}, 9, {" 5E+200", "", ""}, "Ergebnis N(p)"},
        {"length, small", {"", "", ""}, {"3E-200", "4E-200", "0"}, 12, {" 5E-200", "", ""}, "Ergebnis N(q)"},
        {"unit vector, large", {"3E200", "0", "4E200"}, {"", "", ""}, 10, {" .6", " 0", " .8"}, "Ergebnis N(q)"},
        {"unit vector, small", {"", "", ""}, {"0", "-3E-200", "4E-200"}, 11, {" 0", "-.6", " .8"}, "Ergebnis N(q)"},
        {"angle, large", {"1E200", "0", "0"}, {"1E200", "1E200", "0"}, 5, {"45,0°", "", ""}, "| Winkel(p,q) |"},
        {"angle, small", {"1E-200", "0", "0"}, {"1E-200", "1E-200", "0"}, 5, {"45,0°", "", ""}, "| Winkel(p,q) |"},
        {"parallel, large", {"1E200", "0", "0"}, {"2E200", "0", "0"}, 5, {"0,0°", "", ""}, "| Winkel(p,q) |"},
        {"one large, one small", {"1E200", "0", "0"}, {"0", "0", "1E-200"}, 5, {"90,0°", "", ""}, "| Winkel(p,q) |"},
    }};
    Form5* f = oeffnen();
    ASSERT_NE(f, nullptr);
    for (const Rechenfall& c : faelle) {
        SCOPED_TRACE(c.name);
        // A result that differs from every expected one, so that a kept value shows.
        vektorenSetzen(f, {"7", "7", "7"}, {"1", "0", "0"});
        f->command(3)->click();
        f->command(12)->click();
        rechnen(f, c);
    }
}

// A zero vector has no direction: the angle with it and its unit vector
// have no value, whichever of p and q it is, and a direction that only the
// squares of its coordinates lose is still found.
TEST_F(Vektorfenster, NullvektorHatKeineRichtung)
{
    const char* nd = "nicht definiert";
    const std::array<Rechenfall, 8> faelle{{
        {"angle, p = 0", {"0", "0", "0"}, {"4", "5", "6"}, 5, {nd, "", ""}, "| Winkel(p,q) |"},
        {"angle, q = 0", {"1", "2", "3"}, {"0", "0", "0"}, 5, {nd, "", ""}, "| Winkel(p,q) |"},
        {"angle, both 0", {"", "", ""}, {"-0", "0", "0"}, 5, {nd, "", ""}, "| Winkel(p,q) |"},
        {"angle, tiny p", {"0", "1E-320", "0"}, {"0", "5", "0"}, 5, {"0,0°", "", ""}, "| Winkel(p,q) |"},
        {"e(p) of 0", {"0", "0", "0"}, {"4", "5", "6"}, 10, {nd, nd, nd}, "| Winkel(p,q) |"},
        {"e(q) of 0", {"4", "5", "6"}, {"0", "-0", ""}, 11, {nd, nd, nd}, "| Winkel(p,q) |"},
        {"e(p) of a tiny p", {"0", "0", "-1E-320"}, {"", "", ""}, 10, {" 0", " 0", "-1"}, "| Winkel(p,q) |"},
        // Its length is 0 all the same.
        {"length of 0", {"0", "0", "0"}, {"", "", ""}, 9, {" 0", "", ""}, "Ergebnis N(p)"},
    }};
    Form5* f = oeffnen();
    ASSERT_NE(f, nullptr);
    for (const Rechenfall& c : faelle) {
        SCOPED_TRACE(c.name);
        // A result that differs from every expected one, so that a kept
        // value shows, under the caption of the angle.
        vektorenSetzen(f, {"7", "7", "7"}, {"1", "0", "0"});
        f->command(3)->click();
        f->command(5)->click();
        rechnen(f, c);
    }
}

// A coordinate beyond the range of numbers showed the result of the
// operation before as if it were this one's; it now has no value.
TEST_F(Vektorfenster, UeberlaufZeigtKeinenAltenWert)
{
    const std::array<Rechenfall, 7> faelle{{
        {"sum", {"1E308", "0", "0"}, {"1E308", "1", "0"}, 1, {"nicht definiert", "1,0", "0,0"}, "Ergebnis p+q"},
        {"difference", {"0", "-1E308", "0"}, {"0", "1E308", "0"}, 2, {"0,0", "nicht definiert", "0,0"},
         "Ergebnis p-q"},
        {"cross product", {"1E200", "0", "0"}, {"0", "1E200", "0"}, 3, {"0,0", "0,0", "nicht definiert"},
         "Ergebnis pxq"},
        {"dot product", {"1E200", "0", "0"}, {"1E200", "0", "0"}, 4, {"nicht definiert", "", ""},
         "p·q"},
        {"angle", {"1E999", "0", "0"}, {"1", "0", "0"}, 5, {"nicht definiert", "", ""}, "| Winkel(p,q) |"},
        {"length", {"1E999", "0", "0"}, {"", "", ""}, 9, {"nicht definiert", "", ""}, "Ergebnis N(p)"},
        // e(p) keeps the caption of the cross product pressed before.
        {"unit vector", {"1E999", "0", "0"}, {"", "", ""}, 10, {"nicht definiert", "nicht definiert", "nicht definiert"},
         "Ergebnis pxq"},
    }};
    Form5* f = oeffnen();
    ASSERT_NE(f, nullptr);
    for (const Rechenfall& c : faelle) {
        SCOPED_TRACE(c.name);
        // A result that differs from every expected one, so that a kept value shows.
        vektorenSetzen(f, {"7", "7", "7"}, {"1", "0", "0"});
        f->command(3)->click();
        rechnen(f, c);
    }
    // No parallelogram to a kept sum.
    vektorenSetzen(f, {"1", "2", "3"}, {"4", "5", "6"});
    f->command(1)->click();
    vektorenSetzen(f, {"1E308", "0", "0"}, {"1E308", "0", "0"});
    f->command(1)->click();
    EXPECT_EQ(f->strecke(7).b.x, 0);
    EXPECT_EQ(f->strecke(8).b.x, 0);
}

TEST_F(Vektorfenster, KleineErgebnisseBehaltenIhreWerte)
{
    // "####0.0###" made p + q of p = (0,00003; 0,00001; 0), q = (0,00001;
    // 0; 0) the vector 0,0 0,0 0,0, and swap(r,p) carried the zeros on. A
    // value whose four decimals drop its digits is shown in the point form,
    // and every box keeps its whole value for the next step.
    Form5* f = oeffnen();
    ASSERT_NE(f, nullptr);
    const auto text = [](double v) { return QString::number(v, 'g', 17); };
    for (double k : {1.0, 1e-3, 1e-6}) {
        const Punkt3 p{3.3 * k, 1.1 * k, 0}, q{1.1 * k, 0, -0.7 * k};
        struct Fall {
            const char* name;
            int knopf;
            std::array<double, 3> wert;  // the third box of the dot product stays empty
        };
        const Fall faelle[] = {
            {"p+q", 1, {p.x + q.x, p.y + q.y, p.z + q.z}},
            {"p-q", 2, {p.x - q.x, p.y - q.y, p.z - q.z}},
            {"p x q", 3, {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x}},
            {"p.q", 4, {p.x * q.x + p.y * q.y + p.z * q.z, 0, 0}},
        };
        for (const Fall& c : faelle) {
            const std::string was = std::string(c.name) + " at " + std::to_string(k) + ": ";
            for (int i = 0; i < 3; ++i) {
                f->text(i + 1)->setText(text(i == 0 ? p.x : i == 1 ? p.y : p.z));
                f->text(8 - i)->setText(text(i == 0 ? q.x : i == 1 ? q.y : q.z));
            }
            f->command(c.knopf)->click();
            for (int i = 0; i < (c.knopf == 4 ? 1 : 3); ++i) {
                QLineEdit* box = f->text(9 + i);
                const double w = c.wert[size_t(i)];
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(box->text(), w)) << was << box->text().toStdString();
                EXPECT_EQ(w == 0, zahlLesenKomma(box->text()) == 0) << was << box->text().toStdString();
                EXPECT_NEAR(zahlLesenKomma(ergebnisLesen(box)), w, 1e-14 * std::fabs(w)) << was;
            }
        }
        // swap(r,p) carries the sum on whole, and p + q takes it.
        f->text(1)->setText(text(p.x));
        f->text(2)->setText(text(p.y));
        f->text(3)->setText(text(p.z));
        f->command(1)->click();
        f->command(7)->click();
        f->command(1)->click();
        const std::array<double, 3> zweimal{p.x + 2 * q.x, p.y + 2 * q.y, p.z + 2 * q.z};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(zahlLesenKomma(ergebnisLesen(f->text(9 + i))), zweimal[size_t(i)], 1e-14 * std::fabs(zweimal[size_t(i)]))
                << k << " " << i;
    }
}

// A result that lies within the rounding of the terms it came from is 0:
// perpendicular vectors have the dot product 0, parallel ones the cross
// product 0, and a product carried on by swap(r,p) stays exact. A small
// result that is really there keeps its digits. In both languages, under
// the default and the German number settings, with the values typed as the
// settings write them.
TEST_F(Vektorfenster, RundungsresteZeigenNull)
{
    // The coordinates in tenths, so that each expected value is computed
    // exactly in whole numbers: the dot product in hundredths.
    struct Vektor {
        std::array<int, 3> zehntel;
    };
    const auto skalar = [](const Vektor& p, const Vektor& q) {
        return p.zehntel[0] * q.zehntel[0] + p.zehntel[1] * q.zehntel[1] + p.zehntel[2] * q.zehntel[2];
    };
    const auto kreuz = [](const Vektor& p, const Vektor& q) {
        const auto& a = p.zehntel;
        const auto& b = q.zehntel;
        return std::array<int, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    struct Fall {
        const char* name;
        Vektor p, q;
    };
    const Fall faelle[] = {
        {"book case", {{10, 20, 30}}, {{40, 50, 60}}},
        {"perpendicular", {{1, 2, 3}}, {{30, 0, -10}}},
        {"parallel", {{1, 7, 3}}, {{3, 21, 9}}},
        {"perpendicular, larger", {{7, 1, 5}}, {{-5, 10, 5}}},
    };
    // "####0.0###" of a value in hundredths or ten-thousandths.
    const auto muster = [](long long zaehler, int nenner) {
        const QString t = QLocale().toString(double(zaehler) / nenner, 'f', 4);
        QString r = t;
        while (r.endsWith(QLatin1Char('0')) && !r.endsWith(QString(QLocale().decimalPoint()) + QLatin1Char('0')))
            r.chop(1);
        return r;
    };
    const auto zahl = [](int zehntel) { return QLocale().toString(zehntel / 10.0); };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form5* f = oeffnen();
        ASSERT_NE(f, nullptr);
        const auto setzen = [&](const Vektor& p, const Vektor& q) {
            for (int i = 0; i < 3; ++i) {
                f->text(i + 1)->setText(zahl(p.zehntel[size_t(i)]));
                f->text(8 - i)->setText(zahl(q.zehntel[size_t(i)]));
            }
        };
        for (const Fall& c : faelle) {
            SCOPED_TRACE(c.name);
            setzen(c.p, c.q);
            f->command(4)->click();
            EXPECT_EQ(f->text(9)->text(), muster(skalar(c.p, c.q), 100));
            EXPECT_EQ(ergebnisLesen(f->text(9)), f->text(9)->text());
            f->command(3)->click();
            const std::array<int, 3> r = kreuz(c.p, c.q);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(f->text(9 + i)->text(), muster(r[size_t(i)], 100)) << i;
            // r moved into p, then r·q, in ten-thousandths.
            f->command(7)->click();
            f->command(4)->click();
            EXPECT_EQ(f->text(9)->text(), muster(skalar({r}, c.q), 1000));
        }
        // Small values that are really there keep their digits:
        // 1E-5 · 2E-5 = 2E-10, and their cross product with (0; 1E-5; 0).
        f->command(17)->click();
        f->text(1)->setText(QStringLiteral("1E-5"));
        f->text(8)->setText(QStringLiteral("2E-5"));
        f->command(4)->click();
        EXPECT_EQ(f->text(9)->text(), QStringLiteral("2E-10"));
        f->text(7)->setText(QStringLiteral("1E-5"));
        f->command(3)->click();
        EXPECT_EQ(f->text(9)->text(), muster(0, 1));
        EXPECT_EQ(f->text(10)->text(), muster(0, 1));
        EXPECT_EQ(f->text(11)->text(), QStringLiteral("1E-10"));
        schliessen();
    });
}

// A small difference shows the digits its computation holds: 1,00001 - 1
// is 1E-05 (it showed 1.0000000000066E-05), and a value the pattern
// "####0.0###" holds keeps the pattern. Each expected text is written here
// from the difference in whole millionths. In both languages, under both
// number settings.
TEST_F(Vektorfenster, KleineDifferenzenMitDenStellenIhrerRechnung)
{
    struct Fall {
        const char* name;
        long long p, q;  // the x coordinates in millionths
    };
    const Fall faelle[] = {
        {"control: 1,0001 - 1", 1000100, 1000000},
        {"control: 1000,1 - 1000", 1000100000, 1000000000},
        {"1,00001 - 1", 1000010, 1000000},
        {"0,3 - 0,29999", 300000, 299990},
        {"1,000001 - 1", 1000001, 1000000},
        {"1 - 1,00001", 1000000, 1000010},
    };
    // z millionths as typed, and as "####0.0###" shows them where four
    // decimals hold them, else in the exponent form of their one digit.
    const auto getippt = [](long long z) {
        const QString r = QString::number(z % 1000000).rightJustified(6, QLatin1Char('0'));
        return QString::number(z / 1000000) + QLocale().decimalPoint() + r;
    };
    const auto gezeigt = [](long long z) {
        const QString vorzeichen = z < 0 ? QStringLiteral("-") : QString();
        const long long b = z < 0 ? -z : z;
        if (b % 100 != 0) {
            int exponent = 6;
            long long m = b;
            while (m % 10 == 0) {
                m /= 10;
                --exponent;
            }
            EXPECT_LT(m, 10) << "one digit";
            return vorzeichen + QString::number(m) + QStringLiteral("E-0") + QString::number(exponent);
        }
        QString r = QString::number(b % 1000000).rightJustified(6, QLatin1Char('0')).left(4);
        while (r.size() > 1 && r.endsWith(QLatin1Char('0')))
            r.chop(1);
        return vorzeichen + QString::number(b / 1000000) + QLocale().decimalPoint() + r;
    };
    kxtest::inJederEinstellung([&] {
        Form5* f = oeffnen();
        ASSERT_NE(f, nullptr);
        for (const Fall& c : faelle) {
            SCOPED_TRACE(c.name);
            vektorenSetzen(f, {"", "", ""}, {"", "", ""});
            f->text(1)->setText(getippt(c.p));
            f->text(8)->setText(getippt(c.q));
            f->command(2)->click();
            const QString null = QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0");
            EXPECT_EQ(ergebnis(f), (std::array<QString, 3>{gezeigt(c.p - c.q), null, null}));
            EXPECT_EQ(ergebnisLesen(f->text(9)), f->text(9)->text());
        }
        schliessen();
    });
}

// The angle's formula takes 1,5708 for π/2 and 3,14159265 for π, which puts
// it about 2,1E-4° below the true angle: "####0.0#" shows its two decimals
// where they hold the angle, and a smaller angle the digits the formula
// holds. The angle of (1; 0,01; 0) is 0,5729°, that of (1; 0,001; 0)
// 0,0573° (it showed .0570850956514448°), of which 0,057 is all the formula
// holds. In both languages, under both number settings.
TEST_F(Vektorfenster, KleineWinkelMitDenStellenDerFormel)
{
    kxtest::inJederEinstellung([&] {
        Form5* f = oeffnen();
        ASSERT_NE(f, nullptr);
        const QString komma = QLocale().decimalPoint();
        const struct {
            const char* q;
            QString erwartet;
        } faelle[] = {
            {"0.01", QStringLiteral("0") + komma + QStringLiteral("57\u00B0")},
            {"0.001", QStringLiteral("0") + komma + QStringLiteral("057\u00B0")},
        };
        for (const auto& c : faelle) {
            SCOPED_TRACE(c.q);
            vektorenSetzen(f, {"1", "0", "0"}, {"1", "", "0"});
            f->text(7)->setText(QString::fromLatin1(c.q).replace(QLatin1Char('.'), komma));
            f->command(5)->click();
            EXPECT_EQ(f->text(9)->text(), c.erwartet);
        }
        schliessen();
    });
}

// A result shown with fewer digits than it has goes on whole: swap(r,p)
// moves the text as shown and the value behind it, to the last bit.
TEST_F(Vektorfenster, TauschenTraegtDenGanzenWert)
{
    Form5* f = oeffnen();
    // p - q = (2/3 - 0; 0,1 + 0,2; 0): shown with four decimals, kept as
    // the shortest decimal within the rounding of the computation (0,3, not
    // 0.30000000000000004).
    vektorenSetzen(f, {"0,6666666666666666", "0,1", "0"}, {"0", "-0,2", "0"});
    f->command(2)->click();
    const std::array<double, 3> r{0.6666666666666666, 0.3, 0};
    const std::array<QString, 3> gezeigt = ergebnis(f);
    EXPECT_EQ(gezeigt[0], QStringLiteral("0,6667"));
    EXPECT_EQ(gezeigt[1], QStringLiteral("0,3"));
    f->command(7)->click();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f->text(i + 1)->text(), gezeigt[size_t(i)]) << i;
        EXPECT_EQ(zahlLesenKomma(ergebnisLesen(f->text(i + 1))), r[size_t(i)]) << i;
    }
}

TEST_F(Vektorfenster, TauschenUndLoeschenArbeitenAufDenTexten)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"1", "0", "0"}, {"0", "1", "0"});
    f->command(5)->click();
    // swap(r,p): the angle with its degree sign goes into Text1 and reads
    // as its leading number.
    f->command(7)->click();
    EXPECT_EQ(f->text(1)->text(), QString::fromUtf8("90,0°"));
    EXPECT_EQ(f->text(2)->text(), QString());
    EXPECT_EQ(f->text(9)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->text(10)->text(), QStringLiteral("0"));
    f->einlesen();
    EXPECT_EQ(f->p().x, 90);
    // swap(p,q) and swap(r,q).
    f->command(6)->click();
    EXPECT_EQ(f->text(8)->text(), QString::fromUtf8("90,0°"));
    EXPECT_EQ(f->text(1)->text(), QStringLiteral("0"));
    f->command(8)->click();
    EXPECT_EQ(f->text(8)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->text(9)->text(), QString::fromUtf8("90,0°"));
    // "CE" empties every box.
    f->command(17)->click();
    for (int n : {1, 2, 3, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(f->text(n)->text().isEmpty()) << n;
}

// A long text swapped into a box shows from its beginning, shorter where it
// is wider than the box: the sign and the first digits of a unit vector stay
// in sight, and the whole number goes along.
TEST_F(Vektorfenster, GetauschteTexteZeigenIhrenAnfang)
{
    Form5* f = oeffnen();
    vektorenSetzen(f, {"-1", "1", "1"}, {"-1", "1", "1"});
    f->command(10)->click();
    f->command(7)->click();
    EXPECT_EQ(f->text(1)->text(), QStringLiteral("-.57735027"));
    // The whole number within the rounding of the computation.
    EXPECT_NEAR(zahlLesenKomma(ergebnisLesen(f->text(1))), -1 / std::sqrt(3.0), 1e-15);
    f->command(6)->click();
    f->command(8)->click();
    for (int n : {1, 2, 3, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(f->text(n)->cursorPosition(), 0) << n;
}

TEST_F(Vektorfenster, GeladenMitPunktTitelUndFarben)
{
    Form5* f = oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vektoren"));
    EXPECT_EQ(f->command(4)->text(), QString::fromUtf8("p·q"));
    EXPECT_EQ(f->text(9)->text(), QStringLiteral(" "));
    EXPECT_EQ(f->text(1)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(f->text(6)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(f->text(11)->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_TRUE(f->option(1)->isChecked());
    EXPECT_FALSE(f->check1()->isVisible());
    EXPECT_EQ(f->streckenAnzahl(), 139);
    schliessen();

    kxtest::spracheSetzen(QStringLiteral("english"));
    f = oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Vectors"));
    EXPECT_EQ(f->command(16)->text(), QStringLiteral("Draw"));
    EXPECT_EQ(f->command(14)->text(), QStringLiteral("Back"));
    EXPECT_EQ(f->command(13)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(f->frame1()->title(), QStringLiteral("Result"));
    // The operation captions stay German.
    vektorenSetzen(f, {"1", "2", "3"}, {"", "", ""});
    f->command(1)->click();
    EXPECT_EQ(f->frame1()->title(), QStringLiteral("Ergebnis p+q"));
}

} // namespace

namespace {

TEST_F(Vektorfenster, HilfethemaWaehrendDasFensterAktivIst)
{
    QWidget* w = Fensterregister::instanz().aktivieren(QStringLiteral("Form5"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(warteBis([] { return shellZustand().hilfeThema == QLatin1String("Vektoren"); }, 3000));
    schliessen();
    EXPECT_TRUE(warteBis([] { return shellZustand().hilfeThema == QLatin1String("LEER"); }, 3000));
}

} // namespace
