// Every place where a user types a term runs the one reading of the input
// check before anything is evaluated: the calculation line of the notes,
// the definitions of the user constants (where a term needs them), the
// window of arbitrary equations and the windows of the input bar. A word of
// another notation is named as typed, with the word meant written in the
// variable it is typed with; a character that is no letter and no sign of
// the language is named as itself; a box that holds a number is read as a
// number; a polar curve without r(t) is told so. German and English.
#include "oberflaeche/allefenster.h"
#include "Fensteranmeldung.h"

#include "algebra/Form12.h"
#include "common/Cp1252.h"
#include "analysis/Form81.h"
#include "analysis/Form85.h"
#include "curves/Form44.h"
#include "sheets/BlattZustand.h"
#include "settings/Konstante.h"
#include "shell/Fensterregister.h"
#include "shell/Form72.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace kx;

namespace pruefstellen {

template <class T> T* pruefAls(QWidget* w) { return qobject_cast<T*>(w); }

std::optional<double> pruefZahl(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A window where a term is typed: what the user types and presses, and what
// the window shows for it afterwards (its value or listing, empty for none).
struct Stelle {
    const char* fenster;
    std::function<void(QWidget*, const QString& term)> rechnen;
    std::function<QString(QWidget*)> gezeigt{};
};

// The notes: the line typed, "=" pressed as a key in it, "Grad" chosen.
const Stelle notizen{"Form72",
                     [](QWidget* w, const QString& t) {
                         auto* f = pruefAls<Form72>(w);
                         f->option1()->setChecked(true);
                         f->text1()->setText(t);
                         QKeyEvent gleich(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
                         QApplication::sendEvent(f->text1(), &gleich);
                     },
                     [](QWidget* w) { return pruefAls<Form72>(w)->text1()->text(); }};

// A window of the drivers' table (kxtest::fenstertreiber): the term typed
// and the button pressed as its driver does, with the driver's values in the
// window's boxes; a window that shows a value shows it in the driver's box.
Stelle ausTreiber(const char* fenster, const char* knopf = nullptr)
{
    const kxtest::Fenstertreiber& t = kxtest::fenstertreiber(fenster, knopf);
    return {t.fenster,
            [&t](QWidget* w, const QString& term) {
                t.tippen(w, term, t.stelle);
                t.druecken(w);
            },
            t.wert};
}

// The value of f(x) at 0,5 from the input bar ("f(x)").
const Stelle fVonX = ausTreiber("Form85");

// "Beliebige Gleichungen": the equation typed, "&Berechnen" pressed.
const Stelle gleichungen{"Form12",
                         [](QWidget* w, const QString& t) {
                             pruefAls<Form12>(w)->text1()->setText(t);
                             pruefAls<Form12>(w)->command(3)->click();
                         },
                         [](QWidget* w) { return pruefAls<Form12>(w)->text2()->toPlainText(); }};

// The end of the check's message after the term it quotes, for an unknown
// word or character (art, in German and English) with what is meant.
QString unbekanntGrund(bool en, const char* artDe, const char* artEn, const char* genannt, const char* gemeint)
{
    QString t = en ? QStringLiteral(": the %1 \"%2\" is unknown.").arg(QLatin1String(artEn), QString::fromUtf8(genannt))
                   : QString::fromUtf8(": Das %1 \u201E%2\u201C ist unbekannt.")
                         .arg(QLatin1String(artDe), QString::fromUtf8(genannt));
    if (gemeint)
        t += (en ? QStringLiteral(" Did you mean \"%1\"?") : QString::fromUtf8(" Meinten Sie \u201E%1\u201C?"))
                 .arg(QString::fromUtf8(gemeint));
    return t;
}

QString wortGrund(bool en, const char* wort, const char* gemeint)
{
    return unbekanntGrund(en, "Wort", "word", wort, gemeint);
}

QString zeichenGrund(bool en, const char* zeichen, const char* gemeint)
{
    return unbekanntGrund(en, "Zeichen", "character", zeichen, gemeint);
}

QString termAnfang(bool en, const QString& term)
{
    return en ? QStringLiteral("The term \"%1\" cannot be evaluated").arg(term)
              : QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden").arg(term);
}

class Pruefstellen : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }

    // The window opened afresh, the term typed and the button pressed: the
    // window, with meldungen holding the messages and gezeichnet whether a
    // record reached a sheet or the plot procedures.
    QWidget* tippen(const char* fenster, const std::function<void(QWidget*)>& tun)
    {
        Fensterregister& reg = Fensterregister::instanz();
        reg.schliessen(QString::fromLatin1(fenster));
        QWidget* w = reg.aktivieren(QString::fromLatin1(fenster));
        EXPECT_NE(w, nullptr) << fenster;
        if (!w)
            return nullptr;
        vorher = blattZustand().blattObjekte.anzahl(1);
        kxtest::plotaufrufe().clear();
        meldungen.clear();
        tun(w);
        QApplication::processEvents();
        gezeichnet = blattZustand().blattObjekte.anzahl(1) != vorher || !kxtest::plotaufrufe().empty();
        return w;
    }
    QWidget* tippen(const Stelle& s, const QString& term)
    {
        return tippen(s.fenster, [&](QWidget* w) { s.rechnen(w, term); });
    }

    // A row: what is typed at a place, and either what the place shows when
    // it reads the term or what it names in its refusal.
    struct Zeile {
        const Stelle* stelle;
        const char* term;
        const char* genannt; // nullptr: read
        const char* gemeint; // what is meant by it, nullptr for nothing
        const char* gezeigt = nullptr; // a part of what the place shows when it reads the term
    };
    // Types each row at its place, in German and in English: a term that
    // reads gives no message and shows its part; a refused one gives the
    // message of grund for what it names and shows no value: the equations
    // window in its listing, the others in a message box, and the notes keep
    // the line as typed, to be mended.
    void zeilenPruefen(const std::vector<Zeile>& zeilen, QString (*grund)(bool, const char*, const char*))
    {
        for (const char* sprache : {"german", "english"}) {
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            const bool en = englischeOberflaeche();
            for (const Zeile& z : zeilen) {
                SCOPED_TRACE(std::string(z.stelle->fenster) + " " + z.term + " " + sprache);
                QWidget* w = tippen(*z.stelle, QString::fromUtf8(z.term));
                if (!w)
                    continue;
                if (!z.genannt) {
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                    EXPECT_TRUE(z.stelle->gezeigt(w).contains(QString::fromUtf8(z.gezeigt)))
                        << z.stelle->gezeigt(w).toStdString();
                    continue;
                }
                EXPECT_FALSE(gezeichnet);
                const QString meldung = termAnfang(en, QString::fromUtf8(z.term)) + grund(en, z.genannt, z.gemeint);
                if (z.stelle == &gleichungen) {
                    EXPECT_EQ(z.stelle->gezeigt(w), meldung);
                    continue;
                }
                EXPECT_EQ(meldungen, std::vector<QString>{meldung});
                if (z.stelle == &notizen)
                    EXPECT_EQ(z.stelle->gezeigt(w), QString::fromUtf8(z.term));
                else if (z.stelle->gezeigt) {
                    EXPECT_FALSE(z.stelle->gezeigt(w).contains(QLatin1Char(','))) << "a value beside the refused term";
                }
            }
        }
    }

    int vorher = 0;
    bool gezeichnet = false;
};

} // namespace pruefstellen

