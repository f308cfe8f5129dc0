// The one check of a typed term, as every reader calls it: the numbers of a
// term read as its words are (a blank only between thousands, one decimal
// separator, no exponent "D"), and a blank where a "*" is missing named in
// every place that reads a term: the input bar, a constant's definition and
// a term that needs it, the notes line.
#include "shell/Form72.h"
#include "shell/ShellZustand.h"
#include "shell/Termpruefung.h"
#include "shell/Zahlfeld.h"
#include "testhilfe.h"
#include "zahlfeldtabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace kx;

namespace {

Termlesung lesen(const QString& text, const Lesart& lesart)
{
    return getipptenTermLesen(Termeingabe::wieGetippt(text, lesart), Leertext::Null);
}

// The refusal's sentence in the interface language; empty when it reads.
QString abgelehnt(const QString& text, const Lesart& lesart)
{
    const Termlesung t = lesen(text, lesart);
    const Termablehnung* a = std::get_if<Termablehnung>(&t);
    return a ? a->text(englischeOberflaeche()) : QString();
}

QString zitiert(const char* t)
{
    return englischeOberflaeche() ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(t))
                                  : QString::fromUtf8("\u201E%1\u201C").arg(QString::fromUtf8(t));
}

QString termSatz(const char* term, const QString& grund)
{
    return (englischeOberflaeche() ? QStringLiteral("The term %1 cannot be evaluated%2")
                                   : QStringLiteral("Der Term %1 kann nicht ausgewertet werden%2"))
        .arg(zitiert(term), grund);
}

class Zahlen : public ::testing::Test {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        shellZustandZuruecksetzen();
    }
};

// A number typed with a blank that parts no thousands, a second decimal
// separator or an exponent D is refused naming the number as typed, by
// every entry of the table and in a number box; before the fix each read
// as another number without a word (2 1/2 as 21/2, 1,5 2 as 1,52, 1D3 as
// 1000, 2,,25 as 2).
TEST_F(Zahlen, FalschGeschriebeneZahlenGenanntUnterJederLesart)
{
    enum Art { Leer, Trenner, Exponent };
    const struct {
        const char* text;
        Art art;
        const char* zahl;    // the number named
        const char* gemeint; // the suggestion, or nullptr
    } faelle[] = {
        {"2 1/2", Leer, "2 1/2", "2+1/2"},  {"3+2 1/2", Leer, "2 1/2", "2+1/2"}, {"1,5 2", Leer, "1,5 2", nullptr},
        {"3 4", Leer, "3 4", nullptr},      {"1 0000", Leer, "1 0000", nullptr}, {"1000 000", Leer, "1000 000", nullptr},
        {"12 345 6", Leer, "12 345 6", nullptr},
        {"2,,25", Trenner, "2,,25", nullptr}, {"1,5,3", Trenner, "1,5,3", nullptr}, {"1..2", Trenner, "1..2", nullptr},
        {"12 345,5,1", Trenner, "12 345,5,1", nullptr},
        {"1D3", Exponent, "1D3", "1*10^3"}, {"2,5d-4", Exponent, "2,5d-4", "2,5*10^(-4)"},
    };
    kxtest::unterJederEinstellung([&] {
        const bool en = englischeOberflaeche();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            QString grund;
            switch (f.art) {
            case Leer:
                grund = en ? QStringLiteral(": the blank in the number %1 does not separate thousands.")
                           : QString::fromUtf8(": Das Leerzeichen in der Zahl %1 trennt keine Tausender.");
                break;
            case Trenner:
                grund = en ? QStringLiteral(": the number %1 has more than one decimal separator.")
                           : QString::fromUtf8(": Die Zahl %1 hat mehr als ein Dezimaltrennzeichen.");
                break;
            case Exponent:
                grund = en ? QStringLiteral(": the number %1 has an exponent the language does not know.")
                           : QString::fromUtf8(": Die Zahl %1 hat einen Exponenten, den die Sprache nicht kennt.");
                break;
            }
            grund = grund.arg(zitiert(f.zahl));
            if (f.gemeint)
                grund += (en ? QStringLiteral(" Did you mean %1?") : QStringLiteral(" Meinten Sie %1?"))
                             .arg(zitiert(f.gemeint));
            for (const lesarten::Eintrag& e : lesarten::alle) {
                SCOPED_TRACE(std::string(e.name));
                // Where d is a letter of the window, "1D3" is 1*D*3 (below).
                const bool dBuchstabe = e.lesart->gleichung
                                        || (e.lesart->variablen.find('d') != std::string_view::npos
                                            && (!e.lesart->gleicheSchreibung || QByteArray(f.text).contains('d')));
                if (f.art == Exponent && dBuchstabe)
                    continue;
                EXPECT_EQ(abgelehnt(QString::fromUtf8(f.text), *e.lesart), termSatz(f.text, grund));
            }
            // The number box reads through the same check.
            double wert = 7;
            EXPECT_FALSE(konstantenwertLesen(QString::fromUtf8(f.text), wert));
            EXPECT_EQ(wert, 7);
        }
    });
}

