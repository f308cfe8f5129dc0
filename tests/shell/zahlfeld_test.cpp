// The reader of number boxes: a number, a fraction or a constant term is its
// value; anything else is refused naming the box, in both languages, and the
// comma and the point read alike under any number settings.
#include "testhilfe.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "shell/Rueckfrage.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"

#include <QMessageBox>
#include <QWidget>
#include <optional>
#include <string_view>
#include <variant>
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

// A term built from boxes is built from the values they read: each part is
// the decimal the evaluator reads back to the box's very value, whatever
// was typed (a lone "e", an exponent, a fraction); an empty box is no part,
// and a box that does not read gives none.
TEST_P(ZahlfeldLocale, EinTermteilIstDerWertDesFeldes)
{
    const struct {
        const char* text;
        const char* teil;
    } faelle[] = {
        {"2", "2"},           {"-0,5", "-0.5"},        {"+3", "3"},
        {" 2,5 ", "2.5"},     {"2,50", "2.5"},         {"1E3", "1000"},
        {"1,5E-05", "0.000015"}, {"-1e2", "-100"},     {"0", "0"},
        {"-0", "0"},          {"pi", "3.14159"},       {"-pi/2", "-1.570795"},
        {"e", "2.718281828459045"}, {"-e/2", "-1.3591409142295225"}, {"1/3", "0.3333333333333333"},
        {"1E-20", "0.00000000000000000001"}, {"6,022E23", "6022*10^20"}, {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const Feldzahl z = feldzahl(QStringLiteral("n"), QString::fromUtf8(f.text), politik::leerIstNull);
        ASSERT_TRUE(z.gelesen());
        const std::optional<Termteil> teil = z.termteil();
        ASSERT_TRUE(teil.has_value());
        EXPECT_EQ(teil->text(), QString::fromUtf8(f.teil));
        EXPECT_EQ(teil->mitMinus(), f.teil[0] == '-');
        EXPECT_EQ(teil->null(), z.wert() == 0);
        if (teil->leer())
            continue;
        // The evaluator reads the part back to the value, to the last bit.
        TermMaschine m;
        m.vorbereiten(teil->text().toStdString());
        bool fehler = false;
        EXPECT_EQ(m.wert(0, false, fehler), z.wert());
        EXPECT_FALSE(fehler);
    }
    // Values at the ends of the range of numbers read back alike.
    for (const char* text : {"1E-300", "-1,7976931348623157E308", "4,9E-324", "123456789,123456789"}) {
        const Feldzahl z = feldzahl(QStringLiteral("n"), QString::fromUtf8(text), politik::zahl);
        ASSERT_TRUE(z.gelesen()) << text;
        TermMaschine m;
        m.vorbereiten(z.termteil()->text().toStdString());
        bool fehler = false;
        EXPECT_EQ(m.wert(0, false, fehler), z.wert()) << text;
    }
    // At its place in a term, by the one writer; an empty box is nowhere.
    const auto teil = [](const char* text) {
        return *feldzahl(QStringLiteral("n"), QString::fromUtf8(text), politik::leerIstNull).termteil();
    };
    EXPECT_EQ(teil("-0,5").an(Termstelle::Faktor), QStringLiteral("(-0.5)"));
    EXPECT_EQ(teil("1,5E21").an(Termstelle::Summandvorfaktor), QStringLiteral("+(1.5*10^21)"));
    EXPECT_EQ(teil("").an(Termstelle::Summand), QString());
    // A box that does not read gives no part.
    for (const char* text : {"3x", "e x", "1E999"})
        EXPECT_FALSE(feldzahl(QStringLiteral("n"), QString::fromUtf8(text), politik::leerIstNull).termteil()) << text;
}

// What a box reads beside the language's words is its entry's: a lone "e"
// is Euler's number for the number boxes only, and pi is refused, as an
// angle in radians, by the entry of the boxes in degrees; the one check
// answers both.
TEST_P(ZahlfeldLocale, DieWoerterDesFeldesSindFelderSeinesEintrags)
{
    auto lesen = [](const char* text, const Lesart& l) {
        return getipptenTermLesen(Termeingabe::wieGetippt(QString::fromUtf8(text), l), Leertext::KeinTerm);
    };
    for (const Lesart* l : {&lesarten::zahl, &lesarten::zahlInGrad})
        for (const char* text : {"e", "-e/2", "2*e", "e^2", "180/3"})
            EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(lesen(text, *l))) << text;
    // Elsewhere a lone e stays the unknown word it is.
    const Termlesung e = lesen("e", lesarten::funktion);
    ASSERT_TRUE(std::holds_alternative<Termablehnung>(e));
    EXPECT_EQ(std::get<Termablehnung>(e).grund, Termablehnung::Grund::Wort);
    EXPECT_EQ(std::get<Termablehnung>(e).genannt, QStringLiteral("e"));
    EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(lesen("pi/3", lesarten::zahl)));
    for (const char* text : {"pi/3", "2pi", "PI", "180/pi"}) {
        const Termlesung g = lesen(text, lesarten::zahlInGrad);
        ASSERT_TRUE(std::holds_alternative<Termablehnung>(g)) << text;
        EXPECT_EQ(std::get<Termablehnung>(g).grund, Termablehnung::Grund::Bogenmass) << text;
        EXPECT_EQ(std::get<Termablehnung>(g).term, QString::fromUtf8(text));
    }
    // A refusal quotes the text as typed, not the e^1 read for its "e".
    const Termlesung ex = lesen("e x", lesarten::zahl);
    ASSERT_TRUE(std::holds_alternative<Termablehnung>(ex));
    EXPECT_EQ(std::get<Termablehnung>(ex).term, QStringLiteral("e x"));
}

