// The cases the generated terms and the fuzz harness found, as tables: each
// text read by the one check, sent as an equation, or read in a number box,
// in German and English and under the default and the German number
// settings, with its value computed by hand or the refusal naming what was
// typed.
#include "lesen.h"
#include "baum.h"
#include "wert.h"
#include "testhilfe.h"

#include "Gleichungloesen.h"
#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Auftragsterm.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace kx;

namespace lesungfaelle {

const Lesart& eintrag(std::string_view name)
{
    for (const lesarten::Eintrag& e : lesarten::alle)
        if (e.name == name)
            return *e.lesart;
    ADD_FAILURE() << "no entry " << name;
    return lesarten::funktion;
}

void konstanteSetzen(const char* name, const char* definition)
{
    ShellZustand& z = shellZustand();
    for (int i = 1; i <= 10; ++i) {
        z.nutzerNamen[size_t(i)] = i == 1 && name ? QString::fromLatin1(name) : QString();
        z.nutzerDefinitionen[size_t(i)] = i == 1 && name ? QString::fromLatin1(definition) : QString();
    }
}

// The letters at the values the rows are computed for.
const std::map<char, double> kWerte{{'a', 0.7}, {'b', -1.3}, {'c', 2.2}, {'d', 0.4}, {'n', 3},
                                    {'t', 0.7}, {'y', -0.6}, {'z', 0}};
constexpr double kX = 0.3;

struct Termfall {
    const char* eintrag;
    const char* text;
    std::optional<double> wert; // at x = 0.3 and the letters above; else refused
    const char* genannt;        // what the refusal names (for a missing "*": the first run)
    const char* zweites;        // a missing "*": the second run; an unknown word: the word meant
    bool zuLang = false;        // refused as too long for the evaluator
};

} // namespace lesungfaelle

using namespace lesungfaelle;