// The slider d of f(a, b, c, d, x) after a number is the slider, no
// exponent: "x^2+2d-3" reads as x^2+2*d-3.
TEST_F(Zahlen, DNebenDemReglerDIstDerRegler)
{
    kxtest::unterJederEinstellung([&] {
        EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(lesen(QStringLiteral("x^2+2d-3"), lesarten::dynamik)));
        EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(lesen(QStringLiteral("2d-3=0"), lesarten::gleichung)));
        EXPECT_FALSE(std::holds_alternative<GelesenerTerm>(lesen(QStringLiteral("x^2+2d-3"), lesarten::funktion)));
    });
}

// What reads: blanks between groups of three digits, a number beside a
// fraction written as the sum meant, one separator; the digits of a name
// are no number.
TEST_F(Zahlen, TausenderUndEinfacheZahlenLesen)
{
    const struct {
        const char* text;
        double wert; // at x = 2
    } faelle[] = {
        {"1 000", 1000},         {"12 345,5", 12345.5}, {"1 000 000", 1e6}, {"2+1/2", 2.5},
        {"x^2-2,25", 1.75},      {"2 x", 4},            {"1,5x", 3},
        {"10 000,25+x", 10002.25}, {"sin(0)+1,5 +2", 3.5},
    };
    kxtest::unterJederEinstellung([&] {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            const Termlesung t = lesen(QString::fromUtf8(f.text), lesarten::funktion);
            const GelesenerTerm* g = std::get_if<GelesenerTerm>(&t);
            ASSERT_NE(g, nullptr) << std::get<Termablehnung>(t).text(false).toStdString();
            const std::optional<double> w = gelesenWert(*g, 2, false);
            ASSERT_TRUE(w);
            EXPECT_NEAR(*w, f.wert, 1e-9 * std::max(1.0, std::fabs(f.wert)));
        }
        // A box reads a number with thousands and a plain number with E.
        for (const auto& [text, soll] : {std::pair{"1 000", 1000.0}, {"12 345,5", 12345.5}, {"1E3", 1000.0}}) {
            double wert = 0;
            EXPECT_TRUE(konstantenwertLesen(QString::fromUtf8(text), wert)) << text;
            EXPECT_EQ(wert, soll) << text;
        }
    });
}

class FehlendesMal : public ::testing::Test {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        shellZustandZuruecksetzen();
    }
    static QString malGrund(const char* a, const char* b, const char* vorschlag)
    {
        return (englischeOberflaeche() ? QStringLiteral(": between %1 and %2 an operator is missing, e.g. \"*\": %3.")
                                       : QString::fromUtf8(": Zwischen %1 und %2 fehlt ein Rechenzeichen, z. B. "
                                                           "\u201E*\u201C: %3."))
            .arg(zitiert(a), zitiert(b), zitiert(vorschlag));
    }
};