// A box in degrees takes one degree sign after its number or term, under
// every policy of degrees; pi stays refused with it, a second sign or a
// sign elsewhere is no number, and a box of no unit takes none. A box of
// numbers that may hold an angle reads the same, but a term with pi and
// no degree sign is the number it is there. Each refusal names the box and
// quotes the text as typed.
TEST_P(ZahlfeldLocale, EinWinkelfeldNimmtEinGradzeichen)
{
    const QString grad(QChar(0x00B0));
    const struct {
        const char* text;
        std::optional<double> wert; // nothing: refused
        Feldzahl::Art art;
    } faelle[] = {
        {"60", 60.0, Feldzahl::Art::Zahl},        {"60\u00B0", 60.0, Feldzahl::Art::Zahl},
        {" 60\u00B0 ", 60.0, Feldzahl::Art::Zahl}, {"22,5\u00B0", 22.5, Feldzahl::Art::Zahl},
        {"180/3\u00B0", 60.0, Feldzahl::Art::Zahl}, {"1E1\u00B0", 10.0, Feldzahl::Art::Zahl},
        {"-45\u00B0", -45.0, Feldzahl::Art::Zahl},
        {"pi/3\u00B0", std::nullopt, Feldzahl::Art::Bogenmass}, {"pi/3", std::nullopt, Feldzahl::Art::Bogenmass},
        {"60\u00B0\u00B0", std::nullopt, Feldzahl::Art::KeineZahl}, {"\u00B060", std::nullopt, Feldzahl::Art::KeineZahl},
        {"6\u00B00", std::nullopt, Feldzahl::Art::KeineZahl},   {"\u00B0", std::nullopt, Feldzahl::Art::KeineZahl},
        {"60 \u00B0x", std::nullopt, Feldzahl::Art::KeineZahl}, {"pi x\u00B0", std::nullopt, Feldzahl::Art::KeineZahl},
    };
    int gradpolitiken = 0;
    for (const Feldpolitik* p : politik::alle) {
        if (p->einheit == Feldpolitik::Einheit::Keine || p->sonst == Feldpolitik::Sonst::FuehrendeZahl)
            continue;
        ++gradpolitiken;
        const bool auchZahl = p->einheit == Feldpolitik::Einheit::ZahlOderGrad;
        for (const bool englisch : {false, true}) {
            kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
            for (const auto& f : faelle) {
                SCOPED_TRACE(std::string(p->name) + " " + f.text + (englisch ? " english" : " german"));
                const QString text = QString::fromUtf8(f.text);
                const Feldzahl z = feldzahl(QStringLiteral("gamma"), text, *p);
                if (auchZahl && f.art == Feldzahl::Art::Bogenmass && !text.contains(grad)) {
                    EXPECT_TRUE(z.gelesen());
                    EXPECT_NEAR(z.wert(), 3.14159 / 3, 1e-12);
                    continue;
                }
                EXPECT_EQ(z.art(), f.art);
                if (f.wert) {
                    EXPECT_DOUBLE_EQ(z.wert(), *f.wert);
                    continue;
                }
                const QString getippt = text.trimmed();
                const QString was = f.art == Feldzahl::Art::Bogenmass
                                        ? (englisch ? QStringLiteral(" is not a number in degrees.")
                                                    : QStringLiteral(" ist keine Zahl in Grad."))
                                        : (englisch ? QStringLiteral(" is not a number.") : QStringLiteral(" ist keine Zahl."));
                EXPECT_EQ(z.meldung(), englisch ? QStringLiteral("gamma: \"%1\"").arg(getippt) + was
                                                : QString::fromUtf8("gamma: \u201E%1\u201C").arg(getippt) + was);
            }
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_GE(gradpolitiken, 2);
    // A box of no unit reads no degree sign.
    for (const Feldpolitik* p : politik::alle)
        if (p->einheit == Feldpolitik::Einheit::Keine && p->sonst == Feldpolitik::Sonst::Abweisen) {
            EXPECT_EQ(feldzahl(QStringLiteral("n"), QStringLiteral("60") + grad, *p).art(), Feldzahl::Art::KeineZahl)
                << p->name;
        }
}
