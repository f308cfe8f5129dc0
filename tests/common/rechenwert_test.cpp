// The value that carries its rounding, and the one writer of results: checked
// against exact arithmetic on school decimals (whole numbers of
// ten-thousandths, multiplied out in 128 bits) and against the functions in
// extended precision.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "dezimalerwartung.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

using kx::Ergebnismuster;
using kx::Rechenwert;
using kxtest::Dezimal;
using kxtest::naechster;

Rechenwert gelesen(Dezimal d)
{
    return Rechenwert::eingabe(naechster(d));
}

struct Rechenfall {
    const char* name;
    Rechenwert wert;
    Ergebnismuster form;
    const char* punkt; // what the writer shows under a decimal point
    bool null;         // the value as judged is 0
};

TEST(Rechenwert, DerSchreiberZeigtDieZiffernDesBalls)
{
    const auto e = [](double v) { return Rechenwert::eingabe(v); };
    const auto vier = Ergebnismuster::muster("####0.0###");
    const auto zwei = Ergebnismuster::muster("0.00");
    const auto komplex = Ergebnismuster::muster("###0.0##");
    const auto schlicht = Ergebnismuster::schlicht();
    const Rechenwert mittel = (e(1000.1) + e(1000.2) + e(1000.3)) / 3;
    const Rechenwert varianz =
        (pow(e(1000.1) - mittel, 2) + pow(e(1000.2) - mittel, 2) + pow(e(1000.3) - mittel, 2)) / 2;
    const Rechenfall faelle[] = {
        // The plainest cases first.
        {"32", e(4) + e(10) + e(18), vier, "32.0", false},
        {"2/3", e(2) / e(3), vier, "0.6667", false},
        {"0.1+0.2", e(0.1) + e(0.2), schlicht, " .3", false},
        {"0.1*3 - 0.3", e(0.1) * 3 - e(0.3), vier, "0.0", true},
        {"0.3*0.3 - 0.1*0.9", e(0.3) * e(0.3) - e(0.1) * e(0.9), vier, "0.0", true},
        {"1.4*1.4/4 - 0.49", e(1.4) * e(1.4) / 4 - e(0.49), vier, "0.0", true},
        {"-(0.1+0.2-0.3)", -(e(0.1) + e(0.2) - e(0.3)), schlicht, " 0", true},
        // Real small values keep the digits their ball holds, and no more.
        {"1.00001 - 1", e(1.00001) - e(1), schlicht, " 1E-05", false},
        {"1.00001 - 1 in a pattern", e(1.00001) - e(1), vier, "1E-05", false},
        {"1.0001 - 1", e(1.0001) - e(1), vier, "0.0001", false},
        {"1000.1 - 1000", e(1000.1) - e(1000), vier, "0.1", false},
        {"1.001^1 - 1", e(1.001) - e(1), schlicht, " .001", false},
        {"1E-5 * 2E-5", e(1e-5) * e(2e-5), vier, "2E-10", false},
        {"0.00005", e(0.00005), vier, "5E-05", false},
        {"variance of 1000.1, 1000.2, 1000.3", varianz, vier, "0.01", false},
        {"0.01*0.01 - 0.02*0.01", e(0.01) * e(0.01) - e(0.02) * e(0.01), komplex, "-0.0001", false},
        // A pattern that holds two digits keeps its digits; fewer fall back.
        {"0.1234", e(0.1234), zwei, "0.12", false},
        {"0.0077", e(0.0077), zwei, "0.0077", false},
        {"sqrt area 0.06", sqrt(e(0.6) * (e(0.6) - e(0.5)) * (e(0.6) - e(0.3)) * (e(0.6) - e(0.4))), zwei, "0.06",
         false},
        // Functions: sin π is 0, the angle of a nearly straight pair is not.
        {"sin pi", sin(Rechenwert::pi()), vier, "0.0", true},
        {"cos pi/2", cos(Rechenwert::pi() / 2), vier, "0.0", true},
        {"sqrt 2 squared - 2", pow(sqrt(e(2)), 2) - e(2), vier, "0.0", true},
        {"a minus sign never stands before zeros", e(-0.00001), Ergebnismuster::muster("0.0"), "-1E-05", false},
    };
    for (const auto* sprache : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(sprache)));
        const bool komma = QLocale().decimalPoint() == QLatin1String(",");
        for (const Rechenfall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " / " + sprache);
            EXPECT_EQ(f.wert.istNull(), f.null);
            QString erwartet = QString::fromLatin1(f.punkt);
            if (komma && f.form.istMuster())
                erwartet.replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_EQ(kx::ergebnisText(f.wert, f.form).gezeigt, erwartet);
        }
    }
    QLocale::setDefault(QLocale::c());
}