// A constant defined with a blank where a "*" is missing names the two
// runs and the "*", quoting the definition as typed; so does a term that
// needs the constant, and the notes line. Before, the definition was
// refused with no reason and the notes line showed "= Fehler".
TEST_F(FehlendesMal, InDefinitionTermUndNotizzeile)
{
    const struct {
        const char* definition;
        const char* a;
        const char* b;
        const char* vorschlag;
    } faelle[] = {
        {"x sin(x)", "x", "sin", "x*sin(x)"},
        {"2pi x", "2pi", "x", "2pi*x"},
    };
    kxtest::unterJederEinstellung([&] {
        const bool en = englischeOberflaeche();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.definition);
            shellZustand().nutzerNamen[1] = QStringLiteral("f");
            shellZustand().nutzerDefinitionen[1] = QString::fromUtf8(f.definition);
            const QString grund = malGrund(f.a, f.b, f.vorschlag);
            const QString definition =
                (en ? QStringLiteral("The definition %1 of the constant f cannot be evaluated%2 Please check it "
                                     "under Setup/Konstante/Funktionen.")
                    : QString::fromUtf8("Die Definition %1 der Konstanten f kann nicht ausgewertet werden%2 Bitte "
                                        "prüfen Sie sie unter Setup/Konstante/Funktionen."))
                    .arg(zitiert(f.definition), grund);
            EXPECT_EQ(konstantenDefinitionFehler(1), definition);
            // A term that needs the constant is refused with the same words.
            EXPECT_EQ(abgelehnt(QStringLiteral("2f+1"), lesarten::funktion), definition);
            // A window without constants names f as one it does not know.
            EXPECT_TRUE(abgelehnt(QStringLiteral("2f+1"), lesarten::ohneKonstanten).contains(zitiert("f")));
            // The notes line and the input bar name the "*" as typed.
            const Notizrechnung n = notizzeileBerechnen(QString::fromUtf8(f.definition), false, 2);
            EXPECT_EQ(n.fehler, termSatz(f.definition, grund));
            EXPECT_EQ(abgelehnt(QString::fromUtf8(f.definition), lesarten::funktion), termSatz(f.definition, grund));
        }
    });
}

// The constant's definition that uses a later constant is told so through
// the same value; a term that needs a sound constant reads.
TEST_F(FehlendesMal, SpaetereKonstanteUndGesundeDefinition)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2b");
    shellZustand().nutzerNamen[2] = QStringLiteral("b");
    shellZustand().nutzerDefinitionen[2] = QStringLiteral("3");
    EXPECT_EQ(abgelehnt(QStringLiteral("a+1"), lesarten::funktion),
              QString::fromUtf8("Die Definition \u201E2b\u201C der Konstanten a kann nicht ausgewertet werden: Sie "
                                "verwendet b, eine Konstante, die nicht vor ihr steht; eine Definition kann x und die "
                                "Konstanten vor ihr verwenden. Bitte prüfen Sie sie unter Setup/Konstante/Funktionen."));
    const Termlesung t = lesen(QStringLiteral("b x"), lesarten::funktion);
    EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(t));
}

} // namespace

namespace {

// A text with only its blanks and "*" taken out.
QString ohneMalUndLeer(QString t)
{
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('*'));
    return t;
}

// Whether a refusal says the same as another.
bool gleicheAblehnung(const Termablehnung& a, const Termablehnung& b)
{
    return a.grund == b.grund && a.genannt == b.genannt && a.gemeint == b.gemeint;
}

} // namespace