using namespace pruefstellen;

// The notes' calculation line and the equations window read a term as the
// input bar does: a word of another notation is named with the word meant,
// and the line or listing shows no value for it; the language's words keep
// their values.
TEST_F(Pruefstellen, NotizenUndGleichungenLesenWieDieEingabeleiste)
{
    zeilenPruefen({
        {&notizen, "sin(90)", nullptr, nullptr, "sin(90) = 1,0"},
        {&notizen, "2+3", nullptr, nullptr, "2+3 = 5,0"},
        {&notizen, "12:4", nullptr, nullptr, "12:4 = 3,0"},
        {&notizen, "ln(100)/ln(10)", nullptr, nullptr, "ln(100)/ln(10) = 2,0"},
        {&notizen, "arcsin(0,5)", nullptr, nullptr, "arcsin(0,5) = 0,5"},
        {&notizen, "lg(100)", "lg", "ln(x)/ln(10)"},
        {&notizen, "asin(0,5)", "asin", "arcsin"},
        {&notizen, "atan(1)", "atan", "arctan"},
        {&notizen, "sqrt(16)", "sqrt", "sqr"},
        {&notizen, "wurzel(16)", "wurzel", "sqr"},
        {&gleichungen, "x^2=4", nullptr, nullptr, "x = 2.0"},
        {&gleichungen, "ln(x)/ln(10)=0,5", nullptr, nullptr, "x = 3.2"},
        {&gleichungen, "sqr(y)=2", nullptr, nullptr, "y = 4.0"},
        {&gleichungen, "2sin(y)=1", nullptr, nullptr, "y = 2.6"},
        {&gleichungen, "lg(x)=2", "lg", "ln(x)/ln(10)"},
        {&gleichungen, "sqrt(x)=2", "sqrt", "sqr"},
        {&gleichungen, "atan(x)=1", "atan", "arctan"},
        {&gleichungen, "lg(a)=2", "lg", "ln(a)/ln(10)"},
    }, wortGrund);
}

