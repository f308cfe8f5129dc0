// The reader of number boxes: a number, a fraction or a constant term is its
// value; anything else is refused naming the box, in both languages, and the
// comma and the point read alike under any number settings.
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "shell/Rueckfrage.h"

#include <QMessageBox>
#include <QWidget>
#include <string_view>
#include <vector>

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
        kxtest::spracheSetzen(QStringLiteral("german"));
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
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral("1E999")).meldung(),
              QStringLiteral("The number in the box \"Step\" is too large."));
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral(" pi x ")).meldung(),
              QStringLiteral("Step: \"pi x\" is not a number."));
    EXPECT_EQ(feldzahlLesen(QStringLiteral("Step"), QStringLiteral("  ")).meldung(),
              QStringLiteral("Step: Please enter a number."));
    kxtest::spracheSetzen(QStringLiteral("german"));
    const Feldzahl leer = feldzahlLesen(QStringLiteral("Step"), QString());
    EXPECT_TRUE(leer.leer());
    EXPECT_EQ(leer.meldung(), QStringLiteral("Step: Bitte geben Sie eine Zahl ein."));
}

INSTANTIATE_TEST_SUITE_P(Zahleinstellungen, ZahlfeldLocale, ::testing::Values("C", "de_DE", "en_US"));

// Each policy a window names decides what an empty box, a number beyond the
// range of numbers, a term with pi and a text that is no number give; the
// rest of the reading is the same under every one of them.
TEST_P(ZahlfeldLocale, JedePolitikEntscheidetNurIhreFaelle)
{
    const double pi = 3.14159;
    using P = Feldpolitik;
    for (const Feldpolitik* p : politik::alle) {
        SCOPED_TRACE(p->name);
        const auto lesen = [p](const char* text) { return feldzahl(QStringLiteral("gamma"), QString::fromUtf8(text), *p); };
        const bool fuehrend = p->sonst == P::Sonst::FuehrendeZahl;
        // Read alike under every policy.
        for (const auto& [text, wert] : {std::pair{"180/3", 60.0}, {"2,5", 2.5}, {"sqr(2)", std::sqrt(2.0)}}) {
            EXPECT_TRUE(lesen(text).gelesen()) << text;
            EXPECT_DOUBLE_EQ(lesen(text).wert(), wert) << text;
        }
        // Empty.
        const Feldzahl leer = lesen("  ");
        if (p->leer == P::Leer::Null) {
            EXPECT_TRUE(leer.gelesen());
            EXPECT_EQ(leer.wert(), 0);
        } else {
            EXPECT_TRUE(leer.leer());
            EXPECT_EQ(leer.meldung(), QStringLiteral("gamma: Bitte geben Sie eine Zahl ein."));
        }
        // Too large.
        const Feldzahl gross = lesen("1E999");
        if (fuehrend) {
            EXPECT_EQ(gross.wert(), 0);
        } else if (p->jenseits == P::Jenseits::Unendlich) {
            EXPECT_TRUE(gross.gelesen());
            EXPECT_EQ(gross.wert(), HUGE_VAL);
        } else {
            EXPECT_EQ(gross.art(), Feldzahl::Art::ZuGross);
            EXPECT_EQ(gross.meldung(), QString::fromUtf8("Die Zahl im Feld \u201Egamma\u201C ist zu gro\u00DF."));
        }
        // A term with pi: an angle in radians where the box holds degrees.
        for (const char* text : {"pi/3", "2pi", "PI"}) {
            const Feldzahl f = lesen(text);
            if (p->einheit == P::Einheit::Grad) {
                EXPECT_EQ(f.art(), Feldzahl::Art::Bogenmass) << text;
                EXPECT_EQ(f.meldung(), QString::fromUtf8("gamma: \u201E%1\u201C ist keine Zahl in Grad.").arg(QString::fromUtf8(text)));
            } else {
                EXPECT_TRUE(f.gelesen()) << text;
            }
        }
        EXPECT_NEAR(lesen("pi/3").gelesen() ? lesen("pi/3").wert() : pi / 3, pi / 3, 1e-12);
        // No number: refused naming the box, or (a reading that never tells)
        // the leading number.
        const Feldzahl keine = lesen("3x");
        if (fuehrend) {
            EXPECT_EQ(keine.wert(), 3);
        } else {
            EXPECT_EQ(keine.art(), Feldzahl::Art::KeineZahl);
            EXPECT_EQ(keine.meldung(), QString::fromUtf8("gamma: \u201E3x\u201C ist keine Zahl."));
        }
    }
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(feldzahl(QStringLiteral("gamma"), QStringLiteral("pi/3"), politik::grad).meldung(),
              QStringLiteral("gamma: \"pi/3\" is not a number in degrees."));
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A refusal is told under the title its policy names: the program's, or
// the window's own.
TEST_P(ZahlfeldLocale, DieMeldungTraegtDenTitelDerPolitik)
{
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Folgen"));
    std::vector<QString> titel;
    setzeNachrichtenersatz([&titel](QMessageBox& box) {
        titel.push_back(box.windowTitle());
        return QMessageBox::Ok;
    });
    for (const Feldpolitik* p : politik::alle) {
        if (p->sonst == Feldpolitik::Sonst::FuehrendeZahl)
            continue;
        for (const char* text : {"abc", "1E999"}) {
            const bool zuGross = std::string_view(text) == "1E999";
            if (zuGross && p->jenseits == Feldpolitik::Jenseits::Unendlich)
                continue;
            titel.clear();
            double w = 7;
            EXPECT_FALSE(zahlfeldLesen(&fenster, QStringLiteral("n"), QString::fromLatin1(text), *p, w)) << p->name;
            EXPECT_EQ(w, 7) << p->name;
            const bool imFenster = p->titel == Feldpolitik::Titel::Fenster
                                   || (zuGross && p->titel == Feldpolitik::Titel::ZuGrossImFenster);
            EXPECT_EQ(titel, std::vector<QString>{imFenster ? QStringLiteral("Folgen") : QStringLiteral("Kurvanix")})
                << p->name << " " << text;
        }
    }
    setzeNachrichtenersatz({});
}

// A term built from boxes is built from what each box reads: a plain
// number with its comma turned, any other text in brackets, and a sign of
// its own only where the number is written with one.
TEST_P(ZahlfeldLocale, EinTermteilIstWasDasFeldLiest)
{
    const struct {
        const char* text;
        const char* teil;
        bool minus;
    } faelle[] = {
        {"2", "2", false},        {"-0,5", "-0.5", true},       {"+3", "3", false},   {" 2,5 ", "2.5", false},
        {"pi", "(pi)", false},    {"-pi/2", "(-pi/2)", false},  {"e", "(e)", false},  {"1/3", "(1/3)", false},
        {"", "", false},
    };
    for (const auto& f : faelle) {
        const Feldzahl z = feldzahl(QStringLiteral("n"), QString::fromUtf8(f.text), politik::leerIstNull);
        ASSERT_TRUE(z.gelesen()) << f.text;
        EXPECT_EQ(termteil(z), QString::fromUtf8(f.teil)) << f.text;
        EXPECT_EQ(mitMinus(z), f.minus) << f.text;
    }
}
