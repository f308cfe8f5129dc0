// The formula-chain solver: the protocol it writes and the values it keeps.
#include "animations/Formelsammlung.h"
#include "common/Oberflaechensprache.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

Formelsammlung thema(const QStringList& formeln)
{
    Formelsammlung s;
    s.themaAnhaengen(QStringLiteral("Test"));
    for (const QString& f : formeln)
        s.formelAnhaengen(1, f);
    return s;
}

QStringList zeilen(const Formelkette& k)
{
    QStringList z = k.protokoll.split(QStringLiteral("\r\n"));
    EXPECT_EQ(z.last(), QString()); // every line ends with CR LF
    z.removeLast();
    return z;
}

const QString neun(9, QLatin1Char(' '));

} // namespace

TEST(Formelkette, PythagorasInEinemSchritt)
{
    const Formelsammlung s = thema({QString::fromUtf8("c=√(a²+b²)")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=3", "b=4", "", "", "", "", "", ""},
                                            {"c", "", "", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    ASSERT_EQ(z.size(), 9) << k.protokoll.toStdString();
    EXPECT_EQ(z[0], QStringLiteral("gegeben: a=3") + QString(13, ' ') + QStringLiteral("gesucht: c") + QString(13, ' '));
    EXPECT_EQ(z[0].size(), 48);
    EXPECT_EQ(z[1], QStringLiteral("         b=4") + QString(36, ' '));
    EXPECT_EQ(z[2], QString());
    EXPECT_EQ(z[3], QString::fromUtf8("Lösung: "));
    EXPECT_EQ(z[4], neun + QString::fromUtf8("c=√(a²+b²)"));
    EXPECT_EQ(z[5], neun + QString::fromUtf8("c=√(3²+4²)"));
    EXPECT_EQ(z[6], neun + QStringLiteral("c=5.00"));
    EXPECT_EQ(z[7], QString());
    EXPECT_EQ(z[8], QString());
    EXPECT_EQ(k.bekannt.last(), QStringLiteral("c=5.0000"));
}

TEST(Formelkette, LangeWerteLaufenNichtIneinander)
{
    // A given value wider than its column keeps a blank before "gesucht:"
    // and the quantity sought (it wrote over them).
    const Formelsammlung s = thema({QString::fromUtf8("c=√(a²+b²)")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=3000000000000000000.25", "b=4", "", "", "", "", "", ""},
                                            {"c", "", "", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    ASSERT_GE(z.size(), 2) << k.protokoll.toStdString();
    EXPECT_EQ(z[0].split(QLatin1Char(' '), Qt::SkipEmptyParts),
              QStringList({"gegeben:", "a=3000000000000000000.25", "gesucht:", "c"}));
    EXPECT_EQ(z[1].split(QLatin1Char(' '), Qt::SkipEmptyParts), QStringList({"b=4"}));
}

TEST(Formelkette, NegativerWertInKlammern)
{
    const Formelsammlung s = thema({QString::fromUtf8("c=√(a²+b²)"), QStringLiteral("d=b*a")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=-3", "b = 4", "", "", "", "", "", ""},
                                            {"c", "d", "", "", "", "", "", ""}, 2, true);
    EXPECT_TRUE(k.protokoll.contains(neun + QString::fromUtf8("c=√((-3)²+4²)\r\n") + neun + "c=5.00\r\n"))
        << k.protokoll.toStdString();
    EXPECT_TRUE(k.protokoll.contains(neun + QString::fromUtf8("d=4·(-3)\r\n") + neun + "d=-12.00\r\n"));
    EXPECT_FALSE(k.protokoll.contains(QStringLiteral("verwende nun")));
}

TEST(Formelkette, FehlendeFormel)
{
    const Formelsammlung s = thema({QString::fromUtf8("c=√(a²+b²)")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=3", "b=4", "", "", "", "", "", ""},
                                            {"v", "", "", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    const qsizetype fehlt = z.indexOf(neun + QString::fromUtf8("geeignete Formel für v fehlt"));
    ASSERT_GE(fehlt, 0) << k.protokoll.toStdString();
    EXPECT_EQ(z[fehlt + 2], QStringLiteral("         verwende nun alle berechenbaren Werte"));
    EXPECT_TRUE(z.contains(neun + QString::fromUtf8("geeignete Formel für v fehlt weiterhin")));
    // c was worked out on the way, without protocol lines of its own.
    EXPECT_TRUE(k.bekannt.contains(QStringLiteral("c=5.0000")));
    EXPECT_FALSE(k.protokoll.contains(QStringLiteral("c=5.00")));
}

TEST(Formelkette, WinkelAusKosinusUndSinus)
{
    const struct {
        const char* formel;
        const char* gegeben;
        const char* gesucht;
        const char* zeile;
        const char* bekannt;
    } faelle[] = {
        {"cosβ=a/c", "a=0", "β", "β=90.0000", "β=90.0000"},
        {"sinα=a/c", "a=1", "α", "α=30.0000", "α=30.0000"},
        {"sinα=a/c", "a=2", "α", "α=90.0000", "α=90.0000"},
        {"tanα=a/c", "a=2", "α", "α=45.0000", "α=45.0000"},
    };
    for (const auto& f : faelle) {
        const Formelsammlung s = thema({QString::fromUtf8(f.formel)});
        const Formelkette k = formelketteLoesen(s, 1, {QString::fromUtf8(f.gegeben), "c=2", "", "", "", "", "", ""},
                                                {QString::fromUtf8(f.gesucht), "", "", "", "", "", "", ""}, 4, true);
        EXPECT_TRUE(zeilen(k).contains(neun + QString::fromUtf8(f.zeile))) << f.formel << "\n"
                                                                           << k.protokoll.toStdString();
        EXPECT_EQ(k.bekannt.last(), QString::fromUtf8(f.bekannt)) << f.formel;
    }
}

TEST(Formelkette, WinkelUeberZwischenwertNenntDenSinus)
{
    // c is found in the second phase; the lines for α then name sinα, and
    // only the angle line says α.
    const Formelsammlung s = thema({QString::fromUtf8("c=√(a²+b²)"), QString::fromUtf8("sinα=a/c")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=3", "b = 4,5", "", "", "", "", "", ""},
                                            {QString::fromUtf8("α"), "", "", "", "", "", "", ""}, 1, true);
    const QStringList z = zeilen(k);
    const qsizetype formel = z.indexOf(neun + QString::fromUtf8("sinα=a/c"));
    ASSERT_GE(formel, 0) << k.protokoll.toStdString();
    EXPECT_EQ(z[formel + 1], neun + QString::fromUtf8("sinα=3/5.408"));
    EXPECT_EQ(z[formel + 2], neun + QString::fromUtf8("sinα=0.6"));
    EXPECT_EQ(z[formel + 3], neun + QString::fromUtf8("α=33.7"));
    EXPECT_EQ(k.bekannt.last(), QString::fromUtf8("α=33.7"));
}

TEST(Formelkette, NichtBerechenbareFormelWirdUebersprungen)
{
    // c = a/b fails for b = 0; the next formula gives c.
    const Formelsammlung s = thema({QStringLiteral("c=a/b"), QStringLiteral("c=a+b")});
    const Formelkette k = formelketteLoesen(s, 1, {"a=2", "b=0", "", "", "", "", "", ""},
                                            {"c", "", "", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    EXPECT_TRUE(z.contains(neun + QStringLiteral("c=a+b")));
    EXPECT_TRUE(z.contains(neun + QStringLiteral("c=2.00")));
    EXPECT_FALSE(z.contains(neun + QStringLiteral("c=a/b")));
}

TEST(Formelkette, KleinerWertGehtAlsDezimalzahlEin)
{
    // 1E-05 goes in for m in plain decimals, with no letter E that a known
    // E could be put into: with E = 2 the formula gives 2E-05, with no E it
    // is not computable.
    const Formelsammlung s = thema({QStringLiteral("F=m*E")});
    {
        const Formelkette k = formelketteLoesen(s, 1, {"m=0,00001", "E=2", "", "", "", "", "", ""},
                                                {"F", "", "", "", "", "", "", ""}, 4, true);
        const QStringList z = zeilen(k);
        EXPECT_TRUE(z.contains(neun + QString::fromUtf8("F=0.00001·2"))) << k.protokoll.toStdString();
        EXPECT_TRUE(z.contains(neun + QStringLiteral("F=0.0000"))) << k.protokoll.toStdString();
        EXPECT_TRUE(k.bekannt.contains(QStringLiteral("F=0.000020"))) << k.bekannt.join(' ').toStdString();
    }
    const Formelkette k = formelketteLoesen(s, 1, {"m=0,00001", "", "", "", "", "", "", ""},
                                            {"F", "", "", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    EXPECT_TRUE(z.contains(neun + QString::fromUtf8("geeignete Formel für F fehlt weiterhin")));
    for (const QString& b : k.bekannt)
        EXPECT_FALSE(b.startsWith(QStringLiteral("F="))) << b.toStdString();
}

TEST(Formelkette, NamenAusZiffernWachsenNichtOhneEnde)
{
    // A damaged collection whose names are numbers: for z = 0 each value is
    // put into the digits of the values before it, fifteen times as long at
    // each of the ten names. Such a formula is not computable, and the run
    // ends as with any formula that is not.
    QStringList formeln{QStringLiteral("w=q")};
    for (int i = 0; i < 10; ++i)
        formeln << QStringLiteral("%1=%2").arg(i).arg(QString(15, QLatin1Char(char('0' + (i + 1) % 10))));
    formeln << QStringLiteral("z=0");
    const Formelsammlung s = thema(formeln);
    const Formelkette k = formelketteLoesen(s, 1, {"a=3", "", "", "", "", "", "", ""},
                                            {"w", "", "", "", "", "", "", ""}, 2, true);
    EXPECT_TRUE(zeilen(k).contains(neun + QString::fromUtf8("geeignete Formel für w fehlt weiterhin")))
        << k.protokoll.toStdString();
    EXPECT_TRUE(k.bekannt.contains(QStringLiteral("8=999999999999999.0000"))) << k.bekannt.join(QLatin1Char(' ')).toStdString();
    for (const QString& b : k.bekannt)
        EXPECT_FALSE(b.startsWith(QStringLiteral("z="))) << b.toStdString();
}

TEST(Formelkette, KetteUeberZwischenwerte)
{
    // u needs r first; r is no wanted name, so the second phase finds it.
    const Formelsammlung s = thema({QStringLiteral("u=2*r*π"), QStringLiteral("r=d/2")});
    const Formelkette k = formelketteLoesen(s, 1, {"d = 2,5", "", "", "", "", "", "", ""},
                                            {"u", "d", "", "", "", "", "", ""}, 3, false);
    const QStringList z = zeilen(k);
    EXPECT_TRUE(z.contains(neun + QStringLiteral("d=2.5"))) << k.protokoll.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("         verwende nun alle berechenbaren Werte")));
    EXPECT_TRUE(z.contains(neun + QString::fromUtf8("u=2·1.25·3.141593")));
    EXPECT_TRUE(z.contains(neun + QStringLiteral("u=7.854")));
    EXPECT_TRUE(k.bekannt.contains(QStringLiteral("r=1.25000")));
}

// A value put in beside a number stays a factor of its own: 2a with a = 3
// is 2·3, not 23, and so are 2π, ab, a²b and (a+b)r.
TEST(Formelkette, EingesetzteWerteBleibenFaktoren)
{
    const struct {
        const char* formel;
        const char* eingesetzt;
        const char* ergebnis;
    } faelle[] = {
        {"U=2a+2b", "U=2·3+2·4", "U=14.00"},
        {"U=2πr", "U=2·3.141593·5", "U=31.42"},
        {"A=ab", "A=3·4", "A=12.00"},
        {"A=ab·r", "A=3·4·5", "A=60.00"},
        {"V=a²b", "V=3²·4", "V=36.00"},
        {"V=b.5", "V=4·.5", "V=2.00"},
        {"A=a·b", "A=3·4", "A=12.00"},
        {"c=(a+b)r", "c=(3+4)·5", "c=35.00"},
    };
    for (const auto& f : faelle) {
        const Formelsammlung s = thema({QString::fromUtf8(f.formel)});
        const Formelkette k = formelketteLoesen(s, 1, {"a=3", "b=4", "r=5", "", "", "", "", ""},
                                                {QString::fromUtf8(f.formel).left(1), "", "", "", "", "", "", ""}, 2,
                                                true);
        const QStringList z = zeilen(k);
        EXPECT_TRUE(z.contains(neun + QString::fromUtf8(f.eingesetzt))) << f.formel << "\n"
                                                                        << k.protokoll.toStdString();
        EXPECT_TRUE(z.contains(neun + QString::fromUtf8(f.ergebnis))) << f.formel;
    }
}

// A name is known, or given by a formula, only as a whole name: ha is no a.
TEST(Formelkette, NameNurAlsGanzerName)
{
    {
        const Formelsammlung s = thema({QString::fromUtf8("a=2·A/ha")});
        const Formelkette k = formelketteLoesen(s, 1, {"A=12", "ha=4", "", "", "", "", "", ""},
                                                {"a", "", "", "", "", "", "", ""}, 2, true);
        const QStringList z = zeilen(k);
        const qsizetype loesung = z.indexOf(QString::fromUtf8("Lösung: "));
        ASSERT_GE(loesung, 0);
        const QStringList erwartet{neun + QString::fromUtf8("a=2·A/ha"), neun + QString::fromUtf8("a=2·12/4"),
                                   neun + "a=6.00"};
        EXPECT_EQ(z.mid(loesung + 1, 3).join('|').toStdString(), erwartet.join('|').toStdString());
        EXPECT_EQ(k.bekannt.last(), QStringLiteral("a=6.0000"));
    }
    {
        // The formula for ha gives no a; it gives ha on the way to a.
        const Formelsammlung s = thema({QStringLiteral("ha=b+1"), QString::fromUtf8("a=ha·2")});
        const Formelkette k = formelketteLoesen(s, 1, {"b=3", "", "", "", "", "", "", ""},
                                                {"a", "", "", "", "", "", "", ""}, 2, true);
        const QStringList z = zeilen(k);
        EXPECT_FALSE(z.contains(neun + QStringLiteral("ha=4.00"))) << k.protokoll.toStdString();
        EXPECT_TRUE(z.contains(neun + QStringLiteral("a=8.00")));
        EXPECT_TRUE(k.bekannt.contains(QStringLiteral("a=8.0000")));
    }
}

// A given value typed as a term of numbers (the keys F1 to F6 type √, π
// and ² into the boxes) counts as a whole; one with a unit by its number.
TEST(Formelkette, GegebenerWertAlsZahlterm)
{
    const Formelsammlung s = thema({QString::fromUtf8("c=a·b"), QStringLiteral("d=2r"), QString::fromUtf8("F=m·g")});
    const Formelkette k =
        formelketteLoesen(s, 1, {QString::fromUtf8("a=√2"), "b=1/2", QString::fromUtf8("r=3²"),
                                 QString::fromUtf8("g=2π"), "m=3kg", "", "", ""},
                          {"c", "d", "F", "", "", "", "", ""}, 2, true);
    const QStringList z = zeilen(k);
    EXPECT_TRUE(z.contains(neun + QStringLiteral("c=0.71"))) << k.protokoll.toStdString();
    EXPECT_TRUE(z.contains(neun + QStringLiteral("d=18.00")));
    EXPECT_TRUE(z.contains(neun + QStringLiteral("F=18.85")));
    // The header shows them as typed.
    EXPECT_TRUE(z[0].startsWith(QString::fromUtf8("gegeben: a=√2 ")));
}

// The protocol's numbers have a point under every number setting: a later
// formula reads them as known values.
TEST(Formelkette, Zahlen)
{
    kxtest::inJederZahleinstellung([](const QLocale&) {
        EXPECT_EQ(formelZahl(Rechenwert::exakt(0), 3), QStringLiteral("0.000"));
        EXPECT_EQ(formelZahl(Rechenwert::exakt(5), 2), QStringLiteral("5.00"));
        EXPECT_EQ(formelZahl(Rechenwert::exakt(-12), 2), QStringLiteral("-12.00"));
        EXPECT_EQ(formelZahl(Rechenwert::exakt(2) / 3, 4), QStringLiteral("0.6667"));
        EXPECT_EQ(formelZahl(Rechenwert::eingabe(1234567.891), 1), QStringLiteral("1234567.9"));
    });
}

// A blank between factors is a product, as the check reads it everywhere
// else: with r = 3, a = 2, b = 3 and c = 4 the circumference 2 r π is
// 2·3·π, the volume a b c is 24 (they were 2 3 3.141593 and 2 3 4, read as
// 233.14 and 234). The products written out and glued give the same lines.
TEST(Formelkette, LeerzeichenZwischenFaktorenSindProdukte)
{
    const double pi = 3.141593; // the window's π
    const struct {
        const char* formel;
        const char* eingesetzt;
        double wert;
    } faelle[] = {
        {"V=a*b*c", "V=2·3·4", 2 * 3 * 4},
        {"V=abc", "V=2·3·4", 2 * 3 * 4},
        {"V=a b c", "V=2·3·4", 2 * 3 * 4},
        {"U=2*r*π", "U=2·3·3.141593", 2 * 3 * pi},
        {"U=2 r π", "U=2·3·3.141593", 2 * 3 * pi},
        {"W=2r π", "W=2·3·3.141593", 2 * 3 * pi},
        {"U=2 π r", "U=2·3.141593·3", 2 * pi * 3},
        {"A=r²π", "A=3²·3.141593", 3 * 3 * pi},
        {"A=r² π", "A=3²·3.141593", 3 * 3 * pi},
        {"F=a (b+c)", "F=2·(3+4)", 2 * (3 + 4)},
        {"F=(b+c) a", "F=(3+4)·2", (3 + 4) * 2},
        {"F=a b/c", "F=2·3/4", 2.0 * 3 / 4},
        {"F=c a^b", "F=4·2^3", 4 * 8},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + f.formel);
            const QString formel = QString::fromUtf8(f.formel);
            const Formelsammlung s = thema({formel});
            const Formelkette k = formelketteLoesen(s, 1, {"r=3", "a=2", "b=3", "c=4", "", "", "", ""},
                                                    {formel.left(1), "", "", "", "", "", "", ""}, 2, true);
            const QStringList z = zeilen(k);
            EXPECT_TRUE(z.contains(neun + QString::fromUtf8(f.eingesetzt))) << k.protokoll.toStdString();
            EXPECT_TRUE(z.contains(neun + formel.left(2) + QString::number(f.wert, 'f', 2)))
                << k.protokoll.toStdString();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A blank between two numbers of a formula ("2 3r", which the evaluator
// would read as 23r) makes it no formula the solver computes: a collection
// written by other means may hold one. "Neue Formel" refuses it, naming the
// numbers, in the interface language; the formulas above read.
TEST(Formelkette, ZahlenMitLeerzeichenSindKeineFormel)
{
    const Formelsammlung s = thema({QStringLiteral("U=2 3r")});
    const Formelkette k = formelketteLoesen(s, 1, {"r=3", "", "", "", "", "", "", ""},
                                            {"U", "", "", "", "", "", "", ""}, 2, true);
    EXPECT_TRUE(zeilen(k).contains(neun + QString::fromUtf8("geeignete Formel für U fehlt"))) << k.protokoll.toStdString();
    for (const QString& b : k.bekannt)
        EXPECT_FALSE(b.startsWith(QStringLiteral("U="))) << b.toStdString();

    const struct {
        const char* formel;
        const char* genannt; // nullptr: it reads
    } faelle[] = {
        {"U=2 r π", nullptr},         {"V=a b c", nullptr},   {"c=√(a²+b²)", nullptr},
        {"β=90-α", nullptr},          {"sinα=a/c", nullptr},  {"A=r²·π", nullptr},
        {"U=2 3r", "2 3"},            {"U=r·2 1/2", "2 1/2"}, {"U=2×r", "×"},
        {"V=2,,5a", "2,,5"},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + ": " + f.formel);
            const QString fehler = formelFehler(QString::fromUtf8(f.formel));
            if (!f.genannt) {
                EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
                continue;
            }
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.genannt))) << fehler.toStdString();
            // The right side as typed.
            const QString rechts = QString::fromUtf8(f.formel).section(QLatin1Char('='), 1);
            EXPECT_TRUE(fehler.contains(rechts)) << fehler.toStdString();
            EXPECT_TRUE(fehler.startsWith(englischeOberflaeche() ? QStringLiteral("The term") : QStringLiteral("Der Term")))
                << fehler.toStdString();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));

    // A given value is read before the solver drops its blanks: "2 3" is
    // no 23; a blank between groups of thousands reads.
    EXPECT_TRUE(gegebenFehler({"b = 4,5", "a = 1 000"}).isEmpty());
    const QString fehler = gegebenFehler({"b = 4,5", "a = 2 3"});
    EXPECT_TRUE(fehler.contains(QStringLiteral("2 3"))) << fehler.toStdString();
}