// Several letters that stand alone are several variables, as before.
TEST_F(Pruefstellen, GleichungMitZweiVariablen)
{
    QWidget* w = tippen(gleichungen, QStringLiteral("a+b=2"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gleichungen.gezeigt(w), QString::fromUtf8("Die Gleichung enthält mehr als eine Variable."));
}

// A user constant's definition is read as the term it is when a term that
// needs the constant is typed: a word of another notation is named with
// the constant, and nothing is drawn or computed; a sound definition gives
// its value. The definitions are taken over in "Konstante/Funktionen" as a
// user does.
TEST_F(Pruefstellen, DefinitionEinerKonstantenWirdGelesen)
{
    const struct {
        const char* k;       // the definition of k (slot 1)
        const char* m;       // the definition of m (slot 2)
        const char* grundDe; // nullptr: read
        const char* grundEn;
        double wert = 0;     // k*m
    } zeilen[] = {
        {"2,5", "1", nullptr, nullptr, 2.5},
        {"ln(100)/ln(10)", "k", nullptr, nullptr, 4},
        {"arcsin(0,5)", "2", nullptr, nullptr, 2 * std::asin(0.5)},
        {"lg(100)", "1", ": Das Wort \u201Elg\u201C ist unbekannt. Meinten Sie \u201Eln(x)/ln(10)\u201C?",
         ": the word \"lg\" is unknown. Did you mean \"ln(x)/ln(10)\"?"},
        {"asin(0,5)", "1", ": Das Wort \u201Easin\u201C ist unbekannt. Meinten Sie \u201Earcsin\u201C?",
         ": the word \"asin\" is unknown. Did you mean \"arcsin\"?"},
        {"atan(1)", "1", ": Das Wort \u201Eatan\u201C ist unbekannt. Meinten Sie \u201Earctan\u201C?",
         ": the word \"atan\" is unknown. Did you mean \"arctan\"?"},
        {"2\u00D7x", "1", ": Das Zeichen \u201E\u00D7\u201C ist unbekannt. Meinten Sie \u201E*\u201C?",
         ": the character \"\u00D7\" is unknown. Did you mean \"*\"?"},
        {"2*m", "1",
         ": Sie verwendet m, eine Konstante, die nicht vor ihr steht; eine Definition kann x und die Konstanten vor "
         "ihr verwenden.",
         ": it uses m, a constant that does not come before it; a definition can use x and the constants before it."},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& z : zeilen) {
            SCOPED_TRACE(std::string("k = ") + z.k + ", m = " + z.m + " " + sprache);
            tippen("Konstante", [&](QWidget* w) {
                auto* k = pruefAls<Konstante>(w);
                k->nameBox(1)->setText(QStringLiteral("k"));
                k->definitionBox(1)->setText(QString::fromUtf8(z.k));
                k->nameBox(2)->setText(QStringLiteral("m"));
                k->definitionBox(2)->setText(QString::fromUtf8(z.m));
                EXPECT_TRUE(k->uebernehmen());
            });
            for (const Stelle& s : {fVonX, ausTreiber("Form10")}) {
                SCOPED_TRACE(s.fenster);
                QWidget* w = tippen(s, QStringLiteral("k*m*x"));
                if (!w)
                    continue;
                if (!z.grundDe) {
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                    if (s.gezeigt) {
                        const std::optional<double> v = pruefZahl(pruefAls<Form85>(w)->text2());
                        ASSERT_TRUE(v.has_value()) << s.gezeigt(w).toStdString();
                        EXPECT_NEAR(*v, z.wert * 0.5, 1e-6);
                    } else {
                        EXPECT_TRUE(gezeichnet);
                    }
                    continue;
                }
                EXPECT_FALSE(gezeichnet);
                if (s.gezeigt) {
                    EXPECT_FALSE(pruefZahl(pruefAls<Form85>(w)->text2())) << "a value beside the refused term";
                }
                const QString k = QString::fromUtf8(z.k);
                const QString grund = QString::fromUtf8(en ? z.grundEn : z.grundDe);
                EXPECT_EQ(meldungen,
                          std::vector<QString>{
                              en ? QStringLiteral("The definition \"%1\" of the constant k cannot be evaluated%2 Please "
                                                  "check it under Setup/Konstante/Funktionen.")
                                       .arg(k, grund)
                                 : QString::fromUtf8("Die Definition \u201E%1\u201C der Konstanten k kann nicht "
                                                     "ausgewertet werden%2 Bitte prüfen Sie sie unter "
                                                     "Setup/Konstante/Funktionen.")
                                       .arg(k, grund)});
            }
        }
    }
}

