// A term is read as the user typed it: each run of letters is a row of the
// words of the window that reads it (the language's words, its variables,
// the user constants it reads), or it is refused naming the run as typed,
// with the word meant where the language has one. Letters that are no word
// are never computed as the functions whose codes they happen to be ("lg"
// is no ln(arctan x), "asin" no |sin x|). In the complex windows a lone i
// is named, with the form the language reads ("1i").
//
// The rows go over the windows that read a term by each kind of variable:
// x from the input bar, n, t, z and x,y.
#include "oberflaeche/allefenster.h"
#include "Fensteranmeldung.h"

#include "analysis/Form10.h"
#include "analysis/Form85.h"
#include "complex/KomplexFunktionen.h"
#include "curves/Form31.h"
#include "curves/Form68.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <cstring>
#include <complex>
#include <functional>
#include <optional>
#include <vector>

using namespace kx;

namespace getippte_woerter {

using Wert = std::complex<double>;

// A window and what the user types around the term and presses; the value
// it shows at its point, where it shows one (the modulus in the complex
// value window).
struct Woerterfenster {
    const char* name;
    char art; // the kind of its variables: 'x' (input bar), 'n', 't', 'z', 'y' (x and y)
    std::function<void(QWidget*, const QString& term)> rechnen;
    std::function<std::optional<double>(QWidget*)> wert = {};
    Wert stelle = 0;
    bool betrag = false;
};

// A typed term, the kinds of window it is typed into, and what comes of it:
// the word named (with the words meant) or the value.
struct Woerterzeile {
    const char* term;
    const char* arten;
    const char* wort = nullptr; // nullptr: accepted
    std::vector<const char*> gemeint = {};
    std::function<Wert(Wert)> f = {};
};

template <class T> T* woerterAls(QWidget* w) { return qobject_cast<T*>(w); }

std::optional<double> woerterZahl(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

const std::vector<Woerterfenster>& woerterFenster()
{
    static const std::vector<Woerterfenster> f{
        {"Form85", 'x',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             w->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(8);
             woerterAls<Form85>(w)->text1()->setText(QStringLiteral("0,5"));
             woerterAls<Form85>(w)->berechnen();
         },
         [](QWidget* w) { return woerterZahl(woerterAls<Form85>(w)->text2()); }, 0.5},
        {"Form10", 'x',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             woerterAls<Form10>(w)->graphZeichnen();
         }},
        {"Form31", 'n',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             woerterAls<Form31>(w)->text(3)->setText(QStringLiteral("2"));
             woerterAls<Form31>(w)->wertBerechnen();
         },
         [](QWidget* w) { return woerterZahl(woerterAls<Form31>(w)->text(4)); }, 2.0},
        {"Form68", 't',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" x(t) = ") + t + QStringLiteral("  y(t) = sin(t)"));
             woerterAls<Form68>(w)->zeichnen();
         }},
        {"polar", 't',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" r(t) = ") + t);
             woerterAls<polar>(w)->zeichnen();
         }},
        {"wertkomplex", 'z',
         [](QWidget* w, const QString& t) {
             woerterAls<wertkomplex>(w)->text(5)->setText(QStringLiteral(" z = ") + t);
             woerterAls<wertkomplex>(w)->text(1)->setText(QStringLiteral("0,5"));
             woerterAls<wertkomplex>(w)->text(2)->setText(QStringLiteral("1"));
             woerterAls<wertkomplex>(w)->berechnen();
         },
         [](QWidget* w) { return woerterZahl(woerterAls<wertkomplex>(w)->text(6)); }, Wert(0.5, 1), true},
        {"funkomplex", 'z',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z = ") + t);
             woerterAls<Form78>(w)->ok();
         }},
        {"Dkomplex", 'z',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z = ") + t);
             woerterAls<DDGRAF>(w)->ok();
         }},
        {"DDGRAF", 'y',
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z(x,y) = ") + t);
             woerterAls<DDGRAF>(w)->ok();
         }},
    };
    return f;
}

// The language's sprachPi.
constexpr double sprachPi = 3.14159;