// Every refusal of every entry quotes the text as typed, names a part of it
// as typed and suggests it as typed: a lone e that the entry reads as
// Euler's number, the name of a user constant and pi, each beside another
// run, never show what the check writes for them ("(e^1)", a constant's
// value). A missing "*" is suggested as the typed text with the "*" put
// in, and that suggestion typed back in is not refused for the same gap; a
// number's suggestion put in for the number is not refused for it again.
// Before, "pi e" in a number box and "r pi e = 1" in "beliebig" suggested
// "pi*(e^1)" and named "(" as the second run.
TEST_F(FehlendesMal, AblehnungenZitierenUndSchlagenVorWieGetippt)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("k");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("k = 2");
    shellZustand().nutzerNamen[2] = QStringLiteral("Kante");
    shellZustand().nutzerDefinitionen[2] = QStringLiteral("Kante = 3");
    const char* laeufe[] = {"e", "E", "pi", "2", "2pi", "x", "k", "Kante", "sin(x)", "sqr(2)", "(2)",
                            "n", "r", "lg(2)", "2 1/2", "1D3", "1,5,3", "pie"};
    const QStringList neben = {QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("k"), QStringLiteral("Kante")};
    QStringList texte = {QStringLiteral("r pi e = 1"), QStringLiteral("pi e r = 1"), QStringLiteral("x = pi e"),
                         QStringLiteral("2 e 3"),      QStringLiteral("pi k x"),     QStringLiteral("k x sin(x)"),
                         QStringLiteral("-e/2 pi"),    QStringLiteral("e^ e pi")};
    for (const char* a : laeufe)
        for (const char* b : laeufe) {
            const QString l = QString::fromLatin1(a), r = QString::fromLatin1(b);
            if (!neben.contains(l) && !neben.contains(r))
                continue;
            texte << l + QLatin1Char(' ') + r << l + QLatin1Char(' ') + r + QStringLiteral(" = 1");
        }
    auto lesenAlsTerm = [](const QString& text, const Lesart& l) { return lesen(text, l); };
    int abgelehnt = 0;
    for (const lesarten::Eintrag& e : lesarten::alle)
        for (const QString& text : texte) {
            SCOPED_TRACE(std::string(e.name) + " \"" + text.toStdString() + "\"");
            const Termlesung t = lesenAlsTerm(text, *e.lesart);
            const Termablehnung* a = std::get_if<Termablehnung>(&t);
            if (!a)
                continue;
            ++abgelehnt;
            EXPECT_EQ(a->term, text);
            const QStringList teile = QStringList(a->gemeint) << a->genannt;
            for (const QString& s : teile) {
                EXPECT_FALSE(s.contains(QStringLiteral("^1)"))) << s.toStdString();
                EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](QChar c) {
                    return c.unicode() < 256 && istKonstantenPlatzhalter(static_cast<unsigned char>(c.unicode()));
                })) << s.toStdString();
            }
            using Grund = Termablehnung::Grund;
            switch (a->grund) {
            case Grund::Zeichen:
            case Grund::Fakultaet:
            case Grund::Wort:
            case Grund::Konstante:
            case Grund::Hilfsfunktion:
            case Grund::ZahlTrennzeichen:
                EXPECT_TRUE(text.contains(a->genannt)) << a->genannt.toStdString();
                break;
            case Grund::FehlendesMal: {
                ASSERT_EQ(a->gemeint.size(), 2);
                EXPECT_TRUE(text.contains(a->genannt + QLatin1Char(' ') + a->gemeint[0])
                            || text.contains(a->genannt + a->gemeint[0]))
                    << a->genannt.toStdString() << " | " << a->gemeint[0].toStdString();
                const QString vorschlag = a->gemeint[1];
                EXPECT_EQ(ohneMalUndLeer(vorschlag), ohneMalUndLeer(text)) << vorschlag.toStdString();
                EXPECT_GT(vorschlag.count(QLatin1Char('*')), text.count(QLatin1Char('*'))) << vorschlag.toStdString();
                const Termlesung wieder = lesenAlsTerm(vorschlag, *e.lesart);
                if (const Termablehnung* b = std::get_if<Termablehnung>(&wieder)) {
                    EXPECT_FALSE(gleicheAblehnung(*a, *b)) << vorschlag.toStdString();
                }
                break;
            }
            case Grund::ZahlLeerzeichen:
            case Grund::ZahlExponent: {
                ASSERT_TRUE(text.contains(a->genannt)) << a->genannt.toStdString();
                if (a->gemeint.isEmpty())
                    break;
                QString vorschlag = text;
                vorschlag.replace(a->genannt, a->gemeint[0]);
                const Termlesung wieder = lesenAlsTerm(vorschlag, *e.lesart);
                if (const Termablehnung* b = std::get_if<Termablehnung>(&wieder)) {
                    EXPECT_NE(b->genannt, a->genannt) << vorschlag.toStdString();
                }
                break;
            }
            case Grund::LosesI:
            case Grund::Rechenzeichen:
            case Grund::ZuLang:
            case Grund::Definition:
            case Grund::SpaetereKonstante:
            case Grund::Bogenmass:
                break;
            case Grund::ZweitesGleich: // the bar's own refusal, before the check
            case Grund::Leer:          // only where the place reads nothing as no term
                ADD_FAILURE() << "the check of a text gives no such refusal";
                break;
            }
            // The sentence quotes the text as typed in either language.
            EXPECT_TRUE(a->text(false).startsWith(QString::fromUtf8("Der Term \u201E") + text + QString::fromUtf8("\u201C")));
            EXPECT_TRUE(a->text(true).startsWith(QStringLiteral("The term \"") + text + QLatin1Char('"')));
        }
    EXPECT_GT(abgelehnt, 0);
}