// A character that is neither a letter nor a sign of the language is named
// as itself wherever a term is typed, with the sign meant; "·", "²", "[ ]"
// and ":" in the notes (its division) read.
TEST_F(Pruefstellen, FremdesZeichenWirdAlsEsSelbstGenannt)
{
    const Stelle parameterkurve = ausTreiber("Form68");
    const Stelle komplex = ausTreiber("wertkomplex");
    zeilenPruefen({
        {&fVonX, "2\u00B7x", nullptr, nullptr, "1"},
        {&fVonX, "x\u00B2", nullptr, nullptr, "0,25"},
        {&fVonX, "[x+1]^2", nullptr, nullptr, "2,25"},
        {&fVonX, "2\u00D7x", "\u00D7", "*"},
        {&fVonX, "x\u00F72", "\u00F7", "/"},
        {&fVonX, "x:2", ":", "/"},
        {&fVonX, "x!", "!", nullptr},
        {&fVonX, "|x|", "|", nullptr},
        {&fVonX, "2\u03C0x", "\u03C0", "pi"},
        {&parameterkurve, "2\u00D7t", "\u00D7", "*"},
        {&parameterkurve, "t\u00F72", "\u00F7", "/"},
        {&komplex, "2\u00D7z", "\u00D7", "*"},
        {&gleichungen, "2\u00D7x=4", "\u00D7", "*"},
        {&gleichungen, "x\u00F72=4", "\u00F7", "/"},
        {&notizen, "12:4", nullptr, nullptr, "12:4 = 3,0"},
        {&notizen, "2\u00D73", "\u00D7", "*"},
        {&notizen, "6\u00F73", "\u00F7", "/"},
    }, zeichenGrund);
}

// The word meant is written in the variable the word is typed with, in a
// window of two variables too.
TEST_F(Pruefstellen, VorschlagInDerVariablenDesWortes)
{
    const Stelle schar = ausTreiber("Form44", "manuellZeichnen");
    const Stelle flaeche3d = ausTreiber("DDGRAF");
    const Stelle polarkurve = ausTreiber("polar");
    const struct {
        const Stelle* stelle;
        const char* term;
        const char* wort;
        const char* gemeint;
    } zeilen[] = {
        {&schar, "lg(t)*x", "lg", "ln(t)/ln(10)"},
        {&schar, "t*lg(x)", "lg", "ln(x)/ln(10)"},
        {&schar, "t*log2(t)", "log2", "ln(t)/ln(2)"},
        {&schar, "lg(2)*x", "lg", "ln(x)/ln(10)"},
        {&flaeche3d, "lg(y)*x", "lg", "ln(y)/ln(10)"},
        {&flaeche3d, "lg(x)*y", "lg", "ln(x)/ln(10)"},
        {&polarkurve, "lg(t)", "lg", "ln(t)/ln(10)"},
        {&fVonX, "lg(x)", "lg", "ln(x)/ln(10)"},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& z : zeilen) {
            SCOPED_TRACE(std::string(z.stelle->fenster) + " " + z.term + " " + sprache);
            if (!tippen(*z.stelle, QString::fromUtf8(z.term)))
                continue;
            EXPECT_FALSE(gezeichnet);
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].endsWith(wortGrund(en, z.wort, z.gemeint))) << meldungen[0].toStdString();
        }
    }
}