TEST(Rechenwert, EinBoxwertBehaeltDenGezeigtenWert)
{
    // A solution 0,1 that elimination leaves as 0.0999999999999998: shown
    // as 0,1 and kept as 0.1, so the next step reads the value it shows.
    const Rechenwert w = Rechenwert::mitFehler(0.0999999999999998, 1e-15);
    const kx::Ergebnistext t = kx::ergebnisText(w, Ergebnismuster::schlicht());
    EXPECT_EQ(t.gezeigt, QStringLiteral(" .1"));
    EXPECT_TRUE(t.ganz.isEmpty());
    EXPECT_EQ(w.gerundet(), 0.1);
    // A typed third keeps all its digits where a pattern shows fewer.
    const kx::Ergebnistext drittel = kx::ergebnisText(Rechenwert::eingabe(1.0 / 3), Ergebnismuster::muster("0.00"));
    EXPECT_EQ(drittel.gezeigt, QStringLiteral("0.33"));
    EXPECT_EQ(drittel.ganz, QStringLiteral("0.3333333333333333"));
}

TEST(Rechenwert, EinTeilerUmNullOderEineWurzelJenseitsLaesstKeinenWert)
{
    const Rechenwert rest = Rechenwert::eingabe(0.1) * 3 - Rechenwert::eingabe(0.3);
    EXPECT_FALSE((Rechenwert::exakt(1) / rest).endlich());
    EXPECT_TRUE(std::isnan(sqrt(Rechenwert::exakt(-1)).mitte()));
    // A leftover below 0 is a 0 under the root, and acos of a leftover
    // beyond 1 is 0.
    EXPECT_TRUE(sqrt(Rechenwert::eingabe(0.49) - Rechenwert::eingabe(0.7) * Rechenwert::eingabe(0.7)).istNull());
    const Rechenwert a = Rechenwert::eingabe(0.1), b = Rechenwert::eingabe(0.2);
    EXPECT_TRUE(acos((a * a + b * b) / (hypot(a, b) * hypot(a, b))).istNull());
}

// A quotient of numbers near the end of the range keeps a bound where the
// quotient itself is in range: 3E200 / 4E200 is 0,75, 1E-300 / 3E-300 a
// third, each within a few units of its last place.
TEST(Rechenwert, QuotientGrosserZahlenBehaeltSeineSchranke)
{
    struct Fall {
        double a, b, genau;
    };
    const Fall faelle[] = {{3e200, 4e200, 0.75}, {1e-300, 3e-300, 1.0 / 3}, {-6e307, 2e307, -3}, {5e200, 1e-100, 5e300}};
    for (const Fall& f : faelle) {
        const Rechenwert q = Rechenwert::eingabe(f.a) / Rechenwert::eingabe(f.b);
        ASSERT_TRUE(q.endlich()) << f.a << " / " << f.b;
        EXPECT_TRUE(q.enthaelt(f.genau)) << f.a << " / " << f.b;
        EXPECT_LE(q.radius(), std::fabs(f.genau) * 1e-14) << f.a << " / " << f.b;
    }
    // A typed 0 is exact: a large factor leaves it 0, so 1E-300 minus it
    // stays a value of its own.
    const Rechenwert null = Rechenwert::eingabe(0) * Rechenwert::eingabe(1e300);
    EXPECT_EQ(null.radius(), 0);
    EXPECT_FALSE((Rechenwert::eingabe(1e-300) - null * Rechenwert::eingabe(1e300)).istNull());
    const Rechenwert quotient = Rechenwert::eingabe(0) / Rechenwert::eingabe(3);
    EXPECT_EQ(quotient.radius(), 0);
    EXPECT_FALSE((Rechenwert::eingabe(1e-300) - Rechenwert::eingabe(1e300) * quotient).istNull());
    // A product that underflows is no exact 0: its ball reaches beyond it.
    EXPECT_GT((Rechenwert::eingabe(1e-200) * Rechenwert::eingabe(1e-200)).radius(), 0);
}

// A constant given to fewer digits holds the value it stands for, and so
// does what is computed with it: sin(30 · 3.141592 / 180) holds 1/2, and
// the shown value is 0.5; a sine that misses 1/2 by more than the
// constant's error is not 1/2.
TEST(Rechenwert, EineKonstanteMitWenigerStellenHaeltIhrenWert)
{
    const Rechenwert pi7 = Rechenwert::naeherung(3.141592, Rechenwert::pi());
    EXPECT_EQ(pi7.mitte(), 3.141592);
    // π = 3.14159265358979...: the distance 6.5358979E-07, and no more than
    // a few units beyond it.
    EXPECT_TRUE(pi7.enthaelt(3.14159265358979323846));
    EXPECT_GE(pi7.radius(), 6.5358979e-7);
    EXPECT_LT(pi7.radius(), 6.5358980e-7);
    const Rechenwert halbPi = Rechenwert::naeherung(1.5708, Rechenwert::pi() / 2);
    EXPECT_TRUE(halbPi.enthaelt(1.57079632679489661923));
    const Rechenwert s = sin(Rechenwert::exakt(30) * pi7 / 180);
    EXPECT_TRUE(s.enthaelt(0.5));
    EXPECT_EQ(s.gerundet(), 0.5);
    EXPECT_FALSE(s.gleich(Rechenwert::exakt(0.5 + 1e-6)));
    // Given exactly, it is exact but for the rounding of the value it
    // stands for.
    EXPECT_LE(Rechenwert::naeherung(0.5, Rechenwert::exakt(0.5)).radius(), 1e-300);
}