// Where a lone e is Euler's number, pi before it reads as the entry reads
// pi before a letter: in the equations of the windows that search with the
// evaluator, "pi r" and so "pi e" are products; in a number box, where no
// letter reads, the "*" is named as missing, with the text as typed.
TEST_F(FehlendesMal, PiVorEulerscherZahlWieVorEinemBuchstaben)
{
    // The language writes pi as 3.14159.
    const double pie = 3.14159 * std::exp(1.0);
    kxtest::unterJederEinstellung([&] {
        for (const char* text : {"pi e", "2pi e = x", "r pi e = 1", "pi e r = 1"}) {
            SCOPED_TRACE(text);
            EXPECT_TRUE(std::holds_alternative<GelesenerTerm>(lesen(QString::fromUtf8(text), lesarten::gleichungMitE)));
        }
        const Termlesung p = lesen(QStringLiteral("pi e"), lesarten::gleichungMitE);
        ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(p));
        const std::optional<double> w = gelesenWert(std::get<GelesenerTerm>(p), 0, false);
        ASSERT_TRUE(w);
        EXPECT_NEAR(*w, pie, 1e-12);
        EXPECT_EQ(abgelehnt(QStringLiteral("pi e"), lesarten::zahl), termSatz("pi e", malGrund("pi", "e", "pi*e")));
        EXPECT_EQ(abgelehnt(QStringLiteral("2pi e"), lesarten::zahl), termSatz("2pi e", malGrund("2pi", "e", "2pi*e")));
        EXPECT_EQ(abgelehnt(QStringLiteral("2 e pi e"), lesarten::zahl),
                  termSatz("2 e pi e", malGrund("pi", "e", "2 e pi*e")));
        // What reads beside pi and e in a box reads as before.
        for (const auto& [text, soll] : {std::pair{"pi*e", pie}, {"e pi", pie}, {"2 e", 2 * std::exp(1.0)}}) {
            double wert = 0;
            EXPECT_TRUE(konstantenwertLesen(QString::fromUtf8(text), wert)) << text;
            EXPECT_NEAR(wert, soll, 1e-12) << text;
        }
    });
}

namespace {

class Schreibweise : public ::testing::Test {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        shellZustandZuruecksetzen();
    }
};

} // namespace