// "O&K" of "y = f(t,x)" reads its box t as a number where it holds one, as
// "&OK" reads its boxes: the graph drawn is that of the same value.
TEST_F(Pruefstellen, ScharwertMitExponentIstEineZahl)
{
    const struct {
        const char* t;
        double wert;
    } zeilen[] = {
        {"1", 1}, {"2,5", 2.5}, {"-0,5", -0.5}, {"1/2", 0.5}, {"2pi", 2 * 3.14159},
        {"1E3", 1000}, {"1e3", 1000}, {"2,5E-1", 0.25}, {"-1E3", -1000}, {"1,5e+2", 150},
    };
    for (const auto& z : zeilen) {
        for (const bool manuell : {true, false}) {
            SCOPED_TRACE(std::string(z.t) + (manuell ? " O&K" : " &OK"));
            QWidget* w = tippen("Form44", [&](QWidget* w) {
                auto* f = pruefAls<Form44>(w);
                eingabeTextSetzen(QStringLiteral(" y = t*x"));
                f->text(7)->setText(QString::fromUtf8(z.t));
                f->text(4)->setText(QString::fromUtf8(z.t));
                f->text(5)->setText(QString::fromUtf8(z.t));
                f->command(manuell ? 2 : 1)->click();
            });
            if (!w)
                continue;
            // "&OK" reads the leading number of its boxes only.
            if (!manuell && (std::string(z.t) == "1/2" || std::string(z.t) == "2pi"))
                continue;
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            const int n = blattZustand().blattObjekte.anzahl(1);
            ASSERT_EQ(n, vorher + 1);
            std::string term = toCp1252(blattZustand().blattObjekte.feld(1, n, 3).text());
            double x = 2;
            const double y = TermAuswerten(term, x, VorbereitenAuswerten);
            EXPECT_EQ(termZustand().fehlerFlag, 0) << term;
            EXPECT_NEAR(y, 2 * z.wert, 1e-9) << term;
        }
    }
}

// "Zeichnen" of the polar curves and "&OK" of its area window with the input
// bar as the program starts: the user is told that no r(t) is typed, and
// nothing is drawn or computed; r = 1 is drawn and measured.
TEST_F(Pruefstellen, PolarkurveOhneTerm)
{
    // The text of the input bar as the window reads it when its button is
    // pressed.
    const Stelle polarkurve{"polar", [](QWidget* w, const QString& leiste) {
                                eingabeTextSetzen(leiste);
                                pruefAls<polar>(w)->zeichnen();
                            }};
    const Stelle flaeche{"Form81",
                         [](QWidget* w, const QString& leiste) {
                             eingabeTextSetzen(leiste);
                             pruefAls<Form81>(w)->berechnen();
                         },
                         [](QWidget* w) { return pruefAls<Form81>(w)->text(4)->text(); }};
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const QString meldung =
            englischeOberflaeche()
                ? QStringLiteral("The input bar holds no term r(t). Please type it after the \"=\".")
                : QString::fromUtf8("Die Eingabeleiste enthält keinen Term r(t). Bitte geben Sie ihn nach dem "
                                    "\u201E=\u201C ein.");
        for (const Stelle* s : {&polarkurve, &flaeche}) {
            for (const char* bar : {" y = ", " y =", "", " r(t) =   "}) {
                SCOPED_TRACE(std::string(s->fenster) + " \"" + bar + "\" " + sprache);
                QWidget* w = tippen(*s, QString::fromUtf8(bar));
                if (!w)
                    continue;
                EXPECT_EQ(meldungen, std::vector<QString>{meldung});
                EXPECT_FALSE(gezeichnet);
                if (s->gezeigt) {
                    EXPECT_TRUE(s->gezeigt(w).isEmpty());
                }
            }
            QWidget* w = tippen(*s, QStringLiteral(" y = 1"));
            if (!w)
                continue;
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            if (s->gezeigt)
                EXPECT_TRUE(s->gezeigt(w).startsWith(QStringLiteral("2,93"))) << s->gezeigt(w).toStdString();
            else
                EXPECT_TRUE(gezeichnet);
        }
    }
}