TEST(LesungFaelle, GefundeneTermeHabenIhrenWertOderWerdenBenannt)
{
    const Termfall faelle[] = {
        // A window's own letter read as the window reads it.
        {"folge", "-n", -3, nullptr, nullptr},
        {"reihe", "-n", -3, nullptr, nullptr},
        {"parameter", "-t", -0.7, nullptr, nullptr},
        {"polar", "-t", -0.7, nullptr, nullptr},
        {"schar", "-t", -0.7, nullptr, nullptr},
        {"dynamik", "-d", -0.4, nullptr, nullptr},
        {"zweiVariablen", "-y", 0.6, nullptr, nullptr},
        {"zweiVariablen", "x*y", kX * -0.6, nullptr, nullptr},
        {"zweiVariablen", "xy", kX * -0.6, nullptr, nullptr},
        // The x of a term of x and y is the evaluator's own x, as in a term
        // of x alone: two runs that meet glued are no product.
        {"zweiVariablen", "xx", std::nullopt, nullptr, nullptr},
        {"zweiVariablen", "xtan(x)", std::nullopt, nullptr, nullptr},
        {"zweiVariablen", "-0*tan(-xtan(-0))", std::nullopt, nullptr, nullptr},
        {"zweiVariablen", "xpi", std::nullopt, nullptr, nullptr},
        {"komplex", "-zz", std::nullopt, nullptr, nullptr},
        // Two runs parted by a blank: the missing "*" is named.
        {"funktion", "-x x", std::nullopt, "x", "x"},
        {"definition", "-x x", std::nullopt, "x", "x"},
        {"notiz", "-x x", std::nullopt, "x", "x"},
        {"funktion", "2pi x", std::nullopt, "2pi", "x"},
        {"funktion", "2 x sin(x)", std::nullopt, "x", "sin"},
        {"funktion", "x sin x", std::nullopt, "x", "sin"},
        // Two such places: the first is named.
        {"funktion", "-x arccot(-0*x x)", std::nullopt, "x", "arccot"},
        {"zweiVariablen", "-x cos(-(-0+x x))^1", std::nullopt, "x", "cos"},
        {"reihe", "-0*0*int(-0+0+0*x cot(-x x))", std::nullopt, "x", "cot"},
        // A number with an exponent "D" is refused where d is no letter of
        // the window; beside the slider d it is the slider: -0*d-0, and
        // 2*d-3 at d = 0.4.
        {"dynamik", "-0d-0", 0.0, nullptr, nullptr},
        {"dynamik", "2d-3", 2 * 0.4 - 3, nullptr, nullptr},
        {"funktion", "1D3", std::nullopt, "1D3", nullptr},
        // A word's suggestion is written in the letter it is typed with; an
        // equation's letters are all its own.
        {"gleichung", "lg(a)=2", std::nullopt, "lg", "ln(a)/ln(10)"},
        {"folge", "lg(n)", std::nullopt, "lg", "ln(n)/ln(10)"},
        // A window's own letter goes in as a factor, after pi too ("pin" is
        // pi*n, as the window writes it), so a blank between them changes
        // nothing: the product the window computes.
        {"folge", "-pi n", -lesung::kPi * 3, nullptr, nullptr},
        {"parameter", "-pi t", -lesung::kPi * 0.7, nullptr, nullptr},
        {"dynamik", "-pi c", -lesung::kPi * 2.2, nullptr, nullptr},
        // A number with a second decimal separator is no number.
        {"funktion", "10.5.5", std::nullopt, "10.5.5", nullptr},
        {"funktion", ".1.1111101", std::nullopt, ".1.1111101", nullptr},
        {"funktion", "x^2-2,,25", std::nullopt, "2,,25", nullptr},
        // The number is named without the sign before it, an operator.
        {"notiz", "-3..52", std::nullopt, "3..52", nullptr},
        {"funktion", "1,5,3*x", std::nullopt, "1,5,3", nullptr},
        {"gleichung", "..0", std::nullopt, "..0", nullptr},
        {"funktion", "x+..5", std::nullopt, "..5", nullptr},
        {"notiz", "2+, 5", std::nullopt, ", 5", nullptr},
        // The slider window puts its values in while a blank still parts
        // the runs: "a sin(-1)" is a times sin(-1), no arcsine.
        {"dynamik", "-0+(-a sin(-1))", -(0.7 * std::sin(-1.0)), nullptr, nullptr},
        {"dynamik", "a sin(b x)", 0.7 * std::sin(-1.3 * kX), nullptr, nullptr},
        {"dynamik", "d cos(c)", 0.4 * std::cos(2.2), nullptr, nullptr},
        // A term of x and y that fits the evaluator with 1 put in for y but
        // not once a line puts in a negative value in brackets: refused as
        // too long, never drawn with holes.
        {"zweiVariablen",
         "-(-0-0*sinh(-0*0*0-y*y)-0*0*0/0.1)-cosh(-0*y+arccos(-x*y-y^1)*0+0)*0/"
         "(-0^(y*y)*0^1*0^(-y*x^1+0*0*0)-0+0.1*0.1*(-0.1*0.1)/1)",
         std::nullopt, nullptr, nullptr, true},
        // The same for the slider window: thirty a fit with a = 0.7, not with
        // a negative value in brackets, which a slider may put in.
        {"dynamik", "a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a", std::nullopt, nullptr, nullptr,
         true},
        {"dynamik", "a+a+a+a+a+a+a+a+a+a", 10 * 0.7, nullptr, nullptr},
        // A letter of the window before mod is its left operand, no factor;
        // mod takes the nearest integers: 1 mod 3, 0 mod 3, -1 mod 3.
        {"schar", "t mod 3+x", 1 + kX, nullptr, nullptr},
        {"dynamik", "d mod 3+x", 0 + kX, nullptr, nullptr},
        {"zweiVariablen", "y mod 3+x", -1 + kX, nullptr, nullptr},
        {"zweiVariablen", "ymod3+x", -1 + kX, nullptr, nullptr},
        // A term of x and y whose lines of constant x the evaluator cannot
        // hold (thirty x, each a negative value in brackets there), though
        // its lines of constant y it can: refused as too long.
        {"zweiVariablen", "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+y", std::nullopt, nullptr,
         nullptr, true},
    };
    for (const Termfall& f : faelle) {
        SCOPED_TRACE(std::string(f.eintrag) + ": " + f.text);
        kxtest::inJederEinstellung([&] {
            // As the window of the entry reads and computes it.
            const lesung::Fensterlesung fl = lesung::fensterLesen(QString::fromLatin1(f.text), eintrag(f.eintrag), kWerte);
            const Termablehnung* a = std::get_if<Termablehnung>(&fl.lesung);
            if (f.wert) {
                ASSERT_FALSE(a) << a->text(false).toStdString();
                const std::optional<double> w = fl.wert(kX);
                ASSERT_TRUE(w.has_value()) << fl.term;
                EXPECT_NEAR(*w, *f.wert, 1e-12);
                return;
            }
            ASSERT_TRUE(a) << "read as " << fl.term;
            if (f.zuLang) {
                EXPECT_EQ(a->grund, Termablehnung::Grund::ZuLang);
                EXPECT_TRUE(a->text(englischeOberflaeche())
                                .contains(englischeOberflaeche() ? QStringLiteral("too long") : QStringLiteral("zu lang")));
                return;
            }
            EXPECT_NE(a->text(false), a->text(true));
            EXPECT_TRUE(a->text(englischeOberflaeche()).contains(QString::fromLatin1(f.text)));
            if (f.zweites) {
                EXPECT_TRUE(a->grund == Termablehnung::Grund::FehlendesMal || a->grund == Termablehnung::Grund::Wort);
                EXPECT_EQ(a->genannt, QString::fromLatin1(f.genannt));
                ASSERT_FALSE(a->gemeint.isEmpty());
                EXPECT_EQ(a->gemeint[0], QString::fromLatin1(f.zweites));
            } else {
                EXPECT_EQ(a->genannt, QString::fromLatin1(f.genannt));
            }
        });
    }
}