// A window whose letters read in either case meets a user constant named
// with its letter in the other case: typed in exactly the constant's case
// it is that constant, put in where the entry reads constants and refused
// naming it where the window computes without; typed in the letter's own
// case, or with no such constant, it is the window's letter. Before, the
// letter swallowed the constant ("T" beside T = 4 was the polar angle).
// The list is the entries of the table whose letters read in either case.
TEST_F(Schreibweise, FensterbuchstabeInAndererSchreibungIstDieGleichnamigeKonstante)
{
    int geprueft = 0;
    kxtest::unterJederEinstellung([&] {
        const bool en = englischeOberflaeche();
        for (const lesarten::Eintrag& e : lesarten::alle) {
            const Lesart& l = *e.lesart;
            if (l.gleicheSchreibung || l.gleichung)
                continue;
            for (const char v : l.variablen) {
                const char anders = char(std::toupper(static_cast<unsigned char>(v)));
                const QString eigen(QLatin1Char{v}), andere(QLatin1Char{anders});
                SCOPED_TRACE(std::string(e.name) + " " + anders);
                ++geprueft;
                // No constant of that name: both cases are the letter.
                shellZustand().nutzerNamen[3].clear();
                shellZustand().nutzerDefinitionen[3].clear();
                for (const QString& t : {eigen, andere}) {
                    const Termlesung g = lesen(t, l);
                    ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(g)) << t.toStdString();
                }
                shellZustand().nutzerNamen[3] = andere;
                shellZustand().nutzerDefinitionen[3] = andere + QStringLiteral(" = 4");
                const char platzhalter = konstantenPlatzhalter(3);
                // The letter in its own case stays the letter.
                const Termlesung klein = lesen(eigen, l);
                ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(klein));
                EXPECT_EQ(std::get<GelesenerTerm>(klein).text().find(platzhalter), std::string::npos);
                // x is a word of the language before any constant's name.
                if (v == 'x') {
                    const Termlesung gross = lesen(andere, l);
                    ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(gross));
                    EXPECT_EQ(std::get<GelesenerTerm>(gross).text(), "X");
                    continue;
                }
                const Termlesung gross = lesen(QStringLiteral("2*") + andere + QStringLiteral("+1"), l);
                if (l.konstanten) {
                    ASSERT_TRUE(std::holds_alternative<GelesenerTerm>(gross));
                    EXPECT_EQ(std::get<GelesenerTerm>(gross).text(), std::string("2*") + platzhalter + "+1");
                } else {
                    ASSERT_TRUE(std::holds_alternative<Termablehnung>(gross));
                    const QString grund =
                        (en ? QStringLiteral(": %1 is a constant; this window computes without constants.")
                            : QStringLiteral(": %1 ist eine Konstante; dieses Fenster rechnet ohne Konstanten."))
                            .arg(zitiert(std::string(1, anders).c_str()));
                    EXPECT_EQ(std::get<Termablehnung>(gross).text(en),
                              termSatz((std::string("2*") + anders + "+1").c_str(), grund));
                }
            }
        }
    });
    EXPECT_GT(geprueft, 0);
}

// The factorials of a series, "n!" and a bracket a*n+b of whole numbers
// ("(2n)!", "(2n+1)!", "(n+1)!", "(2*n)!") with blanks anywhere, read where
// the entry reads them (the series of functions) and nowhere else; there
// any other "!" is refused naming the factorials the window reads, in
// either language, quoting the text as typed.
TEST_F(Zahlen, FakultaetenNurInDerReihe)
{
    for (const char* text : {"x^n/n!", "(-1)^n x^(2n+1)/(2 n + 1)!", "x^(2N)/(2N)!", "3n!*x", "x^n/(n + 1)!",
                             "x^(2*n)/(2 * n)!"}) {
        SCOPED_TRACE(text);
        for (const lesarten::Eintrag& e : lesarten::alle) {
            const Termlesung t = lesen(QString::fromLatin1(text), *e.lesart);
            EXPECT_EQ(std::holds_alternative<GelesenerTerm>(t), e.lesart->fakultaet) << e.name;
        }
    }
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const QString grund =
            englischeOberflaeche()
                ? QString::fromUtf8(": the character %1 closes no factorial the window reads. It reads n! and the "
                                    "factorial of a bracket a*n+b with whole numbers a, b ≥ 0, such as (2n)!, "
                                    "(2n+1)!, (n+1)! or (2*n)!.")
                : QString::fromUtf8(": Das Zeichen %1 schließt keine Fakultät, die das Fenster liest. Es "
                                    "liest n! und die Fakultät einer Klammer a*n+b mit ganzen Zahlen a, b ≥ "
                                    "0, etwa (2n)!, (2n+1)!, (n+1)! oder (2*n)!.");
        for (const char* text : {"x!", "x^n/(n-1)!", "(n/2)!", "sin n!", "n! + 5!", "(n)!"}) {
            SCOPED_TRACE(std::string(sprache) + " " + text);
            EXPECT_EQ(abgelehnt(QString::fromLatin1(text), lesarten::reihe),
                      termSatz(text, grund.arg(zitiert("!"))));
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}