const std::vector<Woerterzeile>& woerterZeilen()
{
    static const std::vector<Woerterzeile> z{
        // Names of other notations: named, with the word meant.
        {"lg(x)", "xy", "lg", {"ln(x)/ln(10)"}},
        {"2*ld(x)", "x", "ld", {"ln(x)/ln(2)"}},
        {"asin(x)", "xy", "asin", {"arcsin"}},
        {"atan(x)", "xy", "atan", {"arctan"}},
        {"x*acot(x)", "x", "acot", {"arccot"}},
        {"log(x)", "x", "log", {"ln", "ln(x)/ln(10)"}},
        {"lg(n)", "n", "lg", {"ln(n)/ln(10)"}},
        {"asin(1/n)", "n", "asin", {"arcsin"}},
        {"lg(t)", "t", "lg", {"ln(t)/ln(10)"}},
        {"acos(t)", "t", "acos", {"arccos"}},
        {"acos(z)", "z", "acos", {"arccos"}},
        {"asin(z)", "z", "asin", {"arcsin"}},
        // Area functions, which the language lacks.
        {"arsinh(x)", "xy", "arsinh"},
        {"arccosh(x)", "x", "arccosh"},
        {"asinh(n)", "n", "asinh"},
        {"arsinh(z)", "z", "arsinh"},
        // A single letter that is no word.
        {"k*x", "xy", "k"},
        {"kx", "x", "kx"},
        {"k*n", "n", "k"},
        {"k*t", "t", "k"},
        {"k*y", "y", "k"},
        // A lone i of the complex language.
        {"z+i", "z", "i"},
        {"i*z", "z", "i"},
        {"exp(i*z)", "z", "i"},
        {"(z-i)/(z+i)", "z", "i"},
        // The window's words keep their values.
        {"x^2", "xy", nullptr, {}, [](Wert v) { return v * v; }},
        {"sinx", "xy", nullptr, {}, [](Wert v) { return std::sin(v); }},
        {"e^x", "xy", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"xe^x", "xy", nullptr, {}, [](Wert v) { return v * std::exp(v); }},
        {"ln2*x", "xy", nullptr, {}, [](Wert v) { return std::log(2.0) * v; }},
        {"2pi", "xy", nullptr, {}, [](Wert) { return Wert(2 * sprachPi); }},
        {"arcsin(x)", "xy", nullptr, {}, [](Wert v) { return std::asin(v); }},
        {"sinh(x)", "xy", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"x*siny", "y", nullptr},
        {"n^2", "n", nullptr, {}, [](Wert v) { return v * v; }},
        {"e^n", "n", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"ln2*n", "n", nullptr, {}, [](Wert v) { return std::log(2.0) * v; }},
        {"2pi*n", "n", nullptr, {}, [](Wert v) { return 2 * sprachPi * v; }},
        {"sinh(n)", "n", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"cost", "t", nullptr},
        {"e^t*sint", "t", nullptr},
        {"arcsin(t/7)", "t", nullptr},
        {"z^2+1", "z", nullptr, {}, [](Wert v) { return v * v + 1.0; }},
        {"exp(z)", "z", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"sinh(z)", "z", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"2pi*z", "z", nullptr, {}, [](Wert v) { return 2 * sprachPi * v; }},
        {"z+1i", "z", nullptr, {}, [](Wert v) { return v + Wert(0, 1); }},
        {"2i*z", "z", nullptr, {}, [](Wert v) { return Wert(0, 2) * v; }},
    };
    return z;
}

// The end of the message for the word as it is named: after the term it
// quotes.
QString woerterMeldung(bool en, const Woerterzeile& z)
{
    const QString wort = QString::fromLatin1(z.wort);
    if (wort == QLatin1String("i"))
        return en ? QStringLiteral(": the \"i\" stands alone. The imaginary unit is written with a number before it, "
                                   "e.g. \"1i\".")
                  : QString::fromUtf8(": Das \u201Ei\u201C steht allein. Die imaginäre Einheit wird mit einer Zahl "
                                      "davor geschrieben, z. B. \u201E1i\u201C.");
    QString t = en ? QStringLiteral(": the word \"%1\" is unknown.").arg(wort)
                   : QString::fromUtf8(": Das Wort \u201E%1\u201C ist unbekannt.").arg(wort);
    QStringList g;
    for (const char* m : z.gemeint)
        g << (en ? QStringLiteral("\"%1\"") : QString::fromUtf8("\u201E%1\u201C")).arg(QString::fromLatin1(m));
    if (!g.isEmpty())
        t += (en ? QStringLiteral(" Did you mean %1?") : QString::fromUtf8(" Meinten Sie %1?"))
                 .arg(g.join(en ? QStringLiteral(" or ") : QStringLiteral(" oder ")));
    return t;
}

