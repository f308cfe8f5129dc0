// The reader of number boxes: a number, a fraction or a constant term is its
// value; anything else is refused naming the box, in both languages, and the
// comma and the point read alike under any number settings.
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

using namespace kx;

namespace {

struct ZahlfeldFall {
    const char* text;
    double wert;
};

class ZahlfeldLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        alt_ = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        shellZustand().sprache = QStringLiteral("german");
    }
    void TearDown() override { QLocale::setDefault(alt_); }
    QLocale alt_;
};

} // namespace

TEST_P(ZahlfeldLocale, ZahlenBruecheUndKonstanteTermeSindIhrWert)
{
    // pi is the language's pi, 3.14159, as in every term.
    const double pi = 3.14159;
    const ZahlfeldFall faelle[] = {
        {"1.5", 1.5},       {"1,5", 1.5},     {",5", 0.5},          {".25", 0.25},    {"-1,5", -1.5},
        {"1E0", 1},         {"1E3", 1000},    {" 3 ", 3},           {"3.14159", 3.14159},
        {"0", 0},           {"2,5", 2.5},     {"pi", pi},           {"PI", pi},       {"2pi", 2 * pi},
        {"pi/2", pi / 2},   {"1/2", 0.5},     {"-1/3", -1.0 / 3},   {"sqr(2)", std::sqrt(2.0)},
        {"2^10", 1024},     {"e", std::exp(1.0)}, {"2*e", 2 * std::exp(1.0)}, {"pi/e", 3.14159 / std::exp(1.0)}, {"e^2", std::exp(2.0)}, {"2/3", 2.0 / 3}, {"1/4", 0.25},   {"pi/100", pi / 100},
        {"3.5", 3.5},       {"1E-300", 1e-300}, {"-1E300", -1e300},
    };
    for (const ZahlfeldFall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Feldzahl z = feldzahlLesen(QStringLiteral("Xmax"), QString::fromUtf8(f.text));
        ASSERT_TRUE(z.gelesen()) << z.meldung().toStdString();
        EXPECT_DOUBLE_EQ(z.wert(), f.wert);
    }
}

TEST_P(ZahlfeldLocale, AllesAndereWirdMitDemFeldAbgelehnt)
{
    for (const char* text : {"3x", "pi x", "1/0", "abc", "x", "2i", "1,5abc", "sqr(-1)", "()", "3+", "1..2", "1,5,3", "ee", "2 x", ".", "-", "+", "*", "1E300/1E-300", "2^2000"}) {
        SCOPED_TRACE(text);
        const Feldzahl z = feldzahlLesen(QStringLiteral("Xmax"), QString::fromUtf8(text));
        EXPECT_FALSE(z.gelesen());
        EXPECT_EQ(z.meldung(), QString::fromUtf8("Xmax: \u201E%1\u201C ist keine Zahl.").arg(QString::fromUtf8(text)));
    }
    // A plain number beyond the range of numbers is too large, not no
    // number; a term whose value lies beyond it has none.
    for (const char* text : {"1E999", "-1e999", "1,5E400"}) {
        const Feldzahl z = feldzahlLesen(QStringLiteral("Xmax"), QString::fromUtf8(text));
        EXPECT_EQ(z.art(), Feldzahl::Art::ZuGross) << text;
        EXPECT_EQ(z.meldung(), QString::fromUtf8("Die Zahl im Feld \u201EXmax\u201C ist zu gro\u00DF."));
    }
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Xmax"), QStringLiteral("10^400")).art(), Feldzahl::Art::KeineZahl);
    shellZustand().sprache = QStringLiteral("english");
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral("1E999")).meldung(),
              QStringLiteral("The number in the box \"Step\" is too large."));
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral(" pi x ")).meldung(),
              QStringLiteral("Step: \"pi x\" is not a number."));
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral("  ")).meldung(),
              QStringLiteral("Step: Please enter a number."));
    shellZustand().sprache = QStringLiteral("german");
    const Feldzahl leer = feldzahlLesen(QStringLiteral("Step"), QString());
    EXPECT_TRUE(leer.leer());
    EXPECT_EQ(leer.meldung(), QStringLiteral("Step: Bitte geben Sie eine Zahl ein."));
}

INSTANTIATE_TEST_SUITE_P(Zahleinstellungen, ZahlfeldLocale, ::testing::Values("C", "de_DE", "en_US"));