// A refusal's suggestion for a number with an exponent is that number as
// the language writes it: the typed text with the suggestion in its place
// has the value meant. Before, the suggestion was the first such number of
// the text, also where the refused letter stood at another ("2e+x+3e2"
// suggested 3*10^2 for the e of 2e).
TEST(LesungFaelle, EinVorschlagIstDieGemeinteZahl)
{
    const struct {
        const char* text;
        const char* genannt;
        const char* gemeint;  // the suggestion
        const char* ersetzt;  // the text with the suggestion in place, where it is a number
        double wert;          // its value at x = 0.3
    } faelle[] = {
        {"x+1,5e3", "e", "1,5*10^3", "x+1,5*10^3", kX + 1500},
        {"x^2-2d-1", "2d-1", "2*10^(-1)", "x^2-2*10^(-1)", kX * kX - 0.2},
        {"1D3*x", "1D3", "1*10^3", "1*10^3*x", 1000 * kX},
        // No number after the e: the word meant, not the later number.
        {"2e+x+3e2", "e", "exp", nullptr, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        kxtest::inJederEinstellung([&] {
            konstanteSetzen(nullptr, nullptr);
            const Termlesung l = lesung::termLesen(QString::fromLatin1(f.text), lesarten::funktion);
            const Termablehnung* a = std::get_if<Termablehnung>(&l);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->genannt, QString::fromLatin1(f.genannt));
            ASSERT_EQ(a->gemeint.size(), 1);
            EXPECT_EQ(a->gemeint[0], QString::fromLatin1(f.gemeint));
            if (!f.ersetzt)
                return;
            const Termlesung r = lesung::termLesen(QString::fromLatin1(f.ersetzt), lesarten::funktion);
            ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(r));
            const std::optional<double> w = lesung::gelesenerWert(std::get<GelesenerTerm>(r), kX, kWerte);
            ASSERT_TRUE(w.has_value());
            EXPECT_NEAR(*w, f.wert, 1e-12);
        });
    }
}