namespace pruefstellen {

// The callers of the evaluator outside the term engine, by source file: the
// number of their calls, and how the text they evaluate was read by the
// check before (the rows above drive the windows named here).
struct Auswerteraufruf {
    int aufrufe;
    const char* lesung;
};

const std::map<QString, Auswerteraufruf>& auswerteraufrufe()
{
    static const std::map<QString, Auswerteraufruf> a{
        {"shell/Termpruefung.cpp", {1, "a typed term that passed getipptenTermLesen (the formula collection's "
                                       "right sides and given values with their numbers put in, read with the "
                                       "formula entry)"}},
        {"shell/Form72.cpp", {1, "the notes' line in the value type: a typed term that passed getipptenTermLesen"}},
        {"shell/Zahlfeld.cpp", {1, "the number boxes: a constant term read by getipptenTermLesen with the entry of the number boxes"}},
        {"analysis/Form85.cpp", {3, "f(x): eingabetermLesen; its value in the value type from the same text"}},
        {"analysis/Asymptoten.cpp", {3, "the search of Form27, which reads its term by eingabetermLesen"}},
        {"analysis/Symmetrie.cpp", {3, "the test of Form55, which reads its term by eingabetermLesen"}},
        {"animations/Form57.cpp", {1, "the term eingabetermLesen read"}},
        {"animations/Formelsammlung.cpp", {1, "the formula collection's right side as formelLesen read it, in the "
                                              "value type for the protocol"}},
        {"curves/Form41.cpp", {1, "the formula as eingabetermLesen read it, its value in the value type"}},
        {"curves/Folgen.cpp", {1, "f(n) and the partial sums in the value type: the term folgentermLesen read"}},
        {"complex/KomplexFunktionen.cpp", {1, "the complex value window: the term komplexTermLesen read"}},
        {"graph3d/Hoehenbilder.cpp", {2, "the surfaces of DDGRAF and the complex windows, checked by them"}},
        {"graph3d/Modellbauer.cpp", {1, "the solid of Form73, which reads its term by eingabetermLesen"}},
        {"render/Graph.cpp", {6, "the records the windows drew after their check; a constant's definition by "
                                 "getipptenTermLesen when a term needs it"}},
        {"render/Renderterm.cpp", {2, "the renderers' evaluator, on checked records"}},
        {"algebra/Fehlerquadratsumme.cpp", {3, "the two equations of Form8: each read by getipptenTermLesen, then its readability test; the error shown at the found point evaluates the same line in the value type"}},
        {"analysis/Auftragsterm.cpp", {1, "the value of a user constant a term handed to a sibling program needs, "
                                          "after getipptenTermLesen read the term and its definition"}},
    };
    return a;
}

} // namespace pruefstellen

// A file that starts or stops calling the evaluator, or calls it more often,
// fails here until its row says how the text it evaluates is read first.
TEST(PruefstellenListe, JederAufruferDesAuswertersHatSeineLesung)
{
    const QRegularExpression aufruf(QStringLiteral(
        R"((?<!double |void )\b(TermAuswerten|KomplexTermAuswerten|TermMitKonstantenAuswerten|vorbereitenAuswerten)\(|\.vorbereiten\()"));
    std::map<QString, int> gefunden = kxtest::aufrufeInDenQuellen(aufruf);
    std::erase_if(gefunden, [](const auto& e) { return e.first.startsWith(QLatin1String("term/")); });
    std::map<QString, int> erwartet;
    for (const auto& [datei, a] : auswerteraufrufe())
        erwartet[datei] = a.aufrufe;
    EXPECT_EQ(gefunden, erwartet) << "a caller of the evaluator came or went: say how its text is read";
}