// Random school decimals through sums, differences and products: the exact
// result lies in the ball, the writer shows it (the shortest decimal in the
// ball is the exact one, which has few digits), and what it shows reads back
// within the ball, under both number settings.
TEST(Rechenwert, SchuldezimalenRechnenBisAufDieLetzteStelle)
{
    std::mt19937_64 zufall(20261217);
    std::uniform_int_distribution<int> stellenVerteilung(0, 4);
    std::uniform_int_distribution<long long> zifferVerteilung(-99999, 99999);
    auto zahl = [&] { return Dezimal{zifferVerteilung(zufall), stellenVerteilung(zufall)}; };
    std::uniform_int_distribution<int> artVerteilung(0, 3);
    for (int fall = 0; fall < 3000; ++fall) {
        const Dezimal a = zahl(), b = zahl(), c = zahl();
        Dezimal exakt;
        Rechenwert w;
        switch (artVerteilung(zufall)) {
        case 0:
            exakt = a + b;
            w = gelesen(a) + gelesen(b);
            break;
        case 1:
            exakt = a * b - c * b;
            w = gelesen(a) * gelesen(b) - gelesen(c) * gelesen(b);
            break;
        case 2:
            exakt = (a - b) - (a - b);
            w = (gelesen(a) - gelesen(b)) - (gelesen(a) - gelesen(b));
            break;
        default:
            exakt = a * b + c;
            w = gelesen(a) * gelesen(b) + gelesen(c);
            break;
        }
        SCOPED_TRACE(kxtest::ziffernText(a) + " " + kxtest::ziffernText(b) + " " + kxtest::ziffernText(c) + " = " +
                     kxtest::ziffernText(exakt));
        ASSERT_TRUE(kxtest::imBall(w, exakt));
        ASSERT_EQ(w.gerundet(), naechster(exakt));
        ASSERT_EQ(w.istNull(), exakt.ziffern == 0);
        for (const auto* sprache : {"C", "de_DE"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(sprache)));
            const QString gezeigt = kx::ergebnisText(w, Ergebnismuster::muster("###0.0#########")).gezeigt;
            ASSERT_EQ(kx::zahlLesenKomma(gezeigt), naechster(exakt)) << gezeigt.toStdString();
        }
    }
    QLocale::setDefault(QLocale::c());
}

// The functions carry the rounding of their argument: the true value of
// the function at the exact argument lies in the ball (computed in extended
// precision), near the edges of the domain too (acos near 1, sqrt near 0).
TEST(Rechenwert, FunktionenTragenDieRundungIhresArguments)
{
    std::mt19937_64 zufall(7);
    std::uniform_int_distribution<long long> zifferVerteilung(-99999, 99999);
    using F = Rechenwert (*)(const Rechenwert&);
    using L = long double (*)(long double);
    struct Funktion {
        const char* name;
        F f;
        L l;
        long double unten, oben;
    };
    const Funktion funktionen[] = {
        {"sqrt", [](const Rechenwert& a) { return sqrt(a); }, [](long double v) { return sqrtl(v); }, 0, 1e30L},
        {"sin", [](const Rechenwert& a) { return sin(a); }, [](long double v) { return sinl(v); }, -1e3L, 1e3L},
        {"cos", [](const Rechenwert& a) { return cos(a); }, [](long double v) { return cosl(v); }, -1e3L, 1e3L},
        {"acos", [](const Rechenwert& a) { return acos(a); }, [](long double v) { return acosl(v); }, -1, 1},
        {"asin", [](const Rechenwert& a) { return asin(a); }, [](long double v) { return asinl(v); }, -1, 1},
        {"atan", [](const Rechenwert& a) { return atan(a); }, [](long double v) { return atanl(v); }, -1e30L, 1e30L},
        {"exp", [](const Rechenwert& a) { return exp(a); }, [](long double v) { return expl(v); }, -50, 50},
        {"log", [](const Rechenwert& a) { return log(a); }, [](long double v) { return logl(v); }, 1e-30L, 1e30L},
    };
    for (const Funktion& f : funktionen) {
        for (int fall = 0; fall < 3000; ++fall) {
            // An argument made by a sum of two decimals, so that it carries
            // a rounding of its own; near 1 for acos and asin.
            const Dezimal a{zifferVerteilung(zufall), 5}, b{zifferVerteilung(zufall), 5};
            const Dezimal x = f.oben == 1 ? Dezimal{1, 0} - a * a : a + b;
            const long double exakt = kxtest::genau(x);
            if (exakt < f.unten || exakt > f.oben)
                continue;
            const Rechenwert w = f.f(f.oben == 1 ? Rechenwert::exakt(1) - gelesen(a) * gelesen(a)
                                                  : gelesen(a) + gelesen(b));
            SCOPED_TRACE(std::string(f.name) + "(" + kxtest::ziffernText(x) + ")");
            ASSERT_LE(std::fabs(f.l(exakt) - (long double)w.mitte()), (long double)w.radius());
        }
    }
}

} // namespace