TEST(LesungFaelle, KomplexeTermeHabenIhrenWert)
{
    const struct {
        const char* text;
        std::complex<double> wert; // at z = 0.6 - 0.8i
    } faelle[] = {
        {"-0+0i", 0},
        {"2i*z", std::complex<double>(0, 2) * std::complex<double>(0.6, -0.8)},
        {"z^2+1", std::complex<double>(0.6, -0.8) * std::complex<double>(0.6, -0.8) + 1.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        [&] {
        const Termlesung l = lesung::termLesen(QString::fromLatin1(f.text), eintrag("komplex"));
        const Termablehnung* a = std::get_if<Termablehnung>(&l);
        ASSERT_FALSE(a) << a->text(false).toStdString();
        const auto w = lesung::gelesenerKomplexerWert(std::get<GelesenerTerm>(l), {0.6, -0.8});
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(w->real(), f.wert.real(), 1e-12);
        EXPECT_NEAR(w->imag(), f.wert.imag(), 1e-12);
        }();
    }
}

TEST(LesungFaelle, GleichungenInEinemBuchstabenHabenIhreWurzeln)
{
    const struct {
        const char* gleichung;
        const char* konstante; // a user constant of this name defined, or none
        const char* definition;
        std::vector<double> wurzeln;
    } faelle[] = {
        // The e of "e^" is the language's exp, no variable.
        {"e^x=2", nullptr, nullptr, {std::log(2.0)}},
        {"x e^x=1", nullptr, nullptr, {0.567143}},
        {"e^(0,5x)=3", nullptr, nullptr, {2 * std::log(3.0)}},
        {"e^(1a)=9.1", nullptr, nullptr, {std::log(9.1)}},
        // Every letter of an equation is the equation's, beside a constant
        // of its name.
        {"1u-9=-13.5", "u", "5", {-4.5}},
        {"a^2=9", "a", "5", {-3, 3}},
        {"r^2=16", "r", "2", {-4, 4}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        [&] {
        konstanteSetzen(f.konstante, f.definition);
        const QString g = QString::fromLatin1(f.gleichung);
        const Gleichungslesung l = gleichungLesen(g, lesarten::gleichung);
        konstanteSetzen(nullptr, nullptr);
        ASSERT_FALSE(l.ablehnung) << l.ablehnung->text(false).toStdString();
        const Gleichungssendung s = aequorSendung(l.gleichung);
        EXPECT_EQ(s.variablenAnzahl, 1);
        ASSERT_TRUE(s.gesendet()) << s.meldung.toStdString();
        const std::vector<std::string> zeilen = aequor::loesen(s.aufgabe);
        ASSERT_EQ(zeilen.size(), f.wurzeln.size()) << s.aufgabe;
        for (size_t i = 0; i < zeilen.size(); ++i)
            EXPECT_NEAR(std::stod(zeilen[i].substr(zeilen[i].find(" = ") + 3)), f.wurzeln[i], 2e-6) << zeilen[i];
        }();
    }
}

// Trees of the rows below, written as the generator writes them.
namespace lesungfaelle {
using lesung::Baum;
using lesung::Knoten;
Baum neuerKnoten(Knoten::Art art, std::string text, std::vector<Baum> kinder)
{
    Knoten k{};
    k.art = art;
    k.text = std::move(text);
    k.kinder = std::move(kinder);
    return lesung::knoten(std::move(k));
}
Baum zahlKnoten(const char* text, double wert)
{
    Knoten k{};
    k.art = Knoten::Art::Zahl;
    k.text = text;
    k.zahl = wert;
    return lesung::knoten(std::move(k));
}
Baum piKnoten()
{
    return neuerKnoten(Knoten::Art::Pi, "pi", {});
}
Baum wortKnoten(const char* wort, Baum argument)
{
    return neuerKnoten(Knoten::Art::Funktion, wort, {std::move(argument)});
}
Baum malKnoten(Baum a, Baum b)
{
    return neuerKnoten(Knoten::Art::Mal, "", {std::move(a), std::move(b)});
}
Baum durchKnoten(Baum a, Baum b)
{
    return neuerKnoten(Knoten::Art::Durch, "", {std::move(a), std::move(b)});
}
// A sum: its leading minus, its terms, the signs between them.
Baum summeKnoten(bool minus, std::vector<Baum> glieder, const char* zeichen)
{
    Knoten k{};
    k.art = Knoten::Art::Summe;
    k.minus = minus;
    k.kinder = std::move(glieder);
    k.zeichen = zeichen;
    return lesung::knoten(std::move(k));
}
} // namespace lesungfaelle

// A constant term in a number box has its tree's value, compared as every
// generated term is (the one comparison, which allows for the rounding of
// a double amplified by the term). The last row came from a seed: cot of
// -3 times the language's pi (3.14159) is about 125,600, as -3*3.14159
// lies 8e-6 from -3 pi; the double's rounding of that product is amplified
// to about 1e-4 in the sum, and the box's value is right.
TEST(LesungFaelle, ZahlfelderHabenDenWertIhresBaums)
{
    const Baum null = zahlKnoten("0", 0);
    const struct {
        const char* text;
        Baum baum;
    } faelle[] = {
        {"2", zahlKnoten("2", 2)},
        {"1/2", durchKnoten(zahlKnoten("1", 1), zahlKnoten("2", 2))},
        {"-pi*3", summeKnoten(true, {malKnoten(piKnoten(), zahlKnoten("3", 3))}, "")},
        {"-0+tan(-0+0-cot(-pi*3))*1*7+1*2*(-(-10*7*10)-0+2)",
         summeKnoten(
             true,
             {null,
              malKnoten(malKnoten(wortKnoten("tan", summeKnoten(true,
                                                                {null, null,
                                                                 wortKnoten("cot", summeKnoten(true, {malKnoten(piKnoten(), zahlKnoten("3", 3))}, ""))},
                                                                "+-")),
                                  zahlKnoten("1", 1)),
                        zahlKnoten("7", 7)),
              malKnoten(malKnoten(zahlKnoten("1", 1), zahlKnoten("2", 2)),
                        summeKnoten(true,
                                    {summeKnoten(true, {malKnoten(malKnoten(zahlKnoten("10", 10), zahlKnoten("7", 7)),
                                                                  zahlKnoten("10", 10))},
                                                 ""),
                                     null, zahlKnoten("2", 2)},
                                    "-+"))},
             "++")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ASSERT_EQ(lesung::schreiben(f.baum, lesung::Form::Stern), f.text);
        kxtest::inJederEinstellung([&] {
            const Feldzahl z = lesung::feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(f.text));
            ASSERT_TRUE(z.gelesen()) << z.meldung().toStdString();
            EXPECT_EQ(lesung::reellVergleichen(f.baum, {}, z.wert()), lesung::Vergleich::Gleich) << z.wert();
        });
    }
}

TEST(LesungFaelle, ZahlfelderLehnenLueckenUndZweiteTrennzeichenAb)
{
    // A gap between digits that is no thousands group, a second separator,
    // an exponent the language does not have: refused naming the box.
    for (const char* text : {"1 1", "3 4", "1,5 2", "2 1/2", "12 34", "1D3", "2,,25", "10.5.5", "1 .71 .5", "..0", ", 50344,553"}) {
        SCOPED_TRACE(text);
        kxtest::inJederEinstellung([&] {
            const Feldzahl f = lesung::feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(text));
            EXPECT_FALSE(f.gelesen()) << f.wert();
            EXPECT_TRUE(f.meldung().contains(QStringLiteral("Xmax"))) << f.meldung().toStdString();
        });
    }
    // Groups of three are a thousands separator; a plain number with an
    // exponent and its sign reads as the C library reads it.
    for (const auto& gruppe : {std::pair{"1 000", 1000.0}, std::pair{"12 345,5", 12345.5},
                               std::pair{"-1,5E-3", -1.5e-3}}) {
        SCOPED_TRACE(gruppe.first);
        kxtest::inJederEinstellung([&] {
            const Feldzahl f = lesung::feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(gruppe.first));
            ASSERT_TRUE(f.gelesen()) << f.meldung().toStdString();
            EXPECT_EQ(f.wert(), gruppe.second);
        });
    }
}