class GetippteWoerter : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }

    // The window opened afresh, the term typed and the button pressed: the
    // messages, and whether anything reached the sheet or the plot
    // procedures.
    QWidget* tippen(const Woerterfenster& f, const QString& term, bool* gezeichnet)
    {
        Fensterregister& reg = Fensterregister::instanz();
        reg.schliessen(QString::fromLatin1(f.name));
        QWidget* w = reg.aktivieren(QString::fromLatin1(f.name));
        EXPECT_NE(w, nullptr) << f.name;
        if (!w)
            return nullptr;
        const int vorher = blattZustand().blattObjekte.anzahl(1);
        kxtest::plotaufrufe().clear();
        meldungen.clear();
        f.rechnen(w, term);
        QApplication::processEvents();
        *gezeichnet = blattZustand().blattObjekte.anzahl(1) != vorher || !kxtest::plotaufrufe().empty();
        return w;
    }
};

} // namespace getippte_woerter

using namespace getippte_woerter;

TEST_F(GetippteWoerter, JederLaufIstEineReiheDerWoerterDesFensters)
{
    for (const char* sprache : {"german", "english"}) {
        shellZustand().sprache = QString::fromLatin1(sprache);
        const bool en = englischeOberflaeche();
        for (const Woerterfenster& f : woerterFenster())
            for (const Woerterzeile& z : woerterZeilen()) {
                if (!std::strchr(z.arten, f.art))
                    continue;
                SCOPED_TRACE(std::string(f.name) + " " + z.term + " " + sprache);
                bool gezeichnet = false;
                QWidget* w = tippen(f, QString::fromLatin1(z.term), &gezeichnet);
                if (!w)
                    continue;
                if (z.wort) {
                    EXPECT_FALSE(gezeichnet);
                    EXPECT_EQ(meldungen.size(), 1u);
                    if (meldungen.size() != 1)
                        continue;
                    EXPECT_TRUE(meldungen[0].endsWith(woerterMeldung(en, z))) << meldungen[0].toStdString();
                    if (f.wert)
                        EXPECT_FALSE(f.wert(w)) << "a value beside the refused term";
                    continue;
                }
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                if (!f.wert || !z.f)
                    continue;
                const Wert erwartet = z.f(f.stelle);
                const std::optional<double> v = f.wert(w);
                EXPECT_TRUE(v.has_value());
                if (!v)
                    continue;
                if (f.betrag)
                    EXPECT_NEAR(*v, std::abs(erwartet), 1e-3);
                else
                    EXPECT_NEAR(*v, erwartet.real(), 1e-6);
            }
    }
}

// A user constant is a word: with a = 2, acos(x) is a times cos x where
// the window reads the constants, and names the constant where it does not.
TEST_F(GetippteWoerter, KonstanteBleibtEinWort)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    const Woerterfenster& bar = woerterFenster()[0];
    bool gezeichnet = false;
    QWidget* w = tippen(bar, QStringLiteral("acos(x)"), &gezeichnet);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    ASSERT_TRUE(bar.wert(w).has_value());
    EXPECT_NEAR(*bar.wert(w), 2 * std::cos(0.5), 1e-6);

    const Woerterfenster& folge = woerterFenster()[2];
    w = tippen(folge, QStringLiteral("acos(n)"), &gezeichnet);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(meldungen, std::vector<QString>{QString::fromUtf8(
                             "Der Term \u201Eacos(n)\u201C kann nicht ausgewertet werden: \u201Ea\u201C ist eine "
                             "Konstante; dieses Fenster rechnet ohne Konstanten.")});
    EXPECT_FALSE(folge.wert(w));
}
